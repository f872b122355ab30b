/*
 * Turns a source's place on the floor into a left and a right attenuation and hands the pair to
 * the sound code. SetSoundLoc rotates the offset from the view point into forward and lateral
 * tiles and looks both up in two tables built at compile time. Its result stays in the two shared
 * globals, so a caller must read them before the next call overwrites them. PlaySoundLocGlobal
 * does this once as a sound starts, UpdateSoundLoc again for the channels in use.
 */
#include "world/level/positional_sound.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/video/viewport.h"
#include "sound/digitized.h"
#include "sound/sound.h"

int leftchannel;
int rightchannel;

namespace {

constexpr int SOUND_ROWS = 15;    // forward distance 0..14 tiles, either way
constexpr int SOUND_COLUMNS = 30; // lateral offset -15..14 tiles, positive to the right
constexpr int NEAR_ROWS = 8;      // from 8 tiles on, every entry is the quietest
constexpr uint8_t QUIETEST = 8;

using SoundTable = std::array<std::array<uint8_t, SOUND_COLUMNS>, SOUND_ROWS>;
using NearRows = uint8_t[NEAR_ROWS][SOUND_COLUMNS];

constexpr SoundTable WithFarRowsQuietest(const NearRows& near) {
    SoundTable table{};
    for (int x = 0; x < SOUND_ROWS; ++x)
        for (int y = 0; y < SOUND_COLUMNS; ++y)
            table[x][y] = x < NEAR_ROWS ? near[x][y] : QUIETEST;
    return table;
}

constexpr NearRows leftNear = {
  // lateral offset -15 .. 14
    {8, 8, 8, 8, 8, 8, 8, 8, 5, 3, 1, 0, 0, 0, 0, 0, 6, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8}, // 0
    {8, 8, 8, 8, 8, 8, 8, 8, 6, 4, 2, 0, 0, 0, 0, 0, 4, 6, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8}, // 1
    {8, 8, 8, 8, 8, 8, 8, 8, 6, 4, 2, 1, 0, 0, 0, 1, 4, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8}, // 2
    {8, 8, 8, 8, 8, 8, 8, 8, 7, 5, 3, 2, 1, 0, 1, 2, 4, 5, 6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8}, // 3
    {8, 8, 8, 8, 8, 8, 8, 8, 8, 6, 5, 3, 3, 2, 2, 3, 4, 5, 6, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8}, // 4
    {8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 6, 5, 4, 4, 4, 4, 5, 6, 6, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8}, // 5
    {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 6, 6, 5, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8}, // 6
    {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 7, 6, 6, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, // 7
};

// Each row is the matching row of leftNear reversed: offset o here equals offset -1 - o there. Row
// 0, for example, has its 1 at offset 4 here and at offset -5 there. Change one table and the
// other must follow, or the sides no longer match.
constexpr NearRows rightNear = {
  // lateral offset -15 .. 14
    {8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 7, 7, 6, 0, 0, 0, 0, 0, 1, 3, 5, 8, 8, 8, 8, 8, 8, 8, 8}, // 0
    {8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 7, 6, 4, 0, 0, 0, 0, 0, 2, 4, 6, 8, 8, 8, 8, 8, 8, 8, 8}, // 1
    {8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 6, 6, 4, 1, 0, 0, 0, 1, 2, 4, 6, 8, 8, 8, 8, 8, 8, 8, 8}, // 2
    {8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 6, 5, 4, 2, 1, 0, 1, 2, 3, 5, 7, 8, 8, 8, 8, 8, 8, 8, 8}, // 3
    {8, 8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 6, 5, 4, 3, 2, 2, 3, 3, 5, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8}, // 4
    {8, 8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 6, 6, 5, 4, 4, 4, 4, 5, 6, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8}, // 5
    {8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 6, 6, 5, 5, 5, 6, 6, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, // 6
    {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 6, 6, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, // 7
};

constexpr SoundTable lefttable = WithFarRowsQuietest(leftNear);
constexpr SoundTable righttable = WithFarRowsQuietest(rightNear);

} // namespace

void SetSoundLoc(fixed gx, fixed gy) {
    fixed dx = gx - viewx;
    fixed dy = gy - viewy;

    // A source behind the view is heard as one the same distance ahead.
    fixed forward = FixedMul(dx, viewcos) - FixedMul(dy, viewsin);
    // The shift rounds down before abs drops the sign, so half a tile ahead gives row 0 but half a
    // tile behind gives -1 and thus row 1.
    int x = std::abs(forward >> TILESHIFT);
    if (x >= SOUND_ROWS)
        x = SOUND_ROWS - 1;

    fixed lateral = FixedMul(dy, viewcos) + FixedMul(dx, viewsin);
    int y = lateral >> TILESHIFT;
    // The two clamps keep y + 15 within columns 0..29: a source 20 tiles to the right becomes 14
    // and reads column 29.
    if (y < -15)
        y = -15;
    if (y > 14)
        y = 14;

    leftchannel = lefttable[x][y + 15];
    rightchannel = righttable[x][y + 15];
}

void PlaySoundLocGlobal(int sound, fixed gx, fixed gy) {
    // The pair has to be computed and passed on before SD_PlaySound starts the sound.
    SetSoundLoc(gx, gy);
    SD_PositionSound(leftchannel, rightchannel);
    int channel = SD_PlaySound(sound);
    // The result counts channels from 1, with 0 for none: a result of 3 stores the position under
    // channel 2, where UpdateSoundLoc finds it.
    if (channel != 0)
        SetChannelSoundPos(channel - 1, gx, gy);
}

// Overwrites leftchannel and rightchannel for each channel in use, so afterwards they hold the
// values of the last such channel.
void UpdateSoundLoc() {
    for (int channel = 0; channel < MIXER_CHANNELS; ++channel) {
        chanposstruct position = ChannelSoundPos(channel);
        if (position.inuse) {
            SetSoundLoc(position.srcx, position.srcy);
            SD_SetPosition(channel, leftchannel, rightchannel);
        }
    }
}
