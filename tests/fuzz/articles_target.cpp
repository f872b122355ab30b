#include <SDL.h>

#include <filesystem>

#include "base/build_settings.h"
#include "engine/data/data_files.h"
#include "engine/input/input.h"
#include "fuzz/quit_escape.h"
#include "fuzz/targets.h"
#include "shell/screens/articles.h"
#include "support/data_set.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"

namespace fuzz {

namespace {

// The small data set in the current folder, opened as the game opens it; its files are written
// once for each folder.
void StartDataSet() {
    static std::filesystem::path writtenIn;
    if (writtenIn != std::filesystem::current_path()) {
        WriteDataSet(SmallDataSet());
        writtenIn = std::filesystem::current_path();
    }
    CheckForEpisodes();
    scripted_events::Reset();
    OpenTestScreen(320, 200, 8);
    IN_Startup();
    CA_Startup();
}

// The reader pages forward through the article, back a little, and leaves.
void ScriptReader() {
    uint32_t t = virtual_clock::Now() + 150;
    for (int key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_UP, SDLK_DOWN, SDLK_DOWN, SDLK_ESCAPE}) {
        scripted_events::Tap(key, t, t + 50);
        t += 150;
    }
}

} // namespace

void Article(std::span<const uint8_t> input) {
    if constexpr (isFirstEdition) {
        StartDataSet();
        ScriptReader();
        RunUntilQuit([input] { ShowArticle(input); });
        CA_Shutdown();
        IN_Shutdown();
    }
}

} // namespace fuzz
