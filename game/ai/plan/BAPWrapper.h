#pragma once
// Wrappers that do not label: the finished wrapper runs a statement and says itself whether it is finished;
// the weapon wrapper and the aiming wrapper work out a value (a weapon's magazine or heat; an aim direction
// and whether it holds) into plan variables for the other statements of the plan, once or, continuous, on
// every update without finishing.
#include "core/Vector.h"
#include "game/ai/plan/Aimer.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/BAPVariable.h"

namespace quor::gw::ai {

using quor::tal2::Vec3;

class BAPWrapperFinished : public BAPStatement {
public:
    // Takes the statement (may be null) as its own.
    BAPWrapperFinished(BAPStatement* statement, bool finishedValue);
    ~BAPWrapperFinished() override;

    // Always carried out; ok is the statement's (untouched without one), finished the fixed value.
    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTFinishedWrapper; }
    bool hasDefault() override { return true; }

    BAPStatement* getStatement() const { return mStatement; }
    bool getFinishedValue() const { return mFinishedValue; }

    TARVOS_AI_POOLED;

private:
    BAPStatement* mStatement;
    bool mFinishedValue;
};

class BAPWrapperWeapon : public BAPStatement {
public:
    enum ValueId : int { Magazine = 0, Heat = 1 };

    // The magazine value into an int variable, the heat into a float one; a kind that does not fit the
    // variable is reported, and the wrapper is made all the same. The variables stay the plan's.
    BAPWrapperWeapon(ValueId valueId, BAPVariable<int>* value, BAPVariable<Weapon*>* weapon, bool continuous);
    BAPWrapperWeapon(ValueId valueId, BAPVariable<float>* value, BAPVariable<Weapon*>* weapon, bool continuous);

    // Without a weapon in the weapon variable: ok false, finished true, nothing written.
    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTWeaponWrapper; }
    bool hasDefault() override { return true; }

    TARVOS_AI_POOLED;

private:
    ValueId mValueId;
    BAPVariable<int>* mInt = nullptr;
    BAPVariable<float>* mFloat = nullptr;
    BAPVariable<Weapon*>* mWeapon;
    bool mContinuous;
};

class BAPWrapperAiming : public BAPStatement {
public:
    // The direction to fire the shooter's active weapon in to hit the target, and whether there is one. The
    // variables stay the plan's.
    BAPWrapperAiming(BAPVariable<Vec3>* aim, BAPVariable<bool>* valid, unsigned int shooter, unsigned int target,
        bool continuous);

    // Fails (ok false, finished true, the variables untouched) without a shooter with control info and an
    // active weapon, or without a target.
    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTAimingWrapper; }
    bool hasDefault() override { return true; }

    const Aimer& getAimer() const { return mAimer; }

    TARVOS_AI_POOLED;

private:
    Aimer mAimer;
    BAPVariable<Vec3>* mAim;
    BAPVariable<bool>* mValid;
    unsigned int mShooter;
    unsigned int mTarget;
    bool mContinuous;
};

}  // namespace quor::gw::ai
