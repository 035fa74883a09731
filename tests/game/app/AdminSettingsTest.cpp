// "Settings/AdminSettings.con" and "Settings/banlist.con": which lines the switches give, vote settings
// and credentials that read back whole, the remote console switched off, no game server or a client
// writing nothing, credentials a script cannot carry, and the ban list mirroring the game server's bans.
#include "game/api/ISetup.h"
#include "tests/game/app/ServerSettingsFixture.h"

#include <cstring>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

// What a save gives while both switches are off and game.votes is untouched. Tests that set no
// votes compare the whole file with it, so one extra or missing line fails them.
const char kVoteLines[] =
    "admin.enableMapVote 0\n"
    "admin.enableKickPlayerVote 0\n"
    "admin.enableKickTeamPlayerVote 0\n"
    "admin.voteMapMajority 0.5\n"
    "admin.voteKickPlayerMajority 0.5\n"
    "admin.voteKickTeamPlayerMajority 0.5\n"
    "admin.votingTime 60\n";

class AdminSettingsFile : public ServerSettingsFixture {
protected:
    quor::gw::AdminSettings& admin() { return part().admin(); }
};

TEST_F(AdminSettingsFile, WithNeitherSwitchOnlyTheVoteLinesAreWritten) {
    ASSERT_TRUE(admin().saveAdminSettings());
    EXPECT_EQ(readSettings("AdminSettings.con"), kVoteLines);
    // The file can hold the console's password in plain text ("op one" pw 4711 in the next test),
    // so group and others get no access at all.
    EXPECT_EQ(settingsPermissions("AdminSettings.con"), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AdminSettingsFile, BothSwitchesWriteTheirLinesFirstAndEverythingReadsBack) {
    quor::gw::setup->setAdminEnableRemoteAdminPassword("admin1");
    quor::gw::setup->setAdminEnableRemoteAdmin(true);
    // The call answers false because nothing starts, yet the user name, password and port are
    // kept: the saved file below carries them.
    EXPECT_FALSE(admin().enableRemoteConsole("op one", "pw", 4711)) << "no hosted game runs the services";
    // A third has no exact decimal, so it tests the number format: 0.33333334 is enough digits to
    // read back to the same bits, while 0.6f is still written as plain 0.6.
    game.votes = {true, false, true, 1.0f / 3.0f, 0.75f, 0.6f, 45.5f};
    ASSERT_TRUE(admin().saveAdminSettings());
    // Only a word with a blank is quoted: "op one" gets quotes, pw does not. Without them the name
    // would read back as two arguments and shift the password and port.
    EXPECT_EQ(readSettings("AdminSettings.con"),
        "admin.enableRemoteAdmin admin1\n"
        "admin.enableRemoteConsole \"op one\" pw 4711\n"
        "admin.enableMapVote 1\n"
        "admin.enableKickPlayerVote 0\n"
        "admin.enableKickTeamPlayerVote 1\n"
        "admin.voteMapMajority 0.33333334\n"
        "admin.voteKickPlayerMajority 0.75\n"
        "admin.voteKickTeamPlayerMajority 0.6\n"
        "admin.votingTime 45.5\n");

    // Votes and credentials are overwritten before the load, so the values checked below can only
    // have come from the file.
    game.votes = FakeGame::Votes();
    admin().enableRemoteConsole("someone else", "x", 1);
    quor::gw::setup->loadAdminSettings();
    EXPECT_TRUE(admin().getRemoteAdminEnabled());
    EXPECT_TRUE(admin().getRemoteConsoleSwitch());
    EXPECT_EQ(admin().getRemoteConsoleUserName(), "op one");
    EXPECT_EQ(admin().getRemoteConsolePort(), 4711);
    EXPECT_TRUE(game.votes.mapVote);
    EXPECT_TRUE(game.votes.kickTeamPlayerVote);
    const float third = 1.0f / 3.0f;
    EXPECT_EQ(std::memcmp(&game.votes.mapMajority, &third, sizeof third), 0) << "bit-equal";
    EXPECT_EQ(game.votes.votingTime, 45.5f);
}

TEST_F(AdminSettingsFile, ADisabledRemoteConsoleIsNotWrittenAndLoadsOff) {
    admin().enableRemoteConsole("op", "pw", 4711);
    ASSERT_TRUE(admin().saveAdminSettings());
    // Shows the line was there while the console was on; otherwise its absence after the disabling
    // would prove nothing.
    ASSERT_NE(readSettings("AdminSettings.con").find("admin.enableRemoteConsole op pw 4711\n"), std::string::npos);
    EXPECT_TRUE(admin().disableRemoteConsole());
    EXPECT_FALSE(admin().getRemoteConsoleEnabled());
    ASSERT_TRUE(admin().saveAdminSettings());
    EXPECT_EQ(readSettings("AdminSettings.con"), kVoteLines);
    // Switched on again in memory, so the load has something to undo: a file without the console's
    // line means off, not unchanged.
    admin().enableRemoteConsole("op", "pw", 4711);
    quor::gw::setup->loadAdminSettings();
    EXPECT_FALSE(admin().getRemoteConsoleSwitch());
    EXPECT_FALSE(admin().getRemoteAdminEnabled());
}

TEST_F(AdminSettingsFile, NoGameServerWritesNothing) {
    // First a game that is only a client, then no game object at all. Both must fail before the
    // file is created, not leave an empty one.
    game.isServer = false;
    game.isClient = true;
    EXPECT_FALSE(admin().saveAdminSettings());
    gameSlot.set(nullptr);
    EXPECT_FALSE(admin().saveAdminSettings());
    EXPECT_FALSE(settingsExist("AdminSettings.con"));
}

TEST_F(AdminSettingsFile, CredentialsAScriptCannotCarryAreRefused) {
    EXPECT_FALSE(admin().enableRemoteConsole("op\"one", "pw", 4711));
    EXPECT_FALSE(admin().enableRemoteConsole("op", "p\nw", 4711));
    EXPECT_FALSE(admin().enableRemoteConsole("op", "p\"w", 4711));
    // This password would close its own quotes, and the text after its line feed would become a
    // second console line that sets a remote admin password whenever the file is loaded.
    EXPECT_FALSE(admin().enableRemoteConsole("op", "p\" 1\nadmin.enableRemoteAdmin x", 4711));
    // A refusal leaves nothing half set: switch off, name empty, port 0. Each of the four calls
    // reports one error.
    EXPECT_FALSE(admin().getRemoteConsoleSwitch());
    EXPECT_EQ(admin().getRemoteConsoleUserName(), "");
    EXPECT_EQ(admin().getRemoteConsolePort(), 0);
    EXPECT_EQ(capture.errors().size(), 4u);

    quor::gw::setup->setAdminEnableRemoteAdminPassword("good");
    quor::gw::setup->setAdminEnableRemoteAdmin(true);
    capture.clear();
    // What the game does with a password it accepts: the password, then the switch.
    quor::gw::setup->setAdminEnableRemoteAdminPassword("a\"b");
    // Switching on after a refused password must not fall back to "good". The two calls together
    // report a single error.
    quor::gw::setup->setAdminEnableRemoteAdmin(true);
    EXPECT_EQ(capture.errors().size(), 1u);
    EXPECT_FALSE(admin().getRemoteAdminEnabled()) << "neither the refused nor the old password is kept on";
    ASSERT_TRUE(admin().saveAdminSettings());
    EXPECT_EQ(readSettings("AdminSettings.con"), kVoteLines);
    // A refusal is not final: the next valid password can be switched on as usual.
    quor::gw::setup->setAdminEnableRemoteAdminPassword("good2");
    quor::gw::setup->setAdminEnableRemoteAdmin(true);
    EXPECT_TRUE(admin().getRemoteAdminEnabled());
}

// The remote console runs its lines with the console's own access: end user unless the file grants more.
TEST_F(AdminSettingsFile, TheRemoteConsolesAccessIsGrantedOnlyByAFullAccessLineAndTakenBackByAFileWithoutIt) {
    ASSERT_NE(quor::tal2::io::remoteConsole, nullptr);
    std::string result;
    // The same command is tried first with end user access, which must be turned away, so that a
    // caller without rights cannot raise the console's own access.
    console.handleCommand("admin.remoteConsoleAccess 7", result, quor::tal2::io::EndUserAccess);
    EXPECT_EQ(result, "Unauthorised method!");
    EXPECT_EQ(quor::tal2::io::remoteConsole->getAccess(), quor::tal2::io::EndUserAccess);

    // Values next to the accepted 2 and 7 are refused, one error each, hence five.
    for (int refused : {0, 3, 4, 8, -1})
        EXPECT_FALSE(admin().setRemoteConsoleAccess(refused)) << refused;
    EXPECT_EQ(capture.errors().size(), 5u);
    run("admin.remoteConsoleAccess 2");
    EXPECT_EQ(quor::tal2::io::remoteConsole->getAccess(), quor::tal2::io::FullAccess);
    ASSERT_TRUE(admin().saveAdminSettings());
    EXPECT_EQ(readSettings("AdminSettings.con"), std::string("admin.remoteConsoleAccess 2\n") + kVoteLines);

    // Moved away from full access first, so that the load has to restore it from the file's line.
    admin().setRemoteConsoleAccess(7);
    quor::gw::setup->loadAdminSettings();
    EXPECT_EQ(admin().getRemoteConsoleAccess(), quor::tal2::io::FullAccess);
    // A load starts from end user access; were the old value kept, removing the line from the file
    // would not take the right back.
    writeSettings("AdminSettings.con", kVoteLines);
    quor::gw::setup->loadAdminSettings();
    EXPECT_EQ(quor::tal2::io::remoteConsole->getAccess(), quor::tal2::io::EndUserAccess);
}

class BanListFile : public AdminSettingsFile {};

TEST_F(BanListFile, MirrorsTheGameServersBansInItsOrder) {
    // The addresses are deliberately unsorted, so a writer that sorts them or groups them by kind
    // of ban fails here.
    game.bans = {"10.0.0.7 Perm", "192.168.0.2 :1700000000", "10.0.0.1 Perm"};
    ASSERT_TRUE(part().storeBanList());
    EXPECT_EQ(readSettings("banlist.con"),
        "admin.addAddressToBanList 10.0.0.7 Perm\n"
        "admin.addAddressToBanList 192.168.0.2 :1700000000\n"
        "admin.addAddressToBanList 10.0.0.1 Perm\n");
    // An empty list still rewrites the file. If it were skipped, lifted bans would stay in it and
    // return with the next load.
    game.bans.clear();
    ASSERT_TRUE(part().storeBanList());
    EXPECT_TRUE(settingsExist("banlist.con"));
    EXPECT_EQ(readSettings("banlist.con"), "");
}

TEST_F(BanListFile, WithoutABanListTheFileIsLeftAlone) {
    writeSettings("banlist.con", "admin.addAddressToBanList 10.0.0.7 Perm\n");
    // Each flag is turned off alone. In both cases the save must give up before it opens the file,
    // or the stored bans would be lost.
    game.networkServer = false;
    EXPECT_FALSE(part().storeBanList());
    game.networkServer = true;
    game.isServer = false;
    EXPECT_FALSE(part().storeBanList());
    EXPECT_EQ(readSettings("banlist.con"), "admin.addAddressToBanList 10.0.0.7 Perm\n");
}

TEST_F(BanListFile, ABanALineCannotCarryIsLeftOut) {
    // The first entry would spill into a second command at its line feed; v_host and -> are
    // refused too, though they hold neither quote nor line feed. The good entry between them is
    // still written, so one bad ban does not stop the rest.
    game.bans = {"10.0.0.7 Perm\ngame.serverPassword \"\"", "10.0.0.8 Perm", "v_host Perm", "10.0.0.9 ->"};
    ASSERT_TRUE(part().storeBanList());
    EXPECT_EQ(readSettings("banlist.con"), "admin.addAddressToBanList 10.0.0.8 Perm\n");
    EXPECT_EQ(capture.errors().size(), 3u);
}

}  // namespace
}  // namespace tarvos::test
