#pragma once
// Makes a soldier take the pose its pose component decides while the run condition holds; the break
// condition, when given, ends it. The soldier pose entry does the work; it always drives lie and crouch.
#include "game/ai/plan/BAPAComponentSoldierPose.h"
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPCondition;

class BAPASoldierPose : public BAPAction, public BAPAComponentSoldierPose {
public:
    // One pose for every situation, fire threshold 2, control threshold 0, a decision every 5 s. Takes the
    // conditions as its own.
    BAPASoldierPose(SoldierPose pose, BAPCondition* runCondition, int behaviourId);
    BAPASoldierPose(SoldierPose pose, BAPCondition* runCondition, BAPCondition* breakCondition, int behaviourId);
    // Either condition may be null.
    BAPASoldierPose(SoldierPose normal, SoldierPose incomingFire, int fireThreshold, SoldierPose danger,
        float controlThreshold, BAPCondition* runCondition, BAPCondition* breakCondition, int behaviourId);
    ~BAPASoldierPose() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTSoldierPose; }
    bool hasDefault() override { return false; }

    BAPCondition* getRunCondition() const { return mRunCondition; }
    BAPCondition* getBreakCondition() const { return mBreakCondition; }

    TARVOS_AI_POOLED;

private:
    BAPCondition* mRunCondition;
    BAPCondition* mBreakCondition;
};

}  // namespace quor::gw::ai
