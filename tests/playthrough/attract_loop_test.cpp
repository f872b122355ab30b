// The program's attract loop on the sample data, untouched by the player: the title, the credits
// and the high scores, then each of the four recorded demos on its own floor with the player on
// the move, and round again to the first demo. The child notes every demo it sees played and every
// picture that stays on the screen; the test reads the notes once the fifth demo has begun.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/build_settings.h"
#include "base/fixed.h"
#include "engine/data/graphics.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/maps.h"
#include "engine/video/video_mode.h"
#include "playthrough/end_states.h"
#include "playthrough/program_run.h"
#include "support/scripted_events.h"
#include "world/actors/actor.h"
#include "world/play_state.h"

namespace {

constexpr int DEMOS_SEEN = DEMOCOUNT + 1; // the fifth shows that the loop came round
constexpr int MAX_STILLS = 96;
constexpr uint32_t SAMPLE_MS = 250;      // how often the screen is looked at between demos
constexpr uint32_t LONG_STILL_MS = 5000; // a picture shown for this long is one of the loop's

struct DemoSeen {
    int number = -1;  // the demo whose chunk is cached
    int demoMap = -1; // the floor its header names
    int floor = -1;   // the floor set up for it
    fixed startx = 0, starty = 0;
    fixed farthest = 0; // from where the player stood in its first frame
    bool turned = false;
    int16_t startAngle = 0;
    uint32_t began = 0, ended = 0;
    int32_t endState = -1;
    EndState end; // where the demo left the world
};

// A picture that stayed in the screen buffer from `from` to `to`.
struct Still {
    uint64_t hash;
    uint32_t from, to;
    uint32_t Length() const { return to - from; }
};

struct Notes {
    int demos = 0;
    DemoSeen demo[DEMOS_SEEN];
    int stills = 0;
    Still still[MAX_STILLS];
    bool overflowed = false;
};

Notes* notes = nullptr;
bool inDemo = false;
uint32_t nextSample = 0;

int CachedDemo() {
    for (int n = 0; n < DEMOCOUNT; ++n)
        if (!grsegs[DEMOCHUNK + n].empty())
            return n;
    return -1;
}

uint64_t ScreenHash() {
    const auto* pixels = static_cast<const uint8_t*>(screenBuffer->pixels);
    uint64_t hash = 14695981039346656037u;
    for (int y = 0; y < screenBuffer->h; ++y)
        for (int x = 0; x < screenBuffer->w; ++x)
            hash = (hash ^ pixels[y * screenBuffer->pitch + x]) * 1099511628211u;
    return hash;
}

void NoteDemoFrame(uint32_t now) {
    DemoSeen& seen = notes->demo[notes->demos];
    if (!inDemo) {
        inDemo = true;
        seen.number = CachedDemo();
        if (seen.number >= 0)
            seen.demoMap = static_cast<int8_t>(grsegs[DEMOCHUNK + seen.number][0]);
        seen.floor = mapon;
        seen.startx = player->posx;
        seen.starty = player->posy;
        seen.startAngle = player->angledeg;
        seen.began = now;
        if (notes->demos == DEMOS_SEEN - 1) {
            notes->demos++;
            program_run::EndRun();
        }
        return;
    }
    fixed distance =
        std::max(std::abs(player->posx - seen.startx), std::abs(player->posy - seen.starty));
    seen.farthest = std::max(seen.farthest, distance);
    seen.turned |= player->angledeg != seen.startAngle;
}

void NoteScreen(uint32_t now) {
    if (inDemo) {
        notes->demo[notes->demos].ended = now;
        notes->demo[notes->demos].endState = playstate;
        notes->demo[notes->demos].end = CurrentEndState();
        notes->demos++;
        inDemo = false;
    }
    if (now < nextSample || !screenBuffer)
        return;
    nextSample = now + SAMPLE_MS;
    uint64_t hash = ScreenHash();
    if (notes->stills > 0 && notes->still[notes->stills - 1].hash == hash) {
        notes->still[notes->stills - 1].to = now;
    } else if (notes->stills < MAX_STILLS) {
        notes->still[notes->stills++] = {hash, now, now};
    } else {
        notes->overflowed = true;
    }
}

void Watch(uint32_t now) {
    if (demoplayback && player && playstate == PS_PLAYING)
        NoteDemoFrame(now);
    else if (!demoplayback)
        NoteScreen(now);
}

// The pictures that stayed long between the end of one demo and the start of the next (or, for
// the first demo, since the start).
std::vector<Still> LongStillsBefore(const Notes& seen, int demo) {
    uint32_t after = demo == 0 ? 0 : seen.demo[demo - 1].ended;
    std::vector<Still> stills;
    for (int i = 0; i < seen.stills; ++i) {
        const Still& still = seen.still[i];
        if (still.from >= after && still.to <= seen.demo[demo].began &&
            still.Length() >= LONG_STILL_MS)
            stills.push_back(still);
    }
    return stills;
}

TEST(AttractLoop, ShowsTheScreensAndPlaysEveryDemoInTurn) {
    const std::string& folder = program_run::SampleFolder();
    ASSERT_FALSE(folder.empty()) << "the sample-data writer failed or is not built";
    program_run::Shared<Notes> shared;
    ASSERT_TRUE(shared);

    program_run::Run run;
    run.folder = folder;
    run.setUp = [&] {
        notes = &*shared;
        // The first edition's start-up screen waits for a key before the loop begins.
        if constexpr (isFirstEdition)
            scripted_events::Tap(SDLK_SPACE, 10000, 10050);
    };
    run.onDelay = Watch;
    program_run::Ending ending = program_run::RunProgram(run);
    ASSERT_TRUE(ending.exited && ending.status == program_run::ENDED_BY_TEST)
        << "the program " << ending.Describe();

    const Notes& seen = *shared;
    ASSERT_EQ(seen.demos, DEMOS_SEEN);
    EXPECT_FALSE(seen.overflowed);
    for (int k = 0; k < DEMOCOUNT; ++k) {
        SCOPED_TRACE(testing::Message() << "demo " << k);
        const DemoSeen& demo = seen.demo[k];
        EXPECT_EQ(demo.number, k);
        EXPECT_EQ(demo.floor, demo.demoMap) << "the demo's own floor is set up";
        EXPECT_GE(demo.farthest, TILEGLOBAL / 4) << "the player walks";
        EXPECT_TRUE(demo.endState == PS_COMPLETED || demo.endState == PS_DIED)
            << "the demo runs to its end or to the player's death, uncut: " << demo.endState;
        ExpectPinnedEnd("attract " + std::to_string(k), demo.end);
    }
    EXPECT_EQ(seen.demo[DEMOCOUNT].number, 0) << "after the last demo, the first again";

    // Before every demo: the title (15 s), the credits and the high scores (10 s each), the same
    // three pictures each time round; before the first, the rating screen too.
    std::vector<Still> first = LongStillsBefore(seen, 0);
    ASSERT_GE(first.size(), 3u);
    std::vector<Still> round(first.end() - 3, first.end());
    EXPECT_GE(round[0].Length(), 14500u);
    EXPECT_GE(round[1].Length(), 9500u);
    EXPECT_GE(round[2].Length(), 9500u);
    for (int k = 1; k <= DEMOCOUNT; ++k) {
        SCOPED_TRACE(testing::Message() << "before demo " << k);
        std::vector<Still> stills = LongStillsBefore(seen, k);
        ASSERT_EQ(stills.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(stills[i].hash, round[i].hash) << "picture " << i;
    }
}

} // namespace
