// The soldier's recoil as the input handling takes it tick by tick, its replicated state bits, whether a
// weapon change may happen, the fire animation and the parachute switch.
#include "tests/fakes/FakeHandFireArms.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/api/ISoldierWeapons.h"

namespace tarvos::test {
namespace {

// The weapon's template is shared with the tests, which switch its recoil flags between calls; the
// soldier is expected to follow the new values at once, even for a recoil already running.
class SoldierRecoilTest : public SoldierTest {
protected:
    // A fixed upward kick of 1 makes the expected steps equal to the tables below, times the
    // weapon's deviation factor. The sideways kick is left alone, so the yaw stays 0 unless a test
    // sets it.
    SoldierRecoilTest() {
        makeStates({{"Lb_Stand", 0}, {"Ub_StandAim", 0}, {"Lb_Lie", GWSoldierTemplate::IsLying},
            {"Lb_CrouchAndLie", GWSoldierTemplate::IsCrouching | GWSoldierTemplate::IsLying}, {"Ub_Fire", 0}, {"Ub_LieFire", 0}, {"Lb_ParachuteOpen", 0}, {"Ub_ParachuteOpen", 0},
            {"Lb_ParachuteHitGround", 0}, {"Ub_ParachuteHitGround", 0}});
        recoilTemplate->hasRecoilForce = true;
        recoilTemplate->recoilUp = {CRD_NONE, 1.0f, 0.0f, false, {}};
        soldier = makeSoldier(makeSoldierTemplate("rifleman"));
        weapon.reset(static_cast<FakeHandFireArm*>(recoilTemplate->createObject()));
        giveWeapon(soldier, weapon);
    }
    // What the input handling adds to the vertical look per tick until the recoil is over.
    std::vector<float> pitchSteps() {
        // Plays the part of the input handling: it reads the recoil for the current state and then
        // lowers the state itself, because reading does not count down. A state of 20 therefore
        // gives 20 steps and ends at 0.
        std::vector<float> steps;
        while (soldier->view().shake().recoilState() > 0) {
            steps.push_back(soldier->view().shake().pitchRecoil());
            EXPECT_EQ(soldier->view().shake().yawRecoil(), 0.0f);
            SoldierSetup(soldier).recoilState(soldier->view().shake().recoilState() - 1);
        }
        return steps;
    }
    // The size check comes first so that the loop stays within both vectors. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    static void expectSteps(const std::vector<float>& actual, const std::vector<float>& expected, float factor) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i] * factor, 1e-6f) << "tick " << i;
    }
    int state(const std::string& name) const {
        return quor::anim::AnimationStateMachine::getActiveAnimationStateMachine()->findState(name, true);
    }

