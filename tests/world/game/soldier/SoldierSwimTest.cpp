// Swimming: the depth that starts and ends the swimming states, swimmers and dead bodies held under the
// surface, and no jumping while swimming.
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "geom/api/ITerrain.h"

namespace tarvos::test {
namespace {

// The water level is 10, so a soldier's depth is 10 minus its y. The terrain and its slot are
// members, so both are in place before the constructor body makes the soldier.
class SoldierSwimTest : public SoldierTest {
protected:
    SoldierSwimTest() {
        // Replaces the states the base constructor set up. It has to come before makeSoldier,
        // because the template resolves its state ids while a soldier is made.
        makeStates({{"Lb_Stand", 0}, {"Ub_StandAim", 0}, {"Lb_Swim", GWSoldierTemplate::IsSwimming},
            {"Lb_Climb", GWSoldierTemplate::IsClimbing}, {"Lb_StartSwim", 0}, {"Ub_StartSwim", 0}, {"Lb_EndSwim", 0},
            {"Ub_EndSwim", 0}});
        terrain.setWaterLevel(10.0f);
        soldier = makeSoldier(makeSoldierTemplate("swimmer"));
    }
    static int state(const std::string& name) {
        return quor::anim::AnimationStateMachine::getActiveAnimationStateMachine()->findState(name, true);
    }

    FakeTerrain terrain;
    // Declared after terrain so that it is destroyed first, while the terrain it points to still
    // exists.
    ScopedSlot<geom::ITerrain*> terrainSlot{geom::terrainBase, &terrain};
    GWSoldier* soldier = nullptr;
};

TEST_F(SoldierSwimTest, DepthStartsAndEndsSwimmingAndHoldsSwimmersAndTheDeadUnderTheSurface) {
    struct Case {
        const char* what;
        std::string lower;
        bool dead;
        float y;
        std::string lowerAfter;
        float yAfter;
        bool swimming;
    };
    // Starting needs more depth than staying: 0.42 does not start a stander, yet a swimmer is held
    // at 9.6, which is 0.4 deep, and 0.34 ends swimming. The last column follows the state before
    // the update, so a swimmer moved to Lb_EndSwim still reports true and a stander moved to
    // Lb_StartSwim reports false.
    for (const Case& c : {Case{"0.44 deep starts", "Lb_Stand", false, 9.56f, "Lb_StartSwim", 9.56f, false},
             Case{"0.42 deep does not", "Lb_Stand", false, 9.58f, "Lb_Stand", 9.58f, false},
             Case{"a swimmer is held", "Lb_Swim", false, 8.0f, "Lb_Swim", 9.6f, true},
             Case{"a swimmer out of the water stops", "Lb_Swim", false, 10.5f, "Lb_EndSwim", 10.5f, true},
             Case{"a swimmer 0.34 deep stops", "Lb_Swim", false, 9.66f, "Lb_EndSwim", 9.66f, true},
             Case{"a dead body floats", "Lb_Stand", true, 7.0f, "Lb_Stand", 9.6f, false},
             Case{"a climber is left alone", "Lb_Climb", false, 5.0f, "Lb_Climb", 5.0f, false}}) {
        SCOPED_TRACE(c.what);
        soldier->body().layer(0).reset(state(c.lower));
        // Clears the flag left by the row before, so a true result must come from this update.
        SoldierSetup(soldier).dead(c.dead).swimming(false);
        soldier->setAbsolutePosition(Pos3(3, c.y, 4));
        soldier->locomotion().swim().updateSwimming(0.1f, soldier->seat().getActiveCameraObject());
        EXPECT_EQ(soldier->body().getAnimationState(0), state(c.lowerAfter));
        EXPECT_FLOAT_EQ(soldier->getAbsolutePosition().y, c.yAfter);
        EXPECT_EQ(soldier->locomotion().swim().getIsSwimming(), c.swimming);
    }
}

TEST_F(SoldierSwimTest, WithoutATerrainNothingHappens) {
    terrain.size = -1.0f;
    // At y 0 the soldier is 10 under the water level, more than enough to start swimming, so the
    // unchanged Lb_Stand is due to the terrain size set above.
    soldier->setAbsolutePosition(Pos3(3, 0, 4));
    soldier->locomotion().swim().updateSwimming(0.1f, soldier->seat().getActiveCameraObject());
    EXPECT_EQ(soldier->body().getAnimationState(0), state("Lb_Stand"));
}

TEST_F(SoldierSwimTest, ASwimmerCannotJump) {
    quor::tal2::io::PlayerInput input;
    input.setInputIsMapped(quor::tal2::io::PIAction, true);
    Vec3 direction(0, 0, 1);
    for (const auto& [lower, jumpAfter] : {std::pair<std::string, float>{"Lb_Swim", 0.0f}, {"Lb_Stand", 1.0f}}) {
        soldier->body().layer(0).reset(state(lower));
        // Set again for both states, because the swimmer's pass zeroes the value inside the input
        // object itself.
        input.setInput(quor::tal2::io::PIAction, 1.0f);
        soldier->locomotion().swim().handleSwimAction(input, direction);
        EXPECT_EQ(input.getInput(quor::tal2::io::PIAction), jumpAfter) << lower;
        EXPECT_EQ(soldier->isSwimming(), jumpAfter == 0.0f);
    }
    expectNear(direction, Vec3(0, 0, 1));
}

}  // namespace
}  // namespace tarvos::test
