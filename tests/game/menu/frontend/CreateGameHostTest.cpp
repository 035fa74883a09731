// Hosting from the create-game page: the refusals, the map list and settings it writes (the map-list file's
// bytes through a rotation of three levels), starting in this run or relaunching, the start's values, and the
// advertising on exactly one service.
#include "core/ConsoleBinding.h"
#include "game/api/ISetupMapList.h"
#include "game/app/MapList.h"
#include "game/app/MapListFile.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "platform/mac/Kernel.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/game/menu/frontend/CreateGameFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {
namespace {

using quor::gw::MapList;
using quor::gw::MapListEntry;
using quor::gw::menu::CreateGameMenu;

// The fake setup over a real map list whose file lands on the disk, refilled by the map-list script's lines.
class MapListSetup : public FakeSetup {
public:
    // The console commands are plain functions in a static table and reach the setup through this
    // pointer, so only one such setup may live at a time.
    explicit MapListSetup(RunningEngine& engine) : mEngine(engine) { current = this; }
    ~MapListSetup() override { current = nullptr; }
    // Empties the real list and the copy of its entries that the base class exposes; both have to
    // change together, or checks on either would disagree.
    void clearMapList() override {
        FakeSetup::clearMapList();
        list.clear();
        mapList.clear();
    }
    // A name the map-list file cannot carry bare is refused, as the application's map list does.
    void addLevel(const std::string& level, const std::string& mode, const std::string& mod) override {
        // The base call comes first so that the attempt is logged even when the name is refused
        // below. A name with a blank, such as Two Words, never gets into the list.
        FakeSetup::addLevel(level, mode, mod);
        if (!MapList::checkNames(level, mod))
            return;
        list.add(MapList::makeEntry(level, mode, mod));
        mapList = list.getEntries();
    }
    void setCurrentLevel(const MapListEntry& entry) override {
        FakeSetup::setCurrentLevel(entry);
        list.setCurrent(entry);
    }
    // Writes the whole list and then the given entry as the current level. The entry is the
    // caller's choice and may differ from the list's own current one.
    void storeMaplist(const MapListEntry& entry) override {
        FakeSetup::storeMaplist(entry);
        mEngine.disk().add("Settings/maplist.con", quor::gw::mapListText(list.getEntries(), entry));
    }
    // Stores the list with the entry after the current one, going from the last level back to the
    // first, so the file already names the level of the next start.
    void storeMaplist() override { storeMaplist(list.nextLevel(true)); }
    std::string getCurrentLevel() override { return list.getCurrent().mapName; }

    // Built once and shared by the tests. The functions read the pointer when they are called and
    // so act on the setup of the test that is running.
    static const quor::tal2::ConsoleTable& commands() {
        static const quor::tal2::ConsoleTable table{
            quor::tal2::SetConsoleClassDefaults("Game", 2),
            quor::tal2::console::method("addLevel",
                [](const std::string& level, const std::string& mode, const std::string& mod) {
                    current->addLevel(level, mode, mod);
                }),
            quor::tal2::console::method("setCurrentLevel",
                [](const std::string& level, const std::string& mode, const std::string& mod) {
                    current->setCurrentLevel(MapList::makeEntry(level, mode, mod));
                }),
        };
        return table;
    }

    MapList list;
    static MapListSetup* current;

private:
    RunningEngine& mEngine;
};

MapListSetup* MapListSetup::current = nullptr;

class CreateGameHosting : public CreateGameFixture {
protected:
    // The base receives the address of mapHost before that member is constructed, so nothing may
    // be called through it until the members below are initialized.
    CreateGameHosting() : CreateGameFixture(&mapHost) {
        addLevel("Alpha", {"Conquest", "TDM"}, "tarvos");
        addLevel("Bravo", {"Conquest", "TDM"}, "tarvos");
        addLevel("Charlie", {"Conquest", "TDM"}, "tarvos");
        readLevels();
        mapSetup.log = &log;
        // The first preparation fills the lists with the Conquest levels. The log is emptied after
        // it, so each test starts with no lines of its own.
        create().initCreateGame();
        log.clear();
    }
    // Takes row 0 each time, because an added level leaves the available list and the next one
    // moves up. cycle(3) therefore gives Alpha, Bravo, Charlie.
    void cycle(int levelsToAdd) {
        for (int i = 0; i < levelsToAdd; ++i) {
            available().setFocusIndexQuick(0);
            create().addLevel();
        }
    }
    std::string mapListFile() { return engine.disk().content("Settings/maplist.con"); }
    // Writes through the published menu item rather than the page's member, the way a typed text
    // arrives.
    void typeInto(const char* item, const char* text) { entry(std::string("Host/Create/") + item)->set(system, text); }

