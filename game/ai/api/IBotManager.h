#pragma once
// The bot manager and the level's predefined bot placements, as the game server's bot filling asks them:
// how many bots there are, and whether a placement spawned a bot for a team. Each object fills its slot
// when it is made and empties it when it goes; null while there is none.
namespace quor::gw::ai {

class IBotManager {
public:
    virtual int getBotCount() = 0;

protected:
    ~IBotManager() = default;
};

class IBotPlacementManager {
public:
    // True when the level's placements spawned a bot for the team.
    virtual bool spawnBot(int team) = 0;

protected:
    ~IBotPlacementManager() = default;
};

// IBotManager::instance.
extern IBotManager* botManager;
extern IBotPlacementManager* botPlacementManager;

}  // namespace quor::gw::ai
