/*
 * Casts one ray per screen column through a 64 by 64 tile grid and records each column's wall
 * page, texture offset and height, plus the tiles the rays passed. Positions are 16.16 fixed
 * point, with the tile number in the upper half. A ray steps between vertical and horizontal tile
 * lines until it meets a face, whose intercepts go to a hit routine that continues the previous
 * column's post or starts a new one. A post is stored only when the next begins or the frame ends,
 * so columns must run left to right.
 */
#include "view/reference_caster.h"

#include <algorithm>

#include "base/trig.h"

namespace reference {

namespace {

// Tile x grows to the east and tile y to the south, so a wall pushed north moves towards smaller
// y.
constexpr int NORTH = 0, EAST = 1, SOUTH = 2, WEST = 3;

// Bits 16 to 47 of the 64-bit product plus 0x8000.
int32_t FixMul(int32_t a, int32_t b) {
    // The added half rounds to nearest: 0x8000 times 3 is 0x18000, which becomes 2 instead of 1.
    // Widening before the multiplication keeps the product from overflowing 32 bits.
    return static_cast<int32_t>((int64_t{a} * b + 0x8000) >> 16);
}

// The wall pages of a wall code: two pages each, the even one for east-west faces.
int HorizWall(int code) {
    // Code 3 gives page 4 here and page 5 in VertWall. Code 0, which the map edge routines use,
    // gives page 0 in both instead of a negative page.
    return code == 0 ? 0 : 2 * (code - 1);
}
int VertWall(int code) {
    return code == 0 ? 0 : 2 * (code - 1) + 1;
}

// A post's texture: a page, and the byte offset of its texture column there.
struct Source {
    int page = -1;
    int offset = -1;
};

// The caster's state as the rules keep it in globals, one member each under the same names, and
// each step of the rules as one function.
class Rays {
public:
    // The floor and the result are held by reference and the angle table by pointer, so all three
    // must outlive this object.
    Rays(const RayView& view, const view_test::Floor& floor, int spriteStart, WallCast& out)
        : floor_(floor), spriteStart_(spriteStart), out_(out), viewx(view.viewx), viewy(view.viewy),
          viewsin(view.viewsin), viewcos(view.viewcos), midangle(view.midangle),
          viewwidth(view.viewwidth), viewheight(view.viewheight),
          heightnumerator(view.heightnumerator), pixelangle(view.pixelangle),
          wallheight(static_cast<size_t>(view.viewwidth), -1) {
        // The upper half of a coordinate is its tile: 0x2C000 lies in tile 2.
        focaltx = static_cast<int16_t>(viewx >> 16);
        focalty = static_cast<int16_t>(viewy >> 16);
        out_.columns.assign(static_cast<size_t>(viewwidth), {});
        out_.spotvis.Fill(0);
    }

    void WallRefresh() {
        // Distances from the view to the low and high edges of its tile, used to reach the first
        // tile lines. For x = 0x2C000 they are 0xC000 down and 0x4000 up.
        xpartialdown = viewx & 0xFFFF;
        xpartialup = 0x10000 - xpartialdown;
        ypartialdown = viewy & 0xFFFF;
        ypartialup = 0x10000 - ypartialdown;
        // CalcHeight only lowers this, so the reported minimum cannot exceed the view height.
        min_wallheight = viewheight;
        lastside = -1;
        CastEveryColumn();
        // The last column's post has no successor to store it, so it is stored here. With a width
        // of zero nothing was hit and there is no post.
        if (lastside != -1)
            ScalePost();
        for (int x = 0; x < viewwidth; ++x)
            out_.columns[static_cast<size_t>(x)].height = wallheight[static_cast<size_t>(x)];
        out_.minWallHeight = min_wallheight;
    }

private:
    // The tile grid as the caster reads it: tilemap[x][y] is index x * 64 + y.
    int Tile(int index) const { return floor_.tilemap[index >> 6][index & 63]; }
    // Unlike Tile, this accepts coordinates outside the grid and reads them as empty floor.
    int TileAt(int x, int y) const { return InsideMap(x, y) ? floor_.tilemap[x][y] : 0; }
    void Mark(int index) { out_.spotvis[index >> 6][index & 63] = 1; }

