#pragma once
// What the console hands a bot to do: a waypoint list (to move to, to patrol, at an altitude for aircraft) or
// an order to run one behaviour. The bots' part makes the lists through the makers below and fills them; the
// bot that receives either owns it. While a maker is null no list of that kind can be made.
#include "core/Vector.h"

#include <list>
#include <utility>

namespace quor::gw::ai {

class Bot;
class IAILandingZone;

// The kinds of waypoint list.
enum WaypointListKind : int {
    WPKMoveTo = 1,
    WPKPatrol = 2,
    WPKBeachLanding = 3,
    WPKMoveToBeachLanding = 4,
    WPKAltitudeMoveTo = 6,
    WPKAltitudePatrol = 7,
    WPKEmpty = 8,
};

class WaypointList {
public:
    virtual ~WaypointList() = default;
    // A WaypointListKind.
    virtual int getId() = 0;
    // The point the list leads to; false when it has none.
    virtual bool getGoalPoint(quor::tal2::Pos3&) { return false; }
    // The list's points in order (none for the kinds without points).
    virtual std::list<quor::tal2::Pos3> getCoords() { return {}; }
    // How urgent following the list is for the bot from the position (0 for an empty list).
    virtual float getUrgency(const quor::tal2::Pos3&, Bot*) { return 0.0f; }
    // Set by the list when its goal changes, cleared by the generators that plan the way there. A new list
    // counts as changed, so that its first goal is planned.
    bool getGoalChanged() const { return mGoalChanged; }
    void setGoalChanged(bool changed) { mGoalChanged = changed; }

private:
    bool mGoalChanged = true;

public:
    // Set while the goal point is blocked (by an obstacle update), cleared at each update.
    virtual void setWayPointError(bool error) { mWayPointError = error; }
    virtual bool getWayPointError() const { return mWayPointError; }
    // How near a point counts as reached; 0 in the base.
    virtual float getWayPointRadius() const { return 0.0f; }
    // The aircraft lists' last setting of their move (the third float they are made with); 0 for the others.
    virtual float getMoveValue() const { return 0.0f; }
    // The beach-landing kinds' landing zone (not owned; null for the other kinds) and whether the bot is in it.
    virtual IAILandingZone* getLandingZone() const { return nullptr; }
    virtual bool insideZone() const { return false; }

private:
    bool mWayPointError = false;

public:
    // Set by the move-to lists once the bot has arrived; the strategic AI renews the orders of arrived bots.
    bool getFinished() const { return mFinished; }
    void setFinished(bool finished) { mFinished = finished; }

private:
    bool mFinished = false;
};

// The behaviour a bot is ordered to run, with the weights it runs it by (not owned).
struct BotOrder {
    float* weights = nullptr;
    unsigned char behaviour = 0;
};

// WPMoveTo (radius of at least 5, count, points, int), WPPatrol (radius of at least 5, count, points),
// WPAltitudeMoveTo and WPAltitudePatrol (three floats, count, points); each copies the points.
extern WaypointList* (*makeWPMoveTo)(float, unsigned int, const std::list<quor::tal2::Pos3>&, int);
extern WaypointList* (*makeWPPatrol)(float, unsigned int, const std::list<quor::tal2::Pos3>&);
extern WaypointList* (*makeWPAltitudeMoveTo)(float, float, float, unsigned int, const std::list<quor::tal2::Pos3>&);
extern WaypointList* (*makeWPAltitudePatrol)(float, float, float, unsigned int, const std::list<quor::tal2::Pos3>&);
// WPEmpty at the position: the list a bot gets when it is added.
extern WaypointList* (*makeWPEmpty)(const quor::tal2::Pos3&);

// The strategic areas' orders. Points that each name the strategic area (its id) they lie in, -1 for none.
using AreaWaypoints = std::list<std::pair<quor::tal2::Pos3, int>>;
// WPMoveTo over such points (radius of at least 5, count, points); WPBeachLanding (zone, a float, the
// path-finding search type, bot) and WPMoveToBeachLanding (zone, radius of at least 5, search type, an int,
// points, bot). The zone is not owned; the points are copied.
extern WaypointList* (*makeWPMoveToAreas)(float, unsigned int, const AreaWaypoints&);
extern WaypointList* (*makeWPBeachLanding)(IAILandingZone*, float, int, Bot*);
extern WaypointList* (*makeWPMoveToBeachLanding)(IAILandingZone*, float, int, int, const AreaWaypoints&, Bot*);

}  // namespace quor::gw::ai
