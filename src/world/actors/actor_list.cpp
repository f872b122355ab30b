// The pool of actor records, its free list and the live list.
#include "world/actors/actor.h"

#include "base/quit.h"

std::array<objstruct, MAXACTORS> objlist;
objstruct* player;
objstruct* newobj;
objstruct* lastobj;
objstruct* objfreelist;
int32_t objcount;

void InitActorList() {
    // Chains records 1 to 149 through prevobj, the last ending in null. Their other fields may
    // stay stale, since a record is cleared when it is taken.
    for (int i = 1; i < MAXACTORS; ++i) {
        objlist[i].nextobj = nullptr;
        objlist[i].prevobj = i + 1 < MAXACTORS ? &objlist[i + 1] : nullptr;
    }
    objlist[0] = objstruct{};
    player = newobj = lastobj = &objlist[0];
    objfreelist = &objlist[1];
    objcount = 1;
}

objstruct* TryGetNewActor() {
    if (!objfreelist)
        return nullptr;
    objstruct* actor = objfreelist;
    // The link has to be read before the record is cleared, which wipes prevobj.
    objfreelist = actor->prevobj;
    *actor = objstruct{};
    lastobj->nextobj = actor;
    actor->prevobj = lastobj;
    lastobj = actor;
    newobj = actor;
    ++objcount;
    return actor;
}

objstruct* GetNewActor() {
    objstruct* actor = TryGetNewActor();
    if (!actor)
        Quit("GetNewActor: No free spots in objlist!");
    return actor;
}

void RemoveObj(objstruct* actor) {
    if (actor == player)
        Quit("RemoveObj: Tried to remove the player!");
    actor->curstate = nullptr;
    if (actor == lastobj)
        lastobj = actor->prevobj;
    else
        actor->nextobj->prevobj = actor->prevobj;
    // The player heads the list and is refused above, so a removed actor has a predecessor.
    actor->prevobj->nextobj = actor->nextobj;
    --objcount;
    // Only now may prevobj become the free-list link, as the relinking above still needed it.
    actor->prevobj = objfreelist;
    objfreelist = actor;
}