    void CastEveryColumn() {
        // Code 64 marks a tile touched by the moving push wall. A view inside such a tile needs
        // its own test, because the ordinary search starts at the next tile line and would miss a
        // face before it.
        const bool pushWallHere = TileAt(focaltx, focalty) == 64;
        for (pixx = 0; pixx < viewwidth; ++pixx) {
            SetUpColumn();
            // On true the column has already been given its hit. On false the ray is unchanged and
            // the ordinary search can start from it.
            if (pushWallHere && PushWallInViewTile())
                continue;
            Step();
        }
    }

    void SetUpColumn() {
        // Angles run in tenths of a degree. One correction is enough while the sum is less than a
        // turn out of range: 3500 + 200 becomes 100, and -50 becomes 3550.
        int a = static_cast<int16_t>(midangle + pixelangle[pixx]);
        if (a < 0)
            a += 3600;
        if (a >= 3600)
            a -= 3600;
        const auto& ft = finetangent;
        int32_t xpartial, ypartial;
        // Each quarter turn picks the tile directions, the signs of the steps and the distance to
        // the first line, and folds the angle into table indices 0 to 899. At 1000 the ray runs
        // north-west, with xstep from entry 100 and ystep from entry 799.
        if (a <= 899) {
            xtilestep = 1, ytilestep = -1;
            xstep = ft[899 - a], ystep = -ft[a];
            xpartial = xpartialup, ypartial = ypartialdown;
        } else if (a <= 1799) {
            xtilestep = -1, ytilestep = -1;
            xstep = -ft[a - 900], ystep = -ft[1799 - a];
            xpartial = xpartialdown, ypartial = ypartialdown;
        } else if (a <= 2699) {
            xtilestep = -1, ytilestep = 1;
            xstep = -ft[2699 - a], ystep = ft[a - 1800];
            xpartial = xpartialdown, ypartial = ypartialup;
        } else {
            xtilestep = 1, ytilestep = 1;
            xstep = ft[a - 2700], ystep = ft[3599 - a];
            xpartial = xpartialup, ypartial = ypartialup;
        }
        // Only a push wall's side sets this, so it must be cleared or the shift would carry over
        // into later columns.
        texdelta = 0;
        // yintercept is the ray's y at the next vertical line and xintercept its x at the next
        // horizontal line. xtile and ytile are the tiles beyond those lines, and xspot and yspot
        // are the grid indices of the tiles entered there.
        yintercept = viewy + FixMul(xpartial, ystep);
        xtile = static_cast<int16_t>(focaltx + xtilestep);
        xspot = static_cast<uint16_t>((xtile << 6) + (yintercept >> 16));
        xintercept = viewx + FixMul(ypartial, xstep);
        ytile = static_cast<int16_t>(focalty + ytilestep);
        yspot = static_cast<uint16_t>(((xintercept >> 16) << 6) + ytile);
    }

    // The two examinations, each followed by its choice of the next, until one of them hits.
    void Step() {
        // The loop ends because every pass moves the ray one tile further and leaving the grid
        // counts as a hit. Each later choice tests the intercept that was just advanced against
        // the tile of the other axis, which has not moved.
        bool vertical = !HorizontalBeforeVertical();
        for (;;) {
            if (vertical) {
                if (VerticalExamination())
                    return;
                // Reached only when the examination returned false, which means the index is
                // inside the grid. Doors and push walls that the ray slips past are marked like
                // empty floor.
                Mark(xspot);
                xtile = static_cast<int16_t>(xtile + xtilestep);
                yintercept += ystep;
                xspot = static_cast<uint16_t>((xtile << 6) + (yintercept >> 16));
                vertical = !HorizontalBeforeVertical();
            } else {
                if (HorizontalExamination())
                    return;
                Mark(yspot);
                ytile = static_cast<int16_t>(ytile + ytilestep);
                xintercept += xstep;
                yspot = static_cast<uint16_t>(((xintercept >> 16) << 6) + ytile);
                vertical = VerticalAfterHorizontal();
            }
        }
    }
    bool HorizontalBeforeVertical() const {
        // True when the ray reaches the next row before the next vertical line. Going north with
        // ytile 4, a yintercept of 0x4C000 is already in row 4, so the horizontal line comes
        // first.
        return (ytilestep == -1 && (yintercept >> 16) <= ytile) ||
               (ytilestep == 1 && (yintercept >> 16) >= ytile);
    }
    bool VerticalAfterHorizontal() const {
        return (xtilestep == -1 && (xintercept >> 16) <= xtile) ||
               (xtilestep == 1 && (xintercept >> 16) >= xtile);
    }

