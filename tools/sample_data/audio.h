// The sound of the set: the effects of every sound number in both forms the game reads, the
// recordings that its digitized-sound map names, and the songs, each a short looping tune for the
// OPL2 chip.
#pragma once

#include <cstdint>
#include <vector>

// What a sound is for, which decides how it sounds.
enum class SoundRole {
    voice, // a cry of no particular kind
    gunshot,
    heavyGunshot,
    rapidGunshot,
    knife,
    enemyShot,
    bossShot,
    door,
    doorClose,
    elevator,
    refused,
    bump,
    nothing,
    pushWall,
    ammo,
    health,
    bigHealth,
    treasure,
    key,
    weapon,
    extraLife,
    scraps,
    menuMove,
    menuStep,
    menuChosen,
    menuBack,
    bound,
    tallyTick,
    tallyDone,
    tallyZero,
    tallyFull,
    alert,
    dogAlert,
    bossAlert,
    bite,
    death,
    dogDeath,
    bossDeath,
    playerDeath,
    launch,
    blast,
    needle,
    flame,
    step,
    breath,
    yell,
    portal,
};

// Which song plays where: the title, the menus, the tally, the scores and the endings get songs of
// their own character; the floors' songs are marches and prowls.
enum class SongRole { floor, title, menu, tally, scores, victory, collapse, secret };

struct AudioPlan {
    bool firstEdition = true;
    int soundCount = 0, musicCount = 0;
    // For each recording (digi number), the sound number whose role it plays.
    std::vector<int> recordingSounds;
    std::vector<SoundRole> roles; // by sound number
    std::vector<SongRole> songs;  // by song number
};
AudioPlan MakeAudioPlan(bool firstEdition);

// The roles of the edition's sounds and songs, from the game's own names.
struct AudioRoles {
    std::vector<SoundRole> sounds;
    std::vector<SongRole> songs;
};
template <int edition> AudioRoles MakeAudioRoles();

// Every audio chunk, in chunk order.
std::vector<std::vector<uint8_t>> BuildAudioChunks(const AudioPlan& plan);

// A recording: unsigned 8-bit samples at 7042 Hz.
std::vector<uint8_t> BuildRecording(const AudioPlan& plan, int digi);
