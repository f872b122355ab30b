// The graphics files: a Huffman dictionary, a header of chunk offsets and the graphics file, kept
// open. Chunks are expanded into `grsegs` on request and stay until their user releases them. The
// Cache...Checked accessors check a chunk against its use and end the program with a message when
// it is missing or does not fit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/data/graphics_chunks.h"

struct PicSize {
    int16_t picwidth = 0;
    int16_t picheight = 0;
};

// The size of every picture, record i for chunk FIRSTPICCHUNK + i; empty until the graphics files
// are open.
extern std::vector<PicSize> pictable;

// Each chunk's expanded bytes, empty while it is not in memory (no chunk expands to nothing).
extern std::array<std::vector<uint8_t>, NUMCHUNKS> grsegs;

// Whether the picture-size table is loaded: from then on Quit saves and pauses longer.
bool CA_GraphicsLoaded();

// Reads the dictionary and the header, checks the header's entry count, opens the graphics file
// and loads the picture sizes.
void CAL_SetupGrFile();
// Closes the graphics file, releases every chunk and the picture sizes.
void CAL_ShutdownGrFile();

// The chunk's offset in the graphics file, -1 when it is absent.
int32_t GRFILEPOS(unsigned chunk);

// Brings a chunk into `grsegs` unless it is there already or absent from the file.
void CA_CacheGrChunk(int chunk);
// Frees a chunk; nothing when it is not in memory.
void UNCACHEGRCHUNK(int chunk);

// A chunk in memory, at least `size` bytes long: cached first if need be. A missing or shorter
// chunk ends the program with a message naming `use`.
std::span<const uint8_t> CA_CacheGrChunkChecked(int chunk, size_t size, const char* use);

// A picture's bytes, exactly as many as its size in `pictable` gives; a chunk that is not a
// picture, a size that is negative or not a multiple of 4 wide, or a chunk too short for its size
// ends the program with a message.
std::span<const uint8_t> CA_CachePictureChecked(int chunk);
PicSize CA_PictureSize(int chunk);

// A palette: 768 bytes of 6-bit levels.
inline constexpr size_t PALETTESIZE = 768;
std::span<const uint8_t> CA_CachePaletteChecked(int chunk);

// Font n (0 or 1), its glyph tables checked against the chunk.
std::span<const uint8_t> CA_CacheFontChecked(int font);
// Whether every glyph of a font chunk lies inside it.
bool FontFitsChunk(std::span<const uint8_t> font);

// A full 320 x 200 screen, expanded and not kept: 64000 bytes in the planar picture layout.
inline constexpr size_t SCREENSIZE = 64000;
std::vector<uint8_t> CA_ExpandScreen(int chunk);
