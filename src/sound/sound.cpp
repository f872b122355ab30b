#include "sound/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/quit.h"
#include "base/settings.h"
#include "engine/data/audio.h"
#include "sound/chip_access.h"
#include "sound/digitized.h"
#include "sound/music.h"
#include "sound/opl2.h"

SDMode SoundMode = SDMODE_OFF;
SMMode MusicMode = SMMODE_OFF;
SDSMode DigiMode = SDSMODE_OFF;
bool SD_Started = false;
bool AdLibPresent = false;
bool SoundBlasterPresent = false;
bool oplCreated = false;

namespace {

constexpr int OPL_CLOCK = 3579545;
constexpr int EFFECT_STEP_TICKS = 5;

// The first chunk of the effect set of the current mode.
int soundTableStart = ADLIBFXCHUNK;

// The effect playing, shared with the hook.
int32_t SoundNumber = 0;
uint16_t SoundPriority = 0;

// The effect published for the hook: the sound it is, its steps (a copy, so that the effect set may
// be reloaded while it plays), its length and the block-and-key-on value. The hook takes an effect
// afresh only when it is another sound than the one it steps: the same sound played again goes on
// from the step it has reached and ends when it would have, as the quick pick-ups, the knife and
// the tally's ticks are heard.
constexpr int32_t NO_EFFECT = -1;
std::vector<uint8_t> alSteps;
int32_t alSound = NO_EFFECT;
uint32_t alLengthLeft = 0;
uint8_t alBlock = 0;

// The hook's own copy of the effect it steps: the sound, the next step, the steps left.
int32_t curAlSound = NO_EFFECT;
size_t curAlStep = 0;
uint32_t curAlLengthLeft = 0;
int32_t soundTimeCounter = EFFECT_STEP_TICKS;

bool nextsoundpos = false;
int LeftPosition = 0;
int RightPosition = 0;

constexpr Instrument silentInstrument{};

// The header fields common to both kinds of effect, and the AdLib effect's own.
struct EffectHeader {
    uint32_t fxlength = 0;
    uint16_t fxpriority = 0;
};

EffectHeader ReadHeader(std::span<const uint8_t> chunk) {
    ByteReader r(chunk);
    EffectHeader h;
    h.fxlength = r.U32();
    h.fxpriority = r.U16();
    return h;
}

Instrument ReadInstrument(ByteReader& r) {
    Instrument inst;
    for (uint8_t* field : {&inst.modmultiple, &inst.carmultiple, &inst.modlevel, &inst.carlevel,
                           &inst.modattackdecay, &inst.carattackdecay, &inst.modsustainrelease,
                           &inst.carsustainrelease, &inst.modwaveform, &inst.carwaveform})
        *field = r.U8();
    for (uint8_t& extra : inst.instextra)
        extra = r.U8();
    return inst;
}

// The steps an effect can really play: its length, cut to the steps its chunk holds.
uint32_t PlayableSteps(const EffectHeader& h, size_t chunkSize, size_t headerSize) {
    const size_t held = chunkSize > headerSize ? chunkSize - headerSize : 0;
    return static_cast<uint32_t>(std::min<size_t>(h.fxlength, held));
}

// An instrument without sustain and release bytes on both operators would never be heard.
bool HasSustainRelease(std::span<const uint8_t> chunk) {
    constexpr size_t modsustainrelease = 6 + 6, carsustainrelease = 6 + 7;
    return chunk.size() > carsustainrelease &&
           (chunk[modsustainrelease] != 0 || chunk[carsustainrelease] != 0);
}

void KeyOffEffect() {
    alSound = NO_EFFECT;
    OplOut(0xB0, 0);
}

// Stops the digitized sounds and the AdLib effect (the opening step of several operations).
void StopEffect() {
    AudioLock lock;
    bool leaveAdLib = false;
    if (DigiPlaying) {
        DigiPlaying = false;
        if (DigiMode == SDSMODE_SOUNDBLASTER)
            Mix_HaltChannel(-1);
        leaveAdLib = DigiMode == SDSMODE_PCSPEAKER && SoundMode == SDMODE_PCSPEAKER;
    }
    if (!leaveAdLib && SoundMode == SDMODE_ADLIB)
        KeyOffEffect();
    SoundNumber = 0;
    SoundPriority = 0;
}

// Starts sound `sound`'s AdLib effect on voice 0; the caller holds the lock.
void PlayAdLibEffect(soundnames sound, std::span<const uint8_t> chunk, uint32_t steps) {
    ByteReader r(chunk);
    r.Skip(6);
    const Instrument inst = ReadInstrument(r);
    const uint8_t fxblock = r.U8();
    KeyOffEffect();
    alLengthLeft = steps;
    alBlock = static_cast<uint8_t>(((fxblock & 7) << 2) | 0x20);
    SDL_AlSetFXInst(inst);
    alSteps.assign(chunk.begin() + ADLIBHEADERSIZE, chunk.begin() + ADLIBHEADERSIZE + steps);
    alSound = sound;
}

void StepEffect() {
    if (alSound != curAlSound) {
        curAlSound = alSound;
        curAlStep = 0;
        curAlLengthLeft = alLengthLeft;
    }
    if (curAlSound == NO_EFFECT)
        return;
    // A sound played again after its chunk was read anew may have fewer steps: past them it rests.
    const uint8_t b = curAlStep < alSteps.size() ? alSteps[curAlStep] : uint8_t{0};
    ++curAlStep;
    if (b != 0) {
        OplOut(0xA0, b);
        OplOut(0xB0, alBlock);
    } else {
        OplOut(0xB0, 0);
    }
    if (--curAlLengthLeft == 0) {
        alSound = NO_EFFECT;
        curAlSound = NO_EFFECT;
        SoundNumber = 0;
        SoundPriority = 0;
        OplOut(0xB0, 0);
    }
}

struct Position {
    int left, right;
};

// The position given for this sound, if any; it serves one sound only.
Position TakePosition() {
    const Position p{LeftPosition, RightPosition};
    nextsoundpos = false;
    LeftPosition = RightPosition = 0;
    return p;
}

// A sound with a recording plays it, whatever its priority; the channel + 1, or 0.
int PlayMapped(soundnames sound, Position position) {
    if (DigiMode == SDSMODE_PCSPEAKER && SoundMode == SDMODE_PCSPEAKER)
        return 0;
    const int channel = SD_PlayDigitized(static_cast<uint16_t>(SD_DigiForSound(sound)),
                                         position.left, position.right);
    return channel >= 0 ? channel + 1 : 0;
}

// Starts the effect unless one of higher priority plays; in PC-speaker mode it is only recorded.
void PlayEffect(soundnames sound, std::span<const uint8_t> chunk) {
    const EffectHeader h = ReadHeader(chunk);
    const bool adlib = SoundMode == SDMODE_ADLIB;
    const uint32_t steps =
        PlayableSteps(h, chunk.size(), adlib ? ADLIBHEADERSIZE : PCSPEAKERHEADERSIZE);
    if (steps == 0)
        Quit("SD_PlaySound() - Zero length sound");
    {
        AudioLock lock;
        if (h.fxpriority < SoundPriority)
            return;
        if (!adlib || HasSustainRelease(chunk)) {
            if (adlib)
                PlayAdLibEffect(sound, chunk, steps);
            SoundPriority = h.fxpriority;
            SoundNumber = sound;
            return;
        }
    }
    Quit("SDL_ALPlaySound() - Bad instrument"); // not while holding the lock
}

void ClearChip() {
    OplOut(1, 0);
    OplOut(2, 0);
    for (int reg = 3; reg <= 0xF5; ++reg)
        OplOut(reg, 0);
    OplOut(1, 0x20); // waveform selection on
}

} // namespace

