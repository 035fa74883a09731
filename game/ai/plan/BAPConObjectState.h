#pragma once
// Conditions on what a known object is and what the bot remembers of it: whether its record still exists,
// its health, its speed, whether it is occupied (by the enemy), and whether the bot has spotted it (and may
// fire at the spotted point). A target that is gone reads as false, except that the bot's memory alone
// decides visibility.
#include "game/ai/api/AIEnums.h"
#include "game/ai/plan/BAPConObject.h"

namespace quor::gw::ai {

class BAPConObjectEnemyOccupied : public BAPConObject {
public:
    explicit BAPConObjectEnemyOccupied(unsigned int target) : BAPConObject(target) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 16; }

    TARVOS_AI_POOLED;
};

class BAPConObjectExists : public BAPConObject {
public:
    explicit BAPConObjectExists(unsigned int target) : BAPConObject(target) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 17; }

    TARVOS_AI_POOLED;
};

class BAPConObjectHealth : public BAPConObject {
public:
    // True at or below the health fraction.
    BAPConObjectHealth(unsigned int target, float threshold) : BAPConObject(target), mThreshold(threshold) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 18; }

    TARVOS_AI_POOLED;

private:
    float mThreshold;
};

class BAPConObjectLineOfFire : public BAPConObject {
public:
    // The flag and pose are kept for the plan's readers; the answer does not depend on them.
    BAPConObjectLineOfFire(unsigned int target, bool flag) : BAPConObject(target), mFlag(flag) {}
    BAPConObjectLineOfFire(unsigned int target, bool flag, SoldierPose pose)
        : BAPConObject(target), mFlag(flag), mPose(pose) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 22; }
    bool getFlag() const { return mFlag; }
    SoldierPose getPose() const { return mPose; }

    TARVOS_AI_POOLED;

private:
    bool mFlag;
    SoldierPose mPose = SPNone;
};

class BAPConObjectOccupied : public BAPConObject {
public:
    explicit BAPConObjectOccupied(unsigned int target) : BAPConObject(target) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 24; }

    TARVOS_AI_POOLED;
};

class BAPConObjectSpeed : public BAPConObject {
public:
    // True below the speed, and for anything that cannot move.
    BAPConObjectSpeed(unsigned int target, float threshold) : BAPConObject(target), mThreshold(threshold) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 25; }
    float getThreshold() const { return mThreshold; }

    TARVOS_AI_POOLED;

private:
    float mThreshold;
};

class BAPConObjectVisible : public BAPConObject {
public:
    explicit BAPConObjectVisible(unsigned int target) : BAPConObject(target) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 29; }

    TARVOS_AI_POOLED;
};

}  // namespace quor::gw::ai
