/*
 * Plays 240 random scenes through the view's sprite collection and through the plain one, and
 * demands the same result from both. SpriteScene fills the world's global records: Look must run
 * first, since AddStatics reads the tiles it marked, and AddActors comes last because it places
 * some actors by the statics. The test runs the plain collection on copies and the view's on the
 * globals, then compares pick-ups, lists and actors. Finally both lists are drawn and the pictures
 * matched, which also checks the drawing order.
 */
#include "view/scaled_objects.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "engine/video/viewport.h"
#include "view/reference_drawer.h"
#include "view/reference_sprites.h"
#include "view/view_scene.h"
#include "world/actors/actor.h"
#include "world/level/grids.h"
#include "world/level/statics.h"

using namespace view_test;

namespace {

// Statics ask for 0 to 15 and an actor for at most aux1 15 plus rotation 7, which is 22, so each
// number has a page.
constexpr int SPRITES = 24; // each a disc of its own size and colour

// Every way a state can ask for its sprite.
const statestruct single{VM_SINGLE, 3, 0, nullptr, nullptr, nullptr};
const statestruct eightway{VM_EIGHTWAY, 8, 0, nullptr, nullptr, nullptr};
// Not VM_SINGLE, yet its rotation is always 0, so the sprite stays 12 from every side.
const statestruct pain{VM_PAIN, 12, 0, nullptr, nullptr, nullptr};
// A sprite of -1 sends the collection to the actor's aux1.
const statestruct fromAux{VM_SINGLE, -1, 0, nullptr, nullptr, nullptr};
const statestruct eightFromAux{VM_EIGHTWAY, -1, 0, nullptr, nullptr, nullptr};
// Sprite 0 makes the collection pass the actor by without touching its record.
const statestruct nothing{VM_SINGLE, 0, 0, nullptr, nullptr, nullptr};
const statestruct* const states[] = {&single,  &eightway,     &pain,   &single,
                                     &fromAux, &eightFromAux, &nothing};
const objkind_t kinds[] = {KIND_GUARD, KIND_DOG, KIND_ROCKET, KIND_HROCKET};

// The pick-up of these tests takes the items of odd kind and leaves the others lying.
std::vector<int> pickedUp; // slot numbers, in the order handed over
// Must take the same items as the lambda in the test below, or the sprites left in the statics
// differ.
void TakeOddItems(statstruct* s) {
    pickedUp.push_back(static_cast<int>(s - statobjlist.data()));
    if (s->itemkind & 1)
        s->sprite = -1;
}

// Rows are 5 bytes longer than the width and the whole buffer starts at 7, so a write past a row's
// end shows in the comparison. A Canvas from View points into `pixels` and is good only while the
// Picture lives.
struct Picture {
    int width, height;
    std::vector<uint8_t> pixels;
    Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w + 5) * h, 7) {}
    Canvas View() { return {pixels.data(), width + 5, width, height}; }
};

// Rooms with pillars and doors, and a hall open to the grid's edge.
Floor Rooms() {
    return Floor({"###########", //
                  "#....#....#", //
                  "#.2..|..4.#", //
                  "#....#....#", //
                  "###-###.###", //
                  "#.........#", //
                  "#..5...#..#", //
                  "#.........#", //
                  "###########"});
}
Floor Hall() {
    return Floor({"#.#####", //
                  "#......", //
                  "#..3...", //
                  "#......", //
                  "#...|.."});
}

std::string Describe(const VisSprite& s) {
    std::ostringstream out;
    out << "(" << s.projx << ", " << s.projheight << ", sprite " << s.sprite << ")";
    return out.str();
}
std::string Describe(const reference::VisEntry& s) {
    return Describe(VisSprite{s.projx, s.projheight, s.sprite});
}

// One random scene: a pose, the statics and the actors around it, some of them on one tile or at
// one depth so that the list holds ties.
class SpriteScene {
public:
    // The generator is shared by reference, so each scene goes on from where the last one stopped;
    // the floor is held by value, since the caller passes a temporary.
    SpriteScene(std::mt19937& rng, const Floor& floor, int width)
        : rng_(rng), floor_(floor), pose_(width, width / 2) {}