    // The members below point to this setup or to each other, so their order matters: each is
    // built after what it refers to and destroyed before it.
    MapListSetup mapSetup{engine};
    ScopedSlot<quor::gw::ISetup*> mapSetupSlot{quor::gw::setup, &mapSetup};
    quor::gw::SetupFrontEndHost mapHost{mapSetup};
    ScopedBindings mapListCommands{MapListSetup::commands().objects()};
    CallLog matchmakingLog;
    FakeMatchmakingFactory factory{matchmakingLog};
    ScopedSlot<quor::matchmaking::IMatchmakingFactory*> factorySlot{quor::matchmaking::matchmakingFactory, &factory};
};

TEST_F(CreateGameHosting, APasswordWithABlankNoPlayersOrNoCycleAreRefused) {
    // With a level in the cycle, the refusals below can only come from the password or the number
    // of players.
    cycle(1);
    struct Case {
        const char* password;
        int maxPlayers;
        const char* error;
    };
    // A blank is refused at the start, in the middle and at the end. The last case has a good
    // password, so that the player count of 0 is what fails.
    for (const Case& c : {Case{" lead", 32, "ERROR_PASSWORD"}, Case{"mid dle", 32, "ERROR_PASSWORD"},
             Case{"trail ", 32, "ERROR_PASSWORD"}, Case{"", 0, "ERROR_MAX_PLAYERS"}}) {
        log.clear();
        typeInto("Password", c.password);
        create().values().MaxPlayers = c.maxPlayers;
        EXPECT_FALSE(create().hostLanGame()) << c.password;
        EXPECT_EQ(logged("menu.showErrorDialog"), (CallLog{std::string("menu.showErrorDialog ") + c.error}));
        EXPECT_EQ(logged("menu.playMenuInvalid").size(), 1u);
        EXPECT_TRUE(logged("setup.clearMapList").empty()) << "refused before anything is written";
    }
    // An empty cycle: the general options are saved and the map list emptied first.
    typeInto("Password", "");
    create().values().MaxPlayers = 32;
    // Takes the only level out again, which leaves an empty cycle with valid settings.
    selected().setFocusIndexQuick(0);
    create().removeLevel();
    log.clear();
    EXPECT_FALSE(create().hostLanGame());
    EXPECT_EQ(logged("menu.showErrorDialog"), (CallLog{"menu.showErrorDialog ERROR_SERVER_LIST"}));
    // The check for an empty cycle comes late: by then the options are saved and the old map list
    // is gone, though hosting is refused.
    EXPECT_EQ(logged("general.save").size(), 1u);
    EXPECT_EQ(logged("setup.clearMapList").size(), 1u);
    EXPECT_TRUE(mapSetup.list.getEntries().empty());
    EXPECT_TRUE(create().hostInternetGame()) << "the internet button answers true whatever happened";
}

TEST_F(CreateGameHosting, ThreeLevelsRotateThroughTheMapListFileOnEachStart) {
    cycle(3);
    create().values().GameType = 3;  // the mode word comes from here; the server's mode from the list's row
    // Lets the fake keep what the page saves, which the start then reads back.
    mapSetup.savesRecord = true;
    ASSERT_TRUE(create().hostLanGame());
    const std::string firstStart = "game.addLevel Alpha GPM_TDM tarvos\ngame.addLevel Bravo GPM_TDM tarvos\n"
                                   "game.addLevel Charlie GPM_TDM tarvos\n";
    EXPECT_EQ(logged("setup.storeMaplist"), (CallLog{"setup.storeMaplist Alpha", "setup.storeMaplist Bravo"}))
        << "written for the first level, then again by the start for the next";
    // Compared as a whole, so the order of the levels, the mode words and the line ends are all
    // fixed. The last line names Bravo, since Alpha is the level being started.
    EXPECT_EQ(mapListFile(), firstStart + "game.setCurrentLevel Bravo GPM_TDM tarvos\n");
    EXPECT_EQ(mapSetup.serverSettings.gamePlayMode, quor::gw::GPM_CQ) << "the active row, Conquest";
    EXPECT_EQ(create().values().GameType, 2);
    // Each start stores the level after its own. Three more of them go through Charlie and Alpha
    // and end at Bravo again, a full round.
    for (const char* next : {"Charlie", "Alpha", "Bravo"}) {
        create().restartStartHost();
        EXPECT_EQ(mapListFile(), firstStart + "game.setCurrentLevel " + next + " GPM_TDM tarvos\n") << next;
    }
    EXPECT_EQ(pages.loadMenu->loadState, 1);
    EXPECT_EQ(pages.loadMenu->transitionEffect, 2);
    EXPECT_EQ(root.startingGame, 3);
    // The first hosting and the three restarts make four.
    EXPECT_EQ(logged("setup.startHostGame").size(), 4u);
    EXPECT_EQ(logged("menu.setNextInterface"), CallLog(4, "menu.setNextInterface 3"));
}

TEST_F(CreateGameHosting, TheStartTakesThePagesValuesInOrderAndAnEmptyNameTheComputers) {
    cycle(1);
    mapSetup.savesRecord = true;
    CreateGameMenu::Values& v = create().values();
    // The values differ from the page's defaults, so one that was not passed on would show in the
    // start's line.
    v.MaxPlayers = 20, v.ScoreLimit = 30, v.GameTime = 15, v.GameStartDelay = 12, v.FriendlyFire = 40;
    v.Tickets = 150, v.AttackerTicketsModifier = 80, v.NrOfRounds = 3, v.SpawnTime = 9;
    typeInto("Password", "secret");
    ASSERT_TRUE(create().hostLanGame());
    char name[256] = {};
    DWORD size = sizeof name;
    // The expected name is asked of the computer running the test, so the check holds on each
    // machine.
    ASSERT_TRUE(GetComputerNameA(name, &size));
    // Stops before the first element is read if nothing was hosted.
    ASSERT_EQ(mapSetup.hosted.size(), 1u);
    const quor::gw::HostGameValues& h = mapSetup.hosted[0];
    EXPECT_EQ(h.serverName, name);
    EXPECT_EQ(mapSetup.serverSettings.serverName, name) << "saved with the computer's name";
    EXPECT_EQ(quor::gw::menu::get(system, entry("Host/Create/ServerName")), "") << "the field stays empty";
    // Percentages are passed as fractions: friendly fire 40 becomes 0.4, given twice, tickets 150
    // become 1.5 and the attackers' modifier 80 becomes 0.8. Then follow 3 rounds, the spawn time
    // 9 and the password.
    EXPECT_EQ(logged("setup.startHostGame"), (CallLog{std::string("setup.startHostGame ") + name +
                                                 " 20 30 15 12 12 0.4 0.4 1.5 0.8 3 9 secret 0"}));
    EXPECT_FALSE(mapSetup.serverSettings.internet);
    EXPECT_EQ(logged("setup.setDedicatedServer"), (CallLog{"setup.setDedicatedServer 0"}));
    EXPECT_EQ(logged("hud.activateInfoMenu").size(), 1u);
    EXPECT_EQ(logged("setup.setMenuActive"), (CallLog{"setup.setMenuActive 0"}));
}

TEST_F(CreateGameHosting, WithoutTheComputersNameTheServerIsCalledServer) {
    cycle(1);
    mapSetup.savesRecord = true;
    // Fills in part of a name and still reports failure, so the page has to go by the result and
    // drop the text.
    create().setComputerName([](std::string& name) {
        name = "half";
        return false;
    });
    DebugCapture records;
    ASSERT_TRUE(create().hostLanGame());
    ASSERT_EQ(mapSetup.hosted.size(), 1u);
    EXPECT_EQ(mapSetup.hosted[0].serverName, "Server") << "saved, and started from the saved settings";
    ASSERT_EQ(records.records().size(), 1u);
    EXPECT_EQ(records.records()[0].text, "Unable to retrive computername");
}

TEST_F(CreateGameHosting, AGameObjectOrDedicatedRelaunchesInsteadOfStarting) {
    cycle(1);
    FakeGame running{log};
    // Each pass has just one of the two conditions, which shows that either is enough by itself:
    // first a running game without Dedicated, then Dedicated without a game.
    for (const bool withGame : {true, false}) {
        // Lives for one pass only, so the game of the first does not carry over into the second.
        ScopedSlot<quor::gw::IGame*> slot{quor::gw::game, withGame ? &running : nullptr};
        create().values().Dedicated = !withGame;
        log.clear();
        ASSERT_TRUE(create().hostLanGame());
        EXPECT_EQ(logged("setup.restartTarvosexe"), (CallLog{"setup.restartTarvosexe +hostServer 1 | "}));
        EXPECT_TRUE(logged("setup.startHostGame").empty());
    }
}

TEST_F(CreateGameHosting, WhileAGameLoadsHostingAsksFirst) {
    cycle(1);
    // These two values together make the page take a game to be loading.
    root.startingGame = 2;
    pages.loadMenu->loadState = 1;
    EXPECT_TRUE(call("Host/Internet/HostInternetGame"));
    // The call answered true but only opened the question; nothing has been stored or started yet.
    EXPECT_EQ(create().values().ShowInternetHostDisconnectConfirm, 1);
    EXPECT_EQ(logged("menu.playMenuCancel").size(), 1u);
    EXPECT_TRUE(logged("setup.storeMaplist").empty());
    // Stands for the player's yes. The same function called again sees the 2, resets it to 0 and
    // goes on to host.
    create().values().ShowInternetHostDisconnectConfirm = 2;
    EXPECT_TRUE(call("Host/Internet/HostInternetGame"));
    EXPECT_EQ(create().values().ShowInternetHostDisconnectConfirm, 0);
    EXPECT_TRUE(create().getInternet());
    EXPECT_EQ(logged("setup.startHostGame").size(), 1u);
}

TEST_F(CreateGameHosting, AGameRangerHostIsRefusedTheLan) {
    cycle(1);
    mapSetup.commandLine = "+restart 1 +GRHost +GRGameName Night";
    // Refused before a start. The dialog gets a whole sentence here where the other refusals pass
    // a text key.
    EXPECT_FALSE(call("Host/Lan/HostLanGame"));
    EXPECT_EQ(logged("menu.showErrorDialog"),
        (CallLog{"menu.showErrorDialog This is not possible in a game started by GameRanger."}));
    EXPECT_TRUE(logged("setup.startHostGame").empty());
}

TEST_F(CreateGameHosting, ALevelWhoseNameTheMapListRefusesIsLeftOutOfTheCycle) {
    addLevel("Two Words", {"Conquest"}, "tarvos");
    // The fixture has already read the levels and filled the lists, so the new folder needs a
    // second reading, and selectGameType to list it.
    readLevels();
    create().selectGameType();
    ASSERT_EQ(names(available()).front(), "ALPHA");
    ASSERT_EQ(names(available()).back(), "TWO WORDS");
    // Row 3 is the level with the blank. It enters the cycle first, so its refusal must not stop
    // Alpha, added after it.
    available().setFocusIndexQuick(3);
    create().addLevel();
    cycle(1);
    DebugCapture records;
    ASSERT_TRUE(create().hostLanGame());
    // With one level left, the one after Alpha is Alpha again, so the file names it as current
    // too.
    EXPECT_EQ(mapListFile(), "game.addLevel Alpha GPM_CQ tarvos\ngame.setCurrentLevel Alpha GPM_CQ tarvos\n");
    EXPECT_EQ(logged("menu.setLevelName"), (CallLog{"menu.setLevelName ALPHA", "menu.setLevelName Alpha"}))
        << "the level the cycle starts with, then the one the start loads";
    bool refusal = false;
    // Hosting may leave other messages as well, so the refusal is searched for among them all.
    for (const DebugCapture::Record& record : records.records())
        refusal = refusal || record.text.find("Two Words") != std::string::npos;
    EXPECT_TRUE(refusal) << "the refusal names the level";
}

TEST_F(CreateGameHosting, ALevelRowWithoutItsLevelStopsHostingAfterTheSettings) {
    cycle(1);
    // Column 3 is the hidden name by which the page finds the level. GONE matches none, so the row
    // stays in the cycle without a level behind it.
    selected().replaceCellData(3, 0, std::string("GONE"), 1, 1, 1, 1);
    // Answers true even so; only the empty list and the missing calls show that hosting stopped.
    EXPECT_TRUE(create().hostLanGame());
    EXPECT_TRUE(mapSetup.list.getEntries().empty());
    EXPECT_TRUE(logged("setup.storeMaplist").empty());
    EXPECT_TRUE(logged("setup.startHostGame").empty());
}

TEST_F(CreateGameHosting, TheGameIsAdvertisedOnOneServiceAndStoppingStopsBoth) {
    quor::gw::GwMultiplayerLobby lobby{{}};
    ScopedSlot<quor::gw::GwMultiplayerLobby*> lobbySlot{quor::gw::multiplayerLobby, &lobby};
    for (const bool internet : {true, false}) {
        matchmakingLog.clear();
        EXPECT_TRUE(create().startHost("127.0.0.1", 14570, internet));
        // Starting on one service also stops the other, so changing from internet to LAN leaves no
        // advertisement behind.
        const CallLog expected = internet ? CallLog{"host.start matchnet", "host.stop lan"}
                                          : CallLog{"host.start lan", "host.stop matchnet"};
        CallLog advertised;
        // The factory logs other calls too; only the starts and stops are compared.
        for (const std::string& line : matchmakingLog)
            if (line.rfind("host.start", 0) == 0 || line.rfind("host.stop", 0) == 0)
                advertised.push_back(line);
        EXPECT_EQ(advertised, expected);
        EXPECT_EQ(factory.host->getPort(), 14570);
    }
    matchmakingLog.clear();
    create().stopHost();
    EXPECT_EQ(matchmakingLog, (CallLog{"host.stop matchnet", "host.stop lan"}));
}

}  // namespace
}  // namespace tarvos::test
