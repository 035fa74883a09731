// Items changing hands on the server: the kit search, the clients told of kits and flags (and of nothing
// else), the item's own transfer, and a dropped item left without owner.
#include "tests/fakes/FakeReplication.h"
#include "tests/game/net/RulesFixture.h"

#include "game/net/ObjectEvents.h"
#include "world/api/IItemObject.h"

namespace tarvos::test::server_pickups {
namespace {

using namespace quor::gw;
using quor::tal2::Pos3;
using quor::tal2::world::IObject;

// An item that records the transfers the game leaves to it and the owner it is given.
struct Item : quor::tal2::RefCountedExtends<quor::tal2::world::SimpleObject, quor::tal2::world::IItemObject> {
    using RefCountedExtends::RefCountedExtends;
    // Only counts the call, so a test can see that the server passed the transfer on to the item
    // itself.
    void handlePickup(quor::tal2::world::IPlayer*, quor::tal2::world::IPlayerObject*) override { ++pickups; }
    void handleDrop(quor::tal2::world::IPlayer*, quor::tal2::world::IPlayerObject*) override { ++drops; }
    bool enable() override { return true; }
    void disable() override {}
    void setOwnerId(int id) override { owner = id; }
    // The owner starts at 5, which is neither a player's id here nor the -1 of a dropped item, so
    // an untouched record can be told from a cleared one.
    int pickups = 0, drops = 0, owner = 5;
};

// The grid query answers the objects the test lays down.
struct Lying : LookupObjects {
    using LookupObjects::LookupObjects;
    // Ignores the position, the radius and the predicate. The search under test therefore has to
    // sort out kinds and distances by itself.
    void getObjectsFromGrid(const Pos3&, float, quor::tal2::world::ObjectVector& result,
        quor::tal2::world::ObjectPredicator*) override {
        result = near;
    }
    quor::tal2::world::ObjectVector near;
};

class ServerPickups : public RulesFixture {
protected:
    ServerPickups() {
        anna = addTeamPlayer("Anna", 1, 1, true);
        // A joined client, so that there is someone to send the kit and flag events to.
        server->addConnection(3)->mJoined = true;
    }
    // The cast is unchecked, so the template passed in must be one that makes an Item, as the
    // three below do. A network id of 0 leaves the item without a networkable, known to the server
    // alone.
    Item* item(quor::tal2::world::SimpleObjectTemplate& kind, const Pos3& at, unsigned short networkId = 0) {
        auto* made = static_cast<Item*>(kind.createObject());
        made->setAbsolutePosition(at);
        if (networkId) {
            made->mNetworkable = quor::tal2::SmartPtr<quor::tal2::world::INetworkable>(new StaticNetworkable());
            made->mNetworkable->mNetworkId = networkId;
        }
        return made;
    }

    Lying lying{log};
    // Declared after the object manager it points to, so it is destroyed first and the global does
    // not outlive its target.
    ScopedSlot<quor::tal2::world::IObjectManager*> lyingSlot{quor::tal2::world::objectManager, &lying};
    // All three templates make the same Item type and differ in class id and name, so the kind has
    // to be read from the template, not from the object's C++ type.
    SmartPtr<quor::tal2::world::SimpleObjectTemplate> kitKind{new TemplateOf<Item, quor::tal2::world::CID_KitTemplate>("Kit")};
    SmartPtr<quor::tal2::world::SimpleObjectTemplate> flagKind{
        new TemplateOf<Item, quor::tal2::world::CID_FlagTemplate>("Flag")};
    SmartPtr<quor::tal2::world::SimpleObjectTemplate> rifleKind{
        new TemplateOf<Item, quor::tal2::world::CID_HandFireArmsTemplate>("Rifle")};
    GWPlayer* anna = nullptr;
};

TEST_F(ServerPickups, TheKitSearchTakesTheNearestKitOnly) {
    Item* far = item(*kitKind, {1.0f, 0.0f, 0.0f});
    Item* nearer = item(*kitKind, {0.0f, 0.0f, 0.5f});
    Item* flag = item(*flagKind, {0.0f, 0.0f, 0.1f});
    Item* rifle = item(*rifleKind, {0.1f, 0.0f, 0.0f});
    // The flag and the rifle lie 0.1 away, closer than the kits at 0.5 and 1.0, and all are within
    // 1.1. The far kit comes first, so taking the first kit found would fail too.
    lying.near = {far, flag, nearer, rifle};
    EXPECT_EQ(findKitObject({0.0f, 0.0f, 0.0f}, 1.1f), nearer);
    // With no kit in reach the answer is null, not the closest item of another kind.
    lying.near = {flag, rifle};
    EXPECT_EQ(findKitObject({0.0f, 0.0f, 0.0f}, 1.1f), nullptr);
}

TEST_F(ServerPickups, KitsAndFlagsAreToldAndEveryItemTransfersItself) {
    Item* kit = item(*kitKind, {0.0f, 0.0f, 0.0f}, 700);
    Item* flag = item(*flagKind, {0.0f, 0.0f, 0.0f}, 701);
    Item* rifle = item(*rifleKind, {0.0f, 0.0f, 0.0f}, 702);
    // The rifle goes first, while the event list is still empty. It has a network id like the
    // others, so its kind is what keeps it from being announced.
    server->handlePickup(rifle, anna, nullptr, true);
    EXPECT_EQ(rifle->pickups, 1);
    EXPECT_TRUE(events().added.empty()) << "a weapon is nobody's news";
    server->handlePickup(kit, anna, nullptr, true);
    const auto* picked = events().lastAdded<HandlePickupEvent>();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->playerId(), 1);
    EXPECT_EQ(picked->networkId(), 700);
    server->handlePickup(flag, anna, nullptr, true);
    ASSERT_NE(events().lastAdded<FlagHolderEvent>(), nullptr);
    // The same event type serves both ways: flag() is true when a player takes the flag and false
    // when it is dropped.
    EXPECT_TRUE(events().lastAdded<FlagHolderEvent>()->flag());
    EXPECT_EQ(kit->pickups + flag->pickups, 2);
}

TEST_F(ServerPickups, ADroppedItemHasNoOwner) {
    Item* flag = item(*flagKind, {0.0f, 0.0f, 0.0f}, 701);
    // Made without a network id, so it has no networkable, in contrast to the flag.
    Item* local = item(*kitKind, {0.0f, 0.0f, 0.0f});
    server->handleDrop(flag, anna, nullptr, true);
    EXPECT_EQ(flag->drops, 1);
    // For a replicated item the server clears the owner from 5 to -1 in addition to calling the
    // item's own drop.
    EXPECT_EQ(flag->owner, -1);
    ASSERT_NE(events().lastAdded<FlagHolderEvent>(), nullptr);
    EXPECT_FALSE(events().lastAdded<FlagHolderEvent>()->flag());
    server->handleDrop(local, anna, nullptr, true);
    // The drop still reaches the item. Only the change of owner depends on the networkable.
    EXPECT_EQ(local->drops, 1);
    EXPECT_EQ(local->owner, 5) << "an item nobody replicates keeps its record";
}

}  // namespace
}  // namespace tarvos::test::server_pickups
