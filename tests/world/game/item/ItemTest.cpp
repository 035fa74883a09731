// Items and kits in the world: spinning while free, enabling and disabling, teams, picking up into the
// carrier's slots; kits that hide their members, report item indexes used twice, live on the ground for
// their time on the server, go only to soldiers and register their weapons with the network manager.
#include "tests/fakes/FakeNetwork.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/fakes/FakeSoldierItems.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/TestNetworkables.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/api/WorldModules.h"
#include "io/net/NetworkManager.h"
#include "world/game/kit/Kit.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

// The module is registered before any template is made, since the item and kit templates are
// created by class id. Templates are plain data that tests may change at any time, but some
// settings are read only when an object is made.
class ItemTest : public BaseTemplateTest {
protected:
    ItemTest() {
        classManager->registerServer(gwModule);
        EXPECT_TRUE(gwModule->init());
        carrierTemplate = SmartPtr<ItemCarrierTemplate>(new ItemCarrierTemplate());
        carrierTemplate->setName("soldier");
    }
    ~ItemTest() override {
        // The objects go while the module that supplies their classes is still open.
        manager().deleteAllRegisteredObjects();
        EXPECT_TRUE(gwModule->close());
    }

    ItemTemplate* makeItemTemplate(const std::string& name) {
        return makeTemplateOf<ItemTemplate>(CID_ItemTemplate, name);
    }
    ItemCarrier* makeCarrier() {
        auto* carrier = makeSimpleObject<ItemCarrier>(carrierTemplate.get());
        // Carriers write to the fixture's log, so a test can compare their calls and those of the
        // game in one order.
        carrier->log = &log;
        return carrier;
    }
    // The object's yaw in degrees.
    static float yawOf(IObject* object) { return getRotation(object->getAbsoluteTransformation()).x; }

    SmartPtr<IModule> gwModule{newObjTemplGWModule()};
    SmartPtr<ItemCarrierTemplate> carrierTemplate;
    // Its id is 4, the owner id expected of an item it picks up.
    TeamPlayer player{"p", 4, 1};
};

TEST_F(ItemTest, OnlyAFreeItemSpinsByItsYawSpeedOncePerUpdateWhateverTheTimeStep) {
    ItemTemplate* still = makeItemTemplate("still");
    still->itemSettings().yawSpeed = 0.0f;
    auto* stillItem = makeSimpleObject<Item>(still);
    // A yaw speed of 0 leaves the update flag off when the item is made, so the speed has to be
    // set on the template before makeSimpleObject.
    EXPECT_FALSE(stillItem->getFlags() & OFHasUpdate);
    stillItem->handleUpdate(1.0f, 0);
    EXPECT_FLOAT_EQ(yawOf(stillItem), 0.0f);

    ItemTemplate* spinning = makeItemTemplate("spinning");
    spinning->itemSettings().yawSpeed = 90.0f;
    auto* item = makeSimpleObject<Item>(spinning);
    EXPECT_TRUE(item->getFlags() & OFHasUpdate);
    // The yaw speed is an angle per update: 0.01 seconds turn the item by the full 90 degrees, and
    // 5 seconds below turn it by only 90 more, to 180.
    item->handleUpdate(0.01f, 0);
    EXPECT_NEAR(yawOf(item), 90.0f, 1e-3f);
    item->handleUpdate(5.0f, 0);
    // Half a turn can be read back as 180 or -180, so only the size is compared.
    EXPECT_NEAR(std::fabs(yawOf(item)), 180.0f, 1e-3f);
    // Updates told to stop, and a carried item, stay as they are.
    item->handleUpdate(1.0f, 0x4);
    EXPECT_NEAR(std::fabs(yawOf(item)), 180.0f, 1e-3f);

    auto* carried = makeSimpleObject<Item>(spinning);
    makeCarrier()->addChild(carried);
    // Taken after addChild, so that a change made by attaching the item does not count as
    // spinning.
    const Mat4 before = carried->getAbsoluteTransformation();
    carried->handleUpdate(1.0f, 0);
    expectMatrixNear(carried->getAbsoluteTransformation(), before);
}

