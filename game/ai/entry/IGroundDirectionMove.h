#pragma once
// The ground move in a direction that the soldier, tank and boat direction entries serve (statement type
// MoveToDirection): either face the direction on the spot, or follow points towards it. The plan language's
// only statement of that type is the aircraft's: a ground statement that implements this interface is served,
// and the entries read their statement through statementAs with it, so that any other class fails.
#include "core/Vector.h"

namespace quor::gw::ai {

class BAPAComponentSoldierPose;
class BAPCondition;
class Bot;

class IGroundDirectionMove {
public:
    // Either may be null (never holds).
    virtual BAPCondition* getBreakCondition() = 0;
    // While it holds the unit turns to the direction instead of following the points.
    virtual BAPCondition* getFacingCondition() = 0;
    virtual quor::tal2::Vec3 getDirection() = 0;
    // The point being approached, and the one after it (exists false when there is none); null for none.
    virtual quor::tal2::Pos2* getFirstPoint() = 0;
    virtual quor::tal2::Pos2* getSecondPoint(bool& exists) = 0;
    // Drops the first point: the second one becomes the first.
    virtual void advancePoint(Bot* bot) = 0;
    // The point the line along the direction passes through.
    virtual quor::tal2::Pos2 getReferencePoint() = 0;
    virtual float getSpeedLimit() = 0;
    // How a soldier on this move should stand; null for a move of no soldier.
    virtual BAPAComponentSoldierPose* getPoseComponent() = 0;

    // Working state of the entries, carried from tick to tick.
    virtual bool getMode() = 0;
    virtual void setMode(bool mode) = 0;
    virtual int getStatus() = 0;
    virtual void setStatus(int status) = 0;
    virtual float getLastSpeed() = 0;
    virtual void setLastSpeed(float speed) = 0;
    virtual quor::tal2::Vec2 getLastFacing() = 0;
    virtual void setLastFacing(const quor::tal2::Vec2& facing) = 0;

protected:
    ~IGroundDirectionMove() = default;
};

}  // namespace quor::gw::ai
