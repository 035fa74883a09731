#pragma once
// The render setup: the rendering half of the game application's application object, which makes it with
// itself. It holds the render-side managers and resources (texture and shader handlers, the shadow and decal
// managers, the object drawer, the patch shader builder, the two fonts, the console background), starts the
// renderer on its window (machine class, video defaults, the profile's video mode, scene light), shows the
// load screen while a level loads, plays the intro movies (MoviePlayer.h), draws each frame (the menus, every
// local player's world view with its objects drawn between the ticks, the HUD, name tags and overlays: the
// frame-rate counter, the statistics page, the network statistics, the console, the bots' and the terrain
// editor's debugging; without rendering, as text), pauses rendering while the display device is reset,
// and lets its resources go at shut-down. Its settings are RenderSettings'.
#include "core/SmartItf.h"
#include "fx/api/IFont.h"
#include "fx/api/IShadowManager.h"
#include "game/view/FrameRateCounter.h"
#include "game/view/IRenderOverlays.h"
#include "game/view/LoadScreen.h"
#include "game/view/MoviePlayer.h"
#include "game/view/RenderSettings.h"
#include "game/view/StatisticsPage.h"
#include "game/view/TextModeContext.h"
#include "geom/api/IPatchShaderBuilder.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IWin32Window.h"
#include "world/api/IDecalEmitter.h"
#include "world/api/IObjectDrawer.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace quor::tal2::rend {
class IRenderView;
}
namespace quor::tal2::world {
class IPlayer;
}
namespace quor::gw::ai {
class IAIDebugTool;
}

namespace quor::gw {

// The shadow colour carried over while no shadow manager exists (rendering paused); (0, 0, 0, 0) at first.
extern quor::tal2::Vec4 g_pausedShadowColor;
// Set once the terrain has the sun's direction; the terrain keeps the first level's for the program's life.
extern bool g_terrainLightVectorSet;

// The machine's class from its processor speed in MHz, its processor count and its memory: 1 low, 2 medium
// (above 1000 MHz), 3 high (above 1999); a second processor adds a quarter of the speed. Less than 250 MB of
// memory, or none known, is class 1 whatever the speed.
int machineClassOf(unsigned int mhz, unsigned long processors, bool memoryKnown, std::uint64_t physicalBytes);

// A float render or texture-stage state (fog range, level-of-detail bias) as the device takes it: its bits.
unsigned int floatStateValue(float value);

// The shader manager's "PatchTerrain" builder as the patch shader builder (no reference added); null without.
quor::tal2::geom::IPatchShaderBuilder* getPatchShaderBuilder();

class RenderSetup final : public RenderSettings, public IRenderOverlays {
public:
    explicit RenderSetup(IGameViewHost& setup);
    ~RenderSetup() override;

    // Start-up (in engine initialisation's order) and the fonts (world initialisation). A texture or shader
    // handler class that cannot be made is skipped; without a window or a renderer initRenderer fails; without
    // an object drawer start-up goes on; a font that cannot be made or loaded fails loadFonts.
    bool initTextureManager() override;
    bool initShaderManager() override;
    bool initRenderer() override;
    bool initShadowManager() override;
    bool initDecalManager() override;
    bool initTerrain() override;
    bool initObjectDrawer() override;
    bool loadFonts() override;
    // The patch shader builder's water after the video options changed the intensity scale.
    void graphicDetailHasChanged() override;

    bool closeResources() override;
    void closeWindow() override;
    bool shutdownRenderer() override;

    void* getWindowHandle() override;
    bool isRenderingPaused() override { return mPauseRendering; }
    void enableLoadScreen(bool on) override { mLoadScreen.enable(on); }
    bool showLoading() const { return mLoadScreen.isShown(); }
    int getMachineClass() override { return mMachineClass; }

    // Paused: no movie quad and no shadow manager (its colour kept); resumed: a new shadow manager and, in a
    // game, the meshes' lightmap palette again.
    void setPauseRendering(bool pause) override;
    void setWindowVisible(bool visible) override;
    void validateResources() override;

