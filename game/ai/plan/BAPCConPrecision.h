/*
 * Each evaluate first rejects an invalid aim, then takes the squared miss from
 * predictedMissSquared and compares it with a squared limit. The ground and aircraft kinds leave
 * the verdict to judgeMiss, while the bomb kind judges in two stages of its own. The aim statement
 * is borrowed, not owned, so it must outlive the condition. The best miss so far is kept between
 * calls, so with waitForClosest the result depends on earlier evaluations and an extra call can
 * change it.
 */
#pragma once
// Whether an aim statement's projectile would hit its target now: for ground weapons (a weapon that aims by
// its aimer alone is good as soon as it points along the aim), for aircraft guns, and for bombs, which also
// judge the projectile's closest approach. With waitForClosest a condition fires once, at the closest pass of
// a shrinking miss. Written over the aim statement's class: the ground kinds read isAimingValid, the aircraft
// kinds isAimVecValid, and both the read-back operations of the aim statements.
#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/plan/BAPAAimAt.h"
#include "game/ai/plan/BAPAAimAt3d.h"
#include "game/ai/plan/BAPConnectedCondition.h"
#include "game/ai/plan/ConditionReads.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

template <class AimAt>
class BAPCConPrecisionOf : public BAPConnectedCondition {
public:
    BAPCConPrecisionOf(unsigned int target, AimAt* aim, float precision, bool waitForClosest)
        : mTarget(target), mLimitSquared(precisionLimitSquared(precision)), mAim(aim), mWaitForClosest(waitForClosest) {
    }

    bool evaluate(Bot* bot) override {
        // The target handle only has to resolve to a record; the miss itself is computed from the
        // aim statement.
        if (!mAim->isAimingValid() || !lookUpInformation(mTarget))
            return false;
        Weapon* weapon = activeWeaponOf(vehicleRecordOf(bot));
        if (weapon && weapon->getTemplate()->getUseAimerOnly()) {
            quor::tal2::Vec3 last(0.0f, 0.0f, 0.0f);
            mAim->getLastAimVec(last);
            // Failing this test does not end the evaluation: the predicted miss below can still
            // pass an aimer-only weapon.
            if (last.dot(mAim->getAimerTransform().at(2)) >= 1.0f) {
                stampPrecision(bot);
                return true;
            }
        }
        const float miss = predictedMissSquared<quor::tal2::Pos3>(*mAim, aiGameTime());
        return judgeMiss(bot, miss, mLimitSquared, true, mWaitForClosest, mBestSquared);
    }
    int getConditionType() const override { return 1; }
    float getLimitSquared() const { return mLimitSquared; }

    TARVOS_AI_POOLED;

private:
    unsigned int mTarget;
    float mLimitSquared;
    AimAt* mAim;
    float mBestSquared = kNoMissYet;
    bool mWaitForClosest;
};

template <class AimAt3d>
class BAPCConPrecision3dOf : public BAPConnectedCondition {
public:
    BAPCConPrecision3dOf(unsigned int target, AimAt3d* aim, float precision, bool waitForClosest)
        : mTarget(target), mLimitSquared(precisionLimitSquared(precision)), mAim(aim), mWaitForClosest(waitForClosest) {
    }

    bool evaluate(Bot* bot) override {
        if (!mAim->isAimVecValid() || !lookUpInformation(mTarget))
            return false;
        const float miss = predictedMissSquared<quor::tal2::Vec3>(*mAim, aiGameTime());
        return judgeMiss(bot, miss, mLimitSquared, false, mWaitForClosest, mBestSquared);
    }
    int getConditionType() const override { return 2; }
    float getLimitSquared() const { return mLimitSquared; }

    TARVOS_AI_POOLED;

private:
    unsigned int mTarget;
    float mLimitSquared;
    AimAt3d* mAim;
    bool mWaitForClosest;
    float mBestSquared = kNoMissYet;
};

// Unlike the other two kinds it takes no target handle, and asks for the bot's vehicle record
// instead.
template <class AimAt3d>
class BAPCConBombPrecision3dOf : public BAPConnectedCondition {
public:
    BAPCConBombPrecision3dOf(AimAt3d* aim, float precision, bool waitForClosest)
        : mLimitSquared(precisionLimitSquared(precision)), mAim(aim), mWaitForClosest(waitForClosest) {}

