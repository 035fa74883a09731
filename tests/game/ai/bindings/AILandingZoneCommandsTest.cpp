// The AILandingZone commands as the AI scripts run them in the running engine: making zones (corners in any
// order, names taken as given, a repeated name), the active zone and its properties, the beach words, and
// what AI.reset leaves.
#include "tests/support/RunningEngine.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

// Gives each test its own engine and an empty set of zones. Within a test the steps build on one
// another: a zone made or selected in one step is the one that later property commands act on.
class AILandingZoneCommandsTest : public ::testing::Test {
protected:
    // The zone manager lives for the whole run: each test starts from none.
    AILandingZoneCommandsTest() { EXPECT_EQ(engine.run("AI.reset"), "AI reseted."); }

    // As a member it is built before the constructor body, which already runs a command through
    // it.
    RunningEngine engine;
};

// The corners 10/20 and 0/5 come back as minimum 0/5 and maximum 10/20. Only creation sorts them;
// the property commands store what they get. The last number in a listed line is the beach
// direction, 2 for LZXMax and 0 for LZXMin. Quotes keep a name with a blank together as one
// argument.
TEST_F(AILandingZoneCommandsTest, AZoneIsMadeWithSortedCornersAndBecomesTheActiveOne) {
    engine.expectSteps({
        {"AILandingZone.activeZone", "No valid zone is active"},
        {"AILandingZone.minCorner", "Unknown object or method!"},
        {"AILandingZone.beachDirection LZXMin", "Unknown object or method!"},
        {"AILandingZone.listZones", ""},
        {"AILandingZone.createLandingZone beach 10/20 0/5 LZXMax", ""},
        {"AILandingZone.activeZone", "beach"},
        {"AILandingZone.listZones", "beach 0/5 10/20 2\n"},
        {"AILandingZone.minCorner", "0/5"},
        {"AILandingZone.maxCorner", "10/20"},
        {"AILandingZone.beachDirection", "LZXMax"},
        {"ailandingzone.MINCORNER", "0/5"},
        // Stored as given: a minimum beyond the maximum stays.
        {"AILandingZone.minCorner 50/50", ""},
        {"AILandingZone.minCorner", "50/50"},
        {"AILandingZone.maxCorner 0.1/-7.5", ""},
        {"AILandingZone.listZones", "beach 50/50 0.1/-7.5 2\n"},
        {"AILandingZone.createLandingZone \"blue beach/north\" -1/-1 -2/-2 0", ""},
        {"AILandingZone.activeZone", "blue beach/north"},
        {"AILandingZone.listZones", "beach 50/50 0.1/-7.5 2\nblue beach/north -2/-2 -1/-1 0\n"},
    });
}

TEST_F(AILandingZoneCommandsTest, BeachWordsReadThroughTheirConverterAndUnknownOnesAreUndefined) {
    // The property is found only while a zone is active, so without this zone every case below
    // would fail.
    ASSERT_EQ(engine.run("AILandingZone.createLandingZone z 0/0 1/1 XMin"), "");
    const struct {
        const char* word;
        const char* read;
    } cases[] = {
        {"ZMax", "LZZMax"}, {"3", "LZZMax"}, {"LZZMin", "LZZMin"}, {"ZMin", "LZZMin"}, {"1", "LZZMin"},
        {"XMax", "LZXMax"}, {"XMin", "LZXMin"}, {"0", "LZXMin"}, {"north", "LZUndefined"}, {"4", "LZUndefined"},
        {"lzxmin", "LZUndefined"},  // the words are compared with their case
    };
    for (const auto& c : cases) {
        // Setting prints nothing even for an unknown word, so only reading the property back shows
        // what was stored.
        EXPECT_EQ(engine.run(std::string("AILandingZone.beachDirection ") + c.word), "") << c.word;
        EXPECT_EQ(engine.run("AILandingZone.beachDirection"), c.read) << c.word;
    }
}

// Creation accepts a repeated name and makes the new zone active, hence 5/5 at first. Selecting by
// name then finds the earlier zone, 0/0. A name that matches nothing, here through its case,
// clears the selection instead of keeping the old one, and the corner commands are no longer
// found.
TEST_F(AILandingZoneCommandsTest, TheNameOfTwoZonesSelectsTheFirstAndAnUnknownNameSelectsNone) {
    engine.expectSteps({
        {"AILandingZone.createLandingZone twin 0/0 1/1 LZXMin", ""},
        {"AILandingZone.createLandingZone twin 5/5 6/6 LZZMax", ""},
        {"AILandingZone.listZones", "twin 0/0 1/1 0\ntwin 5/5 6/6 3\n"},
        {"AILandingZone.minCorner", "5/5"},
        {"AILandingZone.activeZone twin", "twin"},
        {"AILandingZone.minCorner", "0/0"},
        {"AILandingZone.activeZone Twin", "No valid zone is active"},
        {"AILandingZone.activeZone", "No valid zone is active"},
        {"AILandingZone.maxCorner", "Unknown object or method!"},
        {"AILandingZone.activeZone \"\"", "No valid zone is active"},
    });
}

// Arguments are counted from 1, and the message names the type as that command registers it:
// tal2::Pos2 for creation, Pos2 for the corner property. The last two steps check that no refused
// command left a zone behind or moved a corner.
TEST_F(AILandingZoneCommandsTest, ArgumentsThatDoNotReadRefuseTheCommand) {
    engine.expectSteps({
        {"AILandingZone.createLandingZone z 0/0 1/1 XMin", ""},
        {"AILandingZone.createLandingZone y 0/x 1/1 XMin", "Wrong argument 2: \"0/x\" does not read as tal2::Pos2!"},
        {"AILandingZone.createLandingZone y 0/0 1 XMin", "Wrong argument 3: \"1\" does not read as tal2::Pos2!"},
        {"AILandingZone.minCorner 7", "Wrong argument 1: \"7\" does not read as Pos2!"},
        {"AILandingZone.createLandingZone y 0/0 1/1", "Too few arguments, the min no of arguments is 4!"},
        {"AILandingZone.activeZone a b", "Too many arguments, the max no of arguments is 1!"},
        {"AILandingZone.listZones", "z 0/0 1/1 0\n"},
        {"AILandingZone.minCorner", "0/0"},
    });
}

// The corner 2/2 at the end proves the first zone is gone: a name selects the earliest match, so a
// leftover "beach" would answer 0/0. The second zone is made after AI.kill, which shows that these
// commands work while the AI is shut down.
TEST_F(AILandingZoneCommandsTest, AIResetDeletesEveryZoneAndANewZoneTakesAnOldName) {
    engine.expectSteps({
        {"AILandingZone.createLandingZone beach 0/0 1/1 XMin", ""},
        {"AI.reset", "AI reseted."},
        {"AILandingZone.listZones", ""},
        {"AILandingZone.activeZone", "No valid zone is active"},
        {"AILandingZone.activeZone beach", "No valid zone is active"},
        {"AI.kill", "AI shut down."},
        {"AILandingZone.createLandingZone beach 2/2 3/3 XMax", ""},
        {"AILandingZone.activeZone beach", "beach"},
        {"AILandingZone.minCorner", "2/2"},
    });
}

}  // namespace
}  // namespace tarvos::test
