/*
 * Puts actors into small hand-made state chains on a one-room floor, runs the update pass over
 * them and checks the current state, the tics left, the cell and the order in which routines ran.
 * The routines append to a shared trace, which SetUp clears after loading a fresh floor. A test
 * spawns its actors, may change them by hand, and then calls RunActors.
 */
#include "world/actors/actor.h"

#include <gtest/gtest.h>

#include <string>

#include "base/random.h"
#include "support/floor.h"
#include "world/actors/actor_floor.h"
#include "world/level/grids.h"
#include "world/play_state.h"

namespace {

// A chain of test states whose routines write down when they run.
std::string trace;
void ExitA(objstruct*) {
    trace += "exitA ";
}
void ExitB(objstruct*) {
    trace += "exitB ";
}
void FrameC(objstruct*) {
    trace += "frameC ";
}
void FrameA(objstruct*) {
    trace += "frameA ";
}
extern statestruct stateA, stateB, stateC, chosen, afterChosen, remover;
// After the third value, the duration in tics, come the frame routine, the exit routine and the
// next state. A, B and C form a ring, hence the declarations above: stateA needs the address of
// stateB before it is defined.
statestruct stateA = {VM_SINGLE, 1, 5, FrameA, ExitA, &stateB};
statestruct stateB = {VM_SINGLE, 2, 5, nullptr, ExitB, &stateC};
statestruct stateC = {VM_SINGLE, 3, 5, FrameC, nullptr, &stateA};
statestruct afterChosen = {VM_SINGLE, 5, 7, nullptr, nullptr, &afterChosen};
statestruct chosen = {VM_SINGLE, 4, 20, nullptr, ExitA, &afterChosen};
// Changes the state while the update is leaving switcher. NewState sets 20 tics, and the update
// then follows the chosen state's link and adds the 7 of afterChosen, giving 27.
void SwitchToChosen(objstruct* actor) {
    NewState(actor, &chosen);
}
statestruct switcher = {VM_SINGLE, 6, 3, nullptr, SwitchToChosen, &stateA};
statestruct lastFrame = {VM_SINGLE, 7, 2, nullptr, nullptr, nullptr};

// Replaces the random starting time with the full duration, so that the tic counts in the tests
// are exact, and wakes the actor so that the update does not pass it over. Callers keep the
// returned pointer, since newobj changes with the next spawn.
objstruct* SpawnIn(const statestruct* state, int x = 2, int y = 1) {
    SpawnNewObj(x, y, state);
    newobj->awake = 1;
    newobj->ticsleft = state->duration;
    return newobj;
}

class StateMachine : public testing::Test {
protected:
    void SetUp() override {
        LoadActorFloor({"#######", "#>....#", "#######"});
        trace.clear();
    }
};

} // namespace

TEST_F(StateMachine, AFreshActorStartsAtARandomPointOfItsFirstState) {
    struct Case {
        bool demo;
        int draw;
        int expected; // the first state lasts 5 tics
    };
    for (Case c : {
             Case{false, 8,  8 % 5 + 1},
             Case{true,  8,  8 % 5    },
             Case{false, 75, 1        },
             Case{true,  75, 0        }, // stays until a routine moves it on
             Case{false, 74, 5        },
             Case{true,  74, 4        },
    }) {
        NextDrawIs(c.draw);
        demoplayback = c.demo;
        SpawnNewObj(3, 1, &stateA);
        EXPECT_EQ(newobj->ticsleft, c.expected) << "demo " << c.demo << " draw " << c.draw;
        EXPECT_EQ(newobj->posx, 3 * 0x10000 + 0x8000);
        EXPECT_EQ(newobj->heading, HD_NONE);
        EXPECT_EQ(newobj->area, 1);
        EXPECT_EQ(actorat[3][1].Actor(), newobj);
    }
    demoplayback = false;
}

TEST_F(StateMachine, PassesSeveralStatesInOneUpdateRunningTheFrameRoutineOnce) {
    objstruct* actor = SpawnIn(&stateA);
    // The count goes 5 - 11 = -6, then -1 on entering B and 4 on entering C. Only the state
    // reached at the end runs its frame routine, so frameA is missing from the trace.
    RunActors(1, 11); // 5 left in A, 5 in B, then 1 into C
    EXPECT_EQ(trace, "exitA exitB frameC ");
    EXPECT_EQ(actor->curstate, &stateC);
    EXPECT_EQ(actor->ticsleft, 4);
    EXPECT_EQ(actorat[2][1].Actor(), actor);
}

TEST_F(StateMachine, ASwitchInAnExitRoutineGoesOnAtOnceToTheStateAfterTheChosenOne) {
    objstruct* actor = SpawnIn(&switcher);
    RunActors(1, 5); // two tics of overshoot are lost
    EXPECT_EQ(actor->curstate, &afterChosen);
    EXPECT_EQ(actor->ticsleft, 20 + 7);
    EXPECT_EQ(trace, ""); // the chosen state's exit routine never ran
}

TEST_F(StateMachine, ActorsAreRemovedWhenTheirChainEnds) {
    objstruct* actor = SpawnIn(&lastFrame);
    objstruct* follower = SpawnIn(&stateC, 4, 1);
    RunActors(1, 2);
    EXPECT_EQ(actor->curstate, nullptr);
    EXPECT_EQ(objcount, 2);
    EXPECT_TRUE(actorat[2][1].IsEmpty());
    EXPECT_EQ(trace, "frameC "); // the pass went on with the actor that followed
    EXPECT_EQ(follower->ticsleft, 3);
}

TEST_F(StateMachine, ASleeperOutsideThePlayersAreasIsLeftAlone) {
    objstruct* actor = SpawnIn(&stateA);
    actor->awake = 0;
    actor->area = 5; // not connected
    // Three passes of 2 tics make 6, enough to end the 5 tics of stateA, so an update would show.
    RunActors(3, 2);
    EXPECT_EQ(actor->ticsleft, 5);
    EXPECT_EQ(actorat[2][1].Actor(), actor);
    EXPECT_EQ(trace, "");
}

TEST_F(StateMachine, ACorpseDoesNotTakeACellThatAnotherActorHolds) {
    objstruct* walker = SpawnIn(&stateC, 2, 1);
    objstruct* corpse = SpawnIn(&afterChosen, 2, 1); // updated after the walker
    corpse->flagset |= OF_PASSABLE;
    RunActors(1);
    EXPECT_EQ(actorat[2][1].Actor(), walker);
    walker->cellx = 3; // walks off
    // Setting cellx by hand does not clear the mark on the old cell, so it is emptied here before
    // the corpse can take it.
    actorat[2][1] = actorcell{};
    RunActors(1);
    EXPECT_EQ(actorat[2][1].Actor(), corpse); // an empty cell takes it back
}

TEST_F(StateMachine, AStateEndsWhenItsTimeReachesNoughtExactly) {
    struct Case {
        uint32_t tics; // A has 5 tics left, B lasts 5
        const statestruct* state;
        int16_t left;
        const char* trace;
    };
    for (Case c : {
             Case{4, &stateA, 1, "frameA "},
             Case{5, &stateB, 5, "exitA " },
             Case{6, &stateB, 4, "exitA " },
    }) {
        trace.clear();
        objstruct* actor = SpawnIn(&stateA);
        RunActors(1, c.tics);
        EXPECT_EQ(actor->curstate, c.state) << c.tics;
        EXPECT_EQ(actor->ticsleft, c.left) << c.tics;
        EXPECT_EQ(trace, c.trace) << c.tics;
        // Left on the floor, this actor would run again in the next case and add to its trace.
        RemoveObj(actor);
    }
}
