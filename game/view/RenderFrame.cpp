// The render setup's frame: the load screen off, the intro movie, vertical sync and the frame-rate limit,
// the clear and the frame's beginning, the menu frame or the world frame (the players' views, the tools, the
// name tags, the HUD and the overlays), the screenshot, the window messages and the presentation.
#include "core/Debug.h"
#include "core/Profiler.h"
#include "fx/api/IFont.h"
#include "game/ai/api/IAIMain.h"
#include "game/api/IMenuFrame.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/api/INametags.h"
#include "game/api/IShell.h"
#include "game/api/SimulationRate.h"
#include "game/api/IGameViewHost.h"
#include "game/view/ObjectStates.h"
#include "game/view/RenderSetup.h"
#include "io/file/System.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/TextureFlags.h"
#include "tools/api/ITerrainEditor.h"
#include "tools/api/IToolHandler.h"
#include "world/api/IPlayer.h"
#include "world/api/IPortalManager.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Stands in mVSyncMemory until followVerticalSync has read the renderer's setting for the first
// time.
constexpr unsigned int kNotRead = 4711;
constexpr float kVSyncFrameLimit = 60.0f;
constexpr float kFrameLimit = 100.0f;
// The texture a screenshot reads the back buffer through: lockable, a copy of a render target.
constexpr unsigned int kScreenShotUsage = rend::DTF_SYSTEM_MEMORY | rend::DTF_CREATE_NOW;

// The pointer is tested first, so a build or run without the editor counts as inactive.
bool terrainEditorActive() { return tool::terrainEditor && tool::terrainEditor->isActive(); }

world::IPlayer* localHumanPlayer() {
    return world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr;
}

// Leaves the device's transforms alone when there are no render states or no view. The world
// transform is set only for the overlays, which are drawn relative to the camera's own
// transformation.
void setViewTransforms(rend::IRenderView* view, bool world) {
    if (!rend::renderStates || !view)
        return;
    rend::renderStates->setTransform(D3DTS_PROJECTION, view->getProjectionMatrix());
    rend::renderStates->setTransform(D3DTS_VIEW, view->getViewMatrix());
    if (world)
        rend::renderStates->setTransform(D3DTS_WORLD, view->getTransformation());
}

void setWholeViewport() {
    const rend::VIDEOMODE mode = rend::currentVideoMode();
    rend::renderer->setViewport(0, 0, mode.width, mode.height);
}

}  // namespace

// Returns true for a frame that was skipped as well as for one that was drawn; false comes only
// from a failed beginFrame. The early returns stand before the first use of the renderer, which
// may be null until then.
bool RenderSetup::render() {
    enableLoadScreen(false);
    // A movie that draws takes the whole frame, and it is asked before the pause check, so it runs
    // even while rendering is paused.
    if (mOverlays && mOverlays->renderBink())
        return true;
    if (mPauseRendering)
        return true;
    const bool menuShown = mSetup.getMenuActive();
    // A dedicated server draws nothing but its menu.
    if (mSetup.getDedicatedServer() && !menuShown)
        return true;
    if (!rend::renderer)
        return true;
    followVerticalSync();
    FrameTiming& timing = mSetup.getFrameTiming();
    // Measures how late the frame is against the time the ticks have simulated up to. With
    // physicTime at 20.00 and now at 20.03, 30 milliseconds are added to overflow. Nothing is
    // counted while physicTime is still 0.
    if (getExtrapolateFrame() && timing.physicTime > 0.0f) {
        const float now = static_cast<float>(io::exactTime());
        if (now >= timing.physicTime) {
            timing.overflow += 1000.0f * (now - timing.physicTime);
            timing.realPhyUpdateTime = timing.phyUpdateTime;
        }
    }
    // Direct3D clears only inside the viewport, so it has to cover the whole screen before
    // beginFrame clears.
    setWholeViewport();
    ISpawnInterface* spawn = hudManager ? hudManager->getSpawnInterface() : nullptr;
    // When the spawn interface asks for it, the menu frame replaces the world even though the menu
    // isn't active.
    const bool blocked = spawn && spawn->shouldNotRenderWhenSpawnMenu();
    if (!beginFrame(blocked))
        return false;
    if (menuShown || blocked) {
        drawMenuFrame(blocked);
    } else {
        drawWorldFrame();
    }
    rend::renderer->endFrame();
    // Placed between endFrame and update: the frame is complete by then and the back buffer hasn't
    // been presented yet.
    takeScreenShot();
    mSetup.handleInGameWinMessages();
    // Tested again because the window messages have been handled since beginFrame; a frame paused
    // by now isn't presented.
    if (!mPauseRendering)
        rend::renderer->update();
    return true;
}

