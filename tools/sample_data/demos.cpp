#include "demos.h"

#include "base/bytes.h"

namespace {

constexpr uint8_t FIRE = 1 << 0, OPEN = 1 << 3;
constexpr int TILE = 0x10000;
// Forward movement per frame for a demo's dy: four tics of -dy x 150, less the demo multiply's
// truncation along the axes.
constexpr int Stride(int dy) {
    return int((int64_t(-dy) * 4 * 150 * 0xFFFF) >> 16);
}
constexpr int FramesFor(int tiles, int dy) {
    return (tiles * TILE + Stride(dy) - 1) / Stride(dy);
}

class Script {
public:
    void Hold(int frames) { Frames(frames, 0, 0, 0); }
    void Walk(int frames, int dy) { Frames(frames, 0, 0, int8_t(dy)); }
    void Turn(int frames, int dx) { Frames(frames, 0, int8_t(dx), 0); }
    void Press(uint8_t buttons) { Frames(1, buttons, 0, 0); }
    // Shots one after the other: the trigger pressed for a frame, then let go while the weapon
    // goes through its motion, so that each press fires once.
    void Shoot(int shots) {
        for (int i = 0; i < shots; ++i) {
            Press(FIRE);
            Hold(6);
        }
    }

    std::vector<uint8_t> Bytes(int map) const {
        ByteWriter demo;
        demo.U8(uint8_t(map));
        demo.U16(uint16_t(4 + frames_.size()));
        demo.U8(0);
        demo.Append(frames_);
        return demo.Take();
    }

private:
    void Frames(int count, uint8_t buttons, int8_t dx, int8_t dy) {
        for (int i = 0; i < count; ++i) {
            frames_.push_back(buttons);
            frames_.push_back(uint8_t(dx));
            frames_.push_back(uint8_t(dy));
        }
    }
    std::vector<uint8_t> frames_;
};

} // namespace

std::vector<uint8_t> BuildDemo(int map, const DemoStage& stage) {
    constexpr int WALK = -50, STROLL = -35;
    constexpr int QUARTER_TURN = 10, TURN = 45; // 9 degrees a frame
    Script s;
    s.Hold(6);
    // Up to the door; the last steps press against it, which keeps the player square before it.
    s.Walk(FramesFor(stage.approach, WALK) + 2, WALK);
    s.Press(OPEN);
    s.Hold(18); // it slides open
    s.Shoot(7);
    // Through the door and past the fallen guards, a look to each side, and back to the way in.
    int inside = stage.roomDepth > 3 ? 3 : stage.roomDepth;
    s.Walk(FramesFor(1 + inside, STROLL), STROLL);
    s.Turn(QUARTER_TURN, TURN);
    s.Hold(6);
    s.Turn(2 * QUARTER_TURN, -TURN);
    s.Hold(6);
    s.Turn(QUARTER_TURN, TURN);
    s.Hold(8);
    return s.Bytes(map);
}
