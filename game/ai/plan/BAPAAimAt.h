#pragma once
// The aim statements of weapons steered by keys or mouse: point the weapon the bot operates at the object of
// an information handle or at a point held in a plan variable. They do not aim by themselves; the turret
// entries ask them every run for the direction to turn to (getAimVec), which adds what the bot learnt from
// its misses to the target and leads a moving target. The entries keep their working state here.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "game/ai/plan/AimTracking.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/BAPVariable.h"

namespace quor::gw::ai {

class BAPCondition;
using quor::tal2::Pos3;

class BAPAAimAt : public BAPAction {
public:
    static constexpr int kEntryVectors = 8;
    static constexpr int kEntryAngles = 5;

    ~BAPAAimAt() override;

    // Only an entry can aim.
    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTAimAt; }
    bool hasDefault() override { return false; }

    // 1 for an object, 0 for a point.
    virtual int getAimAtType() = 0;
    // The direction to fire in to hit the target with the projectile described; false when there is none
    // (or no target), and then direction is the last one found. The bot's misses correct the aim.
    virtual bool getAimVec(const Mat4& weapon, const Vec3& muzzleOffset, const Vec3& shooterVelocity, bool scaleOffset,
        const Vec3& offsetScale, Vec3& direction, float precision, float drag, float exitVelocity,
        float gravityModifier, bool highArc, Bot* bot) = 0;
    virtual bool getVectorToTarget(const Pos3& from, Vec3& out) = 0;
    virtual const Mat4& getAimerTransform() { return mTracking.getTransform(); }
    virtual bool isAimingValid() { return mTracking.isValid(); }
    // These copy the last aim's result and answer true while it is valid; otherwise false, out untouched.
    virtual bool getLastAimVec(Vec3& out);
    virtual bool getPredictedPosition(Pos3& out);
    virtual bool getImpactTime(float& out);
    // Where the projectile fired along the weapon's forward axis is after t seconds.
    virtual void getImpactPosition(Vec3& out, float t) { mTracking.getImpactPosition(out, t); }

    // The bot's aim correction after learning from its last miss, or from not firing for a while; null for a
    // bot without a shot record.
    static Vec3* correctAim(Bot* bot);

    BAPCondition* getBreakCondition() const { return mBreakCondition; }
    const Vec3& getAimOffset() const { return mAimOffset; }
    // Working state of the entries.
    Vec3* getEntryVectors() { return mEntryVectors; }
    float getEntryTime() const { return mEntryTime; }
    void setEntryTime(float time) { mEntryTime = time; }
    float* getEntryAngles() { return mEntryAngles; }

protected:
    // Takes the break condition as its own; it must not be null. The variables stay the plan's.
    BAPAAimAt(Bot* bot, const Vec3& aimOffset, BAPCondition* breakCondition, std::uint64_t controls, int behaviourId,
        BAPVariable<bool>* valid, BAPVariable<Vec3>* vector);

    // The correction the bot's misses add to the target (zero without a shot record).
    static Vec3 correctionFor(Bot* bot);
    void prepare(const Mat4& weapon, const Vec3& muzzleOffset, bool scaleOffset, const Vec3& offsetScale, float drag,
        float exitVelocity, float gravityModifier);
    bool aimAt(const Vec3& target, const Vec3& targetVelocity, const Vec3& shooterVelocity, const Vec3& correction,
        float precision, bool highArc, Vec3& direction);

    Bot* mBot;
    BAPVariable<bool>* mValidVariable;
    BAPVariable<Vec3>* mVectorVariable;

private:
    Vec3 mAimOffset;
    Vec3 mEntryVectors[kEntryVectors] = {};
    float mEntryTime = -5000000000.0f;
    BAPCondition* mBreakCondition;
    AimTracking mTracking;
    float mEntryAngles[kEntryAngles] = {};
};

class BAPAAimAtObject : public BAPAAimAt {
public:
    // Makes sure that the primary objects behind the bot's equipment and the target hold a record for the bot's
    // side, so that their speeds can be read. With both variables given, getAimVec answers their values.
    BAPAAimAtObject(Bot* bot, unsigned int handle, const Pos3& aimOffset, BAPCondition* breakCondition,
        std::uint64_t controls, int behaviourId, bool aimWhenNotSpotted, BAPVariable<bool>* valid = nullptr,
        BAPVariable<Vec3>* vector = nullptr);

    int getAimAtType() override { return 1; }
    bool getAimVec(const Mat4& weapon, const Vec3& muzzleOffset, const Vec3& shooterVelocity, bool scaleOffset,
        const Vec3& offsetScale, Vec3& direction, float precision, float drag, float exitVelocity,
        float gravityModifier, bool highArc, Bot* bot) override;
    bool getVectorToTarget(const Pos3& from, Vec3& out) override;

    unsigned int getTargetHandle() const { return mTarget; }
    bool getAimWhenNotSpotted() const { return mAimWhenNotSpotted; }

    TARVOS_AI_POOLED;

private:
    unsigned int mTarget;
    bool mAimWhenNotSpotted;
};

class BAPAAimAtPoint : public BAPAAimAt {
public:
    // The point variable stays the plan's; without one there is no target.
    BAPAAimAtPoint(Bot* bot, BAPVariable<Vec3>* point, const Vec3& aimOffset, BAPCondition* breakCondition,
        std::uint64_t controls, int behaviourId, BAPVariable<bool>* valid = nullptr,
        BAPVariable<Vec3>* vector = nullptr);

    int getAimAtType() override { return 0; }
    bool getAimVec(const Mat4& weapon, const Vec3& muzzleOffset, const Vec3& shooterVelocity, bool scaleOffset,
        const Vec3& offsetScale, Vec3& direction, float precision, float drag, float exitVelocity,
        float gravityModifier, bool highArc, Bot* bot) override;
    bool getVectorToTarget(const Pos3& from, Vec3& out) override;

    BAPVariable<Vec3>* getPointVariable() const { return mPoint; }

    TARVOS_AI_POOLED;

private:
    BAPVariable<Vec3>* mPoint;
};

}  // namespace quor::gw::ai
