#include "world/player/game_state.h"

#include "world/play_state.h"

gamestatestruct gamestate;
objstruct* LastAttacker;
objstruct* killerobj;

void NewGame(int difficulty, int episode) {
    gamestate = gamestatestruct{};
    gamestate.skill = static_cast<int16_t>(difficulty);
    gamestate.episodenum = static_cast<int16_t>(episode);
    gamestate.livesleft = 3;
    gamestate.healthpct = 100;
    gamestate.ammocount = 8;
    gamestate.nextlifeat = EXTRAPOINTS;
    gamestate.topweapon = gamestate.curweapon = gamestate.pickedweapon = WPN_SIDEARM;
    startgame = true;
}
