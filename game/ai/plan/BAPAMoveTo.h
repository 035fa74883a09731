#pragma once
// The ground moves: a bot's soldier, car, tank or boat goes to a place. They do not steer; the move entries
// of each vehicle class do, asking the statement every run for the point to steer to now and how close
// counts as arrived. The pose component tells the soldier entries how a bot on foot should move.
#include "core/Vector.h"
#include "game/ai/plan/BAPAComponentSoldierPose.h"
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPCondition;
using quor::tal2::Pos2;
using quor::tal2::Pos3;

class BAPAMoveTo : public BAPAction, public BAPAComponentSoldierPose {
public:
    // Takes the break condition as its own; it must not be null.
    BAPAMoveTo(const Pos3& goal, float speed1, float speed2, BAPCondition* breakCondition, std::uint64_t controls,
        int behaviourId);
    ~BAPAMoveTo() override;

    // Only an entry can carry out a move.
    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTMoveTo; }
    bool hasDefault() override { return false; }

    virtual Pos2* getFirstPoint() = 0;
    virtual Pos2* getFirstPointAndBox(Pos2& boxA, Pos2& boxB, Bot* bot) = 0;
    // The point to steer to now; valid false when it cannot be used.
    virtual Pos2* getSecondPoint(bool& valid) = 0;
    virtual float getMaxPointRemovalDistance() const = 0;
    virtual bool getIsEmergencyMove() const { return false; }
    virtual void getNewPoints(Bot*) {}
    virtual bool update(Bot*, int) { return false; }
    virtual bool usesPathfinding() = 0;

    BAPCondition* getBreakCondition() const { return mBreakCondition; }
    const Pos3& getGoal() const { return mGoal; }
    float getSpeed1() const { return mSpeed1; }
    float getSpeed2() const { return mSpeed2; }
    // Working state of the entries.
    float getLastSpeed() const { return mLastSpeed; }
    void setLastSpeed(float speed) { mLastSpeed = speed; }
    const Pos2& getLastHeading() const { return mLastHeading; }
    void setLastHeading(const Pos2& heading) { mLastHeading = heading; }
    int getStatus() const { return mStatus; }
    void setStatus(int status) { mStatus = status; }

protected:
    Pos3 mGoal;
    bool mPointValid = false;

private:
    float mSpeed1;
    float mSpeed2;
    BAPCondition* mBreakCondition;
    float mLastSpeed = 0.0f;
    Pos2 mLastHeading{1.0f, 0.0f};
    int mStatus = 0;
};

// A move towards the object of an information handle.
class BAPAMoveToObject : public BAPAMoveTo {
public:
    BAPAMoveToObject(unsigned int handle, float approachDistance, float speed1, float speed2,
        BAPCondition* breakCondition, std::uint64_t controls, int behaviourId);

    BAPStatementType getId() override { return BAPSTMoveToObject; }
    unsigned int getTargetHandle() const { return mTarget; }
    float getApproachDistance() const { return mApproachDistance; }

protected:
    unsigned int mTarget;
    float mApproachDistance;
};

// The path-finding vehicle class of the bot's current equipment (the vehicle number of its mobile part's
// template); false when the equipment does not resolve or has no mobile part.
bool vehicleClassOf(Bot* bot, int& vehicle);

}  // namespace quor::gw::ai
