#include "world/level/positional_sound.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <span>
#include <thread>

#include "engine/video/viewport.h"
#include "sound/digitized.h"
#include "sound/sound.h"
#include "sound/sound_fixture.h"

namespace {

// The view at the centre of tile (10, 10) looking east: forward is +x, right is +y (south).
void LookEast() {
    viewx = (10 << 16) + 0x8000;
    viewy = (10 << 16) + 0x8000;
    viewcos = 0x10000;
    viewsin = 0;
}

TEST(PositionalSound, TheSideASourceLiesOnIsTheLouder) {
    LookEast();
    const struct {
        fixed dx, dy;
        int left, right;
    } cases[] = {
        {0x4000,     0,        0, 0}, // just ahead
        {0,          0x10000,  6, 0}, // one tile to the right
        {0,          -0x10000, 0, 0}, // one tile to the left: the tables are not mirrors
        {0,          -0x20000, 0, 6}, // two tiles to the left
        {20 << 16,   0,        8, 8}, // far ahead: the last row
        {-(3 << 16), 0,        2, 1}, // three tiles behind reads as three ahead
        {0,          20 << 16, 8, 8}, // far to the side: the last column
    };
    for (auto c : cases) {
        SetSoundLoc(viewx + c.dx, viewy + c.dy);
        EXPECT_EQ(leftchannel, c.left) << c.dx << "," << c.dy;
        EXPECT_EQ(rightchannel, c.right) << c.dx << "," << c.dy;
    }
}

TEST(PositionalSound, EachSideTakesItsTablesEntryForTheSourcesTile) {
    // Forward distance 0..7 tiles by lateral offset -15..14 tiles; from 8 tiles on, all 8.
    // clang-format off
    constexpr int left[8][30] = {
        {8, 8, 8, 8, 8, 8, 8, 8, 5, 3, 1, 0, 0, 0, 0, 0, 6, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 8, 6, 4, 2, 0, 0, 0, 0, 0, 4, 6, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 8, 6, 4, 2, 1, 0, 0, 0, 1, 4, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 8, 7, 5, 3, 2, 1, 0, 1, 2, 4, 5, 6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 8, 8, 6, 5, 3, 3, 2, 2, 3, 4, 5, 6, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 6, 5, 4, 4, 4, 4, 5, 6, 6, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 6, 6, 5, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 7, 6, 6, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8},
    };
    constexpr int right[8][30] = {
        {8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 7, 7, 6, 0, 0, 0, 0, 0, 1, 3, 5, 8, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 7, 6, 4, 0, 0, 0, 0, 0, 2, 4, 6, 8, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 6, 6, 4, 1, 0, 0, 0, 1, 2, 4, 6, 8, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 6, 5, 4, 2, 1, 0, 1, 2, 3, 5, 7, 8, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 6, 5, 4, 3, 2, 2, 3, 3, 5, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 6, 6, 5, 4, 4, 4, 4, 5, 6, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 6, 6, 5, 5, 5, 6, 6, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 6, 6, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8},
    };
    // clang-format on
    LookEast();
    for (int x = 0; x < 15; ++x)
        for (int y = -15; y < 15; ++y) {
            SetSoundLoc(viewx + x * 0x10000, viewy + y * 0x10000);
            EXPECT_EQ(leftchannel, x < 8 ? left[x][y + 15] : 8) << x << "," << y;
            EXPECT_EQ(rightchannel, x < 8 ? right[x][y + 15] : 8) << x << "," << y;
        }
}

} // namespace

