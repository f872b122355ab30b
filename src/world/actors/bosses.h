// The bosses that keep their distance and throw things, their throws, the armoured boss's second
// form, the angel's attack cycle, the uber boss's blow and the spectre's return.
#pragma once

#include "world/actors/actor.h"

// Frame routines.
void T_Fat(objstruct* boss);
void T_Tazmer(objstruct* boss);
void T_Morvix(objstruct* boss);
void T_Dravo(objstruct* boss); // also the death boss and the angel
void T_Fake(objstruct* fake);

// Exit routines.
void T_FakeFire(objstruct* fake);
void T_TazmerThrow(objstruct* boss);
void T_MorvixThrow(objstruct* boss);
void T_Launch(objstruct* boss);
void A_VarkulMorph(objstruct* armour);
void A_MechaSound(objstruct* armour);
void A_Slurpie(objstruct* boss);
void T_UShoot(objstruct* uber);
void A_Dormant(objstruct* spectre);
void A_StartAttack(objstruct* angel);
// The angel counts its sparks in aux1 and tires after this many.
inline constexpr int16_t ANGEL_SPARKS = 3;
void A_Relaunch(objstruct* angel);
void A_Breathing(objstruct* angel);
