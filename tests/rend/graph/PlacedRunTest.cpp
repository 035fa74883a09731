// The line graph's run copy: every field but x passes bytewise (colours whose bits read as signalling NaNs
// too), x gains its column's offset, at any count and any start of the block.
#include "rend/graph/PlacedRun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;

MyScreenVertexDif1 sourceVertex(int c) {
    MyScreenVertexDif1 v;
    v.x = 3.0f + float(c % 3);
    v.y = -0.0f;
    v.z = 0.1f * float(c);
    v.rhw = 1.0f;
    // Opaque with blue 0x80..0xBF: as a float a signalling NaN, which float arithmetic would quieten.
    const unsigned int bits = 0xFF800001u + (unsigned(c) << 8) % 0x3F0000u;
    std::memcpy(&v.colour, &bits, 4);
    return v;
}

TEST(PlacedRunTest, CopiesEveryFieldAndPlacesEachXForAnyCountAndStart) {
    const float step = 800.0f / 7.0f;
    for (int count : {0, 1, 7, 8, 9, 16, 17, 200}) {
        for (int shift : {0, 1, 2, 3, 4, 5, 6, 7}) {
            SCOPED_TRACE(testing::Message() << count << " vertices, " << shift << " words into the block");
            std::vector<MyScreenVertexDif1> from;
            for (int c = 0; c < count; ++c)
                from.push_back(sourceVertex(c));
            // A guard vertex after the run must stay as it was.
            std::vector<float> block(std::size_t(count + 2) * 5 + 8, 7.0f);
            auto* to = reinterpret_cast<MyScreenVertexDif1*>(block.data() + shift);
            copyPlacedRun(to, from.data(), step, count);
            for (int c = 0; c < count; ++c) {
                MyScreenVertexDif1 expected = from[std::size_t(c)];
                expected.x = from[std::size_t(c)].x + step * float(c);
                ASSERT_EQ(0, std::memcmp(&expected, &to[c], sizeof expected)) << "vertex " << c;
            }
            EXPECT_EQ(7.0f, to[count].x);
            EXPECT_EQ(7.0f, to[count].rhw);
        }
    }
}

}  // namespace
}  // namespace tarvos::test