    // Places the view and casts the rays, so that spotvis holds this pose's marks.
    void Look(const Pages& pages) {
        // About a third of the poses look straight along an axis, the rest at any whole degree.
        const int angle =
            rng_() % 3 ? static_cast<int>(rng_() % 360) : 90 * static_cast<int>(rng_() % 4);
        int cx, cy;
        do {
            cx = static_cast<int>(rng_() % 11), cy = static_cast<int>(rng_() % 9);
        } while (!Open(floor_, cx, cy));
        const fixed px = (cx << 16) + Fraction(), py = (cy << 16) + Fraction();
        pose_.Place(px, py, angle);
        wallheight_.assign(static_cast<size_t>(pose_.view.viewwidth), 0);
        std::vector<const uint8_t*> sources(wallheight_.size());
        floor_.spotvis.Fill(0);
        CastWalls(pose_.view, floor_.Scene(pages.Set()), {wallheight_.data(), sources.data()});
        floor_.spotvis[cx][cy] = 1; // the frame marks the player's own tile

        // The view's collection takes no grids as arguments and works from these globals; the
        // plain one is handed the same two.
        for (int x = 0; x < MAPSIZE; ++x)
            for (int y = 0; y < MAPSIZE; ++y) {
                tilemap[x][y] = floor_.tilemap[x][y];
                spotvis[x][y] = floor_.spotvis[x][y];
            }
        viewx = pose_.view.viewx, viewy = pose_.view.viewy;
        viewsin = pose_.view.viewsin, viewcos = pose_.view.viewcos;
        viewangle = static_cast<int16_t>(angle);
        centerx = static_cast<int16_t>(pose_.view.viewwidth / 2 - 1);
        scale = pose_.projection.scale;
        heightnumerator = pose_.projection.heightnumerator;
        InitActorList();
        player->posx = px, player->posy = py;
        player->cellx = static_cast<uint16_t>(cx), player->celly = static_cast<uint16_t>(cy);
        player->angledeg = static_cast<int16_t>(angle);
    }

    // With `seenOnly`, only on tiles a ray passed, to fill the list.
    void AddStatics(int count, bool seenOnly) {
        // Never empty once Look has run, since the player's own tile is marked; the remainder by
        // its size below relies on that.
        std::vector<std::pair<int, int>> seen;
        for (int x = 0; x < MAPSIZE; ++x)
            for (int y = 0; y < MAPSIZE; ++y)
                if (spotvis[x][y])
                    seen.push_back({x, y});
        InitStaticList();
        for (int i = 0; i < count; ++i) {
            statstruct* s = laststatobj++;
            *s = {};
            // Often on a tile that already holds one, so that two lie at one depth.
            const bool share = i > 0 && rng_() % 3 == 0;
            const statstruct* other = share ? &statobjlist[rng_() % static_cast<unsigned>(i)] : s;
            const auto [x, y] = share      ? std::pair<int, int>{other->cellx, other->celly}
                                : seenOnly ? seen[rng_() % seen.size()]
                                           : std::pair<int, int>{rng_() % 11, rng_() % 9};
            s->cellx = static_cast<uint8_t>(x);
            s->celly = static_cast<uint8_t>(y);
            s->sprite = rng_() % 10 ? static_cast<int16_t>(rng_() % 16) : int16_t{-1};
            // About one in ten reads a random tile's mark, so a collection going by the cell
            // instead of spotptr would be caught.
            s->spotptr =
                rng_() % 10 ? &spotvis[s->cellx][s->celly] : &spotvis[rng_() % 11][rng_() % 9];
            s->flagset = (rng_() % 2 ? uint32_t{OF_PICKUP} : 0u) | (rng_() % 2 ? 0x30000u : 0) |
                         (rng_() % 2 ? uint32_t{OF_ONSCREEN} : 0u);
            s->itemkind = static_cast<uint8_t>(rng_() % 256);
        }
    }

