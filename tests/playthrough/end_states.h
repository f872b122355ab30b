// Where the recorded demos and the whole-game runs leave the world, pinned. A rule changed in a way
// that keeps a run agreeing with itself (the same number of random draws, a door one step faster)
// still moves the player, the score or the floor's time somewhere along the run, and so its end.
//
// The values are taken from a run, for they cannot be worked out by hand; what they guard is that
// nothing changes them unnoticed. A change of the rules that is meant to move a run is followed by
// a new row, which the failing test prints ready to paste.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

struct EndState {
    int32_t x = 0, y = 0; // the player's position, in fixed point
    int32_t angle = 0;    // in degrees
    int32_t health = 0, ammo = 0, score = 0, kills = 0;
    int32_t floortics = 0; // the time on the floor
    int32_t rndindex = 0;  // the place in the random table

    bool operator==(const EndState&) const = default;
};

// The world as it stands now.
EndState CurrentEndState();

// As a line of text, and back: the runs that play in a child process hand theirs over in their log.
std::string Describe(const EndState& state);
std::optional<EndState> ParseEndState(const std::string& text);

// Expects the run of that name to have ended as its pin says, in this test program's program: each
// of the four has a view of its own, and the view decides what the enemies see. A failure prints
// the row that would pin the end it found.
void ExpectPinnedEnd(const std::string& run, const EndState& found);

void PrintTo(const EndState& state, std::ostream* out);
