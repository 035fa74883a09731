// What the soldier's pose hands on to the animated bundles it carries: the item in hand takes the hand bone
// and the weapon states of the upper body, and a bundle bound to several bones copies them.
#include "anim/skeleton/Skeleton.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/api/IAnimatedBundle.h"

namespace tarvos::test {

using quor::tal2::tool::SkeletonBone;
using quor::tal2::tool::skeletonBytes;
namespace {

// An animated bundle that logs the bones and states it is given.
class RecordingBundle : public RefCountedExtends<SimpleObject, IAnimatedBundle> {
public:
    using RefCountedExtends::RefCountedExtends;
    void setRelativeBoneTransform(int bone, const Mat4& transform) override { relative[bone] = transform; }
    void setPostAbsoluteBoneTransform(int bone, const Mat4& transform) override { postAbsolute[bone] = transform; }
    void setAnimationState(const std::string&) override {}
    // States are kept in the order they come, repeats included, so a test can compare the whole
    // sequence. The transforms are kept by bone, where a later one replaces an earlier one.
    void setAnimationState(int state) override { states.push_back(state); }
    void setGeometry(const std::string&) override {}
    void handleVisualUpdate(float, float) override { ++visualUpdates; }

    std::map<int, Mat4> relative, postAbsolute;
    std::vector<int> states;
    int visualUpdates = 0;
};

class SoldierHandTest : public SoldierTest {
protected:
    SoldierHandTest() {
        makeStates({{"Lb_Stand", 0}, {"Ub_StandAim", 0}, {"Ub_Fire", 0}, {"Wp_Fire", 0}, {"StopDummyState", 0}});
        // States are numbered from 0 in the order of the list above, and the tests use the bare
        // numbers: 1 is Ub_StandAim, 2 Ub_Fire, 3 Wp_Fire and 4 StopDummyState. A state put in
        // anywhere but at the end shifts them. Ub_Fire is given Wp_Fire as the state for the
        // weapon.
        quor::anim::AnimationStateMachine::getActiveAnimationStateMachine()->getState(2)->setOtherState(1, "Wp_Fire");
    }
    // A recording bundle in the soldier's hand (slot 1).
    RecordingBundle* arm(GWSoldier* soldier) {
        auto* weapon = static_cast<RecordingBundle*>(bundleTemplate->createObject());
        weapons.emplace_back(weapon);
        // The item in hand is found from the active index to the slot, and from the slot's id to
        // the weapon list, so all three must be set. Setting them directly avoids the raise
        // animation that enabling the item would start.
        soldier->inventory().addWeapon(weapon);
        SoldierSetup(soldier).itemSlot(1, weapon->mId).activeItemIndex(1);
        return weapon;
    }

    SmartPtr<TemplateOfClass<CID_AnimatedBundleTemplate, RecordingBundle>> bundleTemplate{new TemplateOfClass<CID_AnimatedBundleTemplate, RecordingBundle>()};
    std::vector<SmartPtr<RecordingBundle>> weapons;
};

TEST_F(SoldierHandTest, TheItemInHandTakesTheHandBoneWhenTheSkeletonHasIt) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("rifleman"));
    RecordingBundle* weapon = arm(soldier);
    pose(soldier, 0.1f);
    // The count is checked first because operator[] on the map would insert a missing bone and
    // hide that nothing was set.
    ASSERT_EQ(weapon->relative.count(0), 1u);
    expectMatrixNear(weapon->relative[0], soldier->body().getSkeleton()->getBone(5).mAbsolute);
    EXPECT_EQ(weapon->visualUpdates, 1);

    std::vector<SkeletonBone> handless = soldierBones();
    // Renaming bone 5 takes the right hand away and leaves the number and order of the bones
    // alone. The item then gets no transform but still has its visual update.
    handless[5].name = "Bip01 L Hand";
    mDisk->add("handless.ske", skeletonBytes(handless));
    GWSoldier* oneArmed = makeSoldier(makeSoldierTemplate("handless", "handless.ske"));
    RecordingBundle* held = arm(oneArmed);
    pose(oneArmed, 0.1f);
    EXPECT_TRUE(held->relative.empty());
    EXPECT_EQ(held->visualUpdates, 1);
}

TEST_F(SoldierHandTest, TheUpperBodyStartsAndStopsTheWeaponsOwnAnimation) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("gunner"));
    RecordingBundle* weapon = arm(soldier);
    SmartPtr<TeamPlayer> human(new TeamPlayer("human", 1, 1));
    soldier->enter(human, false);
    ASSERT_TRUE(soldier->view().isFirstPerson());
    // Whatever entering sent to the weapon is dropped, so the lists below hold just what the state
    // changes cause.
    weapon->states.clear();

    SoldierSetup(soldier).animationState(1, 2);  // Ub_Fire has a weapon state
    EXPECT_TRUE(weapon->states.empty());
    pose(soldier, 0.1f);
    EXPECT_EQ(weapon->states, std::vector<int>{3});

    weapon->states.clear();
    // Unlike the start, which waits for the next pose, the stop arrives with the state change
    // itself: there is no pose() call before the check. The weapon is sent StopDummyState, number
    // 4.
    SoldierSetup(soldier).animationState(1, 1);  // Ub_StandAim has none: the weapon stops
    EXPECT_EQ(weapon->states, std::vector<int>{4});
}

TEST_F(SoldierHandTest, ABundleBoundToSeveralBonesCopiesThem) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("flagbearer"));
    SmartPtr<RecordingBundle> flag(static_cast<RecordingBundle*>(bundleTemplate->createObject()));
    soldier->addChild(flag);
    flag->updateFlags(OFIsVisible, OFIsDisabled);
    // The last two numbers are the first skeleton bone and the count, so the flag's bones 0, 1 and
    // 2 follow the skeleton's 4, 5 and 6. The first takes the absolute transform, which places the
    // whole flag; the others take their local ones.
    soldier->body().bindChild({0, flag, 4, 3});  // neck, right hand, head
    SoldierSetup(soldier).aimPitch(-10.0f);
    pose(soldier, 0.1f);
    expectMatrixNear(flag->relative[0], soldier->body().getSkeleton()->getBone(4).mAbsolute);
    expectMatrixNear(flag->relative[1], soldier->body().getSkeleton()->getBone(5).mLocal);
    expectMatrixNear(flag->relative[2], soldier->body().getSkeleton()->getBone(6).mLocal);
    // Only the head carries a post-absolute transform (the aim's S + 5).
    EXPECT_EQ(flag->postAbsolute.count(1), 0u);
    ASSERT_EQ(flag->postAbsolute.count(2), 1u);
    expectMatrixNear(flag->postAbsolute[2], soldier->body().getSkeleton()->getBone(6).mPostAbsolute);
    soldier->removeChild(flag);
}

}  // namespace
}  // namespace tarvos::test
