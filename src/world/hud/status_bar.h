// The status bar's fields (floor, score, lives, face, health, ammunition, keys, weapon), each
// redrawn from the game state, and the status face's random idle changes.
#pragma once

#include <cstdint>

#include "base/build_settings.h"

extern int32_t facecount; // tics gathered toward the next idle face change
extern int32_t facetimes; // face updates left of the grin during demo playback

// A latched picture in the face's place on the status bar.
void StatusDrawFace(unsigned picnum);

// Each draws nothing while the view covers the whole screen during play.
void DrawFace();
void DrawHealth();
void DrawLives();
void DrawLevel();
void DrawAmmo();
void DrawKeys();
void DrawWeapon();
void DrawScore();

void UpdateFace();

// The edition's status-bar pictures that others draw.
inline constexpr unsigned GRINFACEPIC = ByEdition(131u, 141u); // while the rapid gun is new
inline constexpr unsigned BIGHITFACEPIC = 147;                 // second edition
inline constexpr unsigned IDLEFACE1PIC = 145;                  // second edition
inline constexpr unsigned IDLEFACE2PIC = 146;
