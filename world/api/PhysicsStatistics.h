#pragma once
// Counters of the physics steps and collision tests, summed by the physics and read and reset to zero by
// the renderer setup's statistics display. Plain floats, main thread only.
namespace quor::tal2::world {

struct PhysicsStatistics {
    float posAcc = 0;            // wake-ups caused by acceleration
    float posSpeed = 0;          // wake-ups caused by speed
    float rotSpeed = 0;          // wake-ups caused by rotation
    float frames = 0;            // steps of root nodes
    float sleepingParents = 0;   // steps of root nodes that were asleep
    float sleepingChilds = 0;    // only reset
    float sleepingSingles = 0;   // only reset
    float statCheckObjects = 0;  // candidates the collision searches found
    float statCheckVectors = 0;  // vertex and path tests of the collision tests

    // What the display shows, leaving every counter at zero.
    PhysicsStatistics takeAndReset() {
        PhysicsStatistics taken = *this;
        *this = PhysicsStatistics();
        return taken;
    }
};

extern PhysicsStatistics physicsStatistics;

}  // namespace quor::tal2::world
