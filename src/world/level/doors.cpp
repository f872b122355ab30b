#include "world/level/doors.h"

#include "base/quit.h"
#include "sound/sound.h"
#include "world/actors/actor.h"
#include "world/level/positional_sound.h"
#include "world/play_state.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

std::array<doorobjstruct, MAXDOORS> doorobjlist;
doorobjstruct* lastdoorobj = doorobjlist.data();
int16_t doornum;
std::array<uint16_t, MAXDOORS> doorposition;

std::array<std::array<uint8_t, NUMAREAS>, NUMAREAS> areaconnect;
std::array<uint8_t, NUMAREAS> areabyplayer;

namespace {

constexpr int DOORSPEED = 1024; // opening per tic, both ways: 64 tics from shut to open
constexpr int OPENTICS = 300;   // tics a door stands open before it tries to close

fixed CentreOf(int tile) {
    return (tile << TILESHIFT) + TILEHALF;
}

// The two areas a door joins: east and west of a vertical door, north and south of a horizontal
// one. A door counts only when both are areas; beside the border one side lies outside and never
// is.
struct DoorAreas {
    uint8_t a1, a2;
    bool counts;
};
DoorAreas AreasOf(const doorobjstruct& door) {
    int x = door.cellx, y = door.celly;
    uint16_t w1 = door.isvertical ? MapWord(0, x + 1, y) : MapWord(0, x, y - 1);
    uint16_t w2 = door.isvertical ? MapWord(0, x - 1, y) : MapWord(0, x, y + 1);
    uint8_t a1 = AreaOfWord(w1), a2 = AreaOfWord(w2);
    return {a1, a2, IsArea(a1) && IsArea(a2)};
}

void ChangeConnection(const DoorAreas& areas, int change) {
    areaconnect[areas.a1][areas.a2] =
        static_cast<uint8_t>(areaconnect[areas.a1][areas.a2] + change);
    areaconnect[areas.a2][areas.a1] =
        static_cast<uint8_t>(areaconnect[areas.a2][areas.a1] + change);
    if (IsArea(player->area))
        ConnectAreas();
}

bool PlayerIsIn(int x, int y) {
    return player->cellx == x && player->celly == y;
}

// Whether a body reaches into cell `tile` from the side, along one axis.
bool Reaches(fixed position, fixed offset, int tile) {
    return ((position + offset) >> TILESHIFT) == tile;
}

bool ActorReaches(int cellx, int celly, bool alongX, fixed offset, int tile) {
    actorcell cell = actorat.At(cellx, celly);
    if (!cell.HasActor())
        return false;
    const objstruct* actor = cell.Actor();
    return Reaches(alongX ? actor->posx : actor->posy, offset, tile);
}

// Someone stands in the doorway or reaches into it, so the door must not close.
bool DoorwayBlocked(const doorobjstruct& door) {
    int x = door.cellx, y = door.celly;
    if (!actorat[x][y].IsEmpty() || PlayerIsIn(x, y))
        return true;
    if (door.isvertical) {
        if (player->celly == y &&
            (Reaches(player->posx, PLAYERSIZE, x) || Reaches(player->posx, -PLAYERSIZE, x)))
            return true;
        return ActorReaches(x - 1, y, true, PLAYERSIZE, x) ||
               ActorReaches(x + 1, y, true, -PLAYERSIZE, x);
    }
    if (player->cellx == x &&
        (Reaches(player->posy, PLAYERSIZE, y) || Reaches(player->posy, -PLAYERSIZE, y)))
        return true;
    return ActorReaches(x, y - 1, false, PLAYERSIZE, y) ||
           ActorReaches(x, y + 1, false, -PLAYERSIZE, y);
}

void RecursiveConnect(int area) {
    for (int i = 0; i < NUMAREAS; ++i) {
        if (areaconnect[area][i] && !areabyplayer[i]) {
            areabyplayer[i] = 1;
            RecursiveConnect(i);
        }
    }
}

// The walls beside a door show its frame. Only wall cells take the mark: on open floor or another
// door it would turn the cell into something else.
void MarkJamb(int x, int y) {
    if (InsideMap(x, y) && tilemap[x][y] >= 1 && tilemap[x][y] < TM_JAMBBIT)
        tilemap[x][y] |= TM_JAMBBIT;
}

void DoorOpen(int door) {
    doorobjstruct& d = doorobjlist[door];
    d.opentics = static_cast<int16_t>(d.opentics + tics);
    if (d.opentics >= OPENTICS)
        CloseDoor(door); // a refused close is tried again next frame
}

void DoorOpening(int door) {
    doorobjstruct& d = doorobjlist[door];
    if (doorposition[door] == 0) {
        DoorAreas areas = AreasOf(d);
        if (areas.counts) {
            ChangeConnection(areas, +1);
            if (areabyplayer[areas.a1])
                PlaySoundLocGlobal(SND_DOOROPEN, CentreOf(d.cellx), CentreOf(d.celly));
        }
    }

    uint32_t position = doorposition[door] + tics * DOORSPEED;
    if (position >= DOOROPEN) {
        position = DOOROPEN;
        d.opentics = 0;
        d.motion = DM_OPEN;
        actorat[d.cellx][d.celly] = actorcell{};
    }
    doorposition[door] = static_cast<uint16_t>(position);
}

void DoorClosing(int door) {
    doorobjstruct& d = doorobjlist[door];
    if (!actorat[d.cellx][d.celly].Is(static_cast<uint8_t>(AT_DOORBIT | door)) ||
        PlayerIsIn(d.cellx, d.celly)) {
        OpenDoor(door);
        return;
    }

    int32_t position =
        static_cast<int32_t>(doorposition[door]) - static_cast<int32_t>(tics) * DOORSPEED;
    if (position > 0) {
        doorposition[door] = static_cast<uint16_t>(position);
        return;
    }

    d.motion = DM_SHUT;
    DoorAreas areas = AreasOf(d);
    if (areas.counts)
        ChangeConnection(areas, -1);
    doorposition[door] = 0;
}

} // namespace

