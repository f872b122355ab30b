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
    void StartColumn();
    void Trace();
    bool ExamineVertical();
    bool ExamineHorizontal();
    bool VerticalDoor(int door);
    bool HorizontalDoor(int door);
    bool VerticalPushWall();
    bool HorizontalPushWall();
    bool PushWallInViewTile();
    void MapEdge(bool verticalFace);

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
    // Before a vertical crossing: is the next horizontal crossing nearer?
    auto rowFirst = [this] {
        const int row = yintercept_ >> TILESHIFT;
        return (ytilestep_ == -1 && row <= ytile_) || (ytilestep_ == 1 && row >= ytile_);
    };
    // After a horizontal crossing: is the next vertical crossing nearer?
    auto columnFirst = [this] {
        const int column = xintercept_ >> TILESHIFT;
        return (xtilestep_ == -1 && column <= xtile_) || (xtilestep_ == 1 && column >= xtile_);
    };
    bool vertical = !rowFirst();
    for (;;) {
        if (vertical) {
            if (ExamineVertical())
                return;
            (*scene_.spotvis)[xtile_][yintercept_ >> TILESHIFT] = 1;
            xtile_ += xtilestep_;
            yintercept_ += ystep_;
            vertical = !rowFirst();
        } else {
            if (ExamineHorizontal())
                return;
            (*scene_.spotvis)[xintercept_ >> TILESHIFT][ytile_] = 1;
            ytile_ += ytilestep_;
            xintercept_ += xstep_;
            vertical = columnFirst();
        }
    }
}

// The ray enters tile (xtile, yintercept >> 16) across a vertical grid line; true if it stops.
bool Caster::ExamineVertical() {
    if (!InExtent(yintercept_) || xtile_ < 0 || xtile_ >= MAPSIZE) {
        MapEdge(xtile_ < 0 || xtile_ >= MAPSIZE);
        return true;
    }
    tilehit_ = (*scene_.tilemap)[xtile_][yintercept_ >> TILESHIFT];
    if (tilehit_ == 0)
        return false;
    if (tilehit_ & TM_DOORBIT)
        return VerticalDoor(tilehit_ & 63);
    if (tilehit_ == TM_PUSHWALL)
        return VerticalPushWall();
    xintercept_ = xtile_ << TILESHIFT;
    ytile_ = yintercept_ >> TILESHIFT;
    HitVertWall();
    return true;
}

// The ray enters tile (xintercept >> 16, ytile) across a horizontal grid line; true if it stops.
bool Caster::ExamineHorizontal() {
    if (!InExtent(xintercept_) || ytile_ < 0 || ytile_ >= MAPSIZE) {
        MapEdge(!(ytile_ < 0 || ytile_ >= MAPSIZE));
        return true;
    }
    tilehit_ = (*scene_.tilemap)[xintercept_ >> TILESHIFT][ytile_];
    if (tilehit_ == 0)
        return false;
    if (tilehit_ & TM_DOORBIT)
        return HorizontalDoor(tilehit_ & 63);
    if (tilehit_ == TM_PUSHWALL)
        return HorizontalPushWall();
    xtile_ = xintercept_ >> TILESHIFT;
    yintercept_ = ytile_ << TILESHIFT;
    HitHorizWall();
    return true;
}

// The leaf stands half a tile in; the open part of it is the low fractions below the position.
bool Caster::VerticalDoor(int door) {
    const fixed y2 = yintercept_ + (ystep_ >> 1);
    if ((y2 >> TILESHIFT) != (yintercept_ >> TILESHIFT) ||
        (y2 & 0xFFFF) < scene_.doorposition[door])
        return false;
    yintercept_ = y2;
    ytile_ = y2 >> TILESHIFT;
    xintercept_ = (xtile_ << TILESHIFT) + TILEHALF;
    HitDoor(door, ((yintercept_ - scene_.doorposition[door]) >> 4) & 0xFC0, true);
    return true;
}

bool Caster::HorizontalDoor(int door) {
    const fixed x2 = xintercept_ + (xstep_ >> 1);
    if ((x2 >> TILESHIFT) != (xintercept_ >> TILESHIFT) ||
        (x2 & 0xFFFF) < scene_.doorposition[door])
        return false;
    xintercept_ = x2;
    xtile_ = x2 >> TILESHIFT;
    yintercept_ = (ytile_ << TILESHIFT) + TILEHALF;
    HitDoor(door, ((xintercept_ - scene_.doorposition[door]) >> 4) & 0xFC0, false);
    return true;
}

