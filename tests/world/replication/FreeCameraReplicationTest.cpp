// The free camera's networkable: its golden update, followed players that fit the 8-bit field and those
// that do not, the class-wide switch reaching a client, linear prediction whatever the info says, and an
// update with nothing in it.
#include "tests/support/ScopedSlot.h"
#include "tests/world/replication/ObjectReplicationTest.h"
#include "world/object/ObjectTransform.h"
#include "world/replication/FreeCameraNetworkable.h"
#include "world/template/FreeCamera.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvos::test {
namespace {

using FCN = FreeCameraNetworkable;

const char* const kSpectators = R"(ObjectTemplate.create FreeCamera spectator
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create FreeCamera stillSpectator
ObjectTemplate.setNetworkableInfo none
ObjectTemplate.create FreeCamera smoothSpectator
ObjectTemplate.setNetworkableInfo cubic
)";

class FreeCameraReplication : public ObjectReplicationTest {
protected:
    FreeCameraReplication() { defineTemplates(kSpectators); }

    static FCN& of(IObject* object) { return networkableOf<FCN>(object); }
    FreeCamera* camera(const char* templateName = "spectator") { return spawn<FreeCamera>(templateName); }
    // The server camera at x, its update of the groups read by the client at the time.
    void send(FreeCamera* server, FreeCamera* client, float x, float time, unsigned int mask = FCN::Position) {
        server->setAbsolutePosition(Pos3(x, 0, 0));
        snapshotMask(of(server));
        BitStream stream = written(of(server), mask);
        ASSERT_TRUE(read(of(client), stream, time));
    }

    ScopedSlot<bool> mSwitch{FreeCamera::m_enableFreeCamera, false};
};

TEST_F(FreeCameraReplication, AFullUpdateCarriesPositionRotationFollowedPlayerAndTheSwitch) {
    FreeCamera* server = camera();
    server->setAbsolutePosition(Pos3(1, 2, 3));
    server->setFollowedPlayerId(5);
    FreeCamera::setEnableFreeCamera(true);
    EXPECT_EQ(snapshotMask(of(server)), 0xFu - FCN::Rotation);
    EXPECT_EQ(snapshotMask(of(server)), 0u);
    EXPECT_EQ(of(server).getMinimumBitSize(), 0);
    EXPECT_EQ(of(server).getGhostStateMask(), 0xFFFFFFFFu);
    BitStream stream = written(of(server), 0xFFFFFFFF);
    EXPECT_EQ(bitsOf(stream), golden::fullFreeCamera());

    // The first update places the client's camera at once.
    FreeCamera::setEnableFreeCamera(false);
    FreeCamera* client = camera();
    ASSERT_TRUE(read(of(client), stream, 100.0f));
    EXPECT_EQ(client->getAbsolutePosition(), Pos3(1, 2, 3));
    EXPECT_EQ(client->getFollowedPlayerId(), 5);
    EXPECT_TRUE(FreeCamera::getEnableFreeCamera());
}

TEST_F(FreeCameraReplication, FollowedPlayersOutsideTheSignedByteFollowNobody) {
    const std::pair<int, int> ids[] = {{127, 127}, {-127, -127}, {-1, -1}, {200, -1}, {255, -1}, {-300, -1}};
    FreeCamera* server = camera();
    FreeCamera* client = camera();
    for (const auto& [id, arrives] : ids) {
        SCOPED_TRACE(id);
        server->setFollowedPlayerId(id);
        snapshotMask(of(server));
        BitStream stream = written(of(server), FCN::FollowedPlayer);
        EXPECT_EQ(bitsOf(stream), golden::followedPlayer(arrives));
        client->setFollowedPlayerId(42);
        ASSERT_TRUE(read(of(client), stream, 100.0f));
        EXPECT_EQ(client->getFollowedPlayerId(), arrives) << "applied on arrival, reset or not";
    }
}

TEST_F(FreeCameraReplication, SwitchingTheFreeCameraOffOnTheServerReachesTheClients) {
    FreeCamera* server = camera();
    FreeCamera* client = camera();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        FreeCamera::setEnableFreeCamera(on);
        EXPECT_EQ(snapshotMask(of(server)), FCN::FreeCameraEnabled);
        BitStream stream = written(of(server), FCN::FreeCameraEnabled);
        FreeCamera::setEnableFreeCamera(!on);  // the client's own switch, in this one process
        ASSERT_TRUE(read(of(client), stream, 100.0f));
        EXPECT_EQ(FreeCamera::getEnableFreeCamera(), on);
    }
}

TEST_F(FreeCameraReplication, EveryInfoIsPredictedLinearly) {
    for (const char* kind : {"spectator", "stillSpectator", "smoothSpectator"}) {
        SCOPED_TRACE(kind);
        FreeCamera* server = camera();
        FreeCamera* client = camera(kind);
        send(server, client, 0.0f, 1000.0f);
        send(server, client, 10.0f, 1100.0f);
        EXPECT_EQ(client->getAbsolutePosition(), Pos3(0, 0, 0)) << "only the first update is placed at once";
        // 100 ms behind: half way between the two snapshots.
        of(client).predict(1150.0f);
        EXPECT_NEAR(client->getAbsolutePosition().x, 5.0f, 1e-4f);
        // 100 ms past the newest at 100 units a second; beyond the extrapolation limit the newest shows.
        of(client).predict(1300.0f);
        EXPECT_NEAR(client->getAbsolutePosition().x, 20.0f, 1e-3f);
        of(client).predict(1100.0f + 100.0f + 1201.0f);
        EXPECT_NEAR(client->getAbsolutePosition().x, 10.0f, 1e-4f);
    }
}

TEST_F(FreeCameraReplication, AnEmptyUpdateAddsACopyOfTheNewestSnapshot) {
    FreeCamera* server = camera();
    FreeCamera* client = camera();
    send(server, client, 0.0f, 1000.0f);
    send(server, client, 10.0f, 1100.0f);
    BitStream empty = written(of(server), 0);
    EXPECT_EQ(bitsOf(empty), "0000");
    ASSERT_TRUE(read(of(client), empty, 1200.0f));
    EXPECT_EQ(of(client).getSnapshotCount(), 3);
    const FreeCameraUpdate& newest = of(client).snapshot(of(client).getNewestIndex());
    EXPECT_EQ(newest.time, 1200.0f);
    EXPECT_EQ(newest.position, Vec3(10, 0, 0));
    // The camera stands still from the newest snapshot on: no more extrapolation from the old speed.
    of(client).predict(1400.0f);
    EXPECT_NEAR(client->getAbsolutePosition().x, 10.0f, 1e-4f);
}

TEST_F(FreeCameraReplication, ADamagedUpdateChangesNothing) {
    FreeCamera* client = camera();
    client->setFollowedPlayerId(3);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    BitStream stream = fromBits(Bits().u(FCN::Position | FCN::FollowedPlayer, 4).u(0, 2).full(nan, 0, 0).s(9, 8));
    EXPECT_FALSE(read(of(client), stream, 10.0f));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"error reading data"});
    EXPECT_EQ(client->getFollowedPlayerId(), 3);
    EXPECT_TRUE(of(client).waitsForFirstUpdate());
}

}  // namespace
}  // namespace tarvos::test
