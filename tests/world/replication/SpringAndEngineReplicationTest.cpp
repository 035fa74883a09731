// The vehicle parts' networkables: springs mark only their position and reach a client only on a reset
// with the spring fix on; engines mark each of their ten groups, end every update with their count, apply
// what arrives at once, show their newest snapshot in every mode, clamp what they send and refuse a gear
// beyond the template's.
#include "tests/world/replication/ObjectReplicationTest.h"
#include "world/physics/EngineTemplate.h"
#include "world/physics/SpringTemplate.h"
#include "world/replication/EngineNetworkable.h"
#include "world/replication/SpringNetworkable.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tarvos::test {
namespace {

using EN = EngineNetworkable;

// A wheel on a cart; a motor whose x angles reach 8 (range 10) and z angles 2 (range 2.5), with four gears; an idle
// engine without rotation limits.
const char* const kParts = R"(ObjectTemplate.create Spring wheel
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create Engine motor
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.setMinRotation -8/0/-1
ObjectTemplate.setMaxRotation 4/0/2
ObjectTemplate.setNumberOfGears 4
ObjectTemplate.create Engine idle
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create Bundle cart
ObjectTemplate.hasMobilePhysics 1
ObjectTemplate.addTemplate wheel
)";

// Gives each test its parts from the templates above and a way to set or compare all ten groups of
// an engine in one call.
class SpringAndEngineReplication : public ObjectReplicationTest {
protected:
    SpringAndEngineReplication() { defineTemplates(kParts); }

    template <class K>
    static K& of(IObject* object) {
        return networkableOf<K>(object);
    }
    // A wheel on a cart of its own.
    Spring* wheel() { return static_cast<Spring*>(member(spawn<Bundle>("cart"), "wheel")); }
    // The cast result is used unchecked, so the object must have a spring's node; engineOf asks
    // the same of an engine.
    static PhysicsSpring& springOf(IObject* object) { return *dynamic_cast<PhysicsSpring*>(object->getPhysicsNode()); }
    static PhysicsEngine& engineOf(IObject* object) { return *dynamic_cast<PhysicsEngine*>(object->getPhysicsNode()); }
    // The engine's replicated state, one value per group.
    static std::vector<float> stateOf(Engine* engine) {
        // The order is that of the mask bits, so the value at an index belongs to the group 1u <<
        // index. The tests rely on this: 3 is the gear, 4 and 5 are the z and x angles, 9 is the
        // feedback.
        PhysicsEngine& node = engineOf(engine);
        return {engine->isActive() ? 1.0f : 0.0f, engine->isDisabled() ? 1.0f : 0.0f, node.getBraking() ? 1.0f : 0.0f,
            static_cast<float>(node.getGear()), engine->mRotation.z, engine->mRotation.x, engine->mRotationSpeed.z,
            node.getRpm(), node.getSteering(), node.getFeedback()};
    }
    // Every group of the server's engine set from k (disabled through the simple object's flag).
    static void setEngine(Engine* engine, int k) {
        // Neighbouring values of k flip all three switches and change every number. Up to k = 10,
        // the largest used, nothing is clamped: x reaches -5 of 10, z reaches 1 of 2.5 and the
        // gear stays within 0..4.
        PhysicsEngine& node = engineOf(engine);
        engine->setActive(k % 2 == 1);
        engine->mIsCriticallyDamaged = k % 2 == 0;
        engine->setDisabled(k % 2 == 0);
        node.setBraking(k % 2 == 1);
        node.setGear(k % 5);
        engine->mRotation = Vec3(-0.5f * k, 0, 0.1f * k);
        engine->mRotationSpeed = Vec3(0, 0, 0.2f * k);
        node.setRpm(0.1f * k);
        node.setSteering(-0.1f * k);
        node.setFeedback(0.05f * k);
    }
};

