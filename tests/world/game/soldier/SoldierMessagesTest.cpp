// The messages a soldier takes: what the dead still pass on, what reaches the item in hand, the slot
// choice and when it is refused, the explosives' pack and detonator, the parachute, and the upper-body
// animations of reloading and ejecting.
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierMessagesTest.h"

namespace tarvos::test {
namespace {

// Sends numbered messages to the soldier's handleMessage and reads the outcome from the call log,
// the active item index, the state bits and the names of the animation states. The weapons only
// log what they are given, so the log shows what the soldier passed on and a weapon's timers
// change only when a test sets them. carry fills a slot, hold puts the item in hand without
// raising it, and ready ends a raise begun by enableItem. Tests clear the log before the step they
// judge, because earlier steps may have written to it.
TemplateMessage msg(int number) { return TemplateMessage{number}; }

TEST_F(SoldierMessagesTest, TheDeadPassOnlyTheDestroyedMessageToTheirParts) {
    carry("rifle", 1);
    soldier->inventory().enableItem(1);
    // The item in hand has to be a child of the soldier, or the destroyed message would have no
    // part to reach.
    ASSERT_EQ(soldier->getItem(1)->getParent(), soldier);
    SoldierSetup(soldier).dead(true);
    log.clear();
    // 21, the destroyed message, comes last, so the single log entry shows that the six before it
    // were dropped.
    for (int m : {6, 9, 10, 18, 19, 22, 21})
        soldier->handleMessage(msg(m), nullptr);
    EXPECT_EQ(log, (CallLog{"rifle 21"}));
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 1);
}

TEST_F(SoldierMessagesTest, ItemMessagesReachTheItemInHandUnlessItOrTheWeaponIsHidden) {
    LoggingHandGun* rifle = carry("rifle", 1);
    carry("pistol", 2);
    hold(1);
    struct Case {
        const char* what;
        int message;
        CallLog expected;
    };
    for (const Case& c :
        {Case{"fire", 6, {"rifle 6"}}, Case{"alternate fire", 7, {"rifle 7"}}, Case{"eject", 8, {"rifle 8"}},
            Case{"reload", 9, {"rifle 9"}}, Case{"armour above critical", 19, {}}, Case{"a slot", 11, {}}}) {
        SCOPED_TRACE(c.what);
        log.clear();
        // Both packs are put in mid-use, so that the -1 below, meaning no use under way, shows
        // that the message ended it. That holds even for messages the item never hears, such as 19
        // and 11.
        SoldierSetup(soldier).medPackProgress(0.5f).repairPackProgress(0.5f);
        hold(1);
        soldier->handleMessage(msg(c.message), nullptr);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(soldier->health().packs().getMedPackProgress(), -1.0f);
        EXPECT_EQ(soldier->health().packs().getRepairPackProgress(), -1.0f);
    }
    // The slot message came last in the table and moved the hand to slot 2 without reaching the
    // rifle.
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 2);

    // A hidden item hears nothing; a lower-body state that hides the weapon stops every message early.
    hold(1);
    // The first argument holds the flags to set, the second those to clear; the later call with
    // the two swapped undoes this one.
    rifle->updateFlags(OFIsDisabled, 0);
    log.clear();
    for (int m : {6, 7, 8, 9})
        soldier->handleMessage(msg(m), nullptr);
    EXPECT_TRUE(log.empty());
    rifle->updateFlags(0, OFIsDisabled);
    stand("Lb_Hidden");
    // Gives each of the next messages something to change: 6 would end the pack's use, 11 would
    // choose slot 2 and 22 would forget the exited vehicle.
    SoldierSetup(soldier).medPackProgress(0.5f).exitedVehicle(rifle);
    for (int m : {6, 11, 22})
        soldier->handleMessage(msg(m), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 1);
    EXPECT_EQ(soldier->health().packs().getMedPackProgress(), 0.5f);
    EXPECT_EQ(soldier->seat().getExitedVehicle(), rifle);
    stand("Lb_Stand");
    // The same message works once the weapon shows again, so the hidden state alone had stopped
    // it.
    soldier->handleMessage(msg(22), nullptr);
    EXPECT_EQ(soldier->seat().getExitedVehicle(), nullptr);
}

