#include "world/level/doors.h"

std::array<doorobjstruct, MAXDOORS> doorobjlist;
doorobjstruct* lastdoorobj = doorobjlist.data();
int16_t doornum;
std::array<uint16_t, MAXDOORS> doorposition;

std::array<std::array<uint8_t, NUMAREAS>, NUMAREAS> areaconnect;
std::array<uint8_t, NUMAREAS> areabyplayer;
