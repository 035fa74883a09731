// The server settings record: its defaults and kept fields, the setters' rules (limits, welcome messages in
// order, unpure mod words, the content check), the texts a script cannot carry, loading a settings file with
// its normalisation, and where the two programs differ.
#include "core/Debug.h"
#include "game/app/SetupLoop.h"
#include "tests/game/app/ServerSettingsFixture.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using quor::gw::ServerSettings;
using quor::gw::ServerSettingsAccess;

class ServerSettingsRecord : public ServerSettingsFixture {};

TEST_F(ServerSettingsRecord, RestoringTheDefaultsKeepsNamePasswordWelcomeTextsAndUnpureMods) {
    ServerSettings settings;
    settings.serverName = "Night";
    settings.password = "pw";
    settings.welcomeMessages[0] = "Hello";
    settings.welcomeMessageCount = 1;
    settings.unpureMods = {"mymod"};
    settings.reservedPassword = "reserved";
    settings.maxPlayers = 8;
    settings.kickBack = 2.0f;
    settings.maxAllowedConnectionType = quor::gw::CTModem28Kbps;
    settings.officialStatsReporting = true;
    // The call resets its argument in place and also returns a copy of it, so the loop below
    // checks both.
    const ServerSettings copy = ServerSettingsAccess::initServerSettings(settings);
    for (const ServerSettings* s : {static_cast<const ServerSettings*>(&settings), &copy}) {
        EXPECT_EQ(s->serverName, "Night");
        EXPECT_EQ(s->password, "pw");
        EXPECT_EQ(s->welcomeMessages[0], "Hello");
        // The texts stay in their slots but the count goes back to 0, so the next message accepted
        // is again the one for index 0.
        EXPECT_EQ(s->welcomeMessageCount, 0);
        EXPECT_EQ(s->unpureMods.count("mymod"), 1u);
        EXPECT_EQ(s->reservedPassword, "");
        EXPECT_EQ(s->maxPlayers, 32);
        EXPECT_EQ(s->kickBack, 0.0f);
        EXPECT_EQ(s->maxAllowedConnectionType, quor::gw::CTLanT1);
        EXPECT_FALSE(s->officialStatsReporting);
        EXPECT_EQ(s->serverDedicated, kServerBuild) << "the server program's record is dedicated";
    }
    EXPECT_EQ(record().serverDedicated, kServerBuild) << "the application's record starts with the defaults";
}

TEST_F(ServerSettingsRecord, SettersKeepTheirLimits) {
    // Above the limit the value is lowered, 100 to 64; below zero the reserved slots are raised,
    // -5 to 0.
    access().setServerMaxPlayers(100);
    EXPECT_EQ(access().getServerMaxPlayers(), 64);
    access().setServerMaxPlayers(12);
    EXPECT_EQ(access().getServerMaxPlayers(), 12);
    access().setServerNumReservedSlots(-5);
    EXPECT_EQ(access().getServerNumReservedSlots(), 0);
    access().setServerNumReservedSlots(3);
    EXPECT_EQ(access().getServerNumReservedSlots(), 3);
    access().setServerMaxAllowedConnectionType(quor::gw::CTCable128Kbps);
    // A connection type out of range is dropped rather than moved to the nearest valid one, so the
    // type set before stays. CTNumTypes and -1 try both ends.
    access().setServerMaxAllowedConnectionType(quor::gw::CTNumTypes);
    access().setServerMaxAllowedConnectionType(static_cast<quor::gw::ConnectionType>(-1));
    EXPECT_EQ(access().getServerMaxAllowedConnectionType(), quor::gw::CTCable128Kbps);
    // The name and the password are stored whole; their limits apply when a file is loaded.
    access().setServerName(std::string(40, 'n'));
    EXPECT_EQ(access().getServerName().size(), 40u);
    // The dedicated switch is the program's too.
    access().setServerDedicated(true);
    EXPECT_TRUE(setup().getDedicatedServer());
    access().setServerDedicated(false);
    EXPECT_FALSE(setup().getDedicatedServer());
    EXPECT_FALSE(access().getServerDedicated());
}

