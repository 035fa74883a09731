#pragma once
// What the soldier-pose entry reads of a pose statement: the pose component that decides the pose, the
// condition under which the bot is asked for it, and the condition that ends the statement once the soldier
// stands so. Either condition may be null.
namespace quor::gw::ai {

class BAPAComponentSoldierPose;
class BAPCondition;

class SoldierPoseOrder {
public:
    virtual ~SoldierPoseOrder() = default;
    virtual BAPAComponentSoldierPose& getPoseComponent() = 0;
    virtual BAPCondition* getRunCondition() = 0;
    virtual BAPCondition* getBreakCondition() = 0;
};

}  // namespace quor::gw::ai
