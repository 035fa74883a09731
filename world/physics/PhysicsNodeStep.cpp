// One physics step of a rigid-body node: the sleep test, air and water drag, the integration of the
// step's accelerations and friction into speeds and a new transformation, and gravity queued for the
// next step.
#include "core/Debug.h"
#include "geom/api/IGeometry.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/PhysicsStatistics.h"
#include "world/object/ObjectTree.h"
#include "world/physics/PhysicsMath.h"
#include "world/physics/PhysicsNode.h"
#include "world/template/SimpleObjectTemplate.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

// Object flag bit 26: drag and turning as for a small ball, whatever the geometry.
constexpr unsigned int kSimplePhysicsFlag = 0x4000000;
constexpr float kRigidDragPi = 3.14f;
constexpr float kDegreesPerRadian = 57.2957764f;

bool isSoldierNode(const ICompositeObject& object) {
    const IObjectTemplate* objectTemplate = object.getTemplate();
    return objectTemplate && objectTemplate->getClassID() == CID_GWSoldierTemplate;
}

void clearUnlessFinite(Vec3& v) {
    if (!isFinite(v))
        v = Vec3();
}

// Scaled down to length 1000 when longer.
void clampToThousand(Vec3& v) {
    const float q = v.getMagnitudeSqr();
    if (q > 1000000.0f)
        v *= 1000.0f / std::sqrt(q);
}

Vec3 systemWind() { return basicPhysicsSystem ? basicPhysicsSystem->getWind() : Vec3(); }

}  // namespace

void PhysicsNode::updatePhysics(float timeStep) {
    if (!mObject)
        return;
    IPhysicsNode* root = getRootNode();
    const bool isRoot = root == this;
    if (mSleepiness >= 0 && isRoot && !isSoldierNode(*mObject)) {
        if (mPositionalAcceleration.getMagnitudeSqr() >= 2.5f) {
            setIsAwake();
            physicsStatistics.posAcc += 1;
        } else if (mPositionalSpeed.getMagnitudeSqr() >= 0.25f) {
            setIsAwake();
            physicsStatistics.posSpeed += 1;
        } else if (mRotationalSpeed.getMagnitudeSqr() >= 0.25f) {
            setIsAwake();
            physicsStatistics.rotSpeed += 1;
        } else if (mSleepiness > 0) {
            --mSleepiness;
        }
    }
    if (isRoot) {
        physicsStatistics.frames += 1;
        if (isSleeping())
            physicsStatistics.sleepingParents += 1;
    }
    if (isSleeping() || !isRoot) {
        // Parts move with their root; what reaches them was handed on to the root already.
        if (root)
            setSleepiness(root->getSleepiness());
        mPositionalSpeed = Vec3();
        mRotationalSpeed = Vec3();
        clearStep();
        return;
    }
    if (mDrag > 0.0f) {
        if (mMass < 0.00001f)
            debugError() << "Mass 0 when calculating drag.";
        if (mObject->getFlags() & kSimplePhysicsFlag) {
            updatePositionalDragSimple(0.1f, 1.0f);
        } else if (geom::IGeometry* geometry = getGeometry(mObject)) {
            const LocalBoundingBox& box = geometry->getBoundingBox();
            const Vec3 s = box.mMax - box.mMin;
            const float w = std::min(mUnderWater / s.y, 1.0f);
            const float k = 25.0f * w + (1.0f - w);
            const float a1 = (kRigidDragPi / 4) * s.x * s.y;
            const float a2 = (kRigidDragPi / 4) * s.x * s.z;
            const float a3 = (kRigidDragPi / 4) * s.y * s.z;
            updatePositionalDragAdvanced(a1, a2, a3, k);
            updateRotationalDragAdvanced(a1, a2, a3, k);
        }
    }
    updatePositionalPhysics(timeStep);
    updateRotationalPhysics(timeStep);
    // Queued now, so it acts in the next step; a sleeping node never gathers it.
    const float gravity = basicPhysicsSystem ? basicPhysicsSystem->getGravity() : 0.0f;
    mPositionalAcceleration.y += mGravityModifier * gravity;
}

