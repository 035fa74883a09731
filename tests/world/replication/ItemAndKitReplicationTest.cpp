// The item and kit networkables: changes marked per group, an item's 32-bit owner, kit owners and teams in
// ranged fields (those outside them as none), every update applied at once but never the rotation, a kit
// left to physics starting its ring again, and damaged updates refused.
#include "tests/world/replication/ObjectReplicationTest.h"
#include "world/game/item/Item.h"
#include "world/game/kit/Kit.h"
#include "world/object/ObjectTransform.h"
#include "world/replication/ItemNetworkable.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvos::test {
namespace {

// Both kits carry the medkit as a child, so medkit must be created before them. The two kits
// differ only in their info, linear or physics, which decides whether the snapshot ring grows or
// starts again.
const char* const kPickups = R"(ObjectTemplate.create Item medkit
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create Kit assault
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.addTemplate medkit
ObjectTemplate.create Kit fallingKit
ObjectTemplate.setNetworkableInfo physics
ObjectTemplate.addTemplate medkit
)";

class ItemAndKitReplication : public ObjectReplicationTest {
protected:
    ItemAndKitReplication() {
        defineTemplates(kPickups);
        for (const char* name : {"medkit", "assault", "fallingKit"})
            static_cast<ItemTemplate*>(templates().getTemplate(name))->itemSettings().teamChange = true;
    }

    // The caller names the networkable kind because the fixture spawns two: ItemNetworkable
    // belongs to the medkit and KitNetworkable to the kits.
    template <class K>
    static K& of(IObject* object) {
        return networkableOf<K>(object);
    }
    Item* item() { return spawn<Item>("medkit"); }
    Kit* kit(const char* name = "assault") { return spawn<Kit>(name); }
};

TEST_F(ItemAndKitReplication, EachChangeMarksItsGroup) {
    Item* medkit = item();
    Kit* assault = kit();
    EXPECT_EQ(of<ItemNetworkable>(medkit).getMinimumBitSize(), 6);
    EXPECT_EQ(of<KitNetworkable>(assault).getMinimumBitSize(), 8);
    // A change takes an Item and is applied to a kit as well, since a Kit is an Item. The two
    // masks number their groups differently: a kit has no group for the item type, so being
    // disabled is 0x08 for an item but 0x4 for a kit.
    struct Row {
        const char* what;
        void (*change)(Item&);
        unsigned int itemBit, kitBit;
    };
    const Row rows[] = {
        {"nothing", [](Item&) {}, 0, 0},
        {"moved", [](Item& o) { o.setAbsolutePosition(Pos3(1, 0, 0)); }, 0x01, 0x1},
        {"turned", [](Item& o) { setRotation(&o, Vec3(90, 0, 0)); }, 0, 0},
        {"taken", [](Item& o) { o.setOwnerId(12); }, 0x02, 0x2},
        {"retyped", [](Item& o) { o.setItemType(o.getItemType() + 1); }, 0x04, 0},
        {"put away", [](Item& o) { o.disable(); }, 0x08, 0x4},
        {"joined team 2", [](Item& o) { o.setTeam(2); }, 0x10, 0x8},
    };
    // The changes pile up on the same two objects. Each snapshotMask call takes a new baseline, so
    // a row sees its own bit alone; leaving one call out would carry that row's bit into the next.
    // Turning gives 0 for both kinds because rotation belongs to no group.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.change(*medkit);
        EXPECT_EQ(snapshotMask(of<ItemNetworkable>(medkit)), row.itemBit);
        row.change(*assault);
        EXPECT_EQ(snapshotMask(of<KitNetworkable>(assault)), row.kitBit);
    }
}

// The 37 bits are 5 for the group mask and 32 for the owner.
TEST_F(ItemAndKitReplication, AnItemTakenByPlayer12Sends37Bits) {
    Item* server = item();
    server->setOwnerId(12);
    ASSERT_EQ(snapshotMask(of<ItemNetworkable>(server)), 0x02u);
    BitStream stream = written(of<ItemNetworkable>(server), 0x02);
    EXPECT_EQ(bitsOf(stream), golden::itemTakenBy12());
    Item* client = item();
    ASSERT_TRUE(read(of<ItemNetworkable>(client), stream, 10.0f));
    EXPECT_EQ(client->getOwnerId(), 12);

    // The full update: position in full, the identities in 32 raw bits.
    server->setAbsolutePosition(Pos3(1, 2, 3));
    // Team -1 has no special form in an item: it travels as the raw 32-bit pattern 0xFFFFFFFF,
    // unlike a kit's team, which is shifted by one into a short field.
    server->setTeam(-1);
    snapshotMask(of<ItemNetworkable>(server));
    // Asking for all 32 groups sends just the five that exist, so the mask arrives as 0x1F.
    EXPECT_EQ(bitsOf(written(of<ItemNetworkable>(server), 0xFFFFFFFF)), Bits()
                                                                          .u(0x1F, 5)
                                                                          .full(1, 2, 3)
                                                                          .u(12, 32)
                                                                          .u(static_cast<unsigned>(server->getItemType()), 32)
                                                                          .b(true)
                                                                          .u(0xFFFFFFFFu, 32)
                                                                          .text());
}

