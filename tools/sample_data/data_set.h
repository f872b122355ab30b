// Writes a whole data set: the page file, the map files, the graphics files and the audio files
// of an edition, under the extensions the game looks for.
#pragma once

#include <string>

// The first edition with 6, 3 or 1 episodes, under "jx6", "jx3" or "jx1".
bool WriteFirstEditionSet(const std::string& folder, int episodes);
// The second edition: the graphics and audio under "drv", and the page file and maps of each
// mission under "drv", "dr2" and "dr3".
bool WriteSecondEditionSet(const std::string& folder);
