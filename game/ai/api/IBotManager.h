#pragma once
// The bot manager and the level's predefined bot placements, as the game server's bot filling asks them:
// how many bots there are, and whether a placement spawned a bot for a team. Each object fills its slot
// when it is made and empties it when it goes; null while there is none.
#include "core/Vector.h"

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

// The bots' radio: a radio message (message id, the sender's team and id, where it was sent, its reach, team
// radio) that the bots within reach, or the sender's team, hear.
class IAIRadio {
public:
    virtual void sendMessage(int messageId, int team, int playerId, const quor::tal2::Pos3& position, float radius,
        bool teamRadio) = 0;

protected:
    ~IAIRadio() = default;
};

// IBotManager::instance.
extern IBotManager* botManager;
extern IBotPlacementManager* botPlacementManager;
// AIRadio's current instance.
extern IAIRadio* aiRadio;

}  // namespace quor::gw::ai
