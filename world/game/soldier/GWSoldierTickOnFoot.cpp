// The on-foot half of the soldier's tick: the repair progress's idle timeout, blast flights, swimming,
// free fall and gliding, the end of medic-pack and repair-pack use in the event log, and the dead body
// settling on the ground.
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/WorldPref.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/game/soldier/GWSoldierPackEvents.h"
#include "world/game/soldier/GWSoldierTick.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr float kRepairIdleTimeout = 1.0f;
constexpr double kBlastWindow = 0.2;
constexpr float kBlastSpeedSquared = 64.0f;
constexpr float kDeadGroundPull = 0.7f;

// A repair progress that stops changing for a second is over.
void updateRepairProgress(GWSoldier& soldier, float timeStep) {
    if (soldier.mRepairPackProgress == -1.0f)
        return;
    if (soldier.mRepairPackProgress != soldier.mLastRepairPackProgress) {
        soldier.mLastRepairPackProgress = soldier.mRepairPackProgress;
        soldier.mRepairIdleTimer = kRepairIdleTimeout;
        return;
    }
    soldier.mRepairIdleTimer -= timeStep;
    if (soldier.mRepairIdleTimer < 0.0f) {
        soldier.mRepairIdleTimer = 0.0f;
        soldier.mRepairPackProgress = soldier.mLastRepairPackProgress = -1.0f;
    }
}

// Free fall steers by the camera's facing, never upwards; the open parachute glides where the soldier faces.
void glide(GWSoldier& soldier, IPhysicsNode& node) {
    soldier.mStateBits &= static_cast<unsigned short>(~SsbFreeFall);
    const GWSoldierTemplate* t = soldier.soldierTemplate();
    const int lower = soldier.getAnimationState(0);
    if (soldier.mStateBits & SsbParachuteOpen) {
        node.addAccelerationAtRelativePosition(
            Vec3(0, 0, 0), Vec3(soldier.getAbsoluteTransformation().at(2)) * t->parachuteSpeed);
        return;
    }
    if (lower < 0 || lower != t->parachuteStates[0])
        return;
    soldier.mStateBits |= SsbFreeFall;
    if (auto* camera = dynamic_cast<IObject*>(soldier.getActiveCamera())) {
        Vec3 a = Vec3(camera->getAbsoluteTransformation().at(2)) * t->parachuteSpeed;
        a.y = std::min(a.y, 0.0f);
        node.addAccelerationAtRelativePosition(Vec3(0, 0, 0), a);
    }
}

// Ends one pack's use: the event in the log, when one is open.
void endPackUse(GWSoldier& soldier, float& startTime, const char* event, const char* status, IObject* item) {
    if (startTime < 0.0f || startTime >= soldier.mAliveTime)
        return;
    logPackEvent(soldier.getOccupingPlayer(), event, status, item);
    startTime = -1.0f;
}

void logPackUse(GWSoldier& soldier, float timeStep) {
    if (packUseRecorded()) {
        IObject* item = soldier.mActiveItemIndex > 0 ? soldier.getItem(soldier.mActiveItemIndex) : nullptr;
        endPackUse(soldier, soldier.mMedPackStartTime, "endMedPack", "medpack_status", item);
        endPackUse(soldier, soldier.mRepairPackStartTime, "endRepair", "repair_status", item);
    }
    soldier.mAliveTime += timeStep;
}

void updateAlive(GWSoldier& soldier, IPhysicsNode& node, float timeStep) {
    Vec3 direction;
    if (WorldPref::mWorldTime < soldier.mBlastTime + kBlastWindow)
        startBlastAnimation(soldier, direction);
    soldier.updateSwimming(timeStep);
    glide(soldier, node);
    logPackUse(soldier, timeStep);
}

// The body slides only downwards, stops turning, settles onto the ground and flies facing a blast.
void updateDead(GWSoldier& soldier, IPhysicsNode& node, float timeStep) {
    if (IResponsePhysics* response = soldier.mResponsePhysics) {
        const Vec3 surface = response->getSurfacePositionalSpeed();
        response->setSurfacePositionalSpeed(Vec3(0, surface.y, 0));
    }
    node.setRotationalSpeed(Vec3(0, 0, 0));
    Mat4 m = node.getAbsoluteTransformation();
    const Vec3 up = m.at(1);
    rebuildFrame(m, up + (soldier.mGroundNormal - up) * kDeadGroundPull, m.at(2));
    node.setAbsoluteTransformation(m);
    if (!node.getHasSeparatePhysicsUpdate() && (soldier.mStateBits & SsbParachuteOpen) && landingSlowly(node))
        soldier.setIsParachuting(false);
    node.setRotationalSpeed(Vec3(0, 0, 0));
    Vec3 direction;
    if (startBlastAnimation(soldier, direction)) {
        Mat4 facing = soldier.getAbsoluteTransformation();
        rebuildFrame(facing, facing.at(1), direction);
        soldier.setAbsoluteTransformation(facing);
    }
    soldier.updateSwimming(timeStep);
}

}  // namespace

bool startBlastAnimation(GWSoldier& soldier, Vec3& direction) {
    IPhysicsNode* node = soldier.getPhysicsNode();
    const GWSoldierTemplate* t = soldier.soldierTemplate();
    const int lower = soldier.getAnimationState(0);
    if (!node || (soldier.mStateBits & SsbParachuteOpen) ||
        (lower >= 0 && (lower == t->explosionStates[0] || lower == t->explosionStates[1])) ||
        node->getPositionalSpeed().getMagnitudeSqr() <= kBlastSpeedSquared)
        return false;
    direction = node->getPositionalSpeed();
    direction.normalize();
    const bool backward = direction.dot(Vec3(soldier.getAbsoluteTransformation().at(2))) <= 0.0f;
    soldier.setAnimationState(0, backward ? "Lb_ExplosionBackward" : "Lb_ExplosionForward", false);
    soldier.setAnimationState(1, backward ? "Ub_ExplosionBackward" : "Ub_ExplosionForward", false);
    if (backward)
        direction = direction * -1.0f;
    return true;
}

void updateOnFoot(GWSoldier& soldier, float timeStep) {
    IPhysicsNode* node = soldier.getPhysicsNode();
    if (!node)
        return;
    updateRepairProgress(soldier, timeStep);
    soldier.mIsDead ? updateDead(soldier, *node, timeStep) : updateAlive(soldier, *node, timeStep);
}

}  // namespace quor::tal2::world
