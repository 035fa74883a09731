#pragma once
// The objects the bot's paths keep clear of (it owns their records) with their avoidance circles, and the
// objects that may lie below the bot.
#include "core/Vector.h"

#include <map>
#include <utility>
#include <vector>

namespace quor::gw::ai {

class WaypointList;
struct BotPotentialObstacle;

class BotObstacles {
public:
    using Circle = std::pair<quor::tal2::Pos2, float>;

    BotObstacles() = default;
    ~BotObstacles();
    BotObstacles(const BotObstacles&) = delete;
    BotObstacles& operator=(const BotObstacles&) = delete;

    // True when the obstacle is in the map now (also when it was before); added tells that it is new. The
    // change target is compared as its primary object.
    bool tryAdd(unsigned int handle, unsigned int equipment, int side, unsigned int changeTarget, bool& added);
    // The old, far, fast and gone obstacles go and the circles are rebuilt; the waypoint list is flagged when
    // its goal lies in one. True when the change target was among those that went.
    bool update(unsigned int equipment, int side, unsigned int changeTarget, WaypointList* waypoints);
    // Every record goes back to its pool.
    void drop();
    bool empty() const { return mObstacles.empty(); }
    std::vector<unsigned int> getPotentialObstacles(unsigned int equipment) const;
    const std::vector<Circle>& getAvoidCircles() const { return mCircles; }
    // The local search takes the circles to keep out of.
    std::vector<Circle>* searchCircles() { return mCircles.empty() ? nullptr : &mCircles; }
    const std::map<unsigned int, BotPotentialObstacle*>& getRecords() const { return mObstacles; }
    std::vector<unsigned int> getObjectsPotentiallyBelowBot(unsigned int equipment, int side);

private:
    std::map<unsigned int, BotPotentialObstacle*> mObstacles;
    std::vector<Circle> mCircles;
    std::vector<unsigned int> mBelow;
};

}  // namespace quor::gw::ai
