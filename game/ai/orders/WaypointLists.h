#pragma once
// The seven kinds of waypoint list: a bot's standing movement order. The move-to lists give up their points
// as the bot reaches them and tell when it has arrived; the patrol lists cycle through theirs; the altitude
// lists judge arrival within a box of the point for aircraft; the beach-landing lists lead landing craft to a
// landing zone, first to an approach point off the beach and then onto the beach. getUrgency both rates and
// advances a list.
#include "core/Vector.h"
#include "game/ai/api/BotOrders.h"

#include <list>
#include <utility>

namespace quor::gw::ai {

namespace strategic {
class AILandingZone;
class AIStrategicArea;
}  // namespace strategic

using quor::tal2::Pos3;

// A point with the strategic area it lies in (-1: none).
using AreaPoint = AreaWaypoints::value_type;

// The points of the move-to kinds and how they give them up.
class MovePoints {
public:
    MovePoints(float radius, std::list<AreaPoint> points);

    float getRadius() const { return mRadius; }
    std::list<AreaPoint>& points() { return mPoints; }
    const std::list<AreaPoint>& points() const { return mPoints; }
    std::list<Pos3> coords() const;
    // The first point; false without points.
    bool first(Pos3& out) const;
    // The reach of a point for the bot: the radius rounded up plus the bot's path-cell removal distance.
    float reach(Bot* bot) const;
    // The first point is passed on the way: dropped when the bot is within reach or inside its area, or
    // when it is blocked and has no area; redrawn inside its area when it is blocked there.
    void advance(const Pos3& pos, Bot* bot, WaypointList& list);
    // The blocked point is drawn anew inside the area for the side; the error is cleared.
    static void redraw(Pos3& point, strategic::AIStrategicArea& area, int side, WaypointList& list);
    // The strategic area of the id; null for -1 and any id that names no area.
    static strategic::AIStrategicArea* areaOf(int areaId);

private:
    float mRadius;
    std::list<AreaPoint> mPoints;
};

// What the two beach-landing kinds share: the zone, the bot vehicle's search type and whether it is in.
class LandingZoneGoal {
public:
    LandingZoneGoal(strategic::AILandingZone* zone, int searchType) : mZone(zone), mSearchType(searchType) {}

    // A beach point when in the zone, else an approach point 10 beyond the side opposite the beach.
    bool getGoalPoint(Pos3& out) const;
    // Whether the position counts as in the zone; goalChanged tells whether that changed.
    void update(bool inZone, WaypointList& list);
    float distanceSqr(const Pos3& pos) const;
    bool insideZone() const { return mInZone; }
    IAILandingZone* zone() const;
    bool hasZone() const { return mZone != nullptr; }

private:
    strategic::AILandingZone* mZone;
    int mSearchType;
    bool mInZone = false;
};

class WPMoveTo final : public WaypointList {
public:
    // Every point but the last has no area; the last one has areaId.
    WPMoveTo(float radius, unsigned int mode, const std::list<Pos3>& points, int areaId);
    WPMoveTo(float radius, unsigned int mode, const std::list<AreaPoint>& points);

    int getId() override { return WPKMoveTo; }
    bool getGoalPoint(Pos3& out) override { return mPoints.first(out); }
    std::list<Pos3> getCoords() override { return mPoints.coords(); }
    float getUrgency(const Pos3& pos, Bot* bot) override;
    float getWayPointRadius() const override { return mPoints.getRadius(); }
    const std::list<AreaPoint>& getPoints() const { return mPoints.points(); }

private:
    float lastPointUrgency(const Pos3& pos, Bot* bot, float reach);

    MovePoints mPoints;
};

class WPPatrol final : public WaypointList {
public:
    WPPatrol(float radius, unsigned int mode, const std::list<Pos3>& points);

