#pragma once
// The goto-waypoint generators' common base, with the initialisation the move-to behaviour calls; a
// generator that builds a plan clears the goal-changed flag of the bot's waypoint list.
#include "core/Vector.h"
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

enum class GotoMover : int;
class WaypointList;
struct VehicleReads;

class BBPGotoWaypoint : public BBPPattern {
public:
    virtual void init(Bot* bot) { forceInitiated(bot); }

protected:
    // The paths that ground vehicles and soldiers share. A plan of the behaviour is kept while the list's
    // goal is unchanged or blocked; for a new goal a move-wrapped plan is kept when the goal lies beyond
    // 4 x top speed of the plan's target (ground) or within it (soldier), and rebuilt otherwise.
    BotScript* followWaypoints(Bot* bot, int behaviourId, GotoMover mover);
    // The bot's waypoint list and the vehicle it drives; false when either is missing, and the bot is then
    // left as one that is not initiated.
    static bool readOrders(Bot* bot, WaypointList*& list, VehicleReads& vehicle);
    // Drops the bot's plan and plan state for a new one: the list's kind and goal; false when the goal is
    // blocked or there is none.
    static bool startAfresh(Bot* bot, WaypointList& list, int& kind, quor::tal2::Pos3& goal);
};

}  // namespace quor::gw::ai
