// Hand-held weapons in a soldier's hand: the deviation that the soldier's input and pose drive, selecting
// and putting away (the refill of a self-charging weapon, the empty weapon that cannot be selected), the
// refill event, picking up and dropping.
#include "io/file/System.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeSoldierItems.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/game/firearms/HandFireArms.h"

#include <cmath>

namespace tarvos::test {
namespace {

// Builds one rifle template and a soldier with a lower-body state for each mix of the crouching
// and lying flags, so that a test can choose the stance by name.
class HandFireArmsTest : public SoldierTest {
protected:
    HandFireArmsTest() {
        rifle = makeTemplateOf<HandFireArmsTemplate>(CID_HandFireArmsTemplate, "rifle");
        soldier = makeSoldier(makeSoldierTemplate("rifleman"));
        makeStates(
            {{"Lb_Stand", 0}, {"Lb_Crouch", GWSoldierTemplate::IsCrouching}, {"Lb_Lie", GWSoldierTemplate::IsLying},
                {"Lb_Both", GWSoldierTemplate::IsCrouching | GWSoldierTemplate::IsLying}});
    }
    // Weapons still attached are taken off their parent before the base fixture is torn down.
    // Those without one, loose or already dropped, are skipped.
    ~HandFireArmsTest() override {
        for (HandFireArms* w : made)
            if (w->getParent())
                w->getParent()->removeChild(w);
    }

    HandFireArms* weapon() {
        HandFireArms* w = makeSimpleObject<HandFireArms>(rifle);
        made.push_back(w);
        return w;
    }
    // A weapon in the soldier's hand.
    HandFireArms* held() {
        HandFireArms* w = weapon();
        soldier->addChild(w);
        return w;
    }
    void pose(const char* lowerBodyState) { SoldierSetup(soldier).animationState(0, lowerBodyState, true); }
    // The soldier's input record with the inputs mapped and set.
    void input(std::initializer_list<std::pair<quor::tal2::io::PlayerInputMap, float>> values) {
        // The record is fresh on each call, so inputs that are not listed are unmapped and nothing
        // carries over from an earlier call.
        quor::tal2::io::PlayerInput record;
        for (const auto& [id, value] : values) {
            record.setInputIsMapped(id, true);
            record.setInput(id, value);
        }
        SoldierSetup(soldier).playerInput(record);
    }

