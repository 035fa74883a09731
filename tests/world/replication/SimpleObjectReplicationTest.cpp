// The simple object's networkable: which change marks which group, its ghost and full updates bit for bit,
// every group's way to a client object (with and without physics, armour and local extras), and the
// values a writer clamps and a reader refuses.
#include "io/file/System.h"
#include "tests/world/replication/ObjectReplicationTest.h"
#include "world/object/ObjectTransform.h"
#include "world/replication/SimpleObjectNetworkable.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tarvos::test {
namespace {

using Update = SimpleObjectUpdate;
using SON = SimpleObjectNetworkable;

// A crate with a mobile body and armour, a rock with neither.
const char* const kCrates = R"(ObjectTemplate.create SimpleObject crate
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.hasMobilePhysics 1
ObjectTemplate.hasArmor 1
ObjectTemplate.maxHitPoints 100
ObjectTemplate.hitPoints 100
ObjectTemplate.create SimpleObject rock
ObjectTemplate.setNetworkableInfo linear
)";

class SimpleObjectReplication : public ObjectReplicationTest {
protected:
    // Both templates are defined before a test body runs, so each test can spawn "crate" and
    // "rock" by name straight away.
    SimpleObjectReplication() { defineTemplates(kCrates); }

    static SON& of(IObject* object) { return networkableOf<SON>(object); }
    // The result of the query is dereferenced at once, as is the body in nodeOf, so both helpers
    // take only objects made from the crate template. A rock must be kept away from them, which
    // the tests do with a condition such as `parts`.
    static IArmor& armourOf(IObject* object) {
        return *static_cast<IArmor*>(object->queryComponent(IID_IArmor, IID_IArmor));
    }
    static IPhysicsNode& nodeOf(IObject* object) { return *object->getPhysicsNode(); }
    // Looks the newest index up again on each call, so it follows the ring as snapshots are added.
    // Fetch it anew after an update instead of holding on to the reference.
    static const Update& newestOf(IObject* object) { return of(object).snapshot(of(object).getNewestIndex()); }
    // The server's crate at (1.5, -2, 1024), unturned, awake, 57 of 100 hit points, team 2.
    SimpleObject* serverCrate() {
        // The golden bits of the ghost update and the 57 and 2 that end the full update's golden
        // depend on these values. A change here has to be carried over to them.
        SimpleObject* crate = spawn("crate");
        crate->setAbsolutePosition(Pos3(1.5f, -2.0f, 1024.0f));
        armourOf(crate).setHitPoints(57.0f);
        crate->mSpawnTeam = 2;
        // Takes the crate's state into a snapshot before a test writes an update from it; the
        // returned mask is of no interest here.
        snapshotMask(of(crate));
        return crate;
    }
};

