/*
 * Leads a bot along points that are used up from the front. While two or more remain, getUrgency
 * lets MovePoints::advance drop or redraw the first and returns 1; the last one is rated by
 * lastPointUrgency, which also decides whether the order is finished. The list's waypoint error
 * marks a blocked point and is cleared once the point is replaced or dropped.
 */
#include "game/ai/api/IBotManager.h"
#include "game/ai/orders/WaypointLists.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/util/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

namespace {

float atLeastFive(float radius) { return radius > 5.0f ? radius : 5.0f; }

std::list<AreaPoint> pairedWithLastArea(const std::list<Pos3>& points, int areaId) {
    std::list<AreaPoint> paired;
    for (const Pos3& point : points)
        paired.emplace_back(point, -1);
    // back() needs at least one element; with no points the area id is simply not used.
    if (!paired.empty())
        paired.back().second = areaId;
    return paired;
}

}  // namespace

MovePoints::MovePoints(float radius, std::list<AreaPoint> points)
    : mRadius(atLeastFive(radius)), mPoints(std::move(points)) {}

std::list<Pos3> MovePoints::coords() const {
    std::list<Pos3> out;
    for (const AreaPoint& point : mPoints)
        out.push_back(point.first);
    return out;
}

bool MovePoints::first(Pos3& out) const {
    if (mPoints.empty())
        return false;
    out = mPoints.front().first;
    return true;
}

// A radius of 7.2 and a removal distance of 3 give 8 + 3 = 11.
float MovePoints::reach(Bot* bot) const { return std::ceil(mRadius) + bot->getMaxPathPosRemovalDistance(); }

strategic::AIStrategicArea* MovePoints::areaOf(int areaId) {
    return areaId == -1 ? nullptr : aiStrategicObjectManagerImpl()->getStrategicArea(areaId);
}

void MovePoints::redraw(Pos3& point, strategic::AIStrategicArea& area, int side, WaypointList& list) {
    quor::tal2::Vec2 drawn(0.0f, 0.0f);
    area.randomizePos(side, 0.9f, drawn);
    // Only x and z are replaced; the point keeps its old height.
    point.x = drawn.x;
    point.z = drawn.y;
    list.setWayPointError(false);
}

void MovePoints::advance(const Pos3& pos, Bot* bot, WaypointList& list) {
    if (mPoints.empty())
        return;
    AreaPoint& first = mPoints.front();
    const float r = reach(bot);
    // Distance is tested first, so a point within reach is dropped even when it is also marked as
    // blocked.
    bool drop = quor::tal2::distXZSqr(pos, first.first) < r * r;
    if (!drop) {
        if (strategic::AIStrategicArea* area = areaOf(first.second)) {
            if (area->isInside(quor::tal2::Vec3(pos)))
                drop = true;
            else if (list.getWayPointError())
                redraw(first.first, *area, bot->getSide(), list);
        } else {
            // Without an area there is nowhere to draw a replacement from, so a blocked point is
            // given up.
            drop = list.getWayPointError();
        }
    }
    if (drop) {
        mPoints.pop_front();
        list.setGoalChanged(true);
        // The error belonged to the dropped point; left set, it would make the next call treat the
        // following point as blocked.
        list.setWayPointError(false);
    }
}

WPMoveTo::WPMoveTo(float radius, unsigned int, const std::list<Pos3>& points, int areaId)
    : mPoints(radius, pairedWithLastArea(points, areaId)) {}

WPMoveTo::WPMoveTo(float radius, unsigned int, const std::list<AreaPoint>& points) : mPoints(radius, points) {}

float WPMoveTo::getUrgency(const Pos3& pos, Bot* bot) {
    if (mPoints.points().empty()) {
        setFinished(true);
        return 0.0f;
    }
    // The last point bypasses advance and so stays in the list as the goal, even after arrival.
    if (mPoints.points().size() == 1)
        return lastPointUrgency(pos, bot, mPoints.reach(bot));
    mPoints.advance(pos, bot, *this);
    return 1.0f;
}

float WPMoveTo::lastPointUrgency(const Pos3& pos, Bot* bot, float reach) {
    AreaPoint& last = mPoints.points().front();
    float d2 = quor::tal2::distXZSqr(pos, last.first);
    const float r2 = reach * reach;
    if (d2 < r2) {
        setFinished(true);
        setWayPointError(false);
        return 0.0f;
    }
    float k = getWayPointError() ? 0.0f : 1.0f;
    if (strategic::AIStrategicArea* area = MovePoints::areaOf(last.second)) {
        const int side = bot->getSide();
        // An area the side does not own doubles the urgency, even when the bot is already inside
        // it or the point is blocked.
        if (area->getStatus(side) != StatusMap::Owned) {
            k = 2.0f;
        } else if (area->isInside(quor::tal2::Vec3(pos))) {
            k = 0.0f;
            d2 = 0.0f;
        } else {
            k = 1.0f;
            const float radius = area->getRadius(side);
            // Squares are subtracted, so this is a measure and not the distance to the edge: 50
            // away with radius 30 gives 2500 - 900 = 1600. It can fall below zero, which the clamp
            // at the end catches.
            d2 -= radius * radius;
        }
        // The redraw follows the measuring, so this call still rates the old point.
        if (getWayPointError())
            MovePoints::redraw(last.first, *area, side, *this);
    }
    // Set anew on each call, so it can return to false. With a reach of 10 the order is finished
    // below a squared distance of 200, and the factor k applies in full from 400 on; 200 gives
    // half of it.
    setFinished(d2 < 2.0f * r2);
    return k * std::clamp(d2 / (4.0f * r2), 0.1f, 1.0f);
}

}  // namespace quor::gw::ai
