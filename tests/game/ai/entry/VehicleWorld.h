#pragma once
// One vehicle of side 1 driven by a bot, in the bots' small world: the parts the test names (physical,
// mobile and control info unless it says), a physics node whose speeds the test sets, a heading the test
// turns, ground and water of the test's shaping, and the bot's input record with the axes and buttons mapped.
#include "game/ai/entry/GroundVehicle.h"
#include "tests/fakes/FakeBotMoves.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/game/ai/world/AIWorldTest.h"

#include <initializer_list>

namespace tarvos::test {

class VehicleWorld : public AIWorldTest {
protected:
    using Pos2 = quor::tal2::Pos2;
    using Pos3 = quor::tal2::Pos3;
    using Vec2 = quor::tal2::Vec2;
    using Vec3 = quor::tal2::Vec3;

    VehicleWorld();
    ~VehicleWorld() override;

    // The vehicle at the position, facing +z, with the parts of those kinds; the bot uses it. Its handle.
    unsigned int vehicle(const Pos3& at = Pos3(0.0f, 0.0f, 0.0f),
        std::initializer_list<int> kinds = {quor::gw::ai::AIOFPhysical, quor::gw::ai::AIOFMobile,
            quor::gw::ai::AIOFControlInfo});
    // Turns it to face the ground-plane direction (its up axis kept vertical), where it stands.
    void face(const Vec2& direction);
    // Its speed and turning rate.
    void drive(const Vec3& velocity, const Vec3& rotation = Vec3(0.0f, 0.0f, 0.0f));
    quor::gw::ai::Information* own();
    const quor::tal2::Mat4& placed();
    // A reading of the vehicle as the laws get it.
    quor::gw::ai::GroundVehicle reading();

    FakeMovingBot bot;
    quor::tal2::io::PlayerInput input;
    FakeGroundEnvironment ground;
    FakePhysicsNode node;
    FakeMobileTemplate& mobile;
    FakeControlInfoTemplate& control;
    FakePhysicalTemplate& physical;
    CompositeObject* body = nullptr;
    AIObject* ai = nullptr;

private:
    ScopedSlot<quor::gw::ai::IAIEnvironment*> mGroundSlot;
};

}  // namespace tarvos::test
