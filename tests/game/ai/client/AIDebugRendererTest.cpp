// The game's AI debug renderer: lifetimes on the AI clock (a strip of lifetime 0 is drawn exactly once),
// switching it off, the outlines facing the viewer, and texts printed only where they are on screen.
#include "tests/fakes/FakeSkyWeather.h"
#include "tests/game/ai/client/DrawKit.h"

#include "game/ai/main/AIDebugRenderer.h"

#include <gtest/gtest.h>

namespace tarvos::test::ai_debug_renderer {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// Tests queue lines, outlines, strips and texts in a real renderer, then compare the calls that
// reach the recording drawers, device and font. Lines, outlines and strips go through frameAt,
// which runs the expiry before the draw, while texts come out of a separate render call that is
// given the font. The kit and the viewer are declared before the renderer, so they exist when it
// is built and are still there when it is destroyed.
class AIDebugRendererTest : public ::testing::Test {
protected:
    // Looking from 0/10/0 along +z puts a point such as 0/10/50 in the middle of the screen and
    // 0/10/-50 behind the viewer.
    AIDebugRendererTest() { viewer.look(Vec3(0, 10, 0), Vec3(0, 0, 1)); }
    // The time moves on, expired items go, the rest is drawn; the drawers' and the renderer's logs of that
    // draw alone.
    void frameAt(float time) {
        viewer.clock.gameTime = time;
        renderer.update();
        // Cleared between update and draw, so whatever queuing, expiry or an earlier frame logged
        // can't be counted as drawn now.
        kit.drawers.log.clear();
        kit.renderer->calls.clear();
        renderer.draw();
    }
    std::size_t ribbonsDrawn() const { return kit.calls("drawBlock").size(); }

