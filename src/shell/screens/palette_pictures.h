// Pictures shown in a palette of their own, whose colours the game palette does not hold: the
// second edition's title, its hidden screen and its endings.
#pragma once

// Draws a full-screen picture kept in two halves (the upper one at y 0, the lower at y 80, each
// loaded only for its drawing), shows it and fades in to the palette of graphics chunk `palette`.
void ShowPictureHalves(int upper, int lower, int palette);

// Fades in to the palette of graphics chunk `chunk`, then lets the chunk go.
void FadeInToPaletteChunk(int chunk);
