// One record's contribution to a side's strategic map (allegiance, occupancy, the kinds' nodes and
// statistics), the square under a position, and the status rules of a square.
#include "game/ai/api/InformationType.h"
#include "game/ai/strategic/SAIMap.h"
#include "tests/fakes/FakeStrategicMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::MapInformation;
using quor::gw::ai::strategic::SAIMap;
using quor::tal2::Vec2;
using quor::tal2::Vec3;
using SC = StrategyCondition;
using S = StatusMap;

using tarvos::test::typeBit;

// Feeds hand-built records through SAIMap::updateInformation and reads back what they left behind:
// the temperatures of one square, the friendly and hostile statistics and the balance map. Each
// test of the fixture gets a fresh 4 x 4 map, so the expected numbers follow from the starting
// values and that test's own record. The record's side decides whether friendly or hostile values
// change, and its type bits decide which kinds contribute. The square lookup, the status rule and
// the clearing of the statistics are called directly, the last two without the fixture.
class SAIMapTest : public ::testing::Test {
protected:
    // A unit of the side at the square (1, 2) with battle strengths 1 to 6 and strategic strengths 4 and 2.
    MapInformation unit(int side, unsigned int types) {
        // Occupied, mobile view and speed keep their defaults here; a test that needs them sets
        // them itself. A record left unoccupied is weighed with 0.75 instead of 1.
        MapInformation info;
        info.position = quor::tal2::Pos3(1.5f, 0.0f, 2.5f);
        info.side = side;
        info.types = types | typeBit(ITUnit);
        info.temperature = 2.0f;
        info.security = 0.5f;
        info.unitView = true;
        // The six values differ, so a battle statistic of 3, 4 or 6 shows which slot it was read
        // from. Their sum, 21, is the full weight.
        for (int k = 0; k < 6; ++k)
            info.battleStrengths[k] = static_cast<float>(k + 1);
        info.strategicStrengths[0] = 4.0f;
        info.strategicStrengths[1] = 2.0f;
        return info;
    }
    // The tests write to buffer 1, hence the default; buffer 0 is asked for only to show that it
    // was left alone.
    float top(int buffer = 1) const { return map.getSquare(buffer, 1, 2).getTemperature(TTNTop); }
    float stored(int node) const { return map.getSquare(1, 1, 2).getTemperature(node); }

    tarvos::test::FakeMapSAI sai{1};
    // Squares are 1 x 1, so the position (1.5, 2.5) falls in square (1, 2). To this map a record
    // of side 1 is friendly, one of side 2 hostile.
    SAIMap map{1, 4, 4, Vec2(0.0f, 0.0f), Vec2(4.0f, 4.0f), nullptr};
};

TEST_F(SAIMapTest, SquareOfAPosition) {
    struct Case {
        float x, z;
        bool inside;
        int sx, sy;
    };
    // Far beyond the range of int. Converting such a value to an integer is undefined in C++, so
    // the range has to be checked while it is still a float.
    const float huge = 1.0e12f;
    // The lower limit lies one square outside the grid, exclusive: -0.5 still gives 0, -1.0 is
    // refused. The upper limit is exclusive too: 3.99 gives 3, 4.0 is outside. NaN compares false
    // with everything, so a check that only looks for "too small" or "too large" would let it
    // through. The indices in the refused rows are not compared.
    const Case cases[] = {
        {0.0f, 0.0f, true, 0, 0},
        {3.99f, 2.5f, true, 3, 2},
        {-0.5f, 1.0f, true, 0, 1},  // less than a square before the minimum corner
        {-1.0f, 1.0f, false, 0, 0},
        {4.0f, 1.0f, false, 0, 0},
        {1.0f, huge, false, 0, 0},
        {-huge, 1.0f, false, 0, 0},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f, false, 0, 0},
    };
    for (const Case& c : cases) {
        int x = -7, y = -7;
        EXPECT_EQ(map.getSquareId(x, y, Vec3(c.x, 0.0f, c.z)), c.inside) << c.x << " " << c.z;
        if (c.inside) {
            EXPECT_EQ(x, c.sx);
            EXPECT_EQ(y, c.sy);
        } else {
            // A refused position must leave the caller's index as it was, here the -7 from before
            // the call.
            EXPECT_EQ(x, -7);
        }
    }
    // With equal corners a square has no extent. Dividing by it would give NaN at 5.0, minus
    // infinity at 4.5 and plus infinity at 6.0, and all three have to be refused.
    SAIMap flat(1, 1, 1, Vec2(5.0f, 5.0f), Vec2(5.0f, 5.0f), nullptr);
    for (float at : {5.0f, 4.5f, 6.0f}) {
        int x = 0, y = 0;
        EXPECT_FALSE(flat.getSquareId(x, y, Vec3(at, 0.0f, at))) << at;
    }
}