// The displacement has no mark of its own; it travels with the position.
TEST_F(SpringAndEngineReplication, ASpringMarksOnlyItsPosition) {
    Spring* wheel = this->wheel();
    EXPECT_EQ(of<SpringNetworkable>(wheel).getNewestIndex(), 1) << "init takes a snapshot";
    EXPECT_EQ(of<SpringNetworkable>(wheel).getGhostStateMask(), 0u);
    EXPECT_EQ(of<SpringNetworkable>(wheel).getMinimumBitSize(), 0);
    EXPECT_EQ(snapshotMask(of<SpringNetworkable>(wheel)), 0u);
    springOf(wheel).setDisplacement(Vec3(0, 0.1f, 0));
    EXPECT_EQ(snapshotMask(of<SpringNetworkable>(wheel)), 0u) << "displacement alone";
    wheel->setRelativePosition(Vec3(0.5f, -0.3f, 1));
    EXPECT_EQ(snapshotMask(of<SpringNetworkable>(wheel)), SpringNetworkable::Position);
}

// All three conditions come from the rows: the fix must be on and the update must be a reset,
// otherwise it is read successfully but leaves the wheel alone.
TEST_F(SpringAndEngineReplication, ASpringIsAppliedOnlyOnAResetWithTheSpringFix) {
    Spring* server = wheel();
    server->setRelativePosition(Vec3(0.5f, -0.3f, 1));
    springOf(server).setDisplacement(Vec3(0, 0.1f, 0));
    // A value the client must never show, as the feedback is not part of the update.
    springOf(server).setEngineFeedback(0.7f);
    snapshotMask(of<SpringNetworkable>(server));
    struct Row {
        bool fix;
        bool reset;
        bool applied;
    };
    for (const Row& row : {Row{true, true, true}, Row{false, true, false}, Row{true, false, false}}) {
        SCOPED_TRACE(std::to_string(row.fix) + std::to_string(row.reset));
        ScopedSlot fix(SpringNetworkable::globalUseSpringFix, row.fix);
        Spring* client = wheel();
        // A new client treats its first update as a reset. An empty one uses that up, so the
        // update under test is an ordinary one.
        if (!row.reset) {
            BitStream first = written(of<SpringNetworkable>(server), 0);
            ASSERT_TRUE(read(of<SpringNetworkable>(client), first, 50.0f));
        }
        // Differs from the server's 0.7 and from the 0 in the client's own snapshot, so the checks
        // below can tell which of the three the spring ended up with.
        springOf(client).setEngineFeedback(0.5f);
        BitStream stream = written(of<SpringNetworkable>(server), SpringNetworkable::Position);
        // One mask bit, then a 2-bit code before each vector: 2 + 3 x 12 = 38 for the position and
        // 2 + 3 x 8 = 26 for the displacement.
        EXPECT_EQ(stream.getBitSize(), 1u + 38u + 26u);  // high compression: 12 and 8 bits a component
        ASSERT_TRUE(read(of<SpringNetworkable>(client), stream, 100.0f));
        const Vec3 at = client->getRelativePosition();
        // The new wheel sits at x = 0 and the server's at 0.5, so x is still 0 exactly when
        // nothing was applied.
        EXPECT_EQ(at.x == 0.0f, !row.applied);
        if (row.applied) {
            EXPECT_NEAR(at.x, 0.5f, 0.002f);
            EXPECT_NEAR(at.y, -0.3f, 0.002f);
            EXPECT_NEAR(springOf(client).getDisplacement().y, 0.1f, 0.002f);
            // The scalar never travels: the client's own, from the snapshot init took.
            EXPECT_EQ(springOf(client).getEngineFeedback(), 0.0f);
        } else {
            EXPECT_EQ(springOf(client).getEngineFeedback(), 0.5f);
        }
    }
}

