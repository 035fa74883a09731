// Ladders as the soldier's input hook meets them, on the server and on a client: getting on when pressing
// forward and facing the ladder (from below or from above), climbing the way the look points, and getting
// off by jumping, at either end, in water, or through the states the server forces.
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeHandFireArms.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "geom/api/ITerrain.h"

#include <cmath>

namespace tarvos::test {
namespace {

using quor::tal2::io::PlayerInput;

// The ladder stands with its origin at height 0.5, its rungs from 0 to 10 in the world, facing +z; the
// climbing line is at z = -0.48.
class SoldierLadderTest : public SoldierTest {
protected:
    // Builds the ladder from a bare object with a box geometry. The box runs from -0.5 to 9.5 in
    // local height, which the origin at 0.5 lifts to 0 and 10. The states flagged IsClimbing are
    // the ones the tests use to start, hold or end a climb.
    SoldierLadderTest() {
        makeStates({{"Lb_Stand", 0}, {"Ub_StandAim", 0}, {"Lb_ClimbLadder1", GWSoldierTemplate::IsClimbing},
            {"Ub_ClimbLadder1", 0}, {"StopClimbing", GWSoldierTemplate::IsClimbing},
            {"Lb_ClimbLadderExit", GWSoldierTemplate::IsClimbing}, {"Lb_ClimbLadderEnd1", GWSoldierTemplate::IsClimbing}});
        geometry->box.mMin = Vec3(-1, -0.5f, -0.1f);
        geometry->box.mMax = Vec3(1, 9.5f, 0.1f);
        ladder.reset(ladderTemplate->createObject());
        ladder->mGeometry = addRefed<IGeometry>(geometry.get());
        ladder->setAbsolutePosition(Pos3(0, 0.5f, 0));
        soldier = makeSoldier(makeSoldierTemplate("climber"));
        // Needs the soldier to exist. It gives the tests the collision groups and the acceleration
        // that climbing writes.
        physics = std::make_unique<BorrowedPhysics>(soldier);
        for (int id : {quor::tal2::io::PIThrottle, quor::tal2::io::PIAction})
            input.setInputIsMapped(id, true);
    }
    // Lets go of the physics explicitly, before the other members and the base class are torn
    // down.
    ~SoldierLadderTest() override { physics.reset(); }

    static int state(const std::string& name) {
        return quor::anim::AnimationStateMachine::getActiveAnimationStateMachine()->findState(name, true);
    }
    // The soldier touched the ladder in this tick.
    void touch(const Pos3& position) {
        soldier->setAbsolutePosition(position);
        // Stands in for the collision that reports a ladder. The position -4711 means that no
        // lateral place has been chosen yet, so the next closest-position query picks one.
        SoldierSetup(soldier).ladder(ladder).ladderMaterial(193).ladderPosition(-4711.0f);
    }
    // One tick of the hook with the throttle and jump; returns the direction it leaves.
    Vec3 tick(float throttle, float jump = 0.0f, Vec3 direction = Vec3(0, 0, 1)) {
        // The input belongs to the fixture, so what the hook writes back can be read afterwards
        // through throttle() and jump(). The direction is a copy that the hook changes by
        // reference.
        input.setInput(quor::tal2::io::PIThrottle, throttle);
        input.setInput(quor::tal2::io::PIAction, jump);
        soldier->locomotion().ladder().handleClimbAction(input, direction);
        return direction;
    }
    // Climbing at the height after a start from below.
    void climbAt(float y) {
        // Levels the look first, since a pitch left from an earlier case would steer the starting
        // tick.
        SoldierSetup(soldier).aimPitch(0.0f);
        touch(Pos3(0.2f, 0, -0.6f));
        tick(1.0f);
        // In a helper this assertion ends only the helper; the calling test goes on after the
        // failure.
        ASSERT_EQ(soldier->locomotion().ladder().getLadder(), ladder.get());
        // Puts the soldier straight on the climbing line at the wanted height, so the next tick is
        // the first one there.
        soldier->setAbsolutePosition(Pos3(0.2f, y, -0.48f));
    }
    bool climbing() const { return soldier->locomotion().ladder().getLadder() != nullptr; }
    float throttle() const { return input.getInput(quor::tal2::io::PIThrottle); }
    float jump() const { return input.getInput(quor::tal2::io::PIAction); }

