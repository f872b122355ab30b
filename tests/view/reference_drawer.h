// The view drawn the plain way, pixel by pixel and step by step as the rules read: the yardstick
// that the view's own drawing is matched against.
#pragma once

#include <cstdint>

#include "view/canvas.h"

namespace reference {

// Ceiling colour on the upper half, floor colour on the lower.
void ClearView(const Canvas& view, uint8_t ceiling, uint8_t floor);

// One wall column, counted up from its bottom texel.
void ScalePost(const Canvas& view, int x, const uint8_t* texels, int32_t wallheight);

} // namespace reference

namespace reference {

// A sprite page read straight from its bytes and drawn column by column as the rules read; a
// `wallheight` of null draws without the wall test. `halfSize` is the shape's half-size in pixels.
void DrawSpritePage(const Canvas& view, const int32_t* wallheight, const uint8_t* page, int xcenter,
                    int halfSize, int height);

} // namespace reference

#include <span>
#include <vector>

#include "view/compose.h"
#include "view/floor_ceiling.h"

namespace reference {

// The textured floor and ceiling pixel by pixel from the horizon out, every pixel's tile looked up
// on its own; `tilesRead`, when given (64 x 64, as the plane), marks each tile whose word is read.
void DrawFloorAndCeiling(const Canvas& view, const FloorView& v, const uint16_t* plane,
                         const PageSet& pages, std::vector<bool>* tilesRead = nullptr);

// The whole view the plain way: the flat ceiling and floor, the sky, then the walls column by
// column over them, the textured floor, the sprites from their page bytes, the weather, and the
// overlay sprites.
void ComposeView(const ViewLayers& layers, std::vector<VisSprite> sprites,
                 std::span<const int> overlays);

} // namespace reference

#include <string>

namespace reference {

// Empty when the two pictures (rows `pitch` bytes apart) agree; else where they first differ.
std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                            int pitch);

} // namespace reference
