// The map list: its rotation, the names it refuses, the mode words, the current level and the level chosen
// next, the map-list file, the application's game mode words, and the first level that loads.
#include "game/api/GameStatus.h"
#include "game/app/MapList.h"
#include "game/app/MapListFile.h"
#include "game/net/GameClasses.h"
#include "game/rules/GameWords.h"
#include "tests/game/app/GameModuleRows.h"
#include "tests/game/app/StartsFixture.h"
#include "tests/support/ArchiveWriter.h"

#include <sstream>

namespace tarvos::test {
namespace {

using quor::gw::MapList;
using quor::gw::MapListEntry;

// The defaults keep the rotation cases short: entry("A") is conquest in the mod "tarvos". Tests
// that compare with what the map list or its file holds spell out "TARVOS" or "RIrez1" themselves.
MapListEntry entry(const std::string& level, quor::gw::GamePlayMode mode = quor::gw::GPM_CQ,
    const std::string& mod = "tarvos") {
    return MapListEntry{level, mode, mod};
}

// Each case fills a new list, sets its current entry, chooses a pending one if the case names it,
// and asks nextLevel once. The position comes from comparing whole entries, so a level counts as
// listed only when its mode agrees too.
TEST(MapListRotation, AdvancesWrapsStartsOverAndTheChosenLevelWins) {
    const MapListEntry a = entry("A"), b = entry("B"), c = entry("C");
    // What nextLevel gives when there is nothing to play: both strings empty and mode 0. The
    // comparison covers the mode as well, so an empty name with a real mode would not match.
    const MapListEntry none{std::string(), quor::gw::GamePlayMode(0), std::string()};
    struct Case {
        const char* what;
        std::vector<MapListEntry> list;
        MapListEntry current;
        // An entry without a map name means that no level was chosen; the loop below then leaves
        // setPending uncalled.
        MapListEntry pending;
        bool wrap;
        MapListEntry next;
    } cases[] = {
        {"after B comes C", {a, b, c}, b, {}, true, c},
        {"after B comes C, without wrap too", {a, b, c}, b, {}, false, c},
        {"after the last the first", {a, b, c}, c, {}, true, a},
        {"after the last nothing without wrap", {a, b, c}, c, {}, false, none},
        {"a level not in the list starts over", {a, b, c}, entry("X"), {}, true, a},
        {"a level not in the list without wrap", {a, b, c}, entry("X"), {}, false, none},
        {"the same level in another mode is not in the list", {a, b, c}, entry("B", quor::gw::GPM_CTF), {}, true, a},
        {"the chosen level wins", {a, b, c}, c, b, false, b},
        {"the first of a level listed twice", {a, b, a, c}, a, {}, true, b},
        {"an empty list", {}, a, {}, true, none},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        MapList list;
        for (const MapListEntry& e : test.list)
            list.add(e);
        // The current entry need not be in the list. With wrap such an entry leads to the first
        // one, and without wrap to none, the same as after the last entry.
        list.setCurrent(test.current);
        if (!test.pending.mapName.empty())
            list.setPending(test.pending);
        // For {a, b, a, c} with a current, the first match is index 0, so index 1, b, comes next.
        // A match on the second a, index 2, would give c. The chosen b also wins over the end of
        // the list, where c without wrap would give none.
        EXPECT_EQ(list.nextLevel(test.wrap), test.next);
    }
    MapList empty;
    // Addresses are compared here, not values. Two separate lists, one of them a temporary, with
    // opposite wrap flags give the same object, so the empty entry belongs to no single list.
    EXPECT_EQ(&empty.nextLevel(false), &MapList().nextLevel(true)) << "one shared empty entry";
}

// makeEntry ignores case and takes a mode with or without its "gpm_" prefix. A word it does not
// know, such as "Foo", becomes conquest and not an error, so a caller cannot tell a misspelt mode
// from a wanted conquest.
TEST(MapListModes, WordsReadAsTheGameReadsThem) {
    struct Case {
        const char* word;
        quor::gw::GamePlayMode mode;
    } cases[] = {{"conquest", quor::gw::GPM_CQ}, {"Foo", quor::gw::GPM_CQ}, {"gpm_ctf", quor::gw::GPM_CTF},
        {"TDM", quor::gw::GPM_TDM}, {"coop", quor::gw::GPM_COOP}, {"OBJM", quor::gw::GPM_OBJECTIVEMODE}};
    for (const Case& c : cases)
        EXPECT_EQ(MapList::makeEntry("A", c.word, "m").gamePlayMode, c.mode) << c.word;
}

// Unlike the play modes above, these words must match in case and in full: "gmserver" and "Server"
// both read as 4, the invalid mode, and do not fall back to a usable one.
TEST(GameModeWords, ExactWordsReadAndOthersAreInvalid) {
    struct Case {
        const char* word;
        int mode;
    } cases[] = {{"GMSingle", 0}, {"GMClient", 1}, {"GMServer", 2}, {"GMClientServer", 3}, {"gmserver", 4},
        {"Server", 4}, {"GMInvalid", 4}};
    for (const Case& c : cases) {
        std::istringstream in(c.word);
        // Starting from GMSingle, which is 0, shows that a word that is not recognised is written
        // as 4 and does not leave the variable as it was.
        quor::gw::GWGameMode mode = quor::gw::GMSingle;
        in >> mode;
        EXPECT_EQ(mode, c.mode) << c.word;
    }
    for (int value : {0, 1, 2, 3, 4, -1, 9}) {
        std::ostringstream out;
        out << static_cast<quor::gw::GWGameMode>(value);
        const char* words[] = {"GMSingle", "GMClient", "GMServer", "GMClientServer"};
        // The range check keeps the index inside the four words. The values 4, -1 and 9 take the
        // other branch, so numbers outside the enumeration print as "GMInvalid" too.
        EXPECT_EQ(out.str(), value >= 0 && value < 4 ? words[value] : "GMInvalid") << value;
    }
}

class MapListPart : public StartsFixture {
protected:
    MapListPart() { useFiles(); }
    std::string mapListFile() const { return mFolder.read("mods/TARVOS/Settings/maplist.con"); }
    // The file's text as long as nothing has stored the list. addLevel alone does not write: a
    // test below adds Bocage and still finds this single line, without a game.addLevel line before
    // it.
    static constexpr const char* kFirstFile = "game.setCurrentLevel Bocage GPM_CQ TARVOS\n";
    GameModuleCommands mGameModuleCommands;
};

TEST_F(MapListPart, ListEntriesRememberTheirModsAndTheCurrentLevelItsPath) {
    ASSERT_TRUE(part().addLevel("Bocage", "conquest", "TARVOS"));
    ASSERT_TRUE(part().addLevel("Harbour", "ctf", "RIrez1"));
    EXPECT_EQ(app().getMapList(), (std::vector<MapListEntry>{entry("Bocage", quor::gw::GPM_CQ, "TARVOS"),
                                      entry("Harbour", quor::gw::GPM_CTF, "RIrez1")}));
    // Clearing empties the rotation only. The active mods were collected as levels were added, and
    // they outlast the entries that brought them in.
    part().clearMapList();
    EXPECT_TRUE(app().getMapList().empty());
    EXPECT_EQ(part().getActiveMods(), (std::set<std::string>{"RIrez1", "TARVOS"})) << "the mods stay";

    // Harbour becomes current although the list is now empty, and in a mode it was never listed
    // with: the current level is held apart from the rotation.
    ASSERT_TRUE(part().setCurrentLevel("Harbour", "GPM_TDM", "RIrez1"));
    EXPECT_EQ(app().getCurrentLevel(), "Harbour");
    EXPECT_EQ(part().getCurrentLevelEntry().gamePlayMode, quor::gw::GPM_TDM);
    // The path is made from the level's name alone. The entry's mod is RIrez1, yet the folder is
    // still below "tarvos/levels/".
    EXPECT_EQ(app().getGameLevelPath(), "tarvos/levels/Harbour/");
}

// With +getContentCRC 1 the level, mode and mod come from the command line, and the entry handed
// to setCurrentLevel is passed over: Bocage in conquest is asked for, Oasis in CTF becomes
// current.
TEST_F(MapListPart, TheContentChecksumModePlaysTheCommandLinesLevel) {
    app().start("+getContentCRC 1 +level Oasis +gamePlayMode ctf +makeArchive x");
    part().setCurrentLevel(entry("Bocage"));
    EXPECT_EQ(part().getCurrentLevelEntry().mapName, "Oasis");
    EXPECT_EQ(part().getCurrentLevelEntry().gamePlayMode, quor::gw::GPM_CTF);
    // The command line here names no mod of its own for the level, so the expected value is
    // whatever it answers, not a fixed word.
    EXPECT_EQ(part().getCurrentLevelEntry().modName, app().commandLine().getLevelMod());
    EXPECT_EQ(app().getGameLevelPath(), "tarvos/levels/Oasis/");
}

TEST_F(MapListPart, NamesThatAreNoPlainWordAreRefusedAndChangeNothing) {
    ASSERT_TRUE(part().setCurrentLevel("Bocage", "GPM_CQ", "TARVOS"));
    // The console reads the last three as a variable, a constant and the result arrow and refuses the line.
    const char* bad[] = {"a b", "../x", "x\n", "a\"b", "a/b", "a\\b", "", "v_dam", "C_x", "->"};
    for (const char* name : bad) {
        // Each bad name is tried once as the level and once as the mod, next to a good partner, so
        // a refusal can only come from the name under test.
        for (bool level : {true, false}) {
            SCOPED_TRACE(std::string(level ? "level " : "mod ") + name);
            const std::string levelName = level ? name : "Bocage";
            const std::string mod = level ? "TARVOS" : name;
            // No level name makes no level current (below).
            const bool noLevel = levelName.empty();
            records.clear();
            EXPECT_FALSE(part().addLevel(levelName, "GPM_CQ", mod));
            // Left out for an empty level name, because that call succeeds and would replace
            // Bocage, which the check below and the later rounds still expect to be current.
            if (!noLevel)
                EXPECT_FALSE(part().setCurrentLevel(levelName, "GPM_CQ", mod));
            EXPECT_FALSE(part().setNextLevel(levelName, "GPM_CQ", mod));
            // Three refused calls leave three errors. With the empty level name only addLevel and
            // setNextLevel are called, hence two.
            EXPECT_EQ(records.errors().size(), noLevel ? 2u : 3u);
            EXPECT_TRUE(app().getMapList().empty());
            EXPECT_EQ(app().getCurrentLevel(), "Bocage");
            EXPECT_TRUE(part().getPendingNextLevel().mapName.empty());
            EXPECT_EQ(mapListFile(), kFirstFile) << "nothing written";
        }
    }
    // The refusals go to the error records; the console's own output stays empty through all the
    // rounds.
    EXPECT_TRUE(printing.printed.empty());
}

// A campaign's save names no level once its last mission is played: no level is current then, and a bad mod
// name is still refused.
TEST_F(MapListPart, AnEmptyLevelNameMakesNoLevelCurrent) {
    ASSERT_TRUE(part().setCurrentLevel("Bocage", "GPM_CQ", "TARVOS"));
    // The bad mod is tried first, while Bocage is still current. If the empty level name were
    // acted on before the mod was checked, the next line would find no level.
    EXPECT_FALSE(part().setCurrentLevel("", "GPM_CQ", "../x"));
    EXPECT_EQ(app().getCurrentLevel(), "Bocage");
    // Drops the error of the refused call, so the last check sees only what the accepted one
    // records.
    records.clear();
    EXPECT_TRUE(part().setCurrentLevel("", "GPM_CQ", "tarvos"));
    EXPECT_EQ(app().getCurrentLevel(), "");
    EXPECT_TRUE(records.errors().empty());
}

// The last line of the file is the level that follows the current one, not the current one itself.
// Bocage is current and Harbour comes after it, so Harbour is written and a run that reads the
// file starts there.
TEST_F(MapListPart, TheFileListsTheEntriesThenTheNextRunsLevelAndReadsBack) {
    part().addLevel("Bocage", "GPM_CQ", "TARVOS");
    part().addLevel("Harbour", "GPM_CTF", "RIrez1");
    part().setCurrentLevel(entry("Bocage", quor::gw::GPM_CQ, "TARVOS"));
    part().storeMaplist();
    EXPECT_EQ(mapListFile(), "game.addLevel Bocage GPM_CQ TARVOS\ngame.addLevel Harbour GPM_CTF RIrez1\n"
                             "game.setCurrentLevel Harbour GPM_CTF RIrez1\n");
    // A copy, taken before the list is cleared; a reference could be emptied along with the list
    // and would then prove nothing about reading the file back.
    const std::vector<MapListEntry> written = app().getMapList();
    part().clearMapList();
    ASSERT_TRUE(printing.run("mods/TARVOS/Settings/maplist.con", "", "", "", "", "", "", "", "",
        quor::tal2::io::Console::ignoredString_));
    EXPECT_EQ(app().getMapList(), written);
    EXPECT_EQ(part().getCurrentLevelEntry(), entry("Harbour", quor::gw::GPM_CTF, "RIrez1"));

    // The server setup tool writes the object's name capitalised; the console reads it alike.
    part().clearMapList();
    mFolder.write("setup.con", "Game.addLevel Oasis GPM_TDM TARVOS\nGame.setCurrentLevel Oasis GPM_TDM TARVOS\n");
    ASSERT_TRUE(printing.run("setup.con", "", "", "", "", "", "", "", "", quor::tal2::io::Console::ignoredString_));
    EXPECT_EQ(app().getMapList(), std::vector<MapListEntry>{entry("Oasis", quor::gw::GPM_TDM, "TARVOS")});
    EXPECT_EQ(app().getCurrentLevel(), "Oasis");
}

TEST_F(MapListPart, AnEmptyListWritesOnlyAnEmptyCurrentLevel) {
    part().storeMaplist();
    // The line keeps its shape without a level: two spaces stand around the missing name and one
    // follows the mode before the missing mod. The mode is still written as GPM_CQ, and the error
    // below is recorded along with it.
    EXPECT_EQ(mapListFile(), "game.setCurrentLevel  GPM_CQ \n");
    EXPECT_EQ(records.errors(), std::vector<std::string>{"The game type is not defined and is not default (GPM_CQ)."});
}

TEST_F(MapListPart, AFileThatCannotBeMadeIsReportedOnTheConsole) {
    // The path climbs above its root, so the file cannot be opened for writing. The test learns of
    // it from the text on the console.
    content.settingsPath = "temp:/../../";
    part().storeMaplist();
    EXPECT_EQ(printing.printed, "error: couldn't open maplist.con for writing\n");
}

// A level can be chosen next only if the script of its mode exists: conquest needs
// gametypes/conquest.con and CTF needs gametypes/ctf.con, either loose or in the level's archive
// below its mod.
TEST_F(MapListPart, TheNextLevelNeedsItsModeScript) {
    // An empty script is enough, since choosing a level asks only whether the file is there.
    mFolder.write("tarvos/levels/Bocage/gametypes/conquest.con", "");
    mFolder.write("Mods/RIrez1/Archives/Tarvos/Levels/Harbour.tpa",
        packArchive({{"tarvos/levels/harbour/gametypes/ctf.con", "ctf"}}));
    // Only Bocage is listed. Harbour is chosen further down without being in the rotation, and the
    // file then names it as current with no game.addLevel line for it.
    part().addLevel("Bocage", "GPM_CQ", "TARVOS");

    // Without the script: the three-part message; the file and the next level stay.
    EXPECT_FALSE(part().setNextLevel("Bocage", "ctf", "TARVOS"));
    EXPECT_EQ(printing.printed, "error: couldn't set the game mode for the level Bocage\n(in mod TARVOS) to GPM_CTF.\n"
                                "Either the level doesn't exist, or it exists but doesn't support\n the specified "
                                "game mode.\n");
    EXPECT_EQ(mapListFile(), kFirstFile);
    EXPECT_TRUE(part().getPendingNextLevel().mapName.empty());

    // A loose script, and one in the level's archive of its mod.
    for (const MapListEntry& next : {entry("Bocage", quor::gw::GPM_CQ, "TARVOS"),
             entry("Harbour", quor::gw::GPM_CTF, "RIrez1")}) {
        printing.printed.clear();
        ASSERT_TRUE(part().setNextLevel(next)) << next.mapName;
        EXPECT_EQ(printing.printed, "next level is " + next.mapName + " " + quor::gw::gpmToString(next.gamePlayMode) +
                                        " " + next.modName + "\n");
        EXPECT_EQ(mapListFile(), "game.addLevel Bocage GPM_CQ TARVOS\ngame.setCurrentLevel " + next.mapName + " " +
                                     quor::gw::gpmToString(next.gamePlayMode) + " " + next.modName + "\n");
        // A successful choice does three things: it prints the level, writes the file with that
        // level as the current one, and keeps it pending. In the second round Harbour replaces the
        // pending Bocage.
        EXPECT_EQ(part().getPendingNextLevel(), next);
        EXPECT_EQ(app().nextLevelInMaplist(true), next) << "the chosen level wins";
    }
}

// This test uses the base fixture and never calls useFiles(), so setNextLevel has no file manager
// with which to look for the mode's script. It gives up before anything becomes pending.
TEST_F(StartsFixture, WithoutTheFileLayersClassesNoNextLevelIsChosen) {
    EXPECT_FALSE(part().setNextLevel("Bocage", "GPM_CQ", "TARVOS"));
    EXPECT_EQ(printing.printed, "couldn't initialize filemanager, out of memory?\n");
    EXPECT_TRUE(part().getPendingNextLevel().mapName.empty());
}

// Levels of the running mod TARVOS: one of loose files, one in its archive, one whose archive is damaged, one
// missing; and one of another mod.
class LoadableLevels : public MapListPart {
protected:
    LoadableLevels() {
        mFolder.write("tarvos/levels/Loose/Init.con", "");
        mFolder.write("Mods/TARVOS/Archives/Tarvos/Levels/Packed.tpa",
            packArchive({{"tarvos/levels/packed/init.con", "rem packed"}}));
        // Nine bytes, fewer than the 156 of an archive header, so opening this one fails with an
        // error of its own before the level's script is looked for.
        mFolder.write("Mods/TARVOS/Archives/Tarvos/Levels/Broken.tpa", "too short");
        mFolder.write("Mods/RIrez1/Archives/Tarvos/Levels/Other.tpa",
            packArchive({{"tarvos/levels/other/init.con", "rem other"}}));
    }
    // The map list and its current level, as the map-list file sets them at start.
    void list(const std::vector<MapListEntry>& entries, const MapListEntry& current) {
        // The cases share one fixture, so each must first drop the entries of the case before it.
        part().clearMapList();
        for (const MapListEntry& e : entries)
            part().addLevel(e.mapName, quor::gw::gpmToString(e.gamePlayMode), e.modName);
        part().setCurrentLevel(current);
        // The server's mode is set apart from the entry, so it starts out as the current level's.
        // If a skipped level's mode stayed in force, the check of getGamePlayMode would show it.
        app().serverRecord().setServerGamePlayMode(current.gamePlayMode);
    }
    // The expected error for one level names both places that were searched, the loose script and
    // the mod's archive. kTried is added only when another entry is still to come.
    static std::string noLoad(const std::string& level) {
        return "Level " + level + " of mod TARVOS does not load: tarvos/levels/" + level +
               "/Init.con is neither in its archive Mods/TARVOS/Archives/Tarvos/Levels/" + level +
               ".tpa nor in the game folder";
    }
    static constexpr const char* kTried = "; the map list's next entry is tried";
    // Loose, Packed and Missing each have a mode of their own, so taking over a level without its
    // mode cannot go unnoticed.
    const MapListEntry loose = entry("Loose", quor::gw::GPM_COOP, "TARVOS");
    const MapListEntry packed = entry("Packed", quor::gw::GPM_CTF, "TARVOS");
    const MapListEntry broken = entry("Broken", quor::gw::GPM_CQ, "TARVOS");
    const MapListEntry missing = entry("Missing", quor::gw::GPM_TDM, "TARVOS");
    const MapListEntry other = entry("Other", quor::gw::GPM_CQ, "RIrez1");
};

// The search begins with the current entry and then follows the rotation. In {loose, packed,
// missing} with Missing current, Missing fails, the search wraps to index 0, and Loose is chosen
// with one error. Entries of another mod are passed over without an error.
TEST_F(LoadableLevels, TheFirstLevelThatLoadsFromTheCurrentOneInRotationOrderBecomesCurrentWithItsMode) {
    const struct {
        const char* what;
        std::vector<MapListEntry> entries;
        MapListEntry current;
        MapListEntry chosen;
        std::vector<std::string> errors;
    } cases[] = {
        {"the current level loads", {missing, loose, packed}, packed, packed, {}},
        {"a missing level is skipped for the next", {loose, missing, packed}, missing, packed,
            {noLoad("Missing") + kTried}},
        {"after the last entry comes the first", {loose, packed, missing}, missing, loose,
            {noLoad("Missing") + kTried}},
        {"a current level outside the list, then the list from its start", {missing, packed},
            entry("Gone", quor::gw::GPM_CQ, "TARVOS"), packed, {noLoad("Gone") + kTried, noLoad("Missing") + kTried}},
        {"another mod's entry waits for a run of its mod", {missing, other, loose}, missing, loose,
            {noLoad("Missing") + kTried}},
        {"an entry listed twice is tried once", {missing, missing, loose}, missing, loose,
            {noLoad("Missing") + kTried}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list(c.entries, c.current);
        // Made after the list is set up and anew for each case, so it holds only the errors of the
        // choice itself, in the order in which the levels were tried.
        DebugCapture capture;
        EXPECT_TRUE(part().chooseLoadableLevel());
        EXPECT_EQ(part().getCurrentLevelEntry(), c.chosen);
        EXPECT_EQ(app().getGamePlayMode(), c.chosen.gamePlayMode);
        EXPECT_EQ(app().getGameLevelPath(), "tarvos/levels/" + c.chosen.mapName + "/");
        EXPECT_EQ(capture.errors(), c.errors);
    }
}

// A failed search must leave the current entry as it was. The damaged archive adds its own error
// before the level's, and the summary at the end names each level tried with its archive.
TEST_F(LoadableLevels, WhenNoneLoadsEachLevelAndItsArchiveAreNamedAndNothingChanges) {
    list({missing, broken}, missing);
    DebugCapture capture;
    EXPECT_FALSE(part().chooseLoadableLevel());
    EXPECT_EQ(part().getCurrentLevelEntry(), missing);
    EXPECT_EQ(capture.errors(),
        (std::vector<std::string>{noLoad("Missing") + kTried,
            "Archive Mods/TARVOS/Archives/Tarvos/Levels/Broken.tpa: the header is shorter than 156 bytes",
            noLoad("Broken"),
            "No level of the map list loads (Missing in Mods/TARVOS/Archives/Tarvos/Levels/Missing.tpa, Broken in "
            "Mods/TARVOS/Archives/Tarvos/Levels/Broken.tpa): nothing is hosted"}));
    // A map list naming nothing.
    list({}, MapListEntry{});
    capture.clear();
    EXPECT_FALSE(part().chooseLoadableLevel());
    // With no name at all there is nothing to search: one error says so, and the summary shows
    // "(none)" in place of the levels.
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"The map list names no level to load",
                                    "No level of the map list loads ((none)): nothing is hosted"}));
}

