// The four built-in recorded demos, played in the attract loop.
#pragma once

// Plays demo n (0..3) to its end or until a key or button ends it (playstate PS_ABORTED).
void PlayDemo(int demonumber);
