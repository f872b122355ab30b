// The sound service as the program has it before it reads the configuration: every mode off, so
// that the world's rules may ask for sounds without an effect set having been loaded.
#pragma once

// Stops the song and the effect, and sets the three modes off.
void SilenceSound();
