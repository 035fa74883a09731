// The render setup's frames on the recording renderer and device: what stops a frame early, vertical sync
// and the frame-rate limit, the menu frame, the players' views with their viewports, passes, fog and light,
// the HUD and overlays with the last player's camera, screenshots and the states stored between the ticks.
#include "core/LoadStat.h"
#include "game/app/MainLoop.h"
#include "game/view/ObjectStates.h"
#include "io/file/System.h"
#include "tests/game/view/FrameFixture.h"
#include "tests/support/DebugCapture.h"
#include "world/api/ILodObject.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::tal2::Mat4;
using quor::tal2::Vec3;

// The tests run a frame and then read what the fakes wrote down: log for the game's subsystems,
// renderer->calls for the renderer and device for the Direct3D states. Calls pile up from frame to
// frame, so clearLogs() has to come before a second frame whose calls are checked on their own.
class RenderFrameTest : public FrameFixture {
protected:
    // Matches by prefix, so the ending matters: "overlays.drawTerrain " with its space leaves out
    // "overlays.drawTerrainEditor", while "sky." takes in all the sky's calls.
    bool drew(const std::string& prefix) { return !logOf({prefix}).empty(); }
    // Compares the whole recorded call with its arguments: "clearSurface 2 0" is found,
    // "clearSurface" alone is not.
    bool rendererDid(const std::string& call) const {
        return std::find(renderer->calls.begin(), renderer->calls.end(), call) != renderer->calls.end();
    }
    // Exact equality is meant: the matrices are expected to be handed on as they are, not computed
    // again. The index of a differing element is printed.
    static void expectSame(const Mat4& a, const Mat4& b) {
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(a(i), b(i)) << i;
    }

    // The slot holds a plain function pointer, so the clock has to be a static function reading a
    // static value. Time stands still until a test moves it, which lets the timing tests expect
    // exact numbers.
    static double clockAt() { return sClock; }
    // Not reset between tests, as it is static; a test that depends on the time sets it first.
    static inline double sClock = 0.0;
    ScopedSlot<double (*)()> mClockSlot{quor::tal2::io::exactTime, &clockAt};
};

TEST_F(RenderFrameTest, WithoutObjectsNoWorldViewIsDrawnUnlessTheTerrainEditorIsActive) {
    frame().setDrawObjects(false);
    ASSERT_TRUE(frame().render());
    EXPECT_FALSE(drew("sky.") || drew("meshes.") || drew("trees.") || drew("overlays.drawTerrain ") ||
                 drew("objects.drawVisible"));
    EXPECT_TRUE(patView->transformations.empty());
    // Leaving out the world does not cut the frame short: it is still ended and render() still
    // returns true.
    EXPECT_TRUE(rendererDid("endFrame"));

    // The editor's view is drawn, from its camera, without the objects.
    FakeTerrainEditor editor(log);
    editor.camera = cameraAt(Vec3(1, 2, 3));
    ScopedSlot<quor::tal2::tool::ITerrainEditor*> editorSlot{quor::tal2::tool::terrainEditor, &editor};
    clearLogs();
    ASSERT_TRUE(frame().render());
    EXPECT_EQ(logOf({"sky.", "meshes.", "trees."}), (CallLog{"sky.update", "sky.draw"}));
    // The editor's camera goes through Pat's view, and the frame without objects set no
    // transformation there, so this one is the editor's.
    ASSERT_EQ(patView->transformations.size(), 1u);
    expectSame(patView->transformations[0], editor.camera);
}

