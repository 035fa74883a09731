#pragma once
// What the ground and boat control laws read of the vehicle a bot drives: read once per call from its
// information record, its views and the templates of its parts, so the laws themselves are plain arithmetic.
#include "core/Matrix4.h"
#include "core/Vector.h"

namespace quor::gw::ai {

class Information;

struct GroundVehicle {
    GroundVehicle() { transformation.setIdentity(); }

    quor::tal2::Mat4 transformation;  // rows right, up, forward, position
    quor::tal2::Pos3 position{0.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 facing{0.0f, 0.0f, 1.0f};  // the record's facing
    quor::tal2::Vec3 velocity{0.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 angularVelocity{0.0f, 0.0f, 0.0f};
    float speed = 0.0f;  // the mobile view's speed magnitude
    // The local box's sides across the vehicle, and its height.
    float boxMinX = 0.0f, boxMaxX = 0.0f, boxHeight = 0.0f;
    float maxSpeed = 0.0f, turnRadius = 0.0f, lodHeight = 0.0f;
    int vehicleNumber = -1;
    int turnInput = 55, throttleInput = 55;  // the control template's; 55 names none
    float bumpinessFallOff = 0.0f;

    quor::tal2::Pos2 groundPosition() const { return quor::tal2::Pos2(position.x, position.z); }
    quor::tal2::Vec2 groundFacing() const { return quor::tal2::Vec2(facing.x, facing.z); }
    quor::tal2::Vec2 groundRight() const { return quor::tal2::Vec2(transformation.at(0).x, transformation.at(0).z); }
    quor::tal2::Vec2 groundForward() const { return quor::tal2::Vec2(transformation.at(2).x, transformation.at(2).z); }
    float yawRate() const { return angularVelocity.dot(transformation.at(1)); }
    float rollRate() const { return angularVelocity.dot(transformation.at(2)); }
    // Speed along the forward row, negative while reversing.
    float forwardSpeed() const { return transformation.at(2).dot(velocity); }
    // The speed magnitude signed by the direction of travel along the facing.
    float signedSpeed() const;
};

// The reading of the record (its mobile view's speeds, its physical view's box, its parts' templates);
// false without a record or a mobile view, and then the reading keeps what it could take.
bool readGroundVehicle(Information* record, GroundVehicle& out);

}  // namespace quor::gw::ai