void InitDoorList() {
    for (auto& row : areaconnect)
        row.fill(0);
    areabyplayer.fill(0);
    lastdoorobj = doorobjlist.data();
    doornum = 0;
}

void SpawnDoor(int tilex, int tiley, signed char vertical, int lock) {
    if (doornum == MAXDOORS)
        Quit("64+ doors on level!");

    doorobjstruct& door = *lastdoorobj;
    door.motion = DM_SHUT;
    door.cellx = static_cast<uint8_t>(tilex);
    door.celly = static_cast<uint8_t>(tiley);
    door.isvertical = vertical;
    door.lockkind = static_cast<uint8_t>(lock);
    doorposition[doornum] = 0;

    uint8_t code = static_cast<uint8_t>(TM_DOORBIT | doornum);
    tilemap[tilex][tiley] = code;
    actorat[tilex][tiley] = actorcell::Code(code);

    // The doorway belongs to the area of the room on its west or north side.
    SetMapWord(0, tilex, tiley,
               vertical ? MapWord(0, tilex - 1, tiley) : MapWord(0, tilex, tiley - 1));

    if (vertical) {
        MarkJamb(tilex, tiley - 1);
        MarkJamb(tilex, tiley + 1);
    } else {
        MarkJamb(tilex - 1, tiley);
        MarkJamb(tilex + 1, tiley);
    }

    ++doornum;
    ++lastdoorobj;
}

void OpenDoor(int door) {
    if (doorobjlist[door].motion == DM_OPEN)
        doorobjlist[door].opentics = 0;
    else
        doorobjlist[door].motion = DM_OPENING;
}

void CloseDoor(int door) {
    doorobjstruct& d = doorobjlist[door];
    if (DoorwayBlocked(d))
        return;

    // A door cell without an area code is heard by nobody.
    if (AreaConnected(AreaOfWord(MapWord(0, d.cellx, d.celly))))
        PlaySoundLocGlobal(SND_DOORCLOSE, CentreOf(d.cellx), CentreOf(d.celly));
    d.motion = DM_SHUTTING;
    actorat[d.cellx][d.celly] = actorcell::Code(static_cast<uint8_t>(AT_DOORBIT | door));
}

void OperateDoor(int door) {
    doorobjstruct& d = doorobjlist[door];
    if (d.lockkind >= LOCK_KEY1 && d.lockkind <= LOCK_KEY4 &&
        !(gamestate.keybits & (1 << (d.lockkind - LOCK_KEY1)))) {
        SD_PlaySound(SND_REFUSED);
        return;
    }
    switch (d.motion) {
    case DM_OPEN:
    case DM_OPENING:
        CloseDoor(door);
        break;
    case DM_SHUT:
    case DM_SHUTTING:
        d.motion = DM_OPENING;
        break;
    }
}

void MoveDoors() {
    if (gamestate.inending)
        return; // the episode end freezes every door where it is
    for (int door = 0; door < doornum; ++door) {
        switch (doorobjlist[door].motion) {
        case DM_OPEN:
            DoorOpen(door);
            break;
        case DM_OPENING:
            DoorOpening(door);
            break;
        case DM_SHUTTING:
            DoorClosing(door);
            break;
        }
    }
}

void InitAreas() {
    areabyplayer.fill(0);
    if (IsArea(player->area))
        areabyplayer[player->area] = 1;
}

void ConnectAreas() {
    areabyplayer.fill(0);
    areabyplayer[player->area] = 1;
    RecursiveConnect(player->area);
}