    bool VerticalExamination() {
        // This must precede the tile read, since a packed index can wrap into a valid but wrong
        // tile: xtile 0 with y in row 64 gives index 64, which is tile (1, 0).
        if (yintercept < 0 || yintercept > 0x3FFFFF || xtile < 0 || xtile > 63) {
            VerticalMapEdge();
            return true;
        }
        tilehit = static_cast<uint16_t>(Tile(xspot));
        if (tilehit == 0)
            return false;
        // Bit 0x80 marks a door with its number in the low seven bits, and exactly 64 is the push
        // wall. Other nonzero codes are walls, which may carry 0x40 as a flag.
        if (tilehit & 0x80)
            return VerticalDoor();
        if (tilehit == 64)
            return VerticalPushWall();
        // This is the tile's west edge. For a ray running west the hit routine adds a tile to
        // reach the east edge that the ray really met.
        xintercept = xtile << 16;
        ytile = static_cast<int16_t>(yintercept >> 16);
        HitVertWall();
        return true;
    }

    bool HorizontalExamination() {
        // The same guard with the axes exchanged; it protects the read through yspot.
        if (xintercept < 0 || xintercept > 0x3FFFFF || ytile < 0 || ytile > 63) {
            HorizontalMapEdge();
            return true;
        }
        tilehit = static_cast<uint16_t>(Tile(yspot));
        if (tilehit == 0)
            return false;
        if (tilehit & 0x80)
            return HorizontalDoor();
        if (tilehit == 64)
            return HorizontalPushWall();
        xtile = static_cast<int16_t>(xintercept >> 16);
        yintercept = ytile << 16;
        HitHorizWall();
        return true;
    }

    // The border lies at 0 or 0x400000; a face there seen by a ray running west or north is given
    // one tile short of it, which the hit routine's own step of a tile puts back.
    static int32_t Border(int tilestep) { return tilestep > 0 ? 0x400000 : -0x10000; }
    static int32_t InsideGrid(int32_t v) { return std::clamp(v, 0, 0x3FFFFF); }

    void VerticalMapEdge() {
        tilehit = 0;
        if (xtile < 0 || xtile > 63) { // leaves across the vertical line
            // Clamping keeps the face on the border row or column. A ray leaving east at xtile 64
            // gets xtile 63 and an xintercept of 0x400000, with its y limited to the grid.
            xtile = static_cast<int16_t>(std::clamp<int>(xtile, 0, 63));
            xintercept = Border(xtilestep);
            yintercept = InsideGrid(yintercept);
            ytile = static_cast<int16_t>(yintercept >> 16);
            HitVertWall();
        } else { // has already left across a horizontal one
            ytile = static_cast<int16_t>(std::clamp<int>(ytile, 0, 63));
            yintercept = Border(ytilestep);
            xintercept = InsideGrid(xintercept);
            xtile = static_cast<int16_t>(xintercept >> 16);
            HitHorizWall();
        }
    }

    void HorizontalMapEdge() {
        tilehit = 0;
        // When y is still inside, the ray has already left across a vertical line, so the face is
        // placed on that border instead.
        if (ytile < 0 || ytile > 63) {
            ytile = static_cast<int16_t>(std::clamp<int>(ytile, 0, 63));
            yintercept = Border(ytilestep);
            xintercept = InsideGrid(xintercept);
            xtile = static_cast<int16_t>(xintercept >> 16);
            HitHorizWall();
        } else {
            xtile = static_cast<int16_t>(std::clamp<int>(xtile, 0, 63));
            xintercept = Border(xtilestep);
            yintercept = InsideGrid(yintercept);
            ytile = static_cast<int16_t>(yintercept >> 16);
            HitVertWall();
        }
    }

