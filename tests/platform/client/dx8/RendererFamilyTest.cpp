/*
 * Checks that a renderer string gives 2 for ATI, 1 for NVIDIA and 0xFFFF when neither name appears
 * in that exact case.
 */
#include "platform/mac/dx8/d3d8/RendererFamily.h"

#include <gtest/gtest.h>

namespace {

TEST(RendererFamily, TheVendorNamesAreMatchedWithTheirCase) {
    struct Row {
        const char* renderer;
        std::uint32_t family;
    };
    // The last row holds both names: ATI wins though it stands second.
    for (Row row : {Row{"ATI Radeon 9200 GL Engine", 2}, Row{"NVIDIA GeForce4 Ti", 1}, Row{"nvidia geforce", 0xFFFF},
             Row{"llvmpipe (LLVM 15.0.6, 256 bits)", 0xFFFF}, Row{"", 0xFFFF}, Row{"NVIDIA on ATI", 2}})
        EXPECT_EQ(dx8::rendererFamily(row.renderer), row.family) << row.renderer;
}

}  // namespace
