// Pausing and resuming rendering, the device coming back, and the render setup's shut-down.
#include "fx/shadow/client/ShadowManager.h"
#include "tests/game/view/RenderFixture.h"
#include "tests/support/DebugCapture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::tal2::Vec4;

class RenderPauseTest : public RenderFixture {
protected:
    // Compared exactly and by component: a colour kept over a pause must come back unchanged, and
    // a failure names the component.
    static void expectColour(const Vec4& got, const Vec4& expected) {
        EXPECT_EQ(got.x, expected.x);
        EXPECT_EQ(got.y, expected.y);
        EXPECT_EQ(got.z, expected.z);
        EXPECT_EQ(got.w, expected.w);
    }
};

TEST_F(RenderPauseTest, TheGamesShadowFactoryGivesTheSetupTheRealManagerWithItsCountAndKeptColour) {
    quor::tal2::fx::installShadowManager();  // the fixture's slot gives the factory back
    ASSERT_TRUE(startRendering());
    quor::gw::RenderSetup& render = renderSetup();
    // The running manager keeps its own count; the 3 is only used by the manager made on resuming,
    // which is why the test pauses and resumes.
    render.setNumberOfActiveShadows(3);
    render.getShadowManager()->setShadowColor(Vec4(0.1f, 0.2f, 0.3f, 0.4f));
    render.setPauseRendering(true);
    // Cleared while paused, so the textures counted at the end are those of the new manager alone.
    renderer->calls.clear();
    render.setPauseRendering(false);
    // The cast tells the real manager from the fixture's fake, for which it would give null.
    auto* shadows = dynamic_cast<quor::tal2::fx::ShadowManager*>(render.getShadowManager());
    ASSERT_NE(shadows, nullptr);
    EXPECT_EQ(shadows->getShadows().size(), 3u);
    expectColour(shadows->getShadowColor(), Vec4(0.1f, 0.2f, 0.3f, 0.4f));
    // One 128 by 128 texture for each shadow, so three for the count of 3.
    EXPECT_EQ(std::count(renderer->calls.begin(), renderer->calls.end(), "createTexture2D 128 128 1 2 8 "), 3);
}

TEST_F(RenderPauseTest, PausingKeepsTheShadowColourAndResumingMakesTheShadowsAgainWithTheNewCount) {
    ASSERT_TRUE(startRendering());
    quor::gw::RenderSetup& render = renderSetup();
    // Starting makes the manager and then initialises it with the default count of 10.
    EXPECT_EQ(logOf({"shadows."}), (CallLog{"shadows.make", "shadows.init 10"}));
    // The first shadow manager gets the colour nothing was paused with.
    expectColour(render.getShadowManager()->getShadowColor(), Vec4(0, 0, 0, 0));
    render.getShadowManager()->setShadowColor(Vec4(0.1f, 0.2f, 0.3f, 0.4f));
    // A new count waits for the next shadow manager.
    render.setNumberOfActiveShadows(4);
    log.clear();
    render.setPauseRendering(true);
    // Pausing twice must act once: the list below holds a single delete, and the colour saved by
    // the first pause has to survive the second, which finds no manager to read it from.
    render.setPauseRendering(true);
    EXPECT_TRUE(render.isRenderingPaused());
    EXPECT_EQ(render.getShadowManager(), nullptr);
    EXPECT_EQ(logOf({"shadows.", "meshes."}), CallLog{"shadows.delete"});
    log.clear();
    render.setPauseRendering(false);
    ASSERT_NE(render.getShadowManager(), nullptr);
    expectColour(render.getShadowManager()->getShadowColor(), Vec4(0.1f, 0.2f, 0.3f, 0.4f));
    // Without a game the lightmap palette stays as it is.
    EXPECT_EQ(logOf({"shadows.", "meshes."}), (CallLog{"shadows.make", "shadows.init 4"}));
    // In a game resuming reloads it.
    mGameSlot.set(&game);
    // The game slot is only filled now, so this second round differs from the first just in having
    // a game.
    render.setPauseRendering(true);
    log.clear();
    render.setPauseRendering(false);
    EXPECT_EQ(logOf({"meshes."}), CallLog{"meshes.loadLightmapPalette"});
}

