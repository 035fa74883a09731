#pragma once
// The console language has no expression syntax: a condition or a calculation is one operator between
// two operands, each already a word of the command line. Operators are words compared exactly.
#include <string>

namespace quor::tal2 {
struct Vec2;
struct Vec3;
struct Vec4;
}  // namespace quor::tal2

namespace quor::tal2::io {

// A condition of one to three words: a single value (true when its integer value is not 0), a negation
// ("!" or "not" and a value), or value, operator, value. Malformed: false with the message in error.
bool console_expr(const std::string& left, const std::string& op, const std::string& right, std::string& error);

// One arithmetic operation; an operator outside the table gives 0 or the zero vector. Vectors only add
// and subtract.
int console_mathExprI(int a, const std::string& op, int b);
float console_mathExprF(float a, const std::string& op, float b);
Vec2 console_mathExprV2(const Vec2& a, const std::string& op, const Vec2& b);
Vec3 console_mathExprV3(const Vec3& a, const std::string& op, const Vec3& b);
Vec4 console_mathExprV4(const Vec4& a, const std::string& op, const Vec4& b);

// Integer remainder with the sign of a.
int console_modI(int a, int b);

}  // namespace quor::tal2::io
