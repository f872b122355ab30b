#include "view/ray_caster.h"

#include <algorithm>

#include "base/trig.h"
#include "view/projection.h"

namespace {

constexpr fixed MAPEXTENT = MAPSIZE << TILESHIFT;
enum { DIR_NORTH, DIR_EAST, DIR_SOUTH, DIR_WEST };
enum { SIDE_NONE = -1, SIDE_HORIZ = 0, SIDE_VERT = 1, SIDE_DOOR = 2 };

constexpr WallPageTables wallPages = MakeWallPageTables();

// Door and door-frame pages, counted back from the first sprite page. A leaf met at a horizontal
// grid line runs east-west; one met at a vertical grid line runs north-south.
constexpr int DOORFRAME_HORIZ = 6, DOORFRAME_VERT = 5;

struct DoorPages {
    int horiz, vert;
};
constexpr DoorPages doorPages[] = {
  // east-west, north-south
    {8, 7}, // ordinary
    {2, 1}, // key 1
    {2, 1}, // key 2
    {2, 1}, // key 3
    {2, 1}, // key 4
    {4, 3}, // elevator
};

int DoorPage(int lock, bool vertical) {
    const DoorPages& pages = doorPages[lock < 6 ? lock : 0];
    return vertical ? pages.vert : pages.horiz;
}

bool OnGrid(int tx, int ty) {
    return tx >= 0 && tx < MAPSIZE && ty >= 0 && ty < MAPSIZE;
}

bool InExtent(fixed v) {
    return v >= 0 && v < MAPEXTENT;
}

// Moves a crossing k/64 of a tile further along the ray.
fixed Advance(int k, fixed step) {
    return static_cast<fixed>((int64_t{k} * step) >> 6);
}

class Caster {
public:
    Caster(const RayView& view, const WallScene& scene, WallColumns out)
        : view_(view), scene_(scene), out_(out) {}

    int Run();

private:
    // A grid line that the ray crosses next: a vertical one (x constant), entering the column
    // `acrossTile`, or a horizontal one, entering the row `acrossTile`. `at` is where along the
    // line the ray crosses it, and `across` the other intercept, which a hit sets to the face's
    // place. The two kinds are one walk with x and y exchanged, so they share every step but the
    // hit routines; each names the ray's variables in its own terms.
    template <bool isVertical> struct Crossing {
        static constexpr bool vertical = isVertical;
        // The push wall's moves across the line, to lower and to higher coordinates, and along
        // it to lower ones.
        static constexpr int lowerAcross = vertical ? DIR_WEST : DIR_NORTH;
        static constexpr int higherAcross = vertical ? DIR_EAST : DIR_SOUTH;
        static constexpr int lowerAlong = vertical ? DIR_NORTH : DIR_WEST;

        explicit Crossing(Caster& ray)
            : at(vertical ? ray.yintercept_ : ray.xintercept_),
              atStep(vertical ? ray.ystep_ : ray.xstep_),
              atTile(vertical ? ray.ytile_ : ray.xtile_),
              atTileStep(vertical ? ray.ytilestep_ : ray.xtilestep_),
              across(vertical ? ray.xintercept_ : ray.yintercept_),
              acrossStep(vertical ? ray.xstep_ : ray.ystep_),
              acrossTile(vertical ? ray.xtile_ : ray.ytile_),
              acrossTileStep(vertical ? ray.xtilestep_ : ray.ytilestep_) {}

        fixed& at;
        const fixed& atStep; // per line of this kind crossed
        int& atTile;         // the other kind's `acrossTile`
        const int& atTileStep;
        fixed& across;
        const fixed& acrossStep;
        int& acrossTile;
        const int& acrossTileStep;

        // The tile the ray enters at this crossing.
        int X() const { return vertical ? acrossTile : at >> TILESHIFT; }
        int Y() const { return vertical ? at >> TILESHIFT : acrossTile; }
        // Whether the next crossing of the other kind comes first.
        bool OtherFirst() const {
            const int tile = at >> TILESHIFT;
            return (atTileStep == -1 && tile <= atTile) || (atTileStep == 1 && tile >= atTile);
        }
    };

