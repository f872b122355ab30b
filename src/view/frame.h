// One frame of the 3-D view, composed into the screen buffer and put on the screen, and the
// game's 70 Hz clock that measures the time each frame stands for.
#pragma once

#include <array>
#include <cstdint>

#include "base/build_settings.h"

// The view's top-left pixel in the locked screen buffer and the buffer's bytes per row; valid
// only while a frame is drawn (null otherwise).
extern uint8_t* vbuf;
extern int32_t vbufPitch;

// Ceiling colours by episode * 10 + floor.
extern const std::array<uint8_t, ByEdition(60, 21)> vgaCeiling;
inline constexpr uint8_t FLOORCOLOUR = 25;

void ThreeDRefresh();

// The tics since the last frame, 1 to 10: waits for the next tic if none has begun.
void CalcTics();
