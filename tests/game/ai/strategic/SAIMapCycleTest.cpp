// A side's strategic map over whole cycles: which records of the grids count, the swap of buffers, the
// statistics handed to the strategic AI, and cycles spread over many small time slices that resume where
// they stopped and end as one uninterrupted cycle does.
#include "game/ai/api/InformationType.h"
#include "game/ai/strategic/SAIMap.h"
#include "tests/fakes/FakeStrategicMap.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::SAIMap;
using quor::tal2::Pos3;
using quor::tal2::Vec2;
using tarvos::test::FakeMapRecord;
using SC = StrategyCondition;

using tarvos::test::typeBit;
constexpr float kWholeCycle = 1.0e6f;

class SAIMapCycleTest : public ::testing::Test {
protected:
    SAIMapCycleTest() {
        for (SAIMap* each : {&map, &wide})
            each->setCounter(counter);
    }
    FakeMapRecord& place(int side, const Pos3& at, unsigned int types, float temperature, float security = 1.0f) {
        return records.place(side, at, types, temperature, security);
    }

    tarvos::test::MapRecords records;
    tarvos::test::FakeMapEnvironment& environment = records.environment;
    tarvos::test::FakeMapSAI sai{1};
    tarvos::test::SteppedCounter counter;
    SAIMap map{1, 1, 1, Vec2(0.0f, 0.0f), Vec2(100.0f, 100.0f), nullptr};
    SAIMap wide{1, 3, 4, Vec2(0.0f, 0.0f), Vec2(30.0f, 40.0f), nullptr};
};

TEST_F(SAIMapCycleTest, ACycleFillsTheBackBufferAndSwaps) {
    FakeMapRecord& radar = place(1, Pos3(10.0f, 0.0f, 10.0f), typeBit(ITRadar) | typeBit(ITGround), 4.0f, 0.5f);
    place(0, Pos3(50.0f, 0.0f, 50.0f), typeBit(ITSoldier) | typeBit(ITEditors), 2.0f);
    EXPECT_TRUE(map.update(&sai, kWholeCycle));
    EXPECT_EQ(map.getCurrentBuffer(), 1);
    // 0.75 x 4 at Radar, 0.75 x 2 at Editors; the neutral soldier joins no statistics.
    EXPECT_FLOAT_EQ(map.getTemperatureMap().at(0, 0), 4.5f);
    EXPECT_FLOAT_EQ(map.getStaticTemperatureMap().at(0, 0), 4.5f);
    // Both kinds of the record reached Top with its security.
    EXPECT_FLOAT_EQ(map.getSecurityMap().at(0, 0), 0.25f);
    EXPECT_FLOAT_EQ(map.getBalanceMap().at(0, 0), 2.0f);
    EXPECT_EQ(map.getStatusMap().at(0, 0), StatusMap::Owned);
    EXPECT_FLOAT_EQ(radar.getMapTemperature(), 3.0f);
    EXPECT_FLOAT_EQ(map.getFriendlyStates()[SC::SCSecurity], 0.5f);
    EXPECT_EQ(map.getFriendlyStates()[SC::SCInfantry], 0.0f);
    EXPECT_EQ(sai.statesUpdates, 1);
    EXPECT_EQ(sai.lastFriendly, map.getFriendlyStates());
    EXPECT_EQ(sai.lastHostile, map.getHostileStates());
    EXPECT_TRUE(map.getProgress().handles.empty());
    EXPECT_TRUE(map.getProgress().friendlyUnitCounts.empty());

    // The next cycle builds buffer 0 again; without records the owned square falls back to Neutral.
    environment.grids[1][0].handles.clear();
    environment.grids[0][0].handles.clear();
    EXPECT_TRUE(map.update(&sai, kWholeCycle));
    EXPECT_EQ(map.getCurrentBuffer(), 0);
    EXPECT_EQ(map.getTemperatureMap().at(0, 0), 0.0f);
    EXPECT_EQ(map.getStatusMap().at(0, 0), StatusMap::Neutral);
    EXPECT_EQ(sai.statesUpdates, 2);
}

