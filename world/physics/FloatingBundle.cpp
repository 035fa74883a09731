/*
 * Keeps a vehicle afloat by pushing its parent node upwards at the bundle's position while the
 * hull is under water. The object side works out the dive setting and, on critical damage, a sink
 * rate, and stores both on its PhysicsFloatingBundle. The node's physics update adds the rate to a
 * growing sink depth, measures how deep the hull lies and turns that into lift and damping.
 */
#include "world/physics/FloatingBundleTemplate.h"

#include "core/Debug.h"
#include "game/api/IArmor.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IPhysicsSystem.h"
#include "world/object/ObjectTree.h"

#include <algorithm>

namespace quor::tal2::world {

const FloatingBundleTemplate* FloatingBundle::getFloatingBundleTemplate() const {
    return static_cast<const FloatingBundleTemplate*>(mTemplate.get());
}

void FloatingBundle::handleUpdate(float timeStep, unsigned int) {
    auto* node = PhysicsFloatingBundle::of(getPhysicsNode());
    if (!node) {
        debugError() << "No physicsNodeComp!";
        return;
    }
    const FloatingBundleTemplate* t = getFloatingBundleTemplate();
    // Without a parent or a y range mDive keeps its value, and that value is still copied to the
    // node.
    if (getParent() && t->mMaxRotation.y > 0.0f) {
        calculateAndClipAngle(t, 1, timeStep);
        mDive = -mRotation.y;
    }
    node->mDive = mDive;
}

void FloatingBundle::handleMessage(TemplateMessage message, IPlayer*) {
    auto* node = PhysicsFloatingBundle::of(getPhysicsNode());
    if (!node) {
        debugError() << "No pshyicsNodeComp!";
        return;
    }
    const int m = static_cast<int>(message);
    // Other messages end here, and these three count only when the armour found is the one
    // sending.
    if (m != kArmorMessageRepaired && m != kArmorMessageCriticallyDamaged && m != kArmorMessageDestroyed)
        return;
    IArmor* armour = findArmor();
    if (!armour || !armour->isSendingMessage())
        return;
    if (m == kArmorMessageCriticallyDamaged) {
        mIsCriticallyDamaged = true;
        IObject* root = getRootParent(static_cast<IObject*>(this));
        const float r = root->getBoundingRadius();
        const Pos3 at = getAbsolutePosition();
        const Pos3 rootAt = root->getAbsolutePosition();
        // The fraction is 0.5 at the root's position and runs from 0 to 1 as the summed x and z
        // offsets go from -2r to 2r. With r = 10 and offsets 5 and 0 it is 25/40 = 0.625, for a
        // rate of 0.725 * 0.05 = 0.03625 before the modifier. The added 0.1 keeps the rate from
        // being zero at fraction 0.
        const float f =
            r > 0.0f ? std::clamp((2 * r + (at.x - rootAt.x) + (at.z - rootAt.z)) / (4 * r), 0.0f, 1.0f) : 0.5f;
        node->mSinkRate = (f + 0.1f) * 0.05f * getFloatingBundleTemplate()->mSinkingSpeedMod;
    } else if (m == kArmorMessageRepaired) {
        // The sinking goes on.
        mIsCriticallyDamaged = false;
    } else {
        mIsDestroyed = true;
    }
}

PhysicsFloatingBundle::PhysicsFloatingBundle(const FloatingBundleTemplate* objectTemplate)
    : mMaxLift(objectTemplate ? objectTemplate->mFloatMaxLift : 10.0f),
      mMinLift(objectTemplate ? objectTemplate->mFloatMinLift : 10.0f), mTemplate(objectTemplate) {}

void PhysicsFloatingBundle::updatePhysics(float) {
    IPhysicsNode* parent = getParent();
    if (mDive != 0.0f && parent)
        parent->setIsAwake();
    // The depth grows by the rate on each call, whatever the time step, and before the sleep test,
    // so a sleeping bundle sinks on and wakes its parent.
    if (mSinkRate != 0.0f) {
        mSinkDepth += mSinkRate;
        if (parent)
            parent->setIsAwake();
    }
    // Taking over the root's sleepiness lets the bundle rest and wake with the whole vehicle.
    if (IPhysicsNode* root = getRootNode())
        setSleepiness(root->getSleepiness());
    if (isSleeping() || !mTemplate)
        return;
    const Pos3 p = getAbsolutePosition();
    // Without terrain the water lies so far down that the hull counts as above it and gets no
    // lift.
    const float w = geom::terrainBase ? geom::terrainBase->getWaterLevel(p.x, p.z) : -1e30f;
    const float h = mTemplate->mHullHeight;
    if (h == 0.0f)
        return;
    // The hull's depth as a fraction of its height, negative under water. At p.y = 4, height 2 and
    // water level 3 it is -0.5; a sink depth of 0.5 makes it -0.25, so the lift shrinks and the
    // vehicle settles lower.
    float d = (mSinkDepth + (p.y - h) - w) / h;
    // Blends between least and greatest lift by dive setting plus depth. It has to use d before
    // the limit of -1 is applied, so that the full depth counts.
    const float k = std::clamp(mDive - d * h, 0.0f, 1.0f);
    if (d >= 0.0f)
        return;
    // Deeper than one hull height the lift stops growing.
    d = std::max(d, -1.0f);
    if (!parent)
        return;
    ICompositeObject* owner = parent->getCompositeObject();
    geom::IGeometry* geometry = owner ? getGeometry(owner) : nullptr;
    if (!geometry) {
        debugError() << "No geometry for parent in floatingBundle.";
        return;
    }
    const LocalBoundingBox& box = geometry->getBoundingBox();
    const float x = box.mMax.x - box.mMin.x;
    const float z = box.mMax.z - box.mMin.z;
    const Vec3 v = parent->getTangentSpeed(p);
    const float mass = parent->getMass();
    const float g = basicPhysicsSystem ? basicPhysicsSystem->getGravity() : 0.0f;
    // Damping works against the vertical speed: at d = -0.5 the bracket is -12.5 + 1.5 = -11. It
    // is divided by mass, hence the test for zero.
    const float damping = mass > 0.0f ? v.y * (x * z * (25 * d + (1 - d)) * 100 * parent->getDrag() / mass) : 0.0f;
    // Only the lift scales with gravity, relative to -9.82. With gravity -14.73, d = -0.5, k = 1
    // and a greatest lift of 10 it is 5 * 1.5 = 7.5.
    const float a = damping + (-d * (k * mMaxLift + (1 - k) * mMinLift)) * g / -9.82f;
    // Pushing at the bundle's own position, not the parent's centre, lets bundles placed apart
    // tilt or level the vehicle.
    parent->addAccelerationAtAbsolutePosition(p, Vec3(0, a, 0));
}

}  // namespace quor::tal2::world
