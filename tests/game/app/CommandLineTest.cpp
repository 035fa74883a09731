// The "+" command line: which options a line yields, with which values.
#include "game/app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quor::gw {
namespace {

// The list starts with a stale entry, so a parser that only appends fails even on the empty line.
// The separator result is stored only when asked for.
std::vector<ParsedOption> parse(const std::string& line, bool* separator = nullptr) {
    std::vector<ParsedOption> options{{-5, "left over"}};
    const bool found = makeCommandLineParser().parseString(line, options);
    if (separator)
        *separator = found;
    return options;
}

TEST(CommandLine, OptionsAndTheirValues) {
    const std::string longName(300, 'n');
    struct Case {
        const char* what;
        std::string line;
        std::vector<ParsedOption> options;
    } cases[] = {
        {"empty", "", {}},
        {"no separator", "restart 1 game x", {}},
        {"flags keep their value", "+restart 1 +dedicated 0", {{OptRestart, "1"}, {OptDedicated, "0"}}},
        {"single quotes keep both words", "+playerName 'Big Al' +restart 1",
            {{OptPlayerName, "Big Al"}, {OptRestart, "1"}}},
        {"unquoted: the first word", "+playerName Big Al", {{OptPlayerName, "Big"}}},
        {"quotes need not match", "+playerName \"Big Al' x\"", {{OptPlayerName, "Big Al' x"}}},
        {"a single quote closes without a double", "+password 'a b' +restart 1",
            {{OptPassword, "a b"}, {OptRestart, "1"}}},
        {"no closing quote drops the option", "+playerName 'Big Al", {}},
        {"cut at 255", "+playerName " + longName, {{OptPlayerName, longName.substr(0, 255)}}},
        {"twice: both, in order", "+game RIrez1 +game RIrez2", {{OptGame, "RIrez1"}, {OptGame, "RIrez2"}}},
        {"names are case-sensitive", "+Restart 1 +GAME x +nodll 1 +NoDll 1", {{OptNoDll, "1"}}},
        {"a name needs its blank", "+restart+dedicated 1", {{OptDedicated, "1"}}},
        {"a prefix of a name is none", "+gamePlayMode CTF +game x", {{OptGamePlayMode, "CTF"}, {OptGame, "x"}}},
        {"an empty value", "+password ", {{OptPassword, ""}}},
        {"tabs end a value, high bytes do not", "+playerName J\xF6rg\tx", {{OptPlayerName, "J\xF6rg"}}},
        {"unknown text is skipped", "+nonsense 1 + +restart 1", {{OptRestart, "1"}}},
        {"a plus inside a value starts an option", "+password a+restart 1",
            {{OptPassword, "a+restart"}, {OptRestart, "1"}}},
    };
    // After a match the search goes on behind the plus sign, not behind the value: "+password
    // a+restart 1" gives the password "a+restart" and then finds restart with "1" inside the same
    // text.
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.line), c.options) << c.what;
}

TEST(CommandLine, ALineCountsWhenItHoldsASeparator) {
    // Starts as true, so the false below must come from the parser.
    bool separator = true;
    parse("", &separator);
    EXPECT_FALSE(separator);
    parse("restart 1", &separator);
    EXPECT_FALSE(separator);
    parse("x + y", &separator);
    EXPECT_TRUE(separator) << "recognised or not";
}

TEST(CommandLine, NumbersAndFlags) {
    EXPECT_EQ(commandLineInt("3"), 3);
    // Text that is no number gives 0, and a number too large for an int stops at the largest one
    // instead of wrapping.
    EXPECT_EQ(commandLineInt("x"), 0);
    EXPECT_EQ(commandLineInt("-1"), -1);
    EXPECT_EQ(commandLineInt("99999999999"), 2147483647);
    EXPECT_TRUE(isOn("1"));
    // Only the exact text "1" is on; neither a leading zero nor a trailing blank is forgiven.
    for (const char* value : {"0", "01", "1 ", "true", ""})
        EXPECT_FALSE(isOn(value)) << value;
}

TEST(CommandLine, TheTableHasEveryOptionInOrder) {
    SimpleParser parser = makeCommandLineParser();
    // Neither a found option nor a miss leaves -2, so each check shows that getKey wrote the id
    // itself.
    int id = -2;
    std::string value;
    ASSERT_TRUE(parser.getKey("priorityDaemon x", id, value));
    EXPECT_EQ(id, OptPriorityDaemon);
    ASSERT_TRUE(parser.getKey("restart 1", id, value));
    EXPECT_EQ(id, 0);
    // The blank after the name belongs to the match. A miss sets the id to -1, so the 0 of the
    // call before does not linger.
    EXPECT_FALSE(parser.getKey("restart", id, value));
    EXPECT_EQ(id, -1);
    // Adding or removing an option means changing this number as well.
    EXPECT_EQ(OptCount, 33);
}

}  // namespace
}  // namespace quor::gw
