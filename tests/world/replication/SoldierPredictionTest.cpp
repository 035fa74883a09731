// The soldier's prediction on a client: only the position while he stands on another object, the linear
// path (interpolation, extrapolation, the newest snapshot), the bracket's limits, the cubic path's four
// snapshots, the global mode's promotion, and the speed estimate of two snapshots of one time.
#include "tests/support/SoldierSetup.h"
#include "tests/world/replication/SoldierReplicationTest.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

class SoldierPrediction : public SoldierReplication {
protected:
    SoldierPrediction() : server(soldier()), client(clientSoldier()) {}

    // Snapshots of the server at the x positions, a turn angle of twice x, at the times.
    void sendAll(const std::vector<std::pair<float, float>>& snapshots, unsigned int mask = GWSN::Position | GWSN::Turn) {
        for (const auto& [x, time] : snapshots)
            send(server, client, x, 2.0f * x, time, mask);
    }
    void predictionMode(const char* info) { of(client).mInfo = infos.getInfo(info); }
    float x() const { return client->getAbsolutePosition().x; }
    float turn() const { return client->body().getAimYaw(); }

    GWSoldier* server;
    GWSoldier* client;
};

// The display time lies 100 ms behind the time predicted for; extrapolation reaches 1200 ms past the newest.
constexpr float kBehind = 100.0f;

TEST_F(SoldierPrediction, LinearInterpolatesExtrapolatesAndThenShowsTheNewest) {
    sendAll({{0.0f, 1000.0f}, {10.0f, 1100.0f}});
    EXPECT_EQ(x(), 0.0f) << "only the first update is placed at once";
    const struct {
        float display;
        float x, turn;
        int state;
    } rows[] = {{1050.0f, 5.0f, 10.0f, 2}, {1200.0f, 20.0f, 20.0f, 1}, {1100.0f + 1200.0f + 1.0f, 10.0f, 20.0f, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.display);
        of(client).predict(row.display + kBehind);
        EXPECT_NEAR(x(), row.x, 1e-3f);
        EXPECT_NEAR(turn(), row.turn, 5e-3f);
        EXPECT_EQ(of(client).mPredictionState, row.state);
    }
    // The speed between the two newest snapshots replaced the one received.
    EXPECT_NEAR(newestOf(client).positionalSpeed.x, 100.0f, 1e-2f);
}

TEST_F(SoldierPrediction, OnlyTheSpansBetweenOneAnd500MillisecondsAreInterpolated) {
    sendAll({{0.0f, 1000.0f}, {10.0f, 1500.0f}});
    of(client).predict(1250.0f + kBehind);
    EXPECT_NEAR(x(), 10.0f, 1e-4f) << "a span of 500 ms shows the newest snapshot";
    EXPECT_EQ(of(client).mPredictionState, 0);

    GWSoldier* other = clientSoldier();
    client = other;
    sendAll({{0.0f, 2000.0f}, {10.0f, 2001.0f}});
    of(client).predict(2000.5f + kBehind);
    EXPECT_NEAR(x(), 10.0f, 1e-4f) << "a span of 1 ms is taken whole";
    EXPECT_EQ(of(client).mPredictionState, 2);
}

TEST_F(SoldierPrediction, TwoSnapshotsOfOneTimeGiveNoSpeed) {
    sendAll({{0.0f, 1000.0f}, {10.0f, 1000.0f}});
    of(client).predict(1100.0f + kBehind);
    EXPECT_EQ(newestOf(client).positionalSpeed, Vec3(0, 0, 0));
    EXPECT_NEAR(x(), 10.0f, 1e-4f);
}

TEST_F(SoldierPrediction, CubicNeedsFourSnapshotsInsideTheRing) {
    predictionMode("cubic");
    sendAll({{0.0f, 1000.0f}, {10.0f, 1100.0f}, {20.0f, 1200.0f}});
    of(client).predict(1150.0f + kBehind);
    EXPECT_NEAR(x(), 20.0f, 1e-4f) << "three snapshots: the newest shows";
    sendAll({{30.0f, 1300.0f}, {40.0f, 1400.0f}});
    // Between 10 and 20 on the Hermite curve through 0 and 30: half way, with the tangents of 10 each.
    of(client).predict(1150.0f + kBehind);
    EXPECT_NEAR(x(), 15.0f, 1e-3f);
    EXPECT_NEAR(turn(), 30.0f, 5e-3f);
    // The span that ends at the newest snapshot is not interpolated either.
    of(client).predict(1350.0f + kBehind);
    EXPECT_NEAR(x(), 40.0f, 1e-4f);
}

TEST_F(SoldierPrediction, TheGlobalCubicModeMakesLinearSoldiersCubic) {
    sendAll({{0.0f, 1000.0f}, {10.0f, 1100.0f}, {20.0f, 1200.0f}});
    netManager->setGlobalPredictionMode(quor::tal2::io::PMCubic);
    of(client).predict(1150.0f + kBehind);
    EXPECT_NEAR(x(), 20.0f, 1e-4f);
    netManager->setGlobalPredictionMode(quor::tal2::io::PMLinear);
    of(client).predict(1150.0f + kBehind);
    EXPECT_NEAR(x(), 15.0f, 1e-3f);
}

TEST_F(SoldierPrediction, TheNewestShowsWithoutPredictionAndPhysicsIsLeftAlone) {
    sendAll({{0.0f, 1000.0f}, {10.0f, 1100.0f}});
    nodeOf(client).setPositionalSpeed(Vec3(3, 0, 0));
    predictionMode("physics");
    of(client).predict(1050.0f + kBehind);
    EXPECT_EQ(x(), 0.0f);
    EXPECT_EQ(nodeOf(client).getPositionalSpeed(), Vec3(3, 0, 0));
    predictionMode("none");
    of(client).predict(1050.0f + kBehind);
    EXPECT_EQ(x(), 10.0f);
    EXPECT_EQ(nodeOf(client).getPositionalSpeed(), Vec3(0, 0, 0));
}

TEST_F(SoldierPrediction, StandingOnAnObjectOnlyThePositionFollows) {
    // Full updates carry the on-object bit; each applies at once.
    const auto standing = [](float x) {
        return Bits().u(GWSN::Position | GWSN::PositionalAcceleration, 14).b(true).u(0, 2).full(x, 0, 0).u(3, 2).u(0, 36);
    };
    for (const auto& [x, time] : {std::pair{0.0f, 1000.0f}, {10.0f, 1100.0f}}) {
        BitStream stream = fromBits(standing(x));
        ASSERT_TRUE(read(of(client), stream, time));
        EXPECT_EQ(this->x(), x);
    }
    SoldierSetup(client).aimYaw(33.0f);
    setRotation(client, Vec3(90, 0, 0));
    const Vec3 turned = getRotation(client);
    for (const auto& [display, wanted] : {std::pair{1050.0f, 5.0f}, {1200.0f, 20.0f}, {5000.0f, 10.0f}}) {
        SCOPED_TRACE(display);
        of(client).predict(display + kBehind);
        EXPECT_NEAR(x(), wanted, 1e-3f);
        EXPECT_EQ(turn(), 33.0f);
        EXPECT_NEAR(getRotation(client).x, turned.x, 1e-3f);
    }
}

}  // namespace
}  // namespace tarvos::test