    int getId() override { return WPKPatrol; }
    bool getGoalPoint(Pos3& out) override;
    std::list<Pos3> getCoords() override { return mPoints; }
    float getUrgency(const Pos3& pos, Bot* bot) override;
    float getWayPointRadius() const override { return mRadius; }

private:
    float mRadius;
    std::list<Pos3> mPoints;
};

class WPBeachLanding final : public WaypointList {
public:
    WPBeachLanding(strategic::AILandingZone* zone, float unused, int searchType, Bot* bot);

    int getId() override { return WPKBeachLanding; }
    bool getGoalPoint(Pos3& out) override { return mGoal.getGoalPoint(out); }
    float getUrgency(const Pos3& pos, Bot* bot) override;
    float getWayPointRadius() const override { return 10.0f; }
    IAILandingZone* getLandingZone() const override { return mGoal.zone(); }
    bool insideZone() const override { return mGoal.insideZone(); }

private:
    LandingZoneGoal mGoal;
};

class WPMoveToBeachLanding final : public WaypointList {
public:
    WPMoveToBeachLanding(strategic::AILandingZone* zone, float radius, int searchType, int unused,
        const std::list<AreaPoint>& points, Bot* bot);

    int getId() override { return WPKMoveToBeachLanding; }
    // The points first, then the zone's goals.
    bool getGoalPoint(Pos3& out) override;
    std::list<Pos3> getCoords() override { return mPoints.coords(); }
    float getUrgency(const Pos3& pos, Bot* bot) override;
    float getWayPointRadius() const override { return mPoints.getRadius(); }
    IAILandingZone* getLandingZone() const override { return mGoal.zone(); }
    bool insideZone() const override { return mGoal.insideZone(); }

private:
    LandingZoneGoal mGoal;
    MovePoints mPoints;
};

// What the aircraft lists share: a point counts as reached within radius on the ground and altitude in
// height; the move value goes to the aircraft's move statement. The radius is taken as given.
class AltitudeWaypoints : public WaypointList {
public:
    AltitudeWaypoints(float radius, float altitude, float moveValue, const std::list<Pos3>& points)
        : mRadius(radius), mAltitude(altitude), mMoveValue(moveValue), mPoints(points) {}

    // The first point; false without points.
    bool getGoalPoint(Pos3& out) override;
    std::list<Pos3> getCoords() override { return mPoints; }
    float getWayPointRadius() const override { return mRadius; }
    float getMoveValue() const override { return mMoveValue; }
    float getAltitude() const { return mAltitude; }

protected:
    float mRadius;
    float mAltitude;
    float mMoveValue;
    std::list<Pos3> mPoints;
};

class WPAltitudeMoveTo final : public AltitudeWaypoints {
public:
    WPAltitudeMoveTo(float radius, float altitude, float moveValue, unsigned int, const std::list<Pos3>& points)
        : AltitudeWaypoints(radius, altitude, moveValue, points) {}

    int getId() override { return WPKAltitudeMoveTo; }
    float getUrgency(const Pos3& pos, Bot* bot) override;

private:
    float mLastDistanceSqr = 1.0e9f;
};

class WPAltitudePatrol final : public AltitudeWaypoints {
public:
    WPAltitudePatrol(float radius, float altitude, float moveValue, unsigned int, const std::list<Pos3>& points)
        : AltitudeWaypoints(radius, altitude, moveValue, points) {}

    int getId() override { return WPKAltitudePatrol; }
    float getUrgency(const Pos3& pos, Bot* bot) override;
};

// Where a bot is when it gets no other order: the goal follows the bot.
class WPEmpty final : public WaypointList {
public:
    explicit WPEmpty(const Pos3& point) : mPoint(point) {}

    int getId() override { return WPKEmpty; }
    bool getGoalPoint(Pos3& out) override {
        out = mPoint;
        return true;
    }
    float getUrgency(const Pos3& pos, Bot*) override {
        mPoint = pos;
        setGoalChanged(true);
        return 0.0f;
    }

private:
    Pos3 mPoint;
};

// The module fills the makeWP* slots with these kinds while it runs and empties only those it filled.
void fillWaypointMakers();
void releaseWaypointMakers();

}  // namespace quor::gw::ai
