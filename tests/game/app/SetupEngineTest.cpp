// Engine start-up steps: the running mod from the map list, the running mod's "init.con", the log file's
// name, the remote console services and the log service.
#include "game/api/GamePlayMode.h"
#include "game/net/LogService.h"
#include "io/console/Server.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/app/SetupFixture.h"
#include "tests/support/DebugCapture.h"

#include <list>

namespace tarvos::test {
namespace {

using quor::gw::GamePlayMode;

// Runs engine start-up against fakes and judges it by the shared call log, the captured debug
// records and what the application object still answers afterwards. Most tests write a map list,
// hand setup() the parts or hooks they want, and call initServingEngine(), which starts and closes
// the engine in one go. Tests that loop over start-ups clear the log where they compare its calls.
// The remote console and name tag tests also place a fake game in the global slot, because the
// results depend on whether a game exists.
class SetupEngine : public SetupFixture {
protected:
    // Engine start-up in serving mode, which takes the running mod from the map list.
    bool initServingEngine() {
        // The mode must be set before initEngine(), which reads the map list only when serving.
        setup().mode().setDedicated(true);
        const bool started = setup().engine().initEngine();
        // The engine is closed after a failed start as well, so the result is kept first and
        // returned afterwards.
        setup().engine().closeEngine(true);
        return started;
    }
};

TEST_F(SetupEngine, TheMapListNamesTheRunningMod) {
    mFolder.write("mods/MyMod/init.con", "");
    // In the first case two lines carry the keyword and the first one wins: MyMod with GPM_CTF,
    // not "b" from the line after it.
    struct Case {
        const char* what;
        const char* mapList;  // null: no file
        const char* mod;
        GamePlayMode mode;
        std::vector<std::string> errors;
    } cases[] = {
        {"keyword in any case", "rem x\nGAME.SETCURRENTLEVEL Bocage gpm_ctf MyMod\ngame.setCurrentLevel a CQ b\n",
            "MyMod", quor::gw::GPM_CTF, {}},
        {"no keyword", "game.addLevel Bocage GPM_CQ MyMod\n", "", quor::gw::GPM_CQ,
            {"couldn't find current mod from maplist.con, corrupt file?"}},
        {"ends early", "game.setCurrentLevel Bocage GPM_TDM", "", quor::gw::GPM_TDM,
            {"couldn't find current mod from maplist.con, corrupt file?"}},
        {"no file", nullptr, "", quor::gw::GPM_CQ,
            {"couldn't open 'mods/TARVOS/Settings/maplist.con'",
                "couldn't find current mod from maplist.con, corrupt file?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // Cases share one folder, so the case without a file has to delete the one its predecessor
        // left.
        if (c.mapList)
            mFolder.write("mods/TARVOS/Settings/maplist.con", c.mapList);
        else
            std::filesystem::remove(mFolder.path() / "mods/TARVOS/Settings/maplist.con");
        setup(parts());
        DebugCapture capture;
        // An empty mod name marks the cases in which start-up must fail.
        const bool found = *c.mod != 0;
        EXPECT_EQ(initServingEngine(), found);
        EXPECT_EQ(capture.errors(), c.errors);
        EXPECT_EQ(setup().getModId(), c.mod);
        // Without a mod this path is "mods//", with both slashes kept, unlike the script's name
        // below.
        EXPECT_EQ(setup().getCurrentModPath(), std::string("mods/") + c.mod + "/");
        // The mode is taken over even when the mod is missing: "ends early" fails to start but
        // still leaves GPM_TDM.
        EXPECT_EQ(setup().getServerSettings().gamePlayMode, c.mode);
        EXPECT_EQ(setup().getGamePlayMode(), c.mode);
        // One slash before the script's name: "mods/MyMod/init.con", and "mods/init.con" without a mod.
        const std::string script = std::string("mods/") + (found ? std::string(c.mod) + "/" : "") + "init.con";
        // The filter keeps scripts run from below "mods/" and fatal errors. Exactly one entry may
        // remain: the script that ran, or the error naming the script that wasn't found.
        EXPECT_EQ(logOf({"console.run mods/", "shell.errorDie"}),
            CallLog{found ? "console.run " + script : "shell.errorDie kErrFileNotFound " + script});
    }
}

TEST_F(SetupEngine, TheMapListIsReadFromTheLoadPath) {
    mFolder.write("mods/TARVOS/Settings/maplist.con", "game.setCurrentLevel Bocage GPM_CQ RIrez1\n");
    // An empty script is enough, but it has to exist: start-up ends with a file-not-found error
    // without it.
    mFolder.write("mods/RIrez1/init.con", "");
    // With the settings folders' part (a fresh install: only the game folder holds the file), and without it
    // (no documents folder).
    for (bool withContent : {true, false}) {
        SCOPED_TRACE(withContent);
        quor::gw::SetupParts with = parts();
        if (!withContent)
            with.content = nullptr;
        setup(with);
        EXPECT_TRUE(initServingEngine());
        EXPECT_EQ(setup().getModId(), "RIrez1");
    }
}

TEST_F(SetupEngine, AContentChecksumRunKeepsTheCommandLinesMod) {
    // No folder is made for the mod named here, so a start that followed the map list would fail.
    mFolder.write("mods/TARVOS/Settings/maplist.con", "game.setCurrentLevel Bocage GPM_CQ Missing\n");
    ASSERT_TRUE(setup().start("+getContentCRC 1 +gamePlayMode tdm +makeArchive x"));
    EXPECT_TRUE(initServingEngine());
    // The mod from the command line's start stays in place, although the engine starts in serving
    // mode.
    EXPECT_EQ(setup().getModId(), "TARVOS");
    EXPECT_EQ(setup().commandLine().getGamePlayMode(), quor::gw::GPM_TDM);
}

TEST_F(SetupEngine, TheLogFileIsNamedAfterTheComputer) {
    for (bool named : {true, false}) {
        SCOPED_TRACE(named);
        log.clear();
        quor::gw::SetupHooks hooked = hooks();
        // A lookup that reports failure leads to the name "unknown"; start-up must still succeed.
        if (!named)
            hooked.computerName = [](std::string&) { return false; };
        setup(parts(), hooked);
        DebugCapture capture;
        EXPECT_TRUE(initServingEngine());
        const std::string name = named ? "GwLog_testhost.log" : "GwLog_unknown.log";
        EXPECT_EQ(setup().engine().engineStart().getLogFileName(), name);
        bool reported = false;
        // All records are searched, not just the errors, so the test doesn't depend on the level
        // at which the message is reported.
        for (const auto& record : capture.records())
            reported = reported || record.text == "Couldn't look up hostname, using \"unknown\" instead.";
        EXPECT_EQ(reported, !named);
        // The server's log waits for the start's checks; the game's sits beside it under a name of its own, opened
        // at once.
        EXPECT_EQ(logOf({"loop.holdPureLog", "loop.openPureLog"}),
            kServerBuild
                ? CallLog{"loop.holdPureLog mods/TARVOS/Logs/" + name}
                : CallLog{"loop.openPureLog mods/TARVOS/Logs/" + name.substr(0, name.size() - 4) + "-game.log"});
    }
}

TEST_F(SetupEngine, TheRemoteConsoleRunsOnlyForAHostedGame) {
    EXPECT_FALSE(setup().initServices("admin", "secret", 0)) << "nothing hosted";
    // The conditions are met one at a time, so each refusal has a single cause: first no hosted
    // game, then a hosted one without a game object.
    mapList.serverHosted = true;
    EXPECT_FALSE(setup().initServices("admin", "secret", 0)) << "no game server";
    quor::tal2::SmartPtr<FakeGame> game(new FakeGame(log));
    // The smart pointer is declared before the slot and so is destroyed after it; the fake
    // outlives its place in the global.
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, game};
    ASSERT_TRUE(setup().initServices("admin", "secret", 0));
    quor::tal2::io::Server* server = setup().remoteConsole().server();
    ASSERT_NE(server, nullptr);
    for (const char* service : {"ConsoleRun", "ConsoleMessage", "ConsoleInfo", "LogService"})
        EXPECT_NE(server->getService(service), nullptr) << service;
    // A second call succeeds but keeps the running server, as the unchanged pointer shows; the new
    // arguments don't replace it.
    EXPECT_TRUE(setup().initServices("other", "x", 0));
    EXPECT_EQ(setup().remoteConsole().server(), server) << "one server";
    EXPECT_TRUE(setup().endServices());
    EXPECT_EQ(setup().remoteConsole().server(), nullptr);
    EXPECT_FALSE(setup().remoteConsole().isRunning());
}

TEST_F(SetupEngine, TheNameTagDistancesAreHeldToTheGamesMaxima) {
    // The application object's own name tags, made by engine start-up from its distances, unclamped.
    quor::gw::SetupParts own = parts();
    // With no maker supplied, the application has to create its own name tags, which are the ones
    // under test.
    own.makeNametags = nullptr;
    quor::gw::Setup& app = setup(own);
    app.mode().setDedicated(true);
    // The engine is started directly instead of through initServingEngine(), which would close it
    // before the tags could be examined.
    ASSERT_TRUE(app.engine().initEngine());
    quor::gw::INametags* tags = app.getNametags();
    ASSERT_NE(tags, nullptr);
    EXPECT_FLOAT_EQ(tags->getNameTagDistance(), 75.0f);
    EXPECT_FLOAT_EQ(tags->getScopeDistance(), 300.0f);
    // Without a game the distances are taken as given.
    app.nametags().setDistance(500.0f, 900.0f);
    EXPECT_FLOAT_EQ(tags->getNameTagDistance(), 500.0f);
    EXPECT_FLOAT_EQ(tags->getScopeDistance(), 900.0f);

    quor::tal2::SmartPtr<FakeGame> game(new FakeGame(log));
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, game};
    // Each distance is limited on its own: 80 is cut to the maximum of 50, while 200 passes
    // unchanged.
    app.nametags().setDistance(80.0f, 200.0f);
    EXPECT_FLOAT_EQ(tags->getNameTagDistance(), 50.0f) << "above the game's maximum";
    EXPECT_FLOAT_EQ(tags->getScopeDistance(), 200.0f);
    // The maxima fall: the distances follow when they are applied again.
    game->maxNameTagDistance = 20.0f;
    game->maxNameTagScope = 100.0f;
    // Lower maxima don't act by themselves. This call applies them to the distances already set,
    // taking 50 down to 20 and 200 down to 100.
    app.setNameTagDistance();
    EXPECT_FLOAT_EQ(tags->getNameTagDistance(), 20.0f);
    EXPECT_FLOAT_EQ(tags->getScopeDistance(), 100.0f);
    app.engine().closeEngine(true);
}

TEST(LogService, HandsThePendingLinesOnce) {
    quor::gw::LogService service;
    service.addLine("one");
    service.addLine("two");
    // The list starts with an entry to show that pending lines are appended in order and the
    // caller's content is kept.
    std::list<std::string> reply{"before"};
    EXPECT_TRUE(service.handleMessage({}, reply));
    EXPECT_EQ(reply, (std::list<std::string>{"before", "one", "two"}));
    reply.clear();
    // With nothing pending the message still counts as handled: the result is true and the reply
    // stays empty.
    EXPECT_TRUE(service.handleMessage({}, reply));
    EXPECT_TRUE(reply.empty());
    EXPECT_EQ(service.getName(), "LogService");
}

}  // namespace
}  // namespace tarvos::test