TEST_F(ItemTest, EnableAndDisableChangeFlagsOnlyOnAChange) {
    auto* item = makeSimpleObject<Item>(makeItemTemplate("crate"));
    EXPECT_TRUE(item->isEnabled());
    const unsigned int flags = item->getFlags();
    EXPECT_FALSE(item->enable());
    EXPECT_EQ(item->getFlags(), flags);
    item->disable();
    EXPECT_FALSE(item->isEnabled());
    EXPECT_TRUE(item->getFlags() & OFIsDisabled);
    // Clears the flag behind the item's back. The item remembers on its own that it is disabled,
    // so the next disable() sees no change and does not set the flag again.
    item->updateFlags(0, OFIsDisabled);
    item->disable();  // already disabled: the flag stays as someone else left it
    EXPECT_FALSE(item->getFlags() & OFIsDisabled);
    // Puts the flag back so that enable(), now a real change, has something to clear.
    item->updateFlags(OFIsDisabled, 0);
    EXPECT_TRUE(item->enable());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(item->getFlags() & OFIsDisabled);
}

TEST_F(ItemTest, TheTeamChangesOnlyWhereTheTemplateAllowsIt) {
    ItemTemplate* fixed = makeItemTemplate("fixed");
    fixed->itemSettings().team = 1;
    fixed->itemSettings().itemType = 5;
    auto* item = makeSimpleObject<Item>(fixed);
    EXPECT_EQ(item->getItemType(), 5);
    item->setTeam(2);
    EXPECT_EQ(item->getTeam(), 1);
    // The item asks its template at each setTeam, so allowing the change here also works for an
    // item that already exists.
    fixed->itemSettings().teamChange = true;
    item->setTeam(2);
    EXPECT_EQ(item->getTeam(), 2);
}

