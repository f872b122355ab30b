/*
 * Collects the sprites a view shows and puts them in drawing order. CollectScaleds walks the
 * statics, then the actors; each must pass a visibility test on the marked tiles, is placed by
 * Transform and, if it has a height, joins one list of limited length. Along the way it writes
 * results back into the actors and lets the pick-up remove items. DrawOrder then turns the
 * finished list into indices.
 */
#include "view/reference_sprites.h"

namespace reference {

namespace {

constexpr int MAXVISABLE = 249; // of the list's 250 entries, the last is the one being filled
// Marks an entry as taken. It has to exceed each real height, since the search accepts only
// smaller ones.
constexpr int DRAWN = 32000;

// Bits 16 to 47 of the 64-bit product plus 0x8000.
int32_t FixMul(int32_t a, int32_t b) {
    return static_cast<int32_t>((int64_t{a} * b + 0x8000) >> 16);
}

struct Transformed {
    fixed depth, lateral;
    int16_t projx;
    int16_t projheight;
};

// The view-space place of a point pulled back by `pullback`. The column's product is taken in 64
// bits: in 32 it wraps for sprites far to the side of a wide view.
Transformed Transform(const SpriteViewVars& v, fixed x, fixed y, fixed pullback) {
    const fixed gx = x - v.viewx, gy = y - v.viewy;
    Transformed t{};
    t.depth = FixMul(gx, v.viewcos) - FixMul(gy, v.viewsin) - pullback;
    t.lateral = FixMul(gy, v.viewcos) + FixMul(gx, v.viewsin);
    // Nearer than 0x5800, about a third of a tile, nothing is projected and height 0 stands for
    // that. From there on depth >> 8 is at least 88, so the division holds.
    if (t.depth < 0x5800) {
        t.projheight = 0;
    } else {
        t.projx = static_cast<int16_t>(v.centerx + int64_t{t.lateral} * v.scale / t.depth);
        t.projheight = static_cast<int16_t>(v.heightnumerator / (t.depth >> 8));
    }
    return t;
}

bool Marked(const MapGrid<uint8_t>& spotvis, int x, int y) {
    return InsideMap(x, y) && spotvis[x][y] != 0;
}

bool Open(const MapGrid<uint8_t>& tilemap, int x, int y) {
    return InsideMap(x, y) && tilemap[x][y] == 0;
}

int CalcRotate(const SpriteViewVars& v, const objstruct& ob) {
    const int base = ob.kind == 20 || ob.kind == 27 ? ob.angledeg : 45 * ob.heading;
    // Eight pixels off centre count as one degree, so the actor's projx must be written before
    // this runs. Adding 22 centres the 45-degree sectors: player at 0, actor in the middle with
    // heading 4 gives -360, then -338, 22 after the wrap, and view 0.
    const int angle = v.playerangle + (v.centerx - ob.projx) / 8 - base - 180;
    int a = (angle + 22) % 360;
    if (a < 0)
        a += 360;
    if (ob.curstate->viewmode == VM_PAIN)
        return 0;
    return a / 45;
}

} // namespace

std::vector<VisEntry> CollectScaleds(const SpriteViewVars& v, std::vector<statstruct>& statics,
                                     std::vector<objstruct>& actors,
                                     const MapGrid<uint8_t>& spotvis,
                                     const MapGrid<uint8_t>& tilemap,
                                     const std::function<void(statstruct&)>& pickup) {
    std::vector<VisEntry> vislist;
    for (statstruct& s : statics) {
        if (s.sprite == -1 || *s.spotptr == 0)
            continue;
        const Transformed t =
            Transform(v, (s.cellx << 16) + 0x8000, (s.celly << 16) + 0x8000, 0x2000);
        // Depth has no lower bound here. The hand-over comes before the height test and the list
        // limit, so items too near to draw or beyond a full list are still offered.
        const bool reach = t.depth < 0x10000 && -0x8000 < t.lateral && t.lateral < 0x8000;
        if (reach && (s.flagset & OF_PICKUP)) {
            pickup(s);
            if (s.sprite == -1)
                continue;
        }
        if (t.projheight != 0 && static_cast<int>(vislist.size()) < MAXVISABLE)
            vislist.push_back(
                {t.projx, t.projheight, s.sprite, static_cast<int>(s.flagset & 0xFFFF)});
    }

    for (objstruct& ob : actors) {
        int sprite = ob.curstate->sprite;
        if (sprite == 0)
            continue;
        // The actor's own tile counts even where tilemap is set; a neighbour must be both marked
        // and open.
        bool seen = Marked(spotvis, ob.cellx, ob.celly);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int x = ob.cellx + dx, y = ob.celly + dy;
                if ((dx != 0 || dy != 0) && Marked(spotvis, x, y) && Open(tilemap, x, y))
                    seen = true;
            }
        if (!seen) {
            ob.flagset &= ~OF_ONSCREEN;
            continue;
        }
        ob.awake = 1;
        const Transformed t = Transform(v, ob.posx, ob.posy, 0x4000);
        ob.depth = t.depth;
        ob.lateral = t.lateral;
        // Too near to draw: projx and OF_ONSCREEN keep their earlier values.
        if (t.depth < 0x5800) {
            ob.projheight = 0;
            continue;
        }
        ob.projx = t.projx;
        ob.projheight = static_cast<uint16_t>(t.projheight);
        if (t.projheight == 0)
            continue;
        if (sprite == -1)
            sprite = ob.aux1;
        if (ob.curstate->viewmode != VM_SINGLE)
            sprite += CalcRotate(v, ob);
        // The entry copies the flags before OF_ONSCREEN is set, and the actor gets that flag even
        // when the list is full.
        if (static_cast<int>(vislist.size()) < MAXVISABLE)
            vislist.push_back(
                {ob.projx, ob.projheight, sprite, static_cast<int>(ob.flagset & 0xFFFF)});
        ob.flagset |= OF_ONSCREEN;
    }
    return vislist;
}

// Heights 40, 16, 16 give 1, 2, 0: the strict comparison leaves equal ones in list order.
std::vector<int> DrawOrder(std::vector<VisEntry> list) {
    std::vector<int> order;
    for (size_t n = 0; n < list.size(); ++n) {
        int farthest = -1;
        int least = DRAWN;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].projheight < least) {
                least = list[i].projheight;
                farthest = static_cast<int>(i);
            }
        order.push_back(farthest);
        list[static_cast<size_t>(farthest)].projheight = DRAWN;
    }
    return order;
}

} // namespace reference