    DrawKit kit;
    Viewer viewer;
    AIDebugRenderer renderer;
};

TEST_F(AIDebugRendererTest, ItFillsItsSlotWhileItLives) {
    EXPECT_EQ(aiDebugRenderer, &renderer);
    {
        AIDebugRenderer second;
        EXPECT_EQ(aiDebugRenderer, &second);
    }
    // The slot is emptied when the second renderer goes; it does not fall back to the first, which
    // is still alive here.
    EXPECT_EQ(aiDebugRenderer, nullptr);
}

TEST_F(AIDebugRendererTest, ALineLivesItsLifetimeOfAIGameTime) {
    viewer.clock.gameTime = 10.0f;
    // Queued at 10 with a lifetime of 2, the line ends at 12. That moment itself still counts as
    // alive, so 12.0 draws it and 12.1 does not.
    renderer.renderLine(Vec3(1, 2, 3), Vec3(4, 5, 6), 0x80FF4020, 2.0f);
    frameAt(11.9f);
    EXPECT_EQ(kit.drawn("line"), (std::vector<std::string>{"line 1/2/3 4/5/6 80ff4020"}));
    frameAt(12.0f);
    EXPECT_EQ(kit.drawn("line").size(), 1u);
    frameAt(12.1f);
    EXPECT_TRUE(kit.drawn("line").empty());
    EXPECT_EQ(renderer.getLineCount(), 0);
}

TEST_F(AIDebugRendererTest, AStripOfLifetimeZeroIsDrawnOnceAndALineOfLifetimeZeroMayGoUndrawn) {
    viewer.clock.gameTime = 5.0f;
    renderer.renderAreaLineStrip({Pos3(0, 0, 0), Pos3(1, 0, 0)}, 0xFFFFFFFF, 0.3f, 0.0f);
    renderer.renderLine(Vec3(0, 0, 0), Vec3(1, 1, 1), 0xFFFFFFFF, 0.0f);
    frameAt(6.0f);  // the clock moved before any draw
    EXPECT_EQ(renderer.getLineCount(), 0);
    EXPECT_EQ(ribbonsDrawn(), 1u);
    // The clock stands still between these two frames, so the strip is gone because it was drawn
    // once, not because more time passed.
    frameAt(6.0f);
    EXPECT_EQ(ribbonsDrawn(), 0u);
    EXPECT_EQ(renderer.getStripCount(), 0);
}

TEST_F(AIDebugRendererTest, OutlinesFaceTheViewerAndWithoutAViewerNothingIsDrawn) {
    viewer.look(Vec3(0, 10, 0), Vec3(1, 0, 0));
    renderer.renderSphereOutline(Vec3(3, 4, 5), 2.5f, 0xFF00FF00, 1.0f);
    renderer.renderAreaLineStrip({Pos3(0, 0, 0), Pos3(1, 0, 0)}, 0xFFFFFFFF, 0.3f, 5.0f);
    frameAt(0.0f);
    EXPECT_EQ(kit.drawn("circle"), (std::vector<std::string>{"circle 1/0/0 3/4/5 2.5 ff00ff00"}));
    // Both items are still within their lifetimes at time 0, so the missing camera alone explains
    // why neither is drawn.
    viewer.player->camera = nullptr;
    frameAt(0.0f);
    EXPECT_TRUE(kit.drawn("circle").empty());
    EXPECT_EQ(ribbonsDrawn(), 0u);
}

TEST_F(AIDebugRendererTest, SwitchedOffItQueuesNothingAndForgetsAllButItsStripsOnce) {
    renderer.renderLine(Vec3(), Vec3(), 1, 9.0f);
    renderer.renderSphereOutline(Vec3(), 1.0f, 1, 9.0f);
    renderer.renderText(Vec3(), "hello", 1, 9.0f);
    renderer.renderAreaLineStrip({Pos3(0, 0, 0)}, 1, 0.2f, 9.0f);
    kit.drawers.log.clear();
    // Switching off empties the queues of lines, outlines and texts and makes a new line and a new
    // circle renderer, while the strip stays queued.
    renderer.setEnable(false);
    EXPECT_EQ(renderer.getLineCount() + renderer.getOutlineCount() + renderer.getTextCount(), 0);
    EXPECT_EQ(renderer.getStripCount(), 1);
    EXPECT_EQ(kit.drawers.log, (std::vector<std::string>{"createLineRenderer 64 1", "createCircleRenderer 16 1"}));

    kit.drawers.log.clear();
    // A repeated switch to the same state must do nothing, or the two drawers would be made anew
    // on each call.
    renderer.setEnable(false);
    EXPECT_TRUE(kit.drawers.log.empty());
    renderer.renderLine(Vec3(), Vec3(), 1, 9.0f);
    renderer.renderSphereOutline(Vec3(), 1.0f, 1, 9.0f);
    renderer.renderText(Vec3(), "hello", 1, 9.0f);
    renderer.renderAreaLineStrip({Pos3(0, 0, 0)}, 1, 0.2f, 9.0f);
    EXPECT_EQ(renderer.getLineCount() + renderer.getOutlineCount() + renderer.getTextCount(), 0);
    EXPECT_EQ(renderer.getStripCount(), 1);

    // Switching off is not final: once on again, the renderer accepts new items.
    renderer.setEnable(true);
    renderer.renderText(Vec3(), "back", 1, 9.0f);
    EXPECT_EQ(renderer.getTextCount(), 1);
}

TEST_F(AIDebugRendererTest, TextsOnScreenArePrintedInTheirColourAndTextsBehindTheViewerWait) {
    quor::tal2::SmartPtr<FakeFont> font{new FakeFont()};
    renderer.renderText(Vec3(0, 10, -50), "behind", 0xFF000000, 5.0f);
    renderer.renderText(Vec3(0, 10, 50), "ahead", 0x80FF4020, 5.0f);
    renderer.render(font.get(), nullptr);
    EXPECT_EQ(font->lines, (std::vector<std::string>{"400,300 ahead"}));
    // The number carries alpha in its top byte, while Color32 takes it last: 0x80FF4020 becomes
    // FF, 40, 20, 80.
    EXPECT_EQ(font->lineColours.back(), quor::tal2::rend::Color32(0xFF, 0x40, 0x20, 0x80));
    // Printing takes nothing out of the queue, so the text behind can still appear once the viewer
    // turns.
    EXPECT_EQ(renderer.getTextCount(), 2);
}

}  // namespace
}  // namespace tarvos::test::ai_debug_renderer
