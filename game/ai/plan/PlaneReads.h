#pragma once
// What the aircraft entries read and write of the statements they run whose classes live with the plan
// language's aim and input statements: each such statement class implements the matching interface, and the
// entry reads its statement through statementAs with the interface, so that any other class fails.
#include "core/Matrix4.h"
#include "core/Vector.h"

namespace quor::gw::ai {

class BAPCondition;

// An aircraft aim (BAPAAimAt3d and its kinds): its target (an object when the aim-at type is 1), the
// minimum altitude to keep (its first setting), the aim the statement computes, and the errors and shooter
// axes the entry leaves for the statement's impact prediction.
class IPlaneAim {
public:
    virtual BAPCondition* getBreakCondition() const = 0;
    virtual int getAimAtType() = 0;
    virtual unsigned int getTargetHandle() const = 0;
    virtual float getSetting1() const = 0;
    virtual bool getAimVec(const quor::tal2::Mat4& weapon, const quor::tal2::Vec3& muzzleOffset,
        const quor::tal2::Vec3& shooterVelocity, quor::tal2::Vec3& direction, float precision, float drag,
        float exitVelocity, float gravityModifier, bool highArc) = 0;
    virtual bool getVectorToTarget(const quor::tal2::Pos3& from, quor::tal2::Vec3& out) = 0;
    virtual bool isAimVecValid() = 0;
    virtual bool getLastAimVec(quor::tal2::Vec3& out) = 0;
    virtual void setAimErrors(float yaw, float pitch) = 0;
    virtual void setShooter(const quor::tal2::Vec3& facing, const quor::tal2::Vec3& right, const quor::tal2::Vec3& up,
        float height) = 0;

protected:
    ~IPlaneAim() = default;
};

// A reset of the bot's controls (BAPAResetControls): one single input, or the groups its flags choose.
class IControlsReset {
public:
    virtual bool hasSingleInput() const = 0;
    virtual int getInput() const = 0;
    virtual bool getResetMovement() const = 0;
    virtual bool getResetLook() const = 0;
    virtual bool getResetButtons() const = 0;

protected:
    ~IControlsReset() = default;
};

}  // namespace quor::gw::ai
