/*
 * Turns grip values into their console names, with operator<< relying on gripName and replacing
 * its null by a default name.
 */
#include "world/object/PhysicsGripFlags.h"

#include <ostream>

namespace quor::tal2::world {

const char* gripName(int grip) {
    // Whole values are compared, not bits: 36 (32 + 4) has a case of its own, while 6 (2 + 4)
    // gives null and is printed as c_PGFContactGrip.
    switch (grip) {
    case PGFNoGrip: return "c_PGFNoGrip";
    case PGFContactGrip: return "c_PGFContactGrip";
    case PGFRollGrip: return "c_PGFRollGrip";
    case PGFEngineGrip: return "c_PGFEngineGrip";
    case PGFRollGripWhenOccupied: return "c_PGFRollGripWhenOccupied";
    case PGFDummyGrip: return "c_PGFDummyGrip";
    case PGFEngineDummyGrip: return "c_PGFEngineDummyGrip";
    case PGFStaticFriction: return "c_PGFStaticFriction";
    default: return nullptr;
    }
}

std::ostream& operator<<(std::ostream& out, PhysicsGripFlags grip) {
    const char* name = gripName(grip);
    return out << (name ? name : "c_PGFContactGrip");
}

}  // namespace quor::tal2::world