void OplOut(int reg, int value) {
    if (oplCreated)
        YM3812Write(0, reg, value);
}

void SD_EffectTick() {
    if (--soundTimeCounter > 0)
        return;
    soundTimeCounter = EFFECT_STEP_TICKS;
    StepEffect();
}

void SD_RestartEffectTicks() {
    soundTimeCounter = EFFECT_STEP_TICKS;
}

void SD_Startup() {
    if (SD_Started)
        return;
    if (Mix_OpenAudio(param_samplerate, AUDIO_S16LSB, 2, param_audiobuffer) != 0) {
        printf("Unable to open audio: %s\n", Mix_GetError());
        AdLibPresent = SoundBlasterPresent = false;
        return;
    }
    Mix_ReserveChannels(2);
    Mix_GroupChannels(2, 7, 1);
    // A tick needs a frame at least; below 700 Hz the music runs fast.
    samplesPerMusicTick = std::max(1, param_samplerate / MUSIC_TICKS_PER_SECOND);
    {
        AudioLock lock;
        if (YM3812Init(1, OPL_CLOCK, param_samplerate) != 0)
            puts("Unable to create virtual OPL!!");
        else
            oplCreated = true;
        ClearChip();
    }
    Mix_HookMusic(SDL_TorloMusicPlayer, nullptr);
    Mix_ChannelFinished(SD_ChannelFinished);
    AdLibPresent = SoundBlasterPresent = true;
    {
        AudioLock lock;
        alTimeCount = 0;
        SD_RestartMusicTicks();
        // Nothing plays after a start, whatever the hook was stepping before a shut-down.
        alSound = curAlSound = NO_EFFECT;
    }
    SD_SetSoundMode(SDMODE_OFF);
    if (MusicMode == SMMODE_ADLIB)
        SD_MusicOff();
    MusicMode = SMMODE_OFF;
    SDL_SetupDigi();
    SD_Started = true;
}

