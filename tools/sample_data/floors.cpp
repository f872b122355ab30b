#include "floors.h"

#include "map_codes.h"
#include "random.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

constexpr int N = 64;

// Wall families: the designs a floor's rooms draw their walls from, by theme. Codes refer to the
// wall designs of the page file.
struct WallFamily {
    std::array<int, 4> room;   // ordinary room walls
    std::array<int, 2> accent; // a decorated variant now and then
};
constexpr WallFamily families[] = {
    {{1, 2, 1, 3},     {4, 5}  }, // grey stone
    {{8, 9, 8, 10},    {11, 12}}, // red brick
    {{14, 15, 14, 16}, {17, 18}}, // wood
    {{24, 25, 24, 26}, {27, 28}}, // blue stone
    {{30, 31, 30, 32}, {33, 34}}, // metal
    {{36, 37, 36, 38}, {39, 40}}, // cave rock
    {{42, 43, 42, 44}, {45, 46}}, // green stone
    {{48, 49, 48, 50}, {51, 52}}, // sandstone
};
constexpr int ELEVATOR_WALL = 23;
constexpr int SECRET_WALL_TREASURE = 53;

enum class Link { none, door, open, locked1, locked2, elevator, push };

struct Cell {
    bool used = true;
    int x0 = 0, y0 = 0, w = 0, h = 0; // interior
    int area = -1;
    int wall = 1;
    int depth = -1; // tree distance from the start
    int parent = -1;
    std::vector<int> children;
    int zone = 0; // keys needed to reach it
    enum class Role {
        room,
        start,
        elevator,
        secretElevator,
        secretRoom,
        exitHall,
        boss
    } role = Role::room;
};

struct Builder {
    const FloorPlan& plan;
    Dice dice;
    int cols = 0, rows = 0;
    std::vector<Cell> cells;
    std::vector<std::vector<Link>> links; // links[a][b]
    std::array<uint16_t, 4096>& p0;
    std::array<uint16_t, 4096>& p1;
    std::array<uint16_t, 4096>& p2;
    std::array<bool, 4096> reserved{}; // kept free of objects
    int start = 0;

    Builder(const FloorPlan& p, Floor& f)
        : plan(p), dice(0x5A17u + 7919u * p.mapIndex + (p.firstEdition ? 0 : 100003u)),
          p0(f.planes[0]), p1(f.planes[1]), p2(f.planes[2]) {}

    int Index(int c, int r) const { return r * cols + c; }
    static int At(int x, int y) { return y * N + x; }
    bool Open(int x, int y) const { return p0[At(x, y)] >= MAP0_LURK; }
    bool Free(int x, int y) const { return Open(x, y) && p1[At(x, y)] == 0 && !reserved[At(x, y)]; }

    // Column widths and row heights: bigger and more numerous rooms as the run goes on.
    std::vector<int> Spans(int count, int minSpan, int maxSpan, bool needTall) {
        std::vector<int> spans(count);
        for (int& s : spans)
            s = dice.Range(minSpan, maxSpan);
        if (needTall)
            spans[dice.Below(count)] = std::max(10, spans[0]);
        while (std::accumulate(spans.begin(), spans.end(), 0) + count + 1 > N - 1) {
            auto widest = std::max_element(spans.begin(), spans.end());
            --*widest;
        }
        return spans;
    }

    void Lay() {
        // Even the first floors spread over half the grid or more; the late ones fill it.
        cols = std::clamp(4 + int(plan.hardness * 2.5) + dice.Below(2), 4, 6);
        rows = std::clamp(4 + int(plan.hardness * 2.2) + dice.Below(2), 4, 6);
        int minSpan = 6, maxSpan = 9 + int(plan.hardness * 2);
        auto widths = Spans(cols, minSpan, maxSpan, false);
        auto heights = Spans(rows, minSpan, maxSpan, plan.exitTile);
        cells.assign(cols * rows, {});
        int y = 1;
        for (int r = 0; r < rows; ++r) {
            int x = 1;
            for (int c = 0; c < cols; ++c) {
                Cell& cell = cells[Index(c, r)];
                cell.x0 = x;
                cell.y0 = y;
                cell.w = widths[c];
                cell.h = heights[r];
                x += widths[c] + 1;
            }
            y += heights[r] + 1;
        }
        links.assign(cells.size(), std::vector<Link>(cells.size(), Link::none));
        // Leave some lattice places solid, so that floors differ in outline.
        int holes = dice.Below(1 + int(cells.size()) / 5);
        for (int i = 0; i < holes; ++i) {
            int k = dice.Below(int(cells.size()));
            cells[k].used = false;
            if (!Connected())
                cells[k].used = true;
        }
    }

    std::vector<int> Neighbours(int k) const {
        std::vector<int> out;
        int c = k % cols, r = k / cols;
        if (c > 0)
            out.push_back(k - 1);
        if (c < cols - 1)
            out.push_back(k + 1);
        if (r > 0)
            out.push_back(k - cols);
        if (r < rows - 1)
            out.push_back(k + cols);
        std::erase_if(out, [&](int n) { return !cells[n].used; });
        return out;
    }

