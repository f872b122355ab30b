// The hidden keys of the game, in one place: the three chords of play (letter keys held together),
// the second edition's hidden screen in the main menu, and the key that, held at start-up, opens
// the jukebox.
#pragma once

#include <array>

#include "engine/input/input.h"

// Play: score to nothing, full health, ammunition and both keys, ten minutes on the clock.
inline constexpr std::array<ScanCode, 3> CHEAT_CHORD = {sc_V, sc_R, sc_N};
// Play, second edition: the player takes no damage, until the chord is held again.
inline constexpr std::array<ScanCode, 3> GOD_MODE_CHORD = {sc_G, sc_O, sc_D};
// Play: the makers' message.
inline constexpr std::array<ScanCode, 3> MESSAGE_CHORD = {sc_T, sc_X, sc_Q};
// Main menu, second edition: the hidden screen.
inline constexpr std::array<ScanCode, 2> HIDDEN_SCREEN_CHORD = {sc_F, sc_U};
// Held at start-up: the jukebox in place of the hardware screen.
inline constexpr ScanCode JUKEBOX_KEY = sc_J;

// Whether every key of a chord is held.
template <size_t N> bool ChordHeld(const std::array<ScanCode, N>& chord) {
    for (ScanCode key : chord)
        if (!Keyboard[key])
            return false;
    return true;
}
