/*
 * Gathers the sprites a frame shows into a VisList and draws them, then lays the player's weapon
 * or another overlay over the view. One snapshot of the view globals serves both collecting
 * passes. Statics go first, so once they have filled the list no actor gets in. Both passes depend
 * on the tile marks, so the rays must already have been cast for this frame, and pick-ups happen
 * while collecting, before any sprite is drawn.
 */
#include "view/scaled_objects.h"

#include <array>

#include "base/build_settings.h"
#include "base/tic_clock.h"
#include "engine/video/viewport.h"
#include "view/projection.h"
#include "view/sprites.h"
#include "world/actors/actor.h"
#include "world/level/grids.h"
#include "world/level/statics.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {

constexpr fixed STATICPULLBACK = 0x2000, ACTORPULLBACK = 0x4000;

// The first sprite of each weapon's frames: knife, side arm, automatic gun, rapid gun.
constexpr std::array<int, 4> weaponscale =
    ByEdition(std::array<int, 4>{416, 421, 426, 431}, std::array<int, 4>{401, 406, 411, 416});
constexpr int SPR_DEMO = 0;     // the demo marker
constexpr int SPR_DEATHCAM = 1; // blinks during the boss replay

SpriteView ViewOf() {
    return {viewx, viewy, viewsin, viewcos, centerx, scale, heightnumerator};
}

// An actor is seen when a ray reached its tile, or an open tile beside it.
bool ActorSeen(const objstruct& ob) {
    const int x = ob.cellx, y = ob.celly;
    if (spotvis.At(x, y))
        return true;
    // A marked neighbour counts only if its tilemap entry is 0, so a mark on a solid tile does not
    // reveal an actor beside it.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((dx || dy) && spotvis.At(x + dx, y + dy) && tilemap.At(x + dx, y + dy) == 0)
                return true;
    return false;
}

void CollectStatics(const SpriteView& v, VisList& list, void (*pickup)(statstruct*)) {
    for (statstruct* s = statobjlist.data(); s != laststatobj; ++s) {
        if (s->sprite == -1 || !*s->spotptr)
            continue;
        const auto p = Project(v, (s->cellx << TILESHIFT) + TILEHALF,
                               (s->celly << TILESHIFT) + TILEHALF, STATICPULLBACK);
        if (WithinReach(p) && (s->flagset & OF_PICKUP)) {
            pickup(s);
            // The callback may set the sprite to -1, so it is read again here; an item it leaves
            // in place is still drawn.
            if (s->sprite == -1)
                continue; // picked up
        }
        if (p.projheight)
            list.Add({p.projx, p.projheight, s->sprite});
    }
}

void CollectActors(const SpriteView& v, VisList& list) {
    // The player heads the actor list and is skipped by starting at the next one.
    for (objstruct* ob = player->nextobj; ob; ob = ob->nextobj) {
        int sprite = ob->curstate->sprite;
        if (sprite == 0)
            continue;
        if (!ActorSeen(*ob)) {
            ob->flagset &= ~OF_ONSCREEN;
            continue;
        }
        ob->awake = 1;
        const auto p = Project(v, ob->posx, ob->posy, ACTORPULLBACK);
        ob->depth = p.depth;
        ob->lateral = p.lateral;
        // Too near to draw: the height is cleared, but `projx` and the on-screen flag keep their
        // earlier values.
        if (p.depth < MINDIST) {
            ob->projheight = 0;
            continue;
        }
        ob->projx = static_cast<int16_t>(p.projx);
        ob->projheight = static_cast<uint16_t>(p.projheight);
        if (p.projheight == 0)
            continue;
        if (sprite == -1)
            sprite = ob->aux1;
        // CalcRotate reads `ob->projx`, so the column must have been stored by now.
        if (ob->curstate->viewmode != VM_SINGLE)
            sprite += CalcRotate(*ob, viewangle, centerx);
        list.Add({p.projx, p.projheight, sprite});
        ob->flagset |= OF_ONSCREEN; // also when the list is full
    }
}

} // namespace

void CollectScaleds(VisList& list, void (*pickup)(statstruct*)) {
    const SpriteView v = ViewOf();
    CollectStatics(v, list, pickup);
    CollectActors(v, list);
}

void DrawScaleds(const ViewLayers& layers, void (*pickup)(statstruct*)) {
    VisList list;
    CollectScaleds(list, pickup);
    DrawSpriteLayer(layers, list.Sprites());
}

void DrawPlayerWeapon(const ViewLayers& layers) {
    if constexpr (isFirstEdition) {
        if (gamestate.inending) {
            // The image shows for 32 counts and is hidden for the next 32.
            if (player->curstate == &s_deathcam && (GetTimeCount() & 32))
                DrawOverlaySprite(layers, SPR_DEATHCAM);
            return;
        }
    }
    // -1 means no weapon. The first sprites lie five apart, so poses 0 to 4 stay within one
    // weapon's set.
    if (gamestate.curweapon != -1)
        DrawOverlaySprite(layers, weaponscale[gamestate.curweapon] + gamestate.weaponpose);
    if (demoplayback)
        DrawOverlaySprite(layers, SPR_DEMO);
}
