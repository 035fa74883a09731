// The bots' response curves: the fixed tables at their telling rows, the lookups at and beyond the ends, the
// sampled custom curve with the fire behaviour's shaping, the trace towards a point on a circle, and a seat
// that counts as occupied through its vehicle's other seat.
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/support/ScopedSlot.h"

#include "game/ai/api/AISingletons.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/util/DecisionUtils.h"
#include "game/ai/util/ResponseCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

namespace tarvos::test::ai_curves {
namespace {

using namespace quor::gw::ai;

// Fills the three static tables before each test that uses them. The lookups read these shared
// tables, so init() has to come first.
class FixedCurves : public ::testing::Test {
protected:
    void SetUp() override {
        SCurve::init();
        JCurve::init();
        DecleiningSlopeCurve::init();
    }
};

// An index into a table of 101 entries, where entry i belongs to the input i / 100, and the value
// expected there.
struct Row {
    int entry;
    float value;
};

TEST_F(FixedCurves, TablesHoldTheirTellingRows) {
    const Row sRows[] = {{1, 0.00224939f}, {10, 0.0171289f}, {25, 0.0872565f}, {40, 0.284831f}, {50, 0.5f},
        {75, 0.912744f}, {99, 0.997751f}, {100, 1.0f}};
    for (const Row& row : sRows)
        EXPECT_NEAR(SCurve::curveValues[row.entry], row.value, 1e-6) << "S entry " << row.entry;
    EXPECT_EQ(SCurve::curveValues[0], 0.0f);
    // The S curve is symmetric about its middle: entry 25 is 0.0872565 and entry 75 is 0.912744,
    // which add up to 1, and entry 50 has to be 0.5.
    for (int i = 0; i <= 100; ++i)
        EXPECT_NEAR(SCurve::curveValues[100 - i], 1.0f - SCurve::curveValues[i], 1e-6) << i;

    // These rows are the sixth power of the input: 0.5 gives 0.015625 and 0.9 gives 0.531441.
    const Row jRows[] = {{10, 0.000001f}, {50, 0.015625f}, {75, 0.177979f}, {90, 0.531441f}, {99, 0.94148f},
        {100, 1.0f}};
    for (const Row& row : jRows)
        EXPECT_NEAR(JCurve::curveValues[row.entry], row.value, 1e-6) << "J entry " << row.entry;

    // Up to entry 18 the rows lie on a line, 18 * 0.0292421 = 0.526358. From entry 19 they follow
    // (21 - 200 / i) / 19, which gives 11 / 19 = 0.578947 at 20 and exactly 1 at 100.
    const Row slopeRows[] = {{1, 0.0292421f}, {18, 0.526358f}, {19, 0.551246f}, {20, 0.578947f}, {25, 0.684211f},
        {50, 0.894737f}, {90, 0.988304f}, {100, 1.0f}};
    for (const Row& row : slopeRows)
        EXPECT_NEAR(DecleiningSlopeCurve::curveValues[row.entry], row.value, 1e-6) << "slope entry " << row.entry;
}

TEST_F(FixedCurves, LookupsSaturateOrGrowBeyondTheEnds) {
    EXPECT_EQ(SCurve::calculate(-0.0001f), 0.0f);
    EXPECT_EQ(JCurve::calculate(-0.0001f), 0.0f);
    EXPECT_EQ(DecleiningSlopeCurve::calculate(-0.0001f), 0.0f);
    EXPECT_EQ(SCurve::calculate(0.0f), 0.0f);
    EXPECT_EQ(DecleiningSlopeCurve::calculate(0.0f), 0.0f);
    EXPECT_EQ(SCurve::calculate(1.0f), 1.0f);
    EXPECT_EQ(JCurve::calculate(1.0f), 1.0f);
    EXPECT_EQ(DecleiningSlopeCurve::calculate(1.0f), 1.0f);
    EXPECT_EQ(SCurve::calculate(3.0f), 1.0f);
    EXPECT_EQ(DecleiningSlopeCurve::calculate(3.0f), 1.0f);
    // The J curve is not held at 1: it goes on rising slowly past the end, while the other two
    // stay at 1 even for an input of 3.
    EXPECT_NEAR(JCurve::calculate(1.5f), 1.015f, 1e-6);
    // Across the seam between the slope's line and its hyperbola, and halfway to its last entry.
    EXPECT_NEAR(DecleiningSlopeCurve::calculate(0.185f), 0.5388f, 1e-4);
    const float* slope = DecleiningSlopeCurve::curveValues;
    // The last interval must mix entries 99 and 100 and read nothing behind the table.
    EXPECT_NEAR(DecleiningSlopeCurve::calculate(0.995f), 0.5f * (slope[99] + slope[100]), 1e-5);
    EXPECT_NEAR(SCurve::calculate(0.505f), 0.5f * (SCurve::curveValues[50] + SCurve::curveValues[51]), 1e-5);
}

TEST(CustomCurve, SamplesTheSoftStepOverItsRange) {
    CustomCurve curve(&CustomCurve::modifiedSoftStepFunc, 0.0f, 1.0f, 0.03f);
    // A step of 0.03 fits 33 whole times into the range of 1, so the count is rounded down.
    EXPECT_EQ(curve.getCount(), 33);
    // Outside its range the curve gives the input itself back, with or without interpolation.
    EXPECT_EQ(curve.calculate(1.2f, true), 1.2f);
    EXPECT_EQ(curve.calculate(-0.1f, false), -0.1f);
    // With interpolation the upper end already counts as outside and returns the input; without it
    // the same input finds the last sample, 3.819.
    EXPECT_EQ(curve.calculate(1.0f, true), 1.0f);
    EXPECT_NEAR(curve.calculate(1.0f, false), 3.819f, 1e-3);
    EXPECT_NEAR(curve.calculate(0.0f, false), 0.6554f, 1e-4);
    EXPECT_NEAR(CustomCurve::modifiedSoftStepFunc(0.475f), 1.0f, 1e-6);
    // Halfway between two samples the interpolation gives their mean.
    const float d = 1.0f / 33.0f;
    // The tiny addition keeps rounding from putting the input just below the start of its sample,
    // where a lookup without interpolation could pick the one before.
    const float a = curve.calculate(10 * d + 1e-6f, false), b = curve.calculate(11 * d + 1e-6f, false);
    EXPECT_NEAR(curve.calculate(10.5f * d, true), 0.5f * (a + b), 1e-4);
}

TEST(CustomCurve, AStepBeyondItsRangeSamplesBothEnds) {
    // The step is longer than the range, yet one interval remains, with samples 0 at the start and
    // 2 at the end; halfway between them 0.5 gives 1.
    CustomCurve curve([](float x) { return 2.0f * x; }, 0.0f, 1.0f, 5.0f);
    EXPECT_EQ(curve.getCount(), 1);
    EXPECT_EQ(curve.calculate(0.0f, false), 0.0f);
    EXPECT_EQ(curve.calculate(0.5f, true), 1.0f);
}

TEST(TraceUtils, TracesTowardsTheTurnedOffsetAroundTheCentre) {
    // The fake is not passed to the call below; it has to exist first so that the trace can find
    // it and be recorded.
    FakeAIPathfinding pathfinding;
    quor::tal2::Pos2 result(0.0f, 0.0f);
    // The offset (1, 0) turned by a quarter becomes (0, 1), is stretched to the radius 2 and added
    // to the centre (10, 10), so the trace should go from (3, 4) to (10, 12).
    ASSERT_TRUE(TraceUtils::tracePointOnCircle(quor::tal2::Vec2(1.0f, 0.0f), quor::tal2::Vec2(10.0f, 10.0f),
        quor::tal2::Vec2(3.0f, 4.0f), 2, std::numbers::pi_v<float> / 2.0f, 2.0f, result));
    ASSERT_EQ(pathfinding.traced.size(), 1u);
    EXPECT_EQ(pathfinding.traced[0].vehicle, 2);
    EXPECT_EQ(pathfinding.traced[0].from.x, 3.0f);
    EXPECT_NEAR(pathfinding.traced[0].to.x, 10.0f, 1e-5);
    EXPECT_NEAR(pathfinding.traced[0].to.y, 12.0f, 1e-5);
    EXPECT_NEAR(result.y, 12.0f, 1e-5);
}

// A vehicle with two seats, each an AI object with a unit part, all known to side 1 by handles 1 to 3.
struct Unit : IAIObjectUnit {
    bool isOccupied() override { return occupied; }
    void setTimeLastPlayerExited(float) override {}
    bool occupied = false;
};
// Plays both the vehicle and its seats: without a primary object it is the vehicle itself, with
// one it is a seat of it.
struct Seat : IAIObject {
    quor::tal2::IBase* queryInterface(unsigned int) override { return nullptr; }
    // The count is constant because these objects live on the test's stack and must not be deleted
    // through release().
    int addRef() override { return 1; }
    int release() override { return 1; }
    void init() override {}
    bool isPrimary() override { return primary == nullptr; }
    IAIObject* getPrimaryObject() override { return primary; }
    // Sides other than 1 get handle 0, which no record uses.
    unsigned int getInformation(int side) override { return side == 1 ? handle : 0; }
    // Resets the caller's cursor before the walk, so a walk can be started again with a used one.
    IAIObject* getFirstSecondaryObject(int& cursor) override { return getSecondaryObject(cursor = 0); }
    IAIObject* getSecondaryObject(int& cursor) override {
        // The cursor moves on while there are seats; past the last one it stays put and null ends
        // the walk.
        return cursor < static_cast<int>(seats.size()) ? seats[static_cast<size_t>(cursor++)] : nullptr;
    }
    IAIObjectUnit* getUnitPlugIn() override { return &unit; }
    IAIObject* primary = nullptr;
    std::vector<IAIObject*> seats;
    unsigned int handle = 0;
    Unit unit;
};
struct Record : IInformation {
    IAIObject* getAIObject() override { return object; }
    bool hasUnitView() override { return true; }
    IAIObject* object = nullptr;
};
struct Records : IInformationManager {
    quor::tal2::IBase* queryInterface(unsigned int) override { return nullptr; }
    int addRef() override { return 1; }
    int release() override { return 1; }
    // Handles are looked up by their full value, and one that is not in the map gives null.
    IInformation* getInformation(unsigned int handle) override {
        auto it = byHandle.find(handle);
        return it == byHandle.end() ? nullptr : it->second;
    }
    std::map<unsigned int, IInformation*> byHandle;
};

TEST(VehicleOccupied, ASeatIsOccupiedThroughItsVehiclesOtherSeat) {
    Seat vehicle, driver, gunner;
    vehicle.handle = 1;
    driver.handle = 2;
    gunner.handle = 3;
    driver.primary = gunner.primary = &vehicle;
    vehicle.seats = {&driver, &gunner};
    Record vehicleRecord, driverRecord, gunnerRecord;
    vehicleRecord.object = &vehicle;
    driverRecord.object = &driver;
    gunnerRecord.object = &gunner;
    Records records;
    records.byHandle = {{1, &vehicleRecord}, {2, &driverRecord}, {3, &gunnerRecord}};
    // Declared after the records it points to, so it is destroyed before them.
    ScopedSlot<IInformationManager*> slot(informationManager, &records);

    EXPECT_FALSE(vehicleOccupied(2, 1));
    // The question is asked about the driver's seat, handle 2, which stays empty: the answer has
    // to go up to the vehicle and down to the gunner.
    gunner.unit.occupied = true;
    EXPECT_TRUE(vehicleOccupied(2, 1));
    EXPECT_TRUE(vehicleOccupied(1, 1));
    // The other side does not know the vehicle, and stale or empty handles name nothing.
    EXPECT_FALSE(vehicleOccupied(2, 2));
    EXPECT_FALSE(vehicleOccupied(0, 1));
    // The low half equals the driver's handle 2, but the whole number is in no record.
    EXPECT_FALSE(vehicleOccupied(0x00050002u, 1));
}

}  // namespace
}  // namespace tarvos::test::ai_curves
