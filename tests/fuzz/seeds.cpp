// Writes a small well-formed input for every fuzz target, to start the fuzzers from:
// varnapor-fuzz-seeds-<edition> FOLDER writes FOLDER/<target>/seed, or seed-<edition> for the
// targets whose data differs by edition.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "base/build_settings.h"
#include "encoders/audio_files.h"
#include "encoders/graphics_files.h"
#include "encoders/huffman_encoder.h"
#include "encoders/map_files.h"
#include "encoders/page_file.h"
#include "engine/data/audio.h"
#include "engine/data/graphics_chunks.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/targets.h"
#include "support/data_set.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A plane of a few runs and a little that does not repeat, so both codecs have work.
std::vector<uint16_t> SeedPlane(int plane) {
    std::vector<uint16_t> words(MAP_FILE_PLANE_WORDS, static_cast<uint16_t>(plane + 1));
    // Marks words 0, 65, 130 and so on up to 63 * 65 = 4095, so a plane has to hold at least 4096
    // words. In plane 0 the marks are 0, 7, 14 and up, and they break the filler into runs.
    for (int i = 0; i < 64; ++i)
        words[i * 65] = static_cast<uint16_t>(i * 7 + plane);
    // Has to follow the marks: the copy takes the mark at 130 along to 2030, and its filler covers
    // the mark at 2015.
    for (int i = 0; i < 32; ++i)
        words[2000 + i] = words[100 + i];
    return words;
}

Bytes MapPlaneSeed() {
    // The tag goes in low byte first. The plane is compressed with this same tag, so what the
    // input says about itself is true.
    Bytes input = {MAP_FILE_DEFAULT_RLEW_TAG & 0xFF, MAP_FILE_DEFAULT_RLEW_TAG >> 8};
    Bytes plane = CompressMapPlane(SeedPlane(0), MAP_FILE_DEFAULT_RLEW_TAG);
    input.insert(input.end(), plane.begin(), plane.end());
    return input;
}

Bytes MapFilesSeed() {
    std::vector<std::optional<MapSource>> maps(2);
    for (auto& map : maps) {
        map.emplace();
        map->name = "Seed";
        for (int p = 0; p < 3; ++p)
            map->planes.push_back(SeedPlane(p));
    }
    MapFiles files = BuildMapFiles(maps);
    return fuzz::JoinInput({files.header, files.maps});
}

Bytes FontSeed() {
    std::vector<Bytes> glyphs(256);
    std::vector<uint8_t> widths(256, 0);
    // A to E become 1 to 5 wide; the other characters keep width 0 and no bytes. The 3 must match
    // the one given to FontBytes: C is 3 wide and takes 9 bytes.
    for (int c = 'A'; c <= 'E'; ++c) {
        widths[c] = static_cast<uint8_t>(c - 'A' + 1);
        glyphs[c].assign(widths[c] * 3, 1);
    }
    return FontBytes(3, glyphs, widths);
}

Bytes SpriteSeed() {
    // Columns 30 and 31: the first draws rows 10 and 11 from the last two bytes, the second
    // nothing.
    return {30, 0, 31, 0, 8, 0, 16, 0, 24, 0, 8, 0, 20, 0, 0, 0, 0, 0, 5, 6};
}

Bytes GraphicsSeed() {
    std::vector<std::optional<Bytes>> chunks(NUMCHUNKS);
    // Sizes and bytes have to agree: 4 by 2 gives the 8 bytes used below, 320 by 200 the title's
    // 64000. The table counts from the first picture, hence the subtraction.
    std::vector<PictureSize> sizes(PICCOUNT, {4, 2});
    sizes[PIC_TITLE - FIRSTPICCHUNK] = {320, 200};
    chunks[PICSIZECHUNK] = PictureTableBytes(sizes);
    chunks[FONTCHUNK] = FontSeed();
    chunks[FONTCHUNK + 1] = FontSeed();
    // Fills one picture in 20 and leaves those between as empty optionals. The title is set after
    // the loop, so it keeps its 64000 bytes even if the loop lands on it.
    for (int pic = FIRSTPICCHUNK; pic <= LASTPICCHUNK; pic += 20)
        chunks[pic] = Bytes(8, static_cast<uint8_t>(pic));
    chunks[PIC_TITLE] = Bytes(64000, 3);
    chunks[TILE8CHUNK] = Bytes(4608, 1);
    GraphicsFiles files = BuildGraphicsFiles(chunks, {.tileChunk = TILE8CHUNK});
    Bytes input = {0}; // the header must hold this edition's number of entries
    Bytes joined = fuzz::JoinInput({files.dictionary, files.header, files.graphics});
    input.insert(input.end(), joined.begin(), joined.end());
    return input;
}