TEST_F(RenderFrameTest, APausedOrUnwantedFrameDrawsNothingAndALostDeviceEndsItFalse) {
    quor::tal2::LoadStat::setSleepFunction(&noSleep);
    frame().enableLoadScreen(true);
    frame().setPauseRendering(true);
    EXPECT_TRUE(frame().render());
    EXPECT_FALSE(frame().showLoading()) << "the load screen goes off first";
    // The first paused frame still had the load screen to take off. Clearing after it makes the
    // next check cover a paused frame with nothing left to do.
    renderer->calls.clear();
    EXPECT_TRUE(frame().render());
    EXPECT_TRUE(renderer->calls.empty());
    frame().setPauseRendering(false);

    // Dedicated mode draws only a menu shown.
    setup().mode().setDedicated(true);
    EXPECT_TRUE(frame().render());
    EXPECT_TRUE(renderer->calls.empty());
    setup().getLoop().input().setMenuActive(true);
    EXPECT_TRUE(frame().render());
    EXPECT_TRUE(rendererDid("update"));
    setup().mode().setDedicated(false);
    setup().getLoop().input().setMenuActive(false);

    // The device lost while the frame begins: neither ended nor presented.
    renderer->calls.clear();
    // Pausing from inside beginFrame gets past the check at the start of the frame. That is why
    // this frame returns false, whereas one paused beforehand returns true. The exact list below
    // shows that no endFrame or update follows.
    renderer->onBeginFrame = [this] { frame().setPauseRendering(true); };
    EXPECT_FALSE(frame().render());
    EXPECT_EQ(renderer->calls,
        (std::vector<std::string>{"setViewport 0 0 800 600", "clearSurface 3 ffffffff", "beginFrame"}));

    // A movie frame is the whole frame.
    renderer->onBeginFrame = nullptr;
    // The hook left rendering paused. Without resuming, the empty call list below would come from
    // the pause and say nothing about the movie.
    frame().setPauseRendering(false);
    overlays.movie = true;
    renderer->calls.clear();
    EXPECT_TRUE(frame().render());
    EXPECT_TRUE(renderer->calls.empty());
}

// Only a change of vertical sync between two frames moves the limit: switching on gives 60,
// switching off gives 100 and not the earlier 77. The first frame merely takes note of the state,
// so sync that is on from the start leaves 77 until it goes off.
TEST_F(RenderFrameTest, VerticalSyncSetsTheFrameRateLimitInFullScreenOnly) {
    struct Case {
        const char* what;
        bool fullScreen;
        bool vSync[3];
        // limits[i] is the limit read after frame i was drawn with vSync[i].
        float limits[3];
    } cases[] = {{"full screen", true, {false, true, false}, {77, 60, 100}},
        {"full screen, on from the start", true, {true, true, false}, {77, 77, 100}},
        {"in a window", false, {false, true, false}, {77, 77, 77}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new render setup for each case, because the vertical sync seen last is remembered from
        // frame to frame and would otherwise carry over from the case before.
        quor::gw::RenderSetup render(setup());
        render.setFullScreen(c.fullScreen);
        // 77 is neither 60 nor 100, so a limit nobody touched can be told from one that was set.
        setup().setLockFps(77.0f);
        for (int i = 0; i < 3; ++i) {
            renderer->vSync = c.vSync[i];
            render.render();
            EXPECT_EQ(setup().getLockFps(), c.limits[i]) << "frame " << i;
        }
    }
}

TEST_F(RenderFrameTest, TwoLocalPlayersDrawIntoTheirViewportsAndTheHudUsesTheLastCamera) {
    TeamPlayer kim{"Kim", 2, 1};
    quor::tal2::SmartPtr<FakeRenderView> kimView{new FakeRenderView()};
    FakeCameraObject kimCamera;
    // Kim looks along z.
    kimCamera.transformation = Mat4(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1));
    // The fourth vector is the position. Kim's place and direction differ from Pat's, so a camera
    // given to the wrong view fails the comparisons below.
    kimCamera.transformation.at(3) = Vec3(-5, 6, 7);
    kim.renderView = kimView.get();
    kim.camera = &kimCamera;
    game.players[2] = &kim;
    patView->setViewPort(quor::tal2::Vec4(0.0f, 0.0f, 0.5f, 1.0f));
    // On the 800 by 600 frame the left edge is 0.5 * 800 = 400 and the width 400. The top would be
    // -0.25 * 600 = -150 but is brought up to 0, and the height stays the full 600.
    kimView->setViewPort(quor::tal2::Vec4(0.5f, -0.25f, 0.5f, 1.0f));
    // With this set, the frame's 1.2 must not overwrite Kim's 0.5; Pat's view, without it, takes
    // the 1.2.
    kimView->setPlayerDefinedFOVEnabled(true);
    kimView->fieldOfView = 0.5f;
    view->fieldOfView = 1.2f;
    // The list stops at the first id without a player.
    setup().localPlayers().set({1, 2, 9, 1});
    // The network graph is switched on because the overlay's record of its camera is what shows
    // which camera the overlays were given.
    frame().setShowNetGraph(true);
    // Taken before the frame, as drawing the players changes the shared view for a while; the last
    // check compares against this copy.
    const Mat4 frameView = view->getTransformation();

    ASSERT_TRUE(frame().render());
    std::vector<std::string> viewports;
    for (const std::string& call : renderer->calls)
        if (call.rfind("setViewport", 0) == 0)
            viewports.push_back(call);
    // The whole frame first, then each player's part, then the whole frame again, so that what is
    // drawn after the views is not confined to Kim's half.
    EXPECT_EQ(viewports, (std::vector<std::string>{"setViewport 0 0 800 600", "setViewport 0 0 400 600",
                             "setViewport 400 0 400 600", "setViewport 0 0 800 600"}));
    // Two skies for a list of four ids: the unknown 9 ends the list, so the 1 behind it does not
    // draw Pat a second time.
    EXPECT_EQ(std::count(log.begin(), log.end(), "sky.draw"), 2);
    EXPECT_FLOAT_EQ(patView->fieldOfView, 1.2f) << "the frame's field of view";
    EXPECT_FLOAT_EQ(kimView->fieldOfView, 0.5f) << "a field of view of the player's own";
    expectSame(patView->transformation, patCamera.transformation);
    expectSame(kimView->transformation, kimCamera.transformation);
    // The HUD looks along the last view; the overlays take the last camera; the frame's view is back.
    EXPECT_EQ(logOf({"menu.updateHud"}), CallLog{"menu.updateHud 0 Pat 0/0/1"});
    expectSame(overlays.networkStatsCamera, kimCamera.transformation);
    EXPECT_EQ(quor::tal2::rend::renderView, view.get());
    expectSame(view->transformation, frameView);
}

