#pragma once
// GameState: what the running game's server and client and their parts share of it: its status and mode,
// its player and time limits and the teams' tickets, and what the level's scripts set (the teams' skins and
// kits, the combat area, the time allowed outside it, the name tags, bots on the level, spawning at the
// camera), with the reconnect password and the remote administration switch. Their defaults are here.
#include "game/api/GamePlayMode.h"

#include <array>
#include <map>
#include <string>

namespace quor::gw {

struct GameState {
    // The team's (1 or 2) tickets; 0 for any other team.
    int ticketsOf(unsigned int team) const { return team == 1 || team == 2 ? tickets[team - 1] : 0; }
    // The team's skin template, or an empty text.
    std::string teamSkinOf(int team) const {
        auto skin = teamSkins.find(team);
        return skin == teamSkins.end() ? std::string() : skin->second;
    }

    // 1 playing, 2 end of game, 3 pre-game (GameStatus.h).
    int status = 0;
    GamePlayMode mode = GPM_CTF;
    int maxPlayers = 0;
    int minPlayers = 2;
    bool minPlayersUsed = false;
    unsigned int timeLimit = 0;
    std::array<int, 2> tickets{};
    unsigned char timeAllowedOutsideWorld = 0;
    float nameTagDistance = 50.0f;
    float nameTagScopeDistance = 300.0f;
    bool useActiveCombatArea = false;
    // x0, z0, width, depth in the horizontal plane.
    std::array<float, 4> activeCombatArea{};
    bool aiLevel = false;
    bool spawnAtCameraPosition = false;
    bool debugFreeCameraEnter = false;
    // Skin templates by team; kit templates by team * 256 + kit slot. The first name given for a key stays.
    std::map<int, std::string> teamSkins;
    std::map<unsigned int, std::string> kits;
    std::string reconnectPassword;
    std::string remoteConsolePassword;
    bool remoteConsoleActive = false;
};

}  // namespace quor::gw