TEST_F(SAIMapCycleTest, UnsureOwnRecordsLeaveTheGridAndOthersAreSkipped) {
    place(1, Pos3(1.0f, 0.0f, 1.0f), typeBit(ITRadar), 4.0f, 0.05f);   // own, unsure: dropped from the grid
    place(0, Pos3(1.0f, 0.0f, 1.0f), typeBit(ITRadar), 8.0f, 0.05f);   // neutral side keeps it: counts
    place(0, Pos3(1.0f, 0.0f, 1.0f), typeBit(ITRadar), 100.0f, 0.0f);  // no security at all
    place(0, Pos3(1.0f, 0.0f, 1.0f), typeBit(ITRadar) | typeBit(ITNoTemperature), 100.0f);
    environment.grids[0][1].handles.push_back(0x00050099u);  // stale
    EXPECT_TRUE(map.update(&sai, kWholeCycle));
    EXPECT_FLOAT_EQ(map.getTemperatureMap().at(0, 0), 6.0f);
    EXPECT_TRUE(environment.grids[1][0].handles.empty());
    EXPECT_EQ(environment.grids[0][0].handles.size(), 3u);
    EXPECT_EQ(environment.grids[0][1].handles.size(), 1u);
    EXPECT_EQ(environment.grids[0][0].listings, 1);
    EXPECT_EQ(environment.grids[0][1].listings, 1);
    EXPECT_EQ(environment.grids[1][1].listings, 1);
    EXPECT_EQ(environment.grids[2][0].listings, 0);
}

TEST_F(SAIMapCycleTest, ModifiersApplyFromTheNextRecordOn) {
    place(1, Pos3(1.0f, 0.0f, 1.0f), typeBit(ITRadar), 4.0f);
    strategic::TemperatureTreeModifiers doubled;
    doubled.nodeModifiers[TTNRadar] = 2.0f;
    map.setTemperatureTreeModifiers(&doubled);
    EXPECT_TRUE(map.update(&sai, kWholeCycle));
    EXPECT_FLOAT_EQ(map.getTemperatureMap().at(0, 0), 6.0f);
    map.setTemperatureTreeModifiers(nullptr);
    EXPECT_TRUE(map.update(&sai, kWholeCycle));
    EXPECT_FLOAT_EQ(map.getTemperatureMap().at(0, 0), 3.0f);
}

TEST_F(SAIMapCycleTest, SmallSlicesResumeAtPhaseAndRowAndEndAsOneWholeCycle) {
    for (int i = 0; i < 12; ++i)
        place(i % 3, Pos3(2.5f * i, 0.0f, 3.0f * i), typeBit(ITRadar) | typeBit(ITGround) | typeBit(ITAir), 1.0f + i);
    SAIMap whole(1, 3, 4, Vec2(0.0f, 0.0f), Vec2(30.0f, 40.0f), nullptr);
    ASSERT_TRUE(whole.update(&sai, kWholeCycle));

    // A slice of three counts: the start, a row, and the check before the next row.
    EXPECT_FALSE(wide.update(&sai, 0.003f));
    EXPECT_EQ(wide.getProgress().phase, 1);
    EXPECT_EQ(wide.getProgress().resumeIndex, 1);
    EXPECT_FALSE(wide.update(&sai, 0.003f));
    EXPECT_EQ(wide.getProgress().phase, 1);
    EXPECT_EQ(wide.getProgress().resumeIndex, 3);
    int calls = 2;
    while (!wide.update(&sai, 0.003f)) {
        ASSERT_LT(++calls, 1000);
        EXPECT_EQ(wide.getCurrentBuffer(), 0);
    }
    EXPECT_GT(calls, 20);
    EXPECT_EQ(wide.getCurrentBuffer(), 1);
    EXPECT_EQ(wide.getProgress().phase, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(wide.getTemperatureMap().at(x, y), whole.getTemperatureMap().at(x, y)) << x << " " << y;
            EXPECT_EQ(wide.getBalanceMap().at(x, y), whole.getBalanceMap().at(x, y));
            EXPECT_EQ(wide.getStatusMap().at(x, y), whole.getStatusMap().at(x, y));
            EXPECT_EQ(wide.getSecurityMap().at(x, y), whole.getSecurityMap().at(x, y));
        }
    for (int i = 0; i < SC::SCNone; ++i)
        EXPECT_EQ(wide.getHostileStates()[i], whole.getHostileStates()[i]) << i;
}

TEST_F(SAIMapCycleTest, ASpentBudgetStopsAtTheFirstCheck) {
    // With the deadline already reached every call stops at its first check.
    EXPECT_FALSE(map.update(&sai, 0.0f));
    EXPECT_EQ(map.getProgress().phase, 1);
    EXPECT_EQ(map.getProgress().resumeIndex, 0);
    EXPECT_FALSE(map.update(&sai, -5.0f));
    EXPECT_EQ(map.getProgress().phase, 1);
}

}  // namespace
