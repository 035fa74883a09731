// The soldier's pose: the strafe lean, the aim bones (and none without a spine bone), the far-detail
// path, layer states by name, and the children bound to bones.
#include "anim/skeleton/Skeleton.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"

#include <cmath>

namespace tarvos::test {

using quor::tal2::tool::SkeletonBone;
using quor::tal2::tool::skeletonBytes;
namespace {

constexpr float kRad = 3.14159265358979f / 180.0f;

// Fixture for pose tests: a test sets the soldier's inputs through SoldierSetup, runs pose with a
// time step, then reads the bones back. A bone's post-absolute transform is the extra bend put on
// it, and its flag tells whether there is one.
class SoldierAnimationTest : public SoldierTest {
protected:
    static const quor::anim::Skeleton::Bone& bone(GWSoldier* soldier, int index) {
        return soldier->body().getSkeleton()->getBone(index);
    }
    // The x-rotation angle of a post-absolute transform without yaw: atan2 of row 1's z and y.
    static float pitchOf(const quor::anim::Skeleton::Bone& b) {
        // For a turn by a about x, row 1 holds cos a in y and sin a in z. At 20 degrees that is
        // atan2(0.342, 0.940), which gives 20 again.
        return std::atan2(b.mPostAbsolute(1, 2), b.mPostAbsolute(1, 1)) / kRad;
    }
};

TEST_F(SoldierAnimationTest, StrafeBitsGiveTheLeanTargets) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("leaner"));
    struct Case {
        unsigned short bits;
        float target;
    };
    // The two sides are not mirror images: with forward, the negative side leans to -0.4 but the
    // positive one to 0.5. Backward reverses the sign, and forward or backward alone gives no
    // lean.
    for (const Case& c : {Case{0, 0}, Case{SsbForward, 0}, Case{SsbBackward, 0}, Case{SsbStrafeNegative, -0.8f},
             Case{SsbStrafePositive, 0.8f}, Case{SsbStrafeNegative | SsbForward, -0.4f},
             Case{SsbStrafePositive | SsbForward, 0.5f}, Case{SsbStrafeNegative | SsbBackward, 0.4f},
             Case{SsbStrafePositive | SsbBackward, -0.5f}}) {
        // One soldier serves all cases, so the lean is set back to 0 each time. A step of no
        // length is enough to choose the target.
        SoldierSetup(soldier).stateBits(c.bits).lean(0.0f);
        pose(soldier, 0.0f);
        EXPECT_FLOAT_EQ(soldier->animator().pose().getLeanTarget(), c.target) << c.bits;
    }
}

TEST_F(SoldierAnimationTest, TheLeanMovesThreePerSecondAndStopsOnItsTarget) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("leaner"));
    // At 3 per second, 0.1 s takes 0.8 down to 0.5. In 0.5 s it could move 1.5, which would
    // overshoot to -0.7, so it has to stop at 0.
    for (const auto& [dt, lean] : {std::pair{0.1f, 0.5f}, std::pair{0.5f, 0.0f}}) {
        SoldierSetup(soldier).stateBits(0).lean(0.8f);
        pose(soldier, dt);
        EXPECT_NEAR(soldier->animator().pose().getLean(), lean, 1e-6f) << dt;
    }
}

TEST_F(SoldierAnimationTest, AimPitchIsClampedAndSpreadOverTheSpineBones) {
    GWSoldierTemplate* t = makeSoldierTemplate("aimer");
    t->liePointUpDownAngle = {10.0f, -5.0f};
    GWSoldier* soldier = makeSoldier(t);
    // The bone numbers below are counted from the spine bone S = 1: S, S + 1 and S + 2 share the
    // pitch and S + 5 is the head.
    ASSERT_EQ(t->spineBone, 1);
    SoldierSetup(soldier).aimPitch(-35.0f);  // the pose bends by the negated aim
    pose(soldier, 0.1f);
    // An aim of -35 comes out positive and limited: 20 degrees on the first two spine bones and 10
    // on the third.
    EXPECT_NEAR(pitchOf(bone(soldier, 1)), 20.0f, 1e-3f);
    EXPECT_NEAR(pitchOf(bone(soldier, 2)), 20.0f, 1e-3f);
    EXPECT_NEAR(pitchOf(bone(soldier, 3)), 10.0f, 1e-3f);
    EXPECT_TRUE(bone(soldier, 6).mHasPostAbsolute);  // the head, S + 5
    EXPECT_FALSE(bone(soldier, 0).mHasPostAbsolute);
    EXPECT_FALSE(bone(soldier, 4).mHasPostAbsolute);

    // Lying: the template's lie limits.
    soldier->body().layer(0).reset(3);
    pose(soldier, 0.1f);
    EXPECT_NEAR(pitchOf(bone(soldier, 1)), 10.0f, 1e-3f);
}

