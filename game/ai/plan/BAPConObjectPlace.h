#pragma once
// Conditions on where a known object is seen from the bot: behind the object's facing, within a distance of
// the bot or of a point, in front of the bot's vehicle, and moved since the last time it was found moved.
// Distances are kept squared. A target that is gone reads as behind and near; the bot's own record missing
// reads as false.
#include "core/Vector.h"
#include "game/ai/plan/BAPConObject.h"

namespace quor::gw::ai {

// The squared minimum of a distance without one: any distance passes it.
inline constexpr float kNoMinimumSquared = -1.0e20f;

class BAPConObjectBehind : public BAPConObject {
public:
    // threshold: the largest cosine between the target's facing and the way to the bot that counts.
    BAPConObjectBehind(unsigned int target, float threshold, bool useEstimate)
        : BAPConObject(target), mThreshold(threshold), mUseEstimate(useEstimate) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 13; }

    TARVOS_AI_POOLED;

private:
    float mThreshold;
    bool mUseEstimate;
};

class BAPConObjectDistance : public BAPConObject {
public:
    BAPConObjectDistance(unsigned int target, float max, bool useEstimate, bool horizontal)
        : BAPConObject(target), mMinSquared(kNoMinimumSquared), mMaxSquared(max * max), mUseEstimate(useEstimate),
          mHorizontal(horizontal) {}
    BAPConObjectDistance(unsigned int target, float min, float max, bool useEstimate, bool horizontal)
        : BAPConObject(target), mMinSquared(min * min), mMaxSquared(max * max), mUseEstimate(useEstimate),
          mHorizontal(horizontal) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 14; }

    TARVOS_AI_POOLED;

private:
    float mMinSquared;
    float mMaxSquared;
    bool mUseEstimate;
    bool mHorizontal;
};

class BAPConObjectDistanceToPoint : public BAPConObject {
public:
    BAPConObjectDistanceToPoint(const quor::tal2::Vec3& point, unsigned int target, float max, bool useEstimate,
        bool horizontal)
        : BAPConObject(target), mPoint(point), mMaxSquared(max * max), mUseEstimate(useEstimate),
          mHorizontal(horizontal) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 15; }

    TARVOS_AI_POOLED;

private:
    quor::tal2::Vec3 mPoint;
    float mMaxSquared;
    bool mUseEstimate;
    bool mHorizontal;
};

class BAPConObjectInFront : public BAPConObject {
public:
    // True beyond the plane across the vehicle's forward axis this far ahead of it.
    BAPConObjectInFront(unsigned int target, float distance) : BAPConObject(target), mDistance(distance) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 19; }

    TARVOS_AI_POOLED;

private:
    float mDistance;
};

class BAPConObjectMoved : public BAPConObject {
public:
    // The last position starts at the origin, so the first evaluation is true for anything farther away.
    BAPConObjectMoved(unsigned int target, float distance)
        : BAPConObject(target), mLastPosition(0.0f, 0.0f, 0.0f), mDistanceSquared(distance * distance) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 23; }

    TARVOS_AI_POOLED;

private:
    quor::tal2::Vec3 mLastPosition;
    float mDistanceSquared;
};

}  // namespace quor::gw::ai
