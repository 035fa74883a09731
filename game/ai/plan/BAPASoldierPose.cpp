/*
 * Combines a pose component with a run and a break condition that it owns. The constructors differ
 * only in how they fill the component and whether a break condition is given. All of them end up
 * claiming the same two inputs, and direct execution goes to standByExecute.
 */
#include "game/ai/plan/BAPASoldierPose.h"

#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPStandBy.h"

namespace quor::gw::ai {

constinit MemoryPool BAPASoldierPose::s_pool(sizeof(BAPASoldierPose), 10);

namespace {

// Lie and crouch, whatever the pose.
constexpr std::uint64_t kPoseInputs = (std::uint64_t(1) << 28) | (std::uint64_t(1) << 29);
constexpr float kDecisionSeconds = 5.0f;

}  // namespace

BAPASoldierPose::BAPASoldierPose(SoldierPose pose, BAPCondition* runCondition, int behaviourId)
    : BAPASoldierPose(pose, runCondition, nullptr, behaviourId) {}

// The same pose fills all three situations, so whichever one the component picks, the result does
// not change.
BAPASoldierPose::BAPASoldierPose(SoldierPose pose, BAPCondition* runCondition, BAPCondition* breakCondition,
    int behaviourId)
    : BAPAction(behaviourId), BAPAComponentSoldierPose(pose, pose, 2.0f, pose, 0.0f, kDecisionSeconds),
      mRunCondition(adopt(runCondition, this)), mBreakCondition(adopt(breakCondition, this)) {
    // Both bits are claimed even for a single fixed pose, because changing to it may involve
    // either input.
    controls = kPoseInputs;
}

BAPASoldierPose::BAPASoldierPose(SoldierPose normal, SoldierPose incomingFire, int fireThreshold, SoldierPose danger,
    float controlThreshold, BAPCondition* runCondition, BAPCondition* breakCondition, int behaviourId)
    : BAPAction(behaviourId), BAPAComponentSoldierPose(normal, incomingFire, static_cast<float>(fireThreshold), danger,
                                  controlThreshold, kDecisionSeconds),
      mRunCondition(adopt(runCondition, this)), mBreakCondition(adopt(breakCondition, this)) {
    controls = kPoseInputs;
}

// Deleting a null pointer does nothing, so an absent condition needs no test.
BAPASoldierPose::~BAPASoldierPose() {
    delete mRunCondition;
    delete mBreakCondition;
}

bool BAPASoldierPose::execute(Bot*, bool& ok, bool& finished) { return standByExecute(ok, finished); }

}  // namespace quor::gw::ai
