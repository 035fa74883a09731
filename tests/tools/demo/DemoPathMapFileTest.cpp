// The demo's path-map declarations: a text read into maps, types and floods, and every kind of bad line refused
// whole with the line's number, leaving what was read before untouched.
#include "tests/support/DebugCapture.h"
#include "tools/demo/DemoPathMapFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace tarvos::test {
namespace {

using namespace quor::tal2::tool;

// Mixes the layouts the reader must accept: a comment line, a comment after the words, an empty
// line, leading blanks, a tab between words and a last line without a line end. The jeep's floods
// stand on two lines, group 2 before group 1.
constexpr const char* kGood =
    "# maps\n"
    "map soldier 1.2 45 0.5 0.5 1.6 0 2   # a comment after the words\n"
    "\n"
    "   map\tjeep 0.5 30 1.5 0.5 1.6 1 3\n"
    "type walker soldier 0\n"
    "type driver jeep 1\n"
    "flood soldier 1 2\n"
    "flood jeep 2\n"
    "flood jeep 1";

TEST(DemoPathMapFile, ReadsMapsTypesAndFloodsInOrder) {
    DemoPathMapDeclarations read;
    ASSERT_TRUE(parseDemoPathMaps(kGood, read));
    // Stops the test here on a wrong count, as the index 1 below would otherwise reach past the
    // end.
    ASSERT_EQ(read.maps.size(), 2u);
    const DemoSearchMap& jeep = read.maps[1];
    EXPECT_EQ(jeep.name, "jeep");
    EXPECT_FLOAT_EQ(jeep.waterDepth, 0.5f);
    EXPECT_FLOAT_EQ(jeep.maxSlopeDegrees, 30.0f);
    EXPECT_FLOAT_EQ(jeep.brush, 1.5f);
    EXPECT_FLOAT_EQ(jeep.highSlice, 1.6f);
    EXPECT_EQ(jeep.minLevel, 1u);
    EXPECT_EQ(jeep.maxLevel, 3u);
    // Flood lines for one map add up in the order written and are not sorted: "flood jeep 2" then
    // "flood jeep 1" gives {2, 1}, while the soldier's single line gives both its groups at once.
    EXPECT_EQ(jeep.floodGroups, (std::vector<int>{2, 1}));
    EXPECT_EQ(read.maps[0].floodGroups, (std::vector<int>{1, 2}));
    ASSERT_EQ(read.types.size(), 2u);
    EXPECT_EQ(read.types[1].name, "driver");
    // A type holds its map as an index into maps, not as a name: jeep is declared second, so 1.
    EXPECT_EQ(read.types[1].map, 1u);
    EXPECT_EQ(read.types[1].minLevel, 1u);
}

struct BadText {
    const char* text;
    // The whole message, prefix and line number included, since the test compares it for equality.
    const char* error;
};

// Named by the error, in a form test names keep.
void PrintTo(const BadText& bad, std::ostream* out) {
    std::string name = bad.error;
    // Works on the copy, so the text the test compares keeps its double quotes: "road" is only
    // printed as 'road'.
    std::replace(name.begin(), name.end(), '"', '\'');
    *out << name;
}

class DemoPathMapFileBadLine : public ::testing::TestWithParam<BadText> {};

TEST_P(DemoPathMapFileBadLine, IsRefusedWithItsLineAndChangesNothing) {
    DemoPathMapDeclarations read;
    // The flood line is needed, because a map without a spawn group is itself refused.
    ASSERT_TRUE(parseDemoPathMaps("map kept 1 45 0.5 0.5 1.6 0 2\nflood kept 1\n", read));
    DebugCapture capture;
    EXPECT_FALSE(parseDemoPathMaps(GetParam().text, read));
    // Equality with a list of one also demands that a bad text is reported once.
    EXPECT_EQ(capture.errors(), std::vector<std::string>{GetParam().error});
    // Several bad texts open with a valid map m, which must not be left behind when a later line
    // is refused.
    ASSERT_EQ(read.maps.size(), 1u);
    EXPECT_EQ(read.maps[0].name, "kept");
}

constexpr const char* kMap = "map m 1 45 0.5 0.5 1.6 0 2\n";

INSTANTIATE_TEST_SUITE_P(Lines, DemoPathMapFileBadLine,
    ::testing::Values(BadText{"road m 1\n", "demo path maps: line 1: unknown declaration \"road\""},
        BadText{"map m 1 45 0.5 0.5 1.6 0\n",
            "demo path maps: line 1: a map takes a name, five numbers and two levels"},
        BadText{"map m 1 45 0.5 0.5 1.6 0 2 9\n",
            "demo path maps: line 1: a map takes a name, five numbers and two levels"},
        BadText{"map m 1 steep 0.5 0.5 1.6 0 2\n", "demo path maps: line 1: \"steep\" is not a number"},
        BadText{"map m 1 45x 0.5 0.5 1.6 0 2\n", "demo path maps: line 1: \"45x\" is not a number"},
        BadText{"map m 1 45 0.5 0.5 1.6 -1 2\n", "demo path maps: line 1: the levels are whole numbers from 0"},
        BadText{"map m 1 45 0.5 0.5 1.6 0 2.5\n", "demo path maps: line 1: the levels are whole numbers from 0"},
        BadText{"map m 1 45 0.5 0.5 1.6 0 2\n\nmap m 1 45 0.5 0.5 1.6 0 2\n",
            "demo path maps: line 3: map \"m\" declared twice"},
        BadText{"type t m 0\nmap m 1 45 0.5 0.5 1.6 0 2\n", "demo path maps: line 1: no map \"m\" declared before"},
        BadText{"map m 1 45 0.5 0.5 1.6 0 2\ntype t m\n",
            "demo path maps: line 2: a type takes a name, a map and a level"},
        BadText{"map m 1 45 0.5 0.5 1.6 0 2\ntype t m 0\ntype t m 1\n",
            "demo path maps: line 3: type \"t\" declared twice"},
        BadText{"map m 1 45 0.5 0.5 1.6 0 2\ntype t m one\n",
            "demo path maps: line 2: the level is a whole number from 0"},
        BadText{"map m 1 45 0.5 0.5 1.6 0 2\nflood m\n",
            "demo path maps: line 2: a flood takes a map and one spawn group or more"},
        BadText{"map m 1 45 0.5 0.5 1.6 0 2\nflood other 1\n",
            "demo path maps: line 2: no map \"other\" declared before"},
        BadText{"map m 1 45 0.5 0.5 1.6 0 2\nflood m 1 0\n",
            "demo path maps: line 2: spawn groups are whole numbers from 1"},
        BadText{"map m 1 45 0.5 0.5 1.6 0 2\n", "demo path maps: map \"m\" floods from no spawn group"},
        BadText{"# nothing but words about maps\n\n", "demo path maps: no map declared"}));

}  // namespace
}  // namespace tarvos::test
