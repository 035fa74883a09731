/*
 * Checks how a perceived record ages and when it copies its object again, next to the real record
 * that reads the object live. Setting a time moves the perceived time on, but copies the position
 * only when the allowed difference since the last refresh is passed or the perception forces it.
 * Given a quality, the record dates that time back first. Security then depends on the age since
 * the perceived time and on the degeneration. The tests move the object or the clock and see which
 * values follow.
 */
#include "game/ai/world/Information.h"
#include "tests/game/ai/world/AIWorldTest.h"

#include <cmath>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// A tank of side 1 and side 2's perception of it, made at game time 0.
class InformationRecords : public AIWorldTest {
protected:
    // Each call makes a new object and overwrites the three members below, so they belong to the
    // latest call.
    InformationKnown& perceived(float degeneration = 10.0f) {
        FakeAITemplate& tank = make<FakeAITemplate>();
        tank.degeneration = degeneration;
        object = worldObject(Pos3(1, 0, 1));
        ai = aiObject(tank, object, 1);
        ai->init();
        handle = ai->getInformation(2);
        auto* known = dynamic_cast<InformationKnown*>(record(handle));
        EXPECT_NE(known, nullptr);
        return *known;
    }
    CompositeObject* object = nullptr;
    AIObject* ai = nullptr;
    unsigned int handle = 0;
};

TEST_F(InformationRecords, ARefreshWithinTheAllowedDifferenceOnlyMovesThePerceivedTime) {
    InformationKnown& known = perceived();
    EXPECT_EQ(Vec3(known.getPosition()), Vec3(1, 0, 1));
    object->setAbsolutePosition(Pos3(5, 0, 5));
    known.setTime(0.3f);
    EXPECT_EQ(Vec3(known.getPosition()), Vec3(1, 0, 1));
    EXPECT_FLOAT_EQ(known.getLastPerceivedTime(), 0.3f);
    EXPECT_FLOAT_EQ(known.getLastRefreshTime(), 0.0f);
    known.setTime(1.0f);
    EXPECT_EQ(Vec3(known.getPosition()), Vec3(5, 0, 5));
    EXPECT_TRUE(environment.objects(2).has(handle)) << "a refresh puts the perception into its side's grid";
}

// A template that allows two seconds between refreshes, perceived in the game's first second: the record
// still takes its first copy, and a forced refresh is taken even when the back-dated time lies before it.
TEST_F(InformationRecords, TheFirstAndForcedRefreshesHappenWhateverTheAllowedDifference) {
    FakeAITemplate& soldier = make<FakeAITemplate>();
    soldier.allowedTimeDiff = 2.0f;
    soldier.degeneration = 0.2f;
    object = worldObject(Pos3(1, 0, 1));
    ai = aiObject(soldier, object, 1);
    ai->init();
    auto* known = dynamic_cast<InformationKnown*>(record(ai->getInformation(2)));
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(Vec3(known->getPosition()), Vec3(1, 0, 1)) << "made at time 0, copied at once";
    object->setAbsolutePosition(Pos3(5, 0, 5));
    known->setTime(0.5f);
    EXPECT_EQ(Vec3(known->getPosition()), Vec3(1, 0, 1)) << "within the allowed difference";
    timer.gameTime = 1.5f;
    known->setTime(1.5f, 1.0f);
    EXPECT_EQ(Vec3(known->getPosition()), Vec3(5, 0, 5)) << "a perception of full quality forces a refresh";
    // The time is dated back by 1 / (quality x degeneration): 1.5 - 1 / (1.0 x 0.2) = -3.5. That
    // lies before the refresh at 0, so the two-second difference alone would not have let the copy
    // through.
    EXPECT_FLOAT_EQ(known->getLastRefreshTime(), -3.5f);
}

TEST_F(InformationRecords, APerceptionOfQualityDatesTheRecordBack) {
    InformationKnown& known = perceived(10.0f);
    timer.gameTime = 5.0f;
    const float security = known.getSecurity();
    ASSERT_GT(security, 0.0f);
    ASSERT_LT(security, 1.0f);
    // Handing in exactly the current security tests the boundary: a perception has to be better
    // than what the record still knows.
    known.setTime(5.0f, security);
    EXPECT_FLOAT_EQ(known.getLastPerceivedTime(), 0.0f) << "a quality not above the security changes nothing";
    // Full quality is above the security, so it is taken and dated 5 - 1 / (1.0 x 10) = 4.9.
    known.setTime(5.0f, 1.0f);
    EXPECT_FLOAT_EQ(known.getLastPerceivedTime(), 4.9f);
    EXPECT_FLOAT_EQ(known.getLastRefreshTime(), 4.9f);
}

// Degeneration 0 would give 0/0 and 1/(q x 0); a negative one keeps the formulas.
TEST_F(InformationRecords, SecurityStaysANumberForEveryDegeneration) {
    struct Case {
        float degeneration, now, security;
    };
    // The numbers fit 1 - age / degeneration held between 0 and 1: 10 at 10 gives 0, and -10 at 5
    // gives 1.5, held to 1. With degeneration 0 the record is sure at age 0 and worth nothing at
    // 0.5.
    for (const Case& c : {Case{0.0f, 0.0f, 1.0f}, Case{0.0f, 0.5f, 0.0f}, Case{-10.0f, 5.0f, 1.0f},
             Case{10.0f, 10.0f, 0.0f}, Case{10.0f, 0.0f, 1.0f}}) {
        InformationKnown& known = perceived(c.degeneration);
        EXPECT_FLOAT_EQ(known.getSecurity(c.now), c.security) << c.degeneration << " at " << c.now;
        // The record goes with its object, so known must not be used past this line.
        destroy(ai);
    }
    InformationKnown& known = perceived(0.0f);
    timer.gameTime = 3.0f;
    // With degeneration 0 there is no dating back, as 1 / (0.5 x 0) has no finite value; the
    // perceived time is the given 3.
    known.setTime(3.0f, 0.5f);
    EXPECT_FLOAT_EQ(known.getLastPerceivedTime(), 3.0f);
    EXPECT_FLOAT_EQ(known.getSecurity(3.0f), 1.0f);
}

TEST_F(InformationRecords, ViewsAttachOncePerTypeAndTheRealRecordReadsLive) {
    perceived();
    Information* truth = record(ai->getInformation(1));
    ASSERT_NE(truth, nullptr);
    EXPECT_EQ(truth->getInformationSort(), ISReal);
    object->setAbsolutePosition(Pos3(7, 0, 7));
    EXPECT_EQ(Vec3(truth->getPosition()), Vec3(7, 0, 7));
    EXPECT_FLOAT_EQ(truth->getSecurity(1000.0f), 1.0f);

    struct Bare : InformationPlugIn {
        Bare(int type) : InformationPlugIn(nullptr), type(type) {}
        int getType() const override { return type; }
        int type;
    };
    Bare again(IPTPhysical), outside(IPTCount);
    // The accepted view is on the heap and stays with the record; the two refused ones are locals,
    // which the record must not keep.
    EXPECT_TRUE(truth->addPlugIn(new Bare(IPTPhysical)));
    EXPECT_FALSE(truth->addPlugIn(&again));
    EXPECT_FALSE(truth->addPlugIn(&outside));
    EXPECT_EQ(truth->getViewMask(), 1u << IPTPhysical);
}

}  // namespace
}  // namespace tarvos::test
