/*
 * Evaluates conditions given as text and calculations on two numbers or vectors. A condition
 * converts both operands up front, and the operator then decides which form counts: text for
 * equality, floats for ordering, integers for logic. Calculations have one function per operand
 * type, and an operator that matches neither a symbol nor its word falls through to zero. Nothing
 * is kept between calls.
 */
#include "io/console/ConsoleExpr.h"

#include "core/Vector.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace quor::tal2::io {
namespace {

// The C library's atoi and atof: leading white space skipped, longest numeric prefix, 0 without one.
// Out-of-range values saturate instead of being undefined.
int toInt(const std::string& text) {
    // A long is wider than an int on 64-bit macOS, so "3000000000" is read whole and then limited
    // to 2147483647.
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// Converting a double beyond float's range is undefined, so such values become infinity first:
// "1e39" gives HUGE_VALF.
float toFloat(const std::string& text) {
    double value = std::strtod(text.c_str(), nullptr);
    if (value > FLT_MAX)
        return HUGE_VALF;
    if (value < -FLT_MAX)
        return -HUGE_VALF;
    return static_cast<float>(value);
}

bool isAny(const std::string& op, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (op == word)
            return true;
    return false;
}

// Scripts may add anything: integer arithmetic wraps instead of being undefined.
int wrap(long long value) { return static_cast<int>(static_cast<unsigned int>(value)); }

// The count must be the number of components of V, since each one is overwritten; the copy of a
// only supplies the type.
template <class V>
V componentWise(const V& a, const std::string& op, const V& b, int count) {
    V out = a;
    bool add = isAny(op, {"+", "add"});
    bool sub = isAny(op, {"-", "sub"});
    for (int i = 0; i < count; ++i)
        out[i] = add ? a[i] + b[i] : sub ? a[i] - b[i] : 0.0f;
    return out;
}

}  // namespace

bool console_expr(const std::string& left, const std::string& op, const std::string& right, std::string& error) {
    error.clear();
    if (left.empty()) {
        error = "Error: Syntax error in expression!";
        return false;
    }
    // Comes before the negation test, so a lone "!" is read as a value, 0, and gives false.
    if (op.empty())
        return toInt(left) != 0;
    // In a negation the value sits in op: "!" and "0" give true.
    if ((left == "!" || left == "not") && right.empty())
        return toInt(op) == 0;
    if (right.empty()) {
        error = "Error: Syntax error in expression!";
        return false;
    }
    float lf = toFloat(left), rf = toFloat(right);
    int li = toInt(left), ri = toInt(right);
    // Equality compares the words themselves: "1" and "1.0" are not equal here, although ">=" and
    // "<=" both hold for them.
    if (isAny(op, {"=", "==", "equals"}))
        return left == right;
    if (isAny(op, {"!=", "notEquals"}))
        return left != right;
    if (isAny(op, {">", "greaterThan"}))
        return lf > rf;
    if (isAny(op, {">=", "greaterOrEqualThan"}))
        return lf >= rf;
    if (isAny(op, {"<", "lessThan"}))
        return lf < rf;
    if (isAny(op, {"<=", "lessOrEqualThan"}))
        return lf <= rf;
    // The integer values count, so "0.5" is false.
    if (isAny(op, {"&", "&&", "and"}))
        return li != 0 && ri != 0;
    if (isAny(op, {"|", "||", "or"}))
        return li != 0 || ri != 0;
    error = "Error: Unknown operand in expression \"" + op + "\"!";
    return false;
}

int console_mathExprI(int a, const std::string& op, int b) {
    // Widening before the operation keeps the overflow out of int: 2147483647 + 1 wraps to
    // -2147483648.
    if (isAny(op, {"+", "add"}))
        return wrap(static_cast<long long>(a) + b);
    if (isAny(op, {"-", "sub"}))
        return wrap(static_cast<long long>(a) - b);
    if (isAny(op, {"*", "mul"}))
        return wrap(static_cast<long long>(a) * b);
    if (isAny(op, {"/", "div"})) {
        // Division by zero gives 0; the one quotient that overflows wraps like the other operations.
        if (b == 0)
            return 0;
        return wrap(static_cast<long long>(a) / b);
    }
    return 0;
}

float console_mathExprF(float a, const std::string& op, float b) {
    if (isAny(op, {"+", "add"}))
        return a + b;
    if (isAny(op, {"-", "sub"}))
        return a - b;
    if (isAny(op, {"*", "mul"}))
        return a * b;
    // Unlike the integer version, a zero divisor is not caught: the quotient is an infinity or
    // NaN.
    if (isAny(op, {"/", "div"}))
        return a / b;
    return 0.0f;
}

Vec2 console_mathExprV2(const Vec2& a, const std::string& op, const Vec2& b) { return componentWise(a, op, b, 2); }
Vec3 console_mathExprV3(const Vec3& a, const std::string& op, const Vec3& b) { return componentWise(a, op, b, 3); }
Vec4 console_mathExprV4(const Vec4& a, const std::string& op, const Vec4& b) { return componentWise(a, op, b, 4); }

int console_modI(int a, int b) {
    // A zero divisor gives 0, and so does the smallest int by -1 (its true remainder).
    if (b == 0 || b == -1)
        return 0;
    // Division truncates towards zero, so -7 by 3 leaves -1.
    return a % b;
}

}  // namespace quor::tal2::io