TEST_F(SAIMapTest, FriendlyGroundUnitRaisesFriendlyNodesAndItsStatistics) {
    // Set before the record is added, because the speed is judged during the update: 12 against 10
    // puts the whole 21 into SCFastAttack.
    map.setFastThreshold(10.0f);
    MapInformation info = unit(1, typeBit(ITGround));
    info.mobileView = true;
    info.maxSpeed = 12.0f;
    info.strengthType = CSTHeavyArmour;
    info.occupied = true;
    map.updateInformation(info, &sai, 1);
    // Occupied: factor 1, weights summing to 21.
    EXPECT_FLOAT_EQ(stored(TTNFriendly), 21.0f);
    EXPECT_FLOAT_EQ(stored(TTNDynamic), 21.0f);
    // The friendly and the dynamic node both hold 21, yet the top is 21 and not 42: the same
    // contribution is not counted twice there.
    EXPECT_FLOAT_EQ(top(), 21.0f);
    EXPECT_FLOAT_EQ(stored(TTNHostile), 0.0f);
    // The update also writes the temperature it added back into the caller's record.
    EXPECT_FLOAT_EQ(info.mapTemperature, 21.0f);
    const float* states = map.getFriendlyStates(1);
    EXPECT_FLOAT_EQ(states[SC::SCAntiAir], 6.0f);
    EXPECT_FLOAT_EQ(states[SC::SCAntiTank], 3.0f);
    EXPECT_FLOAT_EQ(states[SC::SCHeavyAttack], 3.0f);
    EXPECT_FLOAT_EQ(states[SC::SCFastAttack], 21.0f);
    // Security starts at 1, so 0.5 shows that the record's own security took effect.
    EXPECT_FLOAT_EQ(states[SC::SCSecurity], 0.5f);
    // The mean of the two strategic strengths: (4 + 2) / 2 = 3.
    EXPECT_FLOAT_EQ(states[SC::SCAverageStrategicStrength], 3.0f);
    EXPECT_FLOAT_EQ(states[SC::SCAttackStrategicStrength], 4.0f);
    EXPECT_FLOAT_EQ(states[SC::SCDefenceStrategicStrength], 2.0f);
    // A friendly unit raises the balance by 2, the value of its second strategic strength. The
    // hostile unit in a later test lowers it by 4, the value of the first.
    EXPECT_FLOAT_EQ(map.getBalanceMap(1).at(1, 2), 2.0f);
    EXPECT_FLOAT_EQ(map.getHostileStates(1)[SC::SCAntiAir], 0.0f);
    // The current buffer stays as it was.
    EXPECT_FLOAT_EQ(top(0), 0.0f);
}

TEST_F(SAIMapTest, UnsetFastThresholdCountsNoUnitAsFast) {
    MapInformation info = unit(1, typeBit(ITGround));
    info.mobileView = true;
    info.maxSpeed = 1.0e30f;
    map.updateInformation(info, &sai, 1);
    EXPECT_EQ(map.getFriendlyStates(1)[SC::SCFastAttack], 0.0f);
    // The threshold is infinite until it is set, which is why even a speed of 1.0e30 does not
    // count as fast.
    EXPECT_TRUE(std::isinf(map.getFastThreshold()));
}

