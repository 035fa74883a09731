// The players cell split at its slashes, with any output left out.
#include "game/menu/frontend/PlayersCell.h"

#include <gtest/gtest.h>

#include <array>

namespace tarvos::test {
namespace {

TEST(ParseSLCPlayersString, SplitsAtTheFirstTwoSlashes) {
    struct Case {
        const char* text;
        std::array<const char*, 3> parts;
    };
    for (const Case& c : {Case{"", {"", "", ""}}, Case{"5", {"", "", ""}}, Case{"5/10", {"5", "10", ""}},
             Case{"a/b/c/d", {"a", "b", "c/d"}}, Case{"12/32(4)", {"12", "32(4)", ""}}, Case{"/", {"", "", ""}}}) {
        std::string first = "old", second = "old", third = "old";
        quor::gw::ParseSLCPlayersString(&first, &second, &third, c.text);
        EXPECT_EQ(first, c.parts[0]) << c.text;
        EXPECT_EQ(second, c.parts[1]) << c.text;
        EXPECT_EQ(third, c.parts[2]) << c.text;
    }
}

TEST(ParseSLCPlayersString, NullOutputsAreSkipped) {
    std::string third = "old";
    quor::gw::ParseSLCPlayersString(nullptr, nullptr, &third, "a/b/c");
    EXPECT_EQ(third, "c");
    std::string first;
    quor::gw::ParseSLCPlayersString(&first, nullptr, nullptr, "12/32");
    EXPECT_EQ(first, "12");
}

}  // namespace
}  // namespace tarvos::test
