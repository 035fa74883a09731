#pragma once
// A vehicle reduced to a point with a heading, driven by the turn and throttle inputs a bot writes, so that
// a control law can be run in a closed loop without physics: the speed follows the throttle against a drag,
// the heading turns with the turn input at the kind's rate (a car's and a boat's only while moving, a
// tank's on the spot too). Positive turn turns right: from +z toward +x.
#include "core/Matrix4.h"
#include "core/Vector.h"

namespace tarvos::test {

struct PointMassKind {
    float acceleration;  // m/s^2 at full throttle
    float drag;          // 1/s
    float turnRate;      // rad/s at full turn (per m/s for a car, per m/s up to 2 m/s for a boat)
    enum Steering { Wheels, Tracks, Rudder } steering;

    static PointMassKind car() { return {4.0f, 0.2f, 0.15f, Wheels}; }
    static PointMassKind tank() { return {2.5f, 0.3f, 0.8f, Tracks}; }
    static PointMassKind boat() { return {2.0f, 0.25f, 0.4f, Rudder}; }
};

class PointMass {
public:
    PointMass(const PointMassKind& kind, const quor::tal2::Pos3& at, float heading)
        : mKind(kind), mPosition(at), mHeading(heading) {}

    // One step of dt seconds under the inputs (the throttle taken up to +-2, the turn up to +-1).
    void step(float turn, float throttle, float dt);

    // Rows right, up, forward, position.
    quor::tal2::Mat4 transformation() const;
    quor::tal2::Vec3 velocity() const;
    // About +y: the yaw rate.
    quor::tal2::Vec3 rotation() const { return quor::tal2::Vec3(0.0f, mYawRate, 0.0f); }
    const quor::tal2::Pos3& position() const { return mPosition; }
    float speed() const { return mSpeed; }

private:
    PointMassKind mKind;
    quor::tal2::Pos3 mPosition;
    float mHeading;
    float mSpeed = 0.0f;
    float mYawRate = 0.0f;
};

}  // namespace tarvos::test
