/*
 * Sets up what the ground moves share: the pose rules for a bot on foot, the goal, the speeds and
 * an owned break condition. Steering is left to the entries, and a separate lookup tells which
 * vehicle class the bot is using.
 */
#include "game/ai/plan/BAPAMoveTo.h"

#include "core/Random.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

namespace {
constexpr float kControlThreshold = 0.0f;
constexpr float kPoseTimeDuration = 10.0f;
}  // namespace

// The fire threshold is randomised twice: here to between 1 and 15, then by the pose component to
// one to six times that. Two draws of 0.5 give 8 and then 28.
BAPAMoveTo::BAPAMoveTo(const Pos3& goal, float speed1, float speed2, BAPCondition* breakCondition,
    std::uint64_t controls, int behaviourId)
    : BAPAction(behaviourId),
      BAPAComponentSoldierPose(SPStanding, SPLying, 1.0f + 14.0f * quor::tal2::Rand.getUniform(), SPCrouching,
          kControlThreshold, kPoseTimeDuration),
      mGoal(goal), mSpeed1(speed1), mSpeed2(speed2), mBreakCondition(adopt(breakCondition, this)) {
    this->controls = controls;
}

BAPAMoveTo::~BAPAMoveTo() { delete mBreakCondition; }

bool BAPAMoveTo::execute(Bot*, bool& ok, bool& finished) {
    ok = false;
    finished = true;
    return false;
}

// The goal starts at the origin because only the handle of the target is known here.
BAPAMoveToObject::BAPAMoveToObject(unsigned int handle, float approachDistance, float speed1, float speed2,
    BAPCondition* breakCondition, std::uint64_t controls, int behaviourId)
    : BAPAMoveTo(Pos3(0.0f, 0.0f, 0.0f), speed1, speed2, breakCondition, controls, behaviourId), mTarget(handle),
      mApproachDistance(approachDistance) {}

// The output is written only on success, so after false the caller's value is unchanged.
bool vehicleClassOf(Bot* bot, int& vehicle) {
    Information* record = bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr;
    AIObject* object = record ? record->getObject() : nullptr;
    auto* mobile = object ? static_cast<AIObjectMobile*>(object->getPlugIn(AIOFMobile)) : nullptr;
    if (!mobile || !mobile->getTemplate())
        return false;
    vehicle = mobile->getTemplate()->getVehicleNumber();
    return true;
}

}  // namespace quor::gw::ai