// Each row prepares a fresh crate, takes a snapshot as the reference, makes one change and
// compares the mask of the second snapshot. A mask with an extra bit fails just as one with a
// missing bit does.
TEST_F(SimpleObjectReplication, EachChangeMarksItsOwnGroup) {
    struct Row {
        const char* what;
        std::function<void(SimpleObject&)> before, change;
        unsigned int marked;
    };
    auto nothing = [](SimpleObject&) {};
    // The return type is spelled out because a lambda without it would return by value and not
    // hand out the object's own body. The rows' lambdas capture this one by reference, so it has
    // to be declared before them and outlive them.
    auto node = [](SimpleObject& o) -> IPhysicsNode& { return nodeOf(&o); };
    // The two hit point rows show that whole points are compared, rounded up: 99.2 and 99.8 both
    // count as 100 and mark nothing, while 99.8 to 100.5 goes from 100 to 101 and marks the group.
    const Row rows[] = {
        {"nothing moved", nothing, nothing, 0},
        {"moved", nothing, [](SimpleObject& o) { o.setAbsolutePosition(Pos3(0, 0, 1)); }, SON::Position},
        {"turned", nothing, [](SimpleObject& o) { setRotation(&o, Vec3(90, 0, 0)); }, SON::Rotation},
        {"turned, then still", [](SimpleObject& o) { setRotation(&o, Vec3(30, 10, 0)); }, nothing, 0},
        {"speed", nothing, [&](SimpleObject& o) { node(o).setPositionalSpeed(Vec3(1, 0, 0)); }, SON::PositionalSpeed},
        {"turning", nothing, [&](SimpleObject& o) { node(o).setRotationalSpeed(Vec3(0, 1, 0)); }, SON::RotationalSpeed},
        {"pushed", nothing, [&](SimpleObject& o) { node(o).setPositionalAcceleration(Vec3(0, 0, 2)); },
            SON::PositionalAcceleration},
        {"twisted", nothing, [&](SimpleObject& o) { node(o).setRotationalAcceleration(Vec3(3, 0, 0)); },
            SON::RotationalAcceleration},
        {"dragged", nothing, [&](SimpleObject& o) { node(o).setPositionalFriction(Vec3(0, 4, 0)); },
            SON::PositionalFriction},
        {"braked", nothing, [&](SimpleObject& o) { node(o).setRotationalFriction(Vec3(0, 0, 5)); },
            SON::RotationalFriction},
        {"a sleeping body wakes", [&](SimpleObject& o) { node(o).setIsSleeping(); },
            [&](SimpleObject& o) { node(o).setIsAwake(); }, SON::Sleeping},
        {"99.2 to 99.8 hit points", [](SimpleObject& o) { armourOf(&o).setHitPoints(99.2f); },
            [](SimpleObject& o) { armourOf(&o).setHitPoints(99.8f); }, 0},
        {"99.8 to 100.5 hit points", [](SimpleObject& o) { armourOf(&o).setHitPoints(99.8f); },
            [](SimpleObject& o) { armourOf(&o).setHitPoints(100.5f); }, SON::HitPoints},
        {"joined team 2", nothing, [](SimpleObject& o) { o.mSpawnTeam = 2; }, SON::Team},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SimpleObject* crate = spawn("crate");
        row.before(*crate);
        // This mask is dropped on purpose: it holds what the spawn and `before` changed. Without
        // this call those changes would show up in the mask checked below.
        snapshotMask(of(crate));
        row.change(*crate);
        EXPECT_EQ(snapshotMask(of(crate)), row.marked);
    }

    // Without a body or armour only the transformation and the team count.
    SimpleObject* rock = spawn("rock");
    rock->setAbsolutePosition(Pos3(0, 3, 0));
    rock->mSpawnTeam = 1;
    EXPECT_EQ(snapshotMask(of(rock)), SON::Position | SON::Team);

    // An object skipped by updates takes no snapshot.
    SimpleObject* crate = spawn("crate");
    crate->updateFlags(OFIsDisabled, 0);
    crate->setAbsolutePosition(Pos3(9, 9, 9));
    // Kept because a mask of 0 alone would not tell a skipped object from one that took a snapshot
    // without changes; the unmoved index does.
    const int newest = of(crate).getNewestIndex();
    EXPECT_EQ(snapshotMask(of(crate)), 0u);
    EXPECT_EQ(of(crate).getNewestIndex(), newest);
}

TEST_F(SimpleObjectReplication, ATrembleUnderHalfAStepMarksNothingButACreepGoesOnceItAddsUp) {
    // The ghosts' step is half a millimetre: at rest a body trembles by micrometres, which no client could see.
    SimpleObject* tank = spawn("crate");
    tank->setAbsolutePosition(Pos3(694.0f, 29.945446f, 724.0f));
    snapshotMask(of(tank));
    // Floats near 30 lie about 0.000002 apart, so these heights are only a step or two of the
    // number format away from the first one.
    for (float y : {29.945444f, 29.945447f, 29.945446f}) {
        tank->setAbsolutePosition(Pos3(694.0f, y, 724.0f));
        EXPECT_EQ(snapshotMask(of(tank)), 0u) << y;
        // The comparison runs against the position last kept, not against the previous frame's. If
        // an unmarked frame replaced the kept position, a slow creep would stay below the
        // threshold in every frame and never be sent.
        EXPECT_EQ(newestOf(tank).position.y, 29.945446f) << "the snapshot keeps the position it took";
        EXPECT_EQ(tank->getAbsolutePosition().y, y) << "the body stays where its physics left it";
    }
    // A tenth of a millimetre a frame: each third frame's position is past a quarter millimetre from the kept one.
    SimpleObject* crate = spawn("crate");
    crate->setAbsolutePosition(Pos3(10.0f, 0.0f, 0.0f));
    snapshotMask(of(crate));
    // Frame 3 is 0.3 mm from the kept 10.0 and marks, which makes 10.0003 the kept position.
    // Frames 4 and 5 are 0.1 and 0.2 mm from that, and frame 6 is 0.3 mm away and marks again.
    const unsigned int expected[] = {0, 0, SON::Position, 0, 0, SON::Position};
    for (int frame = 1; frame <= 6; ++frame) {
        // Computed from the frame number and not added up, so rounding errors do not pile up over
        // the frames.
        crate->setAbsolutePosition(Pos3(10.0f + 0.0001f * static_cast<float>(frame), 0.0f, 0.0f));
        EXPECT_EQ(snapshotMask(of(crate)), expected[frame - 1]) << "frame " << frame;
    }
    EXPECT_NEAR(newestOf(crate).position.x, 10.0006f, 1e-5f);
}

