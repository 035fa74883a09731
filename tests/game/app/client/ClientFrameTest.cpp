// The game application's frame: intro movies, a failed render, the tree renderer's time, window messages
// with the quit message and the device coming back, and the console's character ring.
#include "game/view/WindowMessageHandler.h"
#include "geom/treedraw/TreeRenderer.h"
#include "io/console/InputHandler.h"
#include "tests/game/app/LoopFixture.h"
#include "world/api/WorldPref.h"

namespace tarvos::test {
namespace {

using quor::gw::winMessageHandler;
using quor::gw::WindowMessage;
using quor::tal2::io::InputHandler;

class ClientFrame : public LoopFixture {
protected:
    ClientFrame() {
        // The ring's positions and count are static, so characters typed in an earlier test would
        // otherwise still be in it.
        InputHandler::mHead = InputHandler::mTail = InputHandler::mNumConsoleKeys = 0;
        setup().getFrameTiming().activateRenderingDevice = false;
    }
    static void type(const std::string& keys) {
        // Message 258 is WM_CHAR. The cast keeps characters above 127 positive: a signed 0xA7
        // would be widened to a huge value and no longer be the same character.
        for (char key : keys)
            winMessageHandler(nullptr, 258, static_cast<unsigned char>(key), 0);
    }
};

TEST_F(ClientFrame, WhileMoviesPlayAFrameOnlyRendersThem) {
    render.introMovies = true;
    useGame(true, 1);
    ASSERT_TRUE(frameAt(0.005));
    EXPECT_FLOAT_EQ(frames().getFrameTime(), 0.01f) << "never below 10 ms";
    EXPECT_FLOAT_EQ(quor::tal2::WorldPref::mFrameTime, 0.01f);
    ASSERT_TRUE(frameAt(0.5));
    // The time is measured from the real start of the frame before, not from its raised length:
    // 0.5 - 0.005 gives 0.495.
    EXPECT_FLOAT_EQ(frames().getFrameTime(), 0.495f);
    EXPECT_EQ(log, (CallLog{"render.render", "render.render"})) << "no game update, no frame updates";
}

TEST_F(ClientFrame, AFailedRenderEndsTheFrameWithoutAdvancingItsStart) {
    useGame(true, 1);
    render.fail.insert("render");
    // A pending pause would be carried out at the end of the frame; its absence from the log shows
    // that the failed render ended the frame earlier. The frame start stays at 0, so the time is
    // not lost to the next frame. The loop itself goes on until quit is set.
    frames().setPauseRequest(true, true);
    EXPECT_TRUE(frameAt(0.02));
    EXPECT_EQ(frames().getFrameStart(), 0.0);
    EXPECT_EQ(logOf({"game.update", "render.render", "objects", "content.toggleGamePause"}),
        (CallLog{"game.update 0", "render.render"}));
    setup().setQuit(true);
    EXPECT_FALSE(frameAt(0.04));
}

TEST_F(ClientFrame, TheTreeRendererGetsTheFrameTimeWhileRendering) {
    quor::tal2::SmartPtr<quor::tal2::geom::ITreeRenderer> trees(static_cast<quor::tal2::geom::ITreeRenderer*>(
        quor::tal2::geom::TreeRenderer::create(quor::tal2::geom::IID_ITreeRenderer, nullptr)));
    ScopedSlot<quor::tal2::geom::ITreeRenderer*> treeSlot{quor::tal2::geom::treeRenderer, trees.get()};
    // 25 ms lies above the lower limit of 10 ms and is therefore passed on unchanged.
    ASSERT_TRUE(frameAt(0.025));
    EXPECT_FLOAT_EQ(trees->getTime(), 0.025f);
}

TEST_F(ClientFrame, AQuitMessagePausesRenderingAndStopsThePump) {
    // A paint, a quit and a key message. The paint is dispatched; the quit is not, but sets the
    // quit flag and pauses rendering; the key message stays in the queue.
    shell.messages = {WindowMessage{nullptr, 15}, WindowMessage{nullptr, 18}, WindowMessage{nullptr, 256}};
    EXPECT_FALSE(frames().mainLoop());
    EXPECT_TRUE(setup().getQuit());
    EXPECT_EQ(log, (CallLog{"shell.dispatchMessage 15", "render.setPauseRendering 1"}));
    EXPECT_EQ(shell.messages.size(), 1u) << "the messages after the quit wait";
}

TEST_F(ClientFrame, AFullScreenWindowGetsItsDeviceBackAfterAPaint) {
    ASSERT_TRUE(render.initRenderer());
    render.fullScreen = true;
    render.paused = true;
    log.clear();
    shell.messages = {WindowMessage{nullptr, 5, 1}};  // minimised: no surface to draw on
    frames().handleInGameWinMessages();
    EXPECT_EQ(log, CallLog{"shell.dispatchMessage 5"});
    log.clear();
    shell.messages = {WindowMessage{nullptr, 15}};
    frames().handleInGameWinMessages();
    // Rendering resumes last, once the window is shown and the resources are validated; before
    // that, a frame could draw with resources the device had lost.
    EXPECT_EQ(log, (CallLog{"shell.dispatchMessage 15", "render.setWindowVisible 1", "shell.setForegroundWindow",
                       "render.validateResources", "render.setPauseRendering 0"}));
}

TEST_F(ClientFrame, TheWindowHandlerRefusesInputLanguageChangesAndNotesKeys) {
    setup().getFrameTiming().pressedAKey = false;
    EXPECT_EQ(winMessageHandler(nullptr, 80, 0, 0), 1);
    EXPECT_EQ(winMessageHandler(nullptr, 256, 0x41, 0), 0);
    EXPECT_TRUE(setup().getFrameTiming().pressedAKey);
}

TEST_F(ClientFrame, TheConsoleGetsTheTypedCharactersButTheToggleKeys) {
    // The literal is split because a hex escape takes in every hex digit that follows: joined, the
    // d would become part of the escape. The backquote, the tilde and 0xA7 are the toggle keys and
    // are left out.
    type(
        "a`b~c\xA7"
        "d");
    frames().updateConsole();
    EXPECT_EQ(typing.typed, "") << "only while the console is shown";
    // Characters typed while the console was hidden were kept in the ring, and the first update
    // with it shown delivers them.
    render.consoleOverlay = true;
    frames().updateConsole();
    EXPECT_EQ(typing.typed, "abcd");
    frames().updateConsole();
    EXPECT_EQ(typing.typed, "abcd") << "each once";
}

TEST_F(ClientFrame, A257thCharacterWrapsTheRingsCount) {
    type(std::string(256, 'x'));
    EXPECT_EQ(InputHandler::mNumConsoleKeys, 256);
    type("z");
    // The count goes from 256 to 0, yet one character is still delivered below, so the count does
    // not tell how many are waiting.
    EXPECT_EQ(InputHandler::mNumConsoleKeys, 0);
    render.consoleOverlay = true;
    frames().updateConsole();
    EXPECT_EQ(typing.typed, "z") << "the 257th overwrote the first slot; the rest is lost";
}

}  // namespace
}  // namespace tarvos::test
