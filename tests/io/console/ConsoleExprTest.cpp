/*
 * Checks the expression helpers behind the Utils commands twice: by direct calls with tables of
 * operands, and through console lines, where parsing, argument counts, access and the printing of
 * results come in as well. The helpers give bad input a defined result: console_expr returns false
 * and fills an error text, and the arithmetic functions return zero for an operator they do not
 * know.
 */
#include "tests/io/console/ConsoleTestSupport.h"

#include "core/ConsoleBinding.h"
#include "core/Vector.h"
#include "io/console/ConsoleExpr.h"
#include "io/console/UtilsCommands.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include "tests/support/ScopedBindings.h"

namespace quor::tal2::io {
namespace {

const char* kSyntaxError = "Error: Syntax error in expression!";

// A lone left operand is tested for truth as an integer, so abc counts as 0. For a negation the
// operator stands in the left place and its operand in the middle one: "not", "0" gives true. In
// "0.5 and 1" the 0.5 is read as 0, which makes the result false.
TEST(ConsoleExpr, Conditions) {
    const struct {
        const char *left, *op, *right;
        bool value;
        const char* error;
    } cases[] = {
        {"5", "", "", true, ""},
        {"0", "", "", false, ""},
        {"abc", "", "", false, ""},
        {"not", "0", "", true, ""},
        {"!", "3", "", false, ""},
        {"2", "==", "2.0", false, ""},  // equality compares text
        {"2", "=", "2", true, ""},
        {"a", "equals", "a", true, ""},
        {"a", "!=", "b", true, ""},
        {"a", "notEquals", "a", false, ""},
        {"2", ">=", "2.0", true, ""},   // ordering compares numbers
        {"3", ">", "2.5", true, ""},
        {"3", "greaterThan", "3", false, ""},
        {"-1", "<", "0", true, ""},
        {"1e3", "lessOrEqualThan", "999", false, ""},
        {"0.5", "and", "1", false, ""},  // truth values are integers
        {"2", "&&", "1", true, ""},
        {"0", "or", "7", true, ""},
        {"0", "||", "0", false, ""},
        {"3", ">", "", false, kSyntaxError},
        {"", "", "", false, kSyntaxError},
        {"", "==", "1", false, kSyntaxError},
        {"1", "xor", "1", false, "Error: Unknown operand in expression \"xor\"!"},
        {"1", "AND", "1", false, "Error: Unknown operand in expression \"AND\"!"},  // operators are exact
        {"99999999999999999999", ">", "1e999", false, ""},  // saturates instead of overflowing
    };
    for (const auto& c : cases) {
        // Preset so that a successful call has to clear the text, not merely leave it alone.
        std::string error = "stale";
        EXPECT_EQ(console_expr(c.left, c.op, c.right, error), c.value) << c.left << ' ' << c.op << ' ' << c.right;
        EXPECT_EQ(error, c.error) << c.left << ' ' << c.op << ' ' << c.right;
    }
}

// Division cuts toward zero, so 7 div -2 is -3, and dividing by zero gives 0. Overflow wraps:
// INT_MAX + 1 is INT_MIN. The % sign is not an operator here, so 7 % 2 gives 0 and not the
// remainder 1; console_modI is the function for remainders.
TEST(ConsoleExpr, IntegerAndFloatArithmetic) {
    const struct {
        int a;
        const char* op;
        int b, expected;
    } ints[] = {
        {7, "div", -2, -3}, {7, "/", 2, 3}, {7, "%", 2, 0}, {3, "add", 4, 7}, {3, "-", 4, -1}, {6, "mul", 7, 42},
        {5, "/", 0, 0}, {INT_MIN, "/", -1, INT_MIN}, {INT_MAX, "+", 1, INT_MIN},
    };
    for (const auto& c : ints)
        EXPECT_EQ(console_mathExprI(c.a, c.op, c.b), c.expected) << c.a << c.op << c.b;
    EXPECT_FLOAT_EQ(console_mathExprF(1.5f, "*", 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(console_mathExprF(1.0f, "div", 4.0f), 0.25f);
    EXPECT_FLOAT_EQ(console_mathExprF(1.0f, "sub", 4.0f), -3.0f);
    EXPECT_FLOAT_EQ(console_mathExprF(1.0f, "pow", 4.0f), 0.0f);
    // The result takes the sign of the first operand. A zero divisor and INT_MIN with -1 need
    // their own handling, because the built-in % is undefined for both.
    EXPECT_EQ(console_modI(-7, 2), -1);
    EXPECT_EQ(console_modI(7, -2), 1);
    EXPECT_EQ(console_modI(7, 0), 0);
    EXPECT_EQ(console_modI(INT_MIN, -1), 0);
}

std::string text(const Vec3& v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// An operator other than addition or subtraction gives the zero vector, not one of the operands.
TEST(ConsoleExpr, VectorsOnlyAddAndSubtract) {
    EXPECT_EQ(text(console_mathExprV3(Vec3(1, 2, 3), "mul", Vec3(1, 1, 1))), "0/0/0");
    EXPECT_EQ(text(console_mathExprV3(Vec3(1, 2, 3), "sub", Vec3(1, 1, 1))), "0/1/2");
    EXPECT_EQ(text(console_mathExprV3(Vec3(1, 2, 3), "+", Vec3(1, 1, 1))), "2/3/4");
    Vec2 v2 = console_mathExprV2(Vec2(1, 2), "-", Vec2(3, 5));
    EXPECT_EQ(v2, Vec2(-2, -3));
    Vec4 v4 = console_mathExprV4(Vec4(1, 2, 3, 4), "add", Vec4(1, 1, 1, 1));
    EXPECT_EQ(v4, Vec4(2, 3, 4, 5));
    EXPECT_EQ(console_mathExprV4(Vec4(1, 2, 3, 4), "/", Vec4(1, 1, 1, 1)), Vec4(0, 0, 0, 0));
}

using UtilsTest = test::ConsoleTest;

// In the expected texts the number before the bar is 0 for a line that ran and 2 for a refused
// one. A bad expression still counts as run: "Utils.expr 3 >" gives 0|0, which looks the same as a
// false condition.
TEST_F(UtilsTest, CommandsThroughConsoleLines) {
    tarvos::test::ScopedBindings commands(utilsCommands().objects());
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"Utils.modI -7 2", "0|-1"},
        {"Utils.modI 5 0", "0|0"},
        {"Utils.setV3X 1/2/3 9", "0|9/2/3"},
        {"Utils.setV3Y 1/2/3 9", "0|1/9/3"},
        {"Utils.setV3Z 1/2/3 9", "0|1/2/9"},
        {"Utils.getV3Z 1/2/3.5", "0|3.5"},
        {"utils.getV3X 4/5/6", "0|4"},
        {"Utils.expr 5", "0|1"},
        {"Utils.expr not 0", "0|1"},
        {"Utils.expr 3 >", "0|0"},
        {"Utils.expr 1 xor 1", "0|0"},
        {"Utils.expr 2 >= 2.0", "0|1"},
        {"Utils.mathExprI 7 div -2", "0|-3"},
        {"Utils.mathExprI 7 % 2", "0|0"},
        {"Utils.mathExprF 1.5 * 2", "0|3"},
        {"Utils.mathExprV2 1/2 + 1/1", "0|2/3"},
        {"Utils.mathExprV3 1/2/3 sub 1/1/1", "0|0/1/2"},
        {"Utils.mathExprV4 1/2/3/4 mul 1/1/1/1", "0|0/0/0/0"},
        {"Utils.modI 1", "2|Too few arguments, the min no of arguments is 2!"},
        {"Utils.expr", "2|Too few arguments, the min no of arguments is 1!"},
        {"Utils.expr 1 2 3 4", "2|Too many arguments, the max no of arguments is 3!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(command(c.line), c.expected) << c.line;
    EXPECT_EQ(command("Utils.modI 1 2", EndUserAccess), "2|Unauthorised method!");
}

}  // namespace
}  // namespace quor::tal2::io