TEST_F(ServerSettingsRecord, WelcomeMessagesComeInOrderUpToTen) {
    // A message is accepted only when its index equals the count of messages so far. Here 0 and 1
    // are taken; 3 leaves a gap, the second 0 would replace a message and -1 is no index, so the
    // count stays at 2.
    access().setServerWelcomeMessage(0, "Welcome_to_the_game");
    access().setServerWelcomeMessage(1, "Play fair");
    access().setServerWelcomeMessage(3, "skipped");
    access().setServerWelcomeMessage(0, "replaced");
    access().setServerWelcomeMessage(-1, "negative");
    EXPECT_EQ(record().welcomeMessageCount, 2);
    EXPECT_EQ(access().getServerWelcomeMessage(0), "Welcome to the game");
    EXPECT_EQ(access().getServerWelcomeMessage(1), "Play fair");
    EXPECT_EQ(access().getServerWelcomeMessage(3), "");
    // Indices 2 to 9 each extend the list by one; 10 then equals the count, but no slot is left
    // for it.
    for (int i = 2; i <= 10; ++i)
        access().setServerWelcomeMessage(i, "message " + std::to_string(i));
    EXPECT_EQ(record().welcomeMessageCount, 10);
    EXPECT_EQ(access().getServerWelcomeMessage(9), "message 9");
    // Outside the ten slots: the empty text.
    EXPECT_EQ(access().getServerWelcomeMessage(10), "");
    EXPECT_EQ(access().getServerWelcomeMessage(-1), "");
}

TEST_F(ServerSettingsRecord, UnpureModsAreLowerCaseWordsInByteOrder) {
    // Commas and blanks part the words, and characters such as the underscore drop out, so
    // other_mod is stored as othermod.
    access().setServerUnpureMods("MyMod, other_mod  Third");
    EXPECT_EQ(access().getServerUnpureMods(), "mymod, othermod, third");
    // The empty word between the two commas is skipped, B folds into the b already there, and the
    // 8-bit byte and the hyphen drop out of the last word.
    access().setServerUnpureMods("b,a,,B \xE9x-y");
    EXPECT_EQ(access().getServerUnpureMods(), "a, b, xy");
    access().setServerUnpureMods("");
    EXPECT_EQ(access().getServerUnpureMods(), "");
}

TEST_F(ServerSettingsRecord, TheContentCheckIsOffForAnUnpureRunningModAndInTheGame) {
    access().setServerContentCheck(2);
    EXPECT_EQ(record().contentCheck, kServerBuild ? 2 : 0) << "the game application never checks content";
    EXPECT_EQ(setup().getServerContentCheck(), kServerBuild ? 2 : 0);
    access().setServerUnpureMods("other, tArVoS");  // the running mod is "TARVOS"
    // The application object's getter takes the running mod into account, while the record keeps
    // the mode that was set. Code that needs to know whether content is checked has to ask the
    // getter, not the record.
    EXPECT_EQ(setup().getServerContentCheck(), 0);
    EXPECT_EQ(record().contentCheck, kServerBuild ? 2 : 0) << "the stored mode stays";
}

TEST_F(ServerSettingsRecord, MouseLookIsTheSwitchInputProcessingReads) {
    EXPECT_TRUE(access().getMouseLook());
    access().setMouseLook(false);
    EXPECT_FALSE(setup().getLoop().input().getMouseLook());
    setup().getLoop().input().setMouseLook(true);
    EXPECT_TRUE(access().getMouseLook());
    // The application's game play mode alone; the record's stays.
    setup().setGamePlayMode(quor::gw::GPM_TDM);
    // This differs from setServerGamePlayMode of the settings, which changes the record along with
    // the application.
    EXPECT_EQ(setup().getGamePlayMode(), quor::gw::GPM_TDM);
    EXPECT_EQ(record().gamePlayMode, quor::gw::GPM_CQ);
}

// One setter with a text a script cannot carry: refused with one error record, the value unchanged.
struct RefusedText {
    const char* what;
    std::function<void(ServerSettingsAccess&, const std::string&)> set;
    std::function<std::string(const ServerSettingsAccess&)> read;
    std::string value;
    // True for the two passwords: after a refused one the program must not host, since the server
    // would run without the password asked for.
    bool refusesHosting;
};

