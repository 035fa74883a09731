// Every script of the demo game root runs through the console, in the order the programs run them, with the
// mod's archives mounted as the application mounts them and a game server as the hosted game: the console
// refuses no line, and the mode scripts set the round's rules on
// the server. The map list and the server settings load through the game module's commands into the
// application object.
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"
#include "tests/tools/demo/DemoRootFixture.h"

#include "core/ClassManager.h"
#include "core/ConsoleObjects.h"
#include "core/StringHelpers.h"
#include "fx/api/Sky.h"
#include "game/app/ServerSettingsWriter.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/app/Setup.h"
#include "game/menu/LevelManager.h"
#include "io/file/FlatArchivePacker.h"
#include "tools/demo/DemoRoot.h"
#include "world/api/IObjectiveManager.h"
#include "world/game/objective/ObjectiveManager.h"
#include "world/game/GameObjectTypes.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <map>

namespace tarvos::test {
namespace {

using quor::tal2::getLowerCase;

// The commands of lines that wait for a game module command still to come: one that runs has arrived and
// leaves the list. None is left: every line runs.
const std::set<std::string> kWaitingForGameModuleCommands = {};
// The commands of objects the game's render setup makes, which this engine has none of: their lines are refused
// as unknown here, and the game's own run (GameDemoTest's picture) shows what they do.
const std::set<std::string> kRenderSetupCommands = {"Shadow.shadowColor", "Water.texLayer1", "Water.texLayer2",
    "Water.normalmap"};
// The commands of the menus' pages, which this engine has none of (the server program none at all): the remembered
// profile's line is refused as unknown here, and the game's own runs show it taken.
const std::set<std::string> kMenuPageCommands = {"game.setProfile", "game.normalChatColor", "game.axisRadioColor",
    "game.alliedRadioColor"};

// Where a script runs in the programs' order: the mod's init.con while the file system starts, the level list's
// menu scripts at the end of the engine's start, the settings files, the world's init script, the start-up and bot
// scripts (the bots' defaults before their behaviours), then a level load's scripts in its order (the lighting script
// of a lightmap run after the placed objects), then the level's bot script, which the game server runs once the level
// is loaded and which runs the level's area script.
int startUpRank(const std::string& path) {
    const std::string p = getLowerCase(path);
    const std::pair<const char*, int> ranks[] = {{"mods/tarvos/init.con", 0}, {"tarvos/levels/demo/menu/", 0},
        {"tarvos/levels/demo/singleplayerallied.con", 0}, {"tarvos/levels/demo/singleplayeraxis.con", 0},
        {"mods/tarvos/settings/", 1}, {"tarvos/game/init.con", 2}, {"tarvos/game/startup.con", 3},
        {"tarvos/game/aidefault.con", 3}, {"tarvos/game/aibehaviours.con", 4}, {"tarvos/game/aiboatbehaviours.con", 4},
        {"tarvos/game/aiplanebehaviours.con", 4}, {"tarvos/game/globalspawngroups.con", 4},
        {"tarvos/levels/demo/init.con", 5}, {"animations/animationstates.con", 6}, {"objects/", 7},
        {"tarvos/levels/demo/gametypes/", 8}, {"tarvos/levels/demo/staticobjects.con", 9},
        {"tarvos/levels/demo/objectslightmap.con", 9},
        {"tarvos/game/materialmanagersettings.con", 10}, {"tarvos/game/scoremanagersettings.con", 10},
        {"tarvos/levels/demo/singleplayer/", 11}, {"tarvos/levels/demo/ai/", 11}, {"tarvos/levels/demo/teams.con", 8},
        {"tarvos/game/aistart.con", 8}, {"tarvos/levels/demo/skymeshes.con", 5}, {"tarvos/levels/demo/sky.con", 6}};
    for (const auto& [prefix, rank] : ranks)
        if (p.rfind(prefix, 0) == 0)
            return rank;
    return -1;
}

// Every script of the root: its files and its archives' files whose names end in ".con".
std::vector<std::string> rootScripts(const std::filesystem::path& root) {
    std::vector<std::string> scripts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
        if (entry.path().extension() == ".con")
            scripts.push_back(path);
        if (entry.path().extension() != ".tpa")
            continue;
        quor::tal2::SmartPtr<quor::tal2::io::FlatArchive> archive =
            quor::tal2::io::inspectArchive(entry.path().string());
        EXPECT_TRUE(archive) << path;
        if (!archive)
            continue;
        for (const auto& [name, file] : archive->getFileList())
            if (name.size() > 4 && name.substr(name.size() - 4) == ".con")
                scripts.push_back(name);
    }
    std::stable_sort(scripts.begin(), scripts.end(), [](const std::string& a, const std::string& b) {
        return startUpRank(a) != startUpRank(b) ? startUpRank(a) < startUpRank(b) : getLowerCase(a) < getLowerCase(b);
    });
    return scripts;
}

// Scripts that another script runs: their lines run there (the bots' start of the modes but co-operative
// runs only on a server, DemoModesLevelTest).
bool runByAnotherScript(const std::string& path) {
    const std::string p = getLowerCase(path);
    return p.rfind("tarvos/levels/demo/ai/", 0) == 0 || p == "tarvos/levels/demo/teams.con" ||
           p == "tarvos/game/aistart.con" || p == "tarvos/game/aiboatbehaviours.con" ||
           p == "tarvos/game/aiplanebehaviours.con";
}

std::string commandOf(const std::string& line) { return line.substr(0, line.find(' ')); }

// An objective manager in its slot for as long as it lives, as a level load in objective mode leaves one.
class ObjectiveManagerOfTheLevel {
public:
    ObjectiveManagerOfTheLevel() {
        quor::tal2::world::releaseObjectiveManager();
        if (quor::tal2::world::objectiveManagerFactory)
            quor::tal2::world::objectiveManager = quor::tal2::world::objectiveManagerFactory->createObjectiveManager();
    }
    ~ObjectiveManagerOfTheLevel() { quor::tal2::world::releaseObjectiveManager(); }
    ObjectiveManagerOfTheLevel(const ObjectiveManagerOfTheLevel&) = delete;
    ObjectiveManagerOfTheLevel& operator=(const ObjectiveManagerOfTheLevel&) = delete;
    quor::tal2::world::ObjectiveManager* manager() const { return quor::tal2::world::ObjectiveManager::current(); }
};

// The application object, which the game module's commands act on, past the check of the mod's library
// file that start-up makes before it mounts the mod's archives (the game's accepted archive ids with it).
class DemoScriptsTest : public DemoRootFixture {
protected:
    DemoScriptsTest() {
        EXPECT_TRUE(application.engine().initModDll());
        EXPECT_TRUE(mountMod("mods/TARVOS/"));
        // Script names in scripts count from the running script's folder, as in the programs.
        quor::tal2::io::mainConsole->setUseRelativePaths(true);
    }