TEST_F(RenderFrameTest, AWorldViewsPassesRunInOrderUnderTheirSwitches) {
    quor::gw::IRenderSetup& render = frame();
    ASSERT_TRUE(render.render());
    // The order matters for blending: transparent meshes need the opaque ones and the terrain
    // behind them already drawn. The shadows get a direction opposite to the light's own, which
    // the fog and light test expects with -0.707 in y and z. The filter leaves out the other
    // overlays, which have a test of their own.
    EXPECT_EQ(logOf({"objects.", "meshes.", "overlays.drawTerrain ", "shadows.", "trees.", "tools.", "portals.",
                  "menu.", "overlays.drawTerrainEditor"}),
        (CallLog{"objects.drawVisible 1", "meshes.drawOpaque 1", "overlays.drawTerrain 0",
            "shadows.setLightDirection 0/0.707/0.707", "shadows.drawVisible", "overlays.drawTerrain 1",
            "meshes.drawTransparent 1", "trees.draw 1", "meshes.drawFov 1", "tools.drawActiveTools Pat 1",
            "portals.renderStats", "menu.updateHud 0 Pat 1/0/0", "menu.paint", "overlays.drawTerrainEditor"}));
    // The value is static and so outlives the frame; it has to be back at 0 when the frame is
    // over.
    EXPECT_EQ(quor::tal2::world::DistCompareLodSelector2::m_comparisonLodSelectorValue, 0);
    // The depth buffer is cleared straight after the translucent surfaces, so the first-person
    // meshes drawn later cannot be hidden by the world in front of them.
    EXPECT_TRUE(holdsRun(renderer->calls, {"drawTranslucent", "clearSurface 2 0"}));
    EXPECT_TRUE(holdsRun(renderer->calls, {"endFrame", "update"}));
    EXPECT_EQ(loop.messagePumps, 1);
    // The list is shared between frames; an entry left here would reach into the next one.
    EXPECT_EQ(quor::gw::restoreListSize(), 0u);

    // Switched off one by one: the shadows go with the video option, the trees are told to drop theirs.
    frame().setDrawTerrain(false);
    frame().setDrawTranslucent(false);
    frame().setDrawTrees(false);
    frame().setDrawOpaqueObjects(false);
    menus.options.shadows = false;
    clearLogs();
    ASSERT_TRUE(render.render());
    // The mesh and tree passes are still called and learn of the switches through their argument,
    // 0 where the frame before passed 1. The terrain and shadow calls disappear altogether.
    EXPECT_EQ(logOf({"meshes.", "overlays.drawTerrain ", "shadows.", "trees."}),
        (CallLog{"meshes.drawOpaque 0", "meshes.drawTransparent 1", "trees.draw 0", "meshes.drawFov 0"}));
    EXPECT_FALSE(rendererDid("drawTranslucent"));
}

