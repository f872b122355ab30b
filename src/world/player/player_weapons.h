// The player's behaviour each frame: its two state routines, the use action (doors, push walls,
// the elevator switch), weapon selection, and the four weapons' attacks.
#pragma once

struct objstruct;

void T_Player(objstruct* ob);
void T_Attack(objstruct* ob);

void Cmd_Use();
void CheckWeaponChange();
void GunAttack(objstruct* ob);
void KnifeAttack(objstruct* ob);
