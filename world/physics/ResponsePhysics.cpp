/*
 * Merges the contacts of a step into one correction and applies it to the object or to the root of
 * its tree. impulseOn is called for each contact and collects position and speed corrections, the
 * contact means and the material values. solveImpulse then moves the node, adds the matching
 * acceleration and clears the corrections. The contact means outlive it on purpose of the friction
 * step, since addFriction reads them and clears them through clearContacts; the order is contacts,
 * solveImpulse, addFriction.
 */
#include "world/physics/ResponsePhysics.h"

#include "game/api/IMaterialManager.h"
#include "world/api/ICompositeObject.h"
#include "world/object/ObjectTransform.h"
#include "world/object/ObjectTree.h"
#include "world/physics/CollisionKinds.h"
#include "world/physics/PhysicsMath.h"
#include "world/physics/PhysicsPool.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

// Corrections pushing the same way do not add up (the larger one stands); opposing ones cancel.
float mergeAdjust(float old, float value) {
    // Several vertices sunk equally deep must not multiply the push: 0.2 and then 0.3 gives 0.3,
    // not 0.5. Opposite signs add up, so 0.3 and then -0.1 gives 0.2.
    if (old == 0.0f)
        return value;
    if ((old > 0.0f && value > 0.0f) || (old < 0.0f && value < 0.0f))
        return std::abs(value) > std::abs(old) ? value : old;
    return old + value;
}

Vec3 mergeAdjust(const Vec3& old, const Vec3& value) {
    return Vec3(mergeAdjust(old.x, value.x), mergeAdjust(old.y, value.y), mergeAdjust(old.z, value.z));
}

// The count is the number of values already in the mean: a mean of 2 over 3 values and a new 6
// give (6 + 6) / 4 = 3. With count 0 the old mean drops out.
Vec3 runningMean(const Vec3& mean, int count, const Vec3& value) {
    return (mean * static_cast<float>(count) + value) / static_cast<float>(count + 1);
}

// A projectile that struck a surface turns towards it, 10 degrees at most per axis and step.
void turnTowardsSurface(IObject* object, const Vec3& normal) {
    Mat4 transformation = getTransformation(object);
    // The turn shrinks as the nose comes to lie along the surface: a dot product of 0.5 gives 5
    // degrees, one of 0 none.
    pitch(transformation, 10.0f * std::clamp(transformation.at(2).dot(normal), -1.0f, 1.0f));
    setTransformation(object, transformation);
    roll(transformation, -10.0f * std::clamp(transformation.at(0).dot(normal), -1.0f, 1.0f));
    setTransformation(object, transformation);
}

}  // namespace

IBase* ResponsePhysics::create(unsigned int iid, IBase* outer) { return pooledFactory<ResponsePhysics>(iid, outer); }

// Drops pending corrections as well as contacts, while clearContacts leaves the corrections. The
// surface speed, the grip and the material values stay.
void ResponsePhysics::reset() {
    mPositionalAdjusts = Vec3();
    mRootAdjusts = Vec3();
    mSpeedAdjusts = Vec3();
    mContactCount = 0;
    mMeanNormal = Vec3();
    mMeanContactSpeed = Vec3();
    mMeanContactPoint = Vec3();
}

void ResponsePhysics::clearContacts() {
    mSurfacePositionalSpeed = Vec3();
    mContactCount = 0;
    mMeanNormal = Vec3();
    mMeanContactSpeed = Vec3();
    mMeanContactPoint = Vec3();
}

bool ResponsePhysics::getIsIntersectingTerrain(Vec3& point) {
    // Written in either case; without terrain contact the result is false and the point does not
    // count.
    point = mTerrainContactPoint;
    return mIntersectingTerrain;
}