TEST_F(RenderFrameTest, APausedGameKeepsTheDepthBufferForTheFirstPersonMeshes) {
    for (const int status : {1, 4}) {
        SCOPED_TRACE(status);
        game.status = status;
        clearLogs();
        ASSERT_TRUE(frame().render());
        // Status 4 is the paused game; with status 1 the clear takes place as usual.
        EXPECT_EQ(rendererDid("clearSurface 2 0"), status != 4);
        // Expected in both statuses. A bias this far below zero makes the device choose the most
        // detailed mip level. Direct3D 8 takes float states as the DWORD with the same bits, hence
        // bits().
        EXPECT_TRUE(holdsRun(device.log("SetTextureStageState 0 MIPMAPLODBIAS"),
            {"SetTextureStageState 0 MIPMAPLODBIAS " + bits(-10000.0f)}));
    }
}

TEST_F(RenderFrameTest, FogAndLightStatesOfAView) {
    frame().setVertexFogEnable(true);
    frame().setFogStart(100.0f);
    frame().setFogEnd(400.0f);
    frame().setFogColorVec(Vec3(1.0f, 0.5f, 0.25f));
    frame().setGlobalAmbientColor(Vec3(0.2f, 0.4f, 0.6f));
    frame().setMipMapBias(-0.5f);
    frame().setWireframeEnable(true);
    ASSERT_TRUE(frame().render());
    const std::vector<std::string> lines = device.log();
    // The frame's level: the mip-map bias of four stages and wireframe.
    EXPECT_TRUE(holdsRun(lines,
        {"SetTextureStageState 0 MIPMAPLODBIAS " + bits(-0.5f), "SetTextureStageState 1 MIPMAPLODBIAS " + bits(-0.5f),
            "SetTextureStageState 2 MIPMAPLODBIAS " + bits(-0.5f),
            "SetTextureStageState 3 MIPMAPLODBIAS " + bits(-0.5f), "SetRenderState FILLMODE 2"}));
    // Mode 3 is linear fog, the one that works with a start and an end. The colour is packed with
    // truncation: 0.5 * 255 = 127.5 gives 7F and 0.25 * 255 = 63.75 gives 3F, behind a full alpha
    // of FF.
    EXPECT_TRUE(holdsRun(lines,
        {"SetRenderState FOGTABLEMODE 0", "SetRenderState FOGVERTEXMODE 3", "SetRenderState RANGEFOGENABLE 1",
            "SetRenderState FOGSTART " + bits(100.0f), "SetRenderState FOGEND " + bits(400.0f),
            "SetRenderState FOGENABLE 1", "SetRenderState FOGCOLOR " + std::to_string(0xFF7F3F00u)}));
    EXPECT_TRUE(
        holdsRun(lines, {"SetRenderState AMBIENT " + std::to_string(0x33669900u), "SetLight 0 3",
                            "SetRenderState LIGHTING 1", "LightEnable 0 1", "SetRenderState SPECULARENABLE 1"}));
    EXPECT_TRUE(holdsRun(lines,
        {"SetRenderState FOGTABLEMODE 0", "SetRenderState FOGVERTEXMODE 0", "SetRenderState RANGEFOGENABLE 0"}));
    // Whatever no pass covers keeps the clear colour, so the far edge of the world runs into the
    // fog.
    EXPECT_TRUE(rendererDid("clearSurface 3 ff7f3f00")) << "the fog colour clears the frame";
    // Toward the scene from the sun, normalised, for the light and the meshes.
    const Vec3 direction = frame().getLight().direction;
    EXPECT_FLOAT_EQ(direction.x, 0.0f);
    // With x at 0, y and z of 1/sqrt(2) give a length of 1.
    EXPECT_NEAR(direction.y, -0.70710677f, 1e-6f);
    EXPECT_NEAR(direction.z, -0.70710677f, 1e-6f);
    EXPECT_NEAR(meshes->lightDirection.z, -0.70710677f, 1e-6f);
    // Every level is closed again: the frame leaves fog and wireframe as the device had them.
    EXPECT_EQ(device.renderState(D3DRS_FILLMODE), DWORD{D3DFILL_SOLID});
    // The fog switch is still on in the render setup, so a 0 here comes from the frame putting the
    // state back.
    EXPECT_EQ(device.renderState(D3DRS_FOGENABLE), 0u);
    EXPECT_FALSE(device.applies.empty());
}

