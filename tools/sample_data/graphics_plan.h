// What the graphics file of an edition holds: its chunk numbers and, for every picture, its size
// and what it shows. Filled once per edition from the game's own chunk names.
#pragma once

#include <string>
#include <vector>

enum class Art {
    plaque, // a framed label: the picture says what it is for
    title,  // the whole title screen, or its upper or lower part (param 0, 1, 2)
    credits,
    rating,
    statusBar,
    weapon,         // param: weapon 0 to 3
    key,            // param: 0 none, 1 gold, 2 silver
    digit,          // param: 0 to 9, 10 = the blank cell
    face,           // param: health row * 3 + pose; 21 dead, 22 grin, 23 + n the other faces
    banner,         // a wide sign with text
    heading,        // a menu heading with text
    cursor,         // param: frame 0 or 1
    radio,          // param: 0 off, 1 on
    difficultyFace, // param 0 to 3
    episode,        // param 0 to 5
    disk,           // param: frame
    articleFrame,   // param: 0 top, 1 left, 2 right, 3 bottom
    bigFace,        // the intermission face, param: frame
    bigLetter,      // param: the character
    victory,
    collapse, // param: frame 0 to 3
    ending,   // param: 0 to 8
    hidden,   // param: 0 upper, 1 lower
    backdrop,
    scoreMark,
};

struct PictureRole {
    int chunk = 0;
    int width = 0, height = 0;
    Art art = Art::plaque;
    int param = 0;
    std::string text;
};

struct GraphicsPlan {
    bool firstEdition = true;
    int numChunks = 0;
    int firstPicture = 0, pictureCount = 0;
    int tile8 = 0, tile8m = 0;
    int unread = -1, lastUnread = -1;
    int help = -1;        // the help article
    int endArticles = -1; // six, one per episode
    int titlePalette = -1, endPalettes = -1, secretPalette = -1;
    int demos = 0;
    std::vector<PictureRole> pictures; // every picture chunk, in order
};

enum class EditionId { first = 1, second = 2 };
template <EditionId> GraphicsPlan MakeGraphicsPlan();
