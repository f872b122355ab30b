/*
 * Finds a value by drawing from the start of the table, then starts over and stops just short of
 * it.
 */
#include "support/random_draws.h"

#include <gtest/gtest.h>

#include "base/random.h"

namespace {

void StartAfter(int draws) {
    US_InitRndT(false);
    for (int i = 0; i < draws; ++i)
        US_RndT();
}

} // namespace

int NextDrawIs(int value) {
    US_InitRndT(false);
    int before = 0;
    while (US_RndT() != value) {
        if (++before == 256) {
            ADD_FAILURE() << value << " is not in the table of random numbers";
            return 0;
        }
    }
    const int after = US_RndT();
    // The search has already drawn past the value.
    StartAfter(before);
    return after;
}
