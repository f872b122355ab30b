#include "support/silent_sound.h"

#include "sound/music.h"
#include "sound/sound.h"

void SilenceSound() {
    // The song first: with the music mode off, nothing would stop it any more.
    SD_MusicOff();
    MusicMode = SMMODE_OFF;
    DigiMode = SDSMODE_OFF; // set, not switched: the mixer may never have been opened
    SD_SetSoundMode(SDMODE_OFF);
}