    void StartColumn();
    void Trace();
    template <class C> bool Examine(const C& c);
    template <class C> void Pass(const C& c);
    template <class C> bool Door(const C& c, int door);
    template <class C> bool PushWall(const C& c);
    bool PushWallInViewTile();
    template <class C> void MapEdge(const C& c, bool acrossTheLine);

    // A face lying along the crossed line, and one lying across it.
    template <class C> void HitAlong() { C::vertical ? HitVertWall() : HitHorizWall(); }
    template <class C> void HitAcross() { C::vertical ? HitHorizWall() : HitVertWall(); }
    void HitVertWall();
    void HitHorizWall();
    void HitDoor(int door, int t, bool vertical);
    void HitFace(int side, int intercept, int t, int page);
    void ContinuePost(int t);
    void StartPost(int side, int t);
    // The pending post is complete: its column shows it (the columns are drawn once all are cast).
    void ScalePost() { out_.postsource[postx_] = postsource_; }
    int CalcHeight();

    int TileAt(int tx, int ty) const { return OnGrid(tx, ty) ? (*scene_.tilemap)[tx][ty] : 0; }
    bool IsPushWallStart(int tx, int ty) const {
        return tx == scene_.pwall.x && ty == scene_.pwall.y;
    }

    const RayView& view_;
    const WallScene& scene_;
    WallColumns out_;

    int focaltx_ = 0, focalty_ = 0;
    fixed xpartialup_ = 0, xpartialdown_ = 0, ypartialup_ = 0, ypartialdown_ = 0;
    bool pushWallInViewTile_ = false;

    // The ray of the column being cast.
    int pixx_ = 0;
    int xtilestep_ = 0, ytilestep_ = 0;
    fixed xstep_ = 0, ystep_ = 0;
    int xtile_ = 0, ytile_ = 0;
    fixed xintercept_ = 0, yintercept_ = 0;
    int tilehit_ = 0;
    fixed texdelta_ = 0;