    bool VerticalDoor() {
        const int n = tilehit & 0x7F;
        // The door stands in the middle of the tile, half a step beyond the line. The ray misses
        // it if it changes rows before then or falls in the open part below doorposition: with a
        // position of 0x4000, a fraction of 0x3000 passes and 0x5000 hits.
        const int32_t y2 = yintercept + (ystep >> 1);
        if ((y2 >> 16) != (yintercept >> 16) || (y2 & 0xFFFF) < floor_.doorposition[n])
            return false;
        yintercept = y2;
        ytile = static_cast<int16_t>(y2 >> 16);
        // The middle of the tile is the same from both sides, so the door hit routines add no tile
        // for direction.
        xintercept = (xtile << 16) + 0x8000;
        HitVertDoor(n);
        return true;
    }

    bool HorizontalDoor() {
        const int n = tilehit & 0x7F;
        const int32_t x2 = xintercept + (xstep >> 1);
        if ((x2 >> 16) != (xintercept >> 16) || (x2 & 0xFFFF) < floor_.doorposition[n])
            return false;
        xintercept = x2;
        xtile = static_cast<int16_t>(x2 >> 16);
        yintercept = (ytile << 16) + 0x8000;
        HitHorizDoor(n);
        return true;
    }

    // k/64 of a step; the product is taken in 64 bits (in 32 it would wrap for the steepest
    // rays and put the face anywhere).
    static int32_t Part(int k, int32_t step) {
        return static_cast<int32_t>((int64_t{k} * step) >> 6);
    }

    bool VerticalPushWall() {
        // pos is the distance moved in 64ths of a tile. P is that distance in fixed point and R
        // the remainder; for pos 16 they are 0x4000 and 0xC000.
        const int pos = floor_.pwall.pos, rem = 64 - pos;
        const int32_t P = pos * 1024, R = rem * 1024;
        const int32_t fy = yintercept & 0xFFFF, ty = yintercept >> 16;
        // A moving wall covers parts of two tiles. A tells whether the ray entered the one
        // recorded in pwall, where the wall fills R, or the one it is moving into, where it fills
        // P.
        const bool A = xtile == floor_.pwall.x && ty == floor_.pwall.y;
        // A face parallel to the crossed line, k/64 of a step further in. If the ray changes rows
        // before reaching it, nothing is modified and the search goes on.
        auto front = [&](int k, int32_t x) {
            const int32_t y = yintercept + Part(k, ystep);
            if ((y >> 16) != (yintercept >> 16))
                return false;
            tilehit = static_cast<uint16_t>(floor_.pwall.tile);
            xintercept = x;
            yintercept = y;
            ytile = static_cast<int16_t>(y >> 16);
            HitVertWall();
            return true;
        };
        // The wall's flank lies on the crossed line itself. texdelta slides the texture with the
        // wall, so it stays continuous over both tiles.
        auto side = [&](int32_t delta) {
            tilehit = static_cast<uint16_t>(floor_.pwall.tile);
            xintercept = xtile << 16;
            ytile = static_cast<int16_t>(ty);
            texdelta = delta;
            HitVertWall();
            return true;
        };
        // The ray enters beside the wall and then meets its front or back. xintercept already
        // belongs to the next horizontal line, so it is taken back by the k/64 of a step between
        // the face and that line.
        auto face = [&](int32_t y, int k) {
            tilehit = static_cast<uint16_t>(floor_.pwall.tile);
            yintercept = y;
            xintercept -= Part(k, xstep);
            xtile = static_cast<int16_t>(xintercept >> 16);
            HitHorizWall();
            return true;
        };
        switch (floor_.pwall.dir) {
        case WEST:
            // With pos 16 and xtile 10, x is 0x9C000; the hit routine adds a tile and gets
            // 0xAC000, which is 0x4000 in from the east edge.
            return A ? front(pos, (xtile << 16) - P) : front(rem, (xtile << 16) + R);
        case EAST:
            return A ? front(pos, (xtile << 16) + P) : front(rem, (xtile << 16) - R);
        case NORTH:
            if (A && fy <= R)
                return side(-R);
            // The ray starts in the strip the wall has vacated and reaches the face at R within
            // this step. The tile subtracted here is added again by HitHorizWall for a ray going
            // north.
            if (A && fy > R && fy + ystep <= R)
                return face((ty << 16) - 0x10000 + R, rem);
            if (!A && fy > R)
                return side(-R);
            if (!A && fy <= R && fy + ystep >= R)
                return face((ty << 16) + R, pos);
            return false;
        case SOUTH:
            if (A && fy >= P)
                return side(-P);
            if (A && fy < P && fy + ystep >= P)
                return face((ty << 16) + P, rem);
            if (!A && fy < P)
                return side(-P);
            if (!A && fy >= P && fy + ystep <= P)
                return face((ty << 16) - R, pos);
            return false;
        }
        return false;
    }