void ResponsePhysics::impulseOn(const Vec3& point, const Vec3& speed, const Vec3& normal, float depth, int material,
    int otherMaterial) {
    // A negative depth means sunk in and pushes along the normal: -0.2 with an upward normal gives
    // 0.2 up.
    mPositionalAdjusts = mergeAdjust(mPositionalAdjusts, normal * -depth);
    // Takes the part of the speed along the normal, reversed: (3, -2, 0) on level ground gives (0,
    // 2, 0). The sliding part is left to addFriction.
    mSpeedAdjusts = mergeAdjust(mSpeedAdjusts, project(-speed, normal));
    mMeanNormal = runningMean(mMeanNormal, mContactCount, normal);
    mMeanContactPoint = runningMean(mMeanContactPoint, mContactCount, point);
    mMeanContactSpeed = runningMean(mMeanContactSpeed, mContactCount, speed);
    // Raised after the three means, which need the count without this contact.
    ++mContactCount;
    mCurrentGrip = static_cast<unsigned char>(mPermanentGrip | (mCurrentGrip & 0x80));
    if (materialManager) {
        // The average is over the two materials, not over the contacts: the last contact of the
        // step decides the values.
        mFriction = (materialManager->getFrictionForMaterial(material) +
                        materialManager->getFrictionForMaterial(otherMaterial)) *
                    0.5f;
        mElasticity = (materialManager->getElasticityForMaterial(material) +
                          materialManager->getElasticityForMaterial(otherMaterial)) *
                      0.5f;
        mResistance = (materialManager->getResistanceForMaterial(material) +
                          materialManager->getResistanceForMaterial(otherMaterial)) *
                      0.5f;
    }
    IResponsePhysics* root = getRootResponse();
    // A copy of what the root has gathered so far; solveImpulse subtracts it to find how far a
    // wheel must still move.
    if (root && root != this)
        mRootAdjusts = root->getPositionalAdjusts();
}

void ResponsePhysics::solveImpulse(IPhysicsNode* node) {
    if (node && mObject) {
        // Integrated over one step this changes the contact's speed by (1 + e) / 2 of the correction.
        const Vec3 impulse = mSpeedAdjusts * (30.0f * (1.0f + mElasticity) * 0.5f);
        const bool moved = mPositionalAdjusts != Vec3();
        if (isSpring(mObject)) {
            // The wheel moves along the normal by what its body has not taken, at most 1 a step.
            const float s = std::clamp((mPositionalAdjusts - mRootAdjusts).dot(mMeanNormal), 0.0f, 1.0f);
            const Vec3 shift = mMeanNormal * s;
            if (shift != Vec3())
                node->setAbsolutePosition(Pos3(node->getAbsolutePosition() + shift));
        } else if (!mObject->getParent()) {
            if (moved) {
                node->setAbsolutePosition(Pos3(node->getAbsolutePosition() + mPositionalAdjusts));
                if (isSoldier(mObject)) {
                    // Without an offset the impulse acts at the node's own position and not at the
                    // contact.
                    mMeanContactPoint = Vec3();
                } else if (isProjectile(mObject)) {
                    turnTowardsSurface(mObject, mMeanNormal);
                    mMeanContactPoint = Vec3();
                }
                node->addAccelerationAtAbsolutePosition(Pos3(node->getAbsolutePosition() + mMeanContactPoint), impulse);
            }
        } else if (moved) {
            IObject* root = getRootParent(static_cast<const IObject*>(mObject));
            if (IPhysicsNode* rootNode = root ? root->getPhysicsNode() : nullptr) {
                rootNode->setAbsolutePosition(Pos3(rootNode->getAbsolutePosition() + mPositionalAdjusts));
                // The contact point is an offset from this object, so it is added to this node's
                // position and not to the root's.
                rootNode->addAccelerationAtAbsolutePosition(Pos3(node->getAbsolutePosition() + mMeanContactPoint),
                    impulse);
            }
        }
    }
    // Cleared even without a node or object, so no correction is carried into the next step.
    mPositionalAdjusts = Vec3();
    mRootAdjusts = Vec3();
    mSpeedAdjusts = Vec3();
}

}  // namespace quor::tal2::world
