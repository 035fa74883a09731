// The networkable base and the replication records: the prediction modes' text, the baseline's room, the
// info's base priority, the client's snapshot ring, and creation from the pools.
#include "io/net/PredictionModeText.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/TestNetworkables.h"
#include "world/api/IObject.h"
#include "world/replication/NetworkableInfo.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

// Checks the replication pieces below the manager: prediction modes as text, baseline room, an
// info's settings, and networkables that exchange updates directly. In the ring tests a server
// networkable copies its source into its newest snapshot and writes the groups named by a mask to
// a bit stream, and a client reads them into a ring of 16 snapshots. The pools have to stand
// before a networkable is made, since both the object and its ring come from them. Without a pool,
// creation or init fails and an error is reported.
TEST(PredictionModeText, EveryOtherWordReadsAsNoneAndEveryOtherValueWritesAsNone) {
    // Words are compared with their case, blanks around them aside. A number is not a mode's text,
    // so "3" reads as PMNone although the value 3 writes as PMUsePhysics.
    const std::pair<const char*, io::PredictionMode> read[] = {{"PMNone", io::PMNone}, {"PMLinear", io::PMLinear},
        {"PMCubic", io::PMCubic}, {"PMUsePhysics", io::PMUsePhysics}, {"PMUSEPHYSICS", io::PMNone},
        {"pmlinear", io::PMNone}, {"", io::PMNone}, {"  PMCubic  ", io::PMCubic}, {"3", io::PMNone}};
    for (const auto& [text, mode] : read) {
        std::istringstream in(text);
        // Starts away from PMNone, so an unknown word must be seen to overwrite it.
        io::PredictionMode got = io::PMCubic;
        in >> got;
        EXPECT_EQ(got, mode) << "[" << text << "]";
        EXPECT_FALSE(in.fail()) << "[" << text << "]";
    }
    const std::pair<int, const char*> written[] = {
        {0, "PMNone"}, {1, "PMLinear"}, {2, "PMCubic"}, {3, "PMUsePhysics"}, {7, "PMNone"}, {-1, "PMNone"}};
    for (const auto& [value, text] : written) {
        std::ostringstream out;
        out << static_cast<io::PredictionMode>(value);
        EXPECT_EQ(out.str(), text) << value;
    }
}

TEST(BaseLineData, RecordsTakeTwiceTheirSizeAndTheCountStopsAt512) {
    BaseLineData baseline;
    const unsigned char record[13] = {1, 2, 3};
    // The count is in record bytes and the offset is twice that: this take moves the count from 0
    // to 3, so the next one starts at 2 * 3 = 6.
    EXPECT_EQ(baseline.take(3), baseline.mBuffer);
    EXPECT_EQ(baseline.take(1), baseline.mBuffer + 6);
    baseline.mFillCount = 500;
    // 500 + 13 = 513 passes the limit, so the record is refused whole and the count stays.
    EXPECT_FALSE(baseline.append(record, 13));
    EXPECT_EQ(baseline.mFillCount, 500);
    // 500 + 12 = 512 just fits, and the record lands at 2 * 500 = 1000.
    EXPECT_TRUE(baseline.append(record, 12));
    EXPECT_EQ(baseline.mFillCount, 512);
    EXPECT_EQ(baseline.mBuffer[1000], 1);
    EXPECT_EQ(baseline.take(1), nullptr);
    // A full baseline still grants a record of size zero, so a non-null result alone does not mean
    // that bytes may be written.
    EXPECT_NE(baseline.take(0), nullptr);
    baseline.mFillCount = 600;  // a count past the end takes nothing
    EXPECT_EQ(baseline.take(0), nullptr);
}

TEST(NetworkableInfo, OnlyTheBasePriorityIsBoundedAbove) {
    SmartPtr<NetworkableInfo> info(new NetworkableInfo());
    EXPECT_EQ(info->getBasePriority(), 1.0f);
    EXPECT_EQ(info->getPredictionMode(), io::PMNone);
    EXPECT_FALSE(info->getIsUnique());
    EXPECT_FALSE(info->getForceNetworkableId());
    // Values above 255 come down to 255, while negative ones pass unchanged, so code that uses the
    // priority has to reckon with them.
    for (const auto& [given, stored] : {std::pair{300.0f, 255.0f}, {255.5f, 255.0f}, {-5.0f, -5.0f}, {0.0f, 0.0f}}) {
        info->setBasePriority(given);
        EXPECT_EQ(info->getBasePriority(), stored) << given;
    }
    EXPECT_EQ(info->queryInterface(io::IID_INetworkableInfo), static_cast<io::INetworkableInfo*>(info.get()));
    EXPECT_EQ(info->queryInterface(IID_INetworkable), nullptr);
}

