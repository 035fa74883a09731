// How a client shows a remote simple object between updates (interpolation 100 ms, extrapolation
// 1200 ms): the newest snapshot, linear and cubic interpolation, extrapolation and its limit, the global
// mode's promotion of linear to cubic, physics, and the body's sleep.
#include "tests/world/replication/ObjectReplicationTest.h"
#include "world/object/ObjectTransform.h"
#include "world/replication/SimpleObjectNetworkable.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using SON = SimpleObjectNetworkable;

const char* const kBodies = R"(ObjectTemplate.create SimpleObject crate
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.hasMobilePhysics 1
ObjectTemplate.create SimpleObject rock
ObjectTemplate.setNetworkableInfo linear
)";

class SimpleObjectPrediction : public ObjectReplicationTest {
protected:
    SimpleObjectPrediction() { defineTemplates(kBodies); }

    static SON& of(IObject* object) { return networkableOf<SON>(object); }
    // A server and a client object of the template, the client predicting with the info's mode.
    void pair(const std::string& templateName, const std::string& mode) {
        server = spawn(templateName);
        client = spawn(templateName);
        of(client).mInfo = infos.getInfo(mode);
    }
    // The server's object at x, turned by the yaw, with the speed, arrives at the client at the time.
    void arrive(float time, float x, float yaw = 0.0f, const Vec3& speed = Vec3(0, 0, 0)) {
        Mat4 m;
        m.setIdentity();
        setRotateYDeg(m, yaw);
        m.at(3) = Vec3(x, 1, 2);
        setTransformation(server, m);
        if (IPhysicsNode* node = server->getPhysicsNode())
            node->setPositionalSpeed(speed);
        snapshotMask(of(server));
        BitStream stream = written(of(server), SON::Position | SON::Rotation | SON::PositionalSpeed);
        ASSERT_TRUE(read(of(client), stream, time));
    }
    float shownX() { return getTransformation(client).at(3).x; }

    SimpleObject* server = nullptr;
    SimpleObject* client = nullptr;
};

TEST_F(SimpleObjectPrediction, LinearModeInterpolatesWithinHalfASecond) {
    pair("crate", "linear");
    of(client).predict(5000.0f);
    EXPECT_EQ(of(client).mPredictionState, -1) << "nothing before the first update";
    arrive(1000, 0);
    arrive(1100, 10);
    arrive(1200, 20, 90);
    of(client).predict(1250.0f);  // shows 1150
    EXPECT_FLOAT_EQ(shownX(), 15.0f);
    EXPECT_NEAR(getRotation(client).x, 45.0f, 1e-2f);
    EXPECT_EQ(of(client).mPredictionState, 2);

    // Snapshots 600 ms apart around the display time: the newest shows.
    pair("crate", "linear");
    arrive(1000, 0);
    arrive(1600, 60);
    of(client).predict(1400.0f);
    EXPECT_EQ(shownX(), 60.0f);
    EXPECT_EQ(of(client).mPredictionState, 0);
}

TEST_F(SimpleObjectPrediction, LinearModeExtrapolatesForAtMostTheLimitThenShowsTheNewest) {
    pair("crate", "linear");
    arrive(1000, 0);
    arrive(1100, 10, 0, Vec3(7, 0, 0));  // the received speed gives way to the speed between the snapshots
    struct Row {
        float now;
        float x;
        int state;
    };
    for (const Row& row : {Row{1700, 60, 1}, Row{2400, 130, 1}, Row{2401, 10, 0}}) {
        SCOPED_TRACE(row.now);
        of(client).predict(row.now);
        EXPECT_NEAR(shownX(), row.x, 1e-3f);
        EXPECT_EQ(of(client).mPredictionState, row.state);
        EXPECT_NEAR(client->getPhysicsNode()->getPositionalSpeed().x, 100.0f, 1e-3f);
    }
}