    void AddActors(int count) {
        for (int i = 0; i < count; ++i) {
            objstruct* ob = GetNewActor();
            const int stat = static_cast<int>(laststatobj - statobjlist.data());
            if (stat > 0 && rng_() % 3 == 0) {
                // As far along the view as a static is: an actor stands 0x2000 further back.
                const statstruct& s = statobjlist[rng_() % static_cast<unsigned>(stat)];
                // Statics are pulled back 0x2000 and actors 0x4000, so a point 0x2000 further
                // along the view ends, up to rounding, at the same depth and lateral. Map y runs
                // against the sine, hence the minus for posy.
                ob->posx = (s.cellx << 16) + 0x8000 + FixedMul(0x2000, viewcos);
                ob->posy = (s.celly << 16) + 0x8000 - FixedMul(0x2000, viewsin);
            } else if (i > 0 && rng_() % 4 == 0) {
                ob->posx = objlist[1].posx, ob->posy = objlist[1].posy; // on another's spot
            } else {
                ob->posx = static_cast<fixed>(rng_() % (11 << 16));
                ob->posy = static_cast<fixed>(rng_() % (9 << 16));
            }
            ob->cellx = static_cast<uint16_t>(ob->posx >> 16);
            ob->celly = static_cast<uint16_t>(ob->posy >> 16);
            // Marks are looked up by cell but the projection goes by position; a cell one ahead of
            // the position tells the two apart.
            if (rng_() % 8 == 0) // on its way into the next tile
                ob->cellx = static_cast<uint16_t>(ob->cellx + 1);
            ob->curstate = states[rng_() % std::size(states)];
            ob->kind = kinds[rng_() % std::size(kinds)];
            // Includes 8, one past the eight directions; the plain rotation makes it 360 degrees,
            // the same as 0.
            ob->heading = static_cast<heading_t>(rng_() % 9);
            ob->angledeg = static_cast<int16_t>(rng_() % 360);
            ob->aux1 = static_cast<int16_t>(rng_() % 16);
            ob->flagset = static_cast<uint32_t>(rng_() % 256) | (rng_() % 2 ? 0x50000u : 0);
            // What the last frame left, which an actor out of sight keeps.
            ob->projx = static_cast<int16_t>(rng_() % 1000);
            ob->projheight = static_cast<uint16_t>(rng_() % 1000);
            ob->depth = static_cast<fixed>(rng_() % 0x100000);
            ob->lateral = static_cast<fixed>(rng_() % 0x100000);
        }
    }

    reference::SpriteViewVars View() const {
        return {viewx, viewy, viewsin, viewcos, centerx, scale, heightnumerator, player->angledeg};
    }
    const std::vector<int32_t>& WallHeights() const { return wallheight_; }
    const Pose& GetPose() const { return pose_; }

private:
    fixed Fraction() {
        // On a tile's centre or edge, sprites tie and reach ends exactly.
        const fixed special[] = {0, 0x8000};
        return rng_() % 3 ? static_cast<fixed>(rng_() % 0x10000) : special[rng_() % 2];
    }

    std::mt19937& rng_;
    Floor floor_;
    Pose pose_;
    std::vector<int32_t> wallheight_;
};

} // namespace

