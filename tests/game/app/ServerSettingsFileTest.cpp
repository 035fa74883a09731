// "ServerSettings.con": the writer's lines byte for byte, a save that reloads (and so normalises), awkward
// values that survive a save and a reload, the loading guard against a file that saves itself, a file that
// cannot be made, and the owner-only mode of a file that holds passwords.
#include "game/app/ServerSettingsWriter.h"
#include "tests/game/app/FullServerSettings.h"
#include "tests/game/app/ServerSettingsFixture.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using quor::gw::ServerSettings;
using quor::gw::ServerSettingsAccess;
namespace fs = std::filesystem;

// The script of an untouched record. It has no welcome message line, because the record counts no
// messages, and the address stands without quotes, so an empty one leaves only the blank after the
// command. A change to a default or to the order of the lines must be made here too.
const char kDefaultServerSettingsScript[] =
    "game.serverName \"\"\n"
    "game.serverDedicated 0\n"
    "game.serverGameTime 0\n"
    "game.serverMaxPlayers 32\n"
    "game.serverScoreLimit 0\n"
    "game.serverInternet 1\n"
    "game.serverNumberOfRounds 5\n"
    "game.serverSpawnTime 20\n"
    "game.serverSpawnDelay 3\n"
    "game.serverGameStartDelay 20\n"
    "game.serverGameRoundStartDelay 10\n"
    "game.serverSoldierFriendlyFire 100\n"
    "game.serverVehicleFriendlyFire 100\n"
    "game.serverTicketRatio 100\n"
    "game.serverAlliedTeamRatio 1\n"
    "game.serverAxisTeamRatio 1\n"
    "game.serverCoopAiSkill 75\n"
    "game.serverCoopCpu 20\n"
    "game.serverPassword \"\"\n"
    "game.serverReservedPassword \"\"\n"
    "game.serverNumReservedSlots 0\n"
    "game.serverBandwidthChokeLimit 0\n"
    "game.serverMaxAllowedConnectionType CTLanT1\n"
    "game.serverAllowNoseCam 1\n"
    "game.serverFreeCamera 0\n"
    "game.serverExternalViews 1\n"
    "game.serverAutoBalanceTeams 0\n"
    "game.serverNameTagDistance 50\n"
    "game.serverNameTagDistanceScope 300\n"
    "game.serverKickBack 0\n"
    "game.serverKickBackOnSplash 0\n"
    "game.serverSoldierFriendlyFireOnSplash 100\n"
    "game.serverVehicleFriendlyFireOnSplash 100\n"
    "game.serverIP \n"
    "game.serverPort 14567\n"
    "game.matchnetLANPort 0\n"
    "game.matchnetPort 0\n"
    "game.ASEPort 0\n"
    "game.serverHitIndication 1\n"
    "game.serverTKPunishMode 0\n"
    "game.serverCrossHairCenterPoint 1\n"
    "game.serverDeathCameraType 1\n"
    "game.serverContentCheck 0\n"
    "game.serverEventLogging 0\n"
    "game.serverEventLogCompression 0\n"
    "game.objectiveAttackerTicketsMod 100\n"
    "game.serverUnpureMods \"\"\n";

