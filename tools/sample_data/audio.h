// The sound of the set: the effects of every sound number in both forms the game reads, the
// recordings that its digitized-sound map names, and the songs, each a short looping tune for the
// OPL2 chip.
#pragma once

#include <cstdint>
#include <vector>

struct AudioPlan {
    bool firstEdition = true;
    int soundCount = 0, musicCount = 0;
    // For each recording (digi number), the sound number whose role it plays.
    std::vector<int> recordingSounds;
};
AudioPlan MakeAudioPlan(bool firstEdition);

// Every audio chunk, in chunk order.
std::vector<std::vector<uint8_t>> BuildAudioChunks(const AudioPlan& plan);

// A recording: unsigned 8-bit samples at 7042 Hz.
std::vector<uint8_t> BuildRecording(const AudioPlan& plan, int digi);
