// Loading and unloading the world, the world grid's size, the pause of a served game, the settings scripts
// run before the menus load, and the application object's start-up properties.
#include "game/app/SetupProperties.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakeSkyWeather.h"
#include "tests/fakes/FakeSound.h"
#include "tests/game/app/ContentFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ProgramView.h"
#include "tools/api/LevelChanges.h"
#include "world/api/WorldPref.h"

#include <optional>

namespace tarvos::test {
namespace {

using quor::tal2::SmartPtr;

// A game that notes when its last reference goes.
class LoggedGame : public FakeGame {
public:
    using FakeGame::FakeGame;
    // The entry's place in the log shows when the loader lets go of the game: after game.close and
    // before the next Init.con.
    ~LoggedGame() override { log.push_back("game.deleted"); }
};

// Puts the world loading on top of the content fixture, with fakes behind the engine's global
// pointers. Each slot is declared after the fake it points at, so it is destroyed before that
// fake. The three optional slots stay empty until useFakeSingletons() fills them.
class WorldLoading : public ContentFixture {
protected:
    // The game program's view, which the world loading, the starts and the content steps ask.
    ProgramView mView;
    quor::gw::WorldLoading& world() { return content().world(); }
    // Started, with the fakes of the engine's singletons in place of those the modules made.
    quor::gw::Setup& startWorld() {
        // Starting comes first because the modules set these same global pointers; fakes put in
        // earlier would be replaced.
        quor::gw::Setup& started = start(std::string());
        useFakeSingletons();
        return started;
    }
    void useFakeSingletons() {
        objectsSlot.emplace(quor::tal2::world::objectManager, &objects);
        treesSlot.emplace(quor::tal2::geom::treeRenderer, trees.get());
        skySlot.emplace(quor::tal2::fx::mySky, &sky);
    }
    // The main loop's call after its frame, with the message flag of the pending request.
    void endOfFrame() { world().toggleGamePause(setup().getLoop().frames().getPauseRequestMessage()); }
    bool pending() { return setup().getLoop().frames().getPauseRequestPending(); }

    FakeObjectManager objects{log};
    std::optional<ScopedSlot<quor::tal2::world::IObjectManager*>> objectsSlot;
    FakeSky sky{log};
    std::optional<ScopedSlot<quor::tal2::fx::ISky*>> skySlot;
    SmartPtr<FakeTreeRenderer> trees{new FakeTreeRenderer()};
    std::optional<ScopedSlot<quor::tal2::geom::ITreeRenderer*>> treesSlot;
    FakeRootMenu menu{log};
    ScopedSlot<quor::gw::GwMenu*> menuSlot{quor::gw::gwMenu, &menu};
    FakeMenuPages pages{log};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, &pages};
    FakeGroupVolumes volumes{log};
    ScopedSlot<quor::gw::IGroupVolumeManager*> volumesSlot{quor::gw::groupVolumeManager, &volumes};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, nullptr};
};

TEST_F(WorldLoading, LoadingTheWorldAgainUnloadsTheFirstWorldAndItsGame) {
    startWorld();
    log.clear();
    EXPECT_TRUE(world().loadWorld());
    // The global holds the only pointer to this game, so the release during the unload deletes it.
    quor::gw::game = new LoggedGame(log);
    EXPECT_TRUE(world().loadWorld());
    // The first entry is the first load and the last entry the second load; all between them is
    // the unload. The game is told to unload while the sky and the objects still exist, and it is
    // closed and released after they are gone.
    CallLog expected{"console.run Tarvos/Game/Init.con", "game.unload", "sky.closeSky",
        "objects.deleteAllRegisteredObjects", "game.close", "game.deleted", "console.run Tarvos/Game/Init.con"};
    // The server program has no sky.
    if (kServerBuild)
        expected.erase(expected.begin() + 2);
    EXPECT_EQ(log, expected);
    EXPECT_EQ(quor::gw::game, nullptr);
    // The game sets up its trees for the level; the server program has none to draw.
    EXPECT_EQ(trees->billboardPath, kServerBuild ? "" : "TreeMesh/Billboards");
    EXPECT_EQ(trees->sway, !kServerBuild);
}

TEST_F(WorldLoading, OnlyALoadedWorldUnloadsAndOnlyOnce) {
    startWorld();
    EXPECT_FALSE(setup().parts().worldLoaded());
    // Unloading goes by the loaded flag: without a loaded world it returns false and does nothing.
    // The first unload clears the flag, so the second cannot delete the objects again.
    EXPECT_FALSE(world().unloadWorld());
    world().loadWorld();
    EXPECT_TRUE(setup().parts().worldLoaded());
    log.clear();
    EXPECT_TRUE(world().unloadWorld());
    EXPECT_FALSE(world().unloadWorld());
    EXPECT_EQ(logOf({"objects."}), CallLog{"objects.deleteAllRegisteredObjects"});
}