TEST_F(ItemAndKitReplication, KitOwnersAndTeamsOutsideTheirFieldsArriveAsNone) {
    struct Row {
        int owner, team;
        int arrivingOwner, arrivingTeam;
    };
    // The limits are 255 for an owner and 7 for a team. Owner 255 is sent as 256, which is why the
    // field needs 9 bits, and team 7 as 8. Owner 300, team 9 and values below -1 are sent as 0,
    // which reads back as -1. The row of zeros shows that owner 0 and team 0, sent as 1, stay
    // distinct from none.
    const Row rows[] = {{-1, -1, -1, -1}, {255, 7, 255, 7}, {0, 0, 0, 0}, {300, 9, -1, -1}, {-2, -5, -1, -1}};
    Kit* server = kit();
    Kit* client = kit();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.owner);
        server->setOwnerId(row.owner);
        server->setTeam(row.team);
        snapshotMask(of<KitNetworkable>(server));
        BitStream stream = written(of<KitNetworkable>(server), 0x2 | 0x8);
        // Owners in 9 bits and teams in 4, as the value + 1.
        EXPECT_EQ(bitsOf(stream), golden::kitOwnerAndTeam(row.arrivingOwner, row.arrivingTeam));
        // Neither 77 nor 3 is an arriving value in the table, so a field the update failed to
        // write would show.
        client->setOwnerId(77);
        client->setTeam(3);
        ASSERT_TRUE(read(of<KitNetworkable>(client), stream, 10.0f));
        EXPECT_EQ(client->getOwnerId(), row.arrivingOwner);
        EXPECT_EQ(client->getTeam(), row.arrivingTeam);
    }
}

TEST_F(ItemAndKitReplication, EveryUpdateAppliesAtOnceButNeverTheRotation) {
    Item* server = item();
    Item* client = item();
    setRotation(client, Vec3(45, 0, 0));
    // The angle is read back instead of assumed to be 45, so the later comparison is between two
    // results of getRotation.
    const Vec3 turned = getRotation(client);
    // Two passes are needed: the first update could be placed at once as a special case, and the
    // second shows that later ones are too. All values change between passes, and the item is
    // disabled only in the second.
    for (int i = 1; i <= 2; ++i) {
        server->setAbsolutePosition(Pos3(4, 5, 6.0f + i));
        setRotation(server, Vec3(-90, 10, 0));
        server->setOwnerId(i);
        server->setItemType(30 + i);
        server->setTeam(i);
        if (i == 2)
            server->disable();
        snapshotMask(of<ItemNetworkable>(server));
        BitStream stream = written(of<ItemNetworkable>(server), 0xFFFFFFFF);
        ASSERT_TRUE(read(of<ItemNetworkable>(client), stream, 100.0f * i));
        EXPECT_EQ(client->getAbsolutePosition(), Pos3(4, 5, 6.0f + i));
        EXPECT_NEAR(getRotation(client).x, turned.x, 1e-3f);
        EXPECT_EQ(client->getOwnerId(), i);
        EXPECT_EQ(client->getItemType(), 30 + i);
        EXPECT_EQ(client->getTeam(), i);
        EXPECT_EQ(client->isEnabled(), i == 1);
    }
    // Each update added one snapshot, so applying at once does not restart the ring for a linear
    // info.
    EXPECT_EQ(of<ItemNetworkable>(client).getSnapshotCount(), 2);

    // An empty update adds a snapshot and changes nothing.
    client->setOwnerId(50);
    // The server's owner is still 2, so a client that wrongly applied the empty update's owner
    // would no longer hold 50.
    BitStream empty = written(of<ItemNetworkable>(server), 0);
    ASSERT_TRUE(read(of<ItemNetworkable>(client), empty, 300.0f));
    EXPECT_EQ(of<ItemNetworkable>(client).getSnapshotCount(), 3);
    EXPECT_EQ(client->getOwnerId(), 50);
}

TEST_F(ItemAndKitReplication, AKitLeftToPhysicsStartsItsRingWithEveryUpdate) {
    Kit* server = kit("fallingKit");
    Kit* client = kit("fallingKit");
    for (int i = 1; i <= 3; ++i) {
        server->setAbsolutePosition(Pos3(0, 10.0f - i, 0));
        snapshotMask(of<KitNetworkable>(server));
        BitStream stream = written(of<KitNetworkable>(server), 0x1);
        ASSERT_TRUE(read(of<KitNetworkable>(client), stream, 100.0f * i));
        // The count stays at 1 after the second and third update, where an item with linear info
        // would have 2 and 3.
        EXPECT_EQ(of<KitNetworkable>(client).getSnapshotCount(), 1);
        EXPECT_EQ(client->getAbsolutePosition(), Pos3(0, 10.0f - i, 0));
    }
}

TEST_F(ItemAndKitReplication, ADamagedUpdateChangesNothing) {
    Kit* client = kit();
    client->setOwnerId(4);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first case has a good owner, 0 sent as 1, behind a position that is not a number. The
    // owner must not be applied either, so the whole update has to be checked before anything is
    // written to the kit. The last case holds 5 of the owner's 9 bits.
    for (const std::string& bits : {Bits().u(0x3, 4).full(nan, 0, 0).u(1, 9).text(),
             Bits().u(0x2, 4).u(258, 9).text(),   // owner 257: above the field's range
             Bits().u(0x8, 4).u(9, 4).text(),     // team 8
             Bits().u(0x2, 4).u(1, 5).text()}) {  // cut short
        SCOPED_TRACE(bits);
        capture.clear();
        BitStream stream = fromBits(bits);
        EXPECT_FALSE(read(of<KitNetworkable>(client), stream, 10.0f));
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"error reading data"});
        EXPECT_EQ(client->getOwnerId(), 4);
        // A refused update does not count as the first one, so the next good update is still
        // treated as such.
        EXPECT_TRUE(of<KitNetworkable>(client).waitsForFirstUpdate());
    }
}

}  // namespace
}  // namespace tarvos::test