TEST_F(ItemTest, PickingUpPassesTheWantedSlotAndDroppingLetsGo) {
    ItemTemplate* anySlot = makeItemTemplate("any");
    ItemTemplate* slot3 = makeItemTemplate("three");
    slot3->itemSettings().itemIndex = 3;
    ItemCarrier* carrier = makeCarrier();
    auto* first = makeSimpleObject<Item>(anySlot);
    auto* second = makeSimpleObject<Item>(slot3);
    first->handlePickup(&player, carrier);
    second->handlePickup(&player, carrier);
    // An item without an index of its own passes -1 and leaves the choice to the carrier, which
    // puts it in slot 1 here; the other insists on slot 3.
    EXPECT_EQ(log, (CallLog{"carrier.addItem -1", "carrier.addItem 3"}));
    EXPECT_EQ(first->getOwnerId(), 4);
    EXPECT_EQ(carrier->getItem(1), first);
    EXPECT_EQ(carrier->getItem(3), second);
    EXPECT_EQ(second->getItemIndex(), 3);
    // Dropping undoes all that the pick-up did: the owner goes back to -1, the slot is emptied and
    // the item has no parent.
    second->handleDrop(&player, carrier);
    EXPECT_EQ(second->getOwnerId(), -1);
    EXPECT_EQ(carrier->getItem(3), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
}

class KitTest : public ItemTest {
protected:
    // A kit template whose members are items with these item indexes (named "part<n>" in order).
    KitTemplate* makeKitTemplate(const std::string& name, const std::vector<int>& indexes) {
        // Numbers the parts from 1, so "assault" with {1, 2, 2} gets assaultpart1 to assaultpart3.
        // Repeated indexes are allowed, and an empty list gives a kit without members.
        int n = 0;
        std::vector<std::string> parts;
        for (int index : indexes) {
            ItemTemplate* part = makeItemTemplate(name + "part" + std::to_string(++n));
            part->itemSettings().itemIndex = index;
            parts.push_back(part->getName());
        }
        auto* kit = makeTemplateOf<KitTemplate>(CID_KitTemplate, name);
        for (const std::string& part : parts)
            kit->addTemplate(part);
        return kit;
    }
    // Time passes through the object manager, so messages waiting there for the kit come due as
    // well.
    void advance(float seconds) { manager().updateObjects(seconds, UpdateFreqencyType(10), 3); }
    // Counts requests to the game to destroy an object of exactly this name since the log was last
    // cleared.
    int destroyed(const std::string& name) {
        return static_cast<int>(std::count(log.begin(), log.end(), "game.destroyObject " + name));
    }
};

TEST_F(KitTest, MembersAreHiddenAndIndexesUsedTwiceAreReportedWhileTheFirstKitGathersThem) {
    KitTemplate* t = makeKitTemplate("assault", {1, 2, 2});
    DebugCapture capture;
    auto* kit = makeSimpleObject<Kit>(t);
    // Both users of index 2 are reported, the first one too, while the part with index 1 is not.
    // The texts are compared letter by letter, so their spelling must stay as the kit writes it.
    EXPECT_EQ(capture.errors(),
        (std::vector<std::string>{
            "assault Kit error, index conflic. Two or more weapons use the same item index:2 checked KitPart:assaultpart2",
            "assault Kit error, index conflic. Two or more weapons use the same item index:2 checked KitPart:assaultpart3"}));
    EXPECT_EQ(t->itemIndexList(), (std::vector<int>{1, 2, 2}));
    for (IObject* child = kit->getChild(); child; child = child->getSibling())
        EXPECT_TRUE(child->getFlags() & OFIsDisabled);
    EXPECT_EQ(kit->getKitTemplate()->itemSettings().yawSpeed, 0.0f);
    EXPECT_FALSE(kit->getFlags() & OFHasUpdate);

    // A second kit of the same template must not add its members again, or the list would grow to
    // six entries.
    makeSimpleObject<Kit>(t);
    EXPECT_EQ(t->itemIndexList(), (std::vector<int>{1, 2, 2}));

    DebugCapture empty;
    makeSimpleObject<Kit>(makeKitTemplate("empty", {}));
    EXPECT_EQ(empty.errors(), (std::vector<std::string>{"No objects in Kit!"}));
}

TEST_F(KitTest, PerTeamNamesKeepTheFirstValueAndAnswerEmptyForOtherTeams) {
    // No kit is made from this template, so its lack of members raises no error; only the names
    // per team are tested.
    KitTemplate* t = makeKitTemplate("medic", {});
    t->setKitIcon(1, "red");
    t->setKitIcon(1, "blue");
    t->setKitName(2, "Medic");
    t->setKitName(2, "Doctor");
    t->setKitActiveName(1, "Healing");
    EXPECT_EQ(t->getKitIcon(1), "red");
    EXPECT_EQ(t->getKitName(2), "Medic");
    EXPECT_EQ(t->getKitActiveName(1), "Healing");
    EXPECT_EQ(t->getKitIcon(5), "");
    // Team 1 has an icon and an active name but no name: the three are kept apart, and setting one
    // does not fill another.
    EXPECT_EQ(t->getKitName(1), "");
}

TEST_F(KitTest, ADroppedKitLivesItsTimeOnTheServerUnlessPickedUp) {
    KitTemplate* t = makeKitTemplate("scout", {1});
    t->kitSettings().timeToLiveAfterDeath = 10.0f;
    struct Case {
        const char* name;
        bool server;
        bool pickedUp;
        int destroyed;
    };
    const Case cases[] = {
        {"lying on the server", true, false, 1},
        {"picked up on the server", true, true, 0},
        {"lying on a client", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setServer(c.server);
        auto* kit = makeSimpleObject<Kit>(t);
        // A new kit is already enabled, and enable() acts only on a change. Without this the call
        // below would return false and start no lifetime.
        kit->disable();
        log.clear();
        EXPECT_TRUE(kit->enable());
        // The message that ends the kit's life is queued on the server only; a client leaves the
        // kit alone.
        EXPECT_EQ(manager().checkForMessage(kit, TemplateMessage(22)), c.server);
        // 9 seconds are still inside the lifetime of 10, and the 2 that follow bring it to 11. A
        // pick-up in between must cancel the waiting message.
        advance(9.0f);
        if (c.pickedUp)
            kit->handlePickup(&player, makeCarrier());
        advance(2.0f);
        EXPECT_EQ(destroyed("scout"), c.destroyed);
    }
}

TEST_F(KitTest, OnlySoldiersTakeKitsAndActiveKitPartsAreDroppedWithTheKit) {
    auto* kit = makeSimpleObject<Kit>(makeKitTemplate("engineer", {1}));
    auto* vehicle = makeSimpleObject(makeSimpleTemplate("jeep"));
    kit->handlePickup(&player, static_cast<IPlayerObject*>(vehicle));
    // The vehicle is turned away before anything is asked of it, so nothing is logged.
    EXPECT_EQ(log, CallLog{});

    ItemCarrier* soldier = makeCarrier();
    kit->handlePickup(&player, soldier);
    // A kit goes to the soldier through pickupKit and not through addItem as a single item does.
    EXPECT_EQ(log, CallLog{"carrier.pickupKit"});

    SmartPtr<DroppedKitPartTemplate> partTemplate(new DroppedKitPartTemplate());
    auto* part = makeSimpleObject<DroppedKitPart>(partTemplate.get());
    part->log = &log;
    // The second entry is no active kit part, so the kit has to pass over it without a call.
    soldier->activeKitParts = {part, static_cast<IPlayerObject*>(vehicle)};
    log.clear();
    kit->handleDrop(&player, soldier);
    // The order counts: the active part hears of the drop before the soldier lets go of the kit.
    EXPECT_EQ(log, (CallLog{"activeKitPart.handleDrop", "carrier.removeItem"}));
}

TEST_F(KitTest, FirearmMembersReachTheNetworkManager) {
    auto* kit = makeSimpleObject<Kit>(makeKitTemplate("sniper", {}));
    // Plain templates that carry only the class ids of firearms, which is enough for the kit to
    // tell its weapons from other members.
    SmartPtr<TemplateOfClass<CID_FireArmsTemplate>> rifle(new TemplateOfClass<CID_FireArmsTemplate>());
    SmartPtr<TemplateOfClass<CID_HandFireArmsTemplate>> pistol(new TemplateOfClass<CID_HandFireArmsTemplate>());
    IObject* members[] = {makeSimpleObject(rifle.get()), makeSimpleObject(pistol.get()),
        makeSimpleObject(makeItemTemplate("pouch")), makeSimpleObject(rifle.get())};
    // The pouch gets a networkable and the last rifle none, so each fails just one of the two
    // conditions for being registered.
    for (int i = 0; i < 3; ++i)
        members[i]->mNetworkable = SmartPtr<INetworkable>(new StaticNetworkable());
    for (IObject* member : members)
        kit->addChild(static_cast<ICompositeObject*>(member));
    std::vector<std::string> networkLog;
    FakeNetworkManager network(networkLog);
    ScopedSlot<io::INetworkManager*> slot(io::networkManager, &network);
    kit->addWeaponsToNetworkManager();
    // The kit is not told to remove its weapons; destroying it has to take the same two out again.
    kit->destroy();
    // The pouch is no firearm and the last rifle has no networkable.
    EXPECT_EQ(networkLog, (std::vector<std::string>{"network.addNetworkable 1", "network.addNetworkable 2",
                              "network.removeObject 1", "network.removeObject 2"}));
}

// The network manager registers each firearm's tree on its own and drops it again.
TEST_F(KitTest, FirearmMembersComeAndGoWithTheNetworkManager) {
    // Declared before the network manager, so the pools are destroyed after it.
    NetworkablePools pools;
    FakeNetworkableInfo weaponInfo;
    weaponInfo.forceId = true;
    auto* kit = makeSimpleObject<Kit>(makeKitTemplate("sniper", {}));
    SmartPtr<TemplateOfClass<CID_FireArmsTemplate>> rifle(new TemplateOfClass<CID_FireArmsTemplate>());
    SmartPtr<TemplateOfClass<CID_HandFireArmsTemplate>> pistol(new TemplateOfClass<CID_HandFireArmsTemplate>());
    IObject* members[] = {makeSimpleObject(rifle.get()), makeSimpleObject(pistol.get())};
    for (IObject* member : members) {
        // reset takes over a bare pointer, so detach gives up the reference that the temporary
        // holds instead of releasing it.
        member->mNetworkable.reset(makeCountingNetworkable(member).detach());
        member->mNetworkable->mInfo = &weaponInfo;
        kit->addChild(static_cast<ICompositeObject*>(member));
    }
    SmartPtr<io::NetworkManager> network(new io::NetworkManager());
    // The kit finds the manager through this global. The slot is declared after the manager, so it
    // is undone before the manager is released.
    ScopedSlot<io::INetworkManager*> slot(io::networkManager, network.get());
    DebugCapture capture;
    kit->addWeaponsToNetworkManager();
    // Ids are handed out in the order in which the members were added to the kit, so the rifle
    // gets 513 and the pistol 514.
    EXPECT_EQ(members[0]->mNetworkable->mNetworkId, 513);
    EXPECT_EQ(members[1]->mNetworkable->mNetworkId, 514);
    EXPECT_EQ(network->getObject(514), members[1]);
    EXPECT_EQ(network->getDescriptor(513)->mPcoId, -1);
    kit->removeWeaponsFromNetworkManager();
    // Both maps must be empty, since a weapon is entered once by its descriptor and once by its
    // object.
    EXPECT_TRUE(network->getDescriptorMap().empty());
    EXPECT_TRUE(network->getObjectMap().empty());
    EXPECT_TRUE(capture.errors().empty());
    // The members live until the fixture's destructor deletes them, which is after the pools in
    // this test are gone.
    for (IObject* member : members)
        member->mNetworkable.reset();  // back to the pools before they go
}

}  // namespace
}  // namespace tarvos::test
