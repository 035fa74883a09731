// Writing and reading descriptors' updates through the network manager, group by group, with and without
// baselines, over networkables of the counting kind.
#include "tests/world/replication/NetworkManagerTest.h"

namespace tarvos::test {
namespace {

using quor::tal2::io::BitStream;
using quor::tal2::io::NetworkableStateMask;

// Sends updates through the manager from one descriptor and reads them back through another,
// checking the bits, masks and baselines in between. Tests make networkables, arrange them in
// groups and file the descriptor under an id; the manager walks the groups in order, and a group's
// index picks its state mask. Sender and receiver need the same group layout, though a receiving
// group may hold more members, which share the group's bits. State flows from a networkable's
// source through updateStateMask into its newest snapshot, from there to the stream, and into the
// receiver's snapshots.
class NetworkUpdatesTest : public NetworkManagerTest {
protected:
    // A networkable of no object.
    CountingNetworkable* networkable() { return mMade.emplace_back(makeCountingNetworkable()).get(); }
    // A descriptor of the groups filed under the id.
    NetworkableDescriptor* file(unsigned short id, std::vector<std::vector<CountingNetworkable*>> groups) {
        auto* descriptor = new NetworkableDescriptor();
        for (const auto& group : groups) {
            descriptor->mGroups.emplace_back();
            for (CountingNetworkable* member : group)
                descriptor->mGroups.back().mNetworkables.push_back(member);
        }
        // The manager takes the descriptor over here, so no test deletes one.
        EXPECT_TRUE(manager->addDescriptor(descriptor, id));
        return descriptor;
    }
    // Looks at the newest snapshot and not at source, so it sees what an update delivered.
    static void expectValues(const CountingNetworkable* n, int a, int b, int c) {
        const CountingUpdate& newest = n->snapshot(n->getNewestIndex());
        EXPECT_EQ(newest.values[0], a);
        EXPECT_EQ(newest.values[1], b);
        EXPECT_EQ(newest.values[2], c);
    }
    static void setSource(CountingNetworkable* n, int a, int b, int c) {
        n->source[0] = a, n->source[1] = b, n->source[2] = c;
    }

private:
    // Holds a reference to each networkable made, so the raw pointers given to tests and groups
    // stay good until the fixture goes, even after a descriptor is removed.
    std::vector<SmartPtr<CountingNetworkable>> mMade;
};

TEST_F(NetworkUpdatesTest, MasksAndGhostChooseWhatEachGroupCarries) {
    CountingNetworkable* n = networkable();
    n->ghostMask = 0x3;
    file(600, {{n}});
    NetworkableStateMask masks;
    masks.mMasks[0] = 0x5;
    struct Row {
        bool withMasks, ghost;
        unsigned int mask;
        int level;
        bool fullPrecision;
    };
    // The mask is the group's entry in masks, or all ones without masks, and for a ghost it is cut
    // down by ghostMask: 0x5 & 0x3 gives 0x1. The level of 2 passed below rises to 3 in the last
    // row alone, with neither masks nor ghost; full precision goes to the rows without ghost.
    const Row rows[] = {{true, true, 0x1, 2, false}, {true, false, 0x5, 2, true}, {false, true, 0x3, 2, false},
        {false, false, 0xFFFFFFFFu, 3, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.withMasks << row.ghost);
        BitStream stream(16);
        EXPECT_TRUE(manager->getNetUpdate(stream, 600, row.withMasks ? &masks : nullptr, 2, row.ghost));
        EXPECT_EQ(n->lastMask, row.mask);
        EXPECT_EQ(n->lastLevel, row.level);
        EXPECT_EQ(n->lastFullPrecision, row.fullPrecision);
    }
}

TEST_F(NetworkUpdatesTest, AnUpdateNeedsRoomForItsMinimumSize) {
    CountingNetworkable* n = networkable();
    n->minimumBits = 11;
    NetworkableDescriptor* descriptor = file(600, {{n}});
    EXPECT_EQ(descriptor->mMinimumBitSize, 11);
    // Two bytes hold 16 bits, and the 6 written first leave 10, one short of the minimum of 11.
    BitStream stream(2);
    stream.writeUnsigned(0, 6);
    EXPECT_FALSE(manager->getNetUpdate(stream, descriptor, nullptr, 3, false));
    EXPECT_EQ(n->writes, 0);
    EXPECT_EQ(stream.getBitPosition(), 6u);
    // Unknown descriptors write nothing either.
    EXPECT_FALSE(manager->getNetUpdate(stream, 601, nullptr, 3, false));
    EXPECT_FALSE(manager->getNetUpdate(stream, static_cast<NetworkableDescriptor*>(nullptr), nullptr, 3, false));
    // With room for the minimum size the writer starts (and here runs out of room).
    n->minimumBits = 10;
    // The descriptor keeps the minimum it was filed with, so the new value counts once another
    // descriptor is filed.
    manager->removeObject(600);
    file(600, {{n}});
    // Ten bits pass the minimum check, but 3 mask bits and three values of 8 bits need 27.
    EXPECT_FALSE(manager->getNetUpdate(stream, 600, nullptr, 3, false));
    EXPECT_EQ(n->writes, 1);
}

TEST_F(NetworkUpdatesTest, TheFirstFailingGroupEndsTheWrite) {
    CountingNetworkable* groups[] = {networkable(), networkable(), networkable()};
    groups[1]->failWrites = true;
    file(600, {{groups[0]}, {groups[1]}, {groups[2]}});
    BitStream stream(16);
    EXPECT_FALSE(manager->getNetUpdate(stream, 600, nullptr, 3, false));
    EXPECT_EQ(groups[0]->writes, 1);
    // Counted because its writer was called, though it failed; the third group's is not reached.
    EXPECT_EQ(groups[1]->writes, 1);
    EXPECT_EQ(groups[2]->writes, 0);
    EXPECT_EQ(stream.getBitPosition(), 3u + 3 * 8) << "what the first group wrote stays for the caller to cancel";
}

TEST_F(NetworkUpdatesTest, EveryMemberOfAGroupReadsTheSameBits) {
    CountingNetworkable* sent[] = {networkable(), networkable()};
    CountingNetworkable* got[] = {networkable(), networkable(), networkable()};
    NetworkableDescriptor* server = file(600, {{sent[0]}, {sent[1]}});
    // The first group has two members here against one on the server. The second member has to
    // start at the group's first bit again, and got[2] after its last.
    NetworkableDescriptor* client = file(601, {{got[0], got[1]}, {got[2]}});
    setSource(sent[0], 1, 2, 3);
    setSource(sent[1], 0, 7, 0);
    NetworkableStateMask masks;
    EXPECT_TRUE(manager->updateStateMask(server, &masks));
    // Snapshots start at zero, so 1, 2, 3 set three bits, while 0, 7, 0 sets the second bit alone.
    EXPECT_EQ(masks.mMasks[0], 0x7u);
    EXPECT_EQ(masks.mMasks[1], 0x2u);
    EXPECT_FALSE(manager->updateStateMask(nullptr, &masks));

    BitStream stream(32);
    ASSERT_TRUE(manager->getNetUpdate(stream, server, &masks, 2, true));
    // Each group has 3 mask bits; the first adds three values of 8 bits and the second adds one,
    // 38 in all.
    EXPECT_EQ(stream.getBitPosition(), 3u + 24 + 3 + 8);
    stream.setMode(io::BS_READ);
    EXPECT_TRUE(manager->setNetUpdate(stream, client, 250.0f, false, false));
    EXPECT_EQ(stream.getAvailableBits(), 0u);
    expectValues(got[0], 1, 2, 3);
    expectValues(got[1], 1, 2, 3);
    expectValues(got[2], 0, 7, 0);
    EXPECT_EQ(got[1]->snapshot(got[1]->getNewestIndex()).time, 250.0f);
    EXPECT_FALSE(manager->setNetUpdate(stream, 602, 0.0f, false, false));
}

TEST_F(NetworkUpdatesTest, BaselinesAndDeltasFindEachRecordAtTheSamePlaceOnBothSides) {
    CountingNetworkable* sent[] = {networkable(), networkable()};
    CountingNetworkable* got[] = {networkable(), networkable(), networkable()};
    NetworkableDescriptor* server = file(600, {{sent[0]}, {sent[1]}});
    NetworkableDescriptor* client = file(601, {{got[0], got[1]}, {got[2]}});
    NetworkableStateMask masks;
    setSource(sent[0], 10, 20, 30);
    setSource(sent[1], 40, 50, 60);
    manager->updateStateMask(server, &masks);
    BaseLineData baseline;
    // A stale count must not matter: filling starts at the front, so two records of 3 end at 6 and
    // not at 105.
    baseline.mFillCount = 99;
    ASSERT_TRUE(manager->getBaseLine(baseline, 600));
    EXPECT_EQ(baseline.mFillCount, 6);
    EXPECT_EQ(baseline.mBuffer[6], 40) << "the second group's record at twice the first's size";
    // The receiver's copy is taken before the delta is written, as both sides must work from the
    // same old values, 10, 20, 30 and 40, 50, 60.
    BaseLineData acknowledged = baseline;

    setSource(sent[0], 11, 20, 35);
    setSource(sent[1], 40, 52, 60);
    manager->updateStateMask(server, &masks);
    BitStream stream(32);
    ASSERT_TRUE(manager->getNetUpdateDelta(stream, 600, baseline, nullptr, 3, false));
    // Writing starts at the first record again; going on from the old count would end at 12.
    EXPECT_EQ(baseline.mFillCount, 6);
    stream.setMode(io::BS_READ);
    EXPECT_TRUE(manager->setNetUpdateDelta(stream, client, acknowledged, 1.0f, false, true));
    // Three members read, but got[0] and got[1] share their group's record. One record per member
    // would give 9 and send got[2] to the wrong place.
    EXPECT_EQ(acknowledged.mFillCount, 6);
    expectValues(got[0], 11, 20, 35);
    expectValues(got[1], 11, 20, 35);
    expectValues(got[2], 40, 52, 60);

    // A baseline without room fails, as does an unknown descriptor.
    baseline.mFillCount = 0;
    EXPECT_FALSE(manager->getBaseLine(baseline, 602));
    EXPECT_FALSE(manager->getNetUpdateDelta(stream, 602, baseline, nullptr, 3, false));
    EXPECT_FALSE(manager->setNetUpdateDelta(stream, 602, baseline, 1.0f, false, true));
}

TEST_F(NetworkUpdatesTest, ForgottenAndRemovedDescriptorsLeaveNothingBehind) {
    CountingNetworkable* n = networkable();
    file(600, {{n}});
    EXPECT_EQ(manager->addNetworkable(networkable()), 513) << "a networkable of no object registers alone";
    log.clear();
    manager->removeObject(513);
    EXPECT_EQ(ghosts(), CallLog{"game.removeGhost 513"});
    // Empties the map and the list without deleting the descriptors, which the manager keeps until
    // it is destroyed itself.
    manager->clear();
    EXPECT_TRUE(manager->getDescriptorMap().empty());
    EXPECT_TRUE(manager->getScopableDescriptors().empty());
    manager->removeObject(600);  // forgotten: nothing happens
    EXPECT_EQ(ghosts(), CallLog{"game.removeGhost 513"});
    // n still stands in the forgotten descriptor, which does not stop it from registering again.
    EXPECT_EQ(manager->addNetworkable(n), 513);
    manager.reset();  // deletes the forgotten descriptor too (the leak check sees to it)
}

}  // namespace
}  // namespace tarvos::test