TEST_F(SAIMapTest, HostileNavalUnitGoesToHostileNodesAndSubtractsBalance) {
    MapInformation info = unit(2, typeBit(ITNaval) | typeBit(ITTransportation) | typeBit(ITAirfield));
    info.mobileView = true;
    info.strengthType = CSTNavalArmour;
    info.battleStrengths[1] = -8.0f;  // a negative strength counts as none
    map.updateInformation(info, &sai, 1);
    // Not occupied: factor 0.75 on weights summing to 19, and the airfield's plain 2 x 0.75.
    EXPECT_FLOAT_EQ(stored(TTNHostile), 14.25f);
    EXPECT_FLOAT_EQ(stored(TTNStatic), 1.5f);
    EXPECT_FLOAT_EQ(top(), 15.75f);
    const float* states = map.getHostileStates(1);
    EXPECT_FLOAT_EQ(states[SC::SCHeavyNaval], 4.0f);
    // The statistics take the plain sum, 21 - 2 = 19, without the 0.75 that scales the
    // temperature.
    EXPECT_FLOAT_EQ(states[SC::SCNaval], 19.0f);
    EXPECT_FLOAT_EQ(states[SC::SCAntiAir], 6.0f);
    // For this naval record with the transport and airfield bits, these two are counts of one, not
    // sums of strength.
    EXPECT_FLOAT_EQ(states[SC::SCLCVP], 1.0f);
    EXPECT_FLOAT_EQ(states[SC::SCCarrier], 1.0f);
    EXPECT_FLOAT_EQ(map.getBalanceMap(1).at(1, 2), -4.0f);
}

TEST_F(SAIMapTest, NeutralRecordFollowsTheSquaresStatusAndTouchesNoStatistics) {
    // Buffer 0's statuses start Neutral: a neutral record counts as hostile there.
    MapInformation info = unit(0, typeBit(ITAir) | typeBit(ITArtillery) | typeBit(ITTargetTemperature));
    map.updateInformation(info, &sai, 1);
    EXPECT_FLOAT_EQ(stored(TTNFriendly), 0.0f);
    // Air and artillery weighted 0.75 x 21 each, the target temperature 0.75 x 2.
    EXPECT_FLOAT_EQ(stored(TTNHostile), 33.0f);
    // The hostile node's 33 is 15.75 + 15.75 + 1.5, but the strategic strengths of a neutral
    // record do not move the balance.
    EXPECT_FLOAT_EQ(map.getBalanceMap(1).at(1, 2), 0.0f);
    for (const float* states : {map.getFriendlyStates(1), map.getHostileStates(1)}) {
        EXPECT_EQ(states[SC::SCAir], 0.0f);
        EXPECT_EQ(states[SC::SCArtillery], 0.0f);
        EXPECT_EQ(states[SC::SCSecurity], 1.0f);
    }
}

TEST_F(SAIMapTest, KindsWithoutTemperatureAddNone) {
    MapInformation info = unit(1, typeBit(ITTransportation) | typeBit(ITSoldier));
    map.updateInformation(info, &sai, 1);
    EXPECT_EQ(top(), 0.0f);
    EXPECT_EQ(info.mapTemperature, 0.0f);
    // Temperature and statistics are separate: the soldier still brings its full 21 here although
    // the square stays at 0.
    EXPECT_FLOAT_EQ(map.getFriendlyStates(1)[SC::SCInfantry], 21.0f);
    EXPECT_EQ(map.getFriendlyStates(1)[SC::SCLCVP], 0.0f);  // not mobile
}