void RenderSetup::followVerticalSync() {
    // The first reading only sets the starting point. It equals the value read below, so the frame
    // limit already in force stays until the setting really changes.
    if (mVSyncMemory == static_cast<int>(kNotRead))
        mVSyncMemory = rend::renderer->getVSyncEnabled() ? 1 : 0;
    // In a window the memory isn't updated, so a change made there is noticed in the first
    // full-screen frame.
    if (!getFullScreen())
        return;
    const int now = rend::renderer->getVSyncEnabled() ? 1 : 0;
    if (now != mVSyncMemory) {
        mVSyncMemory = now;
        mSetup.setLockFps(now ? kVSyncFrameLimit : kFrameLimit);
    }
}

bool RenderSetup::beginFrame(bool blocked) {
    // The fog colour is the background, so places where no geometry is drawn match the fogged
    // distance. The blocked frame is cleared to 0 instead.
    rend::renderer->clearSurface(3, blocked ? 0u : getFogColor().deviceValue(), 1.0f, 0);
    rend::renderer->beginFrame();
    // The device was lost while the frame began: it is neither ended nor presented.
    return !mPauseRendering;
}

void RenderSetup::updateHud(world::IPlayer* player) {
    if (!menuFrame())
        return;
    // Row 2 of the view's transformation is its forward axis; without a view the HUD gets plain
    // +z.
    const Vec3 forward = rend::renderView ? rend::renderView->getTransformation().at(2) : Vec3(0, 0, 1);
    menuFrame()->updateHud(mSetup.getFrameTime(), static_cast<float>(mSetup.getTicksDue()), player, forward);
}

void RenderSetup::drawMenuFrame(bool blocked) {
    if (IMenuFrame* menu = menuFrame())
        menu->paint(getMainFont());
    // Only the blocked frame goes on to the HUD update. With the ordinary menu the player stays
    // null and the method ends after painting.
    world::IPlayer* player = blocked ? localHumanPlayer() : nullptr;
    if (!player)
        return;
    updateHud(player);
    if (menuPages)
        menuPages->setMenuMouse();
}

void RenderSetup::drawWorldFrame() {
    if (rend::renderStates) {
        // Matched by the pop further down. The mip-map bias, wireframe and fog changes made in
        // between therefore don't reach the name tags, HUD and overlays.
        rend::renderStates->push();
        setViewTransforms(rend::renderView, false);
        // Direct3D takes the bias as a state word, so the float has to go through floatStateValue
        // instead of being converted to an integer.
        for (unsigned int stage = 0; stage < 4; ++stage)
            rend::renderStates->setTextureStageState(stage, D3DTSS_MIPMAPLODBIAS, floatStateValue(getMipMapBias()));
        if (getWireframeEnable())
            rend::renderStates->setRenderState(D3DRS_FILLMODE, D3DFILL_WIREFRAME);
    }
    // Kept because drawing the players replaces the global render view; it is put back once the
    // name tags and the HUD update are done.
    rend::IRenderView* frameView = rend::renderView;
    if (terrainEditorActive())
        renderTerrainEditor(frameView);
    else
        renderPlayers(frameView);
    if (rend::renderStates)
        rend::renderStates->setFogEnable(false);

    const std::vector<int>& players = mSetup.getLocalPlayers();
    // The first local player counts as the main one; the tools get null when there is no game or
    // no local player.
    world::IPlayer* main = game && !players.empty() ? game->getPlayer(players.front()) : nullptr;
    if (tool::toolHandler)
        tool::toolHandler->drawActiveTools(main, static_cast<int>(players.size()), getMainFont());
    if (world::portalManager)
        world::portalManager->renderStats();
    mSetup.drawSoundObjects();
    // After the views the global render view holds the last player's camera.
    if (rend::renderView)
        mLastCamera = rend::renderView->getTransformation();
    if (rend::renderStates)
        rend::renderStates->pop();

    // Has to come before the frame's view is put back: the name tags and the HUD's forward
    // direction both use the last player's view.
    if (world::IPlayer* local = localHumanPlayer()) {
        if (INametags* nametags = mSetup.getNametags())
            nametags->draw(local, getMainFont(), rend::renderView);
        if (!mSetup.getMenuActive() && mSetup.getUseHud())
            updateHud(local);
    }
    rend::renderView = frameView;
    setWholeViewport();
    if (mSetup.getUseHud() && menuFrame()) {
        // On a 3072 by 768 display the viewport starts at x = 1024 and is 1024 wide. The whole
        // viewport is set again afterwards, as the overlays would otherwise be confined to the
        // middle screen.
        if (getViewMode12x3()) {
            // Three screens side by side: the HUD and menus on the middle one.
            const rend::VIDEOMODE mode = rend::currentVideoMode();
            rend::renderer->setViewport(mode.width / 3, 0, mode.width / 3, mode.height);
            menuFrame()->paint(getMainFont());
            setWholeViewport();
        } else {
            menuFrame()->paint(getMainFont());
        }
    }
    drawOverlays();
}

