#pragma once
// The registries of the strategic AI and the bots' level of detail that AI.kill empties but does not delete:
// the landing zones, the level-of-detail manager and the strategies. Each object fills its slot when it is
// made and empties it when it goes; null while there is none.
#include "core/Vector.h"

#include <string>
#include <vector>

namespace quor::tal2::world {
class IPlayer;
}

namespace quor::gw::ai {

class IAILandingZone;
class Strategy;

class IAILandingZoneManager {
public:
    virtual void reset() = 0;
    // Every zone, in the order they were made.
    virtual std::vector<IAILandingZone*> getLandingZones() { return {}; }
    // The zone indexed under the name (the first made of that name), or null.
    virtual IAILandingZone* getAILandingZone(const std::string&) { return nullptr; }
    // Whether some zone holds the position (its x and z).
    virtual bool isInsideLandingZone(const quor::tal2::Pos3&) { return false; }

protected:
    ~IAILandingZoneManager() = default;
};

class IAILODManager {
public:
    virtual void reset() = 0;
    // Once per AI tick, the players' then the bots' levels of detail.
    virtual void updatePlayers() {}
    virtual void updateBots() {}
    // The current basic distance, and the one it was made with.
    virtual float getBasicLODDistance() { return 0.0f; }
    virtual float getCreatedLODDistance() { return 0.0f; }
    virtual void setBasicLODDistance(float) {}
    // A player leaves the game: the manager forgets it.
    virtual void removePlayer(quor::tal2::world::IPlayer*) {}
    // Whether the levels of detail are switched on (they are when it is made).
    virtual bool lodEnable() { return false; }
    virtual void lodEnable(bool) {}

protected:
    ~IAILODManager() = default;
};

class IStrategyManager {
public:
    virtual void reset() = 0;
    // The strategy of that name, or null.
    virtual Strategy* getStrategy(const std::string&) { return nullptr; }

protected:
    ~IStrategyManager() = default;
};

extern IAILandingZoneManager* aiLandingZoneManager;
extern IAILODManager* aiLODManager;
extern IStrategyManager* strategyManager;
// Makes the level-of-detail manager with its basic distance and second distance; it fills aiLODManager
// itself and lives until the program ends. Null until one is linked in.
extern IAILODManager* (*createAILODManager)(float basicDistance, float second);

// The slots' managers as the AI's own classes (the program's own, made with its statics, unless a test put
// another there); null when a slot holds none of that class.
namespace strategic {
class AILandingZoneManager;
class StrategyManager;
}  // namespace strategic
strategic::AILandingZoneManager* aiLandingZoneManagerImpl();
strategic::StrategyManager* strategyManagerImpl();

}  // namespace quor::gw::ai