TEST_F(ServerSettingsRecord, TextsAScriptCannotCarryAreRefused) {
    // The first two names would end the quoted text or the line and put a second command in the
    // settings file. The welcome message uses index 1, the next free one after the message set in
    // the loop, so that its text is the only ground for refusing it.
    const std::vector<RefusedText> cases{
        {"name with a quote", &ServerSettingsAccess::setServerName, &ServerSettingsAccess::getServerName,
            "Night\"\ngame.serverPassword \"\"", false},
        {"name with a line break", &ServerSettingsAccess::setServerName, &ServerSettingsAccess::getServerName,
            "Night\nadmin.enableRemoteAdmin x", false},
        {"password with a control character", &ServerSettingsAccess::setServerPassword,
            &ServerSettingsAccess::getServerPassword, std::string("pass\x01word"), true},
        {"reserved password with a tab", &ServerSettingsAccess::setServerReservedPassword,
            &ServerSettingsAccess::getServerReservedPassword, "a\tb", true},
        {"welcome message with a quote",
            [](ServerSettingsAccess& a, const std::string& text) { a.setServerWelcomeMessage(1, text); },
            [](const ServerSettingsAccess& a) { return a.getServerWelcomeMessage(1); }, "say \"hi\"", false},
        {"address with a blank", &ServerSettingsAccess::setServerIP, &ServerSettingsAccess::getServerIP, "1.2.3.4 +x",
            false},
        // Written without quotes, where the console would read it as a constant.
        {"address read as a constant", &ServerSettingsAccess::setServerIP, &ServerSettingsAccess::getServerIP, "c_host",
            false},
    };
    for (const RefusedText& c : cases) {
        SCOPED_TRACE(c.what);
        // Valid values first: they give the getters something known to keep, and the two passwords
        // end a refusal left by the case before. The message at index 0 is taken in the first pass
        // only and stays from then on.
        access().setServerName("valid");
        access().setServerPassword("valid");
        access().setServerReservedPassword("valid");
        access().setServerIP("10.0.0.1");
        access().setServerWelcomeMessage(0, "first");
        const std::string before = c.read(access());
        capture.clear();
        c.set(access(), c.value);
        EXPECT_EQ(c.read(access()), before);
        EXPECT_EQ(capture.errors().size(), 1u);
        for (const std::string& error : capture.errors())
            EXPECT_EQ(error.find(c.value), std::string::npos) << "the value is not logged";
        EXPECT_EQ(access().getServerPasswordRefused(), c.refusesHosting);
    }
    // A valid password ends the refusal.
    access().setServerPassword("a\"b");
    // The refusal is remembered as a state of its own, since the stored password still is the
    // valid one from the loop.
    ASSERT_TRUE(access().getServerPasswordRefused());
    access().setServerPassword("ok");
    EXPECT_FALSE(access().getServerPasswordRefused());
    EXPECT_EQ(access().getServerPassword(), "ok");
    // A welcome message is stored with blanks for underscores, and "v x" is no variable.
    access().setServerWelcomeMessage(1, "v_x");
    EXPECT_EQ(access().getServerWelcomeMessage(1), "v x");
}

// The texts of the Warning records, in order.
std::vector<std::string> warnings(const DebugCapture& capture) {
    std::vector<std::string> texts;
    for (const DebugCapture::Record& r : capture.records())
        if (r.type == quor::tal2::DebugType::Warning)
            texts.push_back(r.text);
    return texts;
}

TEST_F(ServerSettingsRecord, APortOutsideOneTo65535IsRefusedAndALoweredPlayerLimitIsSaid) {
    for (int port : {0, -1, 65536, 99999}) {
        SCOPED_TRACE(port);
        // 2000 is neither the default nor one of the ports tried, so finding it afterwards shows
        // that the setter left the value alone instead of lowering or resetting it.
        access().setServerPort(2000);
        capture.clear();
        access().setServerPort(port);
        EXPECT_EQ(access().getServerPort(), 2000);
        EXPECT_EQ(capture.errors(),
            std::vector<std::string>{"Server port refused: " + std::to_string(port) + " is not a port (1 to 65535)"});
    }
    for (int port : {1, 65535}) {
        access().setServerPort(port);
        EXPECT_EQ(access().getServerPort(), port);
    }
    capture.clear();
    access().setServerMaxPlayers(64);
    EXPECT_EQ(warnings(capture), std::vector<std::string>{});
    // A lowered limit is a warning and not an error: the value is still used, as 64, while a
    // refused port is dropped.
    access().setServerMaxPlayers(1000);
    EXPECT_EQ(access().getServerMaxPlayers(), 64);
    EXPECT_EQ(warnings(capture),
        std::vector<std::string>{"Server max players 1000 lowered to 64, the most a server takes"});
    EXPECT_EQ(capture.errors(), std::vector<std::string>{});
}

