// The fuzz targets: each takes one input and runs a reader of the game's data on it, the way the
// game would. A reader that refuses the input, or ends through Quit, is a correct outcome; a crash,
// a hang, a leak or a sanitizer report is a fault. Targets that read whole files write them into
// the current folder. The fuzzers and the replay of the kept inputs call the same functions.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace fuzz {

using Target = void (*)(std::span<const uint8_t> input);

// The map codecs alone: a marker word, then a stored plane.
void MapPlane(std::span<const uint8_t> input);
// The map header file and the map file; every map they describe is cached.
void MapFiles(std::span<const uint8_t> input);
// A code tree of 1020 bytes, a 16-bit length, then the coded bytes.
void Huffman(std::span<const uint8_t> input);
// A flag byte (bit 0: accept a header of any size), then the code tree, the header and the
// graphics file; every chunk is cached, and the pictures, fonts and screens are read as the game
// reads them.
void GraphicsFiles(std::span<const uint8_t> input);
// One font chunk, checked, and when it passes, measured and every glyph read.
void Font(std::span<const uint8_t> input);
// One sprite page.
void Sprite(std::span<const uint8_t> input);
// The page file; every wall, sprite and the digitized-sound list are read.
void PageFile(std::span<const uint8_t> input);
// The audio header and the audio file; every effect of both sets is played to its end and every
// song for a while, from its start and from a position within it.
void AudioFiles(std::span<const uint8_t> input);
// The configuration file's bytes, applied and stored again.
void Config(std::span<const uint8_t> input);
// A saved game (what follows the slot's name), loaded over a floor in play. Its checksum is set
// right. When it loads, it is played and drawn for twenty seconds at 4 tics a frame, through the
// keys: the player walks, turns, fires and uses what lies ahead. Then, if still in play, it is
// saved and loaded again. A Quit, a frame longer than a second of real time or a refusal of the
// game saved after play aborts, as a fault; a refusal of the input itself is a correct outcome.
void SavedGame(std::span<const uint8_t> input);
// The same, calling `watch` after every frame of the play.
using FrameWatch = std::function<void()>;
void PlaySavedGame(std::span<const uint8_t> input, const FrameWatch& watch);
// An article of the first edition, shown and paged through by a reader; nothing in the second.
void Article(std::span<const uint8_t> input);
// Cleared by a target whose input is a correct refusal that leads nowhere further (a saved game
// that the loader refuses), so that the fuzzer spends its time on the inputs that reach play.
inline bool inputLeadsOn = true;
// A game saved on that floor with a door and the push wall under way, to start from.
std::vector<uint8_t> SavedGameSeed();

struct NamedTarget {
    const char* name; // also the folder of its kept inputs
    Target run;
};

inline constexpr NamedTarget targets[] = {
    {"map_plane",      MapPlane     },
    {"map_files",      MapFiles     },
    {"huffman",        Huffman      },
    {"graphics_files", GraphicsFiles},
    {"font",           Font         },
    {"sprite",         Sprite       },
    {"page_file",      PageFile     },
    {"audio_files",    AudioFiles   },
    {"config",         Config       },
    {"saved_game",     SavedGame    },
    {"article",        Article      },
};

} // namespace fuzz