    bool evaluate(Bot* bot) override {
        if (!mAim->isAimVecValid() || !vehicleRecordOf(bot))
            return false;
        const float miss = predictedMissSquared<quor::tal2::Vec3>(*mAim, aiGameTime());
        // Without waiting, one stage within the limit is enough; a miss beyond it here still gets
        // its chance in judgeNearestPass.
        if (!mWaitForClosest && miss <= mLimitSquared) {
            stampPrecision(bot);
            return true;
        }
        if (mWaitForClosest) {
            // While the miss shrinks or stays equal it only updates the best. With a limit of 25
            // and misses of 16, 9 and 12, the 12 exceeds the best of 9 and falls to the branch
            // below, which may fire. A best of 0.01 or less counts as closest already, so the next
            // evaluation goes there whatever its miss.
            if (mBestSquared > 0.01f && miss <= mBestSquared) {
                mBestSquared = miss;
                if (miss <= mLimitSquared)
                    stampPrecision(bot);
            } else if (mBestSquared <= mLimitSquared && mBestNearestSquared > mLimitSquared) {
                stampPrecision(bot);
                // Forgets the finished pass, so that its best cannot fire the condition again at
                // the next evaluation.
                mBestSquared = kNoMissYet;
                return true;
            }
        }
        // Reached on every evaluation that has not fired, so the second stage follows the same
        // pass alongside the first.
        return judgeNearestPass(bot);
    }
    int getConditionType() const override { return 3; }

    TARVOS_AI_POOLED;

private:
    // The second stage: the miss at the projectile's closest approach to the target.
    bool judgeNearestPass(Bot* bot) {
        quor::tal2::Vec3 nearest(0.0f, 0.0f, 0.0f), predicted(0.0f, 0.0f, 0.0f);
        float flightTime = 0.0f;
        mAim->getNearestImpactPosition(nearest, flightTime);
        if (aiDebugRenderer)
            aiDebugRenderer->renderLine(mAim->getAimerTransform().at(3), nearest, 0xFF00u, 0.05f);
        // The target is predicted for the flight time belonging to the nearest point, so both
        // positions are compared at the same moment.
        mAim->getPredictedPosition(flightTime, predicted);
        const float miss = (predicted - nearest).getMagnitudeSqr();
        if (!mWaitForClosest) {
            if (miss <= mLimitSquared)
                stampPrecision(bot);
            return miss <= mLimitSquared;
        }
        // With a limit of 4, misses of 9, 3 and 2 each become the best and return false; a
        // following 2.5 is larger, so the code goes on, finds the best of 2 within the limit and
        // fires.
        if (mBestNearestSquared > 0.01f && miss <= mBestNearestSquared) {
            mBestNearestSquared = miss;
            // Stamps as soon as the miss is within the limit, although the condition itself still
            // waits for the closest pass.
            if (miss <= mLimitSquared)
                stampPrecision(bot);
            return false;
        }
        // The miss has grown but was never good enough; the best is kept, so only a miss at or
        // below it counts as progress.
        if (mBestNearestSquared > mLimitSquared)
            return false;
        stampPrecision(bot);
        mBestNearestSquared = kNoMissYet;
        return true;
    }

    float mLimitSquared;
    AimAt3d* mAim;
    // Smallest squared miss of the first stage in the current pass; used only with waitForClosest.
    float mBestSquared = kNoMissYet;
    // The same for the second stage. The first stage reads it too, to decide whether it may fire
    // itself.
    float mBestNearestSquared = kNoMissYet;
    bool mWaitForClosest;
};

template <class AimAt>
constinit MemoryPool BAPCConPrecisionOf<AimAt>::s_pool(sizeof(BAPCConPrecisionOf<AimAt>), 10);
template <class AimAt3d>
constinit MemoryPool BAPCConPrecision3dOf<AimAt3d>::s_pool(sizeof(BAPCConPrecision3dOf<AimAt3d>), 10);
template <class AimAt3d>
constinit MemoryPool BAPCConBombPrecision3dOf<AimAt3d>::s_pool(sizeof(BAPCConBombPrecision3dOf<AimAt3d>), 5);

// The conditions the plans build, over the real aim statements; made once, in the library.
using BAPCConPrecision = BAPCConPrecisionOf<BAPAAimAt>;
using BAPCConPrecision3d = BAPCConPrecision3dOf<BAPAAimAt3d>;
using BAPCConBombPrecision3d = BAPCConBombPrecision3dOf<BAPAAimAt3d>;
// Other source files using these types do not instantiate them implicitly, so each line needs its
// matching definition in the .cpp file.
extern template class BAPCConPrecisionOf<BAPAAimAt>;
extern template class BAPCConPrecision3dOf<BAPAAimAt3d>;
extern template class BAPCConBombPrecision3dOf<BAPAAimAt3d>;

}  // namespace quor::gw::ai