TEST_F(SAIMapTest, RecordsOutsideTheGridOrBufferChangeNothing) {
    MapInformation info = unit(1, typeBit(ITRadar));
    info.position = quor::tal2::Pos3(9.0f, 0.0f, 1.0f);
    map.updateInformation(info, &sai, 1);
    // Back inside the grid, so that the buffer number alone is the reason for the next two
    // refusals. The buffers in use are 0 and 1.
    info.position = quor::tal2::Pos3(1.5f, 0.0f, 2.5f);
    map.updateInformation(info, &sai, 2);
    map.updateInformation(info, &sai, -1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(map.getSquare(1, x, y).getTemperature(TTNTop), 0.0f);
    EXPECT_EQ(map.getFriendlyStates(1)[SC::SCSecurity], 1.0f);
}

TEST(SAIMapStatusTest, StatusFollowsBalanceAndUnits) {
    struct Case {
        S::Status previous;
        float balance;
        bool friendly, hostile;
        S::Status expected;
    };
    // Without units, an Owned or Hostile square falls to Neutral once its balance is nearer to
    // zero than 0.001; exactly 0.001 keeps it. It changes hands only when the balance favours the
    // other side and that side alone has units there. A Neutral square follows the sign of its
    // balance unless a unit of the opposing side stands on it.
    const Case cases[] = {
        {S::Owned, 0.0005f, false, false, S::Neutral}, {S::Owned, 0.001f, false, false, S::Owned},
        {S::Owned, -1.0f, false, true, S::Hostile}, {S::Owned, -1.0f, true, true, S::Owned},
        {S::Hostile, -0.0005f, false, false, S::Neutral}, {S::Hostile, -0.001f, false, false, S::Hostile},
        {S::Hostile, 1.0f, true, false, S::Owned}, {S::Hostile, 1.0f, true, true, S::Hostile},
        {S::Hostile, 0.0f, true, false, S::Hostile}, {S::Neutral, 1.0f, false, false, S::Owned},
        {S::Neutral, 1.0f, false, true, S::Neutral}, {S::Neutral, -1.0f, false, false, S::Hostile},
        {S::Neutral, -1.0f, true, false, S::Neutral}, {S::Neutral, 0.0f, true, true, S::Neutral},
        {S::Unknown, 5.0f, true, false, S::Hostile},  // keeps the back buffer's cell
    };
    // The last argument is the back buffer's cell. It is Hostile so that the Unknown row cannot
    // get its result from its balance of 5 and its friendly unit, which point to Owned.
    for (const Case& c : cases)
        EXPECT_EQ(strategic::nextSquareStatus(c.previous, c.balance, c.friendly, c.hostile, S::Hostile), c.expected)
            << c.previous << " " << c.balance << " " << c.friendly << c.hostile;
}

TEST(SAIMapStatesTest, ClearingSetsSecurityAndTheUnitConstant) {
    float friendly[SC::SCNone], hostile[SC::SCNone];
    // Filled with a value that no cleared entry may have, so an entry the clearing skips shows up.
    for (int i = 0; i < SC::SCNone; ++i)
        friendly[i] = hostile[i] = 7.0f;
    SAIMap::clearStates(friendly, hostile);
    for (int i = 0; i < SC::SCNone; ++i) {
        const float expected = i == SC::SCSecurity || i == SC::SCUnitConstant ? 1.0f : 0.0f;
        EXPECT_EQ(friendly[i], expected) << i;
        EXPECT_EQ(hostile[i], expected) << i;
    }
    SAIMap map(1, 3, 2, Vec2(0.0f, 0.0f), Vec2(3.0f, 2.0f), nullptr);
    // The dimension stays at the constructor's 3 after this call. Cell (2, 1) below is the last
    // one of a 3 x 2 grid.
    map.setMapDimensionX(10);
    EXPECT_EQ(map.getMapDimensionX(), 3);
    EXPECT_EQ(map.getStatusMap().at(2, 1), S::Neutral);
    EXPECT_EQ(map.getSecurityMap().at(2, 1), 1.0f);
    EXPECT_EQ(map.getTemperatureMap().at(2, 1), 0.0f);
}

}  // namespace
