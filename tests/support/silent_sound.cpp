#include "support/silent_sound.h"

#include "sound/sound.h"

void SilenceSound() {
    SD_SetSoundMode(SDMODE_OFF);
    MusicMode = SMMODE_OFF;
    DigiMode = SDSMODE_OFF;
}