// The script of the record from fullServerSettings. Its two welcome messages stand between the
// reserved slots and the choke limit, one line for each with its index, and the unpure mods are
// joined with a comma and a blank. The splash kick back has eight significant digits, which a
// writer that stopped at six would cut to 1234.57.
const char kFullServerSettingsScript[] =
    "game.serverName \"Night Ops\"\n"
    "game.serverDedicated 1\n"
    "game.serverGameTime 30\n"
    "game.serverMaxPlayers 48\n"
    "game.serverScoreLimit 200\n"
    "game.serverInternet 0\n"
    "game.serverNumberOfRounds 3\n"
    "game.serverSpawnTime 15\n"
    "game.serverSpawnDelay 5\n"
    "game.serverGameStartDelay 25\n"
    "game.serverGameRoundStartDelay 12\n"
    "game.serverSoldierFriendlyFire 50\n"
    "game.serverVehicleFriendlyFire 60\n"
    "game.serverTicketRatio 150\n"
    "game.serverAlliedTeamRatio 2\n"
    "game.serverAxisTeamRatio 3\n"
    "game.serverCoopAiSkill 90\n"
    "game.serverCoopCpu 40\n"
    "game.serverPassword \"secret\"\n"
    "game.serverReservedPassword \"vip pass\"\n"
    "game.serverNumReservedSlots 4\n"
    "game.setServerWelcomeMessage 0 \"Welcome\"\n"
    "game.setServerWelcomeMessage 1 \"Play fair\"\n"
    "game.serverBandwidthChokeLimit 7\n"
    "game.serverMaxAllowedConnectionType CTCable256Kbps\n"
    "game.serverAllowNoseCam 0\n"
    "game.serverFreeCamera 1\n"
    "game.serverExternalViews 0\n"
    "game.serverAutoBalanceTeams 1\n"
    "game.serverNameTagDistance 60\n"
    "game.serverNameTagDistanceScope 400\n"
    "game.serverKickBack 0.25\n"
    "game.serverKickBackOnSplash 1234.5677\n"
    "game.serverSoldierFriendlyFireOnSplash 70\n"
    "game.serverVehicleFriendlyFireOnSplash 80\n"
    "game.serverIP 192.168.1.20\n"
    "game.serverPort 14600\n"
    "game.matchnetLANPort 22000\n"
    "game.matchnetPort 23000\n"
    "game.ASEPort 27015\n"
    "game.serverHitIndication 0\n"
    "game.serverTKPunishMode 1\n"
    "game.serverCrossHairCenterPoint 0\n"
    "game.serverDeathCameraType 0\n"
    "game.serverContentCheck 2\n"
    "game.serverEventLogging 1\n"
    "game.serverEventLogCompression 1\n"
    "game.objectiveAttackerTicketsMod 120\n"
    "game.serverUnpureMods \"mymod, third\"\n";

TEST(ServerSettingsWriter, WritesEveryCommandInItsOrder) {
    EXPECT_EQ(quor::gw::serverSettingsScript(ServerSettings()), kDefaultServerSettingsScript);
    EXPECT_EQ(quor::gw::serverSettingsScript(fullServerSettings()), kFullServerSettingsScript);
}

class ServerSettingsFile : public ServerSettingsFixture {
protected:
    // Forgets the record and loads the file. The fields a load keeps hold a value no test sets, so what is
    // read back came from the file, not from the record before.
    void reloadFromNothing() {
        ServerSettings stale;
        stale.serverName = stale.password = stale.reservedPassword = "stale";
        stale.welcomeMessages.fill("stale");
        stale.unpureMods = {"stale"};
        // Replaces the whole record at once and past the setters. The remaining fields need no
        // marker, since a load puts them back to their defaults before it runs the file.
        setup().serverRecord().edit() = stale;
        part().file().loadServerSettings();
    }
};

TEST_F(ServerSettingsFile, ASaveWritesTheFileOwnerOnlyAndReloadsIt) {
    // A record that is not the application's becomes the application's, normalised.
    ServerSettings other = fullServerSettings();
    // Forty characters with underscores, so that both rules of a load show: underscores turn into
    // blanks and the name is cut to 31 characters.
    other.serverName = "A_name_of_forty_characters_is_cut_at_31x";
    ASSERT_TRUE(part().file().saveServerSettings(other));
    std::string expected = kFullServerSettingsScript;
    // 11 is the length of Night Ops with its two quotes. The rest of the expected script stays as
    // it is for the full record.
    expected.replace(expected.find("\"Night Ops\""), 11, "\"A_name_of_forty_characters_is_cut_at_31x\"");
    // The file still has the name as given: the text is written first, and only the load that
    // follows normalises it.
    EXPECT_EQ(readSettings("ServerSettings.con"), expected);
    EXPECT_EQ(settingsPermissions("ServerSettings.con"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(record().serverName, "A name of forty characters is c");
    EXPECT_EQ(record().maxPlayers, 48);
    EXPECT_FALSE(record().officialStatsReporting);
    EXPECT_EQ(record().gamePlayMode, quor::gw::GPM_CQ) << "the game play mode is not written";

    // Saving the application's own record writes the normalised values, and names the file written.
    DebugCapture capture;
    // The capture declared just above hides the fixture's member of the same name, so the records
    // searched below begin no earlier than this save.
    ASSERT_TRUE(part().file().saveServerSettings());
    const auto& records = capture.records();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [&](const auto& r) {
        return r.text == "Server settings saved to " + settingsPath("ServerSettings.con") + " (the file the next start reads)";
    }));
    // The search text includes the closing quote and the line end, so a name that was not cut
    // would not match.
    EXPECT_NE(readSettings("ServerSettings.con").find("game.serverName \"A name of forty characters is c\"\n"),
        std::string::npos);
}