    HandFireArmsTemplate* rifle = nullptr;
    GWSoldier* soldier = nullptr;
    std::vector<HandFireArms*> made;
};

// A state with both flags reads as 1: crouching wins over lying.
TEST_F(HandFireArmsTest, ThePoseIsReadFromTheLowerBodyStatesFlags) {
    const std::pair<const char*, int> cases[] = {{"Lb_Stand", 0}, {"Lb_Crouch", 1}, {"Lb_Lie", 2}, {"Lb_Both", 1}};
    for (const auto& [state, expected] : cases) {
        pose(state);
        EXPECT_EQ(soldier->body().getPose(), expected) << state;
    }
}

TEST_F(HandFireArmsTest, SpeedDeviationGrowsToItsMaximumWhileMovingAndFallsBackAfter) {
    rifle->setSpeedDev(10.0f, 1.0f, 0.0f, 0.5f);
    rifle->setDevMod(1.0f, 0.5f, 1.0f);
    HandFireArms* w = held();
    input({{io::PIThrottle, 1.0f}});
    for (int i = 1; i <= 25; ++i) {
        w->updateDeviation(false);
        EXPECT_FLOAT_EQ(w->getSpeedDeviation(), std::min(10.0f, 0.5f * i)) << "update " << i;
    }
    EXPECT_FLOAT_EQ(w->getMenuCrossHairRadius(), 10.0f);
    input({{io::PIThrottle, 0.0f}});
    for (int i = 1; i <= 21; ++i) {
        w->updateDeviation(false);
        EXPECT_FLOAT_EQ(w->getSpeedDeviation(), std::max(0.0f, 10.0f - 0.5f * i)) << "released " << i;
    }

    // Crouching halves the modifier: each update adds 1 * 0.5 * 0.5 and takes 0.5 / 0.5, so nothing builds up.
    pose("Lb_Crouch");
    input({{io::PIThrottle, 1.0f}});
    for (int i = 0; i < 5; ++i) {
        w->updateDeviation(false);
        EXPECT_EQ(w->getSpeedDeviation(), 0.0f);
    }
    EXPECT_EQ(w->getDevMod(), 0.5f);
}

// An input must exceed 0.01 in size; exactly 0.01 adds nothing. Speed deviation then adds a fixed
// amount whatever the input's strength: a throttle of 0.011 gives the full 1 and a yaw of -0.5 the
// full 2. Turn deviation scales with it: 0.5 * 3 = 1.5 up and 0.5 * 5 = 2.5 aside. The misc part
// follows the argument, not the fire input, which is 0 in its row.
TEST_F(HandFireArmsTest, InputsCountOnlyBeyondTheThreshold) {
    rifle->setSpeedDev(10.0f, 1.0f, 2.0f, 0.0f);
    rifle->setTurnDev(10.0f, 3.0f, 5.0f, 0.0f);
    rifle->setMiscDev(10.0f, 7.0f, 0.0f);
    struct Case {
        const char* what;
        quor::tal2::io::PlayerInputMap id;
        float value;
        bool misc;
        float speed, turn, miscDev;
    };
    const Case cases[] = {
        {"throttle at the threshold", io::PIThrottle, 0.01f, false, 0, 0, 0},
        {"throttle beyond it", io::PIThrottle, 0.011f, false, 1, 0, 0},
        {"turning backwards", io::PIYaw, -0.5f, false, 2, 0, 0},
        {"looking up by a half", io::PIMouseLookY, 0.5f, false, 0, 1.5f, 0},
        {"looking aside by a half", io::PIMouseLookX, -0.5f, false, 0, 2.5f, 0},
        {"looking aside at the threshold", io::PIMouseLookX, 0.01f, false, 0, 0, 0},
        {"the action input", io::PIFire, 0.0f, true, 0, 0, 7},
    };
    for (const Case& c : cases) {
        // A new weapon for each case starts without deviation, so the value after one update is
        // the amount that this input adds.
        HandFireArms* w = held();
        input({{c.id, c.value}});
        w->updateDeviation(c.misc);
        EXPECT_FLOAT_EQ(w->getSpeedDeviation(), c.speed) << c.what;
        EXPECT_FLOAT_EQ(w->getTurnDeviation(), c.turn) << c.what;
        EXPECT_FLOAT_EQ(w->getMiscDeviation(), c.miscDev) << c.what;
        EXPECT_FLOAT_EQ(w->getMenuCrossHairRadius(), c.speed + c.turn + c.miscDev) << c.what;
    }
}

// The recovery is divided by the stance modifier, which is 0 for lying. Unguarded, a recovery of 0
// would give 0 / 0, a NaN that spreads through later sums, and 0.5 would give infinity; hence both
// values are tried.
TEST_F(HandFireArmsTest, AStanceModifierOfZeroRemovesTheDeviationWithoutDividingByIt) {
    for (float recovery : {0.0f, 0.5f}) {
        rifle->setSpeedDev(10.0f, 1.0f, 0.0f, recovery);
        rifle->setTurnDev(10.0f, 1.0f, 1.0f, recovery);
        rifle->setMiscDev(10.0f, 1.0f, recovery);
        rifle->setFireDev(10.0f, 1.0f, recovery);
        rifle->setDevMod(1.0f, 1.0f, 0.0f);
        HandFireArms* w = held();
        input({{io::PIThrottle, 1.0f}, {io::PIMouseLookX, 1.0f}});
        w->updateDeviation(true);
        // The fire deviation is set by hand, as no shot is fired here, so that all four parts have
        // something to lose when the soldier lies down.
        w->mFireDeviation = 3.0f;
        pose("Lb_Lie");
        w->updateDeviation(true);
        SCOPED_TRACE(recovery);
        EXPECT_EQ(w->getSpeedDeviation(), 0.0f);
        EXPECT_EQ(w->getTurnDeviation(), 0.0f);
        EXPECT_EQ(w->getMiscDeviation(), 0.0f);
        EXPECT_EQ(w->mFireDeviation, 0.0f);
        EXPECT_EQ(w->getMenuCrossHairRadius(), 0.0f);
        // The soldier must stand again before the next round, or its first update would build up
        // no deviation to remove.
        pose("Lb_Stand");
    }
}

// With the soldier inside a vehicle the root is the vehicle. The stance modifiers of 2 are then
// ignored in favour of 1, the throttle adds nothing, and the crosshair radius is the template's
// minDev of 0.25.
TEST_F(HandFireArmsTest, AWeaponWhoseRootIsNoSoldierUsesTheFirearmsOwnDeviation) {
    rifle->setSpeedDev(10.0f, 1.0f, 0.0f, 0.0f);
    rifle->setDevMod(2.0f, 2.0f, 2.0f);
    rifle->fireArmsSettings().minDev = 0.25f;
    SmartPtr<PlayerObject> vehicle(makeObject());
    vehicle->addChild(soldier);
    HandFireArms* w = held();
    input({{io::PIThrottle, 1.0f}});
    w->updateDeviation(false);
    EXPECT_EQ(w->getDevMod(), 1.0f);
    EXPECT_EQ(w->getSpeedDeviation(), 0.0f);
    EXPECT_FLOAT_EQ(w->getMenuCrossHairRadius(), 0.25f);
    // The soldier is detached before the vehicle's pointer goes out of scope, so the two do not
    // end while still linked.
    vehicle->removeChild(soldier);

    HandFireArms* loose = weapon();
    EXPECT_EQ(loose->getDevMod(), 1.0f);
}

// Replaces the clock by a variable that the tests move. A function pointer takes only a lambda
// without captures, so the lambda reads the time through a static pointer, which each new fixture
// aims at its own member.
class SelectingTest : public HandFireArmsTest {
protected:
    double now = 100.0;
    ScopedSlot<double (*)()> clock{io::exactTime, nullptr};
    SelectingTest() {
        static double* time = nullptr;
        time = &now;
        io::exactTime = [] { return *time; };
    }
};

// The round already loaded counts as well: 1 + 22.5 = 23.5, cut to 23. The weapon was never put
// away before this, so the time runs from its creation at 100.0. After another 60 s the gain would
// be 900 rounds, and magSize holds it at 30.
TEST_F(SelectingTest, ASelfChargingWeaponCatchesUpWithTheTimeItWasPutAway) {
    rifle->fireArmsSettings().type = 1;
    rifle->fireArmsSettings().reloadTime = 0.5f;
    rifle->fireArmsSettings().magSize = 30;
    rifle->fireArmsSettings().numOfMag = 1;
    HandFireArms* w = held();
    w->mMags = {1};
    now += 1.5;
    ASSERT_TRUE(w->enable());
    // 30 ticks a second times 0.5 times 1.5 seconds: 22.5, of which the whole rounds count.
    EXPECT_EQ(w->mMags, std::vector<int>{23});
    w->disable();
    EXPECT_EQ(w->getDisableTime(), 101.5);
    now += 60.0;
    ASSERT_TRUE(w->enable());
    EXPECT_EQ(w->mMags, std::vector<int>{30});
}

// A weapon in the hand starts unselected. Selecting it twice fails the second time. Putting it
// away cancels a running reload, so the reload cannot finish out of the hand, and stops its
// updates.
TEST_F(SelectingTest, SelectingAndPuttingAwaySwitchTheWeaponInTheWorld) {
    HandFireArms* w = held();
    EXPECT_FALSE(w->isEnabled());
    w->mTimeToReloadFinished = 1.0f;
    ASSERT_TRUE(w->enable());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(w->enable());
    EXPECT_EQ(w->getFlags() & (OFIsDisabled | OFHasUpdate), 0u);

    now = 130.0;
    w->disable();
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(w->getFlags() & (OFIsDisabled | OFHasUpdate), static_cast<unsigned int>(OFIsDisabled));
    EXPECT_EQ(w->mTimeToReloadFinished, 0.0f);
    EXPECT_EQ(w->getDisableTime(), 130.0);
    now = 140.0;
    // Putting away a weapon that is already away must not move the stored time, or a self-charging
    // weapon would lose the ten seconds since 130.
    w->disable();
    EXPECT_EQ(w->getDisableTime(), 130.0);
}

// The rounds of all magazines count, so {0, 1} can be selected although its front magazine is
// empty.
TEST_F(SelectingTest, AnEmptyWeaponThatSaysSoCannotBeSelected) {
    rifle->handSettings().cantSelectWhenNoAmmo = true;
    struct Case {
        const char* what;
        std::vector<int> mags;
        bool selectable;
    };
    const Case cases[] = {
        {"empty", {0, 0}, false},
        {"one round left", {0, 1}, true},
    };
    for (const Case& c : cases) {
        HandFireArms* w = held();
        w->mMags = c.mags;
        EXPECT_EQ(w->enable(), c.selectable) << c.what;
        EXPECT_EQ(w->isEnabled(), c.selectable) << c.what;
    }
    // The total of an endless weapon is -1, which must not be taken for empty.
    rifle->fireArmsSettings().numOfMag = -1;
    HandFireArms* endless = held();
    EXPECT_TRUE(endless->enable());

    rifle->handSettings().cantSelectWhenNoAmmo = false;
    HandFireArms* w = held();
    w->mMags = {0, 0};
    EXPECT_TRUE(w->enable());
}

// The total of 25 + 30 + 30 = 85 equals the remembered one, so the first check is silent. At 90
// the event is raised and 90 is remembered, which keeps the next check silent. The owner is looked
// up by id, so he has to be in the player manager first.
TEST_F(HandFireArmsTest, ARefillAboveTheRememberedTotalRaisesTheOwnersEventOnce) {
    FakePlayerManager players;
    ScopedSlot<IPlayerManager*> playerSlot{playerManager, &players};
    SmartPtr<TeamPlayer> owner(new TeamPlayer("owner", 7, 1));
    players.addPlayer(owner.get());
    HandFireArms* w = held();
    w->setOwnerId(7);
    w->mMags = {25, 30, 30};
    w->mLastTotalAmmo = 85;
    log.clear();

    w->checkIfToTriggerRefillSound();
    EXPECT_TRUE(log.empty());
    w->mMags = {30, 30, 30};
    w->checkIfToTriggerRefillSound();
    w->checkIfToTriggerRefillSound();
    EXPECT_EQ(log, (CallLog{"game.triggerSpecialGameEvent 0"}));
    EXPECT_EQ(w->mLastTotalAmmo, 90);

    // On a client nothing is raised, but the total is remembered.
    setServer(false);
    w->mMags = {30, 30, 30, 30};
    w->checkIfToTriggerRefillSound();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(w->mLastTotalAmmo, 120);
    players.removePlayer(owner.get());
}

// The pickup takes the owner's id from the player and passes -1 as the slot, although the
// template's index is 3, so the choice is the carrier's. Dropping clears the owner, cancels the
// running reload and detaches the weapon.
TEST_F(HandFireArmsTest, PickingUpLeavesTheSlotToTheCarrierAndDroppingStopsTheWeapon) {
    rifle->handSettings().itemIndex = 3;
    SmartPtr<ItemCarrierTemplate> carrierTemplate(new ItemCarrierTemplate());
    ItemCarrier* carrier = makeSimpleObject<ItemCarrier>(carrierTemplate.get());
    carrier->log = &log;
    SmartPtr<TeamPlayer> player(new TeamPlayer("picker", 4, 1));
    HandFireArms* w = weapon();
    log.clear();
    w->handlePickup(player.get(), carrier);
    EXPECT_EQ(w->getOwnerId(), 4);
    EXPECT_EQ(w->getItemIndex(), 3);
    EXPECT_EQ(log, (CallLog{"carrier.addItem -1"}));
    // A carrier of the soldier's class that is no soldier gives no stance.
    EXPECT_EQ(w->getDevMod(), 1.0f);

    w->mTimeToReloadFinished = 0.5f;
    w->handleDrop(player.get(), carrier);
    EXPECT_EQ(w->getOwnerId(), -1);
    EXPECT_EQ(w->mTimeToReloadFinished, 0.0f);
    EXPECT_EQ(log.back(), "carrier.removeItem");
    EXPECT_EQ(w->getParent(), nullptr);
}

}  // namespace
}  // namespace tarvos::test
