#pragma once
// The bot manager and the level's predefined bot placements, as the game server's bot filling asks them:
// how many bots there are, and whether a placement spawned a bot for a team. Each object fills its slot
// when it is made and empties it when it goes; null while there is none.
namespace quor::tal2::world {
class IPlayer;
class IPlayerControlObject;
}

namespace quor::gw::ai {

class IAIObject;

class IBotManager {
public:
    virtual int getBotCount() = 0;
    // A bot's life and seat as the game server reports them (the AI object of the vehicle, or null).
    virtual void setBotIsAlive(int) {}
    virtual void setBotIsDead(int) {}
    virtual void setBotChangedVehicle(int, IAIObject*) {}
    // The control object the bot wants to enter, or null.
    virtual quor::tal2::world::IPlayerControlObject* getBotRequestedPlayerControlObject(quor::tal2::world::IPlayer*) {
        return nullptr;
    }
    // The human asks the bot to leave its seat for him.
    virtual void playerRequestPlayerControlObject(quor::tal2::world::IPlayer*, quor::tal2::world::IPlayer*) {}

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
