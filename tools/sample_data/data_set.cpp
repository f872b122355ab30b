/*
 * Builds the contents of a data set in memory, from plans and painters, and writes them out file
 * by file. Floors are built before the graphics, because the demos in the graphics file are made
 * from the stages of the first four. The writers stop at the first failure and return false, and
 * files written before it are not removed. The page file holds walls, sprites and recordings in
 * that order, and the second edition writes the same one for each of its missions.
 */
#include "data_set.h"

#include "art.h"
#include "audio.h"
#include "demos.h"
#include "floors.h"
#include "sprites.h"
#include "texts.h"

#include <encoders/audio_files.h>
#include <encoders/data_file_writer.h>
#include <encoders/graphics_files.h>
#include <encoders/map_files.h>
#include <encoders/page_file.h>

#include <cstdio>
#include <optional>

namespace {

constexpr int WALL_PAGES = 134; // 63 wall codes of two pages, then the eight door pages

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// The graphics of an edition; the first edition's smaller sets leave out the closing articles of
// the episodes they do not have.
bool WriteGraphics(const std::string& folder, const std::string& ext, const GraphicsPlan& plan,
                   int missingEpisodes, const std::vector<Floor>& floors) {
    std::vector<std::optional<std::vector<uint8_t>>> chunks(plan.numChunks);
    std::vector<PictureSize> sizes;
    // The sizes follow the order of plan.pictures, which MakeGraphicsPlan lists by chunk number
    // without gaps, so entry n of the table describes picture n.
    for (const PictureRole& role : plan.pictures) {
        Canvas c = PaintPicture(role, plan.firstEdition);
        chunks[role.chunk] = PlanarPicture(c.pixels, c.width, c.height);
        sizes.push_back({int16_t(c.width), int16_t(c.height)});
    }
    chunks[0] = PictureTableBytes(sizes);
    chunks[1] = BuildFont(0);
    chunks[2] = BuildFont(1);
    chunks[plan.tile8] = BuildTiles();
    chunks[plan.tile8m] = BuildMaskedTiles();
    chunks[plan.unread] = std::vector<uint8_t>(16, 0);
    if (plan.lastUnread >= 0)
        chunks[plan.lastUnread] = std::vector<uint8_t>(16, 0);
    if (plan.help >= 0)
        chunks[plan.help] = Bytes(HelpArticle());
    if (plan.endArticles >= 0)
        for (int e = 0; e < 6 - missingEpisodes; ++e)
            chunks[plan.endArticles + e] = Bytes(EndArticle(e));
    if (plan.titlePalette >= 0)
        chunks[plan.titlePalette] = TintedPalette(0);
    if (plan.endPalettes >= 0)
        for (int i = 0; i < 9; ++i)
            chunks[plan.endPalettes + i] = TintedPalette(i);
    if (plan.secretPalette >= 0)
        chunks[plan.secretPalette] = TintedPalette(2);
    // Demo d is made for map d, so floors must hold at least four entries, in map order.
    for (int d = 0; d < 4; ++d)
        chunks[plan.demos + d] = BuildDemo(d, floors[size_t(d)].stage);
    GraphicsLayout layout;
    layout.tileChunk = plan.tile8;
    layout.headerEntries = plan.numChunks + 1 - missingEpisodes;
    // Cuts from the end of the list, which relies on the closing articles having the highest chunk
    // numbers; the header shrinks by the same count.
    if (missingEpisodes)
        chunks.resize(plan.numChunks - missingEpisodes);
    GraphicsFiles files = BuildGraphicsFiles(chunks, layout);
    return WriteDataFile(folder, "vgadict." + ext, files.dictionary) &&
           WriteDataFile(folder, "vgahead." + ext, files.header) &&
           WriteDataFile(folder, "vgagraph." + ext, files.graphics);
}

bool WriteAudio(const std::string& folder, const std::string& ext, const AudioPlan& plan) {
    AudioFiles files = BuildAudioFiles(BuildAudioChunks(plan));
    return WriteDataFile(folder, "audiohed." + ext, files.header) &&
           WriteDataFile(folder, "audiot." + ext, files.audio);
}

std::vector<uint8_t> PageFile(bool first, const AudioPlan& audio) {
    PageFileSource source;
    for (int p = 0; p < WALL_PAGES; ++p)
        source.pages.push_back(PaintWall(p).pixels);
    // Each start is the number of pages laid down so far, so the groups must be added in this
    // order.
    source.spritestart = uint16_t(source.pages.size());
    for (int s = 0; s < SpriteCount(first); ++s)
        source.pages.push_back(SpritePage(PaintSprite(first, s)));
    source.soundstart = uint16_t(source.pages.size());
    std::vector<SoundInfo> infos;
    for (int d = 0; d < int(audio.recordingSounds.size()); ++d) {
        std::vector<uint8_t> recording = BuildRecording(audio, d);
        // The start page counts from soundstart and is taken before the recording's own pages are
        // added. A first recording of 10000 bytes gets start 0 and fills pages of 4096, 4096 and
        // 1808 bytes, so the second starts at 3.
        infos.push_back({uint16_t(source.pages.size() - source.soundstart),
                         uint16_t(recording.size() & 0xFFFF)});
        for (size_t at = 0; at < recording.size(); at += 4096)
            source.pages.push_back(std::vector<uint8_t>(
                recording.begin() + at, recording.begin() + std::min(recording.size(), at + 4096)));
    }
    source.pages.push_back(SoundInfoPageBytes(infos));
    return BuildPageFile(source);
}

bool WriteMaps(const std::string& folder, const std::string& ext, const std::vector<Floor>& floors,
               int planes) {
    // Slots beyond the last floor stay empty; there may be no more floors than MAP_FILE_MAP_COUNT.
    std::vector<std::optional<MapSource>> maps(MAP_FILE_MAP_COUNT);
    for (size_t m = 0; m < floors.size(); ++m) {
        MapSource source;
        source.name = floors[m].name;
        for (int p = 0; p < planes; ++p)
            source.planes.emplace_back(floors[m].planes[p].begin(), floors[m].planes[p].end());
        maps[m] = std::move(source);
    }
    MapFiles files = BuildMapFiles(maps);
    return WriteDataFile(folder, "maphead." + ext, files.header) &&
           WriteDataFile(folder, "gamemaps." + ext, files.maps);
}

std::vector<Floor> BuildFloors(std::vector<FloorPlan> plans, int mission) {
    std::vector<Floor> floors(plans.size());
    // The last floor first when a goal item leads to it, so that the item can stand on a tile
    // that is open there.
    for (auto& p : plans) {
        // Keeps the missions' map numbers apart: index 4 becomes 2004 in mission 2.
        p.mapIndex += mission * 1000;
        p.demoStage = p.demoStage && mission == 0; // the demos play the first mission
    }
    for (int m = int(plans.size()) - 1; m >= 0; --m) {
        // The last floor never meets this test itself, so floors.back() is already built when its
        // address is taken, and floors has its full size from the start, so the address stays
        // good. Of 21 plans, indexes 0 to 17 can get a landing.
        if (plans[m].goalItem && m + 3 < int(plans.size()))
            plans[m].landing = &floors.back().planes[0];
        floors[m] = BuildFloor(plans[m]);
        floors[m].name = "Floor " + std::to_string(m + 1);
    }
    return floors;
}

} // namespace