    SmartPtr<FakeHandFireArmTemplate> recoilTemplate{new FakeHandFireArmTemplate()};
    GWSoldier* soldier = nullptr;
    SmartPtr<FakeHandFireArm> weapon;
};

// The steps of one whole recoil for a kick of 1. The eight negative ones add up to -0.75 and lift
// the look, the twelve positive ones add up to 0.75, so the look ends where it began.
const std::vector<float> kGoingBack{-0.2f, -0.16f, -0.13f, -0.1f, -0.07f, -0.05f, -0.03f, -0.01f, 0.01f, 0.03f, 0.05f,
    0.07f, 0.09f, 0.12f, 0.12f, 0.09f, 0.07f, 0.05f, 0.03f, 0.02f};
// A weapon that does not go back uses just the first eight steps and leaves the look 0.75 higher.
// It is built from the vector above, which comes first in this file and is therefore initialised
// first.
const std::vector<float> kKickOnly(kGoingBack.begin(), kGoingBack.begin() + 8);

// With a deviation factor of 0.5 the first step is -0.2 * 0.5 = -0.1. The state starts at the
// length of the table in use: 20 going back, 8 for the kick alone.
TEST_F(SoldierRecoilTest, AShotKicksTheLookUpAndBringsItBackOnlyWithGoBackOnRecoil) {
    weapon->devMod = 0.5f;
    recoilTemplate->goBackOnRecoil = true;
    getSoldierWeapons(soldier)->calcRecoil();
    EXPECT_EQ(soldier->view().shake().recoilState(), 20);
    expectSteps(pitchSteps(), kGoingBack, 0.5f);

    recoilTemplate->goBackOnRecoil = false;
    soldier->calcRecoil();
    EXPECT_EQ(soldier->view().shake().recoilState(), 8);
    expectSteps(pitchSteps(), kKickOnly, 0.5f);
}

// Two soldiers who fire under the same input index must get the same kick. That lets machines
// which agree on the index agree on the recoil without sending it.
TEST_F(SoldierRecoilTest, KicksDependOnlyOnTheSharedActionNumber) {
    recoilTemplate->recoilUp = {CRD_UNIFORM, 1.0f, 3.0f, true, {}};
    // A normal draw keeps a spare: it must stay with the generator that drew it.
    recoilTemplate->recoilSideways = {CRD_NORMAL, 0.0f, 2.0f, true, {}};
    GWSoldier* other = makeSoldier(const_cast<GWSoldierTemplate*>(soldier->soldierTemplate()));
    SmartPtr<FakeHandFireArm> otherWeapon(static_cast<FakeHandFireArm*>(recoilTemplate->createObject()));
    giveWeapon(other, otherWeapon);
    game.inputIndex = 4711;
    soldier->calcRecoil();
    // Draws from the shared generator between the two shots; if the kicks came from it, the second
    // soldier's would differ.
    Rand.getContinuousRandom(CRD_NORMAL, 0.0f, 1.0f);  // other generators' draws are not involved
    other->calcRecoil();
    EXPECT_EQ(soldier->view().shake().getRecoilPitch(), other->view().shake().getRecoilPitch());
    EXPECT_EQ(soldier->view().shake().getRecoilYaw(), other->view().shake().getRecoilYaw());
    // The bounds 1 and 3 are those of the uniform draw. They are checked on the absolute value, so
    // a kick of either sign passes.
    EXPECT_GE(std::fabs(soldier->view().shake().getRecoilPitch()), 1.0f);
    EXPECT_LE(std::fabs(soldier->view().shake().getRecoilPitch()), 3.0f);
    const float pitch = soldier->view().shake().getRecoilPitch(), yaw = soldier->view().shake().getRecoilYaw();
    game.inputIndex = 4712;
    soldier->calcRecoil();
    // One differing component is enough, since two draws may happen to agree in the other.
    EXPECT_TRUE(soldier->view().shake().getRecoilPitch() != pitch || soldier->view().shake().getRecoilYaw() != yaw);
}

// The state counts the steps left, so it lines up with the end of the table. 20 against eight
// steps gives nothing for 20 down to 9 and then the full kick; 25 against twenty gives five empty
// ticks first.
TEST_F(SoldierRecoilTest, AStateBeyondTheTableInUseMovesNothingWhileItCountsDown) {
    struct Case {
        const char* what;
        bool goBack;
        int start;
        std::vector<float> expected;
    };
    std::vector<float> afterWeaponChange(12, 0.0f);
    afterWeaponChange.insert(afterWeaponChange.end(), kKickOnly.begin(), kKickOnly.end());
    std::vector<float> fromNetwork(5, 0.0f);
    fromNetwork.insert(fromNetwork.end(), kGoingBack.begin(), kGoingBack.end());
    for (const Case& c : {Case{"20 steps, kick-only weapon", false, 20, afterWeaponChange},
             Case{"25 from the network", true, 25, fromNetwork}}) {
        SCOPED_TRACE(c.what);
        recoilTemplate->goBackOnRecoil = c.goBack;
        // No shot is fired here, so the kick has to be given by hand; at 1 the steps equal the
        // table.
        SoldierSetup(soldier).recoilPitch(1.0f);
        // The recoil sits above the low byte of the state bits: 20 << 8 is 0x1400.
        soldier->setStateBits(static_cast<unsigned short>(c.start << 8));
        EXPECT_EQ(soldier->view().shake().recoilState(), c.start);
        expectSteps(pitchSteps(), c.expected, 1.0f);
    }
}

TEST_F(SoldierRecoilTest, AWeaponWithoutRecoilForceSilencesARunningRecoil) {
    soldier->calcRecoil();
    recoilTemplate->hasRecoilForce = false;
    soldier->calcRecoil();  // draws nothing
    EXPECT_EQ(soldier->view().shake().recoilState(), 8);
    // Reading the recoil has a side effect: with a weapon that has no recoil force it returns 0
    // and also sets the state to 0. The check for 8 therefore has to come before this line and the
    // one for 0 after it.
    EXPECT_EQ(soldier->view().shake().pitchRecoil(), 0.0f);
    EXPECT_EQ(soldier->view().shake().recoilState(), 0);

    SoldierSetup(soldier).recoilState(5).activeItemIndex(-1);
    EXPECT_EQ(soldier->view().shake().yawRecoil(), 0.0f);
    EXPECT_EQ(soldier->view().shake().recoilState(), 5);  // no weapon: nothing changes
}

// 0x08 in the high byte is the recoil and 0x30 the parachute together with the zoom. With the zoom
// gone and alternate fire held back the low byte becomes 0x90, so 0x10 is the parachute, 0x20 the
// zoom and 0x80 the inhibited alternate fire.
TEST_F(SoldierRecoilTest, StateBitsCarryZoomAltFireParachuteAndRecoil) {
    soldier->setStateBits(0x0830);
    EXPECT_TRUE(soldier->body().getStateBits() & SsbParachuteOpen);
    EXPECT_TRUE(weapon->zoomed);
    EXPECT_FALSE(weapon->inhibitAltFire);
    EXPECT_EQ(soldier->view().shake().recoilState(), 8);
    EXPECT_EQ(soldier->body().getStateBits(), 0x0830);

    // Sending refreshes zoom, alternate fire and recoil from the weapon.
    weapon->zoomed = false;
    weapon->inhibitAltFire = true;
    SoldierSetup(soldier).recoilState(3);
    EXPECT_EQ(soldier->getStateBits(), 0x0390);
    recoilTemplate->hasRecoilForce = false;
    // A weapon without recoil force sends no recoil: the high byte drops from 3 to 0 while the low
    // byte stays.
    EXPECT_EQ(soldier->getStateBits(), 0x0090);

    // Without a weapon the bits stay as they were.
    SoldierSetup(soldier).activeItemIndex(-1);
    weapon->zoomed = true;
    // Both the weapon and the soldier's own zoom flag say zoomed, yet without an active item the
    // view reports neither zoom nor inhibited fire.
    SoldierSetup(soldier).stateBits(0x1F00).zoomed(true);
    EXPECT_FALSE(soldier->view().getIsZoomed());
    EXPECT_FALSE(soldier->view().getInhibtAltFire());
    EXPECT_EQ(soldier->getStateBits(), 0x1F00);
}

// A zooming weapon reaches the soldier's view through the soldier's weapon calls.
TEST_F(SoldierRecoilTest, AZoomingWeaponSetsTheViewTargetsOfItsSoldier) {
    // The holder must be the soldier himself and not a helper, since weapons reach him through
    // this interface.
    ISoldierWeapons* asHolder = getSoldierWeapons(soldier);
    ASSERT_EQ(asHolder, static_cast<ISoldierWeapons*>(soldier));
    SoldierSetup(soldier).firstPerson(false);
    EXPECT_FALSE(asHolder->isInFirstPerson());
    SoldierSetup(soldier).firstPerson(true);
    EXPECT_TRUE(asHolder->isInFirstPerson());
    asHolder->setZoomTargets(0.4f, Vec3(0.1f, -0.2f, 0.3f));
    EXPECT_FLOAT_EQ(soldier->view().getFovModifierTarget(), 0.4f);
    EXPECT_EQ(soldier->view().getHandsOffsetTarget(), Vec3(0.1f, -0.2f, 0.3f));
}

TEST_F(SoldierRecoilTest, AWeaponChangeWaitsForTheRecoilAndTheShot) {
    struct Case {
        int recoil;
        float fireFinished, notAllowChange;
        bool mayChange;
    };
    // The recoil blocks a change by itself. At a limit of -1 any fire time left blocks it as well;
    // otherwise the change is free once the time left is within the limit, as with 0.3 against 0.5
    // but not 0.6.
    for (const Case& c : {Case{1, 0, -1, false}, Case{0, 0, -1, true}, Case{0, 0.1f, -1, false},
             Case{0, 0.3f, 0.5f, true}, Case{0, 0.6f, 0.5f, false}}) {
        SoldierSetup(soldier).recoilState(c.recoil);
        weapon->timeToFireFinished = c.fireFinished;
        weapon->timeToNotAllowChange = c.notAllowChange;
        EXPECT_EQ(soldier->view().shake().isNotFireingOrHaveRecoil(), c.mayChange)
            << c.recoil << " " << c.fireFinished << " " << c.notAllowChange;
    }
    // Only hand firearms hold a change back.
    SmartPtr<TemplateOfClass<CID_FireArmsTemplate>> mounted(new TemplateOfClass<CID_FireArmsTemplate>());
    SmartPtr<IObject> gun(mounted->createObject());
    // The hand weapon goes first so that the mounted gun becomes the one asked about. The last
    // case left the recoil at 0 and the hand weapon blocking, so the answer now depends on the
    // gun's kind alone.
    soldier->inventory().clearWeapons();
    giveWeapon(soldier, gun);
    EXPECT_TRUE(soldier->view().shake().isNotFireingOrHaveRecoil());
}

// Layer 0 is the lower body and layer 1 the upper; the flags of the state in layer 0 choose what
// firing plays in layer 1.
TEST_F(SoldierRecoilTest, TheFireAnimationAndThePoseFollowTheLowerBodyFlags) {
    getSoldierWeapons(soldier)->triggerFireAnimation();
    EXPECT_EQ(soldier->body().getAnimationState(1), state("Ub_Fire"));
    SoldierSetup(soldier).animationState(0, "Lb_Lie", true);
    soldier->triggerFireAnimation();
    EXPECT_EQ(soldier->body().getAnimationState(1), state("Ub_LieFire"));
    // Both pose flags: crouching wins the pose, the lying flag still picks the lying fire.
    SoldierSetup(soldier).animationState(0, "Lb_CrouchAndLie", true).animationState(1, "Ub_Fire", true);
    EXPECT_EQ(soldier->body().getPose(), 1);
    // Layer 1 was put back to "Ub_Fire" just above, so the check below cannot pass on the lying
    // fire left from before.
    soldier->triggerFireAnimation();
    EXPECT_EQ(soldier->body().getAnimationState(1), state("Ub_LieFire"));
}

TEST_F(SoldierRecoilTest, TheParachuteOpensWithItsDragAndClosesWithTheTemplates) {
    SmartPtr<TemplateOfClass<CID_SimpleObjectTemplate>> canopy(new TemplateOfClass<CID_SimpleObjectTemplate>());
    SmartPtr<IObject> parachute(canopy->createObject());
    // The canopy starts out disabled, so the later check shows that opening enabled it.
    parachute->updateFlags(OFIsDisabled, 0);
    BorrowedPhysics borrowed(soldier);
    FakePhysicsNode* node = borrowed.node.get();
    SoldierSetup(soldier).parachute(parachute);
    // The two drags differ, so the node's value tells whether the open or the closed one was
    // applied last.
    const_cast<GWSoldierTemplate*>(soldier->soldierTemplate())->parachuteDrag = 7.0f;
    const_cast<GWSoldierTemplate*>(soldier->soldierTemplate())->settings().drag = 0.25f;

    SoldierSetup(soldier).parachuting(true);
    EXPECT_EQ(node->drag, 7.0f);
    EXPECT_FALSE(parachute->getFlags() & OFIsDisabled);
    EXPECT_EQ(soldier->body().getAnimationState(0), state("Lb_ParachuteOpen"));
    // A marker value: if opening twice applied the drag again, it would turn back into 7.
    node->drag = 1.0f;
    SoldierSetup(soldier).parachuting(true);  // already open: nothing
    EXPECT_EQ(node->drag, 1.0f);

    SoldierSetup(soldier).parachuting(false);
    EXPECT_EQ(node->drag, 0.25f);
    EXPECT_TRUE(parachute->getFlags() & OFIsDisabled);
    EXPECT_EQ(soldier->body().getAnimationState(1), state("Ub_ParachuteHitGround"));
    EXPECT_FALSE(soldier->body().getStateBits() & SsbParachuteOpen);
    // The soldier outlives this test's local canopy, so his pointer to it is taken back before it
    // goes.
    SoldierSetup(soldier).parachute(nullptr);
}

}  // namespace
}  // namespace tarvos::test
