#pragma once
// What the soldier-pose entry reads of a pose statement (BAPASoldierPose implements it), beside the pose
// component the statement is: the condition under which the bot is asked for the pose, and the one that
// ends the statement once the soldier stands so. Either may be null.
namespace quor::gw::ai {

class BAPCondition;

class ISoldierPose {
public:
    virtual BAPCondition* getRunCondition() const = 0;
    virtual BAPCondition* getBreakCondition() const = 0;

protected:
    ~ISoldierPose() = default;
};

}  // namespace quor::gw::ai