void PhysicsNode::updatePositionalDragSimple(float radius, float k) {
    const Vec3 u = mPositionalSpeed * k - systemWind();
    mPositionalAcceleration -= u * (kRigidDragPi * radius * radius * mDrag / mMass);
}

void PhysicsNode::updatePositionalDragAdvanced(float a1, float a2, float a3, float k) {
    const Mat4& m = getAbsoluteTransformation();
    // k scales the speed before the wind is taken off: under water the drag is k squared times the air's.
    const Vec3 u = mPositionalSpeed * k - systemWind();
    const float c = -mDrag * u.getMagnitude() / mMass;
    mPositionalAcceleration +=
        project(u, m.at(0)) * (c * a3) + project(u, m.at(1)) * (c * a2) + project(u, m.at(2)) * (c * a1);
}

void PhysicsNode::updateRotationalDragAdvanced(float a1, float a2, float a3, float k) {
    const Mat4& m = getAbsoluteTransformation();
    const Vec3 w = mRotationalSpeed;
    const float c = -k * mDrag * w.getMagnitude() / mMass;
    mRotationalAcceleration += project(w, m.at(0)) * (c * (a1 + a2));
    mRotationalAcceleration += project(w, m.at(1)) * (c * (a1 + a3));
    mRotationalAcceleration += project(w, m.at(2)) * (c * (a2 + a3));
}

void PhysicsNode::updatePositionalPhysics(float timeStep) {
    Vec3& a = mPositionalAcceleration;
    Vec3& f = mPositionalFriction;
    clearUnlessFinite(a);
    clearUnlessFinite(f);
    clampToThousand(a);
    if (f.getMagnitudeSqr() > 62500.0f)
        f = Vec3();
    clearUnlessFinite(a);
    clearUnlessFinite(f);
    mPositionalSpeed = mPositionalSpeed + a * timeStep + f * timeStep;
    // A non-finite position is dropped by the setter.
    setAbsolutePosition(getAbsolutePosition() + mPositionalSpeed * timeStep);
    a = Vec3();
    f = Vec3();
}

void PhysicsNode::updateRotationalPhysics(float timeStep) {
    Vec3& alpha = mRotationalAcceleration;
    Vec3& phi = mRotationalFriction;
    clearUnlessFinite(phi);
    clearUnlessFinite(alpha);
    clampToThousand(alpha);
    geom::IGeometry* geometry = getGeometry(mObject);
    clearUnlessFinite(phi);
    clearUnlessFinite(alpha);
    Vec3 change;
    if (!geometry || (mObject->getFlags() & kSimplePhysicsFlag)) {
        change = (alpha + phi) * (timeStep / 0.0314f);
        if (change.getMagnitudeSqr() > 1000000.0f || !isFinite(change))
            change = Vec3();
    } else {
        // Per unit mass: the accelerations handed to a node already are.
        const Vec3 inertia = getGeometryInertia(geometry);  // about z, y, x
        const Mat4& m = getAbsoluteTransformation();
        if (phi.getMagnitudeSqr() > 40000.0f)
            phi = Vec3();
        const Vec3 t = alpha + phi;
        change = project(t, m.at(2)) * (timeStep / (inertia.x * mInertiaModifier.z)) +
                 project(t, m.at(1)) * (timeStep / (inertia.y * mInertiaModifier.y)) +
                 project(t, m.at(0)) * (timeStep / (inertia.z * mInertiaModifier.x));
        if (!isFinite(change))
            change = Vec3();
    }
    mRotationalSpeed += change;
    const float q = mRotationalSpeed.getMagnitudeSqr();
    if (q > 0.000001f) {
        Mat4 m = getAbsoluteTransformation();
        const float speed = std::sqrt(q);
        const float degrees = speed * timeStep * kDegreesPerRadian;
        if (degrees != 0.0f)
            rotateAboutLine(m, Vec3(mRotationalSpeed * (1.0f / speed)), degrees);
        setAbsoluteTransformation(m);
    }
    alpha = Vec3();
    phi = Vec3();
    mFrictionCount = 0;
}

}  // namespace quor::tal2::world
