#pragma once
// A small world for the aircraft statements and entries: aircraft records of side 1 (the ground truth)
// whose world objects stand where the test puts them, move and turn at the speeds it gives their physics
// nodes, and carry a mobile part (maximum speed 100) and the aircraft controls (turn on input 0, pitch 1,
// roll 2, throttle 3; climb and bank limits 1), over the flat fake terrain at height 0; other sides' records
// of them stay sure for 5 s after a refresh. A bot flies the first aircraft made.
#include "game/ai/templates/AITemplateControlInfo.h"
#include "tests/fakes/FakeBotFlights.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/game/ai/world/AIWorldTest.h"

#include <deque>
#include <vector>

namespace tarvos::test {

class AircraftWorld : public AIWorldTest {
protected:
    using Mat4 = quor::tal2::Mat4;
    using Pos3 = quor::tal2::Pos3;
    using Vec3 = quor::tal2::Vec3;

    AircraftWorld();
    ~AircraftWorld() override;

    // The transformation of an object at the position facing forward with the up axis given (both unit and
    // at right angles); its right axis is up x forward.
    static Mat4 placed(const Pos3& at, const Vec3& forward = Vec3(0, 0, 1), const Vec3& up = Vec3(0, 1, 0));
    // The handle of a new aircraft's record; the bot flies the first one. Types are InformationType bits.
    unsigned int aircraft(const Mat4& transformation, const Vec3& speed = Vec3(), const Vec3& spin = Vec3(),
        unsigned int types = 1u << quor::gw::ai::ITAir, bool withMobile = true);
    // An aircraft like the others with an armament: its one weapon (slot 0, exit velocity 300, at the
    // aircraft's position, turned as the world axes), when it has one, is a bomb when indirect.
    unsigned int armedAircraft(const Mat4& transformation, const Vec3& speed, bool indirect = false,
        bool withWeapon = true);
    FakePhysicsNode& nodeOf(int index) { return mNodes[index]; }
    quor::tal2::world::CompositeObject* objectOf(int index) { return mObjects[index]; }

    FakeFlyingBot bot;
    quor::tal2::SmartPtr<quor::gw::ai::AITemplateControlInfo3d> controls{new quor::gw::ai::AITemplateControlInfo3d()};
    FakeMobileTemplate mobileTemplate;

private:
    unsigned int made(CompositeObject* object, const Mat4& transformation, const Vec3& speed, const Vec3& spin,
        unsigned int types, bool withMobile, bool armed);

    std::deque<FakePhysicsNode> mNodes;
    std::vector<CompositeObject*> mVehicles;
    std::vector<quor::tal2::world::CompositeObject*> mObjects;
};

}  // namespace tarvos::test