    bool Connected() const {
        int first = -1, count = 0;
        for (int k = 0; k < int(cells.size()); ++k)
            if (cells[k].used) {
                first = first < 0 ? k : first;
                ++count;
            }
        std::vector<bool> seen(cells.size());
        std::vector<int> stack{first};
        seen[first] = true;
        int reached = 0;
        while (!stack.empty()) {
            int k = stack.back();
            stack.pop_back();
            ++reached;
            for (int n : Neighbours(k))
                if (!seen[n]) {
                    seen[n] = true;
                    stack.push_back(n);
                }
        }
        return reached == count;
    }

    void Connect(int a, int b, Link kind) { links[a][b] = links[b][a] = kind; }

    // A spanning tree grown from a cell on the lattice's edge: mostly from the newest room, so
    // that corridors of rooms run on, and now and then from an older one, so that they branch.
    void Tree() {
        std::vector<int> edge;
        for (int k = 0; k < int(cells.size()); ++k)
            if (cells[k].used && (k % cols == 0 || k / cols == rows - 1))
                edge.push_back(k);
        start = edge.empty() ? 0 : edge[dice.Below(int(edge.size()))];
        while (!cells[start].used)
            start = (start + 1) % int(cells.size());
        for (int attempt = 0;; ++attempt) {
            for (auto& cell : cells) {
                cell.depth = -1;
                cell.parent = -1;
                cell.children.clear();
            }
            for (auto& row : links)
                std::fill(row.begin(), row.end(), Link::none);
            Grow();
            int leaves = 0;
            for (int k = 0; k < int(cells.size()); ++k)
                leaves += Leaf(k) ? 1 : 0;
            if (leaves >= 4 || attempt == 30)
                break;
        }
        cells[start].role = Cell::Role::start;
    }

    void Grow() {
        cells[start].depth = 0;
        std::vector<int> active{start};
        while (!active.empty()) {
            size_t pick =
                dice.Chance(0.6) ? active.size() - 1 : size_t(dice.Below(int(active.size())));
            int k = active[pick];
            std::vector<int> fresh;
            for (int n : Neighbours(k))
                if (cells[n].depth < 0)
                    fresh.push_back(n);
            if (fresh.empty()) {
                active.erase(active.begin() + long(pick));
                continue;
            }
            int n = fresh[dice.Below(int(fresh.size()))];
            cells[n].depth = cells[k].depth + 1;
            cells[n].parent = k;
            cells[k].children.push_back(n);
            Connect(k, n, Link::door);
            active.push_back(n);
        }
    }

    bool Leaf(int k) const { return cells[k].used && cells[k].children.empty() && k != start; }

    // The leaf farthest from the start, among those that `fits` accepts.
    template <class Fits> std::optional<int> FarthestLeaf(Fits fits) const {
        std::optional<int> best;
        for (int k = 0; k < int(cells.size()); ++k)
            if (Leaf(k) && cells[k].role == Cell::Role::room && fits(k) &&
                (!best || cells[k].depth > cells[*best].depth))
                best = k;
        return best;
    }

    std::vector<int> PathFromStart(int k) const {
        std::vector<int> path;
        for (; k >= 0; k = cells[k].parent)
            path.push_back(k);
        std::reverse(path.begin(), path.end());
        return path;
    }

    int stageCell = -1; // the room beyond the start's first door
    int doorTile = -1, startTile = -1, startFacing = 0;
    int last = -1;     // the cell where the floor ends (elevator, exit hall or boss room)
    int bossRoom = -1; // where the bosses stand
    int key1Cell = -1, key2Cell = -1;

    void Roles() {
        if (plan.exitTile) {
            auto tall = FarthestLeaf([&](int k) { return cells[k].h >= 10; });
            last = tall ? *tall : *FarthestLeaf([](int) { return true; });
            cells[last].role = Cell::Role::exitHall;
        } else {
            last = *FarthestLeaf([](int) { return true; });
            cells[last].role = plan.elevator ? Cell::Role::elevator : Cell::Role::boss;
            if (plan.elevator)
                Connect(cells[last].parent, last, Link::elevator);
        }
        bossRoom = -1;
        if (!plan.bosses.empty() || plan.goalItem)
            bossRoom = plan.elevator || plan.exitTile ? cells[last].parent : last;
        if (bossRoom == start)
            bossRoom = last;
        if (bossRoom >= 0 && cells[bossRoom].role == Cell::Role::room)
            cells[bossRoom].role = Cell::Role::boss;
        if (plan.secretExit)
            if (auto k = FarthestLeaf([](int) { return true; })) {
                cells[*k].role = Cell::Role::secretElevator;
                Connect(cells[*k].parent, *k, Link::push);
            }
        int secretRooms = dice.Range(1, 2);
        for (int i = 0; i < secretRooms; ++i) {
            std::vector<int> candidates;
            for (int k = 0; k < int(cells.size()); ++k)
                if (Leaf(k) && cells[k].role == Cell::Role::room)
                    candidates.push_back(k);
            if (candidates.size() < 2)
                break;
            int k = candidates[dice.Below(int(candidates.size()))];
            cells[k].role = Cell::Role::secretRoom;
            Connect(cells[k].parent, k, Link::push);
        }
    }

