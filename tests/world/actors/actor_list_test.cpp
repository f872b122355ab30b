/*
 * Checks how the pool of actor records is handed out, linked and taken back. Each test starts from
 * InitActorList, which leaves the player alone in the live list, then makes or removes records and
 * compares the walk along nextobj with what it expects. The tests of a fatal quit run the call
 * through ShowingOutput inside a death test.
 */
#include "world/actors/actor.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

namespace {

std::vector<objstruct*> LiveList() {
    std::vector<objstruct*> live;
    for (objstruct* actor = player; actor; actor = actor->nextobj)
        live.push_back(actor);
    return live;
}

// Quit prints on standard output; a death test reads standard error.
template <class F> void ShowingOutput(F f) {
    // The death test runs this in a child process, so pointing descriptor 1 at standard error does
    // not disturb the output of the tests themselves.
    dup2(2, 1);
    f();
}

} // namespace

TEST(ActorList, StartsWithTheClearedPlayerAloneAndHandsOutRecordsInOrder) {
    // A mark left in the record, so that the zero below shows InitActorList clears it.
    objlist[0].lifepoints = 7;
    InitActorList();
    EXPECT_EQ(player, &objlist[0]);
    EXPECT_EQ(player->lifepoints, 0);
    EXPECT_EQ(objcount, 1);
    objstruct* first = GetNewActor();
    objstruct* second = GetNewActor();
    EXPECT_EQ(first, &objlist[1]);
    EXPECT_EQ(second, &objlist[2]);
    EXPECT_EQ(newobj, second);
    EXPECT_EQ(LiveList(), (std::vector<objstruct*>{player, first, second}));
    EXPECT_EQ(second->prevobj, first);
    EXPECT_EQ(objcount, 3);
}

TEST(ActorList, RemovingLetsAPassGoOnAndReusesTheRecordFirst) {
    InitActorList();
    objstruct* a = GetNewActor();
    objstruct* b = GetNewActor();
    objstruct* c = GetNewActor();
    RemoveObj(b);
    EXPECT_EQ(b->nextobj, c); // a pass standing on b goes on with c
    EXPECT_EQ(b->curstate, nullptr);
    EXPECT_EQ(LiveList(), (std::vector<objstruct*>{player, a, c}));
    RemoveObj(c);
    EXPECT_EQ(lastobj, a);
    EXPECT_EQ(objcount, 2);
    EXPECT_EQ(GetNewActor(), c); // the free list is last in, first out
    EXPECT_EQ(GetNewActor(), b);
    EXPECT_EQ(LiveList(), (std::vector<objstruct*>{player, a, c, b}));
}

TEST(ActorList, HoldsOneHundredAndFiftyActors) {
    InitActorList();
    // Starts at 1 because the player already holds one of the MAXACTORS records.
    for (int i = 1; i < MAXACTORS; ++i)
        GetNewActor();
    EXPECT_EQ(objcount, MAXACTORS);
    EXPECT_EQ(TryGetNewActor(), nullptr);
    EXPECT_EXIT(ShowingOutput([] { GetNewActor(); }), testing::ExitedWithCode(1),
                "GetNewActor: No free spots in objlist!");
}

TEST(ActorList, RefusesToRemoveThePlayer) {
    InitActorList();
    EXPECT_EXIT(ShowingOutput([] { RemoveObj(player); }), testing::ExitedWithCode(1),
                "RemoveObj: Tried to remove the player!");
}
