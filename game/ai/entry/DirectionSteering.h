#pragma once
// The tank's and the boat's moves in a ground direction, over any move statement that offers the ground
// direction operations (break and facing conditions, direction, first and second point with their advance,
// reference point, speed limit, mode flag, status, recorded speed and facing). The steps are templates so
// that the direction entries read their statement as whichever class serves it; the arithmetic is below.
#include "core/Vector.h"
#include "game/ai/entry/EntryEquipment.h"
#include "game/ai/entry/EntryMove.h"
#include "game/ai/entry/GroundVehicle.h"
#include "game/ai/main/Checkpoints.h"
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

// Checkpoint, break condition, the vehicle: false when the move has answered already.
template <class Move>
bool openDirectionMove(Move& move, Bot* bot, const char* source, GroundVehicle& vehicle,
    quor::tal2::io::PlayerInput*& input, bool& ok, bool& finished) {
    checkpointPassed(source, __LINE__);
    if (conditionHolds(move.getBreakCondition(), bot)) {
        ok = finished = true;
        return false;
    }
    finished = false;
    return openDirectionVehicle(bot, vehicle, input, ok, finished);
}

template <class Move>
bool runTankDirection(Move& move, Bot* bot, bool& ok, bool& finished) {
    GroundVehicle tank;
    quor::tal2::io::PlayerInput* input = nullptr;
    if (!openDirectionMove(move, bot, "EntryTankMoveToDirection", tank, input, ok, finished))
        return true;
    DirectionAim aim;
    quor::tal2::Vec2 facing = tank.groundFacing();
    if (conditionHolds(move.getFacingCondition(), bot)) {
        aim = tankFacingAim(tank, move.getDirection());
    } else {
        int level = 0, minLevel = 0;
        pathLevels(tank, level, minLevel);
        quor::tal2::Pos2* a = move.getFirstPoint();
        bool exists = false;
        quor::tal2::Pos2* b = move.getSecondPoint(exists);
        if (exists && a && b && tankPassedFirstPoint(tank, *a, level, minLevel)) {
            move.advancePoint(bot);
            a = move.getFirstPoint();
            b = move.getSecondPoint(exists);
        }
        ok = exists && a && b;
        if (!ok) {
            finished = true;
            return true;
        }
        bool mode = move.getMode();
        aim = tankPathAim(tank, *a, *b, level, minLevel, move.getSpeedLimit(), mode, facing);
        move.setMode(mode);
    }
    writeDirectionOutput(*input, aim, tankTurnChange(facing, move.getLastFacing()), tank.signedSpeed(),
        move.getLastSpeed(), 0.8f, -0.9f);
    move.setLastFacing(facing);
    move.setLastSpeed(tank.signedSpeed());
    ok = true;
    return true;
}

template <class Move>
bool runBoatDirection(Move& move, Bot* bot, bool& ok, bool& finished) {
    GroundVehicle boat;
    quor::tal2::io::PlayerInput* input = nullptr;
    if (!openDirectionMove(move, bot, "EntryBoatMoveToDirection", boat, input, ok, finished))
        return true;
    int level = 0, minLevel = 0, status = move.getStatus();
    pathLevels(boat, level, minLevel);
    const DirectionAim aim = boatLineAim(boat, move.getReferencePoint(), move.getDirection(), level, minLevel, status);
    move.setStatus(status);
    const quor::tal2::Vec2 facing = boat.groundForward();
    const float v = boat.speed * (boat.forwardSpeed() < 0.0f ? -1.0f : (boat.forwardSpeed() > 0.0f ? 1.0f : 0.0f));
    writeDirectionOutput(*input, aim, boatTurnChange(facing, move.getLastFacing()), v, move.getLastSpeed(), 1.5f,
        -1.0f);
    move.setLastFacing(facing);
    move.setLastSpeed(v);
    ok = true;
    return true;
}

}  // namespace quor::gw::ai