// One server and one client, joined by nothing but the streams that send makes.
class NetworkableRing : public ::testing::Test {
protected:
    // The server's newest values sent as one update with the mask and read by the client.
    void send(unsigned int mask, float time, bool reset = false) {
        io::BitStream stream(64);
        ASSERT_TRUE(server->getNetUpdate(stream, nullptr, mask, 2, false));
        stream.setMode(io::BS_READ);
        EXPECT_TRUE(client->setNetUpdate(stream, time, reset, nullptr, false));
        // The client must consume just what the server wrote, or whatever follows in a shared
        // stream would be read from the wrong bit.
        EXPECT_EQ(stream.getAvailableBits(), 0u);
    }
    void serverHas(int a, int b, int c) {
        server->source[0] = a, server->source[1] = b, server->source[2] = c;
        unsigned int mask = 0;
        // Copies source into a snapshot for send to write. The changed bits are dropped, as the
        // test gives send its mask.
        server->updateStateMask(&mask);
    }
    void expectNewest(int a, int b, int c, float time) {
        const CountingUpdate& newest = client->newest();
        EXPECT_EQ(newest.values[0], a);
        EXPECT_EQ(newest.values[1], b);
        EXPECT_EQ(newest.values[2], c);
        EXPECT_EQ(newest.time, time);
    }

    // Declared before the networkables, so it is made first and destroyed after them, once their
    // memory has gone back.
    NetworkablePools pools;
    SmartPtr<CountingNetworkable> server = makeCountingNetworkable();
    SmartPtr<CountingNetworkable> client = makeCountingNetworkable();
};

TEST_F(NetworkableRing, TheFirstUpdateAndEveryResetStartTheRingAgain) {
    EXPECT_TRUE(client->waitsForFirstUpdate());
    serverHas(1, 2, 3);
    send(7, 10.0f);
    EXPECT_TRUE(client->lastReset) << "the first update is a reset";
    EXPECT_FALSE(client->waitsForFirstUpdate());
    EXPECT_EQ(client->getSnapshotCount(), 1);
    send(7, 20.0f);
    send(7, 30.0f);
    EXPECT_FALSE(client->lastReset);
    EXPECT_EQ(client->getSnapshotCount(), 3);
    EXPECT_EQ(client->getNewestIndex(), 2);

    // A reset empties the ring; groups it does not carry keep their last values.
    serverHas(4, 5, 6);
    // Mask 1 brings the 4 alone; 5 and 6 stay behind, and the 2 and 3 come from the last snapshot
    // before the reset.
    send(1, 40.0f, true);
    EXPECT_TRUE(client->lastReset);
    EXPECT_EQ(client->getSnapshotCount(), 1);
    EXPECT_EQ(client->getNewestIndex(), 0);
    EXPECT_EQ(client->getOldestIndex(), 0);
    expectNewest(4, 2, 3, 40.0f);
}

TEST_F(NetworkableRing, TheSeventeenthUpdateDropsTheOldest) {
    // Update k goes to slot k - 1, so the sixteenth fills slot 15 and nothing is lost yet.
    for (int update = 1; update <= 16; ++update)
        send(0, static_cast<float>(update));
    EXPECT_EQ(client->getSnapshotCount(), 16);
    EXPECT_EQ(client->getOldestIndex(), 0);
    EXPECT_EQ(client->getNewestIndex(), 15);
    // The ring wraps: slot 0, with the time 1, is written over, and slot 1, with the time 2,
    // becomes the oldest.
    send(0, 17.0f);
    EXPECT_EQ(client->getSnapshotCount(), 16);
    EXPECT_EQ(client->getOldestIndex(), 1);
    EXPECT_EQ(client->getNewestIndex(), 0);
    EXPECT_EQ(client->snapshot(client->getOldestIndex()).time, 2.0f);
}