    // The frame: false only when rendering paused while the frame was being begun (it is neither ended nor
    // presented then). While paused, and in dedicated mode without a menu shown, nothing is drawn.
    bool render() override;
    // Before the frame's ticks: the transformations of what the main local player sees, kept for drawing
    // between the ticks (only with frames drawn ahead of them).
    void storeObjectStateOfVisibleObjects() override;
    // The world once for each local player, into the view of each; for the main local player while the
    // terrain editor runs; from one player's view. The view passed is the one the frame started with.
    void renderPlayers(quor::tal2::rend::IRenderView* view);
    void renderTerrainEditor(quor::tal2::rend::IRenderView* view);
    void renderWorld(quor::tal2::world::IPlayer* player, quor::tal2::rend::IRenderView* view);
    bool shutdownEnvmap() { return true; }
    // The overlays, the intro movie and the terrain drawing the frame calls: the render setup's own unless
    // replaced (tests); none: not drawn.
    void setOverlays(IRenderOverlays* overlays) { mOverlays = overlays; }

    // Intro movies.
    bool hasIntroMovies() override { return !mMovies.getBinkFiles().empty(); }
    bool isLoadScreenShown() override { return showLoading(); }
    void playBink(const std::string& name, float minimumTime) override { mMovies.playBink(name, minimumTime); }
    bool renderBink() override { return mMovies.renderBink(); }
    const std::list<MoviePlayer::BinkFile>& getBinkFiles() const { return mMovies.getBinkFiles(); }
    // The mode stored in the current profile's "Video.con" (refresh rate 0, windowed unless full screen);
    // false, changing nothing, when the profile file, the profile or its display mode line is missing.
    bool getDefaultVideoMode(quor::tal2::rend::VIDEOMODE& mode);

    // Overlays over the 3D frame, which the frame renderer calls.
    void drawFPS() { mFrameRate.draw(); }
    float getAverageFps() override { return mFrameRate.getAverageFps(); }
    quor::tal2::ProfilerGraph* getFpsGraph() const { return mFrameRate.getGraph(); }
    void drawNetworkStats() override;
    void drawStats() { mStatsPage.draw(); }
    // The statistics page and the counter while the statistics are shown, else the counter alone while the
    // frame rate is.
    void drawStatsAndFps() override;
    // The last 20 console lines on the console background; nothing, reported, without a console, renderer
    // or main font.
    void drawConsole() override;
    // The terrain, or with water its water, into the view; the first call gives the terrain the sun's
    // direction.
    void drawTerrain(quor::tal2::rend::IRenderView* view, bool water) override;
    // The bots' debugging tools operated by and drawn for the main local player.
    void drawAIPathfindingDebugging() override;
    void drawAISensingDebugging() override;
    // The terrain editor's three status lines while it is active.
    void drawTerrainEditor() override;

    // Without rendering: the window's text context for one frame, and the console or the statistics in it.
    bool getDC() { return mTextMode.acquire(getWindowHandle()); }
    void releaseDC() { mTextMode.release(); }
    void drawTextConsole() override;
    void drawTextStats() override;
    // The screenshot at the end of the next frame.
    void createBackBufferImage() override { mScreenShotRequested = true; }
    bool getScreenShotRequested() const { return mScreenShotRequested; }
    // One line with the main font at the screen position (pixels); without rendering, into the text context
    // while it is held, 13 pixels right and 30 down.
    void drawText(int x, int y, const std::string& text) override;

