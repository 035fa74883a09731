#pragma once
// Conditions on the bot's own place: the end of its path, inside the battle zone by a margin, a clear line of
// fire from its camera (or its soldier's eyes in a pose) to a point, and near a position in space or on the
// ground. Radii are kept squared.
#include "core/Vector.h"
#include "game/ai/api/AIEnums.h"
#include "game/ai/plan/BAPCondition.h"

namespace quor::gw::ai {

class BAPConEndOfPath : public BAPCondition {
public:
    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 5; }

    TARVOS_AI_POOLED;
};

class BAPConInsideBattleZone : public BAPCondition {
public:
    // Metres kept clear of the map's edges.
    explicit BAPConInsideBattleZone(float margin) : mMargin(margin) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 9; }

    TARVOS_AI_POOLED;

private:
    float mMargin;
};

class BAPConLineOfFire : public BAPCondition {
public:
    // From the player's camera. The flag is kept for the plan's readers; the test does not use it.
    BAPConLineOfFire(const quor::tal2::Pos3& target, bool flag) : mTarget(target), mFlag(flag) {}
    // From the eyes of the bot's soldier in the pose.
    BAPConLineOfFire(const quor::tal2::Pos3& target, bool flag, SoldierPose pose)
        : mTarget(target), mFromCamera(false), mFlag(flag), mPose(pose) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 11; }
    bool getFlag() const { return mFlag; }

    TARVOS_AI_POOLED;

private:
    quor::tal2::Pos3 mTarget;
    bool mFromCamera = true;
    bool mFlag;
    SoldierPose mPose = SPNone;
};

class BAPConPosition : public BAPCondition {
public:
    BAPConPosition(const quor::tal2::Pos3& position, float radius)
        : mPosition(position), mRadiusSquared(radius * radius), mThreeDimensional(true) {}
    // On the ground: the point's x and z.
    BAPConPosition(const quor::tal2::Pos2& position, float radius)
        : mPosition(position.x, 0.0f, position.y), mRadiusSquared(radius * radius), mThreeDimensional(false) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 32; }
    const quor::tal2::Pos3& getPosition() const { return mPosition; }
    float getRadiusSquared() const { return mRadiusSquared; }
    bool isThreeDimensional() const { return mThreeDimensional; }

    TARVOS_AI_POOLED;

private:
    quor::tal2::Pos3 mPosition;
    float mRadiusSquared;
    bool mThreeDimensional;
};

}  // namespace quor::gw::ai