TEST_F(NetworkableRing, AnUpdateWithoutGroupsCopiesThePreviousSnapshotWithItsOwnTime) {
    serverHas(9, 8, 7);
    send(7, 100.0f);
    serverHas(1, 1, 1);
    // Mask 0 sends the three mask bits and no values, so the server's 1, 1, 1 do not arrive.
    send(0, 150.0f);
    EXPECT_EQ(client->getSnapshotCount(), 2);
    expectNewest(9, 8, 7, 150.0f);
    send(2, 200.0f);
    expectNewest(9, 1, 7, 200.0f);
    // The copy went into a new slot, so the earlier snapshot is as it was received.
    EXPECT_EQ(client->snapshot(0).time, 100.0f);
}

TEST_F(NetworkableRing, PhysicsPredictionKeepsOneSnapshot) {
    FakeNetworkableInfo info;
    info.mode = io::PMUsePhysics;
    client->mInfo = &info;
    serverHas(1, 2, 3);
    for (float time : {10.0f, 20.0f, 30.0f}) {
        // The first update brings all values and the later two just the first, so the 2 and 3
        // expected at the end must survive in the single snapshot.
        send(time == 10.0f ? 7 : 1, time);
        EXPECT_EQ(client->getSnapshotCount(), 1);
        // The count stays at 1 throughout, so it cannot tell whether an update is the first.
        EXPECT_EQ(client->lastReset, time == 10.0f) << "only the first update is a reset";
    }
    expectNewest(1, 2, 3, 30.0f);
}

TEST_F(NetworkableRing, TheServerMovesItsNewestSlotEveryFrameAndNeverCounts) {
    unsigned int mask = 0;
    server->source[1] = 5;
    server->updateStateMask(&mask);
    EXPECT_EQ(mask, 2u);
    server->updateStateMask(&mask);  // nothing changed; bits are only ever set
    EXPECT_EQ(mask, 2u);
    // One slot per call, whether or not anything changed. The count grows on the receiving side
    // alone, so it says nothing about a server's ring.
    EXPECT_EQ(server->getNewestIndex(), 2);
    EXPECT_EQ(server->getSnapshotCount(), 0);
}

TEST_F(NetworkableRing, ReadErrorsAreReportedAndCleared) {
    DebugCapture capture;
    io::BitStream stream(4);
    stream.writeUnsigned(7, 3);  // all groups announced, no values follow
    stream.setMode(io::BS_READ);
    EXPECT_FALSE(client->setNetUpdate(stream, 1.0f, false, nullptr, false));
    // The error is cleared before the return, so a caller learns of the failure from the result
    // and not from the stream.
    EXPECT_FALSE(stream.getError());
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"error reading data"});
    // A failed read still leaves a snapshot in the ring; false does not mean that nothing changed.
    EXPECT_EQ(client->getSnapshotCount(), 1);
}

TEST_F(NetworkableRing, TheSpanAroundTheDisplayTimeComesFromTheRing) {
    // Fills slots 0, 1 and 2 with their times; the values play no part in finding a span.
    for (float time : {0.0f, 100.0f, 200.0f})
        send(0, time);
    int from = -1, to = -1;
    EXPECT_TRUE(client->findSpan(150.0f, from, to));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 2);
    // A time that falls on a snapshot ends the span there: 100 gives slot 1 as the end, not as the
    // start.
    EXPECT_TRUE(client->findSpan(100.0f, from, to));
    EXPECT_EQ(to, 1);
    EXPECT_FALSE(client->findSpan(-1.0f, from, to)) << "before the oldest";
    EXPECT_FALSE(client->findSpan(250.0f, from, to)) << "past the newest";
}

// Holds the pools alone, so the counts in a test come from the networkables it makes itself.
class NetworkableCreation : public ::testing::Test {
protected:
    NetworkablePools pools;
};