    // Locks on the way to the end: key 1 about a third of the way, key 2 two thirds; each key lies
    // in a room that can be reached without passing its door.
    void Locks() {
        auto path = PathFromStart(last);
        int n = int(path.size());
        auto lockAt = [&](double fraction, Link kind) -> int {
            int i = std::clamp(int(n * fraction), 1, n - 2);
            int a = path[i - 1], b = path[i];
            if (links[a][b] != Link::door)
                return -1;
            Connect(a, b, kind);
            return b;
        };
        int gate1 = -1, gate2 = -1;
        if (plan.keys >= 1 && n >= 4)
            gate1 = lockAt(plan.keys == 1 ? 0.5 : 0.34, Link::locked1);
        if (plan.keys >= 2 && n >= 5)
            gate2 = lockAt(0.7, Link::locked2);
        // Zones: the number of keys a cell needs.
        for (int k : Order()) {
            if (k == start)
                continue;
            int parent = cells[k].parent;
            cells[k].zone = cells[parent].zone;
            if (k == gate1)
                cells[k].zone = 1;
            if (k == gate2)
                cells[k].zone = 2;
        }
        auto keyRoom = [&](int zone) {
            int best = -1;
            for (int k = 0; k < int(cells.size()); ++k)
                if (cells[k].used && cells[k].zone == zone && k != start &&
                    (cells[k].role == Cell::Role::room) &&
                    (best < 0 || cells[k].depth > cells[best].depth ||
                     (cells[k].depth == cells[best].depth && Leaf(k))))
                    best = k;
            return best < 0 ? start : best;
        };
        if (gate1 >= 0)
            key1Cell = keyRoom(0);
        if (gate2 >= 0)
            key2Cell = keyRoom(1);
    }

    // Cells in tree order, parents before children.
    std::vector<int> Order() const {
        std::vector<int> order{start};
        for (size_t i = 0; i < order.size(); ++i)
            for (int c : cells[order[i]].children)
                order.push_back(c);
        return order;
    }

    // A few extra doors between rooms of one zone, so that floors have loops.
    void Loops() {
        int extra = dice.Range(1, 2 + int(plan.hardness * 4));
        for (int i = 0; i < extra * 4 && extra > 0; ++i) {
            int a = dice.Below(int(cells.size()));
            if (!cells[a].used || cells[a].role != Cell::Role::room)
                continue;
            auto near = Neighbours(a);
            int b = near.empty() ? -1 : near[dice.Below(int(near.size()))];
            if (b < 0 || links[a][b] != Link::none || cells[b].zone != cells[a].zone ||
                (cells[b].role != Cell::Role::room && cells[b].role != Cell::Role::start))
                continue;
            Connect(a, b, dice.Chance(0.35) ? Link::open : Link::door);
            --extra;
        }
        // Some tree doors between plain rooms become wide openings: halls of two rooms.
        for (int k = 0; k < int(cells.size()); ++k)
            for (int c : cells[k].children)
                if (links[k][c] == Link::door && cells[k].role == Cell::Role::room &&
                    cells[c].role == Cell::Role::room && dice.Chance(0.2))
                    Connect(k, c, Link::open);
    }

    // Areas: rooms joined by openings share one; area 0 is kept for the secret elevator.
    void Areas() {
        std::vector<int> group(cells.size());
        std::iota(group.begin(), group.end(), 0);
        auto find = [&](int k) {
            while (group[k] != k)
                k = group[k] = group[group[k]];
            return k;
        };
        for (int a = 0; a < int(cells.size()); ++a)
            for (int b = 0; b < int(cells.size()); ++b)
                if (links[a][b] == Link::open)
                    group[find(a)] = find(b);
        std::vector<int> areaOfGroup(cells.size(), -1);
        int next = 1;
        for (int k = 0; k < int(cells.size()); ++k) {
            if (!cells[k].used)
                continue;
            if (cells[k].role == Cell::Role::secretElevator) {
                cells[k].area = 0;
                continue;
            }
            int g = find(k);
            if (areaOfGroup[g] < 0)
                areaOfGroup[g] = std::min(next++, 36);
            cells[k].area = areaOfGroup[g];
        }
    }

    void Walls() {
        const WallFamily& family = families[plan.theme % std::size(families)];
        for (auto& cell : cells)
            cell.wall =
                dice.Chance(0.15) ? family.accent[dice.Below(2)] : family.room[dice.Below(4)];
        p0.fill(uint16_t(family.room[0]));
        for (int k = 0; k < int(cells.size()); ++k) {
            Cell& cell = cells[k];
            if (!cell.used)
                continue;
            int wall = cell.wall;
            if (cell.role == Cell::Role::elevator || cell.role == Cell::Role::secretElevator)
                wall = ELEVATOR_WALL;
            if (cell.role == Cell::Role::secretRoom)
                wall = SECRET_WALL_TREASURE;
            for (int x = cell.x0 - 1; x <= cell.x0 + cell.w; ++x)
                for (int y = cell.y0 - 1; y <= cell.y0 + cell.h; ++y)
                    if (x >= 0 && y >= 0 && x < N && y < N)
                        p0[At(x, y)] = uint16_t(wall);
        }
        for (auto& cell : cells)
            if (cell.used)
                Carve(cell);
    }

