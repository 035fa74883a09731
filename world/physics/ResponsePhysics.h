#pragma once
// ResponsePhysics: the collision response of a mobile object. The collision tests of a step hand it
// their contacts, which it merges into position and speed corrections and friction of the object's node;
// between steps it keeps the permanent grip its template gave it and the speed of the surface it stands
// on.
#include "world/physics/ResponsePhysicsBase.h"
#include "world/physics/PhysicsPool.h"

namespace quor::tal2::world {

class ResponsePhysics : public ResponsePhysicsBase, public PhysicsPooled<ResponsePhysics> {
public:
    static constexpr const char* kPoolName = "ResponsePhysics";
    static IBase* create(unsigned int iid, IBase* outer);

    // Clears the adjusts, the contact count and the running means of the step.
    void reset() override;
    void impulseOn(const Vec3& point, const Vec3& speed, const Vec3& normal, float depth, int material,
        int otherMaterial) override;
    void solveImpulse(IPhysicsNode* node) override;
    void addFriction(IPhysicsNode* node, float a, float b, float c, float d, float e, float f) override;
    void checkVsTerrain(float timeStep) override;
    void checkObjectVsObject(IObject* object, IObject* other, float timeStep, float weight) override;
    void setCollisionChecked(unsigned int stamp) override { mCollisionChecked = stamp; }
    unsigned int getCollisionChecked() override { return mCollisionChecked; }
    unsigned int getClassID() override { return CID_ResponsePhysics; }
    bool getIsIntersectingTerrain(Vec3& point) override;
    unsigned char getPermanentGrip() override { return mPermanentGrip; }
    void setPermanentGrip(unsigned char grip) override { mPermanentGrip = grip; }
    void setSurfacePositionalSpeed(const Vec3& speed) override { mSurfacePositionalSpeed = speed; }
    const Vec3& getSurfacePositionalSpeed() override { return mSurfacePositionalSpeed; }
    const Vec3& getPositionalAdjusts() override { return mPositionalAdjusts; }

    // Turns a wheel by x over its radius (degrees), kept within one turn either way.
    void spinWheel(float x);
    float getSpinAngle() const { return mSpinAngle; }
    unsigned char getCurrentGrip() const { return mCurrentGrip; }
    const Vec3& getSpeedAdjusts() const { return mSpeedAdjusts; }
    int getContactCount() override { return mContactCount; }
    void setMeanNormal(const Vec3& normal) override { mMeanNormal = normal; }
    float getFriction() const { return mFriction; }
    float getElasticity() const { return mElasticity; }
    float getResistance() const { return mResistance; }

protected:
    ~ResponsePhysics() override = default;

    // The contact count, the running means and the surface speed: the step's contacts are done with.
    void clearContacts();
    // The resistance as far as one step may apply it (one correction by the sliding speed); a higher one
    // is logged once.
    float stepResistance();
    // Two soldiers close together are pushed apart directly.
    static void separateSoldiers(IObject* object, IObject* other);

    Vec3 mPositionalAdjusts;       // merged position corrections of the step
    Vec3 mRootAdjusts;             // the root response's adjusts, copied at each contact
    Vec3 mSpeedAdjusts;            // merged normal speed corrections of the step
    Vec3 mSurfacePositionalSpeed;  // taken out of the friction; cleared by each friction step
    Vec3 mMeanNormal;
    Vec3 mMeanContactSpeed;
    Vec3 mMeanContactPoint;  // relative to the object
    int mContactCount = 0;
    float mFriction = 1;  // means of the two materials' values at the last contact
    float mElasticity = 0;
    float mResistance = 0;
    unsigned char mCurrentGrip = 0;  // bit 0x80: sticking by static friction
    unsigned char mPermanentGrip = 0;
    unsigned int mCollisionChecked = 0;
    float mSpinAngle = 0;  // wheel rotation in degrees
    Vec3 mTerrainContactPoint;
    bool mIntersectingTerrain = false;
    bool mResistanceLogged = false;
};

}  // namespace quor::tal2::world