TEST_F(SoldierMessagesTest, SlotMessagesChooseTheirSlotsButNotWhileFiringOrRecoiling) {
    // Slot number is message minus 9, as in 10 to slot 1 and 17 to slot 8. 13 is left out because
    // it chooses explosives by a rule of its own.
    const std::pair<int, int> slots[] = {{10, 1}, {11, 2}, {12, 3}, {14, 5}, {15, 6}, {16, 7}, {17, 8}};
    for (const auto& [message, slot] : slots)
        carry("gun" + std::to_string(slot), slot);
    for (const auto& [message, slot] : slots) {
        soldier->handleMessage(msg(message), nullptr);
        EXPECT_EQ(soldier->inventory().getActiveItemIndex(), slot) << message;
    }
    auto* inHand = static_cast<LoggingHandGun*>(soldier->getItem(8));
    // Slot 8 is in hand after the loop, so it is this gun's timer that blocks the change.
    inHand->mTimeToFireFinished = 0.5f;  // a shot under way
    soldier->handleMessage(msg(10), nullptr);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 8);
    inHand->mTimeToFireFinished = 0.0f;
    SoldierSetup(soldier).recoilState(2);
    soldier->handleMessage(msg(10), nullptr);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 8);
    SoldierSetup(soldier).recoilState(0);
    // With the shot and the recoil both over, the same message now goes through, which shows that
    // each of them had blocked it.
    soldier->handleMessage(msg(10), nullptr);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(SoldierMessagesTest, ExplosivesAndDetonatorHandOverToEachOther) {
    DebugCapture capture;
    LoggingHandGun* pack = carry("ExpPack", 4);
    LoggingHandGun* detonator = carry("Detonator", 11);
    soldier->handleMessage(msg(13), nullptr);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 4);
    // enableItem and slot messages start a raise, and until it ends alternate fire stays with the
    // item instead of changing hands.
    soldier->handleMessage(msg(7), nullptr);  // still being raised: the pack's own
    EXPECT_EQ(log, (CallLog{"ExpPack 7"}));
    ready(pack);
    soldier->handleMessage(msg(7), nullptr);  // the pack's alternate fire takes the detonator
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 11);
    ready(detonator);
    soldier->handleMessage(msg(7), nullptr);  // and the detonator's back to the pack
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 4);
    // The log has not grown: a message that changes hands is used up and not passed on as well.
    EXPECT_EQ(log, (CallLog{"ExpPack 7"}));

    // Firing the detonator sets off the pack's charges and goes on to the detonator; without the pack in
    // slot 4 that is logged and the message still goes on.
    for (bool packInSlot : {true, false}) {
        SCOPED_TRACE(packInSlot ? "pack in slot 4" : "rifle in slot 4");
        if (!packInSlot) {
            soldier->inventory().removeItem(4);
            carry("rifle", 4);
        }
        soldier->inventory().enableItem(11);
        ready(detonator);
        log.clear();
        soldier->handleMessage(msg(6), nullptr);
        EXPECT_EQ(log, (CallLog{"Detonator 6"}));
        EXPECT_EQ(logged(capture, "ExpPack NotFound!"), !packInSlot);
    }
    // Selecting explosives without the pack falls back to slot 11.
    soldier->inventory().enableItem(4);
    soldier->handleMessage(msg(13), nullptr);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 11);
}

TEST_F(SoldierMessagesTest, APackWithoutChargeFiresOnAndOneThatFindsNothingDoesNot) {
    soldier->enter(nullptr, false);
    for (const char* pack : {"MedPack", "RepairPack"}) {
        SCOPED_TRACE(pack);
        // With the reload time of 1.5 set below, one round counts as no charge and the two given
        // later count as charged.
        LoggingHandGun* gun = carry(pack, 6, {1});
        static_cast<HandFireArmsTemplate*>(templates().getTemplate(pack))->fireArmsSettings().reloadTime = 1.5f;
        hold(6);
        log.clear();
        soldier->handleMessage(msg(6), nullptr);
        EXPECT_EQ(log, (CallLog{std::string(pack) + " 6"}));
        gun->mMags = {2};  // charged, but nobody to use it on
        log.clear();
        soldier->handleMessage(msg(6), nullptr);
        // A charged pack without a patient keeps the message to itself, so the item does not fire.
        EXPECT_TRUE(log.empty());
        // Frees slot 6 for the next pack.
        soldier->inventory().removeItem(6);
    }
}

TEST_F(SoldierMessagesTest, TheParachuteOpensOnlyInTheFallState) {
    // The fixture leaves the soldier standing, where the parachute message does nothing.
    soldier->handleMessage(msg(18), nullptr);
    EXPECT_FALSE(soldier->body().getStateBits() & SsbParachuteOpen);
    stand("Lb_ParachuteFall");
    soldier->handleMessage(msg(18), nullptr);
    EXPECT_TRUE(soldier->body().getStateBits() & SsbParachuteOpen);
}

