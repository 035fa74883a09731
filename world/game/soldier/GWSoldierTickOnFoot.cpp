// The on-foot half of the soldier's tick: the repair progress's idle timeout, blast flights, swimming,
// free fall and gliding, the end of medic-pack and repair-pack use in the event log, and the dead body
// settling on the ground.
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/WorldPref.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/game/soldier/GWSoldierTick.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

// How long after the blast time, in world time, a living soldier may still be thrown into the
// blast states. The dead have no such limit.
constexpr double kBlastWindow = 0.2;
// The square of 8, compared with the squared speed to save a square root.
constexpr float kBlastSpeedSquared = 64.0f;
constexpr float kDeadGroundPull = 0.7f;

// Free fall steers by the camera's facing, never upwards; the open parachute glides where the soldier faces.
void glide(GWSoldier& soldier, IPhysicsNode& node) {
    // Cleared first and set again only in the falling state, so both early returns leave it off.
    soldier.body().setStateBit(SsbFreeFall, false);
    const GWSoldierTemplate* t = soldier.soldierTemplate();
    const int lower = soldier.body().getAnimationState(0);
    if (soldier.body().getStateBits() & SsbParachuteOpen) {
        // Applied at relative position zero, so the push has no lever arm.
        node.addAccelerationAtRelativePosition(
            Vec3(0, 0, 0), Vec3(soldier.getAbsoluteTransformation().at(2)) * t->parachuteSpeed);
        return;
    }
    if (lower < 0 || lower != t->parachuteStates[0])
        return;
    soldier.body().setStateBit(SsbFreeFall, true);
    if (auto* camera = soldier.seat().getActiveCameraObject()) {
        Vec3 a = Vec3(camera->getAbsoluteTransformation().at(2)) * t->parachuteSpeed;
        // A camera looking upwards gives no lift: (0, 5, 10) becomes (0, 0, 10), while a downward
        // look keeps its y.
        a.y = std::min(a.y, 0.0f);
        node.addAccelerationAtRelativePosition(Vec3(0, 0, 0), a);
    }
}

void updateAlive(GWSoldier& soldier, IPhysicsNode& node, float timeStep) {
    Vec3 direction;
    // Needed here because a living soldier can pass the blast speed in other ways, such as a fast
    // fall; only a recent blast may start the flight.
    if (WorldPref::mWorldTime < soldier.locomotion().getBlastTime() + kBlastWindow)
        startBlastAnimation(soldier, direction);
    soldier.updateSwimming(timeStep);
    glide(soldier, node);
    soldier.health().logPackUse(timeStep);
}

// The body slides only downwards, stops turning, settles onto the ground and flies facing a blast.
void updateDead(GWSoldier& soldier, IPhysicsNode& node, float timeStep) {
    if (IResponsePhysics* response = soldier.mResponsePhysics) {
        // The sideways parts of the surface speed are zeroed and y is kept, so the body is not
        // carried along the ground.
        const Vec3 surface = response->getSurfacePositionalSpeed();
        response->setSurfacePositionalSpeed(Vec3(0, surface.y, 0));
    }
    node.setRotationalSpeed(Vec3(0, 0, 0));
    Mat4 m = node.getAbsoluteTransformation();
    const Vec3 up = m.at(1);
    // With up (0, 1, 0) and a ground normal of (0.6, 0.8, 0) the result is (0.42, 0.86, 0), which
    // rebuildFrame normalises. This follows orient's gentler pull in the same tick.
    rebuildFrame(m, up + (soldier.locomotion().getGroundNormal() - up) * kDeadGroundPull, m.at(2));
    node.setAbsoluteTransformation(m);
    // handleUpdate lands an open parachute only in first person or on the server; a dead body has
    // no such condition here.
    if (!node.getHasSeparatePhysicsUpdate() && (soldier.body().getStateBits() & SsbParachuteOpen) &&
        landingSlowly(node))
        soldier.locomotion().parachute().setIsParachuting(false);
    node.setRotationalSpeed(Vec3(0, 0, 0));
    Vec3 direction;
    // direction is written only when the call returns true, so it must not be read otherwise.
    if (startBlastAnimation(soldier, direction)) {
        Mat4 facing = soldier.getAbsoluteTransformation();
        // For a backward flight direction is already reversed, so the body faces against its
        // motion, as the backward animation needs.
        rebuildFrame(facing, facing.at(1), direction);
        soldier.setAbsoluteTransformation(facing);
    }
    soldier.updateSwimming(timeStep);
}

}  // namespace

bool startBlastAnimation(GWSoldier& soldier, Vec3& direction) {
    IPhysicsNode* node = soldier.getPhysicsNode();
    const GWSoldierTemplate* t = soldier.soldierTemplate();
    const int lower = soldier.body().getAnimationState(0);
    // A soldier already in either blast state is refused, since calls come on consecutive ticks
    // and would restart the animation each time.
    if (!node || (soldier.body().getStateBits() & SsbParachuteOpen) ||
        (lower >= 0 && (lower == t->explosionStates[0] || lower == t->explosionStates[1])) ||
        node->getPositionalSpeed().getMagnitudeSqr() <= kBlastSpeedSquared)
        return false;
    direction = node->getPositionalSpeed();
    // The speed test above rules out a zero vector here.
    direction.normalize();
    // A flight exactly sideways has a dot product of 0 and counts as backward. Facing (0, 0, 1)
    // and flying at (0, 0, -10) gives -1, so the caller receives (0, 0, 1).
    const bool backward = direction.dot(Vec3(soldier.getAbsoluteTransformation().at(2))) <= 0.0f;
    soldier.animator().setAnimationState(0, backward ? "Lb_ExplosionBackward" : "Lb_ExplosionForward", false);
    soldier.animator().setAnimationState(1, backward ? "Ub_ExplosionBackward" : "Ub_ExplosionForward", false);
    if (backward)
        direction = direction * -1.0f;
    return true;
}

void updateOnFoot(GWSoldier& soldier, float timeStep) {
    IPhysicsNode* node = soldier.getPhysicsNode();
    // The node is looked up again, as the caller passes only the soldier.
    if (!node)
        return;
    soldier.health().updateRepairProgress(timeStep);
    soldier.body().getIsDead() ? updateDead(soldier, *node, timeStep) : updateAlive(soldier, *node, timeStep);
}

}  // namespace quor::tal2::world
