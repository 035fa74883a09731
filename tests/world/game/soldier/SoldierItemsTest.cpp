// The soldier's item slots: which slot an item lands in, taking items into the hand with the pose's raise
// animation, the server's choice of slot, taking items out, the weapon list's look-ups and the debugging
// swap of everything carried.
#include "tests/fakes/FakeNetwork.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierItemsTest.h"
#include "world/api/ISoldierHealth.h"

#include <functional>

namespace tarvos::test {
namespace {

TEST_F(SoldierItemsTest, AnItemLandsInTheGivenSlotOrElseInItsOwn) {
    struct Case {
        int given, wanted, expected;  // expected -1: refused
    };
    // A given slot wins when it lies inside the inventory; 0, 12 and -1 lie outside, and the
    // item's own slot is used in their place. With {12, 3} the item lands in 3. If both lie
    // outside, as with {0, 12}, the item is refused.
    const Case cases[] = {{4, 2, 4}, {0, 2, 2}, {12, 3, 3}, {-1, 5, 5}, {0, 12, -1}, {-1, -1, -1}};
    soldier->enter(&player, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.given << " wanting " << c.wanted);
        // Both lists must be emptied, since clearing the weapons leaves their ids in the slots and
        // the next item could find its slot taken.
        soldier->inventory().clearItemSlots();
        soldier->inventory().clearWeapons();
        Item* pistol = item("pistol", c.wanted);
        const int updates = ai.updates;
        DebugCapture capture;
        EXPECT_EQ(soldier->inventory().isAddItemOk(pistol, c.given), c.expected != -1);
        EXPECT_EQ(soldier->addItem(pistol, c.given), c.expected != -1);
        // A refused item is left as it came: still enabled, and not among the weapons. An accepted
        // one is disabled, since it is carried but not yet in the hand.
        if (c.expected == -1) {
            EXPECT_TRUE(logged(capture, "addItem(), wrong index:"));
            EXPECT_EQ(soldier->inventory().getNWeapons(), 0);
            EXPECT_TRUE(pistol->isEnabled());
            continue;
        }
        EXPECT_EQ(soldier->inventory().getItemSlots()[c.expected], pistol->mId);
        EXPECT_EQ(soldier->getItem(c.expected), pistol);
        EXPECT_EQ(soldier->inventory().getWeapons(), std::vector<IObject*>{pistol});
        EXPECT_FALSE(pistol->isEnabled());
        EXPECT_EQ(pistol->getOwnerId(), 9);
        EXPECT_EQ(ai.updates, updates + 1);
        // A taken slot is no reason to fall back on the item's own: with {4, 2} slot 2 is still
        // free, yet the answer is no. This check is stricter than addItem(), which overwrites a
        // taken slot.
        EXPECT_FALSE(soldier->inventory().isAddItemOk(item("pistol", c.wanted), c.given));  // taken now
    }
}

TEST_F(SoldierItemsTest, AnItemJoinsTheUpdatePassOfTheSoldierWhosePhysicsIsDisabled) {
    BorrowedPhysics physics(soldier);
    Item* onFoot = item("pistol", 2);
    ASSERT_TRUE(soldier->addItem(onFoot, 2));
    EXPECT_EQ(onFoot->getUpdateFrequencyType(), UpdateFreqencyType{0});
    // Updated with its player, the soldier is out of the object manager's pass; so must be what it takes.
    const auto withPlayer = static_cast<UpdateFreqencyType>(10);
    // The separate update and the type are set by hand to put the soldier in the state it has when
    // updated with its player. Adding an item has to copy the type to the item and leave the
    // node's separate update on.
    physics.node->separateUpdate = true;
    soldier->setUpdateFrequencyType(withPlayer);
    Item* taken = item("knife", 3);
    ASSERT_TRUE(soldier->addItem(taken, 3));
    EXPECT_TRUE(physics.node->separateUpdate);
    EXPECT_EQ(taken->getUpdateFrequencyType(), withPlayer) << "the object manager would update it a second time";
    soldier->setUpdateFrequencyType(UpdateFreqencyType{0});
}

TEST_F(SoldierItemsTest, WhatIsNoItemIsRefusedAndATakenSlotIsOverwritten) {
    DebugCapture capture;
    EXPECT_FALSE(soldier->addItem(nullptr, 2));
    EXPECT_FALSE(soldier->inventory().isAddItemOk(nullptr, 2));
    auto* rock = makeSimpleObject(makeSimpleTemplate("rock"));
    EXPECT_FALSE(soldier->inventory().isAddItemOk(rock, 2));
    EXPECT_FALSE(soldier->addItem(rock, 2));
    EXPECT_TRUE(logged(capture, "addItem(), not an item: rock"));
    EXPECT_EQ(soldier->inventory().getNWeapons(), 0);

    Item* first = item("knife");
    Item* second = item("knife");
    ASSERT_TRUE(soldier->addItem(first, 1));
    // addItem() does not ask isAddItemOk() about a taken slot. The slot now holds the second
    // knife's id, while the first can still be reached through the weapon list.
    ASSERT_TRUE(soldier->addItem(second, 1));
    EXPECT_EQ(soldier->getItem(1), second);
    EXPECT_EQ(soldier->inventory().getNWeapons(), 2);  // the first stays among the weapons
}

TEST_F(SoldierItemsTest, LookUpsOutsideTheWeaponListLogAndAnswerNull) {
    Item* knife = item("knife");
    soldier->addItem(knife, 1);
    DebugCapture capture;
    EXPECT_EQ(soldier->inventory().getWeapon(-1), nullptr);
    EXPECT_EQ(soldier->inventory().getWeapon(1), nullptr);
    EXPECT_EQ(soldier->inventory().getWeapon(0), knife);
    // The whole error list is compared, so the valid look-up of index 0 must log nothing. Index 1
    // is the first one past a list of one weapon.
    EXPECT_EQ(capture.errors(),
        (std::vector<std::string>{"getWeapon out of range, -1 size:1", "getWeapon out of range, 1 size:1"}));
    EXPECT_EQ(soldier->inventory().getWeaponFromId(knife->mId + 1000), nullptr);
    EXPECT_TRUE(logged(capture, "getWeaponFromId not found:"));
    // The slot holds an id that no carried weapon has, which gets past the range check and fails
    // in the search. Slots 0 and 12 are outside the inventory and answer null as well.
    SoldierSetup(soldier).itemSlot(4, knife->mId + 1000);
    EXPECT_EQ(soldier->getItem(4), nullptr);
    EXPECT_TRUE(logged(capture, "getItem() child not found"));
    EXPECT_EQ(soldier->getItem(0), nullptr);
    EXPECT_EQ(soldier->getItem(12), nullptr);
}

TEST_F(SoldierItemsTest, EnablingTakesTheItemIntoTheHandWithThePosesRaiseAnimation) {
    soldier->enter(&player, false);
    Item* rifle = item("rifle", 3);
    Item* pistol = item("pistol", 2);
    // With -1 as the slot the items go to their own slots, the rifle to 3 and the pistol to 2.
    soldier->addItem(rifle, -1);
    soldier->addItem(pistol, -1);

    soldier->inventory().enableItem(3);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 3);
    EXPECT_TRUE(rifle->isEnabled());
    EXPECT_EQ(rifle->getParent(), soldier);
    EXPECT_FALSE(rifle->getFlags() & OFIsDisabled);
    // The state's name is put together from the pose, RaiseWeapon and the item's name, so the same
    // rifle raises with Ub_StandRaiseWeaponrifle here and with the Crouch and Lie forms further
    // down.
    EXPECT_EQ(soldier->body().getAnimationState(1), stateOf("Ub_StandRaiseWeaponrifle"));
    EXPECT_EQ(hud.selected, std::vector<int>{3});

