// Compiled once per edition: the picture roles named by the game's own chunk constants.
#include "graphics_plan.h"

#include "engine/data/graphics_chunks.h"

#include <map>

namespace {

// Selects which MakeGraphicsPlan this compile defines, so that the two editions' functions stay
// distinct when linked.
constexpr EditionId thisEdition = isFirstEdition ? EditionId::first : EditionId::second;

// Collects the pictures by chunk number, in whatever order they are added. A chunk added twice
// keeps the later role.
struct Roles {
    std::map<int, PictureRole> byChunk;
    void Add(int chunk, int w, int h, Art art, int param = 0, std::string text = {}) {
        // A negative number marks a picture that the edition lacks; skipping it here lets the
        // callers add it without asking.
        if (chunk >= 0)
            byChunk[chunk] = {chunk, w, h, art, param, std::move(text)};
    }
};

void PanelPictures(Roles& r) {
    r.Add(PIC_MENUBACKDROP, 320, 200, Art::backdrop);
    r.Add(PIC_CURSOR1, 24, 16, Art::cursor, 0);
    r.Add(PIC_CURSOR2, 24, 16, Art::cursor, 1);
    r.Add(PIC_RADIOOFF, 12, 12, Art::radio, 0);
    r.Add(PIC_RADIOON, 12, 12, Art::radio, 1);
    r.Add(PIC_MENUHELPLINE, 104, 12, Art::plaque, 0, "MOVE  ENTER  ESC");
    r.Add(PIC_MAINMENUTITLE, 152, 36, Art::heading, 0, "OPTIONS");
    r.Add(PIC_CONTROLSTITLE, 160, 32, Art::heading, 0, "CONTROLS");
    r.Add(PIC_CUSTOMIZETITLE, 160, 32, Art::heading, 0, "CUSTOMIZE");
    const char* sections[] = {"RUN", "OPEN", "FIRE"};
    // The test is on the base, not on the sum: with a base of -1, i = 1 would give chunk 0 and
    // pass the check in Add.
    for (int i = 0; i < 3 && PIC_FIRSTCUSTOMIZESECTION >= 0; ++i)
        r.Add(PIC_FIRSTCUSTOMIZESECTION + i, 88, 16, Art::heading, 1, sections[i]);
    r.Add(PIC_LOADTITLE, 160, 32, Art::heading, 0, "LOAD GAME");
    r.Add(PIC_SAVETITLE, 160, 32, Art::heading, 0, "SAVE GAME");
    const char* sound[] = {"EFFECTS", "RECORDINGS", "MUSIC"};
    for (int i = 0; i < 3; ++i)
        r.Add(PIC_FIRSTSOUNDHEADING + i, 112, 16, Art::heading, 1, sound[i]);
    for (int i = 0; i < 4; ++i)
        r.Add(PIC_FIRSTDIFFICULTYFACE + i, 24, 32, Art::difficultyFace, i);
    r.Add(PIC_DIFFICULTYTITLE, 160, 20, Art::heading, 0, "HOW TOUGH?");
    // The base is tested for the same reason as with the sections above.
    for (int i = 0; i < 6 && PIC_FIRSTEPISODE >= 0; ++i)
        r.Add(PIC_FIRSTEPISODE + i, 48, 24, Art::episode, i);
    r.Add(PIC_DISK1, 16, 16, Art::disk, 0);
    r.Add(PIC_DISK2, 16, 16, Art::disk, 1);
}

void ScreenPictures(Roles& r) {
    if constexpr (isFirstEdition) {
        r.Add(PIC_TITLE, 320, 200, Art::title, 0);
    } else {
        // The second edition's title comes in two strips, whose 80 and 120 rows make up the 200 of
        // a full screen.
        r.Add(PIC_TITLE, 320, 80, Art::title, 1);
        r.Add(PIC_TITLELOWER, 320, 120, Art::title, 2);
    }
    r.Add(PIC_CREDITS, 320, 200, Art::credits);
    r.Add(PIC_RATING, 96, 80, Art::rating);
    r.Add(PIC_STATUSBAR, 320, 40, Art::statusBar);
    r.Add(PIC_FLOORLOADING, 224, 48, Art::banner, 0, "ENTERING FLOOR");
    r.Add(PIC_PAUSED, 128, 40, Art::banner, 1, "PAUSED");
    for (int w = 0; w < 4; ++w)
        r.Add(PIC_FIRSTWEAPON + w, 48, 24, Art::weapon, w);
    r.Add(PIC_NOKEY, 8, 16, Art::key, 0);
    r.Add(PIC_GOLDKEY, 8, 16, Art::key, 1);
    r.Add(PIC_SILVERKEY, 8, 16, Art::key, 2);
    r.Add(PIC_NUMBERBLANK, 8, 16, Art::digit, 10);
    for (int d = 0; d < 10; ++d)
        r.Add(PIC_FIRSTDIGIT + d, 8, 16, Art::digit, d);
    for (int f = 0; f < 21; ++f)
        r.Add(PIC_FIRSTFACE + f, 24, 32, Art::face, f);
    r.Add(PIC_DEADFACE, 24, 32, Art::face, 21);
    r.Add(PIC_GRINFACE, 24, 32, Art::face, 22);
    // Face numbers run on: 0 to 20 in the loop above, 21 and 22 for the two single faces, then
    // from 23 here, so the third of these is 25.
    for (int p = PIC_FIRSTOTHERFACE; p <= PIC_LASTOTHERFACE; ++p)
        r.Add(p, 24, 32, Art::face, 23 + p - PIC_FIRSTOTHERFACE);
}

void IntermissionPictures(Roles& r) {
    // Every offset below is fixed by position: digit d lies at first + 2 + d and the letters start
    // at first + 13, so 7 is first + 9 and 'C' is first + 15. A picture put in between would shift
    // all that follow.
    int first = PIC_FIRSTINTERMISSION;
    // The big letters in the order the tally's writer expects them.
    r.Add(first, 32, 40, Art::bigFace, 0);
    r.Add(first + 1, 16, 16, Art::bigLetter, ':');
    for (int d = 0; d < 10; ++d)
        r.Add(first + 2 + d, 16, 16, Art::bigLetter, '0' + d);
    r.Add(first + 12, 16, 16, Art::bigLetter, '%');
    for (int c = 0; c < 26; ++c)
        r.Add(first + 13 + c, 16, 16, Art::bigLetter, 'A' + c);
    r.Add(first + 39, 8, 16, Art::bigLetter, '!');
    r.Add(first + 40, 8, 16, Art::bigLetter, '\'');
    r.Add(first + 41, 32, 40, Art::bigFace, 1);
    r.Add(PIC_VICTORY, 64, 80, Art::victory);
}

void ScorePictures(Roles& r) {
    if constexpr (isFirstEdition)
        r.Add(PIC_HIGHSCORES, 224, 32, Art::banner, 2, "HIGH SCORES");
    else
        r.Add(PIC_HIGHSCORES, 320, 48, Art::banner, 3, "HALL OF FAME");
    r.Add(PIC_SCOREHEADFLOOR, 40, 8, Art::heading, 1, "FLOOR");
    r.Add(PIC_SCOREHEADNAME, 40, 8, Art::heading, 1, "NAME");
    r.Add(PIC_SCOREHEADSCORE, 40, 8, Art::heading, 1, "SCORE");
    r.Add(PIC_LEVEL21MARK, 16, 8, Art::scoreMark);
    r.Add(PIC_TIMECODEBOX, 72, 32, Art::plaque, 1, "CODE");
    // The p >= 0 test ends the loop at once when the first number is negative; without it, a start
    // of -1 could count up into chunk numbers that Add accepts.
    for (int p = PIC_FIRSTCOLLAPSE; p >= 0 && p <= PIC_LASTCOLLAPSE; ++p)
        r.Add(p, 72, 96, Art::collapse, p - PIC_FIRSTCOLLAPSE);
    for (int p = PIC_FIRSTENDING; p >= 0 && p <= PIC_LASTENDING; ++p)
        r.Add(p, 320, 200, Art::ending, p - PIC_FIRSTENDING);
    r.Add(PIC_HIDDENSCREEN, 320, 80, Art::hidden, 0);
    r.Add(PIC_HIDDENSCREENLOWER, 320, 120, Art::hidden, 1);
    // The edition is asked here because the offsets 1 to 3 could lift a negative base to a number
    // that Add accepts.
    if constexpr (isFirstEdition) {
        r.Add(PIC_FIRSTARTICLEFRAME, 320, 8, Art::articleFrame, 0);
        r.Add(PIC_FIRSTARTICLEFRAME + 1, 8, 168, Art::articleFrame, 1);
        r.Add(PIC_FIRSTARTICLEFRAME + 2, 8, 168, Art::articleFrame, 2);
        r.Add(PIC_FIRSTARTICLEFRAME + 3, 304, 24, Art::articleFrame, 3);
    }
}

} // namespace

