// Editing one line of text in place on the screen (a saved game's name, a high-score entry): typed
// with the keyboard, or with a controller alone, whose direction moves the cursor and steps the
// character under it through a fixed alphabet and whose buttons accept, cancel or delete.
#pragma once

// Edits at (x, y) in the 320 x 200 space, in the current font and colours, starting from `def`
// (null for empty). `maxchars` limits the characters (at most 127; 0 for that many), `maxwidth`
// the text's width in pixels (0 for none). Returns true when accepted, after copying the text into
// `buf`, which must hold 128 bytes or `maxchars` + 1; false when cancelled (only with `escok`),
// leaving `buf` alone.
bool US_LineInput(int x, int y, char* buf, const char* def, bool escok, int maxchars, int maxwidth);
