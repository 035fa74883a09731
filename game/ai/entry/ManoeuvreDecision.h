#pragma once
// The manoeuvre decision of cars and tanks: each tick it chooses between driving on, reversing, and one
// leg of a turn in a tight space, from the free box of the path-finding map around the vehicle and the
// room left before potential obstacles. The state lives in the move being run (0 at its start).
#include "core/Vector.h"

#include <vector>

namespace quor::gw::ai {

// The ground-plane states of a ground move.
enum ManoeuvreStatus : int {
    MSDrive = 0,
    MSNone = 1,
    MSTurnMirrorX = 2,
    MSReverseAfterX = 3,
    MSTurnMirrorZ = 4,
    MSReverseAfterZ = 5,
    MSDiagonalOther = 6,  // never entered; run as 7
    MSDiagonal = 7,
    MSReverse = 8,
    MSEscape = 9,
};

// What the decision reads of the vehicle.
struct ManoeuvreVehicle {
    quor::tal2::Pos2 position;
    quor::tal2::Vec2 facing;  // the ground-plane facing, as it is
    quor::tal2::Vec3 facing3d;
    quor::tal2::Vec3 velocity;
    float speed = 0.0f;
    float turnRadius = 0.0f;
    float radius = 0.0f;
};

// The two questions the decision asks of the vehicle's world.
class ManoeuvreRoom {
public:
    virtual ~ManoeuvreRoom() = default;
    // The free box around p (p may move to the last valid position); false when there is none.
    virtual bool getBox(quor::tal2::Pos2& p, quor::tal2::Pos2& low, quor::tal2::Pos2& high,
        quor::tal2::Pos2& centre) = 0;
    // How far the vehicle can go along v before a potential obstacle.
    virtual bool getFreeDistance(const quor::tal2::Vec2& v, quor::tal2::Vec2& free, float& distance) = 0;
};

// Drive +1 forward, -1 reverse, 0 none; angle the steering angle (positive toward the facing's normal);
// motion the sign of the vehicle's motion along its facing.
void decideManoeuvre(const ManoeuvreVehicle& vehicle, ManoeuvreRoom& room, const quor::tal2::Vec2& wanted, int& status,
    float& drive, float& angle, float& motion);

struct ObstacleCircle {
    quor::tal2::Pos2 centre;
    float radius;
};

// How far a vehicle of the radius at origin can go along v before it runs into one of the circles: false
// when v is shorter than the radius, when a circle is met closer than the radius, or when the vehicle
// stands in a circle and would go deeper; a circle it is leaving is ignored.
bool getFreeDistance(const quor::tal2::Pos2& origin, float radius, const quor::tal2::Vec2& v,
    const std::vector<ObstacleCircle>& obstacles, quor::tal2::Vec2& free, float& distance);

}  // namespace quor::gw::ai
