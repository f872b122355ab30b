/*
 * Creates thrown and fired objects and flies them until they hit something. Launch fills in a new
 * actor from the row for its kind, and T_Projectile then moves it each frame along its angle, not
 * from tile to tile. A wall ends the flight through Explode; the player ends it by taking damage.
 * A_Smoke leaves a separate inert puff at a rocket's place.
 */
#include "world/actors/projectiles.h"

#include "base/random.h"
#include "base/trig.h"
#include "world/actors/actor_sounds.h"
#include "world/actors/kind_rules.h"
#include "world/actors/movement.h"
#include "world/actors/state_tables.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct ProjectileRule {
    Editions editions;
    objkind_t kind;
    const statestruct* state;
    fixed pace;
    int baseDamage;               // plus a random 0..31
    const statestruct* smoke;     // the puff a rocket leaves
    const statestruct* explosion; // null: the projectile vanishes on a wall
};

// clang-format off
constexpr ProjectileRule projectileRules[] = {
    // editions        kind           state        speed   damage  smoke        explosion
    {Editions::First,  KIND_NEEDLE,   &s_needle1,  0x2000, 20,     nullptr,     nullptr},
    {Editions::First,  KIND_FIRE,     &s_fire1,    0x1200, 0,      nullptr,     nullptr},
    {Editions::Both,   KIND_ROCKET,   &s_rocket,   0x2000, 30,     &s_smoke1,   &s_boom1},
    {Editions::Second, KIND_HROCKET,  &s_hrocket,  0x2000, 30,     &s_hsmoke1,  &s_hboom1},
    {Editions::Second, KIND_SPARK,    &s_spark1,   0x2000, 30,     nullptr,     nullptr},
};
// clang-format on
constexpr auto projectileByKind = IndexByKind(projectileRules);
// Covers the rows of both editions, whichever one is being built.
static_assert(std::ranges::all_of(projectileRules,
                                  [](const ProjectileRule& r) { return r.pace <= MOST_PACE; }));

constexpr fixed PROJECTILE_SIZE = 0x2000;  // half the side of a projectile's wall box
// Just under three quarters of a tile, measured on each axis by itself, so the reach is a square
// around the player.
constexpr fixed PROJECTILE_REACH = 0xBFFF; // it hits the player this near on both axes
constexpr fixed MAX_PROJECTILE_STEP = 0x10000;

// The box is a quarter of a tile wide and can touch up to four tiles. Only cells with a code stop
// the flight; actors do not.
bool ProjectileHitsWall(const objstruct* projectile) {
    int xl = (projectile->posx - PROJECTILE_SIZE) >> TILESHIFT;
    int yl = (projectile->posy - PROJECTILE_SIZE) >> TILESHIFT;
    int xh = (projectile->posx + PROJECTILE_SIZE) >> TILESHIFT;
    int yh = (projectile->posy + PROJECTILE_SIZE) >> TILESHIFT;
    for (int y = yl; y <= yh; ++y)
        for (int x = xl; x <= xh; ++x)
            if (actorat.At(x, y).HasCode())
                return true;
    return false;
}

void Explode(objstruct* projectile) {
    const ProjectileRule* rule = RuleFor(projectileByKind, projectile->kind);
    if (rule && rule->explosion) {
        PlaySoundAtActor(SND_ROCKETBLAST, projectile);
        projectile->curstate = rule->explosion;
    } else {
        // A null state ends the projectile, and no blast is heard.
        projectile->curstate = nullptr;
    }
}

} // namespace

void Launch(const objstruct* thrower, objkind_t kind, int angle, soundnames sound) {
    const ProjectileRule* rule = RuleFor(projectileByKind, kind);
    // The row is looked up first, so no actor is taken for a kind that this edition lacks. With no
    // row or no free actor the throw is dropped, sound included.
    objstruct* projectile = rule ? TryGetNewActor() : nullptr;
    if (!projectile)
        return;
    projectile->curstate = rule->state;
    projectile->ticsleft = 1;
    projectile->kind = kind;
    projectile->pace = rule->pace;
    projectile->flagset = OF_UNMAPPED;
    projectile->awake = 1;
    // The flight goes by angledeg; the heading plays no part in it.
    projectile->heading = HD_NONE;
    projectile->posx = thrower->posx;
    projectile->posy = thrower->posy;
    projectile->cellx = thrower->cellx;
    projectile->celly = thrower->celly;
    // T_Projectile uses this as an index into the sine and cosine tables, so it must be a degree
    // they cover.
    projectile->angledeg = static_cast<int16_t>(angle);
    PlaySoundAtActor(sound, projectile);
}

void T_Projectile(objstruct* projectile) {
    // At a pace of 0x2000, 4 tics make half a tile and 8 a whole one. In a frame of 10 tics an
    // eastward flight would cover 0x14000 and is cut to 0x10000.
    int32_t move = projectile->pace * static_cast<int32_t>(tics);
    fixed dx = FixedMul(move, costable[projectile->angledeg]);
    fixed dy = -FixedMul(move, sintable[projectile->angledeg]);
    // Only flight east or south is held to a tile per frame; recorded demos rely on the flight
    // west and north going unchecked.
    if (dx > MAX_PROJECTILE_STEP)
        dx = MAX_PROJECTILE_STEP;
    if (dy > MAX_PROJECTILE_STEP)
        dy = MAX_PROJECTILE_STEP;
    projectile->posx += dx;
    projectile->posy += dy;
    // Walls come before the player: a projectile that touches both in one frame hits the wall and
    // does him no damage here.
    if (ProjectileHitsWall(projectile)) {
        Explode(projectile);
        return;
    }
    if (std::abs(projectile->posx - player->posx) <= PROJECTILE_REACH &&
        std::abs(projectile->posy - player->posy) <= PROJECTILE_REACH) {
        const ProjectileRule* rule = RuleFor(projectileByKind, projectile->kind);
        int base = rule ? rule->baseDamage : 0;
        // The shift brings the draw down to 0..31, so a rocket takes 30 to 61 and a needle 20 to
        // 51.
        TakeDamage(base + (US_RndT() >> 3), projectile);
        projectile->curstate = nullptr;
        return;
    }
    // Reached only while the flight goes on; A_Smoke copies this cell for its puff.
    projectile->cellx = static_cast<uint16_t>(projectile->posx >> TILESHIFT);
    projectile->celly = static_cast<uint16_t>(projectile->posy >> TILESHIFT);
}

void A_Smoke(objstruct* rocket) {
    objstruct* smoke = TryGetNewActor();
    // Without a free actor the puff is left out and the rocket is not affected.
    if (!smoke)
        return;
    const ProjectileRule* rule = RuleFor(projectileByKind, rocket->kind);
    // A kind without a row or a puff of its own falls back to s_smoke1, so the state is never
    // null.
    smoke->curstate = rule && rule->smoke ? rule->smoke : &s_smoke1;
    smoke->ticsleft = 6;
    smoke->kind = KIND_INERT;
    smoke->flagset = OF_UNMAPPED;
    smoke->awake = 1;
    smoke->cellx = rocket->cellx;
    smoke->celly = rocket->celly;
    smoke->posx = rocket->posx;
    smoke->posy = rocket->posy;
}
