#pragma once
// The bot's paths: three path records (caches 0 and 1 have one each, 2 and 3 share the third), the active
// one with its search and its following, and the obstacles the paths keep clear of.
#include "game/ai/api/AIEnums.h"
#include "game/ai/bot/BotObstacles.h"
#include "game/ai/bot/BotPath.h"
#include "game/ai/bot/BotPathFollower.h"
#include "game/ai/bot/BotPathSearch.h"

#include <memory>
#include <vector>

namespace quor::gw::ai {

class WaypointList;

// What the paths read of the rest of the bot on each call.
struct BotWayInput {
    unsigned int equipment;
    int side;
    unsigned int changeTarget;
    WaypointList* waypoints;
    BotLodLevel lod;
};

class BotNavigation {
public:
    using Path = BotPath;
    using StallCounter = BotPathFollower::StallCounter;

    BotNavigation();
    ~BotNavigation();
    BotNavigation(const BotNavigation&) = delete;
    BotNavigation& operator=(const BotNavigation&) = delete;

    bool initPathfinding(const BotWayInput& way, const quor::tal2::Pos3& goal, int cache, float radius);
    bool updatePathfinding(const BotWayInput& way, const double& time, bool& pending, bool* noAStar);
    bool updatePath(const BotWayInput& way) { return mFollower.updatePath(way, paths()); }
    bool getNewIntermediatePathPos(const BotWayInput& way, bool& reachedEnd, MapPos& pos) {
        return mFollower.getNewIntermediatePathPos(way, paths(), mObstacles, reachedEnd, pos);
    }
    float getMaxPathPosRemovalDistance(unsigned int equipment) {
        return mFollower.getMaxPathPosRemovalDistance(equipment);
    }
    void forgetRemovalDistance() { mFollower.forgetRemovalDistance(); }
    bool reachedEndOfPath() const { return BotPathFollower::reachedEndOfPath(*mActive); }
    quor::tal2::Pos2 getCurrDesiredGoalPos() const { return mActive->goalXZ; }
    unsigned short getStrategicPathLength() const;
    unsigned short getStrategicPathPosition() const;
    MapPos getStrategicPathCoord(unsigned short i) const;
    void dropStrategicPathNode();
    unsigned short getLocalPathLength() const;
    int getLocalPathPosition() const;
    MapPos getLocalPathCoord(unsigned short i) const;
    int getCurrentPathCacheUsed() const { return mCacheUsed; }
    // The record of path cache 0, 1 or 2 (3 shares 2's); null for any other.
    const Path* getPathRecord(int cache) const;
    const StallCounter& getStallCounter() const { return mFollower.getStallCounter(); }
    bool isObstructed(unsigned int& total) const { return mFollower.isObstructed(total); }
    // Every path and the search go.
    void resetPathfinding();
    // The search resource goes back, if one is held.
    void releaseSearch();

    bool tryAddPotentialObstacle(const BotWayInput& way, unsigned int handle);
    BotObstacles& obstacles() { return mObstacles; }
    const BotObstacles& obstacles() const { return mObstacles; }

private:
    BotPathFollower::Paths paths() { return {mCaches, *mActive, mSearch}; }
    void setActiveCache(int cache);
    bool validateCachedPath(Path* path, unsigned int equipment, const MapPos& encodedGoal);
    bool initPathfinding(Path* path, unsigned int equipment, std::vector<quor::tal2::Pos3>& starts,
        const quor::tal2::Pos3& goal, int cache, float radius);
    // The active path is given up: no route until a new one starts.
    bool dropActivePath();
    void markObstaclesChanged();

    std::unique_ptr<Path> mCaches[3];
    Path* mActive = nullptr;
    int mCacheUsed = 0;
    std::vector<quor::tal2::Pos3> mStarts;
    BotObstacles mObstacles;
    BotPathSearch mSearch;
    BotPathFollower mFollower;
};

}  // namespace quor::gw::ai