    void Carve(const Cell& cell) {
        uint16_t floor = uint16_t(MAP0_AREA_0 + cell.area);
        for (int y = cell.y0; y < cell.y0 + cell.h; ++y)
            for (int x = cell.x0; x < cell.x0 + cell.w; ++x)
                p0[At(x, y)] = floor;
    }

    // The wall tiles between two neighbouring cells: a vertical line (east-west neighbours) or
    // a horizontal one.
    struct Segment {
        bool vertical;
        int line;     // x of a vertical wall, y of a horizontal one
        int from, to; // the tiles along it, inclusive
    };
    Segment Between(int a, int b) const {
        const Cell& ca = cells[std::min(a, b)];
        if (std::abs(a - b) == 1)
            return {true, ca.x0 + ca.w, ca.y0, ca.y0 + ca.h - 1};
        return {false, ca.y0 + ca.h, ca.x0, ca.x0 + ca.w - 1};
    }
    int SegmentTile(const Segment& s, int along) const {
        return s.vertical ? At(s.line, along) : At(along, s.line);
    }

    // The small room at the end of a dead end: an elevator or a hidden elevator, three tiles wide,
    // with the switch on its east or west wall. The rest of the cell stays solid.
    void ShrinkToElevator(int k, int entryAlong, const Segment& s) {
        Cell& cell = cells[k];
        uint16_t floor = uint16_t(MAP0_AREA_0 + cell.area);
        int wall = ELEVATOR_WALL;
        for (int y = cell.y0; y < cell.y0 + cell.h; ++y)
            for (int x = cell.x0; x < cell.x0 + cell.w; ++x)
                p0[At(x, y)] = uint16_t(wall);
        bool pushed = cell.role == Cell::Role::secretElevator;
        int depth = pushed ? 4 : 3;
        if (s.vertical) {
            // Entered from the west or east: the room runs away from the door, switches at its end.
            bool fromWest = s.line < cell.x0;
            depth = std::min(depth, cell.w);
            for (int d = 0; d < depth; ++d)
                for (int dy = -1; dy <= 1; ++dy) {
                    int x = fromWest ? cell.x0 + d : cell.x0 + cell.w - 1 - d;
                    int y = std::clamp(entryAlong + dy, cell.y0, cell.y0 + cell.h - 1);
                    p0[At(x, y)] = floor;
                }
            int sx = fromWest ? cell.x0 + depth : cell.x0 + cell.w - 1 - depth;
            for (int dy = -1; dy <= 1; ++dy)
                p0[At(sx, std::clamp(entryAlong + dy, cell.y0, cell.y0 + cell.h - 1))] =
                    WALL_SWITCH;
        } else {
            bool fromNorth = s.line < cell.y0;
            depth = std::min(depth, cell.h);
            int xl = std::clamp(entryAlong - 1, cell.x0, cell.x0 + cell.w - 3);
            for (int d = 0; d < depth; ++d)
                for (int dx = 0; dx < 3; ++dx) {
                    int y = fromNorth ? cell.y0 + d : cell.y0 + cell.h - 1 - d;
                    p0[At(xl + dx, y)] = floor;
                }
            int y = fromNorth ? cell.y0 + depth - 1 : cell.y0 + cell.h - depth;
            p0[At(xl - 1, y)] = WALL_SWITCH;
            p0[At(xl + 3, y)] = WALL_SWITCH;
        }
    }

    void Openings() {
        for (int a = 0; a < int(cells.size()); ++a)
            for (int b = a + 1; b < int(cells.size()); ++b) {
                Link link = links[a][b];
                if (link == Link::none)
                    continue;
                Segment s = Between(a, b);
                if (link == Link::open) {
                    for (int t = s.from; t <= s.to; ++t)
                        p0[SegmentTile(s, t)] = uint16_t(MAP0_AREA_0 + cells[a].area);
                    continue;
                }
                // The dead end, if any: a boss room before an elevator is not one.
                auto deadEnd = [&](int k) {
                    Cell::Role r = cells[k].role;
                    return r == Cell::Role::elevator || r == Cell::Role::secretElevator ||
                           r == Cell::Role::secretRoom;
                };
                int inner = deadEnd(a) ? a : b;
                int span = s.to - s.from + 1;
                int along = s.from + span / 2 + (span > 4 ? dice.Range(-1, 1) : 0);
                Cell::Role role = cells[inner].role;
                if (role == Cell::Role::elevator || role == Cell::Role::secretElevator)
                    ShrinkToElevator(inner, along, s);
                int tile = SegmentTile(s, along);
                int lock = link == Link::locked1    ? LOCK_KEY1
                           : link == Link::locked2  ? LOCK_KEY2
                           : link == Link::elevator ? LOCK_ELEVATOR
                                                    : LOCK_NONE;
                if (link == Link::push) {
                    PushWall(tile, s, inner);
                    continue;
                }
                p0[tile] = uint16_t(MAP0_DOOR + 2 * lock + (s.vertical ? 0 : 1));
                ReserveAround(tile);
                // Torches or banners two tiles to each side of a door, now and then.
                const WallFamily& family = families[plan.theme % std::size(families)];
                if (dice.Chance(0.4))
                    for (int d : {-2, 2})
                        if (along + d > s.from && along + d < s.to)
                            p0[SegmentTile(s, along + d)] = uint16_t(family.accent[lock ? 0 : 1]);
            }
    }