TEST_F(SimpleObjectReplication, AGhostUpdateCarriesFiveGroupsWithSixteenBitRotations) {
    SimpleObject* crate = serverCrate();
    // Five bits of this mask are set: 0, 1, 4, 7 and 10. It limits the update written below to
    // those groups.
    EXPECT_EQ(of(crate).getGhostStateMask(), 0x493u);
    EXPECT_EQ(of(crate).getMinimumBitSize(), 10);
    BitStream stream = written(of(crate), 0xFFFFFFFF & of(crate).getGhostStateMask());
    EXPECT_EQ(bitsOf(stream), golden::simpleObjectGhost());
}

TEST_F(SimpleObjectReplication, AFullUpdateSendsEveryGroupAgainstTheBaseline) {
    SimpleObject* crate = serverCrate();
    // Replaces the helper's position, so that the baseline holds round numbers and the differences
    // sent later are easy to work out by hand.
    crate->setAbsolutePosition(Pos3(10, 20, 30));
    snapshotMask(of(crate));
    BaseLineData acknowledged;
    // Records the state at (10, 20, 30) before the crate changes. The later update is written as
    // differences from this record.
    ASSERT_TRUE(of(crate).getBaseLine(acknowledged));
    EXPECT_EQ(acknowledged.mFillCount, 100);

    crate->setAbsolutePosition(Pos3(10.25f, 20, 29.5f));
    nodeOf(crate).setPositionalSpeed(Vec3(1, 0, 0));
    nodeOf(crate).setRotationalSpeed(Vec3(0, 0.5f, 0));
    snapshotMask(of(crate));
    BaseLineData sent = acknowledged;
    // The fill count is also the place where the record is looked up. Set back to 0, it makes the
    // writer start at the record just stored and move on by its 100, which the check after writing
    // confirms.
    sent.mFillCount = 0;
    BitStream stream = written(of(crate), 0xFFFFFFFF, &sent, true);
    EXPECT_EQ(sent.mFillCount, 100);
    const auto zeros = [](Bits& bits) -> Bits& { return bits.u(3, 2).u(0, 36); };  // class 3, nothing moved
    Bits golden;
    golden.u(0x7FF, 11);
    // 1 / 0.0005 in single precision lies just below 2000: a quarter metre is 499 quanta, half a metre -999.
    golden.u(3, 2).s(499, 12).s(0, 12).s(-999, 12);
    golden.b(false).u(0x80000000u, 32).u(0x80000000u, 32).u(0x80000000u, 32);
    golden.u(3, 2).s(999, 12).s(0, 12).s(0, 12);  // positional speed against the baseline's (0.001)
    zeros(golden);                                // positional acceleration
    golden.u(3, 2).s(0, 12).s(499, 12).s(0, 12);  // rotational speed
    zeros(zeros(zeros(golden)));                  // rotational acceleration, both frictions
    // The last three groups carry their values as they are, not as differences: awake, 57 hit
    // points in seven bits and team 2 in two bits.
    golden.b(false).u(57, 7).u(2, 2);
    EXPECT_EQ(bitsOf(stream), golden.text());

    // The client reads against its copy of the same baseline.
    SimpleObject* client = spawn("crate");
    // The reader needs its own copy, rewound in the same way, because reading moves the fill count
    // as writing does.
    BaseLineData received = acknowledged;
    received.mFillCount = 0;
    ASSERT_TRUE(read(of(client), stream, 1000.0f, false, &received, true));
    EXPECT_EQ(received.mFillCount, 100);
    // The client gets back the whole quanta that were sent, not the server's exact values: 10 +
    // 499 * 0.0005 = 10.2495, and for z 30 - 999 * 0.0005 = 29.5005. The speed is 999 * 0.001 =
    // 0.999.
    EXPECT_NEAR(newestOf(client).position.x, 10.2495f, 1e-4f);
    EXPECT_NEAR(newestOf(client).position.z, 29.5005f, 1e-4f);
    EXPECT_NEAR(newestOf(client).positionalSpeed.x, 0.999f, 1e-6f);

    // A baseline without room for the record writes and reads nothing.
    sent.mFillCount = 413;
    BitStream none(64);
    EXPECT_FALSE(of(crate).getNetUpdate(none, &sent, 0xFFFFFFFF, 3, true));
    EXPECT_EQ(none.getBitSize(), 0u);
    EXPECT_FALSE(of(crate).getBaseLine(sent));
    EXPECT_EQ(sent.mFillCount, 413);
}