    SmartPtr<TemplateOfClass<CID_SimpleObjectTemplate>> ladderTemplate{new TemplateOfClass<CID_SimpleObjectTemplate>()};
    SmartPtr<FakeGeometry> geometry{new FakeGeometry()};
    SmartPtr<IObject> ladder;
    FakeTerrain terrain;
    ScopedSlot<geom::ITerrain*> terrainSlot{geom::terrainBase, &terrain};
    GWSoldier* soldier = nullptr;
    std::unique_ptr<BorrowedPhysics> physics;
    PlayerInput input;
};

TEST_F(SoldierLadderTest, TheClosestPositionKeepsTheLateralChosenFirstWithinTheMargins) {
    float lateral = -4711.0f;
    // Near the edge: moved in to 0.4 from it, and kept while the soldier drifts.
    expectNear(getLadderClosestPosition(Vec3(0.9f, 3, -2), lateral, ladder), Vec3(0.6f, 3, -0.48f));
    EXPECT_FLOAT_EQ(lateral, 0.6f);
    // x is now -0.3, but the stored 0.6 wins. This keeps a climbing soldier from sliding sideways.
    expectNear(getLadderClosestPosition(Vec3(-0.3f, 4, 1), lateral, ladder), Vec3(0.6f, 4, -0.48f));

    // A turned ladder: its side axis is -z, its forward axis +x.
    SmartPtr<IObject> turned(ladderTemplate->createObject());
    turned->mGeometry = addRefed<IGeometry>(geometry.get());
    Mat4 frame;
    frame.set(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(5, 0, 5));
    turned->setAbsoluteTransformation(frame);
    lateral = -4711.0f;
    // The line is 0.48 behind the origin along the forward axis: 5 - 0.48 = 4.52 in x. The lateral
    // offset of 0.3 in z is within the margins, so 5.3 stays.
    expectNear(getLadderClosestPosition(Vec3(3, 2, 5.3f), lateral, turned), Vec3(4.52f, 2, 5.3f));

    // Without a geometry: the origin, and the lateral position stays unchosen.
    SmartPtr<IObject> bare(ladderTemplate->createObject());
    lateral = -4711.0f;
    expectNear(getLadderClosestPosition(Vec3(3, 2, 1), lateral, bare), Vec3(0, 0, 0));
    EXPECT_EQ(lateral, -4711.0f);
}

TEST_F(SoldierLadderTest, OnTheServerATouchStartsClimbingOnlyPressingForwardFacingItOutOfDeepWater) {
    // Cosines of about 0.82 and 0.77 enclose the angle limit from both sides.
    const float inside = std::cos(35.0f * 3.14159265f / 180.0f), outside = std::cos(40.0f * 3.14159265f / 180.0f);
    struct Case {
        const char* what;
        float throttle;
        Vec3 direction;
        float water;
        bool starts;
    };
    // The square root of 1 - cos² is the sine, which makes the slanted directions unit vectors.
    // The soldier's origin is at height 0, so the water level equals the depth; -100 means no
    // water in reach.
    for (const Case& c : {Case{"forward, facing it", 1, Vec3(0, 0, 1), -100, true},
             Case{"35 degrees off", 1, Vec3(std::sqrt(1 - inside * inside), 0, inside), -100, true},
             Case{"40 degrees off", 1, Vec3(std::sqrt(1 - outside * outside), 0, outside), -100, false},
             Case{"backward", -1, Vec3(0, 0, 1), -100, false},
             Case{"facing away from below", 1, Vec3(0, 0, -1), -100, false},
             Case{"water 0.47 deep", 1, Vec3(0, 0, 1), 0.47f, true},
             Case{"water 0.48 deep", 1, Vec3(0, 0, 1), 0.48f, false}}) {
        SCOPED_TRACE(c.what);
        // Cases share one soldier, so the climb of the previous one is ended and its collision
        // groups cleared before the next touch.
        soldier->locomotion().ladder().stopClimbing();
        physics->response->groups = 0;
        terrain.setWaterLevel(c.water);
        touch(Pos3(0.2f, 0, -0.6f));
        const Vec3 direction = tick(c.throttle, 0.0f, c.direction);
        EXPECT_EQ(climbing(), c.starts);
        // The touch is used up by the tick whether or not climbing starts, so it can't start a
        // climb later.
        EXPECT_EQ(soldier->locomotion().ladder().getLadderMaterial(), 0);
        EXPECT_EQ(physics->response->groups, c.starts ? CGLadders : 0u);
        if (!c.starts)
            continue;
        EXPECT_EQ(soldier->body().getAnimationState(0), state("Lb_ClimbLadder1"));
        EXPECT_EQ(soldier->body().getAnimationState(1), state("Ub_ClimbLadder1"));
        expectNear(Vec3(soldier->getAbsolutePosition()), Vec3(0.2f, 0, -0.48f));
        // The forward direction has become straight up: pressing forward now moves him along the
        // ladder.
        expectNear(direction, Vec3(0, 1, 0));
    }
}

TEST_F(SoldierLadderTest, GettingOnFromAboveFacingAwayPlacesTheSoldierTwoLower) {
    // He stands at the ladder's top, on the other side of the climbing line (z 0.3 against -0.48).
    // Here facing -z starts the climb, which the same direction doesn't do from below. The height
    // becomes 10 - 2 = 8.
    touch(Pos3(-0.2f, 10, 0.3f));
    tick(1.0f, 0.0f, Vec3(0, 0, -1));
    ASSERT_TRUE(climbing());
    expectNear(Vec3(soldier->getAbsolutePosition()), Vec3(-0.2f, 8, -0.48f));
}

TEST_F(SoldierLadderTest, ClimbingFollowsTheLookAndStopsNearTheEnds) {
    struct Case {
        const char* what;
        float height, aimPitch, throttle;
        std::string lowerState;
        float water;
        float throttleAfter;
        bool stops;
    };
    // The look sets the throttle's sign, not the key: pitch 10 with throttle -1 gives 1, and pitch
    // -10 with 1 gives -1. A level look leaves the key's sign. In rows that stop, throttleAfter
    // isn't checked.
    for (const Case& c : {Case{"looking up, backward", 4, 10, -1, "", -100, 1, false},
             Case{"looking down, forward", 4, -10, 1, "", -100, -1, false},
             Case{"level look keeps the key", 4, 0, -1, "", -100, -1, false},
             Case{"up into the top zone", 9.3f, 10, 1, "", -100, 1, true},
             Case{"exit state at the top", 9.3f, 10, 1, "Lb_ClimbLadderExit", -100, 1, false},
             Case{"end state at the top goes on up", 9.3f, -10, 1, "Lb_ClimbLadderEnd1", -100, 1, false},
             Case{"down to the bottom", 1.5f, -10, 1, "", -100, -1, true},
             Case{"up from the bottom", 1.5f, 10, 1, "", -100, 1, false},
             Case{"down into water", 4, -10, 1, "", 4.6f, -1, true},
             Case{"the state machine says stop", 4, 0, 0, "StopClimbing", -100, 0, true}}) {
        SCOPED_TRACE(c.what);
        // The water is lowered before the start, because climbAt gets on at height 0, where a
        // level of 4.6 would prevent it. The case's own level follows once he is up; at height 4
        // it is 0.6 deep.
        terrain.setWaterLevel(-100);
        climbAt(c.height);
        terrain.setWaterLevel(c.water);
        SoldierSetup(soldier).aimPitch(c.aimPitch);
        // Set after climbAt, since getting on puts the lower body into Lb_ClimbLadder1 and would
        // overwrite it.
        if (!c.lowerState.empty())
            SoldierSetup(soldier).animationState(0, c.lowerState, true);
        const Vec3 direction = tick(c.throttle);
        EXPECT_EQ(climbing(), !c.stops);
        // The tick that stops hands back the direction it was given instead of turning it upwards.
        if (c.stops)
            expectNear(direction, Vec3(0, 0, 1));
        else
            EXPECT_EQ(throttle(), c.throttleAfter);
        soldier->locomotion().ladder().stopClimbing();
    }
}

TEST_F(SoldierLadderTest, StoppingAtTheTopStepsOffUpAndForwardWithAPushDown) {
    // 9.3 is in the top zone of a ladder that ends at 10, and the upward look keeps the throttle
    // at 1, so a single tick steps him off. He goes 2 up to 11.3 and 1 forward, from z -0.48 to
    // 0.52.
    climbAt(9.3f);
    SoldierSetup(soldier).aimPitch(5);
    tick(1.0f);
    ASSERT_FALSE(climbing());
    // The ladder's orientation: forward is +z, so the step goes onto the ladder's top.
    expectNear(Vec3(soldier->getAbsolutePosition()), Vec3(0.2f, 11.3f, 0.52f));
    expectNear(physics->node->positionalAcceleration, Vec3(0, -100, 0));
    EXPECT_EQ(soldier->locomotion().ladder().getOwnPlatformTimer(), 1.0f);
    // The lateral position is unchosen again, so the next ladder doesn't inherit this one's.
    EXPECT_EQ(soldier->locomotion().ladder().getLadderPosition(), -4711.0f);
    EXPECT_EQ(physics->response->groups, 0u);
    EXPECT_EQ(soldier->body().getAnimationState(0), state("Lb_Stand"));
}

TEST_F(SoldierLadderTest, JumpingStopsClimbingAndTheJumpIsCancelled) {
    // Halfway up, neither end can stop the climb, so it must be the jump.
    climbAt(4);
    const Vec3 direction = tick(1.0f, 1.0f, Vec3(1, 0, 0));
    EXPECT_FALSE(climbing());
    // The jump is taken out of the input, so that letting go of the ladder doesn't also make him
    // leap.
    EXPECT_EQ(jump(), 0.0f);
    expectNear(direction, Vec3(1, 0, 0));
    // Off the ladder a jump is left alone.
    tick(0.0f, 1.0f);
    EXPECT_EQ(jump(), 1.0f);
}

TEST_F(SoldierLadderTest, AClientForgetsATouchAndFollowsTheForcedStatesWithoutStoppingItself) {
    // Comes before the touch, so that the hook already runs as a client when it meets the ladder.
    setServer(false);
    touch(Pos3(0.2f, 0, -0.6f));
    tick(1.0f);
    EXPECT_FALSE(climbing());

    // The server's climbing state puts the client's soldier onto the ladder.
    SoldierSetup(soldier).ladder(ladder);
    soldier->setAbsolutePosition(Pos3(0.9f, 9.3f, -1.0f));
    // Only the lower body's state is forced; the matching upper state, the collision group and the
    // place on the ladder follow from it.
    soldier->networkForceAnimationState(0, state("Lb_ClimbLadder1"));
    EXPECT_EQ(soldier->body().getAnimationState(1), state("Ub_ClimbLadder1"));
    EXPECT_EQ(physics->response->groups, CGLadders);
    // x 0.9 is moved in to 0.6 and z to the line. Nothing is left of the earlier touch at x 0.2.
    expectNear(Vec3(soldier->getAbsolutePosition()), Vec3(0.6f, 9.3f, -0.48f));
    SoldierSetup(soldier).aimPitch(-3);
    // At 9.3 with the jump pressed, a server would end the climb. The client still steers by the
    // look: pitch -3 turns the throttle to -1.
    tick(1.0f, 1.0f);
    EXPECT_TRUE(climbing()) << "neither the top nor a jump stops a client";
    EXPECT_EQ(throttle(), -1.0f);

    // A forced state without the climbing flag is what takes the client's soldier off.
    soldier->networkForceAnimationState(0, state("Lb_Stand"));
    EXPECT_FALSE(climbing());
    EXPECT_EQ(physics->response->groups, 0u);
}

TEST_F(SoldierLadderTest, ASeatedSoldierLeavesTheLadderWithoutAPush) {
    climbAt(4);
    SmartPtr<PlayerObject> vehicle(makeObject());
    vehicle->addChild(soldier);
    // Starts from a value other than 0, to show that stopping resets the timer for a seated
    // soldier instead of leaving it alone. Unseated, he would get 1.
    SoldierSetup(soldier).ownPlatformTimer(0.5f);
    soldier->locomotion().ladder().stopClimbing();
    EXPECT_EQ(soldier->locomotion().ladder().getOwnPlatformTimer(), 0.0f);
    expectNear(physics->node->positionalAcceleration, Vec3(0, 0, 0));
    // Taken off the vehicle before its smart pointer lets go, so the soldier isn't still a child
    // of it at that point.
    vehicle->removeChild(soldier);
}

}  // namespace
}  // namespace tarvos::test
