// The bosses that keep their distance and throw things, the projectiles they throw, the smoke of
// rockets, the armoured boss's second form, the angel's attack cycle, the uber boss's blow and the
// spectre's return.
#pragma once

#include "world/actors/actor.h"

// Frame routines.
void T_Fat(objstruct* boss);
void T_Tazmer(objstruct* boss);
void T_Morvix(objstruct* boss);
void T_Dravo(objstruct* boss); // also the death boss and the angel
void T_Fake(objstruct* fake);
void T_Projectile(objstruct* projectile); // also the exit routine of the flame

// Exit routines.
void T_FakeFire(objstruct* fake);
void T_TazmerThrow(objstruct* boss);
void T_MorvixThrow(objstruct* boss);
void T_Launch(objstruct* boss);
void A_Smoke(objstruct* rocket);
void A_VarkulMorph(objstruct* armour);
void A_MechaSound(objstruct* armour);
void A_Slurpie(objstruct* boss);
void T_UShoot(objstruct* uber);
void A_Dormant(objstruct* spectre);
void A_StartAttack(objstruct* angel);
void A_Relaunch(objstruct* angel);
void A_Breathing(objstruct* angel);

// The angle in whole degrees from the actor to the player, counter-clockwise from east. The first
// edition's throwers reckoned it in single precision.
int AimAtPlayer(const objstruct* actor, bool singlePrecision);
