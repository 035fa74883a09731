// The objective's networkable: position and completion, marked on change, 103 bits for both and 7 for the
// completion alone, applied on a client at once whatever the prediction mode, and refused when damaged.
#include "tests/world/replication/ObjectReplicationTest.h"
#include "world/game/objective/TimerObjective.h"
#include "world/object/ObjectTransform.h"
#include "world/replication/ObjectiveNetworkable.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvos::test {
namespace {

using ON = ObjectiveNetworkable;

class ObjectiveReplication : public ObjectReplicationTest {
protected:
    ObjectiveReplication() {
        defineTemplates(
            "ObjectTemplate.create TimerObjectiveTemplate clock\nObjectTemplate.setNetworkableInfo linear\n");
        // With a limit of 100 the completion is easy to follow: evaluating 25 gives 0.25, and a
        // second 25 brings it to 0.5.
        static_cast<TimerObjectiveTemplate*>(templates().getTemplate("clock"))->objectiveSettings().timeLimit = 100;
    }

    static ON& of(IObject* object) { return networkableOf<ON>(object); }
    // A clock whose present state is already in a snapshot. Without that last snapshot the first
    // mask a test asks for would also hold the placement made here.
    TimerObjective* clock(const Pos3& at = Pos3(4, 5, 6)) {
        auto* objective = spawn<TimerObjective>("clock");
        objective->setAbsolutePosition(at);
        snapshotMask(of(objective));
        return objective;
    }
};

TEST_F(ObjectiveReplication, PositionAndCompletionAreMarkedOnChange) {
    TimerObjective* objective = clock();
    EXPECT_EQ(snapshotMask(of(objective)), 0u);
    objective->evaluate(25.0f);
    // Taking a mask also stores the state it compared, so the completion marked here does not show
    // up again in the next mask, which holds the position alone.
    EXPECT_EQ(snapshotMask(of(objective)), ON::Completion);
    objective->setAbsolutePosition(Pos3(1, 1, 1));
    EXPECT_EQ(snapshotMask(of(objective)), ON::Position);
}

TEST_F(ObjectiveReplication, BothGroupsTake103BitsAndTheCompletionAlone7) {
    TimerObjective* objective = clock();
    objective->evaluate(50.0f);
    snapshotMask(of(objective));
    // The smallest update is 2 mask bits and 5 bits of completion. The position adds three floats
    // of 32 bits, and 7 + 96 gives the 103 of the full one.
    EXPECT_EQ(of(objective).getMinimumBitSize(), 7);
    EXPECT_EQ(bitsOf(written(of(objective), 0xFFFFFFFF)), golden::halfCompleteObjective(true));
    EXPECT_EQ(golden::halfCompleteObjective(true).size(), 103u);
    EXPECT_EQ(bitsOf(written(of(objective), ON::Completion)), golden::halfCompleteObjective(false));
}

TEST_F(ObjectiveReplication, EachBitCarriesItsGroupAloneAndIsAppliedAtOnce) {
    TimerObjective* server = clock();
    auto* client = spawn<TimerObjective>("clock");
    // Each call adds 10 of the 100, a completion step of 0.1. That is more than the quantisation
    // step of 2/31, about 0.065, so the change survives the 5 bits.
    const auto change = [&](float k) {
        server->setAbsolutePosition(Pos3(k, 0.5f, -k));
        server->evaluate(10.0f);
    };
    const auto groupOf = [](const ObjectiveUpdate& u, unsigned int bit) -> std::vector<float> {
        if (bit == ON::Position)
            return {u.position.x, u.position.y, u.position.z};
        return {u.completion};
    };
    // The completion travels in 5 bits: within one step of 2/31.
    expectEachBitCarriesItsGroupAlone(of(server), of(client), ON::kMaskBits, change, groupOf, 2.0f / 31.0f);
    // No prediction runs in this test, so the object can match its newest snapshot only if reading
    // the update applied it.
    const ObjectiveUpdate& newest = of(client).snapshot(of(client).getNewestIndex());
    EXPECT_EQ(client->getAbsolutePosition(), Pos3(newest.position.x, newest.position.y, newest.position.z));
    EXPECT_EQ(client->getStoredCompletion(), newest.completion);
    // Keeps the comparison above from passing merely because both completions are still 0.
    EXPECT_GT(newest.completion, 0.0f);
}

TEST_F(ObjectiveReplication, EveryUpdateIsAppliedAtOnceInEveryMode) {
    for (const char* mode : {"linear", "physics"}) {
        SCOPED_TRACE(mode);
        TimerObjective* server = clock();
        auto* client = spawn<TimerObjective>("clock");
        // Only the client copy changes its mode; the server keeps the template's linear info.
        of(client).mInfo = infos.getInfo(mode);
        // The update carries no rotation, so a turn made on the client has to survive both
        // updates.
        setRotation(client, Vec3(90, 0, 0));
        const Vec3 turned = getRotation(client);
        for (int i = 1; i <= 2; ++i) {
            server->evaluate(25.0f);
            server->setAbsolutePosition(Pos3(4, 5, 6.0f + i));
            snapshotMask(of(server));
            BitStream stream = written(of(server), 0xFFFFFFFF);
            // The read comes right before the checks, with no predict call between, so whatever
            // they see was applied by the read itself.
            ASSERT_TRUE(read(of(client), stream, 100.0f * i));
            EXPECT_EQ(client->getAbsolutePosition(), Pos3(4, 5, 6.0f + i));
            EXPECT_NEAR(getRotation(client).x, turned.x, 1e-3f) << "the rotation stays the client's";
        }
        // The completion arrives quantised to 5 bits: 2 x 23 / 31 - 1.
        EXPECT_NEAR(client->getStoredCompletion(), 0.48387f, 1e-5f);
        // Both updates must still be in the ring, one snapshot for each read.
        EXPECT_EQ(of(client).getSnapshotCount(), 2) << "the mode does not empty the ring";
    }
}

TEST_F(ObjectiveReplication, ADamagedUpdateChangesNothing) {
    TimerObjective* client = clock(Pos3(1, 2, 3));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first text is complete but has a NaN coordinate, and its completion of 30, about 0.94,
    // must not be applied either. The second announces a position and ends after one of its three
    // floats.
    for (const std::string& bits : {Bits().u(3, 2).full(nan, 0, 0).u(30, 5).text(), Bits().u(1, 2).f(7).text()}) {
        // Cleared for each text, since exactly one error is expected from each.
        capture.clear();
        BitStream stream = fromBits(bits);
        EXPECT_FALSE(read(of(client), stream, 10.0f));
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"error reading data"});
        EXPECT_EQ(client->getAbsolutePosition(), Pos3(1, 2, 3));
        EXPECT_EQ(client->getStoredCompletion(), 0.0f);
        // A refused update does not count as the first one, so the client goes on waiting for it.
        EXPECT_TRUE(of(client).waitsForFirstUpdate());
    }
}

}  // namespace
}  // namespace tarvos::test