    quor::gw::Setup application;
    // The level-information commands of the menu scripts are active while a level list exists.
    quor::gw::menu::LevelManager levels;
    ScopedSlot<quor::gw::menu::LevelManager*> levelsSlot{quor::gw::menu::levelManager, &levels};
    // The game the level's mode script sets its rules on, as a hosted game's load runs it.
    quor::tal2::SmartPtr<quor::gw::IGame> server{static_cast<quor::gw::IGame*>(
        quor::tal2::classManager->createInstance(quor::gw::CID_GameServer, quor::gw::IID_IGame, nullptr))};
    ScopedSlot<quor::gw::IGame*> serverSlot{quor::gw::game, server.get()};
    // Objective mode's script names the objective manager of its level, as a load in that mode makes one.
    ObjectiveManagerOfTheLevel objectives;
    // The game's sky lets the level's meshes go before the engine stops, as a level's unload does.
    struct SkyClosed {
        ~SkyClosed() {
            if (quor::tal2::fx::mySky)
                quor::tal2::fx::mySky->closeSky();
        }
    } skyClosed;
};

TEST_F(DemoScriptsTest, EveryScriptRunsAndOnlyTheLinesOfLaterCommandsAreRefused) {
    DebugCapture capture;
    std::set<std::string> waitedFor;
    const std::vector<std::string> scripts = rootScripts(mRoot.path());
    ASSERT_GT(scripts.size(), 40u);
    for (const std::string& script : scripts) {
        // The campaign's map list is read as a list of levels, never run.
        if (getLowerCase(script) == "tarvos/game/campaignmaplist.con")
            continue;
        ASSERT_GE(startUpRank(script), 0) << script << " has no place in the programs' order";
        if (runByAnotherScript(script))
            continue;
        // The sky's scripts are the game's: the server has no sky (nor lens flares).
        if (tarvos::test::kServerBuild && (getLowerCase(script) == "tarvos/levels/demo/sky.con" ||
                                              getLowerCase(script) == "tarvos/levels/demo/skymeshes.con"))
            continue;
        // So is the start-up script, which only the game program runs.
        if (tarvos::test::kServerBuild && getLowerCase(script) == "tarvos/game/startup.con")
            continue;
        // The lighting script runs in the game's lightmap run alone, on its renderer (GameLightingTest).
        if (getLowerCase(script) == "tarvos/levels/demo/objectslightmap.con")
            continue;
        // The sound settings: the index runs the profile's file, which only a player's copy of the profile has
        // (the game program's run in GameDemoTest plays through them), and the profile's files set the game's
        // sound setup, which the server has not.
        const std::string lower = getLowerCase(script);
        // The single-player settings are run by the single-player pages, which this engine has none of (their
        // own tests run the file a page saves).
        if (lower == "mods/tarvos/settings/default/singleplayersettings.con")
            continue;
        // The controls index likewise runs the profile's control scripts (the demo's controls tests run those).
        if (lower == "mods/tarvos/settings/default/controls.con")
            continue;
        // So do the general and video indexes (the options pages' own tests run their files).
        if (lower == "mods/tarvos/settings/default/generaloptions.con" || lower == "mods/tarvos/settings/default/video.con")
            continue;
        // The profile's files of the defaults are what the options pages save, and run through the pages
        // (DemoSettingsTest; the control maps' lines DemoControlMapsTest).
        if (lower.rfind("mods/tarvos/settings/default/", 0) == 0)
            continue;
        if (lower == "mods/tarvos/settings/default/sound.con" ||
            (tarvos::test::kServerBuild && lower.rfind("mods/tarvos/settings/default/sound", 0) == 0))
            continue;
        // A mode script's first argument is "host" on the server and "join" on a client; the server's bots are
        // DemoModesLevelTest's.
        const bool modeScript = getLowerCase(script).rfind("tarvos/levels/demo/gametypes/", 0) == 0;
        for (const RefusedLine& refused : run(script, modeScript ? "join" : "")) {
            const std::string command = commandOf(refused.line);
            if (kRenderSetupCommands.count(command) || kMenuPageCommands.count(command)) {
                EXPECT_EQ(refused.reason, "Unknown object or method!") << script << ": " << refused.line;
            } else if (kWaitingForGameModuleCommands.count(command)) {
                EXPECT_EQ(refused.reason, "Unknown object or method!") << script << ": " << refused.line;
                waitedFor.insert(command);
            } else {
                ADD_FAILURE() << script << " refused \"" << refused.line << "\": " << refused.reason;
            }
        }
    }
    for (const std::string& command : kWaitingForGameModuleCommands)
        EXPECT_TRUE(waitedFor.count(command)) << command << " ran: it has arrived and leaves the waiting list";
    EXPECT_EQ(capture.errors(), std::vector<std::string>{});

    // The modes' rules, the last mode's (team deathmatch) over the others': half of the round's tickets for
    // the demo's 32 places, the objective-mode attackers' too.
    EXPECT_EQ(server->getTeamSkin(1), "demo_soldier_team1");
    EXPECT_EQ(server->getTeamSkin(2), "demo_soldier_team2");
    // Every kit of the spawn screen comes in armed: the medic with his own kit, the other four (the scout's the
    // kind a player holds until he picks one) with the rifleman's. A kit missing from the table spawned a player
    // unarmed.
    std::map<unsigned int, std::string> kits;
    for (const unsigned int team : {1u, 2u})
        for (unsigned int kit = quor::gw::KTScout; kit <= quor::gw::KTEngineer; ++kit)
            kits[256 * team + kit] = std::string(kit == quor::gw::KTMedic ? "demo_kit_medic_team" : "demo_kit_team") +
                                     std::to_string(team);
    EXPECT_EQ(server->getKits(), kits);
    EXPECT_EQ(server->getNumberOfTickets(1), 50);
    EXPECT_EQ(server->getNumberOfTickets(2), 50);
    EXPECT_EQ(server->getTimeLimit(), 1200u);
    auto* rules = static_cast<quor::gw::IGameServer*>(server->queryInterface(quor::gw::IID_IGameServer));
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->getScoreLimit(), 40u);
    ASSERT_NE(objectives.manager(), nullptr);
    EXPECT_EQ(objectives.manager()->getDefender(), 1);
}

