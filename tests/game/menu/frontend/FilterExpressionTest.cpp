// The filter texts without a page: the service expression of one text, the numeric filter of a players or ping
// text, and the local tests of one listed server (prefix match without regard to case, '?' and '*').
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/FilterExpression.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

using quor::gw::menu::Filter;
using quor::gw::menu::validateFilter;
using quor::gw::menu::validateNumericFilter;

struct TermCase {
    const char* key;
    const char* text;
    const char* expression;
};

std::string expressionOf(const TermCase& c) {
    const std::string key = c.key;
    const bool numeric = key == "numplayers" || key == "ping";
    return validateFilter(key, c.text, numeric, numeric ? ">" : "~");
}

TEST(FilterExpression, EachTextGivesItsTermsWithTheKeysDefaultOperator) {
    const TermCase cases[] = {
        {"hostname", "abc", "hostname LIKE 'abc%'"},
        {"hostname", "abc or def", "hostname LIKE 'abc%' or hostname LIKE 'def%'"},
        {"hostname", "'my server'", "hostname LIKE 'my server%'"},
        {"hostname", "=abc", "hostname='abc'"},
        {"hostname", "~=*abc*", "hostname LIKE '%abc%'"},
        // "~=" takes the text as written: no wildcard is added as "~" adds one.
        {"hostname", "~=abc", "hostname LIKE 'abc'"},
        {"hostname", "abc def", "hostname LIKE 'abc%'"},
        {"numplayers", "10", "numplayers>10"},
        {"numplayers", "<= 10", "numplayers<=10"},
        {"numplayers", ">5 and <20", "numplayers>5 and numplayers<20"},
        {"numplayers", "ten", ""},
        // A single character is quoted and gets its wildcard too.
        {"hostname", "x", "hostname LIKE 'x%'"},
        // One blank is skipped, the second ends an empty value.
        {"numplayers", ">  5", ""},
        {"hostname", "abc AND def", "hostname LIKE 'abc%'"},
        // An " and " further on wins over an earlier " or ", and the text between is skipped.
        {"hostname", "a or b and c", "hostname LIKE 'a%' and hostname LIKE 'c%'"},
        // The rewrite runs over the values too.
        {"hostname", "=a~b", "hostname='a LIKE b'"},
        {"hostname", "=a*", "hostname='a%'"},
        {"numplayers", "~10", "numplayers LIKE 1%0"},
        {"hostname", "", ""},
        {"gametype", "'' or x", ""},
    };
    for (const TermCase& c : cases)
        EXPECT_EQ(expressionOf(c), c.expression) << c.key << ", «" << c.text << "»";
    EXPECT_TRUE(expressionOf({"hostname", "abc or ", ""}).ends_with(" or ")) << "a glue word at the end is copied";
    EXPECT_EQ(expressionOf({"hostname", "abc or ", ""}), "hostname LIKE 'abc%' or ");
}

TEST(FilterExpression, ReadersReportWherePositionsLandAndFail) {
    using namespace quor::gw::menu;
    EXPECT_EQ(getBoolean(0, " >=5", ">"), (FilterToken{">=", 3}));
    EXPECT_EQ(getBoolean(0, "5", ">"), (FilterToken{">", 0})) << "the default starts where the value does";
    EXPECT_EQ(getBoolean(0, " ", ">").second, -1);
    // Skipped blanks and quotes are not counted: the glue search starts short of the value's end.
    EXPECT_EQ(getString(0, " 'a b' or c", false), (FilterToken{"'a b'", 3}));
    EXPECT_EQ(getString(0, "12x", true).second, -1);
    EXPECT_EQ(getString(0, "''", false).second, -1);
    EXPECT_EQ(getGlue(0, "x or y and z"), (FilterToken{" and ", 11}));
    EXPECT_EQ(getGlue(0, "x AND y"), (FilterToken{"", -1}));
    EXPECT_EQ(replaceWildcards("a~=b~c*"), "a LIKE b LIKE c%");
}

