// The rotational bundle's networkable: which change marks which group, what a template's inputs let travel
// bit for bit, values brought into their fields, tiny values read as 0, and the prediction that crosses
// the seam at 180 degrees.
#include "tests/world/replication/ObjectReplicationTest.h"
#include "world/replication/RotationalBundleNetworkable.h"
#include "world/template/RotationalBundle.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvos::test {
namespace {

using RBN = RotationalBundleNetworkable;

// A turret turned by yaw, a sight that springs back, a mount on all three axes whose roll has no speed.
const char* const kBundles = R"(ObjectTemplate.create RotationalBundle turret
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.setInputToYaw 1
ObjectTemplate.setMaxSpeed 2/1/1
ObjectTemplate.create RotationalBundle sight
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.setInputToYaw 1
ObjectTemplate.setAutomaticReset 1
ObjectTemplate.create RotationalBundle mount
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.setInputToYaw 1
ObjectTemplate.setInputToPitch 2
ObjectTemplate.setInputToRoll 3
ObjectTemplate.setMaxSpeed 1/1/0
ObjectTemplate.rememberExcessInput 1
)";

class RotationalBundleReplication : public ObjectReplicationTest {
protected:
    RotationalBundleReplication() { defineTemplates(kBundles); }

    static RBN& of(IObject* object) { return networkableOf<RBN>(object); }
    static const RotationalBundleUpdate& newestOf(IObject* object) {
        return of(object).snapshot(of(object).getNewestIndex());
    }
    // The server's bundle at the yaw arrives at the client at the time.
    void arrive(RotationalBundle* server, RotationalBundle* client, float time, float yaw, float speed = 0.0f) {
        // Sets the yaw and its speed and leaves the other axes as they are. The snapshot has to
        // follow these lines, so that the update carries the new values.
        server->mRotation.x = yaw;
        server->mRotationSpeed.x = speed;
        snapshotMask(of(server));
        BitStream stream = written(of(server), 0xFFFFFFFF);
        // A fatal failure leaves only this helper; the calling test runs on after it.
        ASSERT_TRUE(read(of(client), stream, time));
    }
};

TEST_F(RotationalBundleReplication, EachChangeMarksItsOwnGroup) {
    struct Row {
        const char* what;
        std::function<void(RotationalBundle&)> change;
        unsigned int marked;
    };
    // The rows use the mount because all seven of its groups may travel. A yaw of 370 is marked
    // since it is stored as 10, which still differs from the 0 before it.
    const Row rows[] = {
        {"nothing", [](RotationalBundle&) {}, 0},
        {"yawed", [](RotationalBundle& b) { b.mRotation.x = 10; }, RBN::AngleX},
        {"pitched", [](RotationalBundle& b) { b.mRotation.y = -10; }, RBN::AngleY},
        {"rolled", [](RotationalBundle& b) { b.mRotation.z = 5; }, RBN::AngleZ},
        {"yawing", [](RotationalBundle& b) { b.mRotationSpeed.x = 1; }, RBN::SpeedX},
        {"pitching", [](RotationalBundle& b) { b.mRotationSpeed.y = 1; }, RBN::SpeedY},
        {"rolling", [](RotationalBundle& b) { b.mRotationSpeed.z = 1; }, RBN::SpeedZ},
        {"excess yaw input", [](RotationalBundle& b) { b.mExcessInput.x = 3; }, RBN::ExcessInput},
        {"excess pitch input", [](RotationalBundle& b) { b.mExcessInput.y = 3; }, 0},  // the yaw's travels
        {"yawed to 370", [](RotationalBundle& b) { b.mRotation.x = 370; }, RBN::AngleX},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto* mount = spawn<RotationalBundle>("mount");
        // Takes in the starting state, so the mask after the change holds that change alone.
        snapshotMask(of(mount));
        row.change(*mount);
        EXPECT_EQ(snapshotMask(of(mount)), row.marked);
    }
    auto* mount = spawn<RotationalBundle>("mount");
    mount->mRotation.x = 370;
    snapshotMask(of(mount));
    EXPECT_EQ(newestOf(mount).angles.x, 10.0f) << "stored within a turn";
    // With this flag updated the bundle takes no further snapshot: the yaw moves to 20, yet the
    // mask is 0 and the newest index stays where it was.
    mount->updateFlags(OFIsDisabled, 0);
    mount->mRotation.x = 20;
    const int newest = of(mount).getNewestIndex();
    EXPECT_EQ(snapshotMask(of(mount)), 0u);
    EXPECT_EQ(of(mount).getNewestIndex(), newest);
}