    // Mirrors VerticalPushWall with x and y exchanged: north and south now present a front, while
    // east and west present a flank or a face further in.
    bool HorizontalPushWall() {
        const int pos = floor_.pwall.pos, rem = 64 - pos;
        const int32_t P = pos * 1024, R = rem * 1024;
        const int32_t fx = xintercept & 0xFFFF, tx = xintercept >> 16;
        const bool A = tx == floor_.pwall.x && ytile == floor_.pwall.y;
        auto front = [&](int k, int32_t y) {
            const int32_t x = xintercept + Part(k, xstep);
            if ((x >> 16) != (xintercept >> 16))
                return false;
            tilehit = static_cast<uint16_t>(floor_.pwall.tile);
            yintercept = y;
            xintercept = x;
            xtile = static_cast<int16_t>(x >> 16);
            HitHorizWall();
            return true;
        };
        auto side = [&](int32_t delta) {
            tilehit = static_cast<uint16_t>(floor_.pwall.tile);
            yintercept = ytile << 16;
            xtile = static_cast<int16_t>(tx);
            texdelta = delta;
            HitHorizWall();
            return true;
        };
        auto face = [&](int32_t x, int k) {
            tilehit = static_cast<uint16_t>(floor_.pwall.tile);
            xintercept = x;
            yintercept -= Part(k, ystep);
            ytile = static_cast<int16_t>(yintercept >> 16);
            HitVertWall();
            return true;
        };
        switch (floor_.pwall.dir) {
        case NORTH:
            return A ? front(pos, (ytile << 16) - P) : front(rem, (ytile << 16) + R);
        case SOUTH:
            return A ? front(pos, (ytile << 16) + P) : front(rem, (ytile << 16) - R);
        case WEST:
            if (A && fx <= R)
                return side(-R);
            if (A && fx > R && fx + xstep <= R)
                return face((tx << 16) - 0x10000 + R, rem);
            if (!A && fx > R)
                return side(-R);
            if (!A && fx <= R && fx + xstep >= R)
                return face((tx << 16) + R, pos);
            return false;
        case EAST:
            if (A && fx >= P)
                return side(-P);
            if (A && fx < P && fx + xstep >= P)
                return face((tx << 16) + P, rem);
            if (!A && fx < P)
                return side(-P);
            if (!A && fx >= P && fx + xstep <= P)
                return face((tx << 16) - R, pos);
            return false;
        }
        return false;
    }

    bool PushWallInViewTile() {
        const int dir = floor_.pwall.dir;
        const int pos = floor_.pwall.pos, rem = 64 - pos;
        const int32_t P = pos * 1024, R = rem * 1024;
        // Only a ray running the way the wall moves can meet the face it is drawing away from the
        // view.
        const bool moving = (dir == EAST && xtilestep == 1) || (dir == WEST && xtilestep == -1) ||
                            (dir == NORTH && ytilestep == -1) || (dir == SOUTH && ytilestep == 1);
        if (!moving)
            return false;
        if (dir == EAST || dir == WEST) {
            // The intercept belongs to the tile's far line, and the face lies rem/64 of a step
            // before it. Going east with pos 16 from tile 10, the face is at x = 0xA4000.
            const int32_t y = yintercept - Part(rem, ystep);
            if ((y >> 16) != focalty)
                return false;
            tilehit = static_cast<uint16_t>(floor_.pwall.tile);
            yintercept = y;
            ytile = static_cast<int16_t>(y >> 16);
            xintercept = dir == EAST ? (focaltx << 16) + P : (focaltx << 16) - 0x10000 + R;
            HitVertWall();
        } else {
            const int32_t x = xintercept - Part(rem, xstep);
            if ((x >> 16) != focaltx)
                return false;
            tilehit = static_cast<uint16_t>(floor_.pwall.tile);
            xintercept = x;
            xtile = static_cast<int16_t>(x >> 16);
            yintercept = dir == NORTH ? (focalty << 16) - 0x10000 + R : (focalty << 16) + P;
            HitHorizWall();
        }
        return true;
    }

