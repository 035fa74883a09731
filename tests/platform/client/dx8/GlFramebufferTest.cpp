/*
 * Checks how a GlFramebuffer settles on depth and sample storage and resolves before a read, on an
 * OpenGL context whose calls are recorded. One test answers the completeness check itself, judging
 * by the depth format last recorded, so create has to step down through the formats. The other
 * clears a buffer and reads a pixel back.
 */
#include "platform/mac/dx8/d3d8/GlFramebuffer.h"

#include "tests/support/gl/GlContextFixture.h"

namespace {

using dx8::GlFramebuffer;

class GlFramebufferTest : public tarvos::test::GlContextFixture {
protected:
    // The depth format of the last depth storage asked for.
    std::string lastDepthFormat() {
        // Later matches overwrite earlier ones, so the newest request wins; with no depth storage
        // recorded the result stays empty. The substr skips the call's name and target and keeps
        // six characters, such as 0x81A6.
        std::string format;
        for (const std::string& call : mRecorder.callsOf("glRenderbufferStorage"))
            if (call.find(" 0x81A") != std::string::npos || call.find(" 0x88F0") != std::string::npos)
                format = call.substr(std::string("glRenderbufferStorage 0x8D41 ").size(), 6);
        return format;
    }
};

TEST_F(GlFramebufferTest, ARefusedDepthFallsBackTo24ThenTo16Bits) {
    struct Row {
        const char* refused;  // depth formats the framebuffer is incomplete with
        int expected;         // 0: none
    };
    // GL_DEPTH_COMPONENT32 0x81A7, 24 0x81A6, 16 0x81A5.
    for (Row row : {Row{"", 32}, Row{"0x81A7", 24}, Row{"0x81A7 0x81A6", 16}, Row{"0x81A7 0x81A6 0x81A5", 0}}) {
        std::string refused = row.refused;
        mRecorder.framebufferStatus = [&](GLenum real) -> GLenum {
            std::string format = lastDepthFormat();
            // With "0x81A7 0x81A6" refused, the 32 and 24 bit attempts report unsupported and the
            // 16 bit one gets the real status, so depthBits is 16.
            return !format.empty() && refused.find(format) != std::string::npos ? GL_FRAMEBUFFER_UNSUPPORTED : real;
        };
        GlFramebuffer framebuffer(gl());
        bool made = framebuffer.create({16, 8, GL_RGBA8, 32, 0, 0});
        EXPECT_EQ(made, row.expected != 0) << row.refused;
        EXPECT_EQ(framebuffer.depthBits(), row.expected) << row.refused;
        // The next row must not find this row's depth formats.
        mRecorder.clear();
    }
}

TEST_F(GlFramebufferTest, AMultisampledBufferIsResolvedBeforeItIsRead) {
    GLint maxSamples = 0;
    gl().GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    GlFramebuffer framebuffer(gl());
    ASSERT_TRUE(framebuffer.create({8, 8, GL_RGBA8, 24, 8, maxSamples >= 4 ? 4 : 0}));
    gl().Viewport(0, 0, 8, 8);
    gl().ClearColor(1, 0, 0, 1);
    gl().Clear(GL_COLOR_BUFFER_BIT);
    framebuffer.resolveForReading();
    unsigned char pixel[4] = {};
    gl().ReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    // Reading pixels straight from a multisampled framebuffer is an OpenGL error, which would show
    // here.
    EXPECT_EQ(gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
    // More samples than the OpenGL offers: none.
    ASSERT_TRUE(framebuffer.create({8, 8, GL_RGBA8, 24, 0, maxSamples + 1}));
    // The count from the first create must not linger.
    EXPECT_EQ(framebuffer.samples(), 0);
}

}  // namespace
