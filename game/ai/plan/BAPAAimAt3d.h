#pragma once
// The aircraft's aim statement: point the aircraft's weapon at the object of an information handle. Besides
// the direction it predicts where the projectile meets the target, for the aircraft entry that flies the
// aircraft into the shot. It uses no learnt correction. The entry keeps its working state here: the shooter's
// right, facing and up axes in the reference axes (a level shooter facing +z at construction), and the yaw
// error, pitch error and shooter height in the first three entry floats.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "game/ai/plan/PlaneReads.h"
#include "game/ai/plan/AimTracking.h"
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPCondition;
using quor::tal2::Pos3;

class BAPAAimAt3d : public BAPAction, public IPlaneAim {
public:
    static constexpr int kEntryVectors = 8;

    ~BAPAAimAt3d() override;

    // Only an entry can aim.
    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTAimAt; }
    bool hasDefault() override { return false; }

    int getAimAtType() override = 0;
    bool getVectorToTarget(const Pos3& from, Vec3& out) override = 0;
    // The direction to fire in; false when none was found or there is no target.
    bool getAimVec(const Mat4& weapon, const Vec3& muzzleOffset, const Vec3& shooterVelocity, Vec3& direction,
        float precision, float drag, float exitVelocity, float gravityModifier, bool highArc) override = 0;
    virtual const Mat4& getAimerTransform() { return mTracking.getTransform(); }
    bool isAimVecValid() override { return mTracking.isValid(); }
    // These copy the last aim's result whatever it was and answer whether it was valid.
    bool getLastAimVec(Vec3& out) override;
    virtual bool getPredictedPosition(Vec3& out);
    virtual bool getImpactTime(float& out);
    virtual void getImpactPosition(Vec3& out, float t) { mTracking.getImpactPosition(out, t); }
    // The closest approach of the projectile fired along the forward axis to the moving target.
    virtual bool getNearestImpactPosition(Vec3& out, float& t) { return mTracking.getNearestImpactPosition(out, t); }
    // The target dt seconds from now.
    virtual void getPredictedPosition(float dt, Vec3& out) { mTracking.getPredictedPosition(dt, out); }

    BAPCondition* getBreakCondition() const override { return mBreakCondition; }
    const Vec3& getAimOffset() const { return mAimOffset; }
    // The first setting is the minimum altitude the aircraft entry keeps while aiming.
    float getSetting1() const override { return mSettings[0]; }
    float getSetting2() const { return mSettings[1]; }
    // What the aircraft entry leaves: its errors against the last aim (pi without one) and its aircraft.
    void setAimErrors(float yaw, float pitch) override;
    void setShooter(const Vec3& facing, const Vec3& right, const Vec3& up, float height) override;
    float getYawError() const { return mEntryFloats[0]; }
    float getPitchError() const { return mEntryFloats[1]; }
    const Vec3& getShooterRight() const { return mReferenceAxes[0]; }
    const Vec3& getShooterFacing() const { return mReferenceAxes[1]; }
    const Vec3& getShooterUp() const { return mReferenceAxes[2]; }
    float getShooterHeight() const { return mEntryFloats[2]; }
    // Working state of the aircraft entry: three reference axes, eight vectors, a time, its two settings, four
    // floats and two words.
    Vec3* getReferenceAxes() { return mReferenceAxes; }
    Vec3* getEntryVectors() { return mEntryVectors; }
    float getEntryTime() const { return mEntryTime; }
    void setEntryTime(float time) { mEntryTime = time; }
    float* getEntryFloats() { return mEntryFloats; }
    int* getEntryWords() { return mEntryWords; }

protected:
    // Takes the break condition as its own; it must not be null.
    BAPAAimAt3d(BAPCondition* breakCondition, const Vec3& aimOffset, std::uint64_t controls, int behaviourId,
        float setting1, float setting2);

    AimTracking mTracking;

private:
    BAPCondition* mBreakCondition;
    Vec3 mAimOffset;
    Vec3 mReferenceAxes[3] = {Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0)};
    Vec3 mEntryVectors[kEntryVectors] = {};
    float mEntryTime = -5000000000.0f;
    float mSettings[2];
    float mEntryFloats[4] = {};
    int mEntryWords[2] = {};
};

class BAPAAimAtObject3d : public BAPAAimAt3d {
public:
    BAPAAimAtObject3d(Bot* bot, unsigned int handle, const Pos3& aimOffset, BAPCondition* breakCondition,
        std::uint64_t controls, int behaviourId, float setting1, float setting2);

    int getAimAtType() override { return 1; }
    bool getVectorToTarget(const Pos3& from, Vec3& out) override;
    bool getAimVec(const Mat4& weapon, const Vec3& muzzleOffset, const Vec3& shooterVelocity, Vec3& direction,
        float precision, float drag, float exitVelocity, float gravityModifier, bool highArc) override;

    unsigned int getTargetHandle() const override { return mTarget; }

    TARVOS_AI_POOLED;

private:
    Bot* mBot;
    unsigned int mTarget;
};

}  // namespace quor::gw::ai
