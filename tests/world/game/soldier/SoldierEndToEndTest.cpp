// A soldier through whole game ticks: input, object update, physics and collisions on flat ground.
#include "tests/world/game/soldier/SoldierTickTest.h"
#include "world/physics/PhysicsNode.h"

#include <cmath>

namespace tarvos::test {
namespace {

class SoldierEndToEndTest : public SoldierTickTest {};

TEST_F(SoldierEndToEndTest, ADroppedSoldierLandsAndStands) {
    GWSoldier* soldier = dropSoldier(Pos3(5, 3, 5));
    ASSERT_NE(soldier, nullptr);
    ASSERT_NE(dynamic_cast<PhysicsNode*>(soldier->getPhysicsNode()), nullptr) << "a real node steps the soldier";
    // Free fall from 3 takes sqrt(2 x 3 / 14.73) s, about 19 ticks; the feet never reach the ground before.
    int firstContact = -1;
    ticks.run(60, [&](int tick) {
        if (firstContact < 0 && onGround(soldier))
            firstContact = tick;
        EXPECT_GT(soldier->getAbsolutePosition().y, -0.1f) << "tick " << tick;
    });
    EXPECT_GE(firstContact, 16);
    EXPECT_LE(firstContact, 22);
    const Pos3 landed = soldier->getAbsolutePosition();
    EXPECT_NEAR(landed.y, 0.0f, 0.05f);
    EXPECT_NEAR(landed.x, 5.0f, 0.01f);
    EXPECT_NEAR(landed.z, 5.0f, 0.01f);
    const Mat4 frame = soldier->getAbsoluteTransformation();
    EXPECT_NEAR(frame.at(1).y, 1.0f, 1e-3f) << "upright";

    // Standing: it stays where it is.
    ticks.run(30);
    EXPECT_NEAR(soldier->getAbsolutePosition().y, landed.y, 0.02f);
    EXPECT_NEAR(soldier->getAbsolutePosition().x, landed.x, 0.01f);
    const Vec3 speed = soldier->getPhysicsNode()->getPositionalSpeed();
    EXPECT_NEAR(speed.x, 0.0f, 1e-3f);
    EXPECT_NEAR(speed.z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace tarvos::test
