// The soldier template: its skeleton and bone bindings, default states, the per-template init that
// resolves bones, item templates and states, and its place among the game's template classes.
#include "anim/skeleton/Skeleton.h"
#include "tests/support/GamePaths.h"
#include "tests/world/game/soldier/SoldierTest.h"

#include <algorithm>

namespace tarvos::test {

using quor::tal2::tool::skeletonBytes;
namespace {

using quor::anim::AnimationStateMachine;

// Uses the base constructor's states, whose ids follow the order of creation: Lb_Stand 0,
// Ub_StandAim 1, Lb_Crouch 2, Lb_Lie 3, Ub_Crouch 4, Ub_Lie 5. The expected ids below depend on
// that order.
class SoldierTemplateTest : public SoldierTest {};

TEST_F(SoldierTemplateTest, TheWordAndTheRegistryNameMakeTheSoldierTemplate) {
    EXPECT_EQ(templates().getClassIDFromTemplateClassName("GWSoldier"), CID_GWSoldierTemplate);
    auto* byName = static_cast<IObjectTemplate*>(
        classManager->createInstance("quor.tal2.world.ObjectTemplate.GWSoldier", IID_IObjectTemplate, nullptr));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->getClassID(), CID_GWSoldierTemplate);
    EXPECT_EQ(byName->queryImplementation(CID_GWSoldierTemplate), byName);
    EXPECT_TRUE(byName->queryImplementation(CID_BundleTemplate));
    // Gives back the reference that createInstance handed over.
    byName->release();
}

TEST_F(SoldierTemplateTest, WithoutASkeletonTheBoneCommandsDoNothingAndItsSoldiersHaveNone) {
    GWSoldierTemplate* t = makeSoldierTemplate("noSkeleton", "");
    // With a member present, the empty binding list below can be put down to the missing skeleton.
    t->addTemplate("part");
    t->bindToSkeletonPart("Bip01_R_Hand", 0);
    t->setSkeletonCollisionBone("Bip01_Head", 1, 2, 3);
    EXPECT_TRUE(t->childToSkeleton.empty());
    EXPECT_EQ(t->spineBone, -1);

    // Capturing starts before the soldier is made, since the message is logged during its
    // creation.
    DebugCapture capture;
    GWSoldier* soldier = makeSoldier(t);
    ASSERT_TRUE(soldier);
    EXPECT_TRUE(logged(capture, "no skeleton set"));
    EXPECT_FALSE(soldier->body().getSkeleton());
    EXPECT_FALSE(soldier->body().getCollisionSkeleton());
    // Without skeletons the pose is skipped, not crashed on.
    soldier->handleVisualUpdate(0.1f, 0.0f);
}

TEST_F(SoldierTemplateTest, AFileThatDoesNotLoadLeavesNoSkeleton) {
    // Cutting the file to its first 12 bytes makes loading fail, and the template is still
    // created.
    mDisk->add("broken.ske", skeletonBytes(soldierBones()).substr(0, 12));
    GWSoldierTemplate* t = makeSoldierTemplate("broken", "broken.ske");
    EXPECT_FALSE(t->getSkeleton());
    t->createSkeleton(tarvos::test::gamePath("soldier.ske"));
    ASSERT_TRUE(t->getSkeleton());
    // A failed load also drops the skeleton loaded just before, rather than keeping the old one.
    t->createSkeleton(tarvos::test::gamePath("missing.ske"));
    EXPECT_FALSE(t->getSkeleton());
}

TEST_F(SoldierTemplateTest, BoneNamesTakeUnderscoresForBlanksInAnyCase) {
    GWSoldierTemplate* t = makeSoldierTemplate("binder");
    t->bindToSkeletonPart("Bip01_R_Hand", 0);  // no member yet: bound as member -1, never matched
    t->addTemplate("gun");
    t->addTemplate("head");
    // The binding goes to the member added last, "head" with index 1, and to bone 5, "Bip01 R
    // Hand". The 2 is the bone count. Entry 0 of the list is the early binding made before there
    // was a member.
    t->bindToSkeletonPart("bIP01_r_hAND", 2);
    t->bindToSkeletonPart("Bip01_Left_Toe", 0);  // no such bone: ignored
    ASSERT_EQ(t->childToSkeleton.size(), 2u);
    EXPECT_EQ(t->childToSkeleton[1].childIndex, 1);
    EXPECT_EQ(t->childToSkeleton[1].boneIndex, 5);
    EXPECT_EQ(t->childToSkeleton[1].boneCount, 2);
}

TEST_F(SoldierTemplateTest, PartInformationGrowsToTheLastMember) {
    GWSoldierTemplate* t = makeSoldierTemplate("parts", "");
    t->setLodValue(0.5f);  // no members: nothing
    EXPECT_TRUE(t->partInfos.empty());
    t->addTemplate("a");
    t->addTemplate("b");
    t->addTemplate("c");
    // Both commands write to the last member's entry, index 2. The list grows to three on the way,
    // and the skipped entries get the defaults 0 and 1.0.
    t->setIsFirstPersonPart(1);
    t->setLodValue(-0.5f);
    ASSERT_EQ(t->partInfos.size(), 3u);
    EXPECT_EQ(t->partInfos[0].isFirstPersonPart, 0);
    EXPECT_EQ(t->partInfos[0].lodValue, 1.0f);
    EXPECT_EQ(t->partInfos[2].isFirstPersonPart, 1);
    EXPECT_EQ(t->partInfos[2].lodValue, -0.5f);
}

TEST_F(SoldierTemplateTest, DefaultStatesAreSetForLayersZeroAndOneByName) {
    GWSoldierTemplate* t = makeSoldierTemplate("states");
    DebugCapture capture;
    // Names match in any case, so this finds Lb_Crouch, id 2. The call for layer 2 further down is
    // dropped without an error.
    t->setAnimationState(0, "lb_crouch");
    t->setAnimationState(1, "Ub_Lie");
    t->setAnimationState(2, "Lb_Lie");
    EXPECT_EQ(t->defaultStates, (std::array<int, 2>{2, 5}));
    EXPECT_TRUE(capture.errors().empty());
    // An unknown name is logged and the earlier default, 2, stays.
    t->setAnimationState(0, "Lb_Fly");
    EXPECT_TRUE(logged(capture, "default init state not found: Lb_Fly"));
    EXPECT_EQ(t->defaultStates[0], 2);

    // With no active machine the command changes nothing. Had Lb_Stand been looked up, the default
    // would now be 0.
    AnimationStateMachine::discard();
    t->setAnimationState(0, "Lb_Stand");
    EXPECT_EQ(t->defaultStates[0], 2);
}

TEST_F(SoldierTemplateTest, InitResolvesBonesAndStatesAndLogsWhatIsMissing) {
    GWSoldierTemplate* t = makeSoldierTemplate("resolver");
    DebugCapture capture;
    t->init();
    // Bone values are positions in soldierBones(): 1 is "Bip01 Spine", 6 "Bip01 Head" and 5 "Bip01
    // R Hand".
    EXPECT_EQ(t->spineBone, 1);
    EXPECT_EQ(t->headBone, 6);
    EXPECT_EQ(t->rightHandBone, 5);
    // Ub_StandAim, Ub_Crouch and Ub_Lie, in that order. The base fixture has no parachute or die
    // states, hence the -1 pair and the numbered messages that follow.
    EXPECT_EQ(t->upperBodyBaseStates, (std::array<int, 3>{1, 4, 5}));
    EXPECT_EQ(t->parachuteStates, (std::array<int, 2>{-1, -1}));
    for (int i = 0; i < GWSoldierTemplate::kDieStateCount; ++i)
        EXPECT_TRUE(logged(capture, "die state not found nr:" + std::to_string(i))) << i;
    // Unset limits allow nothing.
    EXPECT_EQ(t->turnLeftRightAngle, (std::array<float, 2>{0, 0}));
    EXPECT_EQ(t->liePointUpDownAngle, (std::array<float, 2>{0, 0}));

    mDisk->add("headless.ske", skeletonBytes({{"Bip01", -1, Mat4::getIdentity()}}));
    GWSoldierTemplate* headless = makeSoldierTemplate("headless", "headless.ske");
    // Drops the first template's messages, so the checks below see just what the one-bone skeleton
    // causes.
    capture.clear();
    headless->init();
    EXPECT_EQ(headless->spineBone, -1);
    EXPECT_EQ(headless->rightHandBone, -1);
    EXPECT_TRUE(logged(capture, "Bip01 Spine1 not found"));
    EXPECT_TRUE(logged(capture, "Bip01 Head not found"));
    EXPECT_TRUE(logged(capture, "Bip01 R Hand not found"));
}

TEST_F(SoldierTemplateTest, InitRunsForEverySoldierUntilTheExplosivePackProjectileExists) {
    GWSoldierTemplate* t = makeSoldierTemplate("repeat");
    DebugCapture capture;
    makeSoldier(t);
    makeSoldier(t);
    // Counts init runs: the fixture has no die states, so a run logs the message for number 0
    // once.
    const auto dieMessages = [&] {
        const std::vector<std::string> errors = capture.errors();
        return std::count_if(errors.begin(), errors.end(),
            [](const std::string& e) { return e.find("die state not found nr:0") != std::string::npos; });
    };
    EXPECT_EQ(dieMessages(), 2);

    IObjectTemplate* pack = makeSimpleTemplate("ExpPackProjectile");
    pack->setId(77);
    // This soldier still runs init, which now finds the projectile and stores its id 77. From the
    // next soldier on init is skipped, so the cleared capture stays without die messages.
    makeSoldier(t);
    EXPECT_EQ(t->itemTemplateIds[0], 77);
    capture.clear();
    makeSoldier(t);
    EXPECT_EQ(dieMessages(), 0);
}

}  // namespace
}  // namespace tarvos::test
