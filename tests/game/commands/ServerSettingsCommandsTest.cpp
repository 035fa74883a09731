// The server settings commands on the application object's record: the setters' limits seen through the
// console, the words of the two enumerations, floats, numbers that do not read, welcome messages, the
// programs' content check, a load clearing official stats reporting, and the start-up rows that set the current
// level and server settings; then a file the settings writer wrote, loaded back through the commands.
#include "game/app/ServerSettingsWriter.h"
#include "game/app/SetupMapList.h"
#include "tests/game/app/FullServerSettings.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/game/app/GameModuleRows.h"
#include "tests/game/app/ServerSettingsFixture.h"
#include "tests/game/commands/ConsoleLines.h"

#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using quor::gw::ServerSettings;

class ServerSettingsCommands : public ServerSettingsFixture {
protected:
    // The namespace is spelled out because this member hides the free function of the same name;
    // without it the call would not find the version that takes a console.
    void expectAnswers(const std::vector<AnsweredLine>& lines) { tarvos::test::expectAnswers(console, lines); }
};

// The console's message for a bad first argument: notRead("abc", "int") gives: Wrong argument 1:
// "abc" does not read as int! It does not fit errors in later arguments.
std::string notRead(const std::string& text, const char* type) {
    return "Wrong argument 1: \"" + text + "\" does not read as " + type + "!";
}

TEST_F(ServerSettingsCommands, ValuesReadBackAsTheSettersKeptThem) {
    // The limits differ by setter. Max players is cut to 64 at the top but keeps -3, while
    // reserved slots raises -5 to 0. CTNumTypes and ISDN are ignored without a message, so the
    // earlier CTModem56Kbps stays. A large float reads back in exponent form.
    expectAnswers({
        {"game.serverMaxPlayers 100", ""},
        {"game.serverMaxPlayers", "64"},
        {"game.serverMaxPlayers -3", ""},
        {"game.serverMaxPlayers", "-3"},
        {"game.serverNumReservedSlots -5", ""},
        {"game.serverNumReservedSlots", "0"},
        {"game.serverMaxAllowedConnectionType CTModem56Kbps", ""},
        {"game.serverMaxAllowedConnectionType CTNumTypes", ""},
        {"game.serverMaxAllowedConnectionType ISDN", ""},
        {"game.serverMaxAllowedConnectionType", "CTModem56Kbps"},
        {"game.serverKickBack 0.25", ""},
        {"game.serverKickBack", "0.25"},
        {"game.serverKickBack 1000000", ""},
        {"game.serverKickBack", "1e+06"},
        {"game.serverName \"Night  Ops, second server\"", ""},
        {"game.serverName", "Night  Ops, second server"},
        {"game.serverDedicated 1", ""},
        {"game.serverDedicated", "1"},
    });
    EXPECT_TRUE(setup().getDedicatedServer()) << "the program's flag, at once";
}

TEST_F(ServerSettingsCommands, AGamePlayModeWordThatIsNoneOfTheFiveIsConquestWithOneError) {
    expectAnswers({{"game.gamePlayMode GPM_TDM", ""}, {"game.gamePlayMode", "GPM_TDM"}});
    EXPECT_EQ(record().gamePlayMode, quor::gw::GPM_CQ) << "the application's mode, not the record's";
    // Drops what was captured so far, so the list compared below holds only the errors of the bad
    // word.
    capture.clear();
    // The bad word answers nothing, so only the captured error reveals it. The mode falls from
    // GPM_TDM to GPM_CQ, whereas an unknown connection type leaves the old value in place.
    expectAnswers({{"game.gamePlayMode TDM", ""}});
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"The game type is not defined and is not defult(=GPM_CQ)."});
    expectAnswers({{"game.gamePlayMode", "GPM_CQ"}});
}

TEST_F(ServerSettingsCommands, ANumberThatDoesNotReadWritesNothing) {
    // A number must read to its last character: "12abc" is not taken as 12, and the port stays
    // 14600. A bool takes no "true", and a float no decimal comma.
    expectAnswers({
        {"game.serverPort abc", notRead("abc", "int")},
        {"game.serverPort", "14567"},
        {"game.serverPort 14600", ""},
        {"game.serverPort 12abc", notRead("12abc", "int")},
        {"game.serverPort", "14600"},
        {"game.serverInternet true", notRead("true", "bool")},
        {"game.serverInternet", "1"},
        {"game.serverKickBack 0,5", notRead("0,5", "float")},
    });
}

TEST_F(ServerSettingsCommands, WelcomeMessagesComeInOrderAndAnIndexOutsideTheTenIsRefused) {
    // A message is taken only at the next free index. After 0 and 1 are filled, 3 would leave a
    // gap and 0 is already set; both lines answer nothing and change nothing, so the count stays
    // 2. Underscores become spaces.
    expectAnswers({
        {"game.setServerWelcomeMessage 0 Welcome_to_the_game", ""},
        {"game.setServerWelcomeMessage 1 \"Play fair\"", ""},
        {"game.setServerWelcomeMessage 3 skipped", ""},
        {"game.setServerWelcomeMessage 0 replaced", ""},
        {"game.setServerWelcomeMessage 2", "Too few arguments, the min no of arguments is 2!"},
    });
    EXPECT_EQ(record().welcomeMessageCount, 2);
    EXPECT_EQ(record().welcomeMessages[0], "Welcome to the game");
    EXPECT_EQ(record().welcomeMessages[1], "Play fair");
    capture.clear();
    // Index 9 has no message yet but lies within the ten, so it reads as empty without an error.
    expectAnswers({{"game.getServerWelcomeMessage 0", ""}, {"game.getServerWelcomeMessage 9", ""}});
    EXPECT_TRUE(capture.errors().empty());
    // The answer is empty here too. Only the two captured errors, one for each index, set these
    // reads apart from that of an unset message.
    expectAnswers({{"game.getServerWelcomeMessage 10", ""}, {"game.getServerWelcomeMessage -1", ""}});
    EXPECT_EQ(capture.errors().size(), 2u);
}