    void HitVertWall() {
        // The top six bits of the fraction pick one of 64 texture columns of 64 bytes each: 0x8000
        // gives offset 0x800, column 32. Seen from the other side the column is mirrored, here to
        // 31.
        int t = ((yintercept + texdelta) >> 4) & 0xFC0;
        if (xtilestep == -1) {
            t = 0xFC0 - t;
            xintercept += 0x10000;
        }
        // Neighbouring tiles with the same code in one plane share a post. Codes with 0x40 do not,
        // because their page depends on the tile in front and a continued post keeps its page.
        if (lastside == 1 && xtile == lastintercept && tilehit == lasttilehit &&
            !(tilehit & 0x40)) {
            ContinuePost(t);
            return;
        }
        // The pending post must be stored before postx and postsource are overwritten.
        if (lastside != -1)
            ScalePost();
        lastside = 1;
        lastintercept = xtile;
        lasttilehit = tilehit;
        lasttexture = t;
        wallheight[static_cast<size_t>(pixx)] = CalcHeight();
        postx = pixx;
        int page;
        if (tilehit & 0x40) {
            ytile = static_cast<int16_t>(yintercept >> 16);
            // Looks back at the tile the ray came from. If that is a door, this face is part of
            // its frame and gets a page counted back from the first sprite page.
            if (TileAt(xtile - xtilestep, ytile) & 0x80)
                page = spriteStart_ - 5;
            else
                page = VertWall(tilehit & ~0x40);
        } else {
            page = VertWall(tilehit);
        }
        postsource = {page, t};
    }

    void HitHorizWall() {
        int t = ((xintercept + texdelta) >> 4) & 0xFC0;
        // Mirroring is the reverse of HitVertWall: here the rays with a positive tile step are
        // flipped. The tile must be added before CalcHeight reads the intercept.
        if (ytilestep == -1)
            yintercept += 0x10000;
        else
            t = 0xFC0 - t;
        if (lastside == 0 && ytile == lastintercept && tilehit == lasttilehit &&
            !(tilehit & 0x40)) {
            ContinuePost(t);
            return;
        }
        if (lastside != -1)
            ScalePost();
        lastside = 0;
        lastintercept = ytile;
        lasttilehit = tilehit;
        lasttexture = t;
        wallheight[static_cast<size_t>(pixx)] = CalcHeight();
        postx = pixx;
        int page;
        if (tilehit & 0x40) {
            xtile = static_cast<int16_t>(xintercept >> 16);
            if (TileAt(xtile, ytile - ytilestep) & 0x80)
                page = spriteStart_ - 6;
            else
                page = HorizWall(tilehit & ~0x40);
        } else {
            page = HorizWall(tilehit);
        }
        postsource = {page, t};
    }

    // Subtracting the door's position makes the texture slide with it. A fraction of 0x5000 at
    // position 0x4000 gives offset 0x100, column 4.
    void HitVertDoor(int n) { HitDoor(n, ((yintercept - floor_.doorposition[n]) >> 4) & 0xFC0, 1); }
    void HitHorizDoor(int n) {
        HitDoor(n, ((xintercept - floor_.doorposition[n]) >> 4) & 0xFC0, 0);
    }

