#pragma once
// Following a bot's active path: the step requests of the cells the bot reaches or passes, the cell to steer
// to (the farthest of the next few in sight), the re-plan around new obstacles, and stall detection.
#include "game/ai/api/MapPos.h"
#include "game/ai/bot/BotPath.h"

#include "core/Vector.h"

#include <memory>
#include <span>
#include <vector>

namespace quor::gw::ai {

class BotObstacles;
class BotPathSearch;
struct BotWayInput;

class BotPathFollower {
public:
    // Stepped by the path following; total is what isObstructed reads.
    struct StallCounter {
        unsigned int count = 0;
        unsigned int total = 0;
    };
    // The paths' records, the active one among them, and the search it may hold.
    struct Paths {
        std::span<const std::unique_ptr<BotPath>> records;
        BotPath& active;
        BotPathSearch& search;
    };

    // Steps each path the body reached; true when the active path steps.
    bool updatePath(const BotWayInput& way, const Paths& paths);
    bool getNewIntermediatePathPos(const BotWayInput& way, const Paths& paths, const BotObstacles& kept,
        bool& reachedEnd, MapPos& pos);
    float getMaxPathPosRemovalDistance(unsigned int equipment);
    // The next call measures the body again.
    void forgetRemovalDistance() { mMaxRemovalDistance = 0.0f; }
    static bool reachedEndOfPath(const BotPath& active);
    const StallCounter& getStallCounter() const { return mStall; }
    bool isObstructed(unsigned int& total) const;
    // A new path starts the count again; reset forgets the total too.
    void restartStallCount() { mStall.count = 0; }
    void resetStallCounter() { mStall = StallCounter(); }

private:
    int checkAgainstPath(const BotPath& path, const quor::tal2::Pos3& centre, float radius) const;
    void stepInPath(BotPath& path, const BotPath& active);

    float mMaxRemovalDistance = -1.0f;
    StallCounter mStall;
    std::vector<quor::tal2::Pos3> mStarts;
};

}  // namespace quor::gw::ai