Bytes HuffmanSeed() {
    const Bytes text = {'s', 'e', 'e', 'd', ' ', 'o', 'f', ' ', 'b', 'y', 't', 'e', 's'};
    HuffmanCode code = BuildHuffmanCode(text);
    Bytes input = HuffmanDictionaryBytes(code);
    // The length of the plain text, 13, not of the coded bytes. It takes 16 bits, low byte first,
    // and the zero high byte holds for texts of up to 255 bytes.
    input.push_back(static_cast<uint8_t>(text.size()));
    input.push_back(0);
    Bytes coded = HuffmanCompress(code, text);
    input.insert(input.end(), coded.begin(), coded.end());
    return input;
}

Bytes PageFileSeed() {
    PageFileSource source;
    // These starts are indexes into the pages pushed below: a wall, an absent page, the sprite at
    // 2, then the sounds from 3. A page added before them moves the starts.
    source.spritestart = 2;
    source.soundstart = 3;
    source.pages.push_back(Bytes(4096, 1));
    source.pages.push_back(std::nullopt);
    source.pages.push_back(SpriteSeed());
    source.pages.push_back(Bytes(300, 128));
    source.pages.push_back(Bytes(17, 140));
    // Each first number counts pages from soundstart, so 0 and 1 mean pages 3 and 4. The second is
    // the sound's length, equal to the 300 and 17 bytes above.
    const SoundInfo info[] = {
        {0, 300},
        {1, 17 }
    };
    source.pages.push_back(SoundInfoPageBytes(info));
    return BuildPageFile(source);
}

Bytes AudioSeed() {
    std::vector<Bytes> chunks(NUMSNDCHUNKS);
    const uint8_t pcSteps[] = {10, 20, 30};
    chunks[PCFXCHUNK + 1] = PCSpeakerEffectBytes(5, pcSteps);
    AdLibEffectSource effect;
    effect.priority = 5;
    effect.instrument = {0x00, 0x21, 0x3F, 0x00, 0x00, 0xF0, 0x0F, 0x0F};
    effect.block = 4;
    effect.steps = {0xC8, 0, 0x90};
    chunks[ADLIBFXCHUNK + 1] = AdLibEffectBytes(effect);
    const MusicCommand song[] = {
        {0x21, 0x21, 0 },
        {0xA1, 0x90, 0 },
        {0xB1, 0x31, 30},
        {0xB1, 0x11, 10},
    };
    chunks[MUSICCHUNK + 1] = MusicChunkBytes(song);
    AudioFiles files = BuildAudioFiles(chunks);
    return fuzz::JoinInput({files.header, files.audio});
}

Bytes ConfigSeed() {
    Bytes config(724, 0);
    config[0] = 0xFA;
    config[1] = 0xFE;
    return config;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Made absolute before the temporary folder exists, so that a relative FOLDER keeps meaning
    // the one the caller stood in.
    const std::filesystem::path into = std::filesystem::absolute(argv[1]);
    // The saved game's floor is set up from a data set, written here rather than where we stand.
    TemporaryFolder floorFiles;
    const std::map<std::string, Bytes> seeds = {
        {"map_plane",      MapPlaneSeed()       },
        {"map_files",      MapFilesSeed()       },
        {"huffman",        HuffmanSeed()        },
        {"graphics_files", GraphicsSeed()       },
        {"font",           FontSeed()           },
        {"sprite",         SpriteSeed()         },
        {"page_file",      PageFileSeed()       },
        {"audio_files",    AudioSeed()          },
        {"config",         ConfigSeed()         },
        {"saved_game",     fuzz::SavedGameSeed()},
    };
    const std::set<std::string> byEdition = {"graphics_files", "audio_files", "saved_game"};
    const std::string edition = isFirstEdition ? "first" : "second";
    for (const auto& [target, bytes] : seeds) {
        const bool own = byEdition.contains(target);
        // Seeds that are the same in both editions are written by the first edition's program
        // alone. The second adds just its own three, such as graphics_files/seed-second, so a full
        // set takes a run of each.
        if (!own && !isFirstEdition)
            continue;
        const std::filesystem::path folder = into / target;
        std::filesystem::create_directories(folder);
        fuzz::WriteInputFile((folder / (own ? "seed-" + edition : "seed")).string(), bytes);
    }
    return 0;
}