TEST(ScaledObjects, CollectAndOrderTheSpritesAsTheStepByStepCollectionDoes) {
    // Colours 20 to 227 stay clear of the pictures' fill of 7, so a drawn pixel differs from an
    // empty one.
    std::vector<std::vector<uint8_t>> sprites;
    for (int i = 0; i < SPRITES; ++i)
        sprites.push_back(SpritePage(DiscCell(8 + i, 20 + 9 * i)));
    const Pages pages(40, sprites);
    // The fixed seed repeats the same scenes on each run, so a failing trial can be found again
    // and the counts checked at the end hold steady.
    std::mt19937 rng(5);
    // `ties` counts pairs of equal height and projx but different sprites, where a swapped order
    // can show; `full` counts trials that reach 249 entries.
    int ties = 0, full = 0;
    for (int trial = 0; trial < 240; ++trial) {
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        // Even trials get the hall and odd ones the rooms; every third trial asks for a view of
        // 608 by 304, the others for 320 by 160.
        SpriteScene scene(rng, trial % 2 ? Rooms() : Hall(), trial % 3 ? 320 : 608);
        scene.Look(pages);
        // 300 statics can overrun the 249 entries; the other trials hold at most 39 statics and 29
        // actors and never fill the list. Every 20th trial is even, so each crowd stands in the
        // hall.
        const bool crowd = trial % 20 == 0;
        scene.AddStatics(crowd ? 300 : static_cast<int>(rng() % 40), crowd);
        scene.AddActors(static_cast<int>(rng() % 30));

        // The step-by-step collection works on copies of the records as they are now.
        std::vector<statstruct> statics(statobjlist.data(), laststatobj);
        // Copied before the view's collection writes into the globals, and in chain order, so that
        // index k below finds the same actor.
        std::vector<objstruct> actors;
        for (const objstruct* ob = player->nextobj; ob; ob = ob->nextobj)
            actors.push_back(*ob);
        std::vector<int> plainPickedUp;
        const auto plain = reference::CollectScaleds(
            scene.View(), statics, actors, spotvis, tilemap, [&](statstruct& s) {
                plainPickedUp.push_back(static_cast<int>(&s - statics.data()));
                if (s.itemkind & 1)
                    s.sprite = -1;
            });

        // Global, so it still holds the last trial's slots.
        pickedUp.clear();
        VisList list;
        CollectScaleds(list, TakeOddItems);

        EXPECT_EQ(pickedUp, plainPickedUp);
        for (size_t i = 0; i < statics.size(); ++i)
            ASSERT_EQ(statobjlist[i].sprite, statics[i].sprite) << "static " << i;
        const auto found = list.Sprites();
        // Must hold before the loop, which indexes both lists by the same i.
        ASSERT_EQ(found.size(), plain.size());
        full += found.size() == 249;
        for (size_t i = 0; i < found.size(); ++i)
            ASSERT_TRUE(found[i].projx == plain[i].projx &&
                        found[i].projheight == plain[i].projheight &&
                        found[i].sprite == plain[i].sprite)
                << "entry " << i << ": " << Describe(found[i]) << " against " << Describe(plain[i]);
        size_t k = 0;
        // Unseen actors are compared too: AddActors left random values in these fields, so a write
        // to an actor out of sight would show.
        for (const objstruct* ob = player->nextobj; ob; ob = ob->nextobj, ++k) {
            const objstruct& want = actors[k];
            ASSERT_TRUE(ob->awake == want.awake && ob->flagset == want.flagset &&
                        ob->depth == want.depth && ob->lateral == want.lateral &&
                        ob->projx == want.projx && ob->projheight == want.projheight)
                << "actor " << k << ": awake " << ob->awake << " flags " << ob->flagset << " depth "
                << ob->depth << " lateral " << ob->lateral << " projx " << ob->projx
                << " projheight " << ob->projheight << "; step by step " << want.awake << " "
                << want.flagset << " " << want.depth << " " << want.lateral << " " << want.projx
                << " " << want.projheight;
        }

        // Far to near, the earlier of two equally far drawn first: the pictures show the order.
        for (size_t i = 1; i < plain.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                ties += plain[i].projheight == plain[j].projheight &&
                        plain[i].projx == plain[j].projx && plain[i].sprite != plain[j].sprite;
        const Pose& pose = scene.GetPose();
        Picture game(pose.view.viewwidth, pose.view.viewheight);
        Picture wanted(pose.view.viewwidth, pose.view.viewheight);
        auto heights = scene.WallHeights();
        // Just the canvas, heights and pages are set: no wall is painted, yet the heights still
        // hide sprites.
        ViewLayers layers;
        layers.view = game.View();
        layers.wallheight = heights.data();
        layers.walls.pages = pages.Set();
        DrawSpriteLayer(layers, found);
        // The second picture starts from the same fill and wall heights, so the two can differ
        // only in how the sprites were ordered or drawn.
        for (int i : reference::DrawOrder(plain)) {
            const auto& s = plain[static_cast<size_t>(i)];
            if (s.projheight >> 3)
                reference::DrawSpritePage(wanted.View(), heights.data(),
                                          pages.pointers[pages.spriteStart + s.sprite], s.projx,
                                          s.projheight >> 3, s.projheight);
        }
        ASSERT_EQ(reference::FirstDifference(game.pixels, wanted.pixels, game.width + 5), "");
    }
    // The scenes did hold what they are for.
    EXPECT_GT(ties, 20);
    // Twelve of the 240 trials are crowded; more than three must reach 249 entries, or the cut-off
    // was hardly tried.
    EXPECT_GT(full, 3);
}