    void HitDoor(int n, int t, int vertical) {
        // No plane is compared, since tilehit includes the door's number and so identifies the
        // door.
        if (lastside == 2 && tilehit == lasttilehit) {
            ContinuePost(t);
            return;
        }
        if (lastside != -1)
            ScalePost();
        lastside = 2;
        lasttilehit = tilehit;
        lasttexture = t;
        wallheight[static_cast<size_t>(pixx)] = CalcHeight();
        postx = pixx;
        const int lock = floor_.doorlock[n];
        int page;
        if (lock == 0)
            page = spriteStart_ - (vertical ? 7 : 8);
        else if (lock == 5)
            page = spriteStart_ - (vertical ? 3 : 4);
        else
            page = spriteStart_ - (vertical ? 1 : 2);
        postsource = {page, t};
    }

    void ContinuePost(int t) {
        // While the texture column repeats, the height is copied from the column to the left and
        // recalculated only at multiples of four. Column 0 cannot get here, so pixx - 1 is valid.
        if (pixx % 4 != 0 && t == lasttexture) {
            ScalePost();
            postx = pixx;
            wallheight[static_cast<size_t>(pixx)] = wallheight[static_cast<size_t>(pixx - 1)];
            return;
        }
        // The previous column is stored first because the offset it uses is changed below. The
        // page stays and only the offset moves, by the change in texture column.
        ScalePost();
        wallheight[static_cast<size_t>(pixx)] = CalcHeight();
        postsource.offset += t - lasttexture;
        lasttexture = t;
        postx = pixx;
    }

    int CalcHeight() {
        // Depth along the view direction, not the length of the ray, so a flat wall seen head-on
        // keeps an even height. The second term is subtracted because y grows southwards.
        const int32_t z = FixMul(xintercept - viewx, viewcos) - FixMul(yintercept - viewy, viewsin);
        // Depths under 0x5800 all use 88, which is 0x5800 >> 8, so the height is capped without a
        // jump and the divisor cannot be zero or negative. One tile of depth divides by 256, two
        // tiles by 512.
        const int32_t divisor = z >= 0x5800 ? z >> 8 : 88;
        const int height = heightnumerator / divisor;
        if (height < min_wallheight)
            min_wallheight = height;
        return height;
    }

    void ScalePost() {
        // Stores page and offset for the single column postx; heights are copied separately at the
        // end of WallRefresh.
        auto& column = out_.columns[static_cast<size_t>(postx)];
        column.page = postsource.page;
        column.texture = postsource.offset;
    }

    const view_test::Floor& floor_;
    int spriteStart_;
    WallCast& out_;

    // The view variables, and below them the ray and the pending post, under the names the rules
    // give them.
    int32_t viewx, viewy, viewsin, viewcos;
    int midangle;
    int viewwidth, viewheight;
    int32_t heightnumerator;
    // Borrowed table of angle offsets from midangle, read at every index below viewwidth.
    const int16_t* pixelangle;
    int16_t focaltx = 0, focalty = 0;
    std::vector<int32_t> wallheight;

    int32_t xpartialup = 0, xpartialdown = 0, ypartialup = 0, ypartialdown = 0;
    int min_wallheight = 0;

    // The ray.
    int pixx = 0;
    int16_t xtilestep = 0, ytilestep = 0;
    int32_t xstep = 0, ystep = 0;
    int16_t xtile = 0, ytile = 0;
    int32_t xintercept = 0, yintercept = 0;
    uint16_t xspot = 0, yspot = 0;
    uint16_t tilehit = 0;
    int32_t texdelta = 0;

    // The pending post.
    int postx = 0;
    Source postsource;
    // The kind of the last hit: -1 for none yet, 0 for a horizontal line, 1 for a vertical one and
    // 2 for a door. Together with the three members below it decides whether a post continues.
    int lastside = -1;
    int lastintercept = 0;
    int lasttilehit = 0;
    int lasttexture = 0;
};

} // namespace

// spriteStart is the page from which door and frame pages are counted back, by up to 8, so it must
// be at least 8 for those pages not to be negative.
WallCast CastWalls(const RayView& view, const view_test::Floor& floor, int spriteStart) {
    WallCast cast;
    Rays(view, floor, spriteStart, cast).WallRefresh();
    return cast;
}

} // namespace reference