    // The slot in hand again: nothing at all.
    SoldierSetup(soldier).animationState(1, "Ub_StandAim", true);
    soldier->inventory().enableItem(3);
    EXPECT_EQ(soldier->body().getAnimationState(1), stateOf("Ub_StandAim"));
    EXPECT_EQ(hud.selected, std::vector<int>{3});

    // A state the machine lacks leaves the upper body as it is; the rifle goes away.
    SoldierSetup(soldier).animationState(0, "Lb_Crouch", true);
    soldier->inventory().enableItem(2);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 2);
    EXPECT_EQ(soldier->body().getAnimationState(1), stateOf("Ub_StandAim"));
    EXPECT_FALSE(rifle->isEnabled());
    EXPECT_EQ(rifle->getParent(), nullptr);
    soldier->inventory().enableItem(3);
    EXPECT_EQ(soldier->body().getAnimationState(1), stateOf("Ub_CrouchRaiseWeaponrifle"));
    SoldierSetup(soldier).animationState(0, "Lb_Lie", true);
    soldier->inventory().enableItem(2);
    soldier->inventory().enableItem(3);
    EXPECT_EQ(soldier->body().getAnimationState(1), stateOf("Ub_LieRaiseWeaponrifle"));
    EXPECT_EQ(hud.selected, (std::vector<int>{3, 2, 3, 2, 3}));
}