TEST(FilterNumeric, CodesAndValuesOfPlayersAndPingTexts) {
    constexpr int kUntouched = 1234;
    constexpr int kDefault = 3;
    const struct {
        const char* text;
        int code;
        int value;
    } cases[] = {
        {"50", kDefault, 50}, {"<50", 1, 50}, {"> 50", 2, 50}, {">  5", 2, 5}, {">=50", 3, 50}, {"> =50", 3, 50},
        {"=0", 5, 0}, {"<0", 1, 0}, {">0", 2, 0}, {"0", kDefault, 0}, {"7", kDefault, 7}, {"5abc", kDefault, 5},
        // Invalid, the value written.
        {">= 0", 0, 0}, {"<=0", 0, 0}, {"00", 0, 0}, {"-5", 0, -5}, {"abc", 0, 0}, {"<", 0, 0},
        // Invalid, the value untouched.
        {"< 5", 0, kUntouched}, {"", 0, kUntouched},
        // Held in an int's range.
        {"99999999999999", kDefault, 2147483647},
    };
    for (const auto& c : cases) {
        int value = kUntouched;
        EXPECT_EQ(validateNumericFilter(c.text, value, kDefault), c.code) << "«" << c.text << "»";
        EXPECT_EQ(value, c.value) << "«" << c.text << "»";
    }
    int value = 0;
    EXPECT_EQ(validateNumericFilter("<=9", value, kDefault), 4);
    EXPECT_EQ(validateNumericFilter("9", value, 4), 4) << "a plain number takes the default code";
}

TEST(FilterNumeric, EachCodeComparesTheListedNumber) {
    const struct {
        int code;
        bool passes6, passes7, passes8;
    } cases[] = {{0, true, true, true}, {1, true, false, false}, {2, false, false, true}, {3, false, true, true},
        {4, true, true, false}, {5, false, true, false}, {9, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Filter::applyNumericFilter(c.code, 7, "6"), c.passes6) << c.code;
        EXPECT_EQ(Filter::applyNumericFilter(c.code, 7, "7"), c.passes7) << c.code;
        EXPECT_EQ(Filter::applyNumericFilter(c.code, 7, " 8 players"), c.passes8) << c.code;
    }
    EXPECT_TRUE(Filter::applyNumericFilter(1, 0, "-3")) << "signed";
}

TEST(FilterText, APrefixPatternWithoutRegardToCase) {
    const struct {
        const char* filter;
        const char* candidate;
        bool passes;
    } cases[] = {
        {"abc", "ABCdef", true}, {"abc", "xabc", false}, {"*abc", "xabc", true}, {"abc", "ABC server", true},
        {"abc", "The abc", false}, {"my server", "my%32server 2", true}, {"a%32", "a%32", false},
        {"a?*", "a", false}, {"a?*", "ab", true}, {"", "anything", true}, {"", "", true},
        {"a*b*c", "aXXbYYc", true}, {"a*b*c", "aXXcYYb", false}, {"*a*a*a", "aa", false},
        // Bytes above 0x80 compare as they are.
        {"\xC4", "\xC4x", true}, {"\xC4", "\xE4x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Filter::applyTextFilter(c.filter, c.candidate), c.passes) << c.filter << " / " << c.candidate;
    EXPECT_TRUE(Filter::patternMatch("abc", "a*c"));
    EXPECT_FALSE(Filter::patternMatch("abcd", "a*c")) << "the whole text";
    EXPECT_TRUE(Filter::patternMatch("", "***"));
}

// A name is network text: stars that do not match must not cost a try per split (trying every split of 20 stars
// over 4,000 characters would not end in the test's time).
TEST(FilterText, ManyStarsAgainstALongNameAnswerAtOnce) {
    std::string pattern;
    for (int i = 0; i < 20; ++i)
        pattern += "*a";
    pattern += "b";
    const std::string name(4000, 'a');
    EXPECT_FALSE(Filter::applyTextFilter(pattern, name));
    EXPECT_TRUE(Filter::applyTextFilter(pattern, name + "b"));
}

}  // namespace
}  // namespace tarvos::test
