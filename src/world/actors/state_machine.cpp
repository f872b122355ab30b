// Spawning into a state and the per-frame step of an actor's state machine.
#include "world/actors/actor.h"

#include "base/quit.h"
#include "base/random.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/play_state.h"

namespace {

// Runs exit routines and follows the chain until the time left is positive again or the state has
// no duration; false when the actor was removed.
bool RunOutStates(objstruct* actor) {
    while (actor->ticsleft <= 0) {
        if (statefunc exit = actor->curstate->exitproc) {
            exit(actor);
            if (!actor->curstate) {
                RemoveObj(actor);
                return false;
            }
        }
        // The successor of the state current after the exit routine: a routine that switched the
        // state with NewState is carried on at once to the next state of the one it chose, and
        // the boss replay relies on this to start the death animation over.
        actor->curstate = actor->curstate->nextstate;
        if (!actor->curstate) {
            RemoveObj(actor);
            return false;
        }
        if (actor->curstate->duration == 0) {
            actor->ticsleft = 0;
            break;
        }
        actor->ticsleft = static_cast<int16_t>(actor->ticsleft + actor->curstate->duration);
    }
    return true;
}

void EnterActorat(objstruct* actor) {
    if (actor->flagset & OF_UNMAPPED)
        return;
    if ((actor->flagset & OF_PASSABLE) && !actorat.At(actor->cellx, actor->celly).IsEmpty())
        return;
    actorat.Set(actor->cellx, actor->celly, actorcell::Actor(actor));
}

} // namespace

void SpawnNewObj(unsigned tilex, unsigned tiley, const statestruct* state) {
    objstruct* actor = GetNewActor();
    actor->curstate = state;
    if (state->duration) {
        // Outside demos a fresh actor starts 1..duration tics from the end of its first state;
        // recorded demos were made with 0..duration-1.
        int start = US_RndT() % state->duration + (demoplayback ? 0 : 1);
        actor->ticsleft = static_cast<int16_t>(start);
    } else {
        actor->ticsleft = 0;
    }
    actor->cellx = static_cast<uint16_t>(tilex);
    actor->celly = static_cast<uint16_t>(tiley);
    actor->posx = (static_cast<fixed>(tilex) << TILESHIFT) + TILEHALF;
    actor->posy = (static_cast<fixed>(tiley) << TILESHIFT) + TILEHALF;
    actor->heading = HD_NONE;
    actorat.Set(static_cast<int>(tilex), static_cast<int>(tiley), actorcell::Actor(actor));
    actor->area = AreaOfWord(MapWord(0, static_cast<int>(tilex), static_cast<int>(tiley)));
}

void NewState(objstruct* actor, const statestruct* state) {
    actor->curstate = state;
    actor->ticsleft = state->duration;
}

void DoActor(objstruct* actor) {
    if (!actor->awake && !AreaConnected(actor->area))
        return;
    if (!(actor->flagset & (OF_UNMAPPED | OF_PASSABLE)))
        actorat.Set(actor->cellx, actor->celly, actorcell{});
    if (actor->ticsleft) {
        actor->ticsleft = static_cast<int16_t>(actor->ticsleft - static_cast<int>(tics));
        if (!RunOutStates(actor))
            return;
    }
    if (statefunc frame = actor->curstate->frameproc) {
        frame(actor);
        if (!actor->curstate) {
            RemoveObj(actor);
            return;
        }
    }
    EnterActorat(actor);
}
