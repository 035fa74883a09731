#pragma once
// The grip values of response physics; the physics module also offers them as console constants.
#include <iosfwd>

namespace quor::tal2::world {

enum PhysicsGripFlags : int {
    PGFNoGrip = 0,
    PGFContactGrip = 1,
    PGFRollGrip = 2,
    PGFEngineGrip = 4,
    PGFRollGripWhenOccupied = 8,
    PGFDummyGrip = 32,
    PGFEngineDummyGrip = 36,
    PGFStaticFriction = 128,
};

// The console name of a grip value ("c_PGFRollGrip"), or null for a value without a name of its own.
const char* gripName(int grip);

// The console name; a value without one (a combination, or a negative value) as "c_PGFContactGrip".
std::ostream& operator<<(std::ostream& out, PhysicsGripFlags grip);

}  // namespace quor::tal2::world
