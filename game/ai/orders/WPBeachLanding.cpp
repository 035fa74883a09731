/*
 * Leads landing craft in two phases, to an approach point while outside the zone and to a beach
 * point once inside. getUrgency measures the distance to the zone and sets the phase, which
 * getGoalPoint then reads; before the first update the goal is the approach point.
 */
#include "game/ai/orders/WaypointLists.h"
#include "game/ai/strategic/AILandingZone.h"

namespace quor::gw::ai {

namespace {

// Nearer than this (squared) a craft that came along points counts as in the zone.
constexpr float kNearZoneSqr = 10.0f;
constexpr float kApproachDistance = 10.0f;

}  // namespace

bool LandingZoneGoal::getGoalPoint(Pos3& out) const {
    if (!mZone)
        return false;
    quor::tal2::Pos2 p(0.0f, 0.0f);
    const bool found = mInZone ? mZone->getBeachPosition(mSearchType, p)
                               : mZone->getApproachPosition(mSearchType, p, kApproachDistance);
    // The plane's second coordinate becomes z and the height is 0. The point is written even when
    // the search fails, so the return value decides whether it counts.
    out = Pos3(p.x, 0.0f, p.y);
    return found;
}

void LandingZoneGoal::update(bool inZone, WaypointList& list) {
    const bool old = mInZone;
    mInZone = inZone;
    // Assigned on each call, so a change shows only until the next update.
    list.setGoalChanged(mInZone != old);
}

// Needs a zone; both urgency methods test hasZone first.
float LandingZoneGoal::distanceSqr(const Pos3& pos) const { return mZone->getDistanceSqr(pos); }

IAILandingZone* LandingZoneGoal::zone() const { return mZone; }

WPBeachLanding::WPBeachLanding(strategic::AILandingZone* zone, float, int searchType, Bot*) : mGoal(zone, searchType) {}

float WPBeachLanding::getUrgency(const Pos3& pos, Bot*) {
    if (getWayPointError() || !mGoal.hasZone())
        return 0.0f;
    // Only a distance of exactly zero counts as inside here, whereas WPMoveToBeachLanding accepts
    // a squared distance below 10, about 3.16 units.
    mGoal.update(mGoal.distanceSqr(pos) == 0.0f, *this);
    return 1.0f;
}

WPMoveToBeachLanding::WPMoveToBeachLanding(strategic::AILandingZone* zone, float radius, int searchType, int,
    const std::list<AreaPoint>& points, Bot*)
    : mGoal(zone, searchType), mPoints(radius, points) {}

bool WPMoveToBeachLanding::getGoalPoint(Pos3& out) { return mPoints.first(out) || mGoal.getGoalPoint(out); }

float WPMoveToBeachLanding::getUrgency(const Pos3& pos, Bot* bot) {
    mPoints.advance(pos, bot, *this);
    if (mPoints.points().empty() && mGoal.hasZone())
        mGoal.update(mGoal.distanceSqr(pos) < kNearZoneSqr, *this);
    return 1.0f;
}

}  // namespace quor::gw::ai