TEST_F(SoldierMessagesTest, ReloadingAndEjectingPlayTheUpperBodyStatesOfThePose) {
    LoggingHandGun* rifle = carry("rifle", 1);
    hold(1);
    const FireArmsTemplate* t = rifle->getFireArmsTemplate();
    // Lying still; the plain lying state moves (a crawl).
    quor::anim::AnimationStateMachine* machine = quor::anim::AnimationStateMachine::getActiveAnimationStateMachine();
    // The new state becomes the active one, so the calls below set it up as lying with zero speed.
    machine->createState("Lb_LieStill");
    machine->getActiveState()->setFlag(static_cast<int>(GWSoldierTemplate::IsLying));
    machine->getActiveState()->setSpeed(0.0f, 0.0f, 0.0f);
    struct Case {
        const char* lower;
        bool firstPerson;
        int message;
        const char* upper;
    };
    // Ejecting plays only in first person. Reloading plays in both views, but in third person a
    // lying soldier must be in a state without speed: Lb_Lie stays at Ub_StandAim while
    // Lb_LieStill reloads.
    for (const Case& c : {Case{"Lb_Stand", false, 9, "Ub_StandReload"}, Case{"Lb_Lie", true, 9, "Ub_LieReload"},
             Case{"Lb_Stand", true, 8, "Ub_StandEjectClip"}, Case{"Lb_Lie", true, 8, "Ub_LieEjectClip"},
             Case{"Lb_Stand", false, 8, "Ub_StandAim"}, Case{"Lb_Lie", false, 9, "Ub_StandAim"},
             Case{"Lb_LieStill", false, 9, "Ub_LieReload"}}) {
        SCOPED_TRACE(std::string(c.lower) + " " + c.upper);
        stand(c.lower);
        SoldierSetup(soldier).firstPerson(c.firstPerson).headYaw(30.0f);
        // The logging gun never starts its own timers, so the test sets them to their full length,
        // which is how a reload or ejection that has just begun looks.
        rifle->mTimeToReloadFinished = t->getReloadTime();
        rifle->mTimeToEjectClipFinished = t->fireArmsSettings().ejectClipTime;
        soldier->handleMessage(msg(c.message), nullptr);
        EXPECT_EQ(stateName(1), c.upper);
        // Only a reload animation that really starts turns the head back to 0; ejecting, or no
        // animation at all, leaves the 30 degrees.
        EXPECT_EQ(soldier->body().getHeadYaw(), std::string(c.upper) == "Ub_StandAim" || c.message == 8 ? 30.0f : 0.0f);
    }
    // A reload already under way starts no animation.
    stand("Lb_Stand");
    // Half the time is already gone, so this reload counts as begun earlier.
    rifle->mTimeToReloadFinished = t->getReloadTime() / 2;
    soldier->handleMessage(msg(9), nullptr);
    EXPECT_EQ(stateName(1), "Ub_StandAim");
}

TEST_F(SoldierMessagesTest, FiringAnEmptyWeaponInFirstPersonShowsItOutOfAmmunition) {
    LoggingHandGun* rifle = carry("rifle", 1);
    hold(1);
    struct Case {
        const char* what;
        bool firstPerson;
        std::vector<int> rounds;
        float reloading;
        bool shown;
    };
    // Only the first magazine counts: {0, 10} is empty although the second one is full.
    for (const Case& c : {Case{"empty", true, {0, 10}, 0.0f, true}, Case{"no magazines", true, {}, 0.0f, true},
             Case{"loaded", true, {1}, 0.0f, false}, Case{"reloading", true, {0}, 0.5f, false},
             Case{"third person", false, {0}, 0.0f, false}}) {
        SCOPED_TRACE(c.what);
        SoldierSetup(soldier).firstPerson(c.firstPerson);
        rifle->mMags = c.rounds;
        rifle->mTimeToReloadFinished = c.reloading;
        log.clear();
        soldier->handleMessage(msg(6), nullptr);
        // The fire message is passed on in every case; the extra state is WeaponOutOfAmmo with the
        // template's name added, set after it.
        EXPECT_EQ(log, (c.shown ? CallLog{"rifle 6", "rifle state WeaponOutOfAmmorifle"} : CallLog{"rifle 6"}));
    }
}

}  // namespace
}  // namespace tarvos::test
