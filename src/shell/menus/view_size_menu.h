// The view-size screen: the arrows grow and shrink a preview of the 3-D view's frame, Return
// rebuilds the view at the size shown, Escape leaves it as it was.
#pragma once

int CP_ChangeView(int);
// Draws the preview of `size` with the instructions below it, and shows it.
void DrawChangeView(int size);