TEST_F(WorldLoading, UnloadingALevelWithUnsavedEditorsChangesSaysSoOnce) {
    startWorld();
    // The second pass makes no change and expects no warning, which shows that the mark of the
    // first pass went with its level.
    for (const bool changed : {true, false}) {
        world().loadWorld();
        if (changed)
            quor::tal2::tool::markLevelChanged();
        // A new capture in each pass keeps the first pass's warning out of the second count.
        DebugCapture capture;
        EXPECT_TRUE(world().unloadWorld());
        std::vector<std::string> warnings;
        for (const DebugCapture::Record& record : capture.records())
            if (record.type == quor::tal2::DebugType::Warning &&
                record.text.find("unsaved changes") != std::string::npos)
                warnings.push_back(record.text);
        EXPECT_EQ(warnings.size(), changed ? 1u : 0u) << changed;
        EXPECT_FALSE(quor::tal2::tool::levelHasUnsavedChanges()) << "the level's objects went";
    }
}

TEST_F(WorldLoading, TheWorldSizeSpansTheGrid) {
    using quor::tal2::WorldPref;
    // The size functions are static, so the test does without startWorld() and needs just the
    // fakes, whose object manager logs the grid.
    useFakeSingletons();
    EXPECT_EQ(quor::gw::WorldLoading::getWorldSize(), 4096);
    EXPECT_EQ(WorldPref::mWorldMapIntSizeZ, 4096);
    quor::gw::WorldLoading::setWorldSize(1000);
    EXPECT_EQ(quor::gw::WorldLoading::getWorldSize(), 1000);
    // The size is held for both axes, each as a float and as an integer, and one call has to move
    // all four. For 1000 the grid runs from 0/0 to 1000/1000.
    EXPECT_EQ(WorldPref::mWorldMapSizeX, 1000.0f);
    EXPECT_EQ(WorldPref::mWorldMapSizeZ, 1000.0f);
    EXPECT_EQ(WorldPref::mWorldMapIntSizeX, 1000);
    EXPECT_EQ(WorldPref::mWorldMapIntSizeZ, 1000);
    EXPECT_EQ(logOf({"objects.initGrid"}), CallLog{"objects.initGrid 0/0 1000/1000 7 0/200/2000"});
    // The size is static and outlives the test; left at 1000 it would break the check for 4096
    // above when the tests run again in the same process.
    quor::gw::WorldLoading::setWorldSize(4096);
}

TEST_F(WorldLoading, APauseWaitsForTheFrameAndForPreGameToEnd) {
    startWorld();
    SmartPtr<FakeGame> served(new FakeGame(log));
    quor::gw::game = served.get();
    // Status 3 is the pre-game. The request is accepted but stays pending, and the end of the
    // frame leaves the status alone.
    served->status = 3;
    world().toggleGamePause(true);
    EXPECT_TRUE(pending());
    endOfFrame();
    EXPECT_TRUE(pending());
    EXPECT_EQ(served->status, 3);

    // Once the game runs, with status 1, the request still pending is carried out at the next end
    // of frame without being made again: 1 becomes 4, the paused status.
    served->status = 1;
    log.clear();
    endOfFrame();
    EXPECT_FALSE(pending());
    EXPECT_EQ(served->status, 4);
    // The server program shows no message and plays no sound.
    const CallLog paused{"menu.outputPauseMessage", "sound.setVolume Default 0"};
    EXPECT_EQ(logOf({"menu.", "sound."}), kServerBuild ? CallLog{} : paused);

    log.clear();
    // The argument is the message flag, not the wanted state: the call flips the pause, so status
    // 4 goes back to 1. The message is cleared even with false, and the volume returns from 0 to
    // 0.8.
    world().toggleGamePause(false);
    endOfFrame();
    EXPECT_EQ(served->status, 1);
    const CallLog resumed{"menu.clearPauseMessage", "sound.setVolume Default 0.8"};
    EXPECT_EQ(logOf({"menu.", "sound."}), kServerBuild ? CallLog{} : resumed);
}

TEST_F(WorldLoading, NoPauseAtTheEndOfAGameOrOnAClient) {
    startWorld();
    SmartPtr<FakeGame> running(new FakeGame(log));
    quor::gw::game = running.get();
    for (bool server : {true, false}) {
        running->isServer = server;
        // The server has status 2, the end of a game; the client has a running game. Both requests
        // are refused at once and not kept pending as in the pre-game, so the end of the frame
        // finds nothing to carry out.
        running->status = server ? 2 : 1;
        world().toggleGamePause(true);
        EXPECT_FALSE(pending());
        endOfFrame();
        EXPECT_EQ(running->status, server ? 2 : 1);
    }
    quor::gw::game = nullptr;
    world().toggleGamePause(true);
    EXPECT_FALSE(pending());
}