// Runs draw with the view moved to mLastCamera, so that overlays placed in the world line up with
// the scene just drawn. Render states and the view's transformation are put back afterwards;
// without a view, draw runs with the transforms as they are.
template <class Draw>
void RenderSetup::withOverlayCamera(Draw draw) {
    rend::IRenderView* view = rend::renderView;
    if (!view) {
        draw();
        return;
    }
    // Copied by value: the view's transformation is overwritten on the next line and the old one
    // is needed at the end.
    const Mat4 own = view->getTransformation();
    view->setTransformation(mLastCamera);
    if (rend::renderStates)
        rend::renderStates->push();
    setViewTransforms(view, true);
    draw();
    if (rend::renderStates)
        rend::renderStates->pop();
    view->setTransformation(own);
}

// Draws the overlays in layers, later ones on top. The open console leaves room only for itself
// and the terrain editor's overlay, and without an overlay object just the sound information is
// drawn.
void RenderSetup::drawOverlays() {
    IRenderOverlays* overlays = mOverlays;
    if (!overlays) {
        mSetup.drawSoundInfo();
        return;
    }
    // Two separate switches: the setup's says that the console is wanted, the settings' own that
    // its background could be made.
    if (mSetup.getConsoleOverlay() && getConsoleOverlay()) {
        overlays->drawConsole();
        overlays->drawTerrainEditor();
        return;
    }
    if (profiler)
        Profiler::drawGraph();
    overlays->drawStatsAndFps();
    if (getShowNetGraph() || getShowClientPredictionStatus())
        withOverlayCamera([overlays] { overlays->drawNetworkStats(); });
    mSetup.drawSoundInfo();
    // Read once into locals, so the camera is switched a single time for all three and not at all
    // when none is on.
    const bool pathfinding = mSetup.getAIPathfindingDebuggingActive();
    const bool sensing = mSetup.getAISensingDebuggingActive();
    const bool aiStats = mSetup.getShowAIStats() && ai::aiMain;
    if (pathfinding || sensing || aiStats) {
        withOverlayCamera([&] {
            if (pathfinding)
                overlays->drawAIPathfindingDebugging();
            if (sensing)
                overlays->drawAISensingDebugging();
            if (aiStats)
                ai::aiMain->renderStats(getMainFont(), getSecondFont());
        });
    }
    // The debug drawing runs only where the game offers the server interface, so a plain client
    // passes over it.
    auto* server = game ? static_cast<IGameServer*>(game->queryInterface(IID_IGameServer)) : nullptr;
    if (server)
        withOverlayCamera([server] { server->drawDebug(); });
    overlays->drawTerrainEditor();
}

void RenderSetup::takeScreenShot() {
    if (!mScreenShotRequested)
        return;
    // Cleared before anything can fail: a request that can't be met is dropped and not tried again
    // every frame.
    mScreenShotRequested = false;
    auto* device = static_cast<rend::IDX8RendererImpl*>(rend::renderer->queryInterface(rend::IID_IDX8RendererImpl));
    if (!device)
        return;
    const rend::VIDEOMODE mode = rend::currentVideoMode();
    // Has the back buffer's size and format and a single mip level. The smart pointer lets go of
    // it on return, and without the texture no shot is written.
    SmartPtr<rend::ITexture2D> texture(rend::renderer->createTexture2D(static_cast<int>(mode.width),
        static_cast<int>(mode.height), 1, device->getBackBufferFormat(), kScreenShotUsage, "", nullptr));
    if (texture && shell)
        shell->screenShotToDisk(true);
}

// Must run before the frame's ticks, since it records both the state they start from and the time
// span they cover.
void RenderSetup::storeObjectStateOfVisibleObjects() {
    const std::vector<int>& players = mSetup.getLocalPlayers();
    if (!getExtrapolateFrame() || players.empty())
        return;
    const int ticks = mSetup.getTicksDue();
    FrameTiming& timing = mSetup.getFrameTiming();
    float inputTime = 0.0f;
    // The input thread's time is preferred when there is one; otherwise the clock is read here.
    timing.prevStoredTime = mSetup.getThreadedInputTime(inputTime) ? inputTime : static_cast<float>(io::exactTime());
    // The time the simulation will have reached once the due ticks have run. Three ticks at, say,
    // 30 per second put it 0.1 seconds after the store.
    timing.physicTime = timing.prevStoredTime + static_cast<float>(ticks) / g_simulationFps;
    world::IPlayer* player = game ? game->getPlayer(players.front()) : nullptr;
    IGWPlayer* gamePlayer = getGWPlayer(player);
    rend::IRenderView* view = gamePlayer ? gamePlayer->getRenderView() : nullptr;
    if (!rend::renderView || !view)
        debugError() << "no renderview";
    // The times above are already set at this point, so without a view only the storing of objects
    // is left out.
    if (!view)
        return;
    // The store picks objects by this view's frustum, so it takes over the global view's field of
    // view first, unless the player has defined his own.
    if (!view->getPlayerDefinedFOVEnabled() && rend::renderView)
        view->setFieldOfView(rend::renderView->getFieldOfView());
    storeVisibleObjects(player, view);
}

}  // namespace quor::gw
