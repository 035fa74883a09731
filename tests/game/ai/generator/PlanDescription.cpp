/*
 * Turns a plan tree into one line of text, so that a test can compare a whole plan with a string.
 * describePlan walks the statements and calls itself for the children of a serial; for the
 * conditions on a move or pose it calls describeCondition, which goes through listOf and back into
 * itself for nested ones. Nothing is changed or owned, and null reads as "none" at each level.
 */
#include "tests/game/ai/generator/PlanDescription.h"

#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAMoveToDirect.h"
#include "game/ai/plan/BAPASoldierPose.h"
#include "game/ai/plan/BAPBoleanOp.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPConTime.h"

#include <cmath>
#include <sstream>

namespace tarvos::test {

using namespace quor::gw::ai;

namespace {

// Negative zero prints as 0.
float n(float value) { return value + 0.0f; }

// An empty list gives empty text, so an or without conditions prints as "or()".
std::string listOf(const std::vector<BAPCondition*>& conditions) {
    std::string text;
    for (BAPCondition* condition : conditions)
        text += (text.empty() ? "" : ", ") + describeCondition(condition);
    return text;
}

}  // namespace

// The first cast that succeeds decides the text, so a class derived from another one listed here
// must be tested before its base. An or of a two second time and a negated true reads "or(after 2,
// not(true))". A kind that isn't listed shows its type number, which keeps different kinds apart.
std::string describeCondition(BAPCondition* condition) {
    std::ostringstream out;
    if (!condition)
        out << "none";
    else if (auto* any = dynamic_cast<BAPConOr*>(condition))
        out << "or(" << listOf(any->getConditions()) << ")";
    else if (auto* no = dynamic_cast<BAPConNot*>(condition))
        out << "not(" << listOf(no->getConditions()) << ")";
    else if (auto* time = dynamic_cast<BAPConTime*>(condition))
        out << "after " << n(time->getPeriod());
    else if (auto* at = dynamic_cast<BAPConPosition*>(condition))
        out << "within " << n(std::sqrt(at->getRadiusSquared())) << " of (" << n(at->getPosition().x) << " "
            << n(at->getPosition().y) << " " << n(at->getPosition().z) << ")"
            << (at->isThreeDimensional() ? "" : " xz");
    else if (auto* slow = dynamic_cast<BAPConObjectSpeed*>(condition))
        out << "object " << slow->getTarget() << " slower than " << n(slow->getThreshold());
    else if (dynamic_cast<BAPConTrue*>(condition))
        out << "true";
    else
        out << "condition " << condition->getConditionType();
    // The stream writes floats with six significant digits, so values that differ beyond that give
    // the same text.
    return out.str();
}

// A serial of a direct move and an empty child reads "serial[direct to (1 2) at 3 3 until none;
// none]".
std::string describePlan(BotScript* root) {
    std::ostringstream out;
    if (!root)
        out << "none";
    else if (auto* serial = dynamic_cast<BAPCombinerSerial*>(root)) {
        out << "serial[";
        // Empty before the first child and "; " after it, so no separator stands at either end.
        const char* gap = "";
        for (BAPStatement* child : serial->getStatements())
            out << gap << describePlan(child), gap = "; ";
        out << "]";
    } else if (auto* move = dynamic_cast<BAPAMoveToDirect*>(root)) {
        // The point is followed without a check, so a direct move must have its first point set
        // before it is described.
        const auto& goal = *move->getFirstPoint();
        out << "direct to (" << n(goal.x) << " " << n(goal.y) << ") at " << n(move->getSpeed1()) << " "
            << n(move->getSpeed2()) << (move->getIsEmergencyMove() ? " emergency" : "") << " until "
            << describeCondition(move->getBreakCondition());
    } else if (auto* flight = dynamic_cast<BAPAMoveTo3d*>(root)) {
        const quor::tal2::Pos3& goal = flight->getFirstPoint();
        out << "flight to (" << n(goal.x) << " " << n(goal.y) << " " << n(goal.z) << ") at "
            << n(flight->getFirstValue()) << " " << n(flight->getSecondValue()) << " margin "
            << flight->getHeightMargin() << " until " << describeCondition(flight->getBreakCondition());
    } else if (auto* pose = dynamic_cast<BAPASoldierPose*>(root)) {
        out << "pose " << pose->getNormalPose() << " when " << describeCondition(pose->getRunCondition()) << " until "
            << describeCondition(pose->getBreakCondition());
    } else {
        // Unlike conditions, statements of other kinds carry no number: two different ones read
        // the same, so a comparison can't tell them apart.
        out << "statement";
    }
    return out.str();
}

}  // namespace tarvos::test
