/*
 * Steps a spring: measures how far the anchor on the vehicle is from the spring object, puts the
 * object back at its rest place and accelerates the root node against that displacement and its
 * rate of change. The sleep count is copied from the root, and a sleeping spring applies nothing.
 */
#include "world/physics/PhysicsSpring.h"

#include "core/Debug.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IPhysicsSystem.h"
#include "world/object/PhysicsGripFlags.h"
#include "world/physics/SpringTemplate.h"

namespace quor::tal2::world {

PhysicsSpring::PhysicsSpring(const SpringTemplate* objectTemplate)
    : mDamping(objectTemplate ? objectTemplate->mDamping : 0.5f),
      mStrength(objectTemplate ? objectTemplate->mStrength : 1.0f), mTemplate(objectTemplate) {
    mFixedToParent = false;
}

void PhysicsSpring::updatePhysics(float timeStep) {
    if (!mObject) {
        debugError() << "Child not composite object in spring.";
        return;
    }
    if (!mObject->queryInterface(IID_IObject)) {
        debugError() << "Child in suspension not composite object.";
        return;
    }
    IPhysicsNode* root = getRootNode();
    if (!root || !root->getIsMobile())
        debugError() << "Root parent not mobile in spring. This warning can be removed and a return instead.";
    auto* spring = dynamic_cast<Spring*>(mObject);
    if (spring && mObject->mResponsePhysics) {
        IResponsePhysics& response = *mObject->mResponsePhysics;
        // The occupied flag is kept in the new value, so this test succeeds again next step and
        // the grip can follow a change of occupancy.
        if (response.getPermanentGrip() & PGFRollGripWhenOccupied)
            response.setPermanentGrip(PGFRollGripWhenOccupied | (spring->isOccupied() ? PGFRollGrip : PGFContactGrip));
    }
    if (!root)
        return;
    ICompositeObject* parent = mObject->getParent();
    Vec3 attach = mRestPosition;
    if (parent) {
        parent->getAbsoluteTransformation().rotateVec(mRestPosition, attach);
        attach += parent->getAbsolutePosition() - root->getAbsolutePosition();
    }
    const Pos3 anchor = root->getAbsolutePosition() + attach;
    const Vec3 previous = mDisplacement;
    // This must be measured before the object is reset to its rest place below, or the distance
    // would vanish. It is also updated while asleep, so the first damping after waking compares
    // neighbouring steps.
    mDisplacement = anchor - getAbsolutePosition();
    setSleepiness(root->getSleepiness());
    if (isSleeping())
        return;
    Mat4 rest;
    rest.setIdentity();
    rest.at(3) = mRestPosition;
    mObject->setRelativeTransformation(rest);
    if (timeStep <= 0.0f)
        return;
    const float gravity = basicPhysicsSystem ? basicPhysicsSystem->getGravity() : 0.0f;
    // 0.101833 is 1 / 9.82: at the standard gravity the spring term is d x strength.
    const Vec3 a =
        -(mDisplacement * (gravity * -0.101833f) * mStrength + (mDisplacement - previous) / timeStep * mDamping);
    root->addAccelerationAtRelativePosition(attach, a);
}

}  // namespace quor::tal2::world
