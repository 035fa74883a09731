// The game application's render settings through the application object and its render setup: the view
// distance with its fog and the bots' view, the fog's bounds, packed colours, the console overlay, full
// screen, texture filtering, the three-screen mode, the HUD maps and the intro movie paths.
#include "geom/meshdraw/MeshDrawGlobals.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/game/view/RenderFixture.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::tal2::Vec3;

class RenderSettingsTest : public RenderFixture {
protected:
    RenderSettingsTest() { game.aiLevel = true; }
    quor::gw::SetupRenderSettings& settings() {
        renderSetup();
        return setup().renderSettings();
    }
    // The bots' last view distance; -1 when they got none.
    float botsView() const { return aiSettings.viewDistances.empty() ? -1.0f : aiSettings.viewDistances.back(); }
};

TEST_F(RenderSettingsTest, TheViewDistanceMovesTheFogAndTheBotsSeeHalfOfIt) {
    mGameSlot.set(&game);
    // The fog starts at a quarter of the view distance and ends with it, both 50 nearer once the quarter is
    // above 50.
    const struct {
        float distance, fogStart, fogEnd;
    } cases[] = {{800, 150, 750}, {200, 50, 200}, {204, 1, 154}, {500, 75, 450}, {100, 25, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        settings().setViewDistance(c.distance);
        EXPECT_EQ(settings().getViewDistance(), c.distance);
        EXPECT_FLOAT_EQ(settings().getFogStart(), c.fogStart);
        EXPECT_FLOAT_EQ(settings().getFogEnd(), c.fogEnd);
        EXPECT_FLOAT_EQ(botsView(), c.distance / 2);
    }
    // Off an AI level the bots are left alone.
    game.aiLevel = false;
    aiSettings.viewDistances.clear();
    settings().setViewDistance(300);
    EXPECT_TRUE(aiSettings.viewDistances.empty());
}

TEST_F(RenderSettingsTest, TheLocalPlayersViewsAndTheOptionsPageFollowTheViewDistance) {
    mGameSlot.set(&game);
    quor::tal2::SmartPtr<FakeRenderView> first(new FakeRenderView()), second(new FakeRenderView());
    TeamPlayer one("one", 1, 1), two("two", 2, 1);
    one.renderView = first.get();
    two.renderView = second.get();
    game.players = {{1, &one}, {2, &two}};
    settings();
    setup().localPlayers().set({1, 3, 2});  // 3 has no player
    settings().setViewDistance(640);
    EXPECT_EQ(first->viewDistances, std::vector<float>{640});
    EXPECT_EQ(second->viewDistances, std::vector<float>{640});
    // The options page takes the first view distance as its base, and only that.
    EXPECT_EQ(menus.options.baseViewDistance, 640);
    settings().setViewDistance(320);
    EXPECT_EQ(menus.options.baseViewDistance, 640);
    game.players.clear();
}

TEST_F(RenderSettingsTest, TheFogIsBoundedByTheViewDistanceAndTheBotsFollowIt) {
    mGameSlot.set(&game);
    settings().setViewDistance(500);  // fog 75 to 450
    aiSettings.viewDistances.clear();
    settings().setFogStart(500);  // not below the view distance
    settings().setFogStart(460);  // not below the fog end
    EXPECT_EQ(settings().getFogStart(), 75);
    EXPECT_TRUE(aiSettings.viewDistances.empty());
    settings().setFogStart(100);
    EXPECT_EQ(settings().getFogStart(), 100);
    EXPECT_FLOAT_EQ(botsView(), 500 - 0.33f * (500 - 100));
    // The fog end is only kept below the view distance, even below the fog start.
    settings().setFogEnd(500);
    EXPECT_EQ(settings().getFogEnd(), 450);
    settings().setViewDistance(500);
    settings().setFogEnd(60);
    EXPECT_EQ(settings().getFogEnd(), 60);
    EXPECT_EQ(settings().getFogStart(), 75);
    // Switching the world-border fog off puts the fog back where the view distance puts it.
    settings().setWorldBorderFog(true);
    EXPECT_TRUE(settings().getWorldBorderFog());
    EXPECT_EQ(settings().getFogEnd(), 60);
    settings().setWorldBorderFog(false);
    EXPECT_EQ(settings().getFogStart(), 75);
    EXPECT_EQ(settings().getFogEnd(), 450);
}

TEST_F(RenderSettingsTest, ColoursArePackedClampedWithAFourthByteOfZero) {
    const struct {
        Vec3 colour;
        quor::tal2::rend::Color32 packed;
    } cases[] = {
        {Vec3(0.5f, 0.25f, 1.0f), {127, 63, 255, 0}},
        {Vec3(1.2f, -0.5f, 1.0f), {255, 0, 255, 0}},
        {Vec3(0, 0, 0), {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quor::gw::packColour(c.colour), c.packed);
        settings().setFogColorVec(c.colour);
        EXPECT_EQ(renderSetup().getFogColor(), c.packed);
        settings().setGlobalAmbientColor(c.colour);
        EXPECT_EQ(renderSetup().getGlobalAmbient(), c.packed);
    }
    // Unset, both are four bytes of 255, which read as white.
    quor::gw::RenderSetup fresh(setup());
    EXPECT_EQ(fresh.getFogColor(), quor::tal2::rend::Color32(255, 255, 255, 255));
    EXPECT_EQ(fresh.getFogColorVec().x, 1.0f);
    settings().setFogColorVec(Vec3(0.5f, 0.25f, 1.0f));
    const Vec3 read = settings().getFogColorVec();
    EXPECT_NEAR(read.x, 0.498f, 0.0005f);
    EXPECT_NEAR(read.y, 0.247f, 0.0005f);
    EXPECT_EQ(read.z, 1.0f);
    // The light's colours are kept as given; the meshes light and shade with them.
    settings().setDiffuseColor(Vec3(0.9f, 0.8f, 0.7f));
    settings().setAmbientColor(Vec3(0.1f, 0.2f, 0.3f));
    settings().setSpecularColor(Vec3(1.5f, 1, 1));
    EXPECT_EQ(meshes->lightColor.y, 0.8f);
    EXPECT_EQ(meshes->shadowColor.z, 0.3f);
    EXPECT_EQ(settings().getSpecularColor().x, 1.5f);
    EXPECT_EQ(settings().getDiffuseColor().x, 0.9f);
}

TEST_F(RenderSettingsTest, TheConsoleOverlayMakesItsBackgroundEachTimeItIsSwitchedOn) {
    settings().setConsoleOverlay(true);
    settings().setConsoleOverlay(true);
    EXPECT_TRUE(settings().getConsoleOverlay());
    EXPECT_EQ(logOf({"overlay."}), (CallLog{"overlay.make 1 0.800000", "overlay.delete", "overlay.make 1 0.800000"}));
    EXPECT_EQ(textures->calls,
        (std::vector<std::string>{"setMipmapsEnable 0", "load texture/white.tga", "setMipmapsEnable 1",
            "setMipmapsEnable 0", "load texture/white.tga", "setMipmapsEnable 1"}));
    settings().setConsoleOverlay(false);
    EXPECT_FALSE(settings().getConsoleOverlay());
    EXPECT_EQ(renderSetup().getConsoleOverlayTexture(), nullptr);
    // Without the white texture it stays off, mip-maps on again.
    textures->absent.insert("texture/white.tga");
    textures->calls.clear();
    settings().setConsoleOverlay(true);
    EXPECT_FALSE(settings().getConsoleOverlay());
    EXPECT_EQ(textures->calls.back(), "setMipmapsEnable 1");
    // Nor when it is not a 2D texture; the texture goes again.
    quor::tal2::SmartPtr<FakeTexture3D> volume(new FakeTexture3D(4));
    textures->volumes["texture/white.tga"] = volume;
    settings().setConsoleOverlay(true);
    EXPECT_FALSE(settings().getConsoleOverlay());
    textures->volumes.clear();
    volume->addRef();
    EXPECT_EQ(volume->release(), 1);
    // In dedicated mode only the application object's flag changes.
    textures->absent.clear();
    log.clear();
    setup().mode().setDedicatedServer(true);
    setup().renderSettings().setConsoleOverlay(true);
    EXPECT_TRUE(setup().getConsoleOverlay());
    EXPECT_FALSE(renderSetup().getConsoleOverlay());
    EXPECT_TRUE(logOf({"overlay."}).empty());
}

TEST_F(RenderSettingsTest, FullScreenIsRefusedInAForcedWindowAndOffOnTheNullRenderer) {
    settings().setFullScreen(false);
    shell.forceWindowMode = true;
    settings().setFullScreen(true);
    EXPECT_FALSE(settings().getFullScreen());
    shell.forceWindowMode = false;
    settings().setFullScreen(true);
    EXPECT_TRUE(settings().getFullScreen());
    ScopedSlot<bool> nullRenderer(quor::tal2::rend::useNullDeviceRenderer, true);
    settings().setFullScreen(true);
    EXPECT_FALSE(settings().getFullScreen());
    // A render setup made for the null renderer starts in a window.
    EXPECT_FALSE(quor::gw::RenderSetup(setup()).getFullScreen());
}

TEST_F(RenderSettingsTest, TheMipFilterIsLinearOnlyOnTheDirect3DRendererWithTrilinearFiltering) {
    quor::gw::RenderSetup& render = renderSetup();
    const struct {
        bool pcRenderer, trilinear, linearSupported;
        unsigned int filter;
    } cases[] = {
        {false, true, true, 0},
        {true, true, false, 1},
        {true, true, true, 2},
        {true, false, true, 1},
    };
    for (const auto& c : cases) {
        renderer->pcRenderer = c.pcRenderer;
        renderer->linearMipFiltering = c.linearSupported;
        render.setUseTrilinearFiltering(c.trilinear);
        EXPECT_EQ(render.getMipFilter(), c.filter);
        EXPECT_EQ(setup().getMipFilter(), c.filter);
    }
    render.setMipMapBias(-0.5f);
    EXPECT_EQ(setup().getMipMapBias(), -0.5f);
    mRendererSlot.set(nullptr);
    EXPECT_EQ(render.getMipFilter(), 0u);
}

TEST_F(RenderSettingsTest, ThreeScreensSideBySideAreFourTimesAsWideAsHigh) {
    EXPECT_TRUE(quor::gw::RenderSettings::checkMatroxModes(3072, 768));
    EXPECT_FALSE(quor::gw::RenderSettings::checkMatroxModes(1024, 768));
    EXPECT_FALSE(quor::gw::RenderSettings::checkMatroxModes(3840, 1024));
}

TEST_F(RenderSettingsTest, TheMapsAreTheHudsAndTheMenus) {
    FakeRootMenu menu{log};
    ScopedSlot<quor::gw::GwMenu*> menuSlot(quor::gw::gwMenu, &menu);
    EXPECT_TRUE(settings().getUseThumbnailMap());
    settings().toggleUseThumbnailMap();
    EXPECT_FALSE(hud.hudMap);
    settings().toggleUseThumbnailMap();
    EXPECT_TRUE(hud.hudMap);
    // The full-screen map is toggled only when it is not as asked.
    settings().setFullscreenMap(false);
    settings().setFullscreenMap(true);
    settings().setFullscreenMap(true);
    settings().toggleDebugMap();
    EXPECT_TRUE(settings().getFullscreenMap());
    EXPECT_EQ(logOf({"menu.toggle"}), (CallLog{"menu.toggleFullscreenMap", "menu.toggleDebugMap"}));
    // Without a HUD there is no thumbnail map.
    mHudSlot.set(nullptr);
    settings().toggleUseThumbnailMap();
    EXPECT_FALSE(settings().getUseThumbnailMap());
}

TEST_F(RenderSettingsTest, StoredSwitchesKeepWhatTheyAreGiven) {
    EXPECT_TRUE(settings().getUseDynamicEnvmap());
    EXPECT_EQ(settings().getCoverPlaneRemovalHeight(), 150u);
    EXPECT_FALSE(settings().getUseFrustumClipping());
    settings().setUseDynamicEnvmap(false);
    settings().setCoverPlaneRemovalHeight(40);
    settings().setUseFrustumClipping(true);
    settings().setVertexFogEnable(true);
    EXPECT_FALSE(settings().getUseDynamicEnvmap());
    EXPECT_EQ(settings().getCoverPlaneRemovalHeight(), 40u);
    EXPECT_TRUE(settings().getUseFrustumClipping());
    EXPECT_TRUE(settings().getVertexFogEnable());
    // Unset by the scripts, fog is off and the bias 0.
    quor::gw::RenderSetup fresh(setup());
    EXPECT_FALSE(fresh.getVertexFogEnable());
    EXPECT_EQ(fresh.getMipMapBias(), 0.0f);
    // Environment maps follow the options page.
    ScopedSlot<bool> envMaps(quor::tal2::geom::g_disableEnvMapByMenu, false);
    settings().setEnvMap(false);
    EXPECT_TRUE(quor::tal2::geom::g_disableEnvMapByMenu);
    settings().setEnvMap(true);
    EXPECT_FALSE(quor::tal2::geom::g_disableEnvMapByMenu);
}

}  // namespace
}  // namespace tarvos::test
