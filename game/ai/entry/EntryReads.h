#pragma once
// What the entries read and write of the statements they run, where the statement classes live with the
// plan language: each statement class the entry serves implements the matching interface, and the entry
// reads its statement through statementAs with the interface, so that any other class fails.
#include "core/Matrix4.h"
#include "core/Vector.h"

namespace quor::gw::ai {

class BAPCondition;
class BAPStatement;
class Bot;

using quor::tal2::Mat4;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// An info wrapper (BAPInfoWrapper and its BAPIW kinds): the statement it wraps, its info kind (0 for the
// fire wrapper) and, for the fire wrapper, the target's information handle.
class IInfoWrapper {
public:
    static constexpr int kFire = 0;
    virtual int getInfoType() = 0;
    virtual BAPStatement* getWrappedStatement() const = 0;
    virtual unsigned int getTarget() const = 0;

protected:
    ~IInfoWrapper() = default;
};

// What the turret entries use of an aim statement, seated-gun kinds and aircraft kinds alike: the break
// condition, the plain vector to the target, the prediction, and two floats of entry state that keep the
// horizontal and vertical aim errors (radians) between ticks.
class IAimStatement {
public:
    virtual BAPCondition* getBreakCondition() const = 0;
    virtual bool getVectorToTarget(const Pos3& from, Vec3& out) = 0;
    virtual bool getPredictedPosition(Pos3& out) = 0;
    virtual float getHorizontalAimError() const = 0;
    virtual void setHorizontalAimError(float radians) = 0;
    virtual float getVerticalAimError() const = 0;
    virtual void setVerticalAimError(float radians) = 0;

protected:
    ~IAimStatement() = default;
};

// The seated-gun aim (BAPAAimAt and its kinds).
class IAimAt : public IAimStatement {
public:
    virtual bool getAimVec(const Mat4& weapon, const Vec3& muzzleOffset, const Vec3& shooterVelocity, bool scaleOffset,
        const Vec3& offsetScale, Vec3& direction, float precision, float drag, float exitVelocity,
        float gravityModifier, bool highArc, Bot* bot) = 0;

protected:
    ~IAimAt() = default;
};

// The aircraft aim (BAPAAimAt3d and its kinds): no barrel offset, no aim correction.
class IAimAt3d : public IAimStatement {
public:
    virtual bool getAimVec(const Mat4& weapon, const Vec3& muzzleOffset, const Vec3& shooterVelocity, Vec3& direction,
        float precision, float drag, float exitVelocity, float gravityModifier, bool highArc) = 0;

protected:
    ~IAimAt3d() = default;
};

// A look statement (BAPALook and its kinds): the direction to look in (valid false when there is none),
// the tolerance it is constructed with, and the entry state it keeps.
class ILook {
public:
    virtual BAPCondition* getBreakCondition() const = 0;
    virtual float getTolerance() const = 0;
    virtual Vec3 getLookDirection(bool& valid) = 0;
    virtual void setRemainingAngle(float radians) = 0;
    virtual void setLastViewDirection(const Vec3& direction) = 0;

protected:
    ~ILook() = default;
};

}  // namespace quor::gw::ai
