// What the strategic map reads of real records: a vehicle's place, side, unit strengths and occupancy, and
// the records of all its seats, in order.
#include "game/ai/strategic/MapInformation.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "tests/game/ai/behaviour/BehaviourWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;

class MapInformationTest : public tarvos::test::BehaviourWorld {};

TEST_F(MapInformationTest, AVehicleWithItsUnitAndSeats) {
    // The last list describes the seats: the first is empty and the second is taken.
    AIObject* tank = vehicle({1, Pos3(12.0f, 3.0f, 40.0f), 1.0f, 3, true, true, {false, true}});
    // A vehicle has a record per side, so the lookup asks for the one side 1 holds.
    Information* record = lookUpInformation(tank->getInformation(1));
    ASSERT_NE(record, nullptr);
    const strategic::MapInformation info = strategic::readMapInformation(*record);
    EXPECT_EQ(info.position, Pos3(12.0f, 3.0f, 40.0f));
    EXPECT_EQ(info.side, 1);
    EXPECT_EQ(info.types, record->getTypes());
    EXPECT_TRUE(info.unitView);
    // One taken seat is enough for the whole vehicle to count as occupied.
    EXPECT_TRUE(info.occupied);
    // The strengths are summed because the test only needs some of them to be above zero,
    // whichever they are.
    float strength = 0.0f;
    for (float s : info.battleStrengths)
        strength += s;
    EXPECT_GT(strength, 0.0f);
    EXPECT_FALSE(info.mobileView);

    std::vector<Information*> seats;
    strategic::secondaryInformation(*record, 1, seats);
    ASSERT_EQ(seats.size(), 2u);
    // The records come in the order of the vehicle's seats, and the occupancy is read for each
    // seat on its own: the vehicle is occupied, its first seat is not.
    EXPECT_EQ(seats[0], lookUpInformation(seatsOf(tank)[0]->getInformation(1)));
    EXPECT_EQ(seats[1], lookUpInformation(seatsOf(tank)[1]->getInformation(1)));
    EXPECT_FALSE(strategic::readMapInformation(*seats[0]).occupied);
    EXPECT_TRUE(strategic::readMapInformation(*seats[1]).occupied);
}

TEST_F(MapInformationTest, ANonUnitStandsEmpty) {
    // This vehicle has no unit part and no seats, so there is nothing to take strengths or
    // occupancy from.
    AIObject* crate = vehicle({2, Pos3(1.0f, 0.0f, 1.0f), 1.0f, 1, true, false, {}});
    Information* record = lookUpInformation(crate->getInformation(2));
    ASSERT_NE(record, nullptr);
    const strategic::MapInformation info = strategic::readMapInformation(*record);
    EXPECT_FALSE(info.unitView);
    EXPECT_FALSE(info.occupied);
    EXPECT_EQ(info.battleStrengths[0], 0.0f);
    std::vector<Information*> seats;
    strategic::secondaryInformation(*record, 2, seats);
    // Without seats the list stays empty; the vehicle's own record is not put into it.
    EXPECT_TRUE(seats.empty());
}

}  // namespace