TEST_F(ServerSettingsCommands, TheContentCheckReadsZeroInTheGameAndForAnUnpureRunningMod) {
    expectAnswers({{"game.serverContentCheck 2", ""}, {"game.serverContentCheck", kServerBuild ? "2" : "0"}});
    // The running mod TARVOS is on the list, so the check reads 0 in both programs, although the
    // server program still answered 2 a line earlier.
    expectAnswers({{"game.serverUnpureMods \"other TARVOS\"", ""}, {"game.serverContentCheck", "0"}});
}

TEST_F(ServerSettingsCommands, OfficialStatsReportingLastsUntilTheNextLoad) {
    expectAnswers({{"game.serverOfficialStatsReporting 1", ""}, {"game.serverOfficialStatsReporting", "1"}});
    load("");
    expectAnswers({{"game.serverOfficialStatsReporting", "0"}});
}

TEST_F(ServerSettingsCommands, TheStartUpRowsSetTheCurrentLevelAndTheServerSettings) {
    // The list of mods is normalised when it is set: lower case, no underscore, split at commas
    // and spaces, repeats dropped. "Mod_One, modTwo modTwo" thus reads back as "modone, modtwo".
    expectAnswers({
        {"game.setCurrentLevel demo GPM_CQ TARVOS", ""},
        {"game.serverUnpureMods \"Mod_One, modTwo modTwo\"", ""},
        {"game.serverUnpureMods", "modone, modtwo"},
        {"game.matchnetPort 23000", ""},
        {"game.matchnetPort", "23000"},
        {"game.matchnetLANPort 22000", ""},
        {"game.matchnetLANPort", "22000"},
        {"game.objectiveAttackerTicketsMod", "100"},
        {"game.objectiveAttackerTicketsMod 120", ""},
        {"game.objectiveAttackerTicketsMod", "120"},
    });
    EXPECT_EQ(record().objectiveAttackerTicketsMod, 120);
    // The command's three words land in the entry in the order level, mode, mod. The level path is
    // then built from the mod, in lower case, and the level name.
    const quor::gw::MapListEntry current{"demo", quor::gw::GPM_CQ, "TARVOS"};
    EXPECT_EQ(setup().getMapListPart().getCurrentLevelEntry(), current);
    EXPECT_EQ(setup().getGameLevelPath(), "tarvos/levels/demo/");
}

// Each line of the file answers nothing: every setting it carries has its command.
TEST_F(ServerSettingsCommands, AFileTheWriterWroteLoadsBackIntoAnEqualRecord) {
    const ServerSettings full = fullServerSettings();
    const std::string script = quor::gw::serverSettingsScript(full);
    std::istringstream lines(script);
    // Run one by one first, so that a line the console refuses is named in the failure together
    // with its answer.
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(run(line), "") << line;

    load(script);
    ServerSettings expected = full;
    expected.gamePlayMode = ServerSettings().gamePlayMode;  // the map list holds it
    expected.officialStatsReporting = false;                // every load clears it
    // The game program holds 0 here whatever the file says; only the server program keeps the
    // written value.
    expected.contentCheck = kServerBuild ? full.contentCheck : 0;
    // The two scripts are compared as text first, so a failure shows which setting differs. The
    // record comparison after it can also catch a field the script does not carry.
    EXPECT_EQ(quor::gw::serverSettingsScript(record()), quor::gw::serverSettingsScript(expected));
    EXPECT_TRUE(record() == expected);
}

// Without the application object every command of the game module is missing, a stand-in in its slot too.
TEST(ServerSettingsCommandsWithoutApplication, AreUnknownObjectsOrMethods) {
    // This test has no fixture, so it sets up the module's commands itself; the answers below then
    // come from the lacking application object.
    GameModuleCommands commands;
    FakeSetup standIn;
    ScopedSlot<quor::gw::ISetup*> noSetup{quor::gw::setup, nullptr};
    quor::tal2::io::OldConsole console(false);
    // One pass with an empty slot and one with a FakeSetup, which is an ISetup but not the
    // application object. The casts give both list elements the same type, which the loop over a
    // braced list needs.
    for (quor::gw::ISetup* in : {static_cast<quor::gw::ISetup*>(nullptr), static_cast<quor::gw::ISetup*>(&standIn)}) {
        noSetup.set(in);
        for (const char* line : {"game.setCurrentLevel demo GPM_CQ TARVOS", "game.serverUnpureMods",
                 "game.serverUnpureMods a", "game.matchnetPort 1", "game.matchnetLANPort",
                 "game.objectiveAttackerTicketsMod 5", "game.serverName x", "game.team"}) {
            EXPECT_EQ(runLine(console, line), "Unknown object or method!") << line;
        }
    }
}

}  // namespace
}  // namespace tarvos::test
