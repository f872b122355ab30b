// The red flash of damage and the white flash of a pick-up: the palette is switched to one of a
// few shifted copies of the game palette for as long as the counters ask.
#pragma once

#include <cstdint>

extern int32_t damagecount; // tics of red still owed
extern int32_t bonuscount;  // tics of white still owed
extern bool palshifted;     // a shifted palette is showing

// Builds the shifted palettes from the game palette; once, at start-up.
void InitRedShifts();

void StartBonusFlash();
void StartDamageFlash(int damage);
void UpdatePaletteShifts();
// Puts the game palette back at once if a flash is showing.
void FinishPaletteShifts();
void ClearPaletteShifts();
