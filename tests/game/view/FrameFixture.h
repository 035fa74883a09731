#pragma once
// The render setup started on the recording renderer and device, ready to draw frames of a game: a game with
// one local player (Pat, team 1, id 1) who has his own view and camera and is the local human player, the root
// menu, the menu pages, the overlays, the tree renderer, the tool handler, the portal manager and the object
// drawer writing to the one call log. The renderer's calls and the device's log are emptied before the test.
#include "game/app/SetupLoop.h"
#include "tests/fakes/FakeEditors.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeWorldServices.h"
#include "tests/game/view/RenderFixture.h"
#include "world/api/IPortalManager.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace tarvos::test {

// "overlays.drawTerrain 1", "overlays.drawStatsAndFps" ...; the movie is the test's. The network statistics
// note the global render view's transformation they are drawn with.
class FakeOverlays : public quor::gw::IRenderOverlays {
public:
    explicit FakeOverlays(CallLog& log) : log(log) {}
    bool renderBink() override {
        if (movie)
            log.push_back("overlays.renderBink");
        return movie;
    }
    void drawConsole() override { log.push_back("overlays.drawConsole"); }
    void drawStatsAndFps() override { log.push_back("overlays.drawStatsAndFps"); }
    void drawNetworkStats() override {
        log.push_back("overlays.drawNetworkStats");
        if (quor::tal2::rend::renderView)
            networkStatsCamera = quor::tal2::rend::renderView->getTransformation();
    }
    void drawAIPathfindingDebugging() override { log.push_back("overlays.drawAIPathfindingDebugging"); }
    void drawAISensingDebugging() override { log.push_back("overlays.drawAISensingDebugging"); }
    void drawTerrainEditor() override { log.push_back("overlays.drawTerrainEditor"); }
    void drawTerrain(quor::tal2::rend::IRenderView*, bool water) override {
        log.push_back(std::string("overlays.drawTerrain ") + (water ? "1" : "0"));
    }

    CallLog& log;
    bool movie = false;
    quor::tal2::Mat4 networkStatsCamera = quor::tal2::Mat4::getIdentity();
};

class FrameFixture : public RenderFixture {
protected:
    using Mat4 = quor::tal2::Mat4;
    using Vec3 = quor::tal2::Vec3;

    FrameFixture() {
        EXPECT_TRUE(startRendering());
        renderSetup().setOverlays(&overlays);
        trees->log = &log;
        game.players[1] = &pat;
        mGameSlot.set(&game);
        players.add(pat);
        players.localHuman = &pat;
        setup().localPlayers().set({1});
        pat.renderView = patView.get();
        pat.camera = &patCamera;
        patCamera.transformation = cameraAt(Vec3(10, 20, 30));
        clearLogs();
    }

    void clearLogs() {
        log.clear();
        renderer->calls.clear();
        device.clearLog();
    }
    // A camera at the place looking along x.
    static Mat4 cameraAt(const Vec3& place) {
        Mat4 m(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0));
        m.at(3) = place;
        return m;
    }
    // Whether the lines hold the run, one after the other.
    static bool holdsRun(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
        return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
    }
    static std::string bits(float value) {
        unsigned int word;
        std::memcpy(&word, &value, 4);
        return std::to_string(word);
    }
    quor::gw::RenderSetup& frame() { return renderSetup(); }

    FakeOverlays overlays{log};
    FakeRootMenu menu{log};
    FakeMenuPages pages{log};
    FakePlayerManager players;
    TeamPlayer pat{"Pat", 1, 1};
    quor::tal2::SmartPtr<FakeRenderView> patView{new FakeRenderView()};
    FakeCameraObject patCamera;
    quor::tal2::SmartPtr<FakeTreeRenderer> trees{new FakeTreeRenderer()};
    FakeToolHandler tools{log};
    FakePortalManager portals{log};
    ScopedSlot<quor::gw::GwMenu*> mMenuSlot{quor::gw::gwMenu, &menu};
    ScopedSlot<quor::gw::IMenuPages*> mPagesSlot{quor::gw::menuPages, &pages};
    ScopedSlot<quor::tal2::world::IPlayerManager*> mPlayersSlot{quor::tal2::world::playerManager, &players};
    ScopedSlot<quor::tal2::geom::ITreeRenderer*> mTreesSlot{quor::tal2::geom::treeRenderer, trees.get()};
    ScopedSlot<quor::tal2::tool::IToolHandler*> mToolsSlot{quor::tal2::tool::toolHandler, &tools};
    ScopedSlot<quor::tal2::world::IPortalManager*> mPortalsSlot{quor::tal2::world::portalManager, &portals};
    ScopedSlot<CallLog*> mDrawerLogSlot{FakeObjectDrawer::log, &log};
};

}  // namespace tarvos::test
