#pragma once
// The bots' level of detail: each bot is Full, Medium or Light by its distance to the cameras of the human
// players, measured against a radius per player that grows with the player's speed and the camera's zoom.
// The work is spread over frames: at most three player refreshes and four bot classifications count per
// frame. The first manager made is the current one (aiLODManager).
#include "core/Vector.h"
#include "game/ai/api/AIRegistries.h"

#include <map>
#include <memory>
#include <set>

namespace quor::gw::ai {

class AIPlayer;
class Bot;
class ManagerWorld;

class AILODManager final : public IAILODManager {
public:
    using IPlayer = quor::tal2::world::IPlayer;

    struct PlayerLODStats {
        quor::tal2::Pos3 cameraPosition{0.0f, 0.0f, 0.0f};
        std::unique_ptr<AIPlayer> aiPlayer;
        float lodRadius = 0.0f;
    };

    // Refreshes every player at once.
    AILODManager(float basicLodDistance, float speedFactor);
    AILODManager(float basicLodDistance, float speedFactor, ManagerWorld& world);
    ~AILODManager();
    AILODManager(const AILODManager&) = delete;
    AILODManager& operator=(const AILODManager&) = delete;
    // The creation hook's maker.
    static IAILODManager* create(float basicLodDistance, float speedFactor);

    void updatePlayers() override;
    void updateBots() override;
    void updateAllPlayers();
    // False for a computer player or a game player that is not connected; always true with detail off.
    bool updatePlayer(IPlayer* player);
    // False when the bot is dead or its equipment has no record (it stays Light).
    bool updateBot(Bot* bot);
    void removePlayer(IPlayer* player) override;
    bool lodEnable() override { return mLodEnabled; }
    void lodEnable(bool on) override { mLodEnabled = on; }
    float getBasicLODDistance() override { return mBasicLodDistance; }
    float getCreatedLODDistance() override { return mCreatedLodDistance; }
    void setBasicLODDistance(float distance) override { mBasicLodDistance = distance; }
    // Runs updatePlayers once, forgets every player and turns detail on.
    void reset() override;

    const std::map<int, PlayerLODStats>& getPlayerStats() const { return mPlayerStats; }
    int getPlayerCursor() const { return mPlayerCursor; }

private:
    // Drops the records of players the pass did not refresh, and starts the next pass.
    void endPass();

    ManagerWorld& mWorld;
    std::map<int, PlayerLODStats> mPlayerStats;
    std::set<int> mUpdatedPlayers;
    float mBasicLodDistance;
    float mSpeedFactor;
    float mCreatedLodDistance;
    bool mLodEnabled = true;
    int mPlayerCursor = -1;
    unsigned int mBotCursor = 0;
};

}  // namespace quor::gw::ai