TEST_F(ServerSettingsRecord, ALoadSaysOnceWhichFileWasMissingOrHowManyOfItsLinesFailed) {
    const std::string file = "mods/TARVOS/Settings/ServerSettings.con";
    const struct {
        const char* what;
        std::optional<std::string> text;  // none: no file
        std::vector<std::string> said;
        // Defaults for the rows that leave out the last members. 14567 and true are the record's
        // own defaults, so such a row expects them unchanged.
        int port = 14567;
        bool internet = true;
    } cases[] = {
        {"missing", std::nullopt,
            {"Server settings: " + file +
                " was not found; every setting keeps its default, but the server hosts on the local network only"},
            14567, false},
        {"whole", "game.serverName Night\n\ngame.serverPort 2000\n", {}, 2000},
        {"one unknown line", "game.serverNam Night\ngame.serverPort 2000\n",
            {"Server settings: 1 line of " + file + " failed; its setting keeps its default"}, 2000},
        // A line the console refuses, a value its command refuses, a bad argument and an unquoted text.
        {"damaged", "game.bogus 1\ngame.serverPort 99999\ngame.serverMaxPlayers many\ngame.serverName \"a\n",
            {"Server settings: 4 lines of " + file + " failed; their settings keep their defaults"}},
    };
    // The blank line in the second file is not counted as failed. In the damaged file four lines
    // fail in four ways, and as its port line is one of them, the port stays at 14567.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass starts without a file, so a case cannot read one left from before; removing a
        // file that is not there is no error.
        std::filesystem::remove(mFolder.path() / settingsPath("ServerSettings.con"));
        if (c.text)
            writeSettings("ServerSettings.con", *c.text);
        capture.clear();
        part().file().loadServerSettings();
        EXPECT_EQ(warnings(capture), c.said);
        EXPECT_EQ(record().serverPort, c.port) << "a refused value keeps its default";
        EXPECT_EQ(record().internet, c.internet);
    }
}

// Texts the console itself refuses before a setter could: a constant, a variable, the result arrow (unquoted,
// in any case) and a quote left open. None may leave the server open, and none is repeated anywhere.
const struct RefusedLine {
    const char* argument;
    // Chosen so that it cannot turn up in the reason itself: the c_ and v_ prefixes are left out
    // because the reason mentions them, and the last row takes only the part before the quote,
    // which even a text cut there would show.
    const char* secret;  // what must never be shown
    const char* why;
} kRefusedLines[] = {
    {"c_s3cret", "s3cret", "a script reads it as a constant (c_...), a variable (v_...) or the result arrow"},
    {"v_s3cret", "s3cret", "a script reads it as a constant (c_...), a variable (v_...) or the result arrow"},
    {"->", "->", "a script reads it as a constant (c_...), a variable (v_...) or the result arrow"},
    {"\"s3cret", "s3cret", "a double quote is not closed"},
    {"s3c\"ret", "s3c", "a double quote is not closed"},
};

