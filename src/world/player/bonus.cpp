/*
 * Decides whether the player takes an item and carries out what it does. GetBonus looks the kind
 * up in bonusRules: a kind with a rule must pass Needed before Apply runs it, while one without
 * goes to TakeSpecial, where no need is tested. Health, ammunition, points, keys and weapons
 * change through the operations of the game state, which cap the values and redraw the status bar.
 */
#include "world/player/bonus.h"

#include "engine/video/viewport.h"
#include "sound/sound.h"
#include "world/actors/actor.h"
#include "world/hud/palette_flashes.h"
#include "world/hud/status_bar.h"
#include "world/level/statics.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

bool drunvaldflag;
fixed drunvaldx;
fixed drunvaldy;
int16_t drunvaldangle;

namespace {

// What an item needs to be taken.
enum class Need { Always, Hurt, NearlyDead, AmmoRoom };

// A 0 in heal, ammo or points means the item has no such effect, and Apply skips that call.
struct BonusRule {
    int kind;
    Need need;
    soundnames sound;
    int heal;
    int ammo;
    int points;
    bool treasure;
};

constexpr BonusRule bonusRules[] = {
  // kind               need              sound heal ammo points treasure
    {ITEM_SCRAPS,       Need::NearlyDead, SND_SCRAPS,       1,  0,  0,    false},
    {ITEM_HEAL4,        Need::Hurt,       SND_HEALSMALL,    4,  0,  0,    false},
    {ITEM_HEAL25,       Need::Hurt,       SND_HEALLARGE,    25, 0,  0,    false},
    {ITEM_HEAL10,       Need::Hurt,       SND_HEALSMALL,    10, 0,  0,    false},
    {ITEM_TREASURE100,  Need::Always,     SND_TREASURE100,  0,  0,  100,  true },
    {ITEM_TREASURE500,  Need::Always,     SND_TREASURE500,  0,  0,  500,  true },
    {ITEM_TREASURE1000, Need::Always,     SND_TREASURE1000, 0,  0,  1000, true },
    {ITEM_TREASURE5000, Need::Always,     SND_TREASURE5000, 0,  0,  5000, true },
    {ITEM_AMMO8,        Need::AmmoRoom,   SND_GETAMMO,      0,  8,  0,    false},
    {ITEM_AMMO4,        Need::AmmoRoom,   SND_GETAMMO,      0,  4,  0,    false},
    {ITEM_AMMO25,       Need::AmmoRoom,   SND_GETAMMO25,    0,  25, 0,    false},
};

// Null is a normal result: it sends GetBonus on to TakeSpecial.
const BonusRule* RuleFor(int kind) {
    if (isFirstEdition && kind == ITEM_AMMO25)
        return nullptr; // the first edition has no such item
    for (const BonusRule& rule : bonusRules)
        if (rule.kind == kind)
            return &rule;
    return nullptr;
}

// The limits match the caps in HealSelf and GiveAmmo, so an item is refused only when it would add
// nothing, or for scraps when health is above 10. A partial gain is enough: with 95 rounds a clip
// of 8 is taken and the count stops at 99.
bool Needed(Need need) {
    switch (need) {
    case Need::Hurt:
        return gamestate.healthpct != 100;
    case Need::NearlyDead:
        return gamestate.healthpct <= 10;
    case Need::AmmoRoom:
        return gamestate.ammocount != 99;
    default:
        return true;
    }
}

void Apply(const BonusRule& rule) {
    // The item's sound is started first because GivePoints may start SND_EXTRALIFE when the score
    // reaches the next mark.
    SD_PlaySound(rule.sound);
    if (rule.heal)
        HealSelf(rule.heal);
    if (rule.ammo)
        GiveAmmo(rule.ammo);
    if (rule.points)
        GivePoints(rule.points);
    if (rule.treasure)
        ++gamestate.treasuregot;
}

void TakeSpecial(int kind) {
    switch (kind) {
    case ITEM_KEY1:
    case ITEM_KEY2:
    case ITEM_KEY3:
    case ITEM_KEY4:
        // The four keys must stay consecutive in jx_stat_t: ITEM_KEY2 gives 1 here, and GiveKey
        // then sets bit 1 of keybits.
        GiveKey(kind - ITEM_KEY1);
        SD_PlaySound(SND_GETKEY);
        break;
    case ITEM_AUTOGUN:
        SD_PlaySound(SND_GETAUTOGUN);
        // GiveWeapon adds 6 rounds even when the player already has this weapon or a better one.
        GiveWeapon(WPN_AUTOGUN);
        break;
    case ITEM_RAPIDGUN:
        SD_PlaySound(SND_GETRAPIDGUN);
        facetimes = 38;
        GiveWeapon(WPN_RAPIDGUN);
        if (viewsize != FULLSCREENVIEW)
            StatusDrawFace(GRINFACEPIC);
        facecount = 0;
        break;
    case ITEM_LIFEUP:
        SD_PlaySound(SND_EXTRALIFE);
        // Even from a health of 1 this reaches the full 100.
        HealSelf(99);
        GiveAmmo(25);
        GiveExtraMan();
        // Matches IsTreasure, which counts this item in the floor's total when the map places it.
        ++gamestate.treasuregot;
        break;
    case ITEM_DRUNVALD:
        if constexpr (isSecondEdition) {
            drunvaldflag = true;
            // Leaving PS_PLAYING ends play on this floor, so the player's place and angle are
            // saved here too.
            playstate = PS_COMPLETED;
            drunvaldx = player->posx;
            drunvaldy = player->posy;
            drunvaldangle = player->angledeg;
        }
        break;
    default:
        break;
    }
}

} // namespace

void GetBonus(statstruct* check) {
    const BonusRule* rule = RuleFor(check->itemkind);
    if (rule) {
        // Returning here skips the flash and keeps the sprite, so the item stays and is tested
        // again at the next call.
        if (!Needed(rule->need))
            return;
        Apply(*rule);
    } else {
        TakeSpecial(check->itemkind);
    }
    StartBonusFlash();
    // Marks the slot as free; PlaceItemType may put a later drop there.
    check->sprite = -1;
}