namespace {

using namespace sound_test;

// What one channel gave the mix, after its panning.
struct Meter {
    std::atomic<int64_t> left{0}, right{0}, frames{0};
};
std::array<Meter, MIXER_CHANNELS> meters;

void Measure(int channel, void* stream, int len, void*) {
    const auto* s = static_cast<const int16_t*>(stream);
    int64_t left = 0, right = 0;
    for (int i = 0; i + 1 < len / 2; i += 2) {
        left += std::abs(s[i]);
        right += std::abs(s[i + 1]);
    }
    meters[channel].left += left;
    meters[channel].right += right;
    meters[channel].frames += len / 4;
}

// Sounds that take channels 0 to 7 in turn while all are free; their recordings are alike.
constexpr int ON_CHANNEL[MIXER_CHANNELS] = {DIGI_CHANNEL0, DIGI_CHANNEL1, DIGI_GROUP[0],
                                            DIGI_GROUP[1], DIGI_GROUP[2], DIGI_GROUP[3],
                                            DIGI_GROUP[4], DIGI_GROUP[5]};

// A source in tiles from the view point (x east, y south), and the attenuations the tables give
// it, which the mixer turns into a share of 255 - 16 x attenuation over 255.
struct Source {
    double dx, dy;
    int left, right;
};

void LookAt(fixed cosine, fixed sine) {
    viewx = (10 << 16) + 0x8000;
    viewy = (10 << 16) + 0x8000;
    viewcos = cosine;
    viewsin = sine;
}

class PositionalSoundHeard : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        Modes(SDMODE_ADLIB, SMMODE_OFF, SDSMODE_SOUNDBLASTER);
        const auto image = SD_WaveImage(SD_DigiForSound(DIGI_CHANNEL0));
        int64_t sum = 0;
        for (size_t i = 44; i + 1 < image.size(); i += 2)
            sum += std::abs(static_cast<int16_t>(image[i] | (image[i + 1] << 8)));
        full = static_cast<double>(sum) / ((image.size() - 44) / 2);
    }

    // Plays one sound on each channel from the sources, seen from the view as it is.
    void PlayFrom(std::span<const Source> sources) {
        for (size_t channel = 0; channel < sources.size(); ++channel) {
            const Source& s = sources[channel];
            PlaySoundLocGlobal(ON_CHANNEL[channel], viewx + static_cast<fixed>(s.dx * 65536),
                               viewy + static_cast<fixed>(s.dy * 65536));
            ASSERT_EQ(ChannelSoundPos(static_cast<int>(channel)).inuse, 1) << "channel " << channel;
        }
    }

    // Listens from now on to the channels the sources play on, and checks what each gives the mix
    // on either side against the attenuations of its source.
    void ExpectHeard(std::span<const Source> sources, const char* view) {
        for (size_t channel = 0; channel < sources.size(); ++channel) {
            meters[channel].left = meters[channel].right = meters[channel].frames = 0;
            // After the panning, which the mixer runs first since it was registered first.
            Mix_RegisterEffect(static_cast<int>(channel), Measure, nullptr, nullptr);
        }
        auto heardEnough = [&] {
            for (size_t channel = 0; channel < sources.size(); ++channel)
                if (meters[channel].frames < 4096)
                    return false;
            return true;
        };
        for (int i = 0; i < 400 && !heardEnough(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(heardEnough());
        for (size_t channel = 0; channel < sources.size(); ++channel) {
            const Source& s = sources[channel];
            const Meter& m = meters[channel];
            const double frames = static_cast<double>(m.frames);
            EXPECT_NEAR(m.left / frames / full, (255 - 16 * s.left) / 255.0, 0.02)
                << view << ", left, source " << s.dx << ", " << s.dy;
            EXPECT_NEAR(m.right / frames / full, (255 - 16 * s.right) / 255.0, 0.02)
                << view << ", right, source " << s.dx << ", " << s.dy;
        }
        SD_StopSound();
    }

    double full = 0; // the recording's mean magnitude, unpanned
};

} // namespace

TEST_F(PositionalSoundHeard, EachSideIsAsLoudAsTheTablesSayAllAroundTheListener) {
    const Source nearEast[] = {
        {2,  0,  1, 0}, // ahead
        {2,  2,  6, 0}, // ahead, to the right
        {0,  2,  7, 0}, // to the right
        {-2, 2,  6, 0}, // behind reads as ahead
        {-2, 0,  1, 0},
        {-2, -2, 0, 4},
        {0,  -2, 0, 6}, // to the left
        {2,  -2, 0, 4},
    };
    LookAt(0x10000, 0); // east
    PlayFrom(nearEast);
    ExpectHeard(nearEast, "looking east");

    const Source farEast[] = {
        {5,   0,   4, 4},
        {0,   5,   7, 3},
        {-5,  0,   4, 4},
        {0,   -5,  1, 7},
        {20,  0,   8, 8}, // beyond the rows and the columns: the quietest
        {0,   20,  8, 8},
        {-20, 0,   8, 8},
        {0,   -20, 8, 8},
    };
    PlayFrom(farEast);
    ExpectHeard(farEast, "looking east, far");

    const Source close[] = {
        {0.25, 0,  0, 0}, // both sides at full volume
        {0,    1,  6, 0},
        {0,    -1, 0, 0}, // the tables are not mirrors
        {-0.5, 1,  4, 0}, // half a tile behind is a tile away
        {1,    -3, 0, 6},
        {3,    3,  6, 2},
        {6,    -1, 5, 5},
        {-7,   1,  7, 7},
    };
    PlayFrom(close);
    ExpectHeard(close, "looking east, close");
}

TEST_F(PositionalSoundHeard, TurningRepansTheSoundsThatPlay) {
    const Source ring[] = {
        {2,  0,  1, 0},
        {2,  2,  6, 0},
        {0,  2,  7, 0},
        {-2, 2,  6, 0},
        {-2, 0,  1, 0},
        {-2, -2, 0, 4},
        {0,  -2, 0, 6},
        {2,  -2, 0, 4},
    };
    // The same places seen looking north: east is now to the right.
    const Source turned[] = {
        {2,  0,  7, 0},
        {2,  2,  6, 0},
        {0,  2,  1, 0},
        {-2, 2,  0, 4},
        {-2, 0,  0, 6},
        {-2, -2, 0, 4},
        {0,  -2, 1, 0},
        {2,  -2, 6, 0},
    };
    LookAt(0x10000, 0);
    PlayFrom(ring);
    LookAt(0, 0x10000);
    UpdateSoundLoc();
    ExpectHeard(turned, "turned north");
}