TEST_F(RotationalBundleReplication, OnlyTheAxesBoundToAnInputTravel) {
    // Only yaw has an input here, so pitch and roll are left out altogether. The sight, which
    // resets itself, sends its angle but no speed.
    EXPECT_EQ(of(spawn("turret")).getSendFilter(), RBN::AngleX | RBN::SpeedX);
    EXPECT_EQ(of(spawn("sight")).getSendFilter(), RBN::AngleX);
    EXPECT_EQ(of(spawn("mount")).getSendFilter(), 0x7Fu);
    // The ghost mask lacks 0x40, the excess input, and keeps the three angles and three speeds.
    EXPECT_EQ(of(spawn("mount")).getGhostStateMask(), 0x3Fu);
    for (const char* name : {"turret", "sight"}) {
        SCOPED_TRACE(name);
        auto* bundle = spawn<RotationalBundle>(name);
        // All three axes get values, so a pitch or roll that slipped through would lengthen the
        // bits.
        bundle->mRotation = Vec3(90, 30, 30);
        bundle->mRotationSpeed = Vec3(8, 1, 1);
        snapshotMask(of(bundle));
        const bool speeds = std::string(name) == "turret";
        Bits bits;
        // The angle maps -180 to 180 onto 0 to 65535: (90 + 180) / 360 x 65535 is 49151.25, cut to
        // 49151. The speed maps -32 to 32 the same way: (8 + 32) / 64 x 65535 gives 40959. The
        // mask is 0x9 with a speed and 0x1 without.
        bits.u(speeds ? 0x9 : 0x1, 7).u(49151, 16);  // 90 of 180
        if (speeds)
            bits.u(40959, 16);  // 8 of 16 x 2
        EXPECT_EQ(bitsOf(written(of(bundle), 0xFFFFFFFF, nullptr, true)), bits.text());
    }
}

TEST_F(RotationalBundleReplication, ValuesAreBroughtIntoTheirFieldsAndTinyOnesArriveAsZero) {
    auto* server = spawn<RotationalBundle>("mount");
    // An angle unchanged since the networkable was made still travels within a turn.
    server->mRotation = Vec3(400, -10, 0);
    server->mRotationSpeed = Vec3(100, 0.0004f, 5);  // above 16 x 1; tiny; an axis of maximum speed 0
    // Beyond what the field can hold; the client ends up with 41.
    server->mExcessInput.x = 50;
    // Run again after the fields are set, so these values become the networkable's starting state
    // and are not seen as a change.
    of(server).init(server);
    BitStream stream = written(of(server), 0xFFFFFFFF);
    EXPECT_EQ(bitsOf(stream), golden::clampedBundle());
    auto* client = spawn<RotationalBundle>("mount");
    ASSERT_TRUE(read(of(client), stream, 100.0f));
    // The first update is applied at once.
    EXPECT_NEAR(client->mRotation.x, 40.0f, 0.01f);
    // The yaw speed of 100 is cut to 16 times the maximum speed of 1. The roll's maximum is 0, so
    // its 5 becomes 0 whatever the input.
    EXPECT_EQ(client->mRotationSpeed, Vec3(16, 0, 0));
    EXPECT_EQ(client->mExcessInput.x, 41.0f);
    // Over -16 to 16 the value 0.0004 becomes step 32768 of 65535, which reads back as about
    // 0.00024. The angles have no step at exactly 0 either, but their nearest is about -0.0027,
    // too large to be taken for 0.
    EXPECT_EQ(newestOf(client).speeds.y, 0.0f) << "0.0004 arrives as 0.00024, below 0.001";
    EXPECT_NE(newestOf(client).angles.z, 0.0f) << "0 arrives as -180/65535, above 0.001";
}