// The values of one group in a snapshot.
std::vector<float> simpleGroupOf(const Update& u, unsigned int bit) {
    auto v = [](const Vec3& x) { return std::vector<float>{x.x, x.y, x.z}; };
    // Every group comes back as a list of floats, so one comparison with one tolerance serves
    // vectors, the quaternion, flags and counts alike. A bit without a case of its own is treated
    // as the team, so a new group needs its case here.
    switch (bit) {
    case SON::Rotation:
        return {u.rotation.x, u.rotation.y, u.rotation.z, u.rotation.w};
    case SON::Position:
        return v(u.position);
    case SON::PositionalSpeed:
        return v(u.positionalSpeed);
    case SON::RotationalSpeed:
        return v(u.rotationalSpeed);
    case SON::HitPoints:
        return {static_cast<float>(u.hitPoints)};
    case SON::PositionalAcceleration:
        return v(u.positionalAcceleration);
    case SON::RotationalAcceleration:
        return v(u.rotationalAcceleration);
    case SON::Sleeping:
        return {u.sleeping ? 1.0f : 0.0f};
    case SON::PositionalFriction:
        return v(u.positionalFriction);
    case SON::RotationalFriction:
        return v(u.rotationalFriction);
    default:
        return {static_cast<float>(u.team)};
    }
}

TEST_F(SimpleObjectReplication, EveryGroupReachesTheClientAsItsPartsAllow) {
    struct Variant {
        const char* templateName;
        bool keepLocalExtras;
    };
    for (const Variant& variant : {Variant{"crate", true}, Variant{"crate", false}, Variant{"rock", false}}) {
        SCOPED_TRACE(
            std::string(variant.templateName) + (variant.keepLocalExtras ? " keeping" : " taking") + " local extras");
        // The rock has no body and no armour, so this guards each use of nodeOf and armourOf
        // below.
        const bool parts = std::string(variant.templateName) == "crate";
        SimpleObject* server = spawn(variant.templateName);
        SimpleObject* client = spawn(variant.templateName);
        of(client).mKeepLocalExtras = variant.keepLocalExtras;
        // Gives every group a value that differs between neighbouring k, so a group that travels
        // when it should not can be noticed. Sleep alternates with odd and even k, and the team
        // runs through 0 to 3, which is all its two bits can hold.
        auto changeServer = [&](float k) {
            Mat4 m;
            m.setIdentity();
            setRotateYDeg(m, 20.0f * k);
            m.at(3) = Vec3(k, 2 * k, -k);
            setTransformation(server, m);
            if (parts) {
                IPhysicsNode& node = nodeOf(server);
                node.setPositionalSpeed(Vec3(k, 0, 0));
                node.setRotationalSpeed(Vec3(0, k, 0));
                node.setPositionalAcceleration(Vec3(0, 0, k));
                node.setRotationalAcceleration(Vec3(k, k, 0));
                node.setPositionalFriction(Vec3(0, k, k));
                node.setRotationalFriction(Vec3(k, 0, k));
                node.setSleepiness(static_cast<int>(k) % 2 ? 0 : 50);
                armourOf(server).setHitPoints(10.0f * k);
            }
            server->mSpawnTeam = static_cast<signed char>(static_cast<int>(k) % 4);
        };

        // The first update is a reset: the client takes the transformation and the body's state at once.
        changeServer(1);
        snapshotMask(of(server));
        BitStream first = written(of(server), 0xFFFFFFFF, nullptr, true);
        ASSERT_TRUE(read(of(client), first, 100.0f, false, nullptr, true));
        const Mat4 shown = getTransformation(client);
        const Mat4 sent = getTransformation(server);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(shown(i), sent(i), 1e-5f) << i;
        EXPECT_EQ(client->mSpawnTeam, 1);
        if (parts) {
            EXPECT_NEAR(nodeOf(client).getRotationalFriction().z, 1.0f, 1e-3f);
            // At k = 1 the server's body has sleepiness 0 and sleeps. A client that keeps its
            // local extras stays awake and at the template's 100 hit points; the other one falls
            // asleep and takes the 10.
            EXPECT_EQ(nodeOf(client).isSleeping(), !variant.keepLocalExtras);
            EXPECT_EQ(armourOf(client).getHitPoints(), variant.keepLocalExtras ? 100.0f : 10.0f);
        }

        // Then each bit carries its group and only it, into a new snapshot; without parts only the mask of
        // their bits travels.
        const auto bare = [&](unsigned int bit) {
            // The groups an object without parts can still send. The other bits are set in the
            // mask but no data follows them.
            return parts || bit == SON::Rotation || bit == SON::Position || bit == SON::Team;
        };
        expectEachBitCarriesItsGroupAlone(of(server), of(client), SON::kMaskBits, changeServer, simpleGroupOf, 2e-3f,
            bare);
        if (!parts)
            EXPECT_EQ(written(of(server), SON::PositionalSpeed | SON::HitPoints).getBitSize(), 11u) << "only the mask";
        // Hit points and team take effect with every update; the rest waits for prediction.
        EXPECT_EQ(client->mSpawnTeam, 12 % 4);
        if (parts)
            EXPECT_EQ(armourOf(client).getHitPoints(), variant.keepLocalExtras ? 100.0f : 60.0f);
    }
}

