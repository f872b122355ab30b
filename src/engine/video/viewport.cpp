/*
 * Defines the storage for the view rectangle and the view point; the two column arrays stay null
 * until the video mode allocates them.
 */
#include "engine/video/viewport.h"

int32_t viewsize;
int32_t viewwidth;
int32_t viewheight;
int16_t centerx;
int32_t shootdelta;
int32_t viewscreenx;
int32_t viewscreeny;
int32_t screenofs;
int32_t focallength;
int32_t scale;
int32_t heightnumerator;

int16_t viewangle;
int16_t midangle;
fixed viewsin;
fixed viewcos;
fixed viewx;
fixed viewy;
int16_t focaltx;
int16_t focalty;

std::unique_ptr<int16_t[]> pixelangle;
std::unique_ptr<int32_t[]> wallheight;