TEST_F(RenderPauseTest, AMovieQuadStillHeldElsewhereIsReportedWithItsCountAndDroppedAnyway) {
    quor::gw::RenderSetup& render = renderSetup();
    for (const int held : {0, 2}) {
        SCOPED_TRACE(held);
        // The render setup's reference, and those held elsewhere.
        auto* block = new FakeVertexBlock(*renderer, "", 1, 0x2441, 4);
        for (int i = 0; i < held; ++i)
            block->addRef();
        // From here the render setup owns the block's first reference; the ones added above stand
        // for other holders.
        render.setBinkVertexBlock(block);
        DebugCapture debug;
        // Pausing gives up the setup's reference and reports the count that remains: 1 + 2 held
        // makes 3, and 2 are left after the release. With none held the block is gone at this
        // point and nothing is reported.
        render.setPauseRendering(true);
        render.setPauseRendering(false);
        EXPECT_EQ(debug.errors(), held ? std::vector<std::string>{"could not release bink vertexBlock, refCnt=2"}
                                       : std::vector<std::string>{});
        // The test gives its own references back only now, as the block had to outlive the pause
        // for the count to be reported.
        for (int i = 0; i < held; ++i)
            block->release();
    }
}

TEST_F(RenderPauseTest, TheDeviceComesBackThroughTheDirect3DRendererAndTheWindow) {
    ASSERT_TRUE(renderSetup().initRenderer());
    renderer->calls.clear();
    renderSetup().validateResources();  // not the Direct3D 8 renderer: nothing to do
    renderer->pcRenderer = true;
    renderSetup().validateResources();
    EXPECT_EQ(renderer->calls, std::vector<std::string>{"validateResources 1"});
    renderSetup().setWindowVisible(true);
    EXPECT_EQ(logOf({"window.setVisible"}), CallLog{"window.setVisible 1"});
}

TEST_F(RenderPauseTest, ClosingLetsEveryResourceGoAndShutdownClosesTheRenderer) {
    ASSERT_TRUE(startRendering());
    ASSERT_TRUE(renderSetup().loadFonts());
    // Switched on so that there is a background texture and an overlay for closing to let go.
    setup().renderSettings().setConsoleOverlay(true);
    ASSERT_NE(renderSetup().getConsoleOverlayTexture(), nullptr);
    // This reference keeps the builder alive past closing, so that its count can still be read
    // below.
    quor::tal2::SmartPtr<quor::tal2::IBase> patch =
        quor::tal2::addRefed<quor::tal2::IBase>(renderSetup().heldPatchShaderBuilder());
    log.clear();
    EXPECT_TRUE(renderSetup().closeResources());
    EXPECT_EQ(FakeDecalManager::alive, 0);
    EXPECT_EQ(renderSetup().getShadowManager(), nullptr);
    EXPECT_EQ(renderSetup().getConsoleOverlayTexture(), nullptr);
    EXPECT_EQ(renderSetup().heldPatchShaderBuilder(), nullptr);
    EXPECT_EQ(rayTracer.font.get(), nullptr);
    // The shadow manager goes before the console overlay; the log was cleared, so both deletions
    // belong to closing.
    EXPECT_EQ(logOf({"shadows.", "overlay."}), (CallLog{"shadows.delete", "overlay.delete"}));
    // The shader manager's reference to the patch builder and the test's are the ones left.
    patch->addRef();
    // release() returns the count that is left, so the pair goes from 2 to 3 and back, and reads
    // the count without changing it.
    EXPECT_EQ(patch->release(), 2);

    renderer->calls.clear();
    renderSetup().closeWindow();
    EXPECT_EQ(renderSetup().getWindowHandle(), nullptr);
    EXPECT_TRUE(renderSetup().shutdownRenderer());
    EXPECT_EQ(renderer->calls, std::vector<std::string>{"close"});
    EXPECT_EQ(logOf({"window."}), (CallLog{"window.close", "window.removeMessageHandler"}));
    // The renderer's own result is passed on, so a close that fails makes the shutdown return
    // false.
    renderer->closeResult = false;
    EXPECT_FALSE(renderSetup().shutdownRenderer());
    // Without a renderer there is nothing to close.
    mRendererSlot.set(nullptr);
    EXPECT_TRUE(renderSetup().shutdownRenderer());
}

TEST_F(RenderPauseTest, AScreenshotIsRequestedForTheNextFrame) {
    EXPECT_FALSE(renderSetup().getScreenShotRequested());
    // This only notes the request. The work is done by the next render(), which also clears it, as
    // the screenshot test of the frames shows.
    renderSetup().createBackBufferImage();
    EXPECT_TRUE(renderSetup().getScreenShotRequested());
    // Every renderer start clears it.
    ASSERT_TRUE(renderSetup().initRenderer());
    EXPECT_FALSE(renderSetup().getScreenShotRequested());
}

}  // namespace
}  // namespace tarvos::test
