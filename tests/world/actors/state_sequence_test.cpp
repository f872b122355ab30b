/*
 * Checks the numbers under which states are saved, which go in steps of 17 from the standing guard
 * at 0 and are negative for states ahead of it. Actor states and player states are numbered
 * separately, so 0 means a different state in each. ByEdition picks the expected value, its first
 * argument being for the first edition.
 */
#include "world/actors/state_sequence.h"

#include <gtest/gtest.h>

#include <set>

#include "base/build_settings.h"
#include "world/actors/state_tables.h"

TEST(StateSequence, CountsEveryStateOnceFromTheStandingGuard) {
    std::span<const statestruct* const> states = StateSequence();
    EXPECT_EQ(states.size(), ByEdition(302u, 262u));
    // A set drops repeats, so equal sizes prove that no state is listed twice.
    EXPECT_EQ(std::set<const statestruct*>(states.begin(), states.end()).size(), states.size());
    EXPECT_EQ(SavedStateNumber(&s_grdstand), 0);
    EXPECT_EQ(SavedStateNumber(&s_rocket), ByEdition(-8, -16) * 17);
    EXPECT_EQ(SavedStateNumber(&s_grdpath1), 17);
    EXPECT_EQ(SavedStateNumber(&s_dogpath1), (ByEdition(22 + 8, 22)) * 17);
    for (const statestruct* state : states)
        EXPECT_EQ(StateFromSavedNumber(*SavedStateNumber(state)), state);
}

TEST(StateSequence, EndsWithTheLastActorOfEachEdition) {
    const statestruct* last = StateSequence().back();
    EXPECT_EQ(last, ByEdition<const statestruct*>(&s_braskjump4, &s_spectrewake));
    if constexpr (isSecondEdition) {
        // The first edition gives this number, -136, to s_rocket, so one saved number can mean
        // different states in the two editions.
        EXPECT_EQ(SavedStateNumber(&s_hrocket), -8 * 17);
    }
}

TEST(StateSequence, RefusesNumbersAndStatesOutsideIt) {
    // 1 is no multiple of 17, and positions -17 and 400 fall before and after the sequence in both
    // editions.
    EXPECT_EQ(StateFromSavedNumber(1), nullptr);
    EXPECT_EQ(StateFromSavedNumber(-17 * 17), nullptr);
    EXPECT_EQ(StateFromSavedNumber(400 * 17), nullptr);
    EXPECT_EQ(SavedStateNumber(&s_deathcam), std::nullopt);
    const statestruct* otherEditions = ByEdition<const statestruct*>(&s_angelstand, &s_bossstand);
    EXPECT_EQ(SavedStateNumber(otherEditions), std::nullopt);
}

TEST(StateSequence, NumbersThePlayersStatesApart) {
    EXPECT_EQ(SavedPlayerStateNumber(&s_player), 0);
    EXPECT_EQ(SavedPlayerStateNumber(&s_attack), 17);
    EXPECT_EQ(PlayerStateFromSavedNumber(17), &s_attack);
    EXPECT_EQ(SavedPlayerStateNumber(&s_deathcam),
              ByEdition<std::optional<int32_t>>(34, std::nullopt));
    EXPECT_EQ(PlayerStateFromSavedNumber(34), ByEdition<const statestruct*>(&s_deathcam, nullptr));
    EXPECT_EQ(PlayerStateFromSavedNumber(51), nullptr);
    EXPECT_EQ(SavedPlayerStateNumber(&s_grdstand), std::nullopt);
}

TEST(StateSequence, EveryChainStaysWithinItsEdition) {
    std::span<const statestruct* const> states = StateSequence();
    for (const statestruct* state : states) {
        // A null link is allowed and ends the chain. A link out of the sequence would lead an
        // actor into a state that has no number to save.
        if (state->nextstate) {
            EXPECT_TRUE(SavedStateNumber(state->nextstate).has_value())
                << *SavedStateNumber(state) / 17;
        }
        EXPECT_GE(state->duration, 0);
    }
}