bool WriteFirstEditionSet(const std::string& folder, int episodes) {
    std::string ext = "jx" + std::to_string(episodes);
    int missing = 6 - episodes;
    GraphicsPlan graphics = MakeGraphicsPlan<EditionId::first>();
    AudioPlan audio = MakeAudioPlan(true);
    auto plans = FirstEditionPlans();
    // Ten floors to an episode: 3 episodes keep the first 30 plans and leave out 3 closing
    // articles.
    plans.resize(size_t(episodes) * 10);
    std::vector<Floor> floors = BuildFloors(plans, 0);
    return WriteGraphics(folder, ext, graphics, missing, floors) &&
           WriteAudio(folder, ext, audio) &&
           WriteDataFile(folder, "vswap." + ext, PageFile(true, audio)) &&
           WriteMaps(folder, ext, floors, 2);
}

bool WriteSecondEditionSet(const std::string& folder) {
    GraphicsPlan graphics = MakeGraphicsPlan<EditionId::second>();
    AudioPlan audio = MakeAudioPlan(false);
    const char* missions[3] = {"drv", "dr2", "dr3"};
    // The missions share their walls, sprites and recordings and differ in their floors.
    std::vector<uint8_t> pages = PageFile(false, audio);
    std::vector<Floor> firstMission;
    for (int m = 0; m < 3; ++m) {
        std::vector<Floor> floors = BuildFloors(SecondEditionPlans(), m);
        if (!WriteDataFile(folder, std::string("vswap.") + missions[m], pages) ||
            !WriteMaps(folder, missions[m], floors, 3))
            return false;
        // Moved only after WriteMaps has read it. The demos need these floors, the only ones whose
        // plans may keep demoStage.
        if (m == 0)
            firstMission = std::move(floors);
    }
    return WriteGraphics(folder, "drv", graphics, 0, firstMission) &&
           WriteAudio(folder, "drv", audio);
}