TEST_F(SoldierItemsTest, AnItemThatRefusesOrAHiddenWeaponKeepsTheItemInHand) {
    Item* rifle = item("rifle", 3);
    Item* pistol = item("pistol", 2);
    soldier->addItem(rifle, -1);
    soldier->addItem(pistol, -1);
    soldier->inventory().enableItem(3);
    // Enabled by hand, the pistol refuses a second enable. The soldier must then keep slot 3
    // active and the rifle enabled, so a failed change never leaves the hands empty.
    pistol->enable();  // already in use elsewhere: it refuses
    soldier->inventory().enableItem(2);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 3);
    EXPECT_TRUE(rifle->isEnabled());
    pistol->disable();

    // The pistol was disabled again above, so the hidden state alone is what stops the change now.
    // It stops the server's choice as well as the player's own.
    SoldierSetup(soldier).animationState(0, "Lb_Hidden", true);
    soldier->inventory().enableItem(2);
    soldier->inventory().enableItemForceNetwork(2);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 3);
    EXPECT_FALSE(pistol->isEnabled());
    EXPECT_TRUE(hud.selected.empty());  // nobody plays this soldier
}

TEST_F(SoldierItemsTest, BadSlotsLogAndASlotWhoseItemIsGoneIsEmptied) {
    soldier->inventory().enableItem(3);  // empty: nothing
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), -1);
    DebugCapture capture;
    soldier->inventory().enableItem(12);
    soldier->inventory().disableItem(0);
    EXPECT_EQ(soldier->inventory().removeItem(-2), nullptr);
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"enableItem(), wrong index:12",
                                    "disableItem(), wrong index:0", "removeItem() wrong index:-2"}));
    SoldierInventory* s = &soldier->inventory();
    const std::function<void()> selections[] = {[s] { s->enableItem(5); }, [s] { s->enableItemForceNetwork(5); },
        [s] { s->disableItem(5); }};
    for (const std::function<void()>& select : selections) {
        // The slot gets an id that belongs to no carried weapon, and gets it anew for each call,
        // since every one of the three empties the slot it finds stale. The active index stays -1
        // throughout.
        SoldierSetup(soldier).itemSlot(5, 4711);
        select();
        EXPECT_EQ(soldier->inventory().getItemSlots()[5], SoldierInventory::kEmptySlot);
        EXPECT_EQ(soldier->inventory().getActiveItemIndex(), -1);
    }
    SoldierSetup(soldier).itemSlot(5, 4711);
    EXPECT_EQ(soldier->inventory().removeItem(5), nullptr);
    EXPECT_TRUE(logged(capture, "removeItem(): child not found"));
}

TEST_F(SoldierItemsTest, TheServersSlotOutsideTheInventoryEmptiesTheHandsWithoutARaise) {
    player.remote = true;
    soldier->enter(&player, false);
    Item* rifle = item("rifle", 3);
    soldier->addItem(rifle, -1);
    soldier->inventory().enableItemForceNetwork(3);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 3);
    EXPECT_EQ(soldier->body().getAnimationState(1), stateOf("Ub_StandRaiseWeaponrifle"));
    EXPECT_EQ(rifle->getParent(), soldier);

    SoldierSetup(soldier).animationState(1, "Ub_StandAim", true);
    // For the server's choice 0 is a valid answer meaning empty hands, and it becomes the active
    // index. This differs from enableItem(), which logs a slot outside the inventory and changes
    // nothing. An empty slot inside the inventory, like 4 below, leaves the index as it is.
    soldier->inventory().enableItemForceNetwork(0);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 0);
    EXPECT_FALSE(rifle->isEnabled());
    EXPECT_EQ(rifle->getParent(), nullptr);
    EXPECT_EQ(soldier->body().getAnimationState(1), stateOf("Ub_StandAim"));
    soldier->inventory().enableItemForceNetwork(4);  // empty: the hands stay empty
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 0);
    EXPECT_TRUE(hud.selected.empty());
}