    void ReserveAround(int tile) {
        int x = tile % N, y = tile / N;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && y + dy >= 0 && x + dx < N && y + dy < N)
                    reserved[At(x + dx, y + dy)] = true;
    }

    // A hidden way in: the wall in the door's place slides two tiles into the dead end.
    void PushWall(int tile, const Segment& s, int inner) {
        const Cell& cell = cells[inner];
        p1[tile] = MAP1_PUSHWALL;
        int x = tile % N, y = tile / N;
        int dx = s.vertical ? (cell.x0 > x ? 1 : -1) : 0;
        int dy = s.vertical ? 0 : (cell.y0 > y ? 1 : -1);
        for (int d = -1; d <= 2; ++d)
            if (Open(x + dx * d, y + dy * d) || d <= 0)
                reserved[At(x + dx * std::max(d, 0), y + dy * std::max(d, 0))] = true;
        // The wall must find two open tiles to slide into, and the tile in front of it stays
        // clear for the player.
        for (int d = 1; d <= 2; ++d)
            if (!Open(x + dx * d, y + dy * d))
                p0[At(x + dx * d, y + dy * d)] = uint16_t(MAP0_AREA_0 + cell.area);
        reserved[At(x - dx, y - dy)] = true;
        // Keep the slide clear of objects.
        for (int d = 1; d <= 3; ++d)
            if (x + dx * d >= 0 && y + dy * d >= 0 && x + dx * d < N && y + dy * d < N)
                reserved[At(x + dx * d, y + dy * d)] = true;
    }

    // A free tile of a cell, chosen at random, or nothing.
    std::optional<int> FreeTile(int k, int margin = 0) {
        const Cell& cell = cells[k];
        for (int tries = 0; tries < 40; ++tries) {
            int x = cell.x0 + margin + dice.Below(std::max(1, cell.w - 2 * margin));
            int y = cell.y0 + margin + dice.Below(std::max(1, cell.h - 2 * margin));
            if (Free(x, y))
                return At(x, y);
        }
        for (int y = cell.y0; y < cell.y0 + cell.h; ++y)
            for (int x = cell.x0; x < cell.x0 + cell.w; ++x)
                if (Free(x, y))
                    return At(x, y);
        return std::nullopt;
    }

    bool Put(int k, uint16_t code, int margin = 0) {
        if (auto t = FreeTile(k, margin)) {
            p1[*t] = code;
            return true;
        }
        return false;
    }

    // The player starts a few steps before the start room's first door, facing it.
    void Start() {
        const Cell& cell = cells[start];
        int child = cell.children.empty() ? -1 : cell.children[0];
        // Through a plain door, into the room that reaches farthest beyond it.
        auto reach = [&](int c) { return std::abs(c - start) == 1 ? cells[c].w : cells[c].h; };
        for (int c : cell.children)
            if (links[start][c] == Link::door &&
                (child < 0 || links[start][child] != Link::door || reach(c) > reach(child)))
                child = c;
        stageCell = child;
        int x = cell.x0 + cell.w / 2, y = cell.y0 + cell.h / 2, facing = 0;
        if (child >= 0) {
            Segment s = Between(start, child);
            int along = -1;
            for (int t = s.from; t <= s.to; ++t)
                if (p0[SegmentTile(s, t)] >= MAP0_DOOR && p0[SegmentTile(s, t)] < MAP0_LURK)
                    along = t;
            if (along >= 0) {
                if (s.vertical) {
                    bool east = s.line > cell.x0;
                    x = east ? std::max(cell.x0, s.line - 3)
                             : std::min(cell.x0 + cell.w - 1, s.line + 3);
                    y = along;
                    facing = east ? 1 : 3;
                } else {
                    bool south = s.line > cell.y0;
                    y = south ? std::max(cell.y0, s.line - 3)
                              : std::min(cell.y0 + cell.h - 1, s.line + 3);
                    x = along;
                    facing = south ? 2 : 0;
                }
                doorTile = SegmentTile(s, along);
            }
        }
        p1[At(x, y)] = uint16_t(MAP1_START + facing);
        startTile = At(x, y);
        startFacing = facing;
        ReserveAround(At(x, y));
    }

    // The line from the start through the first door, kept clear so that a demo can walk it and
    // shoot along it; on a demo floor two guards stand on it with their backs to the door.
    void Stage(DemoStage& stage) {
        if (doorTile < 0 || stageCell < 0)
            return;
        constexpr int stepX[4] = {0, 1, 0, -1}, stepY[4] = {-1, 0, 1, 0};
        int dx = stepX[startFacing], dy = stepY[startFacing];
        int x = doorTile % N, y = doorTile / N;
        stage.approach = std::max(std::abs(x - startTile % N), std::abs(y - startTile / N)) - 1;
        int depth = 0;
        while (Open(x + dx * (depth + 1), y + dy * (depth + 1)))
            ++depth;
        stage.roomDepth = depth;
        for (int d = 1; d <= depth; ++d)
            reserved[At(x + dx * d, y + dy * d)] = true;
        if (!plan.demoStage || depth < 4)
            return;
        // A short passage of the room's own wall leads in from the door, so that the guards,
        // once roused, come at the player along the line instead of stepping out of it.
        for (int d = 1; d <= 3; ++d)
            for (int side : {-1, 1}) {
                int sx = x + dx * d + dy * side, sy = y + dy * d + dx * side;
                if (Free(sx, sy))
                    p0[At(sx, sy)] = uint16_t(cells[stageCell].wall);
            }
        // Standing guards face east, north, west, south by code; the player's facing counts
        // north, east, south, west.
        constexpr int away[4] = {1, 0, 3, 2};
        for (int d : {1, 3}) {
            p1[At(x + dx * d, y + dy * d)] = uint16_t(GUARD.stand + away[startFacing]);
            stage.foesAt.push_back(d);
        }
        stage.ready = true;
    }

    void ExitHall() {
        if (!plan.exitTile)
            return;
        const Cell& cell = cells[last];
        int x = cell.x0 + cell.w / 2, y = cell.y0 + cell.h - 2;
        p1[At(x, y)] = MAP1_EXIT;
        for (int d = -8; d <= 1; ++d)
            if (y + d >= cell.y0)
                reserved[At(x, y + d)] = true;
        // Arrows keep the runner heading north along the hall.
        if (y - 3 >= cell.y0)
            p1[At(x, y - 3)] = uint16_t(MAP1_ARROW + 2);
    }

    // Enemies by zone and depth: more, and of stronger kinds, as the run goes on.
    struct FoeChoice {
        FoeCodes codes;
        int from;
    };
    void Foes() {
        std::vector<FoeChoice> kinds;
        auto add = [&](FoeCodes c, int from) {
            if (from >= 0 && plan.tier >= from)
                kinds.push_back({c, from});
        };
        add(GUARD, plan.guardsFrom);
        add(DOG, plan.dogsFrom);
        add(OFFICER, plan.officersFrom);
        add(SS, plan.ssFrom);
        add(MUTANT, plan.mutantsFrom);
        if (kinds.empty())
            kinds.push_back({GUARD, 0});
        for (int k = 0; k < int(cells.size()); ++k) {
            Cell& cell = cells[k];
            if (!cell.used || k == start || cell.role == Cell::Role::elevator ||
                cell.role == Cell::Role::secretElevator)
                continue;
            // A demo's fight is with the two guards it was made for, not the room's garrison.
            if (plan.demoStage && stageCell >= 0 && cell.area == cells[stageCell].area)
                continue;
            int room = cell.w * cell.h;
            // Sparse at first, so that the larger early floors stay easy.
            int count = int(room / 36.0 * (0.25 + 1.25 * plan.hardness)) + dice.Below(2);
            if (cell.role == Cell::Role::secretRoom)
                count = dice.Below(2);
            for (int i = 0; i < count; ++i) {
                const FoeChoice& kind = kinds[dice.Below(int(kinds.size()))];
                // The first tier is there at every difficulty; harder ones add the others.
                int tier = dice.Chance(0.45) ? 0 : dice.Chance(0.5) ? 1 : 2;
                PlaceFoe(k, kind.codes, tier);
            }
            if (cell.w >= 5 && cell.h >= 5 && dice.Chance(0.35 + plan.hardness * 0.3))
                Patrol(k, kinds[dice.Below(int(kinds.size()))].codes);
            if (dice.Chance(0.12))
                Put(k, MAP1_DEADGUARD, 1);
        }
    }

    uint16_t TierCode(uint16_t base, const FoeCodes& codes, int tier) const {
        return uint16_t(base + tier * codes.tierStep);
    }

    // The actor pool holds 150 records, and shots, smoke, drops and bosses need their share.
    static constexpr int MOST_FOES = 80;
    int foes = 0;

    void PlaceFoe(int k, const FoeCodes& codes, int tier) {
        auto t = FreeTile(k, 1);
        if (!t || foes >= MOST_FOES)
            return;
        ++foes;
        bool dog = codes.stand == DOG.stand;
        if (dog) { // standing dogs place nothing: dogs always roam
            p1[*t] = TierCode(uint16_t(codes.patrol + dice.Below(4)), codes, tier);
            return;
        }
        p1[*t] = TierCode(uint16_t(codes.stand + dice.Below(4)), codes, tier);
        if (dice.Chance(0.25))
            p0[*t] = MAP0_LURK; // an ambush: it waits until it sees the player
    }

    // A guard walking round a rectangle, turned at its corners by arrows.
    void Patrol(int k, const FoeCodes& codes) {
        if (foes >= MOST_FOES)
            return;
        const Cell& cell = cells[k];
        int x0 = cell.x0 + 1, y0 = cell.y0 + 1;
        int x1 = cell.x0 + cell.w - 2, y1 = cell.y0 + cell.h - 2;
        if (x1 - x0 < 2 || y1 - y0 < 2)
            return;
        for (int x = x0; x <= x1; ++x)
            for (int y : {y0, y1})
                if (!Open(x, y) || p1[At(x, y)] != 0)
                    return;
        for (int y = y0; y <= y1; ++y)
            for (int x : {x0, x1})
                if (!Open(x, y) || p1[At(x, y)] != 0)
                    return;
        p1[At(x0, y0)] = MAP1_ARROW + 0; // east
        p1[At(x1, y0)] = MAP1_ARROW + 6; // south
        p1[At(x1, y1)] = MAP1_ARROW + 4; // west
        p1[At(x0, y1)] = MAP1_ARROW + 2; // north
        uint16_t code = codes.stand == DOG.stand ? codes.patrol : codes.patrol;
        p1[At(x0 + 1, y0)] = code; // facing east, along the top edge
        ++foes;
        for (int x = x0; x <= x1; ++x)
            reserved[At(x, y0)] = reserved[At(x, y1)] = true;
        for (int y = y0; y <= y1; ++y)
            reserved[At(x0, y)] = reserved[At(x1, y)] = true;
    }

    // Rooms away from the start, for the enemies that roam on their own.
    int FarRoom() {
        for (int tries = 0; tries < 50; ++tries) {
            int k = dice.Below(int(cells.size()));
            if (cells[k].used && cells[k].depth >= 2 && cells[k].role == Cell::Role::room)
                return k;
        }
        return last;
    }

    void Bosses() {
        for (int i = 0; i < plan.ghosts; ++i)
            Put(FarRoom(), uint16_t(MAP1_GHOST + i), 1);
        if (plan.spectres)
            for (int i = 0; i < 1 + dice.Below(2); ++i)
                Put(FarRoom(), MAP1_SPECTRE, 1);
        if (bossRoom < 0)
            return;
        for (uint16_t code : plan.bosses)
            if (!Put(bossRoom, code, 1))
                Put(bossRoom, code, 0);
        if (plan.goalItem)
            GoalItem();
    }

    // The goal item: on a free tile of the boss room that is also open and empty on the landing
    // floor.
    void GoalItem() {
        // Rooms from the boss's outwards, in case none of the boss room's tiles is open there.
        std::vector<int> rooms{bossRoom};
        for (int k = 0; k < int(cells.size()); ++k)
            if (cells[k].used && k != bossRoom && cells[k].role == Cell::Role::room)
                rooms.push_back(k);
        for (int k : rooms) {
            const Cell& cell = cells[k];
            std::vector<int> tiles;
            for (int y = cell.y0; y < cell.y0 + cell.h; ++y)
                for (int x = cell.x0; x < cell.x0 + cell.w; ++x)
                    if (Free(x, y) && (!plan.landing || (*plan.landing)[At(x, y)] >= MAP0_AREA_0))
                        tiles.push_back(At(x, y));
            if (tiles.empty())
                continue;
            int t = tiles[dice.Below(int(tiles.size()))];
            p1[t] = uint16_t(MAP1_STATIC + ROW_GOAL);
            reserved[t] = true;
            return;
        }
    }

    void Items() {
        for (int k = 0; k < int(cells.size()); ++k) {
            Cell& cell = cells[k];
            if (!cell.used || cell.role == Cell::Role::elevator ||
                cell.role == Cell::Role::secretElevator)
                continue;
            int room = cell.w * cell.h;
            // Enough ammunition and health for the room's enemies, more at the start.
            int ammo = (room >= 30 ? 1 : 0) + room / 60 + (cell.depth <= 1 ? 1 : 0);
            for (int i = 0; i < ammo; ++i)
                Put(k, uint16_t(MAP1_STATIC +
                                (!plan.firstEdition && dice.Chance(0.2) ? ROW_AMMO25 : ROW_AMMO8)));
            if (dice.Chance(0.55))
                Put(k, uint16_t(MAP1_STATIC + (dice.Chance(0.6) ? ROW_HEAL10 : ROW_HEAL25)));
            if (dice.Chance(0.2))
                Put(k, uint16_t(MAP1_STATIC + ROW_HEAL4));
            int treasure = cell.role == Cell::Role::secretRoom ? 4 + dice.Below(4)
                           : dice.Chance(0.4)                  ? 1
                                                               : 0;
            for (int i = 0; i < treasure; ++i)
                Put(k, uint16_t(MAP1_STATIC + ROW_TREASURE + dice.Below(4)));
            if (cell.role == Cell::Role::secretRoom && dice.Chance(0.4))
                Put(k, uint16_t(MAP1_STATIC + ROW_LIFEUP));
        }
        if (key1Cell >= 0)
            Put(key1Cell, uint16_t(MAP1_STATIC + ROW_KEY1));
        if (key2Cell >= 0)
            Put(key2Cell, uint16_t(MAP1_STATIC + ROW_KEY2));
        // A better gun somewhere on the way, once the enemies grow strong.
        auto path = PathFromStart(last);
        if (path.size() > 2) {
            int k = path[path.size() / 3];
            Put(k, uint16_t(MAP1_STATIC + (plan.hardness > 0.45 ? ROW_RAPIDGUN : ROW_AUTOGUN)));
        }
    }

    // Furnishing by room: obstacles stand on a sparse grid away from the walls, so that every
    // room stays passable; decorations anywhere.
    void Furnish() {
        const auto& blockers = plan.firstEdition ? firstBlockers : secondBlockers;
        const auto& decor = plan.firstEdition ? firstDecor : secondDecor;
        for (int k = 0; k < int(cells.size()); ++k) {
            Cell& cell = cells[k];
            if (!cell.used || cell.role == Cell::Role::elevator ||
                cell.role == Cell::Role::secretElevator)
                continue;
            int style = dice.Below(5);
            if (style == 4 && cell.w >= 7 && cell.h >= 7) {
                // A pillared hall: columns of the room's own wall, four tiles apart.
                for (int y = cell.y0 + 2; y < cell.y0 + cell.h - 2; y += 4)
                    for (int x = cell.x0 + 2; x < cell.x0 + cell.w - 2; x += 4)
                        if (Free(x, y))
                            p0[At(x, y)] = uint16_t(cell.wall);
            }
            int blocker = blockers[dice.Below(int(blockers.size()))];
            for (int y = cell.y0 + 2; y < cell.y0 + cell.h - 2; y += 2)
                for (int x = cell.x0 + 2; x < cell.x0 + cell.w - 2; x += 2) {
                    bool pillars =
                        style == 0 && ((x - cell.x0) % 4 == 2) && ((y - cell.y0) % 4 == 2);
                    bool scatter = style == 1 && dice.Chance(0.15);
                    if ((pillars || scatter) && Free(x, y))
                        p1[At(x, y)] = uint16_t(MAP1_STATIC + blocker);
                }
            int lamps = cell.w * cell.h / 28;
            for (int i = 0; i < lamps; ++i)
                Put(k, uint16_t(MAP1_STATIC + decor[dice.Below(int(decor.size()))]), 1);
            // Something against the walls now and then: tables, barrels, plants.
            if (style >= 2) {
                int along = dice.Range(cell.x0 + 1, cell.x0 + cell.w - 2);
                if (Free(along, cell.y0) && Free(along, cell.y0 + 1))
                    p1[At(along, cell.y0)] = uint16_t(MAP1_STATIC + blocker);
            }
        }
    }

    static inline const std::vector<int> firstBlockers = {
        1, 2, 3, 5, 7, 8, 10, 11, 12, 13, 16, 17, 18, 22, 35, 36, 37, 39, 40, 45, 46};
    static inline const std::vector<int> secondBlockers = {
        1, 2, 3, 5, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 22, 35, 36, 37, 39, 44, 45, 46, 48, 50};
    static inline const std::vector<int> firstDecor = {0, 4, 9, 14, 15, 19, 23, 41, 42, 43, 44, 47};
    static inline const std::vector<int> secondDecor = {0, 4, 9, 14, 19, 23, 40, 41, 42, 43, 47};

    // Floor and ceiling pages, a pair per room; courtyards under a night sky keep an open roof.
    void FloorTextures() {
        if (!plan.floorTextures)
            return;
        p2.fill(0);
        for (auto& cell : cells) {
            if (!cell.used)
                continue;
            // Flagstones, boards, tiles, cobbles or a rug underfoot; boards, metal, beams or
            // plaster overhead.
            constexpr int floors[] = {0, 1, 2, 3, 5}, ceilings[] = {1, 4, 6, 7};
            int floorPage = 2 * (FIRST_FLAT_CODE - 1) + floors[dice.Below(5)];
            int ceilingPage = 2 * (FIRST_FLAT_CODE - 1) + 8 + ceilings[dice.Below(4)];
            bool openRoof = (plan.cornerFlags & 0x01) && cell.w * cell.h >= 40 && dice.Chance(0.5);
            uint16_t word = uint16_t(((openRoof ? 0 : ceilingPage) << 8) | floorPage);
            for (int y = cell.y0 - 1; y <= cell.y0 + cell.h; ++y)
                for (int x = cell.x0 - 1; x <= cell.x0 + cell.w; ++x)
                    p2[At(x, y)] = word;
        }
    }

    void Corner() { p0[At(N - 1, 0)] = plan.cornerFlags; }
};

} // namespace

Floor BuildFloor(const FloorPlan& plan) {
    Floor floor;
    Builder b(plan, floor);
    b.Lay();
    b.Tree();
    b.Roles();
    b.Locks();
    b.Loops();
    b.Areas();
    b.Walls();
    b.Openings();
    b.Start();
    b.Stage(floor.stage);
    b.ExitHall();
    b.Bosses();
    b.Items();
    b.Foes();
    b.Furnish();
    b.FloorTextures();
    b.Corner();
    floor.name = "Floor " + std::to_string(plan.mapIndex + 1);
    return floor;
}
