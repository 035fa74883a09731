// The movie player: queueing, loading, the frames it draws on its quad, the key that ends a movie after its
// minimum time, vertical sync, pausing, and the movies that cannot be loaded or drawn.
#include "tests/game/view/MovieFixture.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvos::test {
namespace {

using Lines = std::vector<std::string>;

// Tests queue movies with playBink and step them with renderBink, one call for a frame. The
// amounts scripted through movie() decide what a step does: a new amount is drawn, a repeated one
// leaves the screen alone, and 1.0 ends the movie undrawn. The renderer fake logs its calls and
// rendererCalls() empties that log, so a test reads it once to throw away earlier frames before it
// counts draws. The quad and the last amount shown outlive a movie and carry over to the next one
// in the queue.
class MoviePlayer : public MovieFixture {};

TEST_F(MoviePlayer, QueueingSkipsTheMovieShownAndMissingFilesAndBringsTheSecondLogoBehindTheFirst) {
    quor::gw::RenderSetup& render = player();
    movie("Movies/intro.bik", {0.1f});
    movie("Movies/credits.bik", {0.1f});
    render.playBink("Movies/intro.bik", 0.0f);
    // A repeat is refused only against the front of the queue, so the minimum time of 1 s given
    // here is dropped with it.
    render.playBink("Movies/intro.bik", 1.0f);  // the one shown
    render.playBink("Movies/missing.bik", 0.0f);
    render.playBink("Movies/credits.bik", 2.0f);
    render.playBink("Movies/credits.bik", 3.0f);  // behind another: played twice
    EXPECT_EQ(queued(), (Lines{"Movies/intro.bik", "Movies/credits.bik", "Movies/credits.bik"}));
    // The last argument of playBink travels with the queue entry as its minimum time, so the two
    // credits entries keep 2 and 3 s apart.
    EXPECT_EQ(render.getBinkFiles().back().time, 3.0f);
    EXPECT_TRUE(render.hasIntroMovies());

    // The logo movie brings the other one for at least 5 s, when it exists.
    movie("movies/QUOR.BIK", {0.1f});
    // The logo is queued alone while its companion file does not exist: three entries become four.
    render.playBink("movies/QUOR.BIK", 0.0f);
    EXPECT_EQ(queued().size(), 4u) << "no Tolvo.bik yet";
    movie("Movies/Tolvo.bik", {0.1f});
    // The logo is not at the front, so it is queued again and now brings its companion: 4 + 2 = 6
    // entries.
    render.playBink("movies/QUOR.BIK", 0.0f);
    ASSERT_EQ(queued().size(), 6u);
    EXPECT_EQ(queued().back(), "Movies/Tolvo.bik");
    EXPECT_EQ(render.getBinkFiles().back().time, 5.0f);
    // Queueing looks only at whether the file exists; the texture manager is first asked when the
    // movie reaches its first frame.
    EXPECT_TRUE(textures->calls.empty()) << "nothing is loaded before it plays";
}

TEST_F(MoviePlayer, WithoutRenderingNothingIsQueuedAndAnEmptyQueueLeavesTheRendererAlone) {
    quor::gw::RenderSetup& render = player();
    movie("Movies/intro.bik", {0.1f});
    // False tells the caller that no movie took this frame, here because the queue is empty.
    EXPECT_FALSE(render.renderBink());
    // A dedicated server does not render, so playBink must leave the queue empty even for a file
    // that exists.
    setup().mode().setDedicatedServer(true);
    render.playBink("Movies/intro.bik", 0.0f);
    EXPECT_FALSE(render.hasIntroMovies());
    EXPECT_FALSE(render.renderBink());
    EXPECT_TRUE(renderer->calls.empty());
}

TEST_F(MoviePlayer, AFrameIsDrawnOnTheScreenQuadOnlyWhenTheMovieMovedOn) {
    quor::gw::RenderSetup& render = player();
    // Full screen would put a vertical sync call in front of the exact call list expected below.
    render.setFullScreen(false);
    // A red fog colour shows that the clear before a movie does not use it: the expected clear is
    // ff000000, opaque black.
    render.setFogColorVec(quor::tal2::Vec3(1, 0, 0));
    // The second amount repeats the first, so three updates must give only two drawn frames.
    FakeMovieTexture& intro = movie("Movies/intro.bik", {0.1f, 0.1f, 0.2f});
    render.playBink("Movies/intro.bik", 0.0f);
    ASSERT_TRUE(render.render());
    // The first frame also builds the quad, so the vertex block calls come before the viewport and
    // the clear; later frames reuse the block.
    EXPECT_EQ(rendererCalls(), (Lines{"beginBlockCluster binkVertexBlock", "createVertexBlock 1 1092 6",
                                   "endBlockCluster", "setViewport 0 0 800 600", "clearSurface 3 ff000000",
                                   "beginFrame", "setVertexBlock 0", "drawBlock 4 0 2", "endFrame", "update"}));
    EXPECT_EQ(textures->calls, (Lines{"load Movies/intro.bik"}));
    // The quad: the whole screen, the movie's part of its texture (400 / 512, 200 / 256).
    ASSERT_EQ(renderer->vertexBlocks.size(), 1u);
    const FakeVertexBlock& quad = *renderer->vertexBlocks.front();
    // Two triangles of three corners share the diagonal from 0,0 to 800,600, which matches the six
    // vertices created and the two primitives drawn.
    const float corners[6][2] = {{0, 0}, {800, 0}, {800, 600}, {0, 0}, {800, 600}, {0, 600}};
    for (unsigned int v = 0; v < 6; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(quad.word(v, 0), corners[v][0]);
        EXPECT_EQ(quad.word(v, 1), corners[v][1]);
        EXPECT_EQ(quad.word(v, 2), 0.0f);
        EXPECT_EQ(quad.word(v, 3), 1.0f);
        // A vertex is 28 bytes, seven words of four: position in words 0 to 3, colour from byte
        // 16, texture coordinates in words 5 and 6.
        EXPECT_EQ(quad.bytes[v * 28 + 16], 0xFF);
        // 400 / 512 and 200 / 256 are both 0.78125, so the far edge has the same coordinate in
        // both directions and the near edge has 0.
        EXPECT_EQ(quad.word(v, 5), corners[v][0] ? 0.78125f : 0.0f);
        EXPECT_EQ(quad.word(v, 6), corners[v][1] ? 0.78125f : 0.0f);
    }
    // The frame's texture on stage 0, colour from texture and vertex, alpha from the vertex, no depth test
    // and no blending while it is drawn.
    const Lines states = device.log("Set");
    // Each state is looked up anywhere in the device's log, so their order is left open.
    for (const char* line : {"SetRenderState ZENABLE 0", "SetTextureStageState 0 COLOROP 4",
             "SetTextureStageState 0 COLORARG1 2", "SetTextureStageState 0 COLORARG2 0",
             "SetRenderState ALPHABLENDENABLE 0", "SetRenderState ALPHATESTENABLE 0",
             "SetTextureStageState 0 ALPHAOP 2", "SetTextureStageState 0 ALPHAARG1 0", "SetTexture 0 movieFrame"})
        EXPECT_NE(std::find(states.begin(), states.end(), line), states.end()) << line;
    // The same amount played: the screen keeps its frame.
    EXPECT_TRUE(render.renderBink());
    EXPECT_EQ(drawsOf(rendererCalls()), 0);
    EXPECT_TRUE(render.renderBink());
    EXPECT_EQ(drawsOf(rendererCalls()), 1);
    EXPECT_EQ(intro.updates, 3);
    // The volume is set on every update, including the one that drew nothing.
    EXPECT_EQ(intro.volumes, (std::vector<float>{1.0f, 1.0f, 1.0f}));
}

// Each row of a case is one frame. In the first case the key at 0.1 s meets an unchanged amount,
// so the movie goes on until 0.2 s, where the new frame is drawn and the movie then ends. In the
// third, the key at 1 s comes before the 5 s minimum and is lost: the frame at 6 s does not end
// the movie, but a fresh key at 6.5 s does.
TEST_F(MoviePlayer, AKeyEndsAMovieAfterItsMinimumTimeAndAfterTheNextNewFrame) {
    struct Press {
        double at;         // the clock when the frame is asked for
        bool key;          // a key went down before it
        float played;      // the amount played it reaches
        bool drawn, ends;  // a frame is drawn; the movie ends
    };
    struct Case {
        const char* name;
        float minimum;
        std::vector<Press> presses;
    };
    const Case cases[] = {
        {"no minimum: the key counts at the next new frame", 0.0f,
            {{0.0, false, 0.1f, true, false}, {0.1, true, 0.1f, false, false}, {0.2, false, 0.2f, true, true}}},
        {"a key before the movie loads does not count", 0.0f,
            {{0.0, true, 0.1f, true, false}, {0.1, false, 0.2f, true, false}}},
        {"keys before the minimum time are forgotten", 5.0f,
            {{0.0, false, 0.1f, true, false}, {1.0, true, 0.2f, true, false}, {6.0, false, 0.3f, true, false},
                {6.5, true, 0.4f, true, true}}},
        {"the last frame is not drawn", 0.0f, {{0.0, false, 0.5f, true, false}, {0.1, false, 1.0f, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One amount for each press, in order, because each renderBink call below updates the
        // movie once.
        std::deque<float> amounts;
        for (const Press& press : c.presses)
            amounts.push_back(press.played);
        FakeMovieTexture& intro = movie("Movies/intro.bik", amounts);
        player().playBink("Movies/intro.bik", c.minimum);
        for (const Press& press : c.presses) {
            SCOPED_TRACE(press.at);
            clock.now = press.at;
            // Combined with the old value, not assigned: a press the player has not used yet must
            // survive a row without a key, as between 0.1 and 0.2 s in the first case.
            setup().getFrameTiming().pressedAKey = setup().getFrameTiming().pressedAKey || press.key;
            EXPECT_TRUE(player().renderBink());
            EXPECT_EQ(drawsOf(rendererCalls()), press.drawn ? 1 : 0);
            EXPECT_EQ(player().hasIntroMovies(), !press.ends);
        }
        EXPECT_EQ(intro.updates, static_cast<int>(c.presses.size()));
        // Only the second case leaves its movie running; the early key must not have changed the
        // minimum time in the queue.
        if (player().hasIntroMovies()) {
            EXPECT_EQ(player().getBinkFiles().front().time, static_cast<float>(c.minimum));
        }
        // An amount beyond the end finishes a movie still running. Left at the front, it would
        // make the next case's playBink of the same name do nothing.
        while (player().hasIntroMovies()) {
            intro.amounts = {2.0f};
            player().renderBink();
        }
        textures->calls.clear();
        // A key left set would reach the next case's first frame.
        setup().getFrameTiming().pressedAKey = false;
    }
}

TEST_F(MoviePlayer, AnEndedMovieIsUnloadedAndTheNextOneStartsOnTheNextFrameOnTheSameQuad) {
    quor::gw::RenderSetup& render = player();
    movie("Movies/intro.bik", {0.5f, 1.0f});
    FakeMovieTexture& credits = movie("Movies/credits.bik", {0.5f});
    render.playBink("Movies/intro.bik", 0.0f);
    render.playBink("Movies/credits.bik", 0.0f);
    // The first call draws intro at 0.5; the second reaches 1.0, which unloads it without touching
    // credits in the same frame.
    render.renderBink();
    render.renderBink();
    EXPECT_EQ(textures->calls, (Lines{"load Movies/intro.bik", "unload Movies/intro.bik"}));
    EXPECT_EQ(credits.updates, 0);
    // Drops the calls of the intro frames, so the count below covers only the first frame of
    // credits.
    rendererCalls();
    render.renderBink();
    EXPECT_EQ(credits.updates, 1);
    EXPECT_EQ(drawsOf(rendererCalls()), 1);
    EXPECT_EQ(renderer->vertexBlocks.size(), 1u) << "one quad for every movie";
}

TEST_F(MoviePlayer, FullScreenMoviesPlayWithVerticalSyncWhichGoesOffWhenTheQueueEmpties) {
    quor::gw::RenderSetup& render = player();
    movie("Movies/intro.bik", {0.5f, 1.0f});
    render.playBink("Movies/intro.bik", 0.0f);
    ASSERT_TRUE(render.getFullScreen());
    // Forgets sleeps from the set-up, so the one recorded below belongs to switching vertical sync
    // on.
    sleeps.clear();
    render.renderBink();
    const Lines first = rendererCalls();
    EXPECT_EQ(first.front(), "setVSyncEnabled 1 0");
    EXPECT_EQ(sleeps, (std::vector<unsigned int>{500}));
    render.renderBink();
    // The movie ends at 1.0 without drawing and the queue is then empty, so switching vertical
    // sync off is the only call.
    EXPECT_EQ(rendererCalls(), Lines{"setVSyncEnabled 0 0"});
    // In a window vertical sync is not switched on, but still off at the end even when it was on.
    render.setFullScreen(false);
    renderer->vSync = true;
    movie("Movies/credits.bik", {0.5f, 1.0f});
    render.playBink("Movies/credits.bik", 0.0f);
    render.renderBink();
    render.renderBink();
    EXPECT_EQ(rendererCalls().back(), "setVSyncEnabled 0 0");
    EXPECT_FALSE(renderer->vSync);
}

TEST_F(MoviePlayer, WhilePausedTheMoviePausesAndAFrameBegunMeanwhileIsNotDrawn) {
    quor::gw::RenderSetup& render = player();
    render.setFullScreen(false);
    FakeMovieTexture& intro = movie("Movies/intro.bik", {0.1f, 0.2f});
    render.playBink("Movies/intro.bik", 0.0f);
    render.setPauseRendering(true);
    // The pause must not reach the movie here: the volumes checked at the end start with the 1.0
    // of its first real frame.
    EXPECT_FALSE(render.renderBink());  // not loaded yet: nothing to pause
    render.setPauseRendering(false);
    render.renderBink();
    render.setPauseRendering(true);
    EXPECT_FALSE(render.renderBink());
    EXPECT_EQ(intro.volumes.back(), 8711.0f);
    render.setPauseRendering(false);
    rendererCalls();
    // The sound is at its full volume once a frame took longer than 35 ms.
    clock.queued = {0.0, 0.05};
    FakeMenuPages pages(log);
    pages.soundVolume = 40;
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, &pages};
    EXPECT_TRUE(render.renderBink());
    EXPECT_EQ(drawsOf(rendererCalls()), 1);
    // In order: the first frame, the pause, the options page's 40 as 0.4, and the entry added by
    // the slow frame.
    EXPECT_EQ(intro.volumes, (std::vector<float>{1.0f, 8711.0f, 0.4f, 4711.0f}));
}

TEST_F(MoviePlayer, AMovieThatCannotBeLoadedOrDrawnEndsAndTheNextOneStarts) {
    quor::gw::RenderSetup& render = player();
    render.setFullScreen(false);
    // The file exists, so it passes the check in playBink and fails only when it is loaded.
    mFolder.write("Movies/poster.bik", "not a movie");  // loads as a plain texture
    FakeMovieTexture& noProxy = movie("Movies/noproxy.bik", {0.1f});
    noProxy.hasProxy = false;
    movie("Movies/unlocked.bik", {0.1f});
    // Its first frame differs from the last one shown, so it is drawn at once.
    FakeMovieTexture& last = movie("Movies/last.bik", {0.3f});
    for (const char* name : {"Movies/poster.bik", "Movies/noproxy.bik", "Movies/unlocked.bik", "Movies/last.bik"})
        render.playBink(name, 0.0f);
    DebugCapture debug;
    // Each movie that fails uses up one frame and still returns true; the next one moves to the
    // front but waits for the following call.
    EXPECT_TRUE(render.renderBink());
    EXPECT_EQ(queued().front(), "Movies/noproxy.bik");
    EXPECT_TRUE(debug.errors().empty()) << "dropped without a message";
    EXPECT_TRUE(render.renderBink());
    EXPECT_EQ(queued().front(), "Movies/unlocked.bik");
    // No quad exists yet, since neither movie before got as far as drawing, so the refused lock
    // hits the filling of a new one.
    renderer->refuseLocks = true;
    EXPECT_TRUE(render.renderBink());
    EXPECT_EQ(queued().front(), "Movies/last.bik");
    EXPECT_EQ(debug.errors(), (Lines{"error texture proxy on bink", "could not lock vb"}));
    EXPECT_EQ(render.getBinkVertexBlock(), nullptr) << "the unfilled quad is not kept";
    renderer->refuseLocks = false;
    // With no quad kept from the failure, this frame has to build one again before it can draw.
    EXPECT_TRUE(render.renderBink());
    EXPECT_EQ(last.updates, 1);
    EXPECT_EQ(drawsOf(rendererCalls()), 1);
    EXPECT_EQ(std::count(textures->calls.begin(), textures->calls.end(), "unload Movies/noproxy.bik"), 1);
}

}  // namespace
}  // namespace tarvos::test
