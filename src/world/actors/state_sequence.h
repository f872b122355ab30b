// How a saved game names a state: 17 times its place in the edition's sequence of enemy and
// projectile states, counted from s_grdstand (states before it give negative numbers), and for the
// player 17 times its place counted from s_player.
#pragma once

#include "world/actors/actor.h"

#include <cstdint>
#include <optional>
#include <span>

// Every enemy and projectile state of this edition, in the order saved games count them.
std::span<const statestruct* const> StateSequence();

// The saved number of a state, or nothing for a state outside the sequence.
std::optional<int32_t> SavedStateNumber(const statestruct* state);
// The state a saved number names, or null for a number that names none.
const statestruct* StateFromSavedNumber(int32_t number);

// The same for the player's own states: s_player, s_attack and, in the first edition, the boss
// replay's camera.
std::optional<int32_t> SavedPlayerStateNumber(const statestruct* state);
const statestruct* PlayerStateFromSavedNumber(int32_t number);
