// Loading and releasing a run of graphics chunks together, as the menus and screens do.
#pragma once

// Caches chunks first to last inclusive; nothing when last < first.
void CacheLump(int first, int last);
// Releases chunks first to last inclusive.
void UnCacheLump(int first, int last);