TEST_F(RotationalBundleReplication, EachBitCarriesItsGroupAlone) {
    auto* server = spawn<RotationalBundle>("mount");
    auto* client = spawn<RotationalBundle>("mount");
    // The first full update is applied in a way of its own, so it is sent before the groups are
    // tried one by one.
    BitStream first = written(of(server), 0xFFFFFFFF);
    ASSERT_TRUE(read(of(client), first, 100.0f));
    const auto change = [&](float k) {
        server->mRotation = Vec3(10 * k, -5 * k, 3 * k);
        // The roll speed stays 0 because the mount's maximum there is 0, and any other value would
        // arrive as 0. The other speeds stay small, since 16 is the most they can carry.
        server->mRotationSpeed = Vec3(0.25f * k, -0.5f * k, 0);
        server->mExcessInput.x = 2 * k;
    };
    const auto groupOf = [](const RotationalBundleUpdate& u, unsigned int bit) -> std::vector<float> {
        // The axis bits lie next to each other, so shifting AngleX or SpeedX by the axis gives the
        // bit for pitch and roll. Whatever matches neither is the excess input.
        for (int axis = 0; axis < 3; ++axis) {
            if (bit == (RBN::AngleX << axis))
                return {u.angles[axis]};
            if (bit == (RBN::SpeedX << axis))
                return {u.speeds[axis]};
        }
        return {u.excessInput};
    };
    expectEachBitCarriesItsGroupAlone(of(server), of(client), RBN::kMaskBits, change, groupOf, 0.02f);
}

TEST_F(RotationalBundleReplication, LinearPredictionCrossesTheSeamTheShortWay) {
    auto* server = spawn<RotationalBundle>("turret");
    auto* client = spawn<RotationalBundle>("turret");
    arrive(server, client, 1000, 179);
    // From 179 to -179 is 2 degrees across the seam but 358 the other way round; plain
    // interpolation of the numbers would swing the turret through 0.
    arrive(server, client, 1100, -179);
    struct Row {
        float now;
        float yaw;
    };
    // The view lags 100 ms, so 1150 shows the state at 1050: half of the 2 degrees, 180. The times
    // are not in rising order, so the result cannot depend on the prediction before it. At 1175
    // the yaw is 180.5, not -179.5, so a shown angle may pass 180.
    for (const Row& row : {Row{1150, 180}, Row{1175, 180.5f}, Row{1125, 179.5f}}) {
        of(client).predict(row.now);
        EXPECT_NEAR(client->mRotation.x, row.yaw, 0.01f) << row.now;
    }
    // Extrapolated by the change between the two newest snapshots.
    arrive(server, client, 1200, -170, 1);
    of(client).predict(1350.0f);  // 50 ms past the newest, half the 100 ms between them
    // The yaw went from -179 to -170, 9 degrees in 100 ms, and half of that is added again. The
    // speed went from 0 to 1 and so reads 1.5.
    EXPECT_NEAR(client->mRotation.x, -170.0f + 4.5f, 0.02f);
    EXPECT_NEAR(client->mRotationSpeed.x, 1.5f, 0.01f);

    // Snapshots 500 ms apart: the newest shows.
    arrive(server, client, 1700, -100);
    // The time shown is 1450, halfway between the snapshots at 1200 and 1700. Interpolating would
    // give -135, but across a gap this long the newest yaw, -100, is taken instead.
    of(client).predict(1550.0f);
    EXPECT_NEAR(client->mRotation.x, -100.0f, 0.01f);
}

TEST_F(RotationalBundleReplication, OnlyLinearAndNoPredictionTurnTheBundle) {
    struct Row {
        const char* mode;
        io::PredictionMode global;
        float yaw;
    };
    // The linear row expects 15 because 1150 less the 100 ms lag is halfway between yaw 10 and yaw
    // 20. It runs under a cubic global mode, so the bundle's own info decides.
    const Row rows[] = {{"linear", io::PMCubic, 15}, {"none", io::PMLinear, 20}, {"cubic", io::PMLinear, -1},
        {"physics", io::PMLinear, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        netManager->setGlobalPredictionMode(row.global);
        auto* server = spawn<RotationalBundle>("turret");
        auto* client = spawn<RotationalBundle>("turret");
        of(client).mInfo = infos.getInfo(row.mode);
        arrive(server, client, 1000, 10);
        arrive(server, client, 1100, 20);
        // A yaw neither snapshot nor anything between them can give, so the cubic and physics rows
        // prove that predict left the bundle alone.
        client->mRotation.x = -1;
        of(client).predict(1150.0f);
        EXPECT_NEAR(client->mRotation.x, row.yaw, 0.01f);
    }
}

}  // namespace
}  // namespace tarvos::test
