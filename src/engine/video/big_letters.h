// The big letters of the tally and victory screens: each character a picture of the graphics file.
#pragma once

// Writes the text with its pen at cell (x, y) of 8 x 8 pixels; a newline goes back to x, two cells
// down. Letters are written in capitals; characters that have no picture leave a gap.
void Write(int x, int y, const char* text);
