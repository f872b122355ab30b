#include "support/data_set.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "base/build_settings.h"
#include "encoders/audio_files.h"
#include "encoders/data_file_writer.h"
#include "encoders/graphics_files.h"
#include "engine/data/audio.h"
#include "engine/data/data_files.h"
#include "engine/data/graphics.h"
#include "engine/data/maps.h"
#include "engine/data/pages.h"
#include "support/silent_sound.h"

TemporaryFolder::TemporaryFolder() {
    char pattern[] = "/tmp/varnapor-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made)
        std::abort();
    path_ = made;
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {

void EmptyAudioCache() {
    for (auto& chunk : audiosegs)
        chunk = {};
}

void EmptyGraphicsCache() {
    for (auto& chunk : grsegs)
        chunk = {};
}

const char* const firstExtension = ByEdition("jx6", "drv");

std::vector<uint8_t> Filled(size_t size, uint8_t value) {
    return std::vector<uint8_t>(size, value);
}

std::vector<uint8_t> SmallFont(int lineHeight) {
    std::vector<std::vector<uint8_t>> glyphs(256);
    std::vector<uint8_t> widths(256);
    for (int c = 0; c < 256; ++c) {
        widths[c] = static_cast<uint8_t>(c % 5 + 1);
        for (int i = 0; i < widths[c] * lineHeight; ++i)
            glyphs[c].push_back(static_cast<uint8_t>(i % 2 ? c : 0));
    }
    return FontBytes(lineHeight, glyphs, widths);
}

std::vector<std::optional<std::vector<uint8_t>>> SmallGraphics() {
    std::vector<std::optional<std::vector<uint8_t>>> chunks(NUMCHUNKS);
    std::vector<PictureSize> sizes(PICCOUNT, {SMALL_PICTURE_WIDTH, SMALL_PICTURE_HEIGHT});
    sizes[PIC_CREDITS - FIRSTPICCHUNK] = {320, 200};
    chunks[PICSIZECHUNK] = PictureTableBytes(sizes);
    chunks[FONTCHUNK] = SmallFont(10);
    chunks[FONTCHUNK + 1] = SmallFont(13);
    for (int c = FIRSTPICCHUNK; c <= LASTPICCHUNK; ++c)
        chunks[c] = Filled(SMALL_PICTURE_WIDTH * SMALL_PICTURE_HEIGHT, static_cast<uint8_t>(c));
    chunks[PIC_CREDITS] = PlanarPicture(SmallScreenRows(), 320, 200);
    chunks[TILE8CHUNK] = Filled(TILE8COUNT * 64, 3);
    chunks[TILE8MCHUNK] = Filled(64 * 4, 4);
    for (int d = 0; d < DEMOCOUNT; ++d)
        chunks[DEMOCHUNK + d] = Filled(16, static_cast<uint8_t>(d));
    const std::string article = "^P\nA page.\n^E\n";
    if constexpr (isFirstEdition) {
        chunks[helpextern] = std::vector<uint8_t>(article.begin(), article.end());
        for (int e = 0; e < 6; ++e)
            chunks[endextern + e] = std::vector<uint8_t>(article.begin(), article.end());
    } else {
        for (int p = TITLEPALCHUNK; p <= SECRETPALCHUNK; ++p)
            chunks[p] = Filled(PALETTESIZE, static_cast<uint8_t>(p % 64));
    }
    return chunks;
}

std::vector<std::vector<uint8_t>> SmallAudio() {
    std::vector<std::vector<uint8_t>> chunks(NUMSNDCHUNKS);
    for (int s = 0; s < SOUNDCOUNT; ++s) {
        const uint8_t steps[] = {10, 20, 0};
        chunks[PCFXCHUNK + s] = PCSpeakerEffectBytes(static_cast<uint16_t>(s), steps);
        AdLibEffectSource effect;
        effect.priority = static_cast<uint16_t>(s);
        effect.instrument.fill(static_cast<uint8_t>(s));
        effect.block = 4;
        effect.steps = {static_cast<uint8_t>(s), 0x80, 0};
        chunks[ADLIBFXCHUNK + s] = AdLibEffectBytes(effect);
    }
    for (int m = 0; m < MUSICCOUNT; ++m) {
        const MusicCommand commands[] = {
            {0x20, static_cast<uint8_t>(m), 5},
            {0xB0, 0x20,                    7}
        };
        chunks[MUSICCHUNK + m] = MusicChunkBytes(commands);
    }
    return chunks;
}

PageFileSource SmallPages() {
    PageFileSource pages;
    pages.spritestart = SMALL_WALL_PAGES;
    pages.soundstart = SMALL_WALL_PAGES + SMALL_SPRITE_PAGES;
    for (int p = 0; p < SMALL_WALL_PAGES; ++p)
        pages.pages.push_back(Filled(4096, static_cast<uint8_t>(p)));
    for (int p = 0; p < SMALL_SPRITE_PAGES; ++p)
        pages.pages.push_back(Filled(100 + p, static_cast<uint8_t>(0x40 + p)));
    for (int p = 0; p < SMALL_SOUND_PAGES; ++p)
        pages.pages.push_back(Filled(4096 - p, static_cast<uint8_t>(0x80 + p)));
    const SoundInfo sounds[] = {
        {0, 4096},
        {1, 4095}
    };
    pages.pages.push_back(SoundInfoPageBytes(sounds));
    return pages;
}

} // namespace

std::vector<uint16_t> SmallMapPlane(int map, int plane) {
    std::vector<uint16_t> words(MAP_FILE_PLANE_WORDS);
    uint32_t state = 977u * map + 31u * plane + 1;
    for (int y = 0; y < MAP_FILE_SIDE; ++y)
        for (int x = 0; x < MAP_FILE_SIDE; ++x) {
            state = state * 1103515245u + 12345u;
            uint16_t word;
            if (map == 1) // noise: compresses to more than 4096 bytes
                word = static_cast<uint16_t>(state >> 12);
            else if (plane == 0)
                word = (x == 0 || y == 0 || x == 63 || y == 63) ? 1 : 108;
            else
                word = (x * y) % 17 == 0 ? static_cast<uint16_t>(plane * 23 + x % 3) : 0;
            words[y * MAP_FILE_SIDE + x] = word;
        }
    return words;
}

std::vector<uint8_t> SmallScreenRows() {
    std::vector<uint8_t> rows(320 * 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            rows[y * 320 + x] = static_cast<uint8_t>(x + y);
    return rows;
}

DataSet SmallDataSet() {
    DataSet set;
    set.maps.resize(2);
    for (int m = 0; m < 2; ++m) {
        set.maps[m] = MapSource{"Floor " + std::to_string(m), {}};
        for (int p = 0; p < 3; ++p)
            set.maps[m]->planes.push_back(SmallMapPlane(m, p));
    }
    set.graphics = SmallGraphics();
    set.audio = SmallAudio();
    set.pages = SmallPages();
    return set;
}

void WriteDataSet(const DataSet& set, const std::string& extensionName,
                  const std::string& sharedExtension) {
    std::string ext = extensionName.empty() ? firstExtension : extensionName;
    std::string shared = sharedExtension.empty() ? ext : sharedExtension;
    MapFiles maps = BuildMapFiles(set.maps, set.rlewtag);
    GraphicsFiles graphics =
        BuildGraphicsFiles(set.graphics, {TILE8CHUNK, set.graphicsHeaderEntries});
    AudioFiles audio = BuildAudioFiles(set.audio);
    bool written = WriteDataFile(".", "maphead." + ext, maps.header) &&
                   WriteDataFile(".", "gamemaps." + ext, maps.maps) &&
                   WriteDataFile(".", "vswap." + ext, BuildPageFile(set.pages)) &&
                   WriteDataFile(".", "vgadict." + shared, graphics.dictionary) &&
                   WriteDataFile(".", "vgahead." + shared, graphics.header) &&
                   WriteDataFile(".", "vgagraph." + shared, graphics.graphics) &&
                   WriteDataFile(".", "audiohed." + shared, audio.header) &&
                   WriteDataFile(".", "audiot." + shared, audio.audio);
    if (!written)
        std::abort();
}

void OpenDataSet(const DataSet& set) {
    WriteDataSet(set);
    StartDataFiles();
}

void StartDataFiles() {
    std::snprintf(extension, sizeof extension, "%s", firstExtension);
    std::snprintf(graphext, sizeof graphext, "%s", firstExtension);
    std::snprintf(audioext, sizeof audioext, "%s", firstExtension);
    numEpisodesMissing = 0;
    // The caches start empty, as in a program that has just started, and no effect set is in
    // use: the audio cache outlives the audio file (a set loaded with the sound off is never
    // released), and a test may have put a chunk of its own into either.
    EmptyAudioCache();
    EmptyGraphicsCache();
    SilenceSound();
    PM_Startup();
    CA_Startup();
}

void CloseDataSet() {
    CA_Shutdown();
    EmptyAudioCache();
    PM_Shutdown();
}

void OverwriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (!WriteDataFile(".", name, bytes))
        std::abort();
}

std::vector<uint8_t> ReadFile(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}
