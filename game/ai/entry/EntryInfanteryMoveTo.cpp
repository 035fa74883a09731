/*
 * Walks a soldier toward its move's next point, one step per call. The entry casts the statement,
 * startInfanteryMove checks the break condition and wakes the physics, and walkInfanteryMove reads
 * the point and writes the controls. The walk must follow a successful start, because it relies on
 * the input record and the finished value settled there.
 */
#include "game/ai/entry/EntryInfanteryMoveTo.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/entry/InfanteryControl.h"
#include "game/ai/entry/ManoeuvreDecision.h"
#include "game/ai/entry/SoldierEntrySteps.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/world/IPIControlInfo.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

int EntryInfanteryMoveTo::getTargetId() { return BAPSTMoveTo; }

bool EntryInfanteryMoveTo::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryInfanteryMoveTo", __LINE__);
    auto* move = statementAs<BAPAMoveTo>(statement, "EntryInfanteryMoveTo", ok, finished);
    if (!move)
        return true;
    if (Information* soldier = startInfanteryMove(*move, bot, ok, finished))
        walkInfanteryMove(*move, bot, *soldier, true, ok, finished);
    return true;
}

Information* startInfanteryMove(BAPAMoveTo& move, Bot* bot, bool& ok, bool& finished) {
    Information* soldier = beginSoldierMove(move.getBreakCondition(), bot, SNMobileView | SNInput, ok, finished);
    if (soldier)
        wakeSoldierPhysics(soldier);
    return soldier;
}

void walkInfanteryMove(BAPAMoveTo& move, Bot* bot, Information& soldier, bool finishAtPoint, bool& ok, bool& finished) {
    // Dereferenced without a test: the SNInput need passed in startInfanteryMove has already
    // failed a bot that has no input record.
    quor::tal2::io::PlayerInput& input = *bot->getPlayerInput();
    const Pos3& at = soldier.getPosition();
    // Distances are taken on the ground plane, so the y of a Pos2 holds the world z and height
    // plays no part.
    const Pos2 P(at.x, at.z);
    move.update(bot, 0);
    bool valid = false;
    const Pos2* point = move.getSecondPoint(valid);
    ok = valid && point;
    if (!ok) {
        finished = true;
        return;
    }
    const Vec2 to = *point - P;
    const float dist = to.getMagnitude();
    // Standing on the point counts as there, whatever the removal distance: no direction leads anywhere.
    if (dist < move.getMaxPointRemovalDistance() || dist == 0.0f) {
        ok = infanteryResetControls(input, true, false, false);
        // With finishAtPoint only the path's end finishes the move; at a point before it the
        // movement is released and the move stays open.
        finished = finishAtPoint && bot->reachedEndOfPath();
        return;
    }
    bool turning = false;
    // The zero distance was handled above, so this division gives a unit direction; to.y goes back
    // into the z slot.
    ok = infanteryControlTowardsDirection(Vec3(to.x / dist, 0.0f, to.y / dist), input, soldier.getTransformation(),
        soldierViewOf(bot), static_cast<IPIControlInfo*>(soldier.getPlugIn(IPTControlInfo)), turning, 0, 0,
        soldierMaxSpeed(&soldier));
    if (!ok)
        return;
    bot->requestSoldierPose(soldierMovePose(move, bot, &soldier));
    move.setStatus(turning ? MSNone : MSDrive);
}

}  // namespace quor::gw::ai