template <> GraphicsPlan MakeGraphicsPlan<thisEdition>() {
    GraphicsPlan plan;
    plan.firstEdition = isFirstEdition;
    plan.numChunks = NUMCHUNKS;
    plan.firstPicture = FIRSTPICCHUNK;
    plan.pictureCount = PICCOUNT;
    // WriteGraphics tests lastUnread, help, endArticles and the three palette fields for a
    // negative value, but uses tile8, tile8m, unread and demos as indexes directly, so these four
    // must be real chunks in both editions.
    plan.tile8 = TILE8CHUNK;
    plan.tile8m = TILE8MCHUNK;
    plan.unread = UNREADCHUNK;
    plan.lastUnread = LASTUNREADCHUNK;
    plan.help = helpextern;
    plan.endArticles = endextern;
    plan.titlePalette = TITLEPALCHUNK;
    plan.endPalettes = ENDPALCHUNK;
    plan.secretPalette = SECRETPALCHUNK;
    plan.demos = DEMOCHUNK;
    Roles roles;
    PanelPictures(roles);
    ScreenPictures(roles);
    IntermissionPictures(roles);
    ScorePictures(roles);
    // Walks the picture range in chunk order, since WriteGraphics takes its size table from the
    // order of this list. A role outside the range is left out.
    for (int chunk = FIRSTPICCHUNK; chunk < FIRSTPICCHUNK + PICCOUNT; ++chunk) {
        // A chunk without a role still gets a picture, so that no gap shifts the sizes of those
        // after it.
        auto it = roles.byChunk.find(chunk);
        if (it != roles.byChunk.end())
            plan.pictures.push_back(it->second);
        else
            plan.pictures.push_back({chunk, 64, 16, Art::plaque, 2, "VARNAPOR"});
    }
    return plan;
}