TEST_F(RenderFrameTest, TheMenuFrameAndTheSpawnMenuThatHidesTheWorld) {
    setup().getLoop().input().setMenuActive(true);
    ASSERT_TRUE(frame().render());
    EXPECT_EQ(logOf({"menu.", "pages.", "sky.", "overlays."}), CallLog{"menu.paint"});

    setup().getLoop().input().setMenuActive(false);
    hud.hideWorld = true;
    clearLogs();
    ASSERT_TRUE(frame().render());
    // The HUD gets 0/0/1 and not the 1/0/0 of Pat's camera, since no player view was drawn to
    // bring that camera in. The overlays are not part of this filter, unlike the one above.
    EXPECT_EQ(logOf({"menu.", "pages.", "sky."}),
        (CallLog{"menu.paint", "menu.updateHud 0 Pat 0/0/1", "pages.setMenuMouse"}));
    EXPECT_TRUE(rendererDid("clearSurface 3 0")) << "black behind the spawn menu";
}

TEST_F(RenderFrameTest, OverlaysFollowTheirSwitches) {
    // The statistics page and the frame-rate counter choose by their own switches (drawStatsAndFps).
    struct Case {
        const char* what;
        bool console, netGraph, ai, pathfinding;
        // What follows the two terrain passes, which are the same in every case and are put in
        // front by the loop.
        CallLog drawn;
    } cases[] = {
        {"nothing shown", false, false, false, false,
            {"overlays.drawStatsAndFps", "server.drawDebug", "overlays.drawTerrainEditor"}},
        {"the console over everything", true, true, true, false,
            {"overlays.drawConsole", "overlays.drawTerrainEditor"}},
        {"the network graphs", false, true, false, false,
            {"overlays.drawStatsAndFps", "overlays.drawNetworkStats", "server.drawDebug",
                "overlays.drawTerrainEditor"}},
        {"the bots' debugging", false, false, true, true,
            {"overlays.drawStatsAndFps", "overlays.drawAIPathfindingDebugging", "ai.renderStats",
                "server.drawDebug", "overlays.drawTerrainEditor"}},
    };
    FakeAIMain bots;
    // Sharing the log places the bots' calls in order among those of the overlays and the server.
    bots.log = &log;
    ScopedSlot<quor::gw::ai::IAIMain*> botsSlot{quor::gw::ai::aiMain, &bots};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup().renderSettings().setConsoleOverlay(c.console);
        frame().setShowNetGraph(c.netGraph);
        setup().properties().setShowAIStats(c.ai);
        setup().properties().setAIPathfindingDebuggingActive(c.pathfinding);
        clearLogs();
        ASSERT_TRUE(frame().render());
        CallLog expected{"overlays.drawTerrain 0", "overlays.drawTerrain 1"};
        expected.insert(expected.end(), c.drawn.begin(), c.drawn.end());
        EXPECT_EQ(logOf({"overlays.draw", "server.", "ai.renderStats"}), expected);
        // This holds under the console too: it keeps back ai.renderStats with the other overlays,
        // but not the bots' drawing inside the views.
        EXPECT_EQ(drew("ai.draw"), c.ai) << "the bots draw into each view with the statistics";
    }
    setup().properties().setShowAIStats(false);
}