TEST_F(ServerSettingsFile, AnExistingFileBecomesOwnerOnly) {
    writeSettings("ServerSettings.con", "game.serverName old\n");
    // Without further options fs::permissions replaces the mode, so the file starts with owner
    // read, write and execute and with read for everyone else. Opening an existing file for
    // writing does not narrow its mode by itself, so the save has to set it.
    fs::permissions(mFolder.path() / settingsPath("ServerSettings.con"),
        fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(part().file().saveServerSettings());
    EXPECT_EQ(settingsPermissions("ServerSettings.con"), fs::perms::owner_read | fs::perms::owner_write);
}

// One setting with an awkward value: how to set it, and how to read it back.
struct AwkwardSetting {
    const char* what;
    std::function<void(ServerSettingsAccess&)> set;
    std::function<std::string(const ServerSettingsAccess&)> read;
    // What the getter gives as text after the reload, which is not always the value set: a name
    // loses its underscores, and the unpure mods come back in lower case and sorted.
    std::string expected;
};

// Gives the float's bit pattern as a decimal number, so that two values match only when no bit was
// lost on the way through the file. std::to_string would not do: it prints six decimals, and
// -1.0e-7 would read as -0.000000, the same as many other tiny values.
std::string settingsFloatBits(float value) {
    unsigned int word = 0;
    // Copying the bytes reads the pattern without breaking the aliasing rules, as a pointer cast
    // would. It needs an unsigned int as wide as a float.
    std::memcpy(&word, &value, sizeof word);
    return std::to_string(word);
}

// Serves numbers and switches; a bool is promoted to int and so reads "0" or "1".
template <class T>
std::string settingsText(T value) {
    return std::to_string(value);
}
// A string argument matches both overloads equally well, and the plain function then wins over the
// template, which could not compile for it.
std::string settingsText(const std::string& value) { return value; }

// A field read back as text.
template <class R>
std::function<std::string(const ServerSettingsAccess&)> settingsReadBack(R (ServerSettingsAccess::*getter)() const) {
    // The getter pointer is captured by value, so the returned function can be stored in the table
    // and called later with whatever access object the test passes. The getter's return type picks
    // the settingsText overload.
    return [getter](const ServerSettingsAccess& a) { return settingsText((a.*getter)()); };
}

TEST_F(ServerSettingsFile, AwkwardValuesSurviveASaveAndAReload) {
    using A = ServerSettingsAccess;
    // The numbers include zero, negative values and both ends of int. The lowest int is written as
    // -2147483647 - 1 because 2147483648 does not fit an int, so negating it would not give one.
    // The two kick back floats are compared by their bits, and the content check comes back as 1
    // in the server program only.
    const std::vector<AwkwardSetting> settings{
        // Texts: blanks at both ends, 8-bit bytes, and c_, v_ and -> where the console reads no constant,
        // variable or arrow. A load turns the name's underscores into blanks.
        {"name", [](A& a) { a.setServerName(" Night -> c_Ops;  #1 \xE9 "); }, settingsReadBack(&A::getServerName),
            " Night -> c Ops;  #1 \xE9 "},
        {"dedicated", [](A& a) { a.setServerDedicated(true); }, settingsReadBack(&A::getServerDedicated), "1"},
        {"game time", [](A& a) { a.setServerGameTime(-7); }, settingsReadBack(&A::getServerGameTime), "-7"},
        {"max players", [](A& a) { a.setServerMaxPlayers(0); }, settingsReadBack(&A::getServerMaxPlayers), "0"},
        {"score limit", [](A& a) { a.setServerScoreLimit(2147483647); }, settingsReadBack(&A::getServerScoreLimit),
            "2147483647"},
        {"internet", [](A& a) { a.setServerInternet(false); }, settingsReadBack(&A::getServerInternet), "0"},
        {"rounds", [](A& a) { a.setServerNumberOfRounds(-2147483647 - 1); },
            settingsReadBack(&A::getServerNumberOfRounds), "-2147483648"},
        {"spawn time", [](A& a) { a.setServerSpawnTime(1); }, settingsReadBack(&A::getServerSpawnTime), "1"},
        {"spawn delay", [](A& a) { a.setServerSpawnDelay(0); }, settingsReadBack(&A::getServerSpawnDelay), "0"},
        {"start delay", [](A& a) { a.setServerGameStartDelay(-1); }, settingsReadBack(&A::getServerGameStartDelay),
            "-1"},
        {"round start delay", [](A& a) { a.setServerGameRoundStartDelay(99); },
            settingsReadBack(&A::getServerGameRoundStartDelay), "99"},
        {"soldier ff", [](A& a) { a.setServerSoldierFriendlyFire(0); },
            settingsReadBack(&A::getServerSoldierFriendlyFire), "0"},
        {"vehicle ff", [](A& a) { a.setServerVehicleFriendlyFire(250); },
            settingsReadBack(&A::getServerVehicleFriendlyFire), "250"},
        {"ticket ratio", [](A& a) { a.setServerTicketRatio(1); }, settingsReadBack(&A::getServerTicketRatio), "1"},
        {"allied ratio", [](A& a) { a.setServerAlliedTeamRatio(0); }, settingsReadBack(&A::getServerAlliedTeamRatio),
            "0"},
        {"axis ratio", [](A& a) { a.setServerAxisTeamRatio(9); }, settingsReadBack(&A::getServerAxisTeamRatio), "9"},
        {"coop skill", [](A& a) { a.setServerCoopAiSkill(-75); }, settingsReadBack(&A::getServerCoopAiSkill), "-75"},
        {"coop cpu", [](A& a) { a.setServerCoopCpu(100); }, settingsReadBack(&A::getServerCoopCpu), "100"},
        {"password", [](A& a) { a.setServerPassword(" v_pw -> c_x \xFF\x80 "); },
            settingsReadBack(&A::getServerPassword), " v_pw -> c_x \xFF\x80 "},
        {"reserved password", [](A& a) { a.setServerReservedPassword("x->c_V_ "); },
            settingsReadBack(&A::getServerReservedPassword), "x->c_V_ "},
        {"reserved slots", [](A& a) { a.setServerNumReservedSlots(64); },
            settingsReadBack(&A::getServerNumReservedSlots), "64"},
        {"welcome messages",
            [](A& a) {
                // An empty message still takes up its slot. Without it the message at index 1
                // would come out of order and be refused, here and again when the file is loaded.
                a.setServerWelcomeMessage(0, "");
                // Holds the arrow, a semicolon, single quotes and v_x in one text. The underscore
                // becomes a blank, so the expected text has v x.
                a.setServerWelcomeMessage(1, "-> Hi there; 'all' v_x \xE9t\xE9 ");
            },
            [](const A& a) { return a.getServerWelcomeMessage(0) + "|" + a.getServerWelcomeMessage(1); },
            "|-> Hi there; 'all' v x \xE9t\xE9 "},
        {"choke limit", [](A& a) { a.setServerBandwidthChokeLimit(-3); },
            settingsReadBack(&A::getServerBandwidthChokeLimit), "-3"},
        {"connection type", [](A& a) { a.setServerMaxAllowedConnectionType(quor::gw::CTConnecting); },
            [](const A& a) { return settingsText(static_cast<int>(a.getServerMaxAllowedConnectionType())); }, "0"},
        {"nose cam", [](A& a) { a.setServerAllowNoseCam(false); }, settingsReadBack(&A::getServerAllowNoseCam), "0"},
        {"free camera", [](A& a) { a.setServerFreeCamera(true); }, settingsReadBack(&A::getServerFreeCamera), "1"},
        {"external views", [](A& a) { a.setServerExternalViews(false); }, settingsReadBack(&A::getServerExternalViews),
            "0"},
        {"auto balance", [](A& a) { a.setServerAutoBalanceTeams(true); },
            settingsReadBack(&A::getServerAutoBalanceTeams), "1"},
        {"name tag distance", [](A& a) { a.setServerNameTagDistance(0); },
            settingsReadBack(&A::getServerNameTagDistance), "0"},
        {"name tag scope", [](A& a) { a.setServerNameTagDistanceScope(-300); },
            settingsReadBack(&A::getServerNameTagDistanceScope), "-300"},
        {"kick back", [](A& a) { a.setServerKickBack(1234.5678f); },
            [](const A& a) { return settingsFloatBits(a.getServerKickBack()); }, settingsFloatBits(1234.5678f)},
        {"kick back on splash", [](A& a) { a.setServerKickBackOnSplash(-1.0e-7f); },
            [](const A& a) { return settingsFloatBits(a.getServerKickBackOnSplash()); }, settingsFloatBits(-1.0e-7f)},
        {"soldier splash ff", [](A& a) { a.setServerSoldierFriendlyFireOnSplash(0); },
            settingsReadBack(&A::getServerSoldierFriendlyFireOnSplash), "0"},
        {"vehicle splash ff", [](A& a) { a.setServerVehicleFriendlyFireOnSplash(1); },
            settingsReadBack(&A::getServerVehicleFriendlyFireOnSplash), "1"},
        {"address", [](A& a) { a.setServerIP("[::1]:14567"); }, settingsReadBack(&A::getServerIP), "[::1]:14567"},
        {"port", [](A& a) { a.setServerPort(65535); }, settingsReadBack(&A::getServerPort), "65535"},
        {"hit indication", [](A& a) { a.setServerHitIndication(false); }, settingsReadBack(&A::getServerHitIndication),
            "0"},
        {"tk punish", [](A& a) { a.setServerTKPunishMode(true); }, settingsReadBack(&A::getServerTKPunishMode), "1"},
        {"cross-hair", [](A& a) { a.setServerCrossHairCenterPoint(false); },
            settingsReadBack(&A::getServerCrossHairCenterPoint), "0"},
        {"death camera", [](A& a) { a.setServerDeathCameraType(0); }, settingsReadBack(&A::getServerDeathCameraType),
            "0"},
        {"content check", [](A& a) { a.setServerContentCheck(1); }, settingsReadBack(&A::getServerContentCheck),
            kServerBuild ? "1" : "0"},
        {"unpure mods", [](A& a) { a.setServerUnpureMods("zz9,A1"); }, settingsReadBack(&A::getServerUnpureMods),
            "a1, zz9"},
        {"event logging", [](A& a) { a.setServerEventLogging(true); }, settingsReadBack(&A::getServerEventLogging),
            "1"},
        {"log compression", [](A& a) { a.setServerEventLogCompression(true); },
            settingsReadBack(&A::getServerEventLogCompression), "1"},
        {"matchnet LAN port", [](A& a) { a.setMatchnetLANPort(1); }, settingsReadBack(&A::getMatchnetLANPort), "1"},
        {"matchnet port", [](A& a) { a.setMatchnetPort(-1); }, settingsReadBack(&A::getMatchnetPort), "-1"},
        {"ASE port", [](A& a) { a.setServerASEPort(27015); }, settingsReadBack(&A::getServerASEPort), "27015"},
        {"attacker tickets", [](A& a) { a.setObjectiveAttackerTicketsMod(0); },
            settingsReadBack(&A::getObjectiveAttackerTicketsMod), "0"},
    };
    // The steps shared by the two passes below. A failed ASSERT leaves only this function, not the
    // test, so the comparison after the call still runs.
    const auto saveAndReload = [&] {
        // Dropping earlier records ties an error found below to this save or reload.
        capture.clear();
        ASSERT_TRUE(part().file().saveServerSettings());
        reloadFromNothing();
        EXPECT_EQ(capture.errors(), std::vector<std::string>());
    };
    // First one setting at a time over a default record, so that a failure points to a single
    // setting, which the trace names.
    for (const AwkwardSetting& setting : settings) {
        SCOPED_TRACE(setting.what);
        setup().serverRecord().edit() = ServerSettings();
        setting.set(access());
        saveAndReload();
        EXPECT_EQ(setting.read(access()), setting.expected);
    }
    // All of them at once.
    setup().serverRecord().edit() = ServerSettings();
    // Together the values could still disturb one another, for instance when one line's text
    // spills into the next, so the whole set goes through one file as well.
    for (const AwkwardSetting& setting : settings)
        setting.set(access());
    saveAndReload();
    for (const AwkwardSetting& setting : settings)
        EXPECT_EQ(setting.read(access()), setting.expected) << setting.what;
}

TEST_F(ServerSettingsFile, AFileThatSavesItselfIsNotRewrittenWhileItLoads) {
    // The save command stands between two settings. If it wrote at that point, the file would
    // receive the full script with the player limit not yet read, and would no longer equal this
    // text.
    const std::string text = "game.serverName Before\ngame.saveServerSettings\ngame.serverMaxPlayers 10\n";
    load(text);
    EXPECT_EQ(readSettings("ServerSettings.con"), text);
    // The lines on both sides of the save took effect, so the save that is held back does not stop
    // the load.
    EXPECT_EQ(record().serverName, "Before");
    EXPECT_EQ(record().maxPlayers, 10);
}

TEST_F(ServerSettingsFile, AFileThatCannotBeMadeWritesNothingAndDoesNotReload) {
    // A directory in the file's place cannot be opened for writing, whatever rights the test runs
    // with.
    fs::create_directories(mFolder.path() / settingsPath("ServerSettings.con"));
    setup().serverRecord().edit().maxPlayers = 7;
    EXPECT_FALSE(part().file().saveServerSettings());
    EXPECT_EQ(record().maxPlayers, 7) << "a reload would have restored 32";
}

TEST_F(ServerSettingsFile, ARecordWithATextAScriptCannotCarryIsNotSaved) {
    writeSettings("ServerSettings.con", "game.serverName kept\n");
    ServerSettings bad = fullServerSettings();
    // The quote would close the name early and the line break would start a second command, so
    // written as it is, this name would make the next load run an admin command.
    bad.serverName = "x\"\nadmin.enableRemoteAdmin a";
    EXPECT_FALSE(part().file().saveServerSettings(bad));
    // The refusal has to come before the file is opened for writing; otherwise the old contents
    // would be lost.
    EXPECT_EQ(readSettings("ServerSettings.con"), "game.serverName kept\n");
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST_F(ServerSettingsFile, TheConfigOptionNamesTheFile) {
    ASSERT_TRUE(setup().start("+config Night.con +makeArchive x"));
    ASSERT_EQ(setup().commandLine().getServerSettingsFileName(), "Night.con");
    writeSettings("ServerSettings.con", "game.serverName Default\n");
    // Both files exist with different server names, so the record tells which one was read.
    writeSettings("Night.con", "game.serverName Night\n");
    part().file().loadServerSettings();
    EXPECT_EQ(record().serverName, "Night");
    // The save follows the same option: the owner-only mode is looked for on Night.con, the file
    // just loaded.
    ASSERT_TRUE(part().file().saveServerSettings());
    EXPECT_EQ(settingsPermissions("Night.con"), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace tarvos::test