TEST_F(DemoScriptsTest, TheMapListAndTheServerSettingsLoadThroughTheGameModulesCommands) {
    EXPECT_TRUE(run("mods/TARVOS/Settings/maplist.con").empty());
    EXPECT_EQ(application.getCurrentLevel(), "demo");
    // Co-operative first, then the other four modes.
    const quor::gw::GamePlayMode modes[] = {quor::gw::GPM_COOP, quor::gw::GPM_CQ, quor::gw::GPM_TDM, quor::gw::GPM_CTF,
        quor::gw::GPM_OBJECTIVEMODE};
    ASSERT_EQ(application.getMapList().size(), std::size(modes));
    for (std::size_t i = 0; i < std::size(modes); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(application.getMapList()[i].mapName, "demo");
        EXPECT_EQ(application.getMapList()[i].gamePlayMode, modes[i]);
        EXPECT_EQ(application.getMapList()[i].modName, "TARVOS");
    }

    for (const RefusedLine& refused : run("mods/TARVOS/Settings/ServerSettings.con"))
        ADD_FAILURE() << refused.line << ": " << refused.reason;
    // Every field the file carries, as the writer was given it.
    EXPECT_EQ(quor::gw::serverSettingsScript(application.getServerSettings()),
        quor::gw::serverSettingsScript(quor::tal2::tool::demoServerSettings()));
}

