/*
 * Plans boat movement by picking one of three trees from the kind of the waypoint list. createPlan
 * keeps a plan of its behaviour until the goal changes, then drops it and dispatches: patrols to
 * patrolTree, landings inside the zone to landingTree, the rest to the standard move tree. Both
 * local trees collect their nodes in a PlanParts and test it for failure before nodes are linked,
 * so a failed allocation yields null instead of a partial tree.
 */
#include "game/ai/generator/BBPGotoWaypointBoat.h"

#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/GotoMoveTrees.h"
#include "game/ai/generator/PlanParts.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/plan/BAPAMoveToDirect.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"

#include <new>

namespace quor::gw::ai {

namespace {

// The landing run holds the pitch input down.
constexpr int kPitchInput = 1;
// The input's index becomes a bit mask: index 1 gives the value 2.
constexpr std::uint64_t kPitchControls = std::uint64_t(1) << kPitchInput;

}  // namespace

PlanGenerator* BBPGotoWaypointBoat::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPGotoWaypointBoat(behaviourId));
}

BotScript* BBPGotoWaypointBoat::createPlan(Bot* bot) {
    WaypointList* list = nullptr;
    VehicleReads boat;
    if (!isInitiated(bot) || !readOrders(bot, list, boat))
        return notInitiated(bot);
    // Only the flag counts here; unlike in followWaypoints, a waypoint error does not keep the old
    // plan once the goal has changed.
    if (holdsPlanOf(bot, behaviourId) && !list->getGoalChanged())
        return bot->getPlan();
    list->setGoalChanged(false);
    int kind = 0;
    Pos3 goal;
    // On failure the old plan is already dropped, so the next call gets past the keep test above
    // and tries again although the flag is cleared.
    if (!startAfresh(bot, *list, kind, goal))
        return nullptr;
    if (kind != WPKMoveTo && kind != WPKPatrol && kind != WPKBeachLanding && kind != WPKMoveToBeachLanding)
        return nullptr;
    if (kind == WPKPatrol)
        return patrolTree(bot, goal, boat, *list);
    // A landing list outside its zone falls through to the standard move, which brings the boat
    // towards the goal until a later plan can start the landing run.
    if ((kind == WPKBeachLanding || kind == WPKMoveToBeachLanding) && list->insideZone())
        return landingTree(bot, goal, boat, *list);
    return standardMoveTree(bot, goal, boat,
        gotoMoveEnd(GotoMover::Boat, GotoPath::Build, kind, 4.0f * boat.radius, list->getWayPointRadius()),
        GotoMover::Boat, behaviourId, this);
}

BotScript* BBPGotoWaypointBoat::patrolTree(Bot* bot, const Pos3& goal, const VehicleReads& boat, WaypointList& list) {
    const MoveEnd end =
        gotoMoveEnd(GotoMover::Boat, GotoPath::Build, WPKPatrol, 4.0f * boat.radius, list.getWayPointRadius());
    PlanParts parts;
    BAPStatement* move = goalMove(parts, bot, goal, boat, end, behaviourId);
    BAPStatement* look = boat.lookAhead ? lookAhead(parts, bot, boat, behaviourId) : nullptr;
    if (parts.failed())
        return nullptr;
    // The move and the look-ahead run side by side, and the group ends when either does, which
    // lets the serial go on to the reset.
    auto* legs = parts.add(new BAPCombinerParallel(behaviourId, false));
    auto* reset = parts.add(new BAPAResetControls(true, true, true, behaviourId));
    auto* serial = parts.add(new BAPCombinerSerial(behaviourId));
    if (parts.failed())
        return nullptr;
    parts.append(legs, move);
    if (look)
        parts.append(legs, look);
    parts.append(serial, legs);
    // The order matters: the reset has to follow the legs, or it would clear the controls before
    // the move instead of after it.
    parts.append(serial, reset);
    return parts.finish(parts.around(new BAPIWMoveTo(goal, serial, behaviourId), serial), this);
}

BotScript* BBPGotoWaypointBoat::landingTree(Bot* bot, const Pos3& goal, const VehicleReads& boat, WaypointList& list) {
    IAILandingZone* zone = list.getLandingZone();
    if (!zone)
        return nullptr;
    const Pos2 low = zone->getMinCorner(), high = zone->getMaxCorner();
    // The corners are ground-plane points, so their y becomes the world z. Corners (100, 200) and
    // (300, 260) give the centre (200, 0, 230). The wrapper reports this centre, while the run
    // itself steers at the goal.
    const Pos3 centre(0.5f * (low.x + high.x), 0.0f, 0.5f * (low.y + high.y));
    PlanParts parts;
    // With a condition that is false on every test, arrival does not end the direct move.
    BAPCondition* never = parts.add(new BAPConFalse());
    if (parts.failed())
        return nullptr;
    auto* run = parts.around(new BAPAMoveToDirect(bot, goal, boat.topSpeed, boat.topSpeed, never, boat.driveControls,
                                 behaviourId, false),
        never);
    BAPStatement* look = boat.lookAhead ? lookAhead(parts, bot, boat, behaviourId) : nullptr;
    if (parts.failed())
        return nullptr;
    // Press is constantly true while release and stop are constantly false, which keeps the pitch
    // input held for as long as the node runs.
    BAPCondition* press = parts.add(new BAPConTrue());
    BAPCondition* release = parts.add(new BAPConFalse());
    BAPCondition* stop = parts.add(new BAPConFalse());
    if (parts.failed())
        return nullptr;
    auto* bowDown =
        parts.around(new BAPATriggerContinously(kPitchInput, press, release, stop, kPitchControls, behaviourId), press,
            release, stop);
    auto* together = parts.add(new BAPCombinerParallel(behaviourId, false));
    BAPCondition* always = parts.add(new BAPConTrue());
    if (parts.failed())
        return nullptr;
    parts.append(together, run);
    if (look)
        parts.append(together, look);
    parts.append(together, bowDown);
    // Should one member end the parallel group, the loop starts all of them again, so the landing
    // run goes on until the plan is replaced.
    auto* loop = parts.around(new BAPFlowCWhile(always, together, false, behaviourId), always, together);
    auto* serial = parts.add(new BAPCombinerSerial(behaviourId));
    if (parts.failed())
        return nullptr;
    parts.append(serial, loop);
    return parts.finish(parts.around(new BAPIWMoveTo(centre, serial, behaviourId), serial), this);
}

}  // namespace quor::gw::ai
