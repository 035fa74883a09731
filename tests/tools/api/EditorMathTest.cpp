/*
 * Checks that roundVec3 rounds a positive component and its negative alike, by comparing the
 * printed text of the result.
 */
#include "tools/api/EditorMath.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quor::tal2::tool {
namespace {

// The stream's default six significant digits print 12345.678 as 12345.7. A negative zero would
// print as -0, so the row for -0.0004 also needs the sign dropped.
std::string text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

TEST(EditorMathTest, RoundVec3KeepsThreeDecimalsAndRoundsBothSignsAlike) {
    struct Case {
        float value;
        const char* written;
    };
    const Case cases[] = {
        {1.23456f, "1.235"}, {-1.23456f, "-1.235"}, {1.2345f, "1.235"}, {-1.2345f, "-1.235"},
        {-0.0004f, "0"},     {0.0004f, "0"},        {-0.0005f, "-0.001"}, {2.0f, "2"},
        {0.5f, "0.5"},       {-1000.0f, "-1000"},   {12345.678f, "12345.7"},
    };
    for (const Case& c : cases) {
        const Vec3 r = roundVec3(Vec3(c.value, 0.0f, -c.value), 0.01f);
        EXPECT_EQ(text(r.x), c.written) << c.value;
        EXPECT_EQ(r.z, -r.x + 0.0f) << c.value;  // symmetric
        EXPECT_EQ(text(r.y), "0");
    }
}

}  // namespace
}  // namespace quor::tal2::tool