TEST_F(RenderFrameTest, AScreenshotIsTakenThroughTheBackBufferOnlyOnTheDirect3DRenderer) {
    struct Case {
        const char* what;
        bool direct3D;
        bool refuse;
        bool saved;
    } cases[] = {{"another renderer", false, false, false}, {"the Direct3D 8 renderer", true, false, true},
        {"no texture", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer->pcRenderer = c.direct3D;
        renderer->refuseTextures = c.refuse;
        // The number only has to come back in the createTexture2D call, which shows that the
        // texture is asked for in the back buffer's format.
        renderer->backBufferFormat = quor::tal2::rend::TextureFormat(21);
        frame().createBackBufferImage();
        clearLogs();
        ASSERT_TRUE(frame().render());
        // The request is used up whatever the outcome, so a screenshot that failed is not tried
        // again on every frame.
        EXPECT_FALSE(frame().getScreenShotRequested());
        // Expected in the refused case as well: the attempt is recorded, and only the saving is
        // missing.
        EXPECT_EQ(rendererDid("createTexture2D 800 600 1 21 68 "), c.direct3D);
        EXPECT_EQ(logOf({"shell.screenShotToDisk"}), c.saved ? CallLog{"shell.screenShotToDisk 1"} : CallLog{});
        EXPECT_TRUE(holdsRun(renderer->calls, {"endFrame"}));
    }
}

TEST_F(RenderFrameTest, ALateFrameAddsItsLatenessToTheOverflow) {
    setup().getFrameTiming().physicTime = 100.0f;
    setup().getFrameTiming().overflow = 5.0f;
    setup().getFrameTiming().phyUpdateTime = 0.25f;
    // Half a second before physicTime, so the frame is not late and the overflow keeps its 5.
    sClock = 99.5;
    ASSERT_TRUE(frame().render());
    EXPECT_FLOAT_EQ(setup().getFrameTiming().overflow, 5.0f);
    sClock = 100.125;
    ASSERT_TRUE(frame().render());
    // The clock is in seconds and the overflow in milliseconds: 100.125 - 100 = 0.125 s late, or
    // 125 ms, on top of the 5 already there.
    EXPECT_NEAR(setup().getFrameTiming().overflow, 130.0f, 0.01f);
    EXPECT_FLOAT_EQ(setup().getFrameTiming().realPhyUpdateTime, 0.25f);
    setup().getFrameTiming().physicTime = 0.0f;
    setup().getFrameTiming().overflow = 0.0f;
}

TEST_F(RenderFrameTest, StoringBeforeTheTicksNeedsAPlayerView) {
    sClock = 42.0;
    view->fieldOfView = 0.9f;
    frame().storeObjectStateOfVisibleObjects();
    EXPECT_FLOAT_EQ(setup().getFrameTiming().prevStoredTime, 42.0f);
    EXPECT_FLOAT_EQ(setup().getFrameTiming().physicTime, 42.0f) << "no ticks due";
    // Storing sets up the player's view as a frame does, including the frame's field of view.
    EXPECT_FLOAT_EQ(patView->fieldOfView, 0.9f);

    DebugCapture records;
    pat.renderView = nullptr;
    frame().storeObjectStateOfVisibleObjects();
    EXPECT_EQ(records.errors(), std::vector<std::string>{"no renderview"});
    // Without frames drawn ahead of the ticks nothing is stored.
    frame().setExtrapolateFrame(false);
    // The clock moves on so that a stored time of 42 can only be the one from the first call.
    sClock = 50.0;
    frame().storeObjectStateOfVisibleObjects();
    EXPECT_FLOAT_EQ(setup().getFrameTiming().prevStoredTime, 42.0f);
}

}  // namespace
}  // namespace tarvos::test
