/*
 * Builds the help article and the six closing articles as plain strings in one mark-up: a page
 * opens with ^P, a heading stands between ^C0A and ^C00, and ^E ends the text. An end article
 * takes its title and its story from two tables by the same episode index, so both tables must
 * keep one order. The functions change no shared state and can be called in any order.
 */
#include "texts.h"

#include "map_codes.h"

namespace {

const char* episodeNames[6] = {"The Grey Gate",    "The Salt Cellars", "The Lantern Keep",
                               "The Iron Orchard", "The Long Stair",   "The Crown Hall"};

// Adjacent literals join into one string, so the comma after a story's last line is what ends the
// entry. A missing comma would merge two stories, move the later ones up by one and leave
// endings[5] null.
const char* endings[6] = {
    "The warden of the Grey Gate lies still. Beyond the last hall a stair runs down into the "
    "dark, and a cold wind climbs it. The coast road is open behind you, but the fortress goes "
    "deeper than any map of it.",
    "The cellars are quiet at last. The brine casks stand split and empty, and in the chemist's "
    "room the green lamps are out. Whatever he was brewing for the garrison will not be brewed "
    "again.",
    "The lantern burns out above the keep. Its keeper fought in plate and then without it, and "
    "both times he fell. From the battlements you can see the ships turning back to sea.",
    "The orchard of iron posts is behind you, and the sergeant who drilled the garrison there "
    "is gone. The gates of the inner ward hang open. Somewhere above, a bell is ringing.",
    "You have climbed the long stair and the captain of the stair has met you at the top. The "
    "wind is strong up here. Far below, the first light of morning touches the water.",
    "The crown hall is silent. The lord of the fortress is fallen and his banners are down. "
    "The Grey Coast is free, and you walk out through the gate into the sun.",
};

} // namespace

std::string HelpArticle() {
    std::string a;
    a += "^P\n^C0AHow to play\n\n^C00";
    a += "Walk with the arrow keys. Hold Shift to run and Alt to step aside. Ctrl fires, the "
         "space bar opens doors and works switches. Keys 1 to 4 choose your weapon.\n\n";
    a += "Find the elevator on each floor and throw its switch to go on. Gold and silver "
         "doors want their keys. Some walls give way when you push them.\n";
    a += "^P\n^C0AThe garrison\n\n^C00";
    a += "Guards in brown, dogs that run at you, officers in white, heavy troopers in blue and "
         "the green-skinned mutants of the lower halls. Each floor ends somewhere, and each part "
         "of the "
         "fortress ends with its master.\n\n";
    a += "Green chests and meals heal you; brass boxes hold cartridges; gold is for glory.\n";
    a += "^E\n";
    return a;
}

// The episode e runs from 0 to 5 and indexes both tables without a check, so the caller must keep
// it in that range.
std::string EndArticle(int e) {
    std::string a;
    a += "^P\n";
    // The last number of the mark moves with the episode: 30 for e = 0, 35 for e = 5.
    a += "^G32,200," + std::to_string(30 + e) + "\n";
    a += "^C0A" + std::string(episodeNames[e]) + "\n\n^C00";
    a += endings[e];
    a += "\n";
    a += "^P\n^C0AOnwards\n\n^C00";
    // Episodes 0 to 4 lead on to a next part; 5 is the last and closes with thanks instead.
    if (e < 5)
        a += "Rest a while. When you are ready, the next part of the fortress waits: choose it "
             "from the menu and the garrison will be waiting too.";
    else
        a += "That was the last of them. Thank you for playing. The fortress was drawn, "
             "scored and built in code by the Varnapor developers.";
    a += "\n^E\n";
    return a;
}
