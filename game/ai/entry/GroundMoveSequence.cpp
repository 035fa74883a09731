/*
 * Runs one tick of a driving move as a chain of checks, each of which can end the tick early:
 * statement, vehicle and input, views, target, next point. Only when all pass does it measure the
 * way to the point and call the rule set's arrive or steer. The physics wake-up sits in the
 * middle, which is why views and target can be tested on either side of it.
 */
#include "game/ai/entry/GroundMoveSequence.h"

#include "core/Debug.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/EntryEquipment.h"
#include "game/ai/plan/ConditionReads.h"
#include "game/ai/entry/EntryMove.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

// Each view type is a bit position, so the masks can be joined with | and tested together by
// hasViews.
unsigned int drivingViews() { return 1u << IPTPhysical | 1u << IPTMobile | 1u << IPTControlInfo; }

unsigned int movingBodyViews() { return 1u << IPTPhysical | 1u << IPTMobile; }

bool runGroundMove(BAPStatement* statement, Bot* bot, bool& ok, bool& finished, const GroundMoveRules& rules) {
    checkpointPassed(rules.source, __LINE__);
    const bool followsObject = rules.target != MoveTarget::None;
    BAPAMoveTo* move = openMove(statement, bot, rules.source, followsObject, ok, finished);
    if (!move)
        return true;
    Information* own = vehicleRecordOf(bot);
    quor::tal2::io::PlayerInput* input = bot ? bot->getPlayerInput() : nullptr;
    // Reported only when a vehicle exists; a bot without a vehicle fails below without this
    // message.
    if (own && !input)
        quor::tal2::debugError() << rules.source << ": the bot has no input record";
    if (!own || !input || !hasViews(own, rules.viewsBeforeWaking))
        return failStatement(ok, finished);
    // The cast relies on openMove having been told that the move follows an object; a move to a
    // point uses handle 0, which is never looked up.
    const unsigned int target = followsObject ? static_cast<BAPAMoveToObject*>(move)->getTargetHandle() : 0u;
    // Looks the handle up again at each call, so that a target that vanished since the previous
    // check is noticed.
    const auto targetGone = [target] { return lookUpInformation(target) == nullptr; };
    if (rules.target == MoveTarget::BeforeWakingReached && targetGone()) {
        ok = finished = true;
        return true;
    }
    if (rules.target == MoveTarget::BeforeAndAfterWaking && targetGone())
        return failStatement(ok, finished);
    wakePhysics(own);
    if ((rules.target == MoveTarget::BeforeAndAfterWaking || rules.target == MoveTarget::AfterWaking) && targetGone())
        return failStatement(ok, finished);
    if (!hasViews(own, rules.viewsAfterWaking))
        return failStatement(ok, finished);
    // On null, ok and finished stay as nextPoint left them.
    const Pos2* point = nextPoint(*move, bot, ok, finished);
    if (!point)
        return true;
    const Pos3& at = own->getPosition();
    // The ground plane is world x and z, so the y of these 2-D values holds a world z.
    const quor::tal2::Vec2 d = *point - Pos2(at.x, at.z);
    const float dist = d.getMagnitude();
    // Standing on the point has no direction to steer along.
    if (dist < move->getMaxPointRemovalDistance() || !(dist > 0.0f)) {
        ok = rules.arrive(bot, *input, followsObject, finished);
        return true;
    }
    // The distance is above 0 here, so the division is sound: an offset of (3, 4) has length 5 and
    // gives the direction (0.6, 0.8). The steer rule is not handed finished, which keeps its value
    // from before.
    ok = rules.steer(bot, own, *move, d * (1.0f / dist), *input, followsObject);
    return true;
}

}  // namespace quor::gw::ai