TEST_F(SoldierItemsTest, ARemovedItemLeavesItsSlotAndTheSoldierButStaysAWeapon) {
    soldier->enter(&player, false);
    Item* rifle = item("rifle", 3);
    soldier->addItem(rifle, -1);
    soldier->inventory().enableItem(3);
    const int updates = ai.updates;
    EXPECT_EQ(soldier->inventory().removeItem(3), rifle);
    EXPECT_EQ(soldier->inventory().getItemSlots()[3], SoldierInventory::kEmptySlot);
    EXPECT_EQ(rifle->getParent(), nullptr);
    EXPECT_FALSE(rifle->isEnabled());
    // Removing frees the slot, detaches the item and disables it, but the weapon list still holds
    // it. Code that walks the list can therefore meet weapons that are in no slot.
    EXPECT_EQ(soldier->inventory().getWeapons(), std::vector<IObject*>{rifle});
    EXPECT_EQ(ai.updates, updates + 1);
    EXPECT_EQ(soldier->inventory().removeItem(3), nullptr);

    Item* pistol = item("pistol", 2);
    soldier->addItem(pistol, -1);
    // Removing by object goes by the slots: the rifle is still among the weapons but in no slot,
    // so the answer is null.
    EXPECT_EQ(soldier->removeItem(static_cast<IPlayerObject*>(rifle)), nullptr);
    EXPECT_EQ(soldier->removeItem(static_cast<IPlayerObject*>(pistol)), pistol);
    EXPECT_EQ(soldier->inventory().getItemSlots()[2], SoldierInventory::kEmptySlot);
}

// A soldier whose damage the test sees.
class WoundedSoldier : public GWSoldier {
public:
    using GWSoldier::GWSoldier;
    // The base class is not called, so the damage is recorded without hurting the soldier, and the
    // test can go on with it.
    void handleDamage(float damage) override { damages.push_back(damage); }
    std::vector<float> damages;
};

TEST_F(SoldierItemsTest, TheDebugWeaponReplacesEverythingCarriedAndAnUnknownNameHurts) {
    auto* wounded = new WoundedSoldier(soldierTemplate);
    wounded->init();
    Item* rifle = item("rifle", 3);
    Item* pistol = item("pistol", 2);
    for (Item* carried : {rifle, pistol}) {
        carried->mNetworkable = SmartPtr<INetworkable>(new StaticNetworkable());
        wounded->addItem(carried, -1);
    }
    // Different network ids let the log below tell which of the two was taken off the network.
    rifle->mNetworkable->mNetworkId = 5;
    pistol->mNetworkable->mNetworkId = 6;
    wounded->inventory().enableItem(3);
    SoldierSetup(wounded).kitId(77);
    CallLog networkLog;
    FakeNetworkManager network(networkLog);
    ScopedSlot<io::INetworkManager*> networkSlot(io::networkManager, &network);

    wounded->inventory().kit().debugAddWeapon("no such weapon");
    // The name is looked up before anything is dropped: an unknown one costs 5 damage, and both
    // weapons and the network stay untouched.
    EXPECT_EQ(wounded->damages, std::vector<float>{5.0f});
    EXPECT_EQ(wounded->inventory().getNWeapons(), 2);
    EXPECT_TRUE(networkLog.empty());

    // The returned item is not used. The call makes the name known, with 4 as its own slot, which
    // is where the new knife ends up.
    item("knife", 4);
    wounded->inventory().kit().debugAddWeapon("knife");
    // Both carried weapons leave the network, the pistol (6) before the rifle (5), although the
    // rifle was added first. The kit id goes from 77 to -1, as what is carried no longer matches a
    // kit.
    EXPECT_EQ(networkLog, (CallLog{"network.removeObject 6", "network.removeObject 5"}));
    ASSERT_EQ(wounded->inventory().getNWeapons(), 1);
    IObject* knife = wounded->inventory().getWeapon(0);
    EXPECT_EQ(knife->getTemplate()->getName(), "knife");
    EXPECT_EQ(wounded->inventory().getActiveItemIndex(), 4);
    EXPECT_EQ(wounded->getItem(4), knife);
    EXPECT_EQ(wounded->getItem(3), nullptr);
    EXPECT_EQ(wounded->inventory().kit().getKitId(), -1);
    EXPECT_TRUE(knife->getFlags() & OFIsVisible);
    EXPECT_FALSE(knife->getFlags() & OFIsDisabled);
    EXPECT_EQ(wounded->damages.size(), 1u);
}

}  // namespace
}  // namespace tarvos::test
