// A fixed gun under the aircraft fire generator, closed over the gun's seat: the plan's aim statement run
// through the key-steered turret entry turns the gun onto a ground target, and its trigger run through the
// trigger entry then presses fire.
#include "game/ai/api/InformationType.h"
#include "game/ai/entry/EntryKeyTurretAimAt.h"
#include "game/ai/entry/EntryTrigger.h"
#include "game/ai/generator/BBPFire3d.h"
#include "game/ai/plan/BAPAAimAt3d.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPVariable.h"
#include "tests/game/ai/entry/EntryWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarvos::test::fixed_gun_fire {
namespace {

using namespace quor::gw::ai;
using quor::tal2::io::PIFire;
using quor::tal2::io::PIPitch;
using quor::tal2::io::PIYaw;

// Sets up a gun whose aim is driven by the pitch and yaw inputs, with a range of 200 that takes in
// the target at distance 60.
class FixedGunFire : public EntryWorld {
protected:
    FixedGunFire() {
        timer.timeIncrease = 0.01f;
        controlKind->setAimVerticalControl(PIPitch);
        controlKind->setAimHorizontalControl(PIYaw);
        controlKind->setPitchSensitivity(-1.0f);
        controlKind->setRollSensitivity(-1.0f);
        controlKind->setPitchScale(1.0f);
        controlKind->setRollScale(1.0f);
        gunKind->setStrength(0, 10);
        gunKind->setMaxRange(200.0f);
        bot.id = 1;
        // The bot keeps a pointer to the fixture's own context, which therefore has to live as
        // long as the bot uses it.
        bot.context = &context;
    }
    BAPContext context;
};

TEST_F(FixedGunFire, TheGunTurnsOntoTheTargetAndPressesFire) {
    AIObject* gun = unit({.controls = true});
    bot.equipment = seen(gun);
    // The target stands 60 away and 20 degrees right of +z, at about x = 20.5 and z = 56.4. The
    // heading in the loop is measured the same way, so the gun should end near 20.
    const float bearing = 20.0f * 3.14159265f / 180.0f;
    const unsigned int target = seen(unit({.side = 2,
        .at = yawed(0, Vec3(60.0f * std::sin(bearing), 0.0f, 60.0f * std::cos(bearing))),
        .types = 1u << ITGround}));
    BBPFire3d generator(5);
    generator.init(&bot, target, -1, false, false);
    // Owns the whole plan tree. The wrapper, aim and trigger pointers taken below are borrowed
    // from it.
    std::unique_ptr<BotScript> root(generator.createPlan(&bot));
    auto* wrapper = dynamic_cast<BAPIWFire*>(root.get());
    ASSERT_NE(wrapper, nullptr);
    auto* plan = dynamic_cast<BAPCombinerSerial*>(wrapper->getWrappedStatement());
    ASSERT_NE(plan, nullptr) << "the firing plan alone in the wrapper";
    // The shooting step is the last of the serial plan and runs its two statements side by side,
    // the aim first and the trigger second.
    auto* shooting = dynamic_cast<BAPCombinerParallel*>(plan->getStatements().back());
    ASSERT_TRUE(shooting && shooting->getStatements().size() == 2u);
    auto* aim = dynamic_cast<BAPAAimAtObject3d*>(shooting->getStatements()[0]);
    auto* trigger = dynamic_cast<BAPATrigger*>(shooting->getStatements()[1]);
    ASSERT_TRUE(aim && trigger);
    EXPECT_EQ(trigger->getInput(), PIFire);

    EntryKeyTurretAimAt keys;
    EntryTrigger pressing;
    float heading = 0.0f;  // degrees right of +z
    int firedAt = -1;
    // Closes the control loop for at most 400 ticks of 0.01 each: the aim entry sets the yaw
    // input, the input turns the heading, and the heading becomes the weapon's new transformation.
    // An input of -1 turns the gun right by 2 degrees, so at that rate the 20 degrees take ten
    // ticks.
    for (int tick = 0; tick < 400 && firedAt < 0; ++tick) {
        timer.gameTime += timer.timeIncrease;
        bool ok = false, finished = false;
        keys.execute(aim, &bot, ok, finished);
        // The aim must not report itself finished, since it has to go on steering while the
        // trigger waits.
        ASSERT_TRUE(ok && !finished) << tick;
        // The seat turns right as the yaw input goes negative.
        heading = std::clamp(heading - 2.0f * input.getInput(PIYaw), -90.0f, 90.0f);
        // Written before the trigger entry runs, so that the trigger works with this tick's
        // heading and not the last one.
        weaponOf(gun)->transformation = yawed(heading);
        pressing.execute(trigger, &bot, ok, finished);
        if (input.getInput(PIFire) == 1.0f)
            firedAt = tick;
    }
    // Fails both for a gun that did not fire, where firedAt is still -1, and for one that fired on
    // the first tick.
    EXPECT_GT(firedAt, 0) << "fire pressed, not at once 20 degrees off";
    EXPECT_NEAR(heading, 20.0f, 5.0f) << "pressed at the closest pass, the gun still swinging onto the target";
}

}  // namespace
}  // namespace tarvos::test::fixed_gun_fire
