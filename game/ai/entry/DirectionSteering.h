#pragma once
// The tank's and the boat's moves in a ground direction, over the ground direction move's operations
// (break and facing conditions, direction, first and second point with their advance, reference point, speed
// limit, mode flag, status, recorded speed and facing), and the arithmetic of their steps.
#include "core/Vector.h"
#include "game/ai/entry/GroundVehicle.h"
#include "game/ai/entry/IGroundDirectionMove.h"
#include "io/api/Input.h"

namespace quor::gw::ai {

class Bot;

// The bot's input record and its vehicle's reading, its physics awake; false (ok false, finished true)
// without a record, a mobile view or an input record.
bool openDirectionVehicle(Bot* bot, GroundVehicle& vehicle, quor::tal2::io::PlayerInput*& input, bool& ok,
    bool& finished);

// Where the tank steers and how fast it may go this tick.
struct DirectionAim {
    float angle = 0.0f;
    float speed = 0.0f;
};
// Facing the direction on the spot.
DirectionAim tankFacingAim(const GroundVehicle& tank, const quor::tal2::Vec3& direction);
// Following the points A (first) and B (next) at path-finding level L of a vehicle whose lowest is m; the
// mode flag turns the tank on the spot until it faces along its way. Driving on, the facing is normalised.
DirectionAim tankPathAim(const GroundVehicle& tank, const quor::tal2::Pos2& a, const quor::tal2::Pos2& b, int level,
    int minLevel, float speedLimit, bool& mode, quor::tal2::Vec2& facing);
// How near the first point counts as reached at that level.
bool tankPassedFirstPoint(const GroundVehicle& tank, const quor::tal2::Pos2& a, int level, int minLevel);
// The tank's wanted speed by level for the unsigned angle and the distance to the first point.
float tankWantedSpeed(int level, int minLevel, float angle, float distance, float maxSpeed);
// The boat's turning circles toward the line through the reference point along the direction; status 1
// once it has swung onto it, 2 while the two circles meet.
DirectionAim boatLineAim(const GroundVehicle& boat, const quor::tal2::Pos2& reference,
    const quor::tal2::Vec3& direction, int level, int minLevel, int& status);
// Nudges the yaw and throttle inputs toward the aim.
void writeDirectionOutput(quor::tal2::io::PlayerInput& input, const DirectionAim& aim, float turnChange,
    float signedSpeed, float recordedSpeed, float yawScale, float throttleGain);
// How far the facing turned since the recorded one (the tank's measure), and the boat's: the angle of the
// facing's normal to the recorded facing, less a right angle.
float tankTurnChange(const quor::tal2::Vec2& facing, const quor::tal2::Vec2& recorded);
float boatTurnChange(const quor::tal2::Vec2& facing, const quor::tal2::Vec2& recorded);
// The path-finding level under the vehicle (its lowest off the map) and its lowest level.
void pathLevels(const GroundVehicle& vehicle, int& level, int& minLevel);

// The tank's and the boat's tick of the move: false never (the move answers through ok and finished).
bool runTankDirection(IGroundDirectionMove& move, Bot* bot, bool& ok, bool& finished);
bool runBoatDirection(IGroundDirectionMove& move, Bot* bot, bool& ok, bool& finished);

}  // namespace quor::gw::ai