// Every text the console's line shows: its output history.
std::string consoleText() {
    std::vector<std::string> lines;
    quor::tal2::io::mainConsole->getLines(1000, lines);
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

TEST_F(ServerSettingsRecord, APasswordLineTheConsoleRefusesKeepsHostingRefusedAndNeverShowsItsText) {
    const std::string file = "mods/TARVOS/Settings/ServerSettings.con";
    for (const char* command : {"game.serverPassword", "game.serverReservedPassword"}) {
        for (const RefusedLine& c : kRefusedLines) {
            SCOPED_TRACE(std::string(command) + " " + c.argument);
            // An empty password is valid, so these calls end the refusal of the case before.
            // Without them the check after the load could pass on an old refusal.
            access().setServerPassword("");
            access().setServerReservedPassword("");
            capture.clear();
            load("game.serverName Night\n" + std::string(command) + " " + c.argument + "\ngame.serverPort 2000\n");
            EXPECT_TRUE(access().getServerPasswordRefused());
            const std::string what =
                command == std::string("game.serverPassword") ? "the server password" : "the reserved password";
            EXPECT_EQ(access().getServerPasswordRefusal(),
                file + " line 2: the line that sets " + what + " failed (" + c.why + ")");
            EXPECT_EQ(record().serverPort, 2000) << "the lines after it run";
            // Without this the loop below could pass by having nothing to look at.
            ASSERT_FALSE(capture.records().empty());
            for (const DebugCapture::Record& r : capture.records())
                EXPECT_EQ(r.text.find(c.secret), std::string::npos) << r.text;
            EXPECT_EQ(consoleText().find(c.secret), std::string::npos) << consoleText();
        }
    }
    // A valid password set afterwards ends the refusal.
    access().setServerPassword("fine");
    access().setServerReservedPassword("fine");
    EXPECT_FALSE(access().getServerPasswordRefused());
}

TEST_F(ServerSettingsRecord, RemoteAdminAndRemoteConsoleLinesTheConsoleRefusesLeaveThemOffUnshown) {
    for (const RefusedLine& c : kRefusedLines) {
        SCOPED_TRACE(c.argument);
        capture.clear();
        // Puts the refused text once as the only argument and once as the password between user
        // and port. An open quote there reaches over the port as well, which must still count as
        // one failed line.
        writeSettings("AdminSettings.con", "admin.enableRemoteAdmin " + std::string(c.argument) +
                                               "\nadmin.enableRemoteConsole op " + c.argument + " 4711\n");
        part().admin().loadAdminSettings();
        EXPECT_FALSE(part().admin().getRemoteAdminEnabled());
        EXPECT_FALSE(part().admin().getRemoteConsoleSwitch());
        EXPECT_FALSE(part().admin().getRemoteConsoleEnabled());
        // One error for each of the two lines: the second is still tried after the first has
        // failed.
        EXPECT_EQ(capture.errors().size(), 2u);
        for (const DebugCapture::Record& r : capture.records())
            EXPECT_EQ(r.text.find(c.secret), std::string::npos) << r.text;
        EXPECT_EQ(consoleText().find(c.secret), std::string::npos) << consoleText();
    }
    EXPECT_FALSE(access().getServerPasswordRefused()) << "the game's hosting is not theirs to refuse";
}

// What every start that hosts asks first: a password line that failed ends it through the fatal alert, which
// says where.
TEST_F(ServerSettingsRecord, AFailedPasswordLineEndsAHostedStart) {
    load("game.serverPassword c_s3cret\n");
    EXPECT_FALSE(part().hostingAllowed());
    EXPECT_TRUE(
        logged("shell.errorDie kErrPasswordRefused mods/TARVOS/Settings/ServerSettings.con line 1: the line "
               "that sets the server password failed (a script reads it as a constant (c_...), a variable "
               "(v_...) or the result arrow)"));
}

class ServerSettingsHosting : public SetupFixture {};

TEST_F(ServerSettingsHosting, ARefusedPasswordFailsTheHostedStart) {
    // No file is involved, so the alert says that the password given was refused instead of naming
    // a file and line.
    setup().getServerSettingsPart().access().setServerReservedPassword("x\ny");
    ASSERT_TRUE(setup().start("+dedicated 1"));
    EXPECT_TRUE(
        logged("shell.errorDie kErrPasswordRefused the reserved password given was refused: it holds a "
               "double quote or a control character"));
    EXPECT_FALSE(logged("mapList.startHostGame"));
}

TEST_F(ServerSettingsRecord, LoadingRunsTheFileAndNormalisesItsValues) {
    // 39 characters here and one more where the line is put together make 40; the load then turns
    // underscores into blanks and keeps the first 31.
    const std::string name40 = "A_name_of_forty_characters_is_cut_at_31";
    ASSERT_EQ(name40.size(), 39u);
    load("game.serverName " + name40 +
         "x\n"
         "game.serverPassword " +
         std::string(35, 'p') +
         "\n"
         "game.serverMaxPlayers 100\n"
         "game.serverNumReservedSlots -5\n"
         "game.serverMaxAllowedConnectionType CTModem56Kbps\n"
         "game.serverMaxAllowedConnectionType CTNumTypes\n"
         "game.serverUnpureMods \"MyMod, other_mod  Third\"\n"
         "game.serverOfficialStatsReporting 1\n"
         "game.serverKickBack 0.25\n");
    EXPECT_EQ(record().serverName, "A name of forty characters is c");
    EXPECT_EQ(record().password, std::string(30, 'p'));
    EXPECT_EQ(record().maxPlayers, 64);
    EXPECT_EQ(record().numReservedSlots, 0);
    EXPECT_EQ(record().maxAllowedConnectionType, quor::gw::CTModem56Kbps);
    EXPECT_EQ(access().getServerUnpureMods(), "mymod, othermod, third");
    // The file asks for 1, so clearing the field only before the lines run would not be enough.
    EXPECT_FALSE(record().officialStatsReporting) << "cleared by every load";
    EXPECT_EQ(record().kickBack, 0.25f);
    // The loading mark must be gone once the load ends, or later saves would be held back as if a
    // file were saving itself.
    EXPECT_FALSE(part().file().isLoading());
}

TEST_F(ServerSettingsRecord, AnEmptyNameBecomesTheComputerName) {
    // A missing file leaves the defaults, and the empty name still becomes the computer's.
    part().file().loadServerSettings();
    EXPECT_EQ(record().serverName, "testhost");
    EXPECT_EQ(record().maxPlayers, 32);

    quor::gw::SetupHooks longName = hooks();
    longName.computerName = [](std::string& name) {
        name = "a_computer_name_longer_than_thirty_one_characters";
        return true;
    };
    quor::gw::SetupParts with = parts();
    // With no settings part handed in, the application object uses one of its own. The setup call
    // below makes a new application object, so record() and part() refer to that one from there
    // on.
    with.serverSettings = nullptr;
    setup(with, longName);
    load("game.serverName \"\"\n");
    // The 49 characters come back whole and with their underscores, as the cut and the blanks
    // apply only to a name from the file.
    EXPECT_EQ(record().serverName, "a_computer_name_longer_than_thirty_one_characters") << "never cut";

    quor::gw::SetupHooks noName = hooks();
    // false says that the name could not be found out, which leads to the fixed name unknown.
    noName.computerName = [](std::string&) { return false; };
    setup(with, noName);
    capture.clear();
    load("");
    EXPECT_EQ(record().serverName, "unknown");
    int records = 0;
    for (const DebugCapture::Record& r : capture.records())
        records +=
            r.type == quor::tal2::DebugType::Log && r.text == "Couldn't look up hostname, using \"unknown\" instead.";
    EXPECT_EQ(records, 1);
}

TEST_F(ServerSettingsRecord, TheProgramsDifferInDedicatedModeAndContentCheck) {
    // The record and the program's switch part ways here: in the game the record says dedicated
    // while the switch stays off.
    load("game.serverDedicated 1\ngame.serverContentCheck 2\n");
    EXPECT_TRUE(record().serverDedicated);
    EXPECT_EQ(setup().getDedicatedServer(), kServerBuild) << "a settings file never makes the game dedicated";
    EXPECT_EQ(record().contentCheck, kServerBuild ? 2 : 0);
    load("game.serverDedicated 0\n");
    EXPECT_EQ(record().serverDedicated, kServerBuild) << "the server ends loading dedicated";
    EXPECT_EQ(setup().getDedicatedServer(), kServerBuild);
}

TEST_F(ServerSettingsRecord, AContentChecksumRunIsNotDedicatedAndKeepsTheCommandLinesGamePlayMode) {
    struct Case {
        const char* commandLine;
        bool checksumRun;  // one of the two content checksum tools
        // The mode expected after setServerGamePlayMode asks for GPM_COOP. Only the first of the
        // two checksum tools keeps the command line's mode; the map list tool counts as a checksum
        // run but takes the mode set.
        quor::gw::GamePlayMode mode;
    } cases[] = {
        {"+gamePlayMode tdm", false, quor::gw::GPM_COOP},
        {"+getContentCRC 1 +gamePlayMode tdm", true, quor::gw::GPM_TDM},
        {"+generateMapListForCrcContent 1 +gamePlayMode tdm", true, quor::gw::GPM_COOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        quor::gw::SetupParts with = parts();
        with.serverSettings = nullptr;
        setup(with);
        ASSERT_TRUE(setup().start(std::string(c.commandLine) + " +makeArchive x"));
        // In the game a checksum run drops this 1 from the record, while an ordinary start keeps
        // it there.
        load("game.serverDedicated 1\n");
        // The server program ends loading dedicated whatever came before.
        EXPECT_EQ(record().serverDedicated, kServerBuild || !c.checksumRun);
        EXPECT_EQ(setup().getDedicatedServer(), kServerBuild);
        // Only the content checksum's own run takes the command line's mode in place of the map list's.
        access().setServerGamePlayMode(quor::gw::GPM_COOP);
        // In the content checksum's run the value just set is replaced, so the application and the
        // record both hold GPM_TDM.
        EXPECT_EQ(setup().getGamePlayMode(), c.mode);
        EXPECT_EQ(record().gamePlayMode, c.mode);
    }
}

}  // namespace
}  // namespace tarvos::test
