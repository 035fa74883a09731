#pragma once
// Soldiers in whole game ticks: the real physics node manager, collision response manager and physics
// system, flat ground at height 0 up to a lake shore at z 30, beyond which the ground falls by half a unit
// per unit to 4 below (the water level -0.5 lies below the dry ground), and soldiers with a real node, collision
// response and a box collision mesh whose four foot corners come first (the terrain test tries a
// soldier's first five vertices). The soldier's states each play a one-frame clip of the skeleton's root;
// the start of swimming is itself a swimming state.
#include "tests/fakes/FakeGeometry.h"
#include "tests/support/GameTick.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "tests/world/physics/PhysicsWorld.h"
#include "geom/collision/SimpleCollisionMesh.h"

#include <string>
#include <vector>

namespace tarvos::test {

class SoldierWorldTest : public SoldierTest {
protected:
    // The collision box's half width and height.
    static constexpr float kHalfWidth = 0.3f;
    static constexpr float kHeight = 1.8f;
    static constexpr float kWaterLevel = -0.5f;
    static constexpr float kShore = 30.0f;
    // The resistance of the ground's material (0, everywhere).
    static constexpr float kGroundResistance = 30.0f;
    // Lower-body standing state's speed factor, so that a run speed shows it.
    static constexpr float kStandSpeedFactor = 0.75f;

    SoldierWorldTest();
    ~SoldierWorldTest() override;

    // The soldier template, made once: mobile physics with collision, the fixture skeleton.
    GWSoldierTemplate* soldierTemplate();
    // A soldier of the template with its feet at the position, upright and facing +z, controlled by the
    // tick driver.
    GWSoldier* dropSoldier(const Pos3& at);
    // n ticks in which the soldier re-simulates with mIsReplaying set, as the client replays its player's
    // buffered actions.
    void replayTicks(GWSoldier* soldier, int n);
    // The soldier touched the ground in the last physics pass.
    static bool onGround(GWSoldier* soldier) { return soldier->body().getStateBits() & SsbGroundContact; }

    GameTick ticks;
    PhysicsWorld mPhysics;
    FakeTerrain* const mTerrain = mPhysics.terrain.get();

private:
    // Remakes the active machine with the fixture's states, each playing its one-frame clip.
    void makeClipStates();

    GWSoldierTemplate* mTemplate = nullptr;
    std::vector<SmartPtr<FakeGeometry>> mGeometries;
    std::vector<SmartPtr<geom::SimpleCollisionMesh>> mMeshes;
};

}  // namespace tarvos::test
