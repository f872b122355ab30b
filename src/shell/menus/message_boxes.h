// Message boxes: a framed box sized to a text and centred on the screen, and the yes-or-no question
// built on it.
#pragma once

// Draws the box with the text in the menu font and shows it; the print position is left at the
// end of the text.
void Message(const char* text);

// Shows the text and waits for Y (or the first button: yes) or N, Escape or the second button
// (no); 1 for yes.
int Confirm(const char* text);
