// The front-end, mod and menu commands on the application object: start-up requests that only store, the
// map list's entries, the program's mode flags and game mode words, the world-border fog, the mod's texts
// and icons, the menus' names, the level folder, and the programs' settings path.
#include "game/app/SetupMapList.h"
#include "game/app/SetupProperties.h"
#include "tests/game/app/ContentFixture.h"
#include "tests/game/commands/ConsoleLines.h"
#include "tests/support/DebugCapture.h"

#include <string>
#include <vector>

namespace tarvos::test {
namespace {

// Each test builds its application object with setup(contentParts()) or start(...) before it runs
// a line. The rows of one table share that object and run in order, so a row without an argument
// reads back what the rows above it left.
class FrontEndCommands : public ContentFixture {
protected:
    std::string run(const std::string& line) { return runLine(console, line); }
    // The namespace is spelled out because this member hides the free function of the same name;
    // an unqualified call would find only the member, which takes no console.
    void expectAnswers(const std::vector<AnsweredLine>& lines) { tarvos::test::expectAnswers(console, lines); }
    quor::gw::Mods& mods() { return content().mods(); }
};

// An accepted write answers with an empty text. Reading the team again after the refused "x" shows
// that the refusal left the 3 in place, and the quoted texts show that two blanks in a row
// survive.
TEST_F(FrontEndCommands, PropertiesReadBackAndArgumentsThatDoNotReadAreRefused) {
    setup(contentParts());
    expectAnswers({
        {"game.team 3", ""},
        {"game.team", "3"},
        {"game.team x", "Wrong argument 1: \"x\" does not read as int!"},
        {"game.team", "3"},
        {"game.menuMain", ""},
        {"game.menuMain first", ""},
        {"game.menuMain \"main  menu\"", ""},
        {"game.menuMain", "main  menu"},
        {"game.menuMap map", ""},
        {"game.menuInGame", ""},
        {"game.aiSensingDebuggingActive 1", ""},
        {"game.aiSensingDebuggingActive", "1"},
        {"game.aiPathfindingDebuggingActive", "0"},
        {"game.customGameInfo \"A mod  with blanks\"", ""},
        {"game.customGameInfo", "A mod  with blanks"},
    });
    EXPECT_EQ(setup().properties().getMenuMap(), "map");
    // The custom game info is held by the current mod, so the command's write has to show up
    // there.
    EXPECT_EQ(mods().current().info, "A mod  with blanks");
}

// GMServer is set before Foo so that the second read shows an unknown word replacing the mode, not
// being skipped.
TEST_F(FrontEndCommands, GameModeWordsAndTheWorldBorderFog) {
    setup(contentParts());
    expectAnswers({
        {"game.gameMode GMServer", ""},
        {"game.gameMode", "GMServer"},
        // Every word reads: one that names no mode is the invalid one.
        {"game.gameMode Foo", ""},
        {"game.gameMode", "GMInvalid"},
        {"game.worldBorderFog 1", ""},
        {"game.worldBorderFog", kServerBuild ? "0" : "1"},
    });
    EXPECT_EQ(setup().getGameMode(), quor::gw::GMInvalid);
    // The server program takes the write without complaint, yet reads 0 and leaves the renderer's
    // flag off.
    EXPECT_EQ(render.worldBorderFog, !kServerBuild);
}

TEST_F(FrontEndCommands, TheMapListTakesItsEntriesAndRefusesANameThatIsNoPlainWord) {
    setup(contentParts());
    // Made before the lines run, so that it sees the errors they report.
    DebugCapture capture;
    expectAnswers({
        {"game.addLevel demo GPM_CQ TARVOS", ""},
        {"game.addLevel Harbour ctf RIrez1", ""},
        {"game.addLevel \"two words\" GPM_CQ TARVOS", ""},
        {"game.addLevel demo GPM_CQ", "Too few arguments, the min no of arguments is 3!"},
    });
    // Modes are accepted in two spellings: GPM_CQ by its full name and ctf as GPM_CTF.
    const std::vector<quor::gw::MapListEntry> expected{{"demo", quor::gw::GPM_CQ, "TARVOS"},
        {"Harbour", quor::gw::GPM_CTF, "RIrez1"}};
    EXPECT_EQ(setup().getMapListPart().getMapList(), expected);
    // The name with a blank gets an empty answer, so only the missing entry and this error tell of
    // its refusal; the line with too few arguments is answered in text.
    EXPECT_EQ(capture.errors().size(), 1u);
}

// The switch is given 0 and rendering still ends up off. The later useMenu 1 is answered like an
// accepted write, but the value stays 0.
TEST_F(FrontEndCommands, TheDedicatedSwitchStopsRenderingAndTheMenuStaysAsItWas) {
    setup(contentParts());
    expectAnswers({
        {"game.useMenu 0", ""},
        {"game.dedicatedServer 0", ""},
        {"game.useMenu 1", ""},
        {"game.useMenu", "0"},
        {"game.dedicatedServer", "0"},
    });
    EXPECT_FALSE(setup().getRendering());
}

TEST_F(FrontEndCommands, StartUpRequestsOnlyStore) {
    start(std::string());
    // Taken after start(), so that only entries added by the commands would change the count.
    const std::size_t logged = log.size();
    expectAnswers({
        {"game.joinServer 10.0.0.1:14567", "Too few arguments, the min no of arguments is 2!"},
        {"game.createBillboards 1", "Too many arguments, the max no of arguments is 0!"},
        {"game.createBillboards", ""},
        {"game.goToInterface 2", ""},
        {"game.hostServer 1", ""},
        {"game.continueCampaign 1 \"my profile\" 3 0", ""},
    });
    // The join line above lacked its second argument, so it must leave no request behind.
    EXPECT_FALSE(setup().requests().getJoinRequest());
    EXPECT_EQ(setup().requests().getInterfaceToOpen(), 2);
    EXPECT_TRUE(setup().requests().getHostRequest());
    EXPECT_TRUE(setup().requests().getContinueCampaign());
    EXPECT_EQ(log.size(), logged) << "no page opens, nothing starts";
    expectAnswers({{"game.joinServer 10.0.0.1:14567 1", ""}});
    EXPECT_EQ(setup().requests().getJoinAddress(), "10.0.0.1:14567");
}

TEST_F(FrontEndCommands, ModPathsAfterStartUpAndTheFirstIconOfAModStay) {
    start(std::string());
    // A copy of the list, so the comparison below is with the state before the command.
    const std::vector<std::string> paths = mods().getModPaths();
    expectAnswers({
        {"game.addModPath mods/Later/", ""},
        {"game.addModServerInfoIcon MyMod first.dds", ""},
        {"game.addModServerInfoIcon MyMod second.dds", ""},
    });
    EXPECT_EQ(mods().getModPaths(), paths);
    // Both icon lines answer alike; only the stored value shows that the second was dropped.
    EXPECT_EQ(mods().getModServerInfoIcons().at("MyMod"), "first.dds");
}

TEST_F(FrontEndCommands, TheLevelFolderAndTheSettingsPathStayInsideTheGamesFolders) {
    start(std::string());
    DebugCapture capture;
    expectAnswers({
        {"game.gameLevelPath tarvos/levels/demo/", ""},
        {"game.gameLevelPath", "tarvos/levels/demo/"},
        {"game.gameLevelPath ../../outside/", ""},
        {"game.gameLevelPath", "tarvos/levels/demo/"},
        {"game.settingsPath ../outside/", ""},
        {"game.settingsPath", "mods/TARVOS/"},
    });
    // One error for each path that climbs out with "..": the level folder keeps its earlier value
    // and the settings path its starting one.
    EXPECT_EQ(capture.errors().size(), 2u);
}

TEST_F(FrontEndCommands, TheServerProgramsSettingsPathIsItsOverlayFolder) {
    start(std::string(), "+overlayPath overlay/ +makeArchive x");
    // With the same start-up arguments, the game program still answers with the mod's folder.
    EXPECT_EQ(run("game.settingsPath"), kServerBuild ? "overlay/" : "mods/TARVOS/");
}

}  // namespace
}  // namespace tarvos::test