// Unlike a soldier's limbs and inputs, each engine value has a mask bit of its own, so a row may
// mark one bit only.
TEST_F(SpringAndEngineReplication, EachEngineChangeMarksItsOwnGroup) {
    struct Row {
        const char* what;
        std::function<void(Engine&)> change;
        unsigned int marked;
    };
    const Row rows[] = {
        {"nothing", [](Engine&) {}, 0},
        {"started", [](Engine& e) { e.setActive(true); }, EN::Running},
        {"disabled", [](Engine& e) { e.mIsCriticallyDamaged = true; }, EN::Disabled},
        {"braking", [](Engine& e) { engineOf(&e).setBraking(true); }, EN::Braking},
        {"shifted", [](Engine& e) { engineOf(&e).setGear(2); }, EN::Gear},
        {"throttle set", [](Engine& e) { e.mRotation.z = 0.5f; }, EN::AngleZ},
        {"steered", [](Engine& e) { e.mRotation.x = 1; }, EN::AngleX},
        {"setting the throttle", [](Engine& e) { e.mRotationSpeed.z = 0.3f; }, EN::SpeedZ},
        {"faster", [](Engine& e) { engineOf(&e).setRpm(0.4f); }, EN::Throttle},
        {"steering", [](Engine& e) { engineOf(&e).setSteering(0.2f); }, EN::DifferentialInput},
        {"loaded", [](Engine& e) { engineOf(&e).setFeedback(0.1f); }, EN::Feedback},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new motor for each row, so no change carries over into the next one.
        auto* motor = spawn<Engine>("motor");
        snapshotMask(of<EN>(motor));
        row.change(*motor);
        EXPECT_EQ(snapshotMask(of<EN>(motor)), row.marked);
    }
    auto* motor = spawn<Engine>("motor");
    // Updates skip this motor, so starting it marks nothing and no snapshot is taken: its newest
    // index is still 0.
    motor->updateFlags(OFIsDisabled, 0);
    motor->setActive(true);
    EXPECT_EQ(snapshotMask(of<EN>(motor)), 0u);
    EXPECT_EQ(of<EN>(motor).getNewestIndex(), 0);
}

// An update without any group is still 10 bits of mask and 32 bits of count.
TEST_F(SpringAndEngineReplication, TheSmallestEngineUpdateIsItsMaskAndItsCount) {
    auto* motor = spawn<Engine>("motor");
    EXPECT_EQ(of<EN>(motor).getMinimumBitSize(), 11);
    EXPECT_EQ(bitsOf(written(of<EN>(motor), 0)), golden::idleEngine(0));
    // Same state, same empty mask: only the count has moved on, from 0 to 1. It grows with each
    // update written, whether or not it carries anything.
    EXPECT_EQ(bitsOf(written(of<EN>(motor), 0)), golden::idleEngine(1));
    EXPECT_EQ(of<EN>(motor).getUpdateCounter(), 2u);
}

// The client is not new for each group, so what earlier rounds applied has to stay in place while
// a single group changes.
TEST_F(SpringAndEngineReplication, EachEngineGroupIsAppliedAtOnceAndOnlyIt) {
    auto* server = spawn<Engine>("motor");
    auto* client = spawn<Engine>("motor");
    for (int index = 0; index < EN::kMaskBits; ++index) {
        SCOPED_TRACE(index);
        // Index 1 gets k = 2, which disables the engine, index 2 gets k = 3, which brakes, and
        // index 3 gets gear 4, so the group under test always has something to show.
        setEngine(server, index + 1);
        snapshotMask(of<EN>(server));
        const std::vector<float> before = stateOf(client);
        // The y angle is never sent. Setting it to 5 shows whether the whole rotation was
        // replaced, which happens when either angle arrives and resets y to 0.
        client->mRotation.y = 5;
        BitStream stream = written(of<EN>(server), 1u << index);
        ASSERT_TRUE(read(of<EN>(client), stream, 100.0f + index));
        const std::vector<float> sent = stateOf(server), got = stateOf(client);
        for (int group = 0; group < EN::kMaskBits; ++group) {
            if (group == index)
                EXPECT_NEAR(got[group], sent[group], 2e-3f) << group;
            else if (!(index == 4 && group == 5) && !(index == 5 && group == 4))  // both angles go together
                EXPECT_EQ(got[group], before[group]) << group;
        }
        EXPECT_EQ(client->mRotation.y, index == 4 || index == 5 ? 0.0f : 5.0f);
    }
}