TEST_F(NetworkableCreation, ANetworkableAnswersBothPartsAndNothingElse) {
    SmartPtr<CountingNetworkable> made = makeCountingNetworkable();
    ASSERT_NE(made, nullptr);
    INetworkable* networkable = made.get();
    INetworkableObject* part = made.get();
    // The object has two interface parts, and IID_IBase has to give the INetworkable one.
    EXPECT_EQ(made->queryInterface(IID_IBase), networkable);
    EXPECT_EQ(made->queryInterface(IID_INetworkable), networkable);
    EXPECT_EQ(made->queryInterface(IID_INetworkableObject), part);
    EXPECT_EQ(made->queryInterface(IID_IObject), nullptr);
    EXPECT_EQ(networkable->getNetworkableObject(), part);
    EXPECT_EQ(networkable->mNetworkId, 0);
    EXPECT_EQ(networkable->getBasePriority(), 1.0f);
    EXPECT_TRUE(networkable->mGhostActive);
    EXPECT_TRUE(networkable->mKeepLocalExtras);
    EXPECT_EQ(part->getOwnerID(), -1);
    EXPECT_EQ(part->mPredictionState, -1);
    EXPECT_EQ(pools.networkables->used, 1);
    EXPECT_EQ(pools.rings->used, 1);
    // Letting go of this one reference must free both slots, so the queries above may not leave a
    // reference behind.
    made.reset();
    EXPECT_EQ(pools.networkables->used, 0);
    EXPECT_EQ(pools.rings->used, 0);
}

TEST_F(NetworkableCreation, RefusedCreationsLeaveNothingBehind) {
    SmartPtr<CountingNetworkable> outer = makeCountingNetworkable();
    // An outer object is refused, as is an interface the class does not have; the counts below
    // must still show outer alone.
    EXPECT_EQ(CountingNetworkable::create(IID_INetworkable, static_cast<INetworkable*>(outer.get())), nullptr);
    EXPECT_EQ(CountingNetworkable::create(IID_IObject, nullptr), nullptr);
    EXPECT_EQ(CountingNetworkable::alive, 1);
    EXPECT_EQ(pools.networkables->used, 1);
    EXPECT_EQ(pools.rings->used, 1);

    // Begins after the two refusals above, so the list at the end holds one message for each
    // missing pool.
    DebugCapture capture;
    {
        // Put back at the end of the scope; the next block needs the object pool again to get its
        // networkable.
        ScopedSlot<IMemoryPool*> noPool(NetworkableBase::mMemoryPool, nullptr);
        EXPECT_EQ(CountingNetworkable::create(IID_INetworkable, nullptr), nullptr);
    }
    {
        // Without room for its snapshots a networkable cannot replicate.
        ScopedSlot<IMemoryPool*> noRings(NetworkableBase::mUpdateMemoryPool, nullptr);
        // The result is taken as the INetworkable part first and then cast down to the class.
        SmartPtr<CountingNetworkable> ringless(
            static_cast<CountingNetworkable*>(static_cast<INetworkable*>(CountingNetworkable::create(IID_INetworkable, nullptr))));
        ASSERT_NE(ringless, nullptr);
        // Creation succeeds without a ring, so it is the result of init that tells whether the
        // networkable can be used.
        EXPECT_FALSE(ringless->init(nullptr));
        EXPECT_FALSE(ringless->hasRing());
    }
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"mem err", "mem err"}));
    // The ringless networkable has given its slot back, which leaves outer.
    EXPECT_EQ(pools.networkables->used, 1);
}

TEST_F(NetworkableCreation, FramesAllocateNothing) {
    SmartPtr<CountingNetworkable> server = makeCountingNetworkable();
    SmartPtr<CountingNetworkable> client = makeCountingNetworkable();
    io::BitStream stream(4096);
    // Frame 0 stores a 0 over a 0 and sends 3 bits; the other 39 change one value and send 3 + 8 =
    // 11, so the run takes 432 bits of the stream.
    for (int frame = 0; frame < 40; ++frame) {
        server->source[frame % 3] = frame;
        unsigned int mask = 0;
        server->updateStateMask(&mask);
        ASSERT_TRUE(server->getNetUpdate(stream, nullptr, mask, 2, false));
    }
    stream.setMode(io::BS_READ);
    // The updates lie end to end, and the mask in front of each tells the reader where it stops.
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_TRUE(client->setNetUpdate(stream, static_cast<float>(frame), false, nullptr, false));
        client->predict(static_cast<float>(frame));
    }
    EXPECT_EQ(pools.networkables->used, 2);
    EXPECT_EQ(pools.rings->used, 2);
    EXPECT_EQ(client->getSnapshotCount(), 16);
    // 39 % 3 is 0, so the last frame changed the first value.
    EXPECT_EQ(client->newest().values[0], 39);
}

}  // namespace
}  // namespace tarvos::test