TEST_F(SimpleObjectReplication, HitPointsAreClampedToTheFieldAndRefusedAboveIt) {
    SimpleObject* server = spawn("crate");
    SimpleObject* client = spawn("crate");
    of(client).mKeepLocalExtras = false;
    // 99.5 of 99.5 rounds up to 100 but the field ends at 99; a negative value sends 0.
    for (const auto& [hitPoints, sent] : {std::pair{99.5f, 99u}, {-5.0f, 0u}}) {
        // Both sides get the same maximum, since it sets the highest value the writer sends and
        // the reader accepts. Here that is 99.
        armourOf(server).setMaxHitPoints(99.5f);
        armourOf(client).setMaxHitPoints(99.5f);
        armourOf(server).setHitPoints(hitPoints);
        snapshotMask(of(server));
        BitStream stream = written(of(server), SON::HitPoints);
        EXPECT_EQ(bitsOf(stream), Bits().u(SON::HitPoints, 11).u(sent, 7).text());
        ASSERT_TRUE(read(of(client), stream, 10.0f));
        EXPECT_EQ(armourOf(client).getHitPoints(), static_cast<float>(sent));
    }

    // Nothing of a damaged update is applied, and the ring stays as it was.
    armourOf(client).setHitPoints(50.0f);
    const int newest = of(client).getNewestIndex();
    const int count = of(client).getSnapshotCount();
    // The 120 fits into seven bits, so only the check against the maximum can refuse it. The team
    // that follows it shows whether part of a refused update gets applied. The other two fail on a
    // value that is not a number and on a stream that ends after one of three coordinates.
    const std::string refused[] = {
        Bits().u(SON::HitPoints | SON::Team, 11).u(120, 7).u(1, 2),  // above 99
        Bits().u(SON::Position, 11).u(0, 2).full(1, std::numeric_limits<float>::quiet_NaN(), 0),
        Bits().u(SON::Position, 11).u(0, 2).f(1),  // cut short
    };
    for (const std::string& bits : refused) {
        // Emptied for each stream, so that the check below sees exactly one message from this
        // read.
        capture.clear();
        BitStream stream = fromBits(bits);
        EXPECT_FALSE(read(of(client), stream, 20.0f));
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"error reading data"});
        EXPECT_EQ(armourOf(client).getHitPoints(), 50.0f);
        EXPECT_EQ(client->mSpawnTeam, 0);
        EXPECT_EQ(of(client).getNewestIndex(), newest);
        EXPECT_EQ(of(client).getSnapshotCount(), count);
    }
    // A refused first update leaves the next one the first.
    SimpleObject* fresh = spawn("crate");
    // This crate still has the template's maximum of 100, and 120 lies above that as well. Had the
    // refused update counted as the first, the next one would no longer be applied as a reset.
    BitStream damaged = fromBits(refused[0]);
    EXPECT_FALSE(read(of(fresh), damaged, 5.0f));
    EXPECT_TRUE(of(fresh).waitsForFirstUpdate());
}

TEST_F(SimpleObjectReplication, TheExactReceiveTimeIsKeptOnlyWhileDiagnosticsAreCollected) {
    // The unary plus turns the lambda into a plain function pointer. The fixed 12.5 can be held
    // exactly by a float, so the test may compare for equality.
    ScopedSlot clock(
        io::exactTime, +[] { return 12.5; });
    SimpleObject* server = serverCrate();
    SimpleObject* client = spawn("crate");
    for (bool collected : {false, true}) {
        netManager->setDumpNetworkDebugStats(collected);
        // The team alone is enough, since the receive time belongs to the snapshot and not to a
        // group. The same server state can be sent in both rounds.
        BitStream stream = written(of(server), SON::Team);
        ASSERT_TRUE(read(of(client), stream, 10.0f));
        EXPECT_EQ(newestOf(client).exactTime, collected ? 12.5f : 0.0f);
    }
}

}  // namespace
}  // namespace tarvos::test