TEST_F(SoldierAnimationTest, WithoutASpineBoneNoBoneIsBentAndAShortSkeletonSkipsMissingSteps) {
    std::vector<SkeletonBone> spineless = soldierBones();
    // The only change is the name of bone 1, which is what the template finds its spine bone by.
    spineless[1].name = "Bip01 Pelvis";
    mDisk->add("spineless.ske", skeletonBytes(spineless));
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("spineless", "spineless.ske"));
    // Pitch and head yaw are both non-zero, so a bend from either would show on some bone.
    SoldierSetup(soldier).aimPitch(15.0f).headYaw(10.0f);
    pose(soldier, 0.1f);
    for (int i = 0; i < soldier->body().getSkeleton()->getBoneCount(); ++i)
        EXPECT_FALSE(bone(soldier, i).mHasPostAbsolute) << i;

    // The spine is the last but one bone: S and S + 1 are bent, S + 2 and S + 5 do not exist.
    const std::vector<SkeletonBone> all = soldierBones();
    // Three bones are copied and one added, giving indices 0 to 3 with the spine at 2. S + 2 would
    // be 4 and S + 5 would be 7, both past the end.
    std::vector<SkeletonBone> shortSpine(all.begin(), all.begin() + 3);
    shortSpine[1].name = "Bip01 Neck";
    shortSpine[2].name = "Bip01 Spine";
    shortSpine.push_back({"Bip01 Spine1", 2, Mat4::getIdentity()});
    mDisk->add("short.ske", skeletonBytes(shortSpine));
    GWSoldierTemplate* t = makeSoldierTemplate("short", "short.ske");
    GWSoldier* shortSoldier = makeSoldier(t);
    ASSERT_EQ(t->spineBone, 2);
    pose(shortSoldier, 0.1f);
    EXPECT_TRUE(bone(shortSoldier, 2).mHasPostAbsolute);
    EXPECT_TRUE(bone(shortSoldier, 3).mHasPostAbsolute);
    EXPECT_FALSE(bone(shortSoldier, 1).mHasPostAbsolute);
}

TEST_F(SoldierAnimationTest, BeyondAViewDistanceOfOneHundredOnlyTheFarPoseRuns) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("distant"));
    SoldierSetup(soldier).stateBits(SsbStrafePositive);
    for (const auto& [distance, full] : {std::pair{100.0f, true}, std::pair{100.5f, false}}) {
        // Bends stay on the skeleton between poses. Without this, the far round would find bone 1
        // still bent from the near one.
        soldier->body().getSkeleton()->removeAllPostAbsoluteBoneTransforms();
        SoldierSetup(soldier).lean(0.0f).viewDistance(distance);
        pose(soldier, 0.1f);
        EXPECT_EQ(bone(soldier, 1).mHasPostAbsolute, full) << distance;
        // The lean starts at 0 with a strafe bit set, so the full pose moves it within 0.1 s,
        // while the far pose leaves it where it was. The distance of exactly 100 still gets the
        // full pose.
        EXPECT_EQ(soldier->animator().pose().getLean() != 0.0f, full) << distance;
        // Either way the root sits at the character height below the origin: Rx(90) then y -0.9.
        EXPECT_NEAR(bone(soldier, 0).mAbsolute(3, 1), -0.9f, 1e-5f) << distance;
    }
}

TEST_F(SoldierAnimationTest, InAVehicleAFirstPersonSoldierPosesInThirdPersonStyle) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("passenger"));
    SmartPtr<PlayerObject> vehicle(makeObject());
    vehicle->addChild(soldier);
    SoldierSetup(soldier).firstPerson(true).aimPitch(-10.0f);
    pose(soldier, 0.1f);
    // The spine still bends by the negated aim, 10 degrees for -10, although the soldier is in
    // first person.
    EXPECT_NEAR(pitchOf(bone(soldier, 1)), 10.0f, 1e-3f);
    // Taken out of the vehicle before the smart pointer lets the vehicle go, so the soldier is no
    // longer its child by then.
    vehicle->removeChild(soldier);
}

TEST_F(SoldierAnimationTest, LayerStatesAreSetByNameOnLayersZeroAndOneOnly) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("stateful"));
    // The name is matched without regard to case. Crouching is state 2 and pose 1; lying, set
    // further down, is pose 2.
    SoldierSetup(soldier).animationState(0, "lb_crouch", false);
    EXPECT_EQ(soldier->body().getAnimationState(0), 2);
    EXPECT_EQ(soldier->body().getPose(), 1);
    // A valid name on layer 2 has no effect, since only layers 0 and 1 take a state by name.
    SoldierSetup(soldier).animationState(2, "Lb_Lie", true);
    EXPECT_NE(soldier->body().getAnimationState(2), 3);
    // An unknown name leaves the current state as it was instead of clearing it.
    SoldierSetup(soldier).animationState(0, "Lb_Unknown", true);
    EXPECT_EQ(soldier->body().getAnimationState(0), 2);
    SoldierSetup(soldier).animationState(0, "Lb_Lie", true);
    EXPECT_EQ(soldier->body().getPose(), 2);
}

TEST_F(SoldierAnimationTest, BoundChildrenFollowTheirBoneUnlessHiddenOrInvisible) {
    makeSimpleTemplate("gun");
    GWSoldierTemplate* t = makeSoldierTemplate("armed");
    // Two children of the same template on the same bone, so only their flags can make them behave
    // differently.
    t->addTemplate("gun");
    t->bindToSkeletonPart("Bip01_Head", 0);
    t->addTemplate("gun");
    t->bindToSkeletonPart("Bip01_Head", 0);
    GWSoldier* soldier = makeSoldier(t);
    ASSERT_EQ(soldier->body().getBoundChildren().size(), 2u);
    IObject* shown = soldier->body().getBoundChildren()[0].object;
    IObject* hidden = soldier->body().getBoundChildren()[1].object;
    shown->updateFlags(OFIsVisible, OFIsDisabled);
    // The first argument sets flags and the second clears them: this child stays visible but is
    // disabled, which alone must keep it from following the bone.
    hidden->updateFlags(OFIsVisible | OFIsDisabled, 0);
    const Vec3 before = hidden->getRelativePosition();
    pose(soldier, 0.1f);
    // The head bone ends 5 units up the skeleton, turned onto the object's axes: y becomes z.
    EXPECT_NEAR(shown->getRelativePosition().z, 5.0f, 1e-4f);
    EXPECT_EQ(hidden->getRelativePosition(), before);
}

}  // namespace
}  // namespace tarvos::test
