// The soldier's camera shake: the triggers start the template's shake states, CstNoShake stops them, and
// the first-person camera's shake is the walking bob (scaled by the class-wide factor) times the shake
// and upper-body layers' shakes, without the bob in a vehicle.
#include "tests/support/ExpectNear.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/game/GameObjectTypes.h"

namespace tarvos::test {
namespace {

// A quarter wave after one second: each shake moves its full amplitude.
constexpr float kQuarterWave = 3.14159265358979f / 2.0f;

class SoldierCameraShakeTest : public SoldierTest {
protected:
    SoldierCameraShakeTest() {
        makeStates({{"Lb_Stand", 0}, {"Ub_StandAim", 0}, {"Lb_Walk", 0}, {"Ub_Recoil", 0}, {"BigExplosion", 0},
            {"FireMachineGunShake", 0}, {"HitShake", 0}, {"DieShake", 0}});
        machine().getState(state("Lb_Walk"))->setCameraShakeLeftRight(0, 1.0f, kQuarterWave);
        machine().getState(state("Ub_Recoil"))->setCameraShakeInOut(0, 3.0f, kQuarterWave);
        machine().getState(state("BigExplosion"))->setCameraShakeUpDown(0, 2.0f, kQuarterWave);
        machine().getState(state("HitShake"))->setCameraShakeUpDown(0, 5.0f, kQuarterWave);
        soldier = makeSoldier(makeSoldierTemplate("shaken"));
    }
    static quor::anim::AnimationStateMachine& machine() {
        return *quor::anim::AnimationStateMachine::getActiveAnimationStateMachine();
    }
    static int state(const std::string& name) { return machine().findState(name, true); }
    // The camera's offset after one second with the legs and arms in those states and the trigger given.
    Vec3 shakeAfterOneSecond(const std::string& lower, const std::string& upper, int trigger) {
        soldier->body().layer(0).reset(state(lower));
        soldier->body().layer(1).reset(state(upper));
        soldier->body().layer(2).reset(0);
        soldier->triggerCameraShake(trigger, 0.0f, 0.0f);
        soldier->updateCameraShake(1.0f);
        return Vec3(soldier->getCameraShakeTransformation().at(3));
    }

    ScopedSlot<float> mFactor{GWSoldierTemplate::cameraShakeFactor, 0.5f};
    GWSoldier* soldier = nullptr;
};

TEST_F(SoldierCameraShakeTest, TheShakeIsTheWalkingBobTimesTheTriggeredAndUpperBodyShakes) {
    struct Case {
        const char* what;
        std::string lower, upper;
        int trigger;
        Vec3 offset;
    };
    for (const Case& c : {Case{"all three", "Lb_Walk", "Ub_Recoil", CstExplosion, Vec3(0.5f, 2, 3)},
             Case{"no bob", "Lb_Stand", "Ub_Recoil", CstExplosion, Vec3(0, 2, 3)},
             Case{"hit", "Lb_Walk", "Ub_StandAim", CstHitShake, Vec3(0.5f, 5, 0)},
             Case{"a trigger whose state does not shake", "Lb_Walk", "Ub_StandAim", CstMachinegun, Vec3(0.5f, 0, 0)},
             Case{"no shake", "Lb_Walk", "Ub_Recoil", CstNoShake, Vec3(0.5f, 0, 3)}}) {
        SCOPED_TRACE(c.what);
        expectNear(shakeAfterOneSecond(c.lower, c.upper, c.trigger), c.offset, 1e-5f);
    }
}

TEST_F(SoldierCameraShakeTest, NoShakeStopsARunningShakeAndAVehicleTakesOnlyTheTriggeredOne) {
    soldier->triggerCameraShake(CstExplosion, 0.0f, 0.0f);
    EXPECT_EQ(soldier->body().layer(2).getCurrentState(), state("BigExplosion"));
    soldier->triggerCameraShake(CstNoShake, 0.0f, 0.0f);
    EXPECT_EQ(soldier->body().layer(2).getCurrentState(), 0);
    soldier->triggerCameraShake(state("DieShake"));
    EXPECT_EQ(soldier->body().layer(2).getCurrentState(), state("DieShake"));
    soldier->triggerCameraShake(7, 0.0f, 0.0f);  // no such trigger: nothing changes
    EXPECT_EQ(soldier->body().layer(2).getCurrentState(), state("DieShake"));

    SmartPtr<PlayerObject> vehicle(makeObject());
    vehicle->addChild(soldier);
    expectNear(shakeAfterOneSecond("Lb_Walk", "Ub_Recoil", CstExplosion), Vec3(0, 2, 0), 1e-5f);
    vehicle->removeChild(soldier);
}

}  // namespace
}  // namespace tarvos::test