// The push wall is a whole tile shifted from tile A (where it started this tile's move) towards
// B. Its faces across the move are met at crossings of one kind, its sides at the other. The
// "- 0x10000" and "- R" forms are turned into the face's true place by the hit routines' own
// adjustment for rays running west or north.
bool Caster::VerticalPushWall() {
    const auto& pw = scene_.pwall;
    const int ty = yintercept_ >> TILESHIFT;
    const int fy = yintercept_ & 0xFFFF;
    const bool isA = IsPushWallStart(xtile_, ty);
    const int pos = pw.pos, rem = 64 - pos;
    const fixed P = pos * 1024, R = rem * 1024;
    const fixed base = xtile_ << TILESHIFT;
    tilehit_ = pw.tile;

    auto front = [&](int k, fixed x) {
        const fixed y = yintercept_ + Advance(k, ystep_);
        if ((y >> TILESHIFT) != ty)
            return false;
        xintercept_ = x;
        yintercept_ = y;
        ytile_ = y >> TILESHIFT;
        HitVertWall();
        return true;
    };
    auto side = [&](fixed delta) {
        xintercept_ = base;
        ytile_ = ty;
        texdelta_ = delta;
        HitVertWall();
        return true;
    };
    auto face = [&](fixed y, int k) {
        yintercept_ = y;
        xintercept_ -= Advance(k, xstep_);
        xtile_ = xintercept_ >> TILESHIFT;
        HitHorizWall();
        return true;
    };

    switch (pw.dir) {
    case DIR_WEST:
        return isA ? front(pos, base - P) : front(rem, base + R);
    case DIR_EAST:
        return isA ? front(pos, base + P) : front(rem, base - R);
    case DIR_NORTH:
        if (isA) {
            if (fy <= R)
                return side(-R);
            if (fy + ystep_ <= R)
                return face((ty << TILESHIFT) - TILEGLOBAL + R, rem);
        } else {
            if (fy > R)
                return side(-R);
            if (fy + ystep_ >= R)
                return face((ty << TILESHIFT) + R, pos);
        }
        return false;
    default: // DIR_SOUTH
        if (isA) {
            if (fy >= P)
                return side(-P);
            if (fy + ystep_ >= P)
                return face((ty << TILESHIFT) + P, rem);
        } else {
            if (fy < P)
                return side(-P);
            if (fy + ystep_ <= P)
                return face((ty << TILESHIFT) - R, pos);
        }
        return false;
    }
}

bool Caster::HorizontalPushWall() {
    const auto& pw = scene_.pwall;
    const int tx = xintercept_ >> TILESHIFT;
    const int fx = xintercept_ & 0xFFFF;
    const bool isA = IsPushWallStart(tx, ytile_);
    const int pos = pw.pos, rem = 64 - pos;
    const fixed P = pos * 1024, R = rem * 1024;
    const fixed base = ytile_ << TILESHIFT;
    tilehit_ = pw.tile;

    auto front = [&](int k, fixed y) {
        const fixed x = xintercept_ + Advance(k, xstep_);
        if ((x >> TILESHIFT) != tx)
            return false;
        yintercept_ = y;
        xintercept_ = x;
        xtile_ = x >> TILESHIFT;
        HitHorizWall();
        return true;
    };
    auto side = [&](fixed delta) {
        yintercept_ = base;
        xtile_ = tx;
        texdelta_ = delta;
        HitHorizWall();
        return true;
    };
    auto face = [&](fixed x, int k) {
        xintercept_ = x;
        yintercept_ -= Advance(k, ystep_);
        ytile_ = yintercept_ >> TILESHIFT;
        HitVertWall();
        return true;
    };

    switch (pw.dir) {
    case DIR_NORTH:
        return isA ? front(pos, base - P) : front(rem, base + R);
    case DIR_SOUTH:
        return isA ? front(pos, base + P) : front(rem, base - R);
    case DIR_WEST:
        if (isA) {
            if (fx <= R)
                return side(-R);
            if (fx + xstep_ <= R)
                return face((tx << TILESHIFT) - TILEGLOBAL + R, rem);
        } else {
            if (fx > R)
                return side(-R);
            if (fx + xstep_ >= R)
                return face((tx << TILESHIFT) + R, pos);
        }
        return false;
    default: // DIR_EAST
        if (isA) {
            if (fx >= P)
                return side(-P);
            if (fx + xstep_ >= P)
                return face((tx << TILESHIFT) + P, rem);
        } else {
            if (fx < P)
                return side(-P);
            if (fx + xstep_ <= P)
                return face((tx << TILESHIFT) - R, pos);
        }
        return false;
    }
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

// A ray that leaves the grid stops on its border, as a face of wall page 0. The coordinates are
// set so that the hit routines' adjustment for rays running west or north lands on the border.
void Caster::MapEdge(bool verticalFace) {
    tilehit_ = 0;
    if (verticalFace) {
        xtile_ = std::clamp(xtile_, 0, MAPSIZE - 1);
        xintercept_ = xtilestep_ > 0 ? MAPEXTENT : -TILEGLOBAL;
        yintercept_ = std::clamp(yintercept_, 0, MAPEXTENT - 1);
        ytile_ = yintercept_ >> TILESHIFT;
        HitVertWall();
    } else {
        ytile_ = std::clamp(ytile_, 0, MAPSIZE - 1);
        yintercept_ = ytilestep_ > 0 ? MAPEXTENT : -TILEGLOBAL;
        xintercept_ = std::clamp(xintercept_, 0, MAPEXTENT - 1);
        xtile_ = xintercept_ >> TILESHIFT;
        HitHorizWall();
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
