// The OpenGL contexts on Mesa's software renderer: surfaceless over EGL, and on an SDL window of the
// offscreen video driver; the call table and its recorder.
#include "platform/host/client/SdlDisplay.h"
#include "platform/host/gl/GlContext.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/gl/GlRecorder.h"
#include "tests/support/gl/SoftwareGl.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

namespace gl = tarvos::host::gl;
using tarvos::test::GlRecorder;

// Clears a 4 x 4 framebuffer object and reads its middle pixel: the context draws.
std::array<unsigned char, 4> clearedPixel(gl::GlApi& api, float r, float g, float b, float a) {
    GLuint fbo = 0, colour = 0;
    api.GenFramebuffers(1, &fbo);
    api.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    api.GenRenderbuffers(1, &colour);
    api.BindRenderbuffer(GL_RENDERBUFFER, colour);
    api.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 4, 4);
    api.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    std::array<unsigned char, 4> pixel{};
    if (api.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        api.Viewport(0, 0, 4, 4);
        api.ClearColor(r, g, b, a);
        api.Clear(GL_COLOR_BUFFER_BIT);
        api.ReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    }
    api.BindFramebuffer(GL_FRAMEBUFFER, 0);
    api.DeleteRenderbuffers(1, &colour);
    api.DeleteFramebuffers(1, &fbo);
    return pixel;
}

class GlContextTest : public testing::Test {
protected:
    static void SetUpTestSuite() { tarvos::test::useSoftwareGl(); }
};

TEST_F(GlContextTest, ASurfacelessContextIsACompatibilityContextThatDraws) {
    std::string error;
    std::unique_ptr<gl::GlContext> context = gl::createSurfacelessContext(&error);
    ASSERT_NE(context, nullptr) << error;
    EXPECT_FALSE(context->hasWindow());
    gl::GlApi& api = context->api();
    // The fixed-function matrix stack exists only in a compatibility context.
    api.MatrixMode(GL_PROJECTION);
    api.LoadIdentity();
    EXPECT_EQ(api.GetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_NE(std::strstr(reinterpret_cast<const char*>(api.GetString(GL_RENDERER)), "llvmpipe"), nullptr);
    EXPECT_EQ(clearedPixel(api, 1, 0, 0.5f, 0.25f), (std::array<unsigned char, 4>{255, 0, 128, 64}));

    // A second context lives beside the first and the first still draws after it is gone.
    auto second = gl::createSurfacelessContext(&error);
    ASSERT_NE(second, nullptr) << error;
    second.reset();
    ASSERT_TRUE(context->makeCurrent());
    EXPECT_EQ(clearedPixel(api, 0, 1, 0, 1), (std::array<unsigned char, 4>{0, 255, 0, 255}));
}

TEST_F(GlContextTest, TheRecorderLogsCallsAndChangesTheAnswersItIsGiven) {
    GlRecorder recorder;
    recorder.strings[GL_RENDERER] = "NVIDIA Test";
    recorder.framebufferStatus = [](GLenum) -> GLenum { return GL_FRAMEBUFFER_UNSUPPORTED; };
    auto context = gl::createSurfacelessContext();
    ASSERT_NE(context, nullptr);
    gl::GlApi& api = context->api();
    EXPECT_STREQ(reinterpret_cast<const char*>(api.GetString(GL_RENDERER)), "NVIDIA Test");
    EXPECT_NE(reinterpret_cast<const char*>(api.GetString(GL_VENDOR)), nullptr);
    api.Viewport(0, -1, 32, 16);
    api.ClearColor(0.5f, 0, 0, 1);
    EXPECT_EQ(api.CheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_UNSUPPORTED));
    EXPECT_EQ(recorder.callsOf("glViewport"), std::vector<std::string>{"glViewport 0 -1 32 16"});
    EXPECT_EQ(recorder.callsOf("glClearColor"), std::vector<std::string>{"glClearColor 0.5 0 0 1"});
    EXPECT_EQ(recorder.callsOf("glGetString").size(), 2u);
    recorder.clear();
    EXPECT_TRUE(recorder.calls().empty());
}

TEST_F(GlContextTest, ATableMadeBeforeTheRecorderIsRecordedOnceWrapped) {
    auto context = gl::createSurfacelessContext();
    ASSERT_NE(context, nullptr);
    GlRecorder recorder;
    context->api().Flush();
    EXPECT_TRUE(recorder.calls().empty());
    recorder.wrap(context->api());
    recorder.wrap(context->api());
    context->api().Flush();
    EXPECT_EQ(recorder.calls(), std::vector<std::string>{"glFlush"});
}

TEST_F(GlContextTest, AnSdlWindowOnTheOffscreenDriverGetsItsOwnContext) {
    // A surfaceless context lives beside the window's, as the Direct3D object's probe does in the game. (Made
    // first, it also keeps the driver loaded past SDL's end, so the driver's own allocations stay reachable.)
    auto surfaceless = gl::createSurfacelessContext();
    ASSERT_NE(surfaceless, nullptr);
    tarvos::test::ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    std::unique_ptr<tarvos::host::Display> display = tarvos::host::SdlDisplay::open();
    ASSERT_NE(display, nullptr);
    tarvos::host::WindowId window = display->createWindow({"gl", {0, 0, 64, 64}, false, false});
    ASSERT_NE(window, 0u);
    {
        std::string error;
        std::unique_ptr<gl::GlContext> context = gl::createContextFor(window, &error);
        ASSERT_NE(context, nullptr) << error;
        EXPECT_TRUE(context->hasWindow());
        EXPECT_EQ(clearedPixel(context->api(), 0, 0, 1, 1), (std::array<unsigned char, 4>{0, 0, 255, 255}));
        context->swap();
    }
    display->destroyWindow(window);
    // Not an SDL window: the surfaceless context.
    auto fallback = gl::createContextFor(0);
    ASSERT_NE(fallback, nullptr);
    EXPECT_FALSE(fallback->hasWindow());
}

}  // namespace
