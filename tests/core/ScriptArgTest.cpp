/*
 * Checks how values become arguments of a script line: floats as text that reads back to the same
 * value, strings quoted where needed. DebugCapture collects the warnings raised meanwhile, which
 * tells text that can be carried as it is from text that had to be altered.
 */
#include "core/ScriptArg.h"

#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace quor::tal2 {
namespace {

using tarvos::test::DebugCapture;

TEST(ScriptArg, FloatsAreWrittenShortestAndReadBackExactly) {
    // The texts fix the form as well as the value: 100000 is not shortened to 1e+05, and 1e-45f is
    // written with the digits 1.4013. 16777217 is 2^24 + 1, which no float holds, so that literal
    // is already 16777216.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {1e6f, "1e+06"},
        {100000.0f, "100000"},
        {0.0001f, "0.0001"},
        {1234.5678f, "1234.5677"},
        {1.0f / 3.0f, "0.33333334"},
        {16777217.0f, "16777216"},
        {3.4028235e38f, "3.4028235e+38"},
        {1e-45f, "1.4013e-45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(floatText(c.value), c.text) << c.text;
        std::istringstream in(floatText(c.value));
        float back = 0.0f;
        in >> back;
        EXPECT_EQ(back, c.value) << c.text;
        // -0.0f == 0.0f is true, so only the sign bit shows a lost minus.
        EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << c.text;
    }
    // Every float of a sweep across the exponents reads back.
    for (float value = 1e-30f; value < 1e30f; value *= 1.37f) {
        const std::string text = floatText(value);
        float back = 0.0f;
        std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(back, value) << text;
    }
    EXPECT_EQ(floatText(std::numeric_limits<float>::infinity()), "inf");
}

TEST(ScriptArg, TextsAreQuotedWhenTheyHoldABlankAndEmptyTextIsAPairOfQuotes) {
    DebugCapture capture;
    const struct {
        const char* text;
        const char* arg;
    } cases[] = {
        {"tank", "tank"},
        {"my tank", "\"my tank\""},
        {"tab\there", "\"tab\there\""},
        {"", "\"\""},
        {"a/b\\c.con", "a/b\\c.con"},
        {" lead", "\" lead\""},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    // A tab calls for quotes but is not reported, and the two bytes above 0x7f, negative where
    // char is signed, must not pass for control characters.
    for (const auto& c : cases)
        EXPECT_EQ(scriptArg(c.text), c.arg) << c.text;
    EXPECT_TRUE(capture.records().empty());

    std::ostringstream line;
    // writeScriptArg adds no separator; the caller puts the blanks between arguments.
    writeScriptArg(line, std::string("big gun"));
    line << ' ';
    writeScriptArg(line, 2.5f);
    line << ' ';
    writeScriptArg(line, 7);
    line << ' ';
    writeScriptArg(line, true);
    EXPECT_EQ(line.str(), "\"big gun\" 2.5 7 1");
}

TEST(ScriptArg, QuotesAndControlCharactersCannotBeCarriedAndAreReported) {
    DebugCapture capture;
    EXPECT_EQ(scriptArg("say \"hi\""), "\"say _hi_\"");
    EXPECT_EQ(scriptArg("two\nlines\r"), "two_lines_");
    // The length 5 is needed, because the text would otherwise end at its zero byte.
    EXPECT_EQ(scriptArg(std::string("nul\0x", 5)), "nul_x");
    // One warning per call, not per character: the first two texts each hold two characters that
    // are replaced.
    ASSERT_EQ(capture.records().size(), 3u);
    EXPECT_EQ(capture.records()[0].type, DebugType::Warning);
    EXPECT_EQ(capture.records()[0].text,
        "A script line cannot carry a double quote or a control character: \"say _hi_\" is written with '_' in "
        "their place");
}

}  // namespace
}  // namespace quor::tal2
