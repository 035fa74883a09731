// The friction half of the mobile collision response: grip, rolling, engine drive and the two states of
// static and kinetic friction, and the wheels' turning.
#include "world/physics/ResponsePhysics.h"

#include "core/Debug.h"
#include "geom/api/IGeometry.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IPhysicsSystem.h"
#include "world/object/PhysicsGripFlags.h"
#include "world/object/ObjectTransform.h"
#include "world/physics/CollisionKinds.h"
#include "world/physics/PhysicsEngine.h"
#include "world/physics/PhysicsMath.h"
#include "world/physics/PhysicsSpring.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr unsigned char kSticking = PGFStaticFriction;
// The friction's steps per second.
constexpr float kStepsPerSecond = 30.0f;

// The engine driving the node: the first node from the node's parent up whose object is an engine.
PhysicsEngine* drivingEngine(IPhysicsNode* node) {
    // The search starts at the parent, so the node itself does not count, and it ends at the first
    // engine found. The cast can still give null, which callers must check.
    for (IPhysicsNode* up = node->getParent(); up; up = up->getParent()) {
        ICompositeObject* object = up->getCompositeObject();
        if (object && templateClassOf(object) == CID_EngineTemplate)
            return dynamic_cast<PhysicsEngine*>(up);
    }
    return nullptr;
}

IPhysicsNode* topmostNode(IPhysicsNode* node) {
    while (IPhysicsNode* parent = node->getParent())
        node = parent;
    return node;
}

// Scales v down to length |limit| when it is longer (and not nearly zero); whether it did.
bool clampLength(Vec3& v, float limit) {
    // The limit may be negative, as under a normal pointing down; its size is what counts. A
    // vector of length 5 with limit 2 is scaled by 0.4. With limit 0 a vector longer than 0.001
    // becomes zero and the result is true.
    const float length2 = v.dot(v);
    if (length2 <= limit * limit || length2 <= 0.000001f)
        return false;
    v *= std::abs(limit) / std::sqrt(length2);
    return true;
}

}  // namespace

// The resistance acts as an acceleration over 1/30 second: 15 takes away half the sliding speed in
// a step, 30 all of it, and 60 would reverse it. The message is logged once per object.
float ResponsePhysics::stepResistance() {
    // Corrected by more than the sliding speed in one step, the sliding would overshoot and grow.
    if (mResistance <= kStepsPerSecond)
        return mResistance;
    if (!mResistanceLogged) {
        mResistanceLogged = true;
        debugError() << "Resistance " << mResistance << " above " << kStepsPerSecond
                     << " corrects the sliding only once per step";
    }
    return kStepsPerSecond;
}

void ResponsePhysics::spinWheel(float x) {
    if (!(mPermanentGrip & (PGFEngineGrip | PGFRollGrip)) || !mObject || !mObject->getGeometry())
        return;
    if (std::abs(x) > 10000.0f)
        x = 0;
    const LocalBoundingBox& box = mObject->getGeometry()->getBoundingBox();
    // The radius is half the box's height, with a floor that keeps flat or empty boxes from
    // dividing by zero.
    const float radius = std::max(0.05f, (box.getMax().y - box.getMin().y) * 0.5f);
    mSpinAngle += x / radius;
    if (mSpinAngle > 360.0f)
        mSpinAngle -= 360.0f;
    else if (mSpinAngle < -360.0f)
        mSpinAngle += 360.0f;
    Mat4 transformation = getTransformation(mObject);
    pitch(transformation, mSpinAngle);
    setTransformation(mObject, transformation);
}