TEST_F(MapListPart, RestartingAServerChoosesTheCurrentLevelAgain) {
    // restartServer makes the current level the next one, which needs its mode's script. Bocage
    // has one; Nowhere, used below, does not.
    mFolder.write("tarvos/levels/Bocage/gametypes/conquest.con", "");
    part().setCurrentLevel(entry("Bocage", quor::gw::GPM_CQ, "TARVOS"));
    part().restartServer();
    EXPECT_TRUE(gameLog().empty()) << "no game: nothing to restart";
    EXPECT_EQ(part().getPendingNextLevel(), entry("Bocage", quor::gw::GPM_CQ, "TARVOS"));

    quor::gw::setGame(quor::gw::CID_GameServer);
    part().setCurrentLevel(entry("Nowhere", quor::gw::GPM_CQ, "TARVOS"));
    part().restartServer();
    EXPECT_EQ(gameLog(), CallLog{"server.restartServer"}) << "even when the level cannot be chosen";
    // The admin's runNextLevel answers what it does and when, to the one who asked: its caller prints it.
    printing.printed.clear();
    // Nowhere could not be chosen, so the earlier choice is still pending and Bocage is the level
    // named.
    EXPECT_EQ(part().runNextLevel(),
        "The game ends now; the next level, Bocage GPM_CQ TARVOS, is hosted 0 s after its end\n");
    EXPECT_EQ(printing.printed, "");
    // One sent during the end of game's countdown ends the same game again (its last round) and says what is left.
    for (int status : {quor::gw::GSEndGame, quor::gw::GSServerRestart}) {
        log.clear();
        serverGame->setGameStatus(status);
        // The time left is rounded up to whole seconds, 6.2 to 7, so the answer does not promise
        // the level too early.
        serverGame->restartCountdown = 6.2f;
        EXPECT_EQ(part().runNextLevel(), "The game is ending already; the next level, Bocage GPM_CQ TARVOS, is hosted "
                                         "in 7 s, at the end of its countdown\n")
            << status;
        EXPECT_EQ(gameLog(), CallLog{"server.restartServer"}) << "not dropped";
    }
    serverGame->restartCountdown = -0.1f;
    EXPECT_NE(part().runNextLevel().find("hosted in 0 s"), std::string::npos) << "never a time below 0";
    log.clear();
    quor::gw::setGame(quor::gw::CID_GameClient);
    part().runNextLevel();
    EXPECT_TRUE(gameLog().empty()) << "a client restarts nothing";
}

}  // namespace
}  // namespace tarvos::test