TEST_F(SimpleObjectPrediction, CubicModeNeedsFourSnapshotsAndOnlyTheSimpleObjectFollowsTheGlobalMode) {
    struct Row {
        const char* info;
        io::PredictionMode global;
        int snapshots;
        float x;
    };
    // Snapshots at 1000, 1100, 1200 and 1300 ms at x = 0, 10, 40, 100; shown at 1150.
    const Row rows[] = {
        {"linear", io::PMLinear, 4, 25.0f},
        {"cubic", io::PMLinear, 4, 18.75f},  // the Hermite curve through 0, 10, 40, 100
        {"linear", io::PMCubic, 4, 18.75f},
        {"linear", io::PMNone, 4, 25.0f},
        {"linear", io::PMUsePhysics, 4, 25.0f},
        {"none", io::PMCubic, 4, 100.0f},
        {"cubic", io::PMLinear, 3, 40.0f},
    };
    const float xs[] = {0, 10, 40, 100};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.info) + " " + std::to_string(row.global) + " " + std::to_string(row.snapshots));
        netManager->setGlobalPredictionMode(row.global);
        pair("crate", row.info);
        for (int i = 0; i < row.snapshots; ++i)
            arrive(1000.0f + 100.0f * i, xs[i]);
        of(client).predict(1250.0f);
        EXPECT_FLOAT_EQ(shownX(), row.x);
    }
}

TEST_F(SimpleObjectPrediction, CubicExtrapolationScalesTheReceivedSpeedByTheShareOfTheLimit) {
    pair("crate", "cubic");
    arrive(1200, 40);
    arrive(1300, 50, 0, Vec3(12, 0, 0));
    const int state = of(client).mPredictionState;
    of(client).predict(2000.7f);  // shows 1900 (whole milliseconds): 600 of 1200 ms past the newest
    EXPECT_NEAR(shownX(), 56.0f, 1e-2f);
    of(client).predict(2601.0f);
    EXPECT_EQ(shownX(), 50.0f);
    EXPECT_EQ(of(client).mPredictionState, state) << "cubic mode leaves the prediction state";

    // Cubic mode moves an object without a body too; linear mode does not.
    pair("rock", "cubic");
    arrive(1000, 0);
    arrive(1100, 10);
    client->setAbsolutePosition(Pos3(-5, 0, 0));
    of(client).predict(5000.0f);
    EXPECT_EQ(shownX(), 10.0f);
    of(client).mInfo = infos.getInfo("linear");
    client->setAbsolutePosition(Pos3(-5, 0, 0));
    of(client).predict(5000.0f);
    EXPECT_EQ(shownX(), -5.0f);
}

TEST_F(SimpleObjectPrediction, PhysicsModeAppliesEachUpdateAndLeavesTheRestToTheBody) {
    pair("crate", "physics");
    arrive(1000, 0, 0, Vec3(3, 0, 0));
    arrive(1100, 10, 0, Vec3(4, 0, 0));
    EXPECT_EQ(shownX(), 10.0f);
    EXPECT_NEAR(client->getPhysicsNode()->getPositionalSpeed().x, 4.0f, 1e-3f);
    EXPECT_EQ(of(client).getSnapshotCount(), 1);
    client->setAbsolutePosition(Pos3(3, 0, 0));
    of(client).predict(1150.0f);
    EXPECT_EQ(shownX(), 3.0f);
}

TEST_F(SimpleObjectPrediction, NoPredictionShowsTheNewestAndKeepsOnlyTheSpeed) {
    pair("crate", "none");
    arrive(1000, 0);
    arrive(1100, 10, 0, Vec3(4, 0, 0));
    IPhysicsNode& node = *client->getPhysicsNode();
    node.setPositionalSpeed(Vec3(5, 0, 0));
    node.setRotationalSpeed(Vec3(1, 1, 1));
    node.setPositionalFriction(Vec3(2, 2, 2));
    of(client).predict(1120.0f);
    EXPECT_EQ(shownX(), 10.0f);
    EXPECT_EQ(node.getRotationalSpeed(), Vec3(0, 0, 0));
    EXPECT_EQ(node.getPositionalFriction(), Vec3(0, 0, 0));
    EXPECT_EQ(node.getPositionalSpeed(), Vec3(5, 0, 0));
}

TEST_F(SimpleObjectPrediction, TheBodySleepsWhenTheNewestSnapshotSleepsOrTheObjectIsDistant) {
    pair("crate", "none");
    IPhysicsNode& node = *client->getPhysicsNode();
    struct Row {
        bool sleeping;
        bool distant;
    };
    for (const Row& row : {Row{true, false}, Row{false, true}, Row{false, false}}) {
        server->getPhysicsNode()->setSleepiness(row.sleeping ? 0 : 50);
        snapshotMask(of(server));
        BitStream stream = written(of(server), SON::Sleeping);
        ASSERT_TRUE(read(of(client), stream, 1000.0f));
        of(client).mDistant = row.distant;
        node.setSleepiness(7);
        of(client).predict(1000.0f);
        EXPECT_EQ(node.isSleeping(), row.sleeping || row.distant);
    }
}

}  // namespace
}  // namespace tarvos::test