// No mode interpolates or extrapolates an engine: a prediction at any later time writes the newest
// snapshot to it again.
TEST_F(SpringAndEngineReplication, AnEngineShowsItsNewestSnapshotInEveryMode) {
    auto* server = spawn<Engine>("motor");
    setEngine(server, 3);
    snapshotMask(of<EN>(server));
    for (const char* mode : {"none", "linear", "cubic", "physics"}) {
        SCOPED_TRACE(mode);
        auto* client = spawn<Engine>("motor");
        of<EN>(client).mInfo = infos.getInfo(mode);
        setEngine(client, 4);
        // Without an update there is nothing to show, so the client keeps the gear 4 it was just
        // given.
        of<EN>(client).predict(50.0f);
        EXPECT_EQ(stateOf(client)[3], 4.0f) << "nothing before the first update";
        BitStream stream = written(of<EN>(server), 0xFFFFFFFF);
        ASSERT_TRUE(read(of<EN>(client), stream, 100.0f));
        // Overwrites what the read applied, so the values seen after the prediction can only come
        // from the snapshot.
        setEngine(client, 4);
        of<EN>(client).predict(5000.0f);
        std::vector<float> shown = stateOf(client), sent = stateOf(server);
        // 0.2 is the client's own 0.05 x 4; the server's feedback would be 0.15. The last entry is
        // then dropped from both lists before they are compared.
        EXPECT_NEAR(shown[9], 0.2f, 1e-6f) << "the feedback is not shown again";
        shown.pop_back();
        sent.pop_back();
        for (std::size_t group = 0; group < shown.size(); ++group)
            EXPECT_NEAR(shown[group], sent[group], 2e-3f) << group;
    }
}

// The sender limits what it writes, while the receiver checks what it reads and drops the whole
// update if the gear is out of range.
TEST_F(SpringAndEngineReplication, EngineValuesAreClampedAndAGearBeyondTheTemplatesIsRefused) {
    auto* server = spawn<Engine>("motor");
    auto* client = spawn<Engine>("motor");
    engineOf(server).setGear(7);
    server->mRotation = Vec3(-30, 0, 5);
    server->mRotationSpeed.z = -9;
    engineOf(server).setRpm(2);
    engineOf(server).setSteering(-1.5f);
    engineOf(server).setFeedback(std::numeric_limits<float>::quiet_NaN());
    snapshotMask(of<EN>(server));
    BitStream stream = written(of<EN>(server), 0xFFFFFFFF);
    ASSERT_TRUE(read(of<EN>(client), stream, 100.0f));
    const std::vector<float> got = stateOf(client);
    // Gear 7 becomes 4, x -30 becomes -10, z 5 becomes 2.5 and its speed -9 becomes -2.5. The
    // engine speed 2 and the steering -1.5 stop at 1.25 either way, and the NaN arrives as 0.
    const std::vector<float> clamped = {0, 0, 0, 4, 2.5f, -10, -2.5f, 1.25f, -1.25f, 0};
    for (std::size_t group = 0; group < got.size(); ++group)
        EXPECT_NEAR(got[group], clamped[group], 2e-3f) << group;

    // An engine without rotation limits sends its angles as the zero code.
    auto* idle = spawn<Engine>("idle");
    idle->mRotation = Vec3(3, 0, 3);
    snapshotMask(of<EN>(idle));
    EXPECT_EQ(bitsOf(written(of<EN>(idle), EN::AngleZ | EN::AngleX)),
        Bits().u(EN::AngleZ | EN::AngleX, 10).u(0, 16).u(0, 16).u(0, 32).text());

    // 0..4 takes 3 bits: a 6 there comes from no genuine server.
    setEngine(client, 1);
    const std::vector<float> before = stateOf(client);
    capture.clear();
    // The running bit is false and is read before the bad gear. Had it been applied straight away,
    // the client, which is running, would have stopped.
    BitStream damaged = fromBits(Bits().u(EN::Running | EN::Gear, 10).b(false).u(6, 3).u(9, 32));
    EXPECT_FALSE(read(of<EN>(client), damaged, 200.0f));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"error reading data"});
    EXPECT_EQ(stateOf(client), before);
    // The prediction brings back gear 4 from the first update in place of the gear 1 set above, so
    // the refused update never became a snapshot.
    of<EN>(client).predict(300.0f);
    EXPECT_EQ(stateOf(client)[3], 4.0f) << "the newest snapshot is still the last good one";
}

}  // namespace
}  // namespace tarvos::test
