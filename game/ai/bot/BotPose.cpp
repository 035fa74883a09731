// The soldier pose the plans ask for, reached through the crouch and lie inputs: a change is started, its
// inputs held at every poll until the body reports the pose, and the next change other than lying down
// waits ten seconds after the last start; and the parachute reflex that acts whatever the plan says.
#include "core/Debug.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/bot/BotBody.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

using namespace quor::tal2::io;

namespace {

constexpr float kPoseHoldOff = 10.0f;

enum PoseStep { Start, Done };

struct PoseRow {
    float crouch, lie;
    PoseStep step;
};

// Current pose (standing, crouching, lying) by requested pose (standing, crouching, lying).
constexpr PoseRow kPoseTable[3][3] = {
    {{0.0f, 0.0f, Done}, {1.0f, 0.0f, Start}, {0.0f, 1.0f, Start}},
    {{0.0f, 0.0f, Start}, {1.0f, 0.0f, Done}, {0.0f, 1.0f, Start}},
    {{0.0f, 1.0f, Start}, {1.0f, 0.0f, Start}, {0.0f, 0.0f, Done}},
};

}  // namespace

void BotBody::requestSoldierPose(SoldierPose pose) {
    if (!mPoseChangeInProgress)
        mRequestedPose = pose;
}

void BotBody::pollRequestedSoldierPose(unsigned int equipment, PlayerInput* playerInput) {
    const float now = static_cast<float>(botGameTime());
    if (mRequestedPose != 3 && !mPoseChangeInProgress && now < mPoseChangeTime + kPoseHoldOff) {
        if (playerInput)
            playerInput->setInput(PILie, 0.0f);
        return;
    }
    Information* body = lookUpInformation(equipment);
    if (!body)
        return;
    IAIObject* object = body->getAIObject();
    const int current = object ? object->getSoldierPose() : 0;
    const int requested = mRequestedPose;
    if (current < 1 || current > 3) {
        mRequestedPose = static_cast<SoldierPose>(1);
        mPoseChangeInProgress = false;
        return;
    }
    if (requested < 1 || requested > 3) {
        if (current != 1)
            quor::tal2::debugError() << "Internal error, unknown pose.";
        return;
    }
    const PoseRow& row = kPoseTable[current - 1][requested - 1];
    if (playerInput) {
        playerInput->setInput(PICrouch, row.crouch);
        playerInput->setInput(PILie, row.lie);
    }
    if (row.step == Start) {
        mPoseChangeTime = now;
        mPoseChangeInProgress = true;
    } else {
        mPoseChangeInProgress = false;
    }
}

void BotBody::parachuteReflex(unsigned int equipment, PlayerInput* playerInput) {
    Information* record = lookUpInformation(equipment);
    if (!record || !playerInput)
        return;
    if (!record->isOfType(ITSoldier))
        playerInput->setInput(PIMenuSelect9, 0.0f);
    else if (aiEnvironment && aiEnvironment->getAltitude(record->getPosition()) > 5.0f)
        playerInput->setInput(PIMenuSelect9, 1.0f);
}

}  // namespace quor::gw::ai