// Uses up the contacts gathered by impulseOn, so it must run after the contact tests. Every path
// past the null check ends in clearContacts, or old contacts would weigh on the next step's means.
void ResponsePhysics::addFriction(IPhysicsNode* node, float, float, float, float, float, float) {
    if (!node || !mObject)
        return;
    const float x = node->getRelativePosition().x;
    if ((mPermanentGrip & PGFEngineDummyGrip) == PGFEngineDummyGrip) {
        // A wheel that only turns with its engine.
        if (!node->isSleeping()) {
            PhysicsEngine* engine = drivingEngine(node);
            if (engine && !engine->getBraking())
                spinWheel(engine->getCurrentRatio() * engine->getCurrentDifferentialRPM(x));
        }
        clearContacts();
        return;
    }
    if (mContactCount == 0 || mPermanentGrip == 0) {
        mCurrentGrip = 0;
        clearContacts();
        return;
    }
    const Vec3 n = mMeanNormal;
    const bool soldier = isSoldier(mObject);
    // Both limits are speed changes per step of 1/30 second. With friction 1 on level ground,
    // kinetic is 0.491 and stiction 0.7365; a slope with n.y of 0.5 halves them. Soldiers get 0,
    // which leaves them practically no friction here.
    const float kinetic = soldier ? 0.0f : 1.5f * mFriction * 9.82f / 30.0f * n.y;
    const float stiction = soldier ? 0.0f : 2.25f * mFriction * 9.82f / 30.0f * n.y;
    IPhysicsNode* body = topmostNode(node);

    Vec3 u = mMeanContactSpeed - mSurfacePositionalSpeed;
    // One step of gravity is added in advance, so a body resting on a slope already shows the
    // slide that friction has to hold.
    u.y += (basicPhysicsSystem ? basicPhysicsSystem->getGravity() : 0.0f) / 30.0f;
    const Vec3 sliding = u - project(u, n);
    IPhysicsNode* axisNode = node->getParent() ? node->getParent() : node;
    const Vec3 forward = axisNode->getAbsoluteTransformation().at(2);
    if (mResistance > 0)
        body->addAccelerationAtRelativePosition(Vec3(), sliding * -stepResistance());

    PhysicsSpring* spring = isSpring(mObject) ? dynamic_cast<PhysicsSpring*>(node) : nullptr;
    PhysicsEngine* engine = nullptr;
    Vec3 target, drive;
    if (mCurrentGrip & PGFEngineGrip) {
        engine = drivingEngine(node);
        if (engine) {
            if (spring)
                spring->setEngineFeedback(0);
            const float omega = engine->getCurrentRatio() * engine->getCurrentDifferentialRPM(x);
            if (!engine->getBraking()) {
                // During a gear change part of the drive is withheld and the wheel rolls freely.
                const float c = 0.5f * engine->getGearChangeTimer();
                drive = forward * (omega * (1.0f - c)) + project(sliding, forward) * c;
                drive -= project(drive, n);
            }
            // The change that would make the contact move at the drive speed. While braking, drive
            // is zero and the target stops the sliding altogether.
            target = drive - sliding;
        }
    } else if (mCurrentGrip & PGFRollGrip) {
        const Vec3 right = node->getAbsoluteTransformation().at(0);
        // Only sliding along the axle is resisted. With 3 forward and 1 sideways, the target is 1
        // against the side, and the 3 left in drive turns the wheel.
        const Vec3 axle = right - project(right, n);
        const Vec3 side = project(sliding, axle);
        target = -side;
        drive = sliding - side;
    } else {
        target = -sliding;
    }
    if (spring)
        spinWheel(drive.dot(forward));

    Vec3 response = target;
    // The gap between the limits keeps the state from flickering. With 0.491 and 0.7365, a demand
    // of 0.6 is met in full while sticking, but cut to 0.491 while slipping; sticking returns once
    // the demand fits within the kinetic limit.
    if (mCurrentGrip & kSticking) {
        if (clampLength(response, stiction)) {
            mCurrentGrip &= static_cast<unsigned char>(~kSticking);
            clampLength(response, kinetic);
        }
    } else if (!clampLength(response, kinetic)) {
        mCurrentGrip |= kSticking;
    }
    if (engine) {
        // The engine is given the response after clamping, so it feels what the ground can really
        // pass on.
        const float feedback = engine->feedbackLoop(response, forward);
        if (spring)
            spring->setEngineFeedback(feedback);
    }
    // Turns the speed change per step back into an acceleration.
    response *= 30.0f;
    Pos3 at = node->getAbsolutePosition();
    if (!soldier)
        at = Pos3(at + mMeanContactPoint);
    body->addFrictionAtAbsolutePosition(at, response);
    // A negative sleepiness keeps the body from being woken here.
    if (mMeanContactSpeed.dot(mMeanContactSpeed) > 0.1f && body->getSleepiness() >= 0)
        body->setIsAwake();
    clearContacts();
}

}  // namespace quor::tal2::world