    quor::tal2::fx::IShadowManager* getShadowManager() const override { return mShadowManager.get(); }
    quor::tal2::world::IDecalManager* getDecalManager() const { return mDecalManager.get(); }
    quor::tal2::world::IObjectDrawer* getObjectDrawer() const { return mObjectDrawer.get(); }
    // The patch shader builder initTerrain took (one reference held).
    quor::tal2::geom::IPatchShaderBuilder* heldPatchShaderBuilder() const { return mPatchShaderBuilder.get(); }
    quor::tal2::fx::IFont* getMainFont() const { return mMainFont.get(); }
    quor::tal2::fx::IFont* getSecondFont() const { return mSecondFont.get(); }
    quor::tal2::rend::IWin32Window* getWindow() const { return mWindow.get(); }
    // The quad of the movie being shown (one reference); the render setup lets it go when rendering pauses.
    void setBinkVertexBlock(quor::tal2::rend::IVertexBlock* block);
    quor::tal2::rend::IVertexBlock* getBinkVertexBlock() const { return mBinkVertexBlock.get(); }

private:
    using FontRef = quor::tal2::SmartItf<quor::tal2::fx::IFont, quor::tal2::fx::IID_IFont>;

    // A font of the render font class with the font file; false (reported) when it cannot be made or loaded.
    bool makeFont(FontRef& font, const char* creationError);
    // Lets the movie quad go, reporting references that other holders keep.
    void releaseBinkVertexBlock();
    // Keeps the shadow colour for the next shadow manager and deletes this one.
    void deleteShadowManager();
    // Frame steps.
    void followVerticalSync();
    bool beginFrame(bool blocked);
    void drawMenuFrame(bool blocked);
    void drawWorldFrame();
    void drawOverlays();
    void takeScreenShot();
    // The HUD's update for the local human player through the global render view.
    void updateHud(quor::tal2::world::IPlayer* player);
    // The drawing of the overlays with the last player's camera and the view transforms with the world's.
    template <class Draw>
    void withOverlayCamera(Draw draw);
    // The view passes of renderWorld.
    quor::tal2::Mat4 cameraOf(quor::tal2::world::IPlayer* player);
    void setFogStates();
    void applyLight();
    void drawObjects(quor::tal2::rend::IRenderView* view);
    void drawTranslucentPass(quor::tal2::rend::IRenderView* view);
    void drawFirstPersonPass();
    // The window's size for the mode: a windowed mode's own, the desktop's for full screen (when known).
    static void windowSize(const quor::tal2::rend::VIDEOMODE& mode, unsigned int& width, unsigned int& height);
    void drawAIDebugging(quor::gw::ai::IAIDebugTool* tool);

    FontRef mSecondFont;
    FontRef mMainFont;
    // The ray tracer holds the main font that loadFonts gave it.
    bool mRayTracerHasFont = false;
    int mMachineClass = 1;
    quor::tal2::SmartItf<quor::tal2::rend::IWin32Window, quor::tal2::rend::IID_IWin32Window> mWindow;
    std::unique_ptr<quor::tal2::fx::IShadowManager> mShadowManager;
    quor::tal2::SmartItf<quor::tal2::world::IDecalManager, quor::tal2::world::IID_IDecalManager> mDecalManager;
    quor::tal2::SmartItf<quor::tal2::world::IObjectDrawer, quor::tal2::world::IID_IObjectDrawer> mObjectDrawer;
    quor::tal2::SmartPtr<quor::tal2::geom::IPatchShaderBuilder> mPatchShaderBuilder;
    quor::tal2::SmartPtr<quor::tal2::rend::IVertexBlock> mBinkVertexBlock;
    bool mScreenShotRequested = false;
    bool mPauseRendering = false;
    LoadScreen mLoadScreen;
    MoviePlayer mMovies{mSetup, *this};
    FrameRateCounter mFrameRate{mSetup, *this};
    StatisticsPage mStatsPage{mSetup, *this};
    TextModeContext mTextMode;
    IRenderOverlays* mOverlays = this;
    // The vertical sync the last frame saw; 4711 until the first frame reads it.
    int mVSyncMemory = 4711;
    // The global render view's transformation after the players' views: the last player's camera.
    quor::tal2::Mat4 mLastCamera = quor::tal2::Mat4::getIdentity();
};

}  // namespace quor::gw
