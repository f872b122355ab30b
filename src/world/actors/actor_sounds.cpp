/*
 * Sends an actor's sound either to the positional player with the actor's coordinates or straight
 * to SD_PlaySound, and tells whether digitized cries play.
 */
#include "world/actors/actor_sounds.h"

#include "base/build_settings.h"
#include "sound/sound.h"
#include "world/level/positional_sound.h"

void PlaySoundAtActor(soundnames sound, const objstruct* actor) {
    PlaySoundLocGlobal(sound, actor->posx, actor->posy);
}

void PlaySoundEverywhere(soundnames sound) {
    SD_PlaySound(sound);
}

bool DigitizedCriesPlay() {
    if constexpr (isFirstEdition)
        return DigiMode != SDSMODE_OFF;
    else
        return SoundBlasterPresent && DigiMode != SDSMODE_OFF;
}