TEST_F(DemoScriptsTest, TheModesBotStartRunsEveryScriptOfTheTemplatesAIFolders) {
    // What a level's load runs for a game that had bots before it, the start of the other modes runs itself.
    std::set<std::string> aiFolderScripts;
    for (const std::string& script : rootScripts(mRoot.path()))
        if (getLowerCase(script).rfind("objects/", 0) == 0 && getLowerCase(script).find("/ai/") != std::string::npos)
            aiFolderScripts.insert(getLowerCase(script));
    std::set<std::string> run;
    std::string text;
    quor::tal2::SmartPtr<quor::tal2::io::FlatArchive> archive =
        quor::tal2::io::inspectArchive((mRoot.path() / "Mods/TARVOS/Archives/Tarvos/game.tpa").string());
    ASSERT_TRUE(archive);
    quor::tal2::SmartPtr<quor::tal2::io::IStream> in(
        archive->open("Tarvos/game/AIStart.con", quor::tal2::io::FM_OPEN_EXISTING, quor::tal2::io::FA_READ, 0));
    ASSERT_TRUE(in);
    text.resize(in->getAvailableBytes());
    in->read(text.data(), static_cast<unsigned int>(text.size()));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("run /objects/", 0) == 0)
            run.insert(getLowerCase(line.substr(5)));
    EXPECT_FALSE(aiFolderScripts.empty());
    EXPECT_EQ(run, aiFolderScripts);
}

}  // namespace
}  // namespace tarvos::test
