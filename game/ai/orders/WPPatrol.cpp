/*
 * Keeps patrols going round their points without end and uses up the aircraft's move-to points
 * from the front. Each getUrgency compares the bot with the first point and may change the list,
 * so getGoalPoint gives the new target afterwards. While a waypoint error is set, the urgency is 0
 * and the list stays as it is.
 */
#include "game/ai/orders/WaypointLists.h"
#include "game/ai/util/PlaneGeometry.h"

namespace quor::gw::ai {

namespace {

float patrolRadius(float radius) { return radius > 5.0f ? radius : 5.0f; }

// The reached first point goes to the end of the round.
void rotateFirst(std::list<Pos3>& points, WaypointList& list) {
    // splice relinks the node without copying it. A single point stays where it is, yet the goal
    // is still reported as changed.
    points.splice(points.end(), points, points.begin());
    list.setGoalChanged(true);
}

bool firstOf(const std::list<Pos3>& points, Pos3& out) {
    if (points.empty())
        return false;
    out = points.front();
    return true;
}

}  // namespace

WPPatrol::WPPatrol(float radius, unsigned int, const std::list<Pos3>& points)
    : mRadius(patrolRadius(radius)), mPoints(points) {}

bool WPPatrol::getGoalPoint(Pos3& out) { return firstOf(mPoints, out); }

float WPPatrol::getUrgency(const Pos3& pos, Bot*) {
    // A round without points has nowhere to lead.
    if (getWayPointError() || mPoints.empty())
        return 0.0f;
    const Pos3& first = mPoints.front();
    // Height counts in full here: with radius 5, a point 4 away on the ground and 4 higher (16 +
    // 16 = 32, over 25) is not reached.
    const float dx = pos.x - first.x, dy = pos.y - first.y, dz = pos.z - first.z;
    if (dx * dx + dy * dy + dz * dz < mRadius * mRadius)
        rotateFirst(mPoints, *this);
    return 1.0f;
}

bool AltitudeWaypoints::getGoalPoint(Pos3& out) { return firstOf(mPoints, out); }

float WPAltitudePatrol::getUrgency(const Pos3& pos, Bot*) {
    if (getWayPointError() || mPoints.empty())
        return 0.0f;
    const Pos3& first = mPoints.front();
    const float dy = pos.y - first.y;
    // Ground distance and height are judged separately, and both limits are strict, so an altitude
    // of 0 would never let a point be reached.
    if (quor::tal2::distXZSqr(pos, first) < mRadius * mRadius && (dy < 0.0f ? -dy : dy) < mAltitude)
        rotateFirst(mPoints, *this);
    return 1.0f;
}

float WPAltitudeMoveTo::getUrgency(const Pos3& pos, Bot*) {
    if (getWayPointError())
        return 0.0f;
    if (mPoints.empty()) {
        setFinished(true);
        return 0.0f;
    }
    const Pos3& first = mPoints.front();
    // The measures are taken before pop_front below destroys the point that first refers to.
    const float d2 = quor::tal2::distXZSqr(pos, first);
    const float dy = pos.y - first.y;
    const float dy2 = dy * dy;
    const float r2 = mRadius * mRadius;
    const float h2 = mAltitude * mAltitude;
    const bool inBox = d2 < r2 && dy2 < h2;
    // The last point is not popped; inside the box the urgency sinks as the aircraft closes in.
    // Radius 30 and altitude 40 with d2 = 400 and dy2 = 225 give 625 / 2500 = 0.25.
    if (mPoints.size() == 1)
        return inBox ? (d2 + dy2) / (r2 + h2) : 1.0f;
    // A point farther than the one before was passed on the way: it goes too.
    if (inBox || mLastDistanceSqr < d2) {
        mPoints.pop_front();
        setGoalChanged(true);
    }
    mLastDistanceSqr = d2;
    // Over or under the point but outside the height band, the urgency grows with the height error
    // and can pass 1: with the same limits, d2 = 400 and a height difference of 50 give 2900 /
    // 2500 = 1.16.
    return d2 < r2 && dy2 > h2 ? (d2 + dy2) / (r2 + h2) : 1.0f;
}

}  // namespace quor::gw::ai