void SD_Shutdown() {
    if (!SD_Started)
        return;
    SD_MusicOff();
    StopEffect();
    SD_FreeDigitized();
    SD_Started = false;
}

bool SD_SetSoundMode(SDMode mode) {
    if (mode != SDMODE_OFF && mode != SDMODE_PCSPEAKER && mode != SDMODE_ADLIB)
        Quit("SD_SetSoundMode: Invalid sound mode %i", static_cast<int>(mode));
    StopEffect();
    if (mode == SDMODE_ADLIB && !AdLibPresent)
        mode = SDMODE_PCSPEAKER;
    soundTableStart = mode == SDMODE_PCSPEAKER ? PCFXCHUNK : ADLIBFXCHUNK;
    if (mode != SoundMode) {
        AudioLock lock;
        if (SoundMode == SDMODE_ADLIB) {
            alSound = NO_EFFECT;
            OplOut(0xBD, 0);
            OplOut(0xB0, 0);
            SDL_AlSetFXInst(silentInstrument);
        }
        SoundMode = mode;
        if (mode == SDMODE_ADLIB) {
            OplOut(0xBD, 0);
            SDL_AlSetFXInst(silentInstrument);
        }
        SoundNumber = 0;
        SoundPriority = 0;
    }
    return true;
}

bool SD_SetMusicMode(SMMode mode) {
    if (MusicMode == SMMODE_ADLIB)
        SD_MusicOff();
    while (SD_MusicActive())
        SDL_Delay(5);
    if (mode == SMMODE_OFF || (mode == SMMODE_ADLIB && AdLibPresent)) {
        MusicMode = mode;
        return true;
    }
    return false;
}

void SD_SetDigiDevice(SDSMode mode) {
    if (mode == DigiMode)
        return;
    SD_StopDigitized();
    if (mode == SDSMODE_SOUNDBLASTER && !SoundBlasterPresent)
        return;
    DigiMode = mode;
}

void SD_StopDigitized() {
    AudioLock lock;
    DigiPlaying = false;
    if (DigiMode == SDSMODE_SOUNDBLASTER)
        Mix_HaltChannel(-1);
    if (DigiMode == SDSMODE_PCSPEAKER && SoundMode == SDMODE_PCSPEAKER) {
        SoundNumber = 0;
        SoundPriority = 0;
    }
}

void SD_PositionSound(int leftvol, int rightvol) {
    LeftPosition = leftvol;
    RightPosition = rightvol;
    nextsoundpos = true;
}

int SD_PlaySound(soundnames sound) {
    const Position position = TakePosition();
    if (sound < 0 || sound >= SOUNDCOUNT)
        return 0;
    if (DigiMode == SDSMODE_OFF && SoundMode == SDMODE_OFF)
        return 0;
    const std::vector<uint8_t>& chunk = audiosegs[soundTableStart + sound];
    // A sound that the audio files do not hold in this mode plays only its recording, if any.
    const bool absent = chunk.empty() && CA_AudioChunkAbsent(soundTableStart + sound);
    if (SoundMode != SDMODE_OFF && chunk.empty() && !absent)
        Quit("SD_PlaySound() - Uncached sound");
    if (DigiMode != SDSMODE_OFF && SD_DigiForSound(sound) != -1)
        return PlayMapped(sound, position);
    if (SoundMode != SDMODE_OFF && !absent)
        PlayEffect(sound, chunk);
    return 0;
}

void SD_StopSound() {
    StopEffect();
}

soundnames SD_SoundPlaying() {
    AudioLock lock;
    if (SoundMode == SDMODE_ADLIB && alSound != NO_EFFECT)
        return static_cast<int16_t>(SoundNumber);
    return 0;
}

void SD_WaitSoundDone() {
    while (SD_SoundPlaying() != 0)
        SDL_Delay(5);
}

void SDL_AlSetFXInst(const Instrument& inst) {
    AudioLock lock;
    OplOut(0x20, inst.modmultiple);
    OplOut(0x40, inst.modlevel);
    OplOut(0x60, inst.modattackdecay);
    OplOut(0x80, inst.modsustainrelease);
    OplOut(0xE0, inst.modwaveform);
    OplOut(0x23, inst.carmultiple);
    OplOut(0x43, inst.carlevel);
    OplOut(0x63, inst.carattackdecay);
    OplOut(0x83, inst.carsustainrelease);
    OplOut(0xE3, inst.carwaveform);
    OplOut(0xC0, 0);
}
