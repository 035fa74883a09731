// The process's named variables: the store only grows, so each case uses names of its own.
#include "game/app/Vars.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

using quor::gw::Vars;

// The listing's line of the name, or "" when it has none.
std::string lineOf(const std::string& name) {
    const std::string listing = Vars::list();
    const std::size_t at = listing.find(name + " ");
    if (at == std::string::npos || (at > 0 && listing[at - 1] != '\n'))
        return std::string();
    return listing.substr(at, listing.find('\n', at) - at);
}

TEST(Vars, GetOfANewNameCreatesItEmpty) {
    EXPECT_EQ(lineOf("varsNew"), "");
    EXPECT_EQ(Vars::get("varsNew"), "");
    EXPECT_EQ(lineOf("varsNew"), "varsNew ");
    // Without a default nothing is made.
    EXPECT_STREQ(Vars::getString("varsNoDefault", nullptr), "");
    EXPECT_EQ(lineOf("varsNoDefault"), "");
}

TEST(Vars, SetTwiceKeepsOneVariableWithTheSecondValue) {
    Vars::set("varsTwice", "first");
    Vars::set("varsTwice", "second value");
    EXPECT_EQ(Vars::get("varsTwice"), "second value");
    const std::string listing = Vars::list();
    EXPECT_EQ(listing.find("varsTwice "), listing.rfind("varsTwice "));
    // A null value leaves it as it is.
    EXPECT_TRUE(Vars::setValue("varsTwice", nullptr));
    EXPECT_EQ(Vars::get("varsTwice"), "second value");
}

TEST(Vars, NamesDifferingInCaseAreTwoAndListInByteOrder) {
    Vars::set("varsSpeed", "1");
    Vars::set("varsspeed", "2");
    EXPECT_EQ(Vars::get("varsSpeed"), "1");
    EXPECT_EQ(Vars::get("varsspeed"), "2");
    const std::string listing = Vars::list();
    EXPECT_LT(listing.find("varsSpeed 1\n"), listing.find("varsspeed 2\n")) << "capitals first";
}

TEST(Vars, TheListingSortsByNameNotByInsertion) {
    Vars::set("varsOrderB", "b");
    Vars::set("varsOrderA", "a");
    const std::string listing = Vars::list();
    ASSERT_NE(listing.find("varsOrderA a\n"), std::string::npos);
    EXPECT_LT(listing.find("varsOrderA a\n"), listing.find("varsOrderB b\n"));
}

}  // namespace
}  // namespace tarvos::test