    // The post waiting to be drawn.
    int postx_ = 0;
    const uint8_t* postsource_ = nullptr;
    int lastside_ = SIDE_NONE;
    int lastintercept_ = 0;
    int lasttilehit_ = 0;
    int lasttexture_ = 0;
    int minWallHeight_ = 0;
};

int Caster::Run() {
    focaltx_ = view_.viewx >> TILESHIFT;
    focalty_ = view_.viewy >> TILESHIFT;
    xpartialdown_ = view_.viewx & 0xFFFF;
    xpartialup_ = TILEGLOBAL - xpartialdown_;
    ypartialdown_ = view_.viewy & 0xFFFF;
    ypartialup_ = TILEGLOBAL - ypartialdown_;
    minWallHeight_ = view_.viewheight;
    lastside_ = SIDE_NONE;
    pushWallInViewTile_ = TileAt(focaltx_, focalty_) == TM_PUSHWALL;

    for (pixx_ = 0; pixx_ < view_.viewwidth; ++pixx_) {
        StartColumn();
        if (!(pushWallInViewTile_ && PushWallInViewTile()))
            Trace();
    }
    if (lastside_ != SIDE_NONE)
        ScalePost();
    return minWallHeight_;
}

void Caster::StartColumn() {
    int angle = view_.midangle + view_.pixelangle[pixx_];
    if (angle < 0)
        angle += FINEANGLES;
    if (angle >= FINEANGLES)
        angle -= FINEANGLES;

    const auto& ft = finetangent;
    fixed xpartial, ypartial;
    if (angle < 900) {
        xtilestep_ = 1, ytilestep_ = -1;
        xstep_ = ft[899 - angle], ystep_ = -ft[angle];
        xpartial = xpartialup_, ypartial = ypartialdown_;
    } else if (angle < 1800) {
        xtilestep_ = -1, ytilestep_ = -1;
        xstep_ = -ft[angle - 900], ystep_ = -ft[1799 - angle];
        xpartial = xpartialdown_, ypartial = ypartialdown_;
    } else if (angle < 2700) {
        xtilestep_ = -1, ytilestep_ = 1;
        xstep_ = -ft[2699 - angle], ystep_ = ft[angle - 1800];
        xpartial = xpartialdown_, ypartial = ypartialup_;
    } else {
        xtilestep_ = 1, ytilestep_ = 1;
        xstep_ = ft[angle - 2700], ystep_ = ft[3599 - angle];
        xpartial = xpartialup_, ypartial = ypartialup_;
    }
    texdelta_ = 0;
    yintercept_ = view_.viewy + FixedMul(xpartial, ystep_);
    xtile_ = focaltx_ + xtilestep_;
    xintercept_ = view_.viewx + FixedMul(ypartial, xstep_);
    ytile_ = focalty_ + ytilestep_;
}

// Walks the ray from crossing to crossing, always examining the nearer one, until a hit.
void Caster::Trace() {
    const Crossing<true> vertical(*this);
    const Crossing<false> horizontal(*this);
    bool atVertical = !vertical.OtherFirst();
    for (;;) {
        if (atVertical) {
            if (Examine(vertical))
                return;
            Pass(vertical);
            atVertical = !vertical.OtherFirst();
        } else {
            if (Examine(horizontal))
                return;
            Pass(horizontal);
            atVertical = horizontal.OtherFirst();
        }
    }
}

// The ray enters the tile beyond crossing `c`; true if it stops there.
template <class C> bool Caster::Examine(const C& c) {
    const bool leavesAcross = c.acrossTile < 0 || c.acrossTile >= MAPSIZE;
    if (leavesAcross || !InExtent(c.at)) {
        MapEdge(c, leavesAcross);
        return true;
    }
    tilehit_ = (*scene_.tilemap)[c.X()][c.Y()];
    if (tilehit_ == 0)
        return false;
    if (tilehit_ & TM_DOORBIT)
        return Door(c, tilehit_ & 63);
    if (tilehit_ == TM_PUSHWALL)
        return PushWall(c);
    c.across = c.acrossTile << TILESHIFT;
    c.atTile = c.at >> TILESHIFT;
    HitAlong<C>();
    return true;
}

// The ray goes on through the tile it entered, which counts as seen.
template <class C> void Caster::Pass(const C& c) {
    (*scene_.spotvis)[c.X()][c.Y()] = 1;
    c.acrossTile += c.acrossTileStep;
    c.at += c.atStep;
}

// The leaf stands half a tile in, across the ray's way in; the open part of it is the low
// fractions below the door's position.
template <class C> bool Caster::Door(const C& c, int door) {
    const fixed leaf = c.at + (c.atStep >> 1);
    if ((leaf >> TILESHIFT) != (c.at >> TILESHIFT) || (leaf & 0xFFFF) < scene_.doorposition[door])
        return false;
    c.at = leaf;
    c.atTile = leaf >> TILESHIFT;
    c.across = (c.acrossTile << TILESHIFT) + TILEHALF;
    HitDoor(door, ((c.at - scene_.doorposition[door]) >> 4) & 0xFC0, C::vertical);
    return true;
}

// The push wall is a whole tile shifted from tile A (where it started this tile's move) towards
// B. Moving across the crossed line, it shows the ray its face along the line, met further on
// inside the tile; moving along the line, it shows its side, where the ray enters the tile, or
// its face across the line. The "- 0x10000" and "- R" forms are turned into the face's true place
// by the hit routines' own adjustment for rays running west or north.
template <class C> bool Caster::PushWall(const C& c) {
    const auto& pw = scene_.pwall;
    const int tile = c.at >> TILESHIFT;
    const int f = c.at & 0xFFFF;
    const bool isA = IsPushWallStart(c.X(), c.Y());
    const int pos = pw.pos, rem = 64 - pos;
    const fixed P = pos * 1024, R = rem * 1024;
    const fixed line = c.acrossTile << TILESHIFT;
    const fixed start = tile << TILESHIFT; // of the tile, along the line
    tilehit_ = pw.tile;

    auto front = [&](int k, fixed across) {
        const fixed at = c.at + Advance(k, c.atStep);
        if ((at >> TILESHIFT) != tile)
            return false;
        c.across = across;
        c.at = at;
        c.atTile = at >> TILESHIFT;
        HitAlong<C>();
        return true;
    };
    auto side = [&](fixed delta) {
        c.across = line;
        c.atTile = tile;
        texdelta_ = delta;
        HitAlong<C>();
        return true;
    };
    auto face = [&](fixed at, int k) {
        c.at = at;
        c.across -= Advance(k, c.acrossStep);
        c.acrossTile = c.across >> TILESHIFT;
        HitAcross<C>();
        return true;
    };

    if (pw.dir == C::lowerAcross)
        return isA ? front(pos, line - P) : front(rem, line + R);
    if (pw.dir == C::higherAcross)
        return isA ? front(pos, line + P) : front(rem, line - R);
    if (pw.dir == C::lowerAlong) {
        if (isA) {
            if (f <= R)
                return side(-R);
            if (f + c.atStep <= R)
                return face(start - TILEGLOBAL + R, rem);
        } else {
            if (f > R)
                return side(-R);
            if (f + c.atStep >= R)
                return face(start + R, pos);
        }
        return false;
    }
    // Along the line, to higher coordinates.
    if (isA) {
        if (f >= P)
            return side(-P);
        if (f + c.atStep >= P)
            return face(start + P, rem);
    } else {
        if (f < P)
            return side(-P);
        if (f + c.atStep <= P)
            return face(start - R, pos);
    }
    return false;
}

// The view point stands in the part of a push-wall tile that the wall has left: a ray running the
// way the wall moves meets its near face inside this tile.
bool Caster::PushWallInViewTile() {
    const auto& pw = scene_.pwall;
    const int rem = 64 - pw.pos;
    const fixed P = pw.pos * 1024, R = rem * 1024;
    const bool alongX = pw.dir == DIR_EAST || pw.dir == DIR_WEST;
    const bool moving =
        (pw.dir == DIR_EAST && xtilestep_ == 1) || (pw.dir == DIR_WEST && xtilestep_ == -1) ||
        (pw.dir == DIR_NORTH && ytilestep_ == -1) || (pw.dir == DIR_SOUTH && ytilestep_ == 1);
    if (!moving)
        return false;
    tilehit_ = pw.tile;
    if (alongX) {
        const fixed y = yintercept_ - Advance(rem, ystep_);
        if ((y >> TILESHIFT) != focalty_)
            return false;
        yintercept_ = y;
        ytile_ = y >> TILESHIFT;
        xintercept_ = pw.dir == DIR_EAST ? (focaltx_ << TILESHIFT) + P
                                         : (focaltx_ << TILESHIFT) - TILEGLOBAL + R;
        HitVertWall();
    } else {
        const fixed x = xintercept_ - Advance(rem, xstep_);
        if ((x >> TILESHIFT) != focaltx_)
            return false;
        xintercept_ = x;
        xtile_ = x >> TILESHIFT;
        yintercept_ = pw.dir == DIR_NORTH ? (focalty_ << TILESHIFT) - TILEGLOBAL + R
                                          : (focalty_ << TILESHIFT) + P;
        HitHorizWall();
    }
    return true;
}

// A ray that leaves the grid stops on its border, as a face of wall page 0: on the crossed line
// when it leaves across it, else on the border that it reaches along the line. The coordinates
// are set so that the hit routines' adjustment for rays running west or north lands on the
// border.
template <class C> void Caster::MapEdge(const C& c, bool acrossTheLine) {
    tilehit_ = 0;
    if (acrossTheLine) {
        c.acrossTile = std::clamp(c.acrossTile, 0, MAPSIZE - 1);
        c.across = c.acrossTileStep > 0 ? MAPEXTENT : -TILEGLOBAL;
        c.at = std::clamp(c.at, 0, MAPEXTENT - 1);
        c.atTile = c.at >> TILESHIFT;
        HitAlong<C>();
    } else {
        c.atTile = std::clamp(c.atTile, 0, MAPSIZE - 1);
        c.at = c.atTileStep > 0 ? MAPEXTENT : -TILEGLOBAL;
        c.across = std::clamp(c.across, 0, MAPEXTENT - 1);
        c.acrossTile = c.across >> TILESHIFT;
        HitAcross<C>();
    }
}

void Caster::HitVertWall() {
    int t = ((yintercept_ + texdelta_) >> 4) & 0xFC0;
    if (xtilestep_ == -1) {
        t = 0xFC0 - t;
        xintercept_ += TILEGLOBAL;
    }
    int page = wallPages.vertwall[tilehit_ & 63];
    if (tilehit_ & TM_JAMBBIT) {
        ytile_ = yintercept_ >> TILESHIFT;
        if (TileAt(xtile_ - xtilestep_, ytile_) & TM_DOORBIT)
            page = scene_.pages.spriteStart - DOORFRAME_VERT;
    }
    HitFace(SIDE_VERT, xtile_, t, page);
}

void Caster::HitHorizWall() {
    int t = ((xintercept_ + texdelta_) >> 4) & 0xFC0;
    if (ytilestep_ == -1)
        yintercept_ += TILEGLOBAL;
    else
        t = 0xFC0 - t;
    int page = wallPages.horizwall[tilehit_ & 63];
    if (tilehit_ & TM_JAMBBIT) {
        xtile_ = xintercept_ >> TILESHIFT;
        if (TileAt(xtile_, ytile_ - ytilestep_) & TM_DOORBIT)
            page = scene_.pages.spriteStart - DOORFRAME_HORIZ;
    }
    HitFace(SIDE_HORIZ, ytile_, t, page);
}

// A wall face: the same face of the same tile as the pending post continues it, unless the tile
// sits beside a door (its page may differ from one side of the tile to the other).
void Caster::HitFace(int side, int intercept, int t, int page) {
    if (lastside_ == side && intercept == lastintercept_ && tilehit_ == lasttilehit_ &&
        !(tilehit_ & TM_JAMBBIT)) {
        ContinuePost(t);
        return;
    }
    StartPost(side, t);
    lastintercept_ = intercept;
    postsource_ = WallPage(scene_.pages, page) + t;
}

void Caster::HitDoor(int door, int t, bool vertical) {
    if (lastside_ == SIDE_DOOR && tilehit_ == lasttilehit_) {
        ContinuePost(t);
        return;
    }
    StartPost(SIDE_DOOR, t);
    const int page = scene_.pages.spriteStart - DoorPage(scene_.doorlock[door], vertical);
    postsource_ = WallPage(scene_.pages, page) + t;
}

void Caster::StartPost(int side, int t) {
    if (lastside_ != SIDE_NONE)
        ScalePost();
    lastside_ = side;
    lasttilehit_ = tilehit_;
    lasttexture_ = t;
    out_.wallheight[pixx_] = CalcHeight();
    postx_ = pixx_;
}

// Up to three columns in a row that show the same texture column copy the height of the one
// before; it is computed afresh at least every fourth column.
void Caster::ContinuePost(int t) {
    ScalePost();
    postx_ = pixx_;
    if ((pixx_ & 3) && t == lasttexture_) {
        out_.wallheight[pixx_] = out_.wallheight[pixx_ - 1];
        return;
    }
    out_.wallheight[pixx_] = CalcHeight();
    postsource_ += t - lasttexture_;
    lasttexture_ = t;
}

int Caster::CalcHeight() {
    const int height = WallHeightAt(view_, xintercept_, yintercept_);
    minWallHeight_ = std::min(minWallHeight_, height);
    return height;
}

} // namespace

int WallHeightAt(const RayView& view, fixed x, fixed y) {
    const fixed z = FixedMul(x - view.viewx, view.viewcos) - FixedMul(y - view.viewy, view.viewsin);
    const int divisor = z < MINDIST ? MINDIST >> 8 : z >> 8;
    return view.heightnumerator / divisor;
}

int CastWalls(const RayView& view, const WallScene& scene, WallColumns out) {
    return Caster(view, scene, out).Run();
}