TEST_F(WorldLoading, ThePreStartUpRunsTheSettingsScriptsFromTheirLoadPaths) {
    writeShippedDefaults(mFolder);
    startWithDocuments();
    // An empty script is enough, as the test checks which scripts are run and in what order: the
    // mod's defaults first, then the profile's.
    mDocuments.write("Tarvos/mods/TARVOS/Settings/Profile.con", "");
    log.clear();
    EXPECT_TRUE(content().loadPreStartUp());
    // The server program has no profiles: it runs none of the game's profile lines, nor options, menu music or
    // player name.
    if (kServerBuild) {
        EXPECT_EQ(logOf({"console.run"}), CallLog{"console.run mods/TARVOS/Settings/Default.con"});
        EXPECT_EQ(logOf({"menu.", "pages."}), CallLog{});
    } else {
        EXPECT_EQ(logOf({"console.run"}), (CallLog{"console.run mods/TARVOS/Settings/Default.con",
                                              "console.run user:/Tarvos//mods/TARVOS/Settings/Profile.con"}));
    }
}

TEST(StartupProperties, TeamsBelowTwoUseTheFirstCameraAndTheOthersTheSecond) {
    quor::gw::SetupProperties properties;
    const quor::tal2::Pos3 start(150.0f, 10.0f, 150.0f);
    EXPECT_EQ(properties.getBeforeSpawnCameraPosition(0), start);
    EXPECT_EQ(properties.getBeforeSpawnCameraPosition(2), start);
    // Pairs of a team and the camera it should use, 0 for the first and 1 for the second. Negative
    // teams count as below two, so -5 uses the first.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {-5, 0}, {2, 1}, {7, 1}};
    for (const auto& [team, slot] : cases) {
        // The team number serves as x, so a position read back tells which team wrote it last.
        const quor::tal2::Pos3 at(static_cast<float>(team), 1.0f, 2.0f);
        properties.setBeforeSpawnCameraPosition(team, at);
        // Teams 1 and 2 stand for the two cameras, which shows that a write for team 7 is seen by
        // team 2 as well.
        EXPECT_EQ(properties.getBeforeSpawnCameraPosition(slot == 0 ? 1 : 2), at) << team;
        EXPECT_EQ(properties.getBeforeSpawnCameraPosition(team), at) << team;
    }
    // The last writes were -5 to the first camera and 7 to the second, so that is what the teams
    // -1 and 100 find.
    EXPECT_EQ(properties.getBeforeSpawnCameraPosition(-1).x, -5.0f);
    EXPECT_EQ(properties.getBeforeSpawnCameraPosition(100).x, 7.0f);
}

TEST(StartupProperties, OnlyWebAddressesAreTakenForRentingAServer) {
    quor::gw::SetupProperties properties;
    // A valid address is set first, so that a refusal can be seen to keep the old value instead of
    // emptying it.
    properties.setRentAServerUrl("https://example.org/rent");
    // Refused are other schemes, a web scheme with no host after it, a space or line break inside
    // the address, and an address without a scheme. Each refusal reports one error.
    for (const char* refused :
        {"file:///x", "mailto:a@b", "javascript:alert(1)", "http://", "https://a b", "http://a\nb", "rent.example"}) {
        DebugCapture capture;
        properties.setRentAServerUrl(refused);
        EXPECT_EQ(capture.errors().size(), 1u) << refused;
        EXPECT_EQ(properties.getRentAServerUrl(), "https://example.org/rent") << refused;
    }
    // The scheme is matched without regard to case, and the address is kept as written.
    properties.setRentAServerUrl("HTTP://Example.org");
    EXPECT_EQ(properties.getRentAServerUrl(), "HTTP://Example.org");
}

TEST_F(WorldLoading, TheDedicatedSwitchStopsRenderingSoTheMenuStaysAsItIs) {
    quor::gw::Setup& started = startWorld();
    started.mode().setUseMenu(false);
    started.mode().setUseMenu(true);
    EXPECT_TRUE(started.getUseMenu());
    started.mode().setDedicatedServer(false);
    EXPECT_FALSE(started.getDedicatedServer());
    EXPECT_FALSE(started.getRendering());
    // With rendering off the menu switch has no effect, so the true set earlier stays.
    started.mode().setUseMenu(false);
    EXPECT_TRUE(started.getUseMenu());
    started.getLoop().frames().setEngineSpeed(0.5f);
    EXPECT_EQ(started.getLoop().frames().getEngineSpeed(), 0.5f);
    // The application object passes the question on to its properties, where teams 3 and 2 share
    // the second camera.
    EXPECT_EQ(started.getBeforeSpawnCameraPosition(3), started.properties().getBeforeSpawnCameraPosition(2));
    EXPECT_EQ(started.getStatsRecorder(), nullptr);
}

}  // namespace
}  // namespace tarvos::test
