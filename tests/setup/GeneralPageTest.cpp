// The General page on the tool's window: the eleven lines it writes, what it refuses before a start, the
// welcome message cut into the server's messages, and what it reads back.
#include "setup/GeneralDialog.h"

#include "tests/setup/SetupWindow.h"
#include "tests/support/DebugCapture.h"

namespace tarvos::setup {
namespace {

class GeneralPage : public tarvos::test::SetupWindow {
protected:
    void SetUp() override { page = open<CGeneralDialog>(); }
    void type(CEdit& edit, const std::string& text) { SetControlText(edit.m_control, text.c_str()); }
    std::unique_ptr<tarvos::test::Answering<CGeneralDialog>> page;
};

TEST_F(GeneralPage, AFreshPageWritesItsElevenLinesWithTheDefaults) {
    const std::string name = computerName();
    EXPECT_EQ(save(*page).server, "game.serverName \"" + name + "\"\n"
        "game.serverPassword \"\"\n"
        "game.serverDedicated 1\n"
        "game.serverInternet 1\n"
        "game.serverMaxPlayers 32\n"
        "game.serverGameTime 0\n"
        "game.serverScoreLimit 0\n"
        "game.serverNumberOfRounds 3\n"
        "Game.setServerWelcomeMessage 0 \"\"\n"
        "game.ServerBandwidthChokeLimit 0\n"
        "game.ServerMaxAllowedConnectionType CTLanT1\n");
    EXPECT_EQ(save(*page).other, "");
    EXPECT_EQ(page->m_timeLimitValue.m_control->text(), "SLIDER_NOLIMIT");
}

TEST_F(GeneralPage, APasswordTheServerCouldNotTakeIsRefusedAndALongNameAsks) {
    struct Case {
        std::string password;
        std::string message;
    };
    // The server's own rule: it keeps 30 characters, reads "c_abc" and "a b" quoted as written.
    const Case cases[] = {{std::string(31, 'p'), "Password may only contain 30 characters"},
        {"a\"b", "Password may not contain double quotes or control characters"},
        {"a\tb", "Password may not contain double quotes or control characters"},
        {std::string(30, 'p'), ""}, {"c_abc", ""}, {"a b", ""}, {"->", ""}};
    for (const Case& c : cases) {
        type(page->m_passwordEdit, c.password);
        page->RegisterData();
        std::string message;
        EXPECT_EQ(ready(*page, message), c.message.empty()) << c.password;
        EXPECT_EQ(message, c.message) << c.password;
    }
    EXPECT_TRUE(page->alerts.empty());

    type(page->m_serverNameEdit, std::string(32, 'n'));
    page->RegisterData();
    std::string message;
    page->answer = 2;  // Cancel
    EXPECT_FALSE(ready(*page, message));
    EXPECT_EQ(message, "");
    ASSERT_EQ(page->alerts.size(), 1u);
    EXPECT_EQ(page->alerts[0], "Server name will be truncated to 31 characters. Do you want to continue?");
    page->answer = 1;
    EXPECT_TRUE(ready(*page, message));
    // The whole name is written; the server cuts it.
    EXPECT_EQ(line(save(*page).server, "game.serverName"), "game.serverName \"" + std::string(32, 'n') + "\"");
}

TEST_F(GeneralPage, NamesAndTheControlsBecomeTheirLines) {
    type(page->m_serverNameEdit, "My big server");
    page->m_roundsSlider.SetPos(0);
    page->m_bandwidthCombo.SetCurSel(3);
    page->m_connectionCombo.SetCurSel(1);
    page->m_internetGroup.SetPos(2);
    page->OnTimer(1);
    EXPECT_EQ(page->m_roundsValue.m_control->text(), "SLIDER_NOLIMIT");
    const std::string text = save(*page).server;
    EXPECT_EQ(line(text, "game.serverName"), "game.serverName \"My_big_server\"");
    EXPECT_EQ(line(text, "game.serverNumberOfRounds"), "game.serverNumberOfRounds -1");
    EXPECT_EQ(line(text, "game.ServerBandwidth"), "game.ServerBandwidthChokeLimit 64");
    EXPECT_EQ(line(text, "game.ServerMaxAllowed"), "game.ServerMaxAllowedConnectionType CTCable128Kbps");
    EXPECT_EQ(line(text, "game.serverInternet"), "game.serverInternet 0");

    // An empty name field writes the computer's name; a quote in a name cannot be carried.
    type(page->m_serverNameEdit, "");
    EXPECT_EQ(line(save(*page).server, "game.serverName"), "game.serverName \"" + computerName() + "\"");
    tarvos::test::DebugCapture capture;
    type(page->m_serverNameEdit, "a\"b");
    EXPECT_EQ(line(save(*page).server, "game.serverName"), "game.serverName \"a_b\"");
    EXPECT_FALSE(capture.records().empty());
}

TEST_F(GeneralPage, TheWelcomeTextIsCutIntoTheServersMessages) {
    struct Case {
        std::string text;
        std::vector<std::string> messages;
    };
    const std::string a32(32, 'a');
    const Case cases[] = {{"", {""}},
        {std::string(40, 'x'), {std::string(32, 'x'), std::string(8, 'x')}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\r\rtwo", {"one", "two"}},
        {"one\n\ntwo", {"one", "two"}},
        {"one\r\n\r\ntwo", {"one", "", "two"}},
        {a32 + "b\r\nline", {a32, "b", "line"}},
        // After a line end a message holds 31 characters.
        {"x\n" + a32, {"x", std::string(31, 'a'), "a"}},
        // Exactly five messages before the last: the last is written too.
        {"1\n2\n3\n4\n5\n6", {"1", "2", "3", "4", "5", "6"}}};
    for (const Case& c : cases)
        EXPECT_EQ(welcomeMessages(c.text), c.messages) << c.text;

    type(page->m_welcomeEdit, "Hello all\r\nHave fun");
    const std::string text = save(*page).server;
    EXPECT_NE(text.find("Game.setServerWelcomeMessage 0 \"Hello_all\"\n"
                        "Game.setServerWelcomeMessage 1 \"Have_fun\"\n"),
        std::string::npos);
}

TEST_F(GeneralPage, ASettingsTextIsReadBackWithTheControlsPinningItsValues) {
    load(*page,
        "game.serverName \"Night,ops\"\ngame.serverPassword \"pw\",game.serverInternet 0\n"
        "GAME.SERVERMAXPLAYERS 100\ngame.serverGameTime 20\ngame.serverScoreLimit 500\n"
        "game.serverNumberOfRounds -1\nGame.setServerWelcomeMessage 0 \"Hi_there\"\n"
        "Game.setServerWelcomeMessage 1 \"\"\nGame.setServerWelcomeMessage 2 \"bye\"\n"
        "game.ServerBandwidthChokeLimit 100\ngame.ServerMaxAllowedConnectionType CTModem56Kbps\n");
    // A comma between the quotes is the name's; outside them it parts two settings.
    EXPECT_EQ(page->m_serverNameEdit.m_control->text(), "Night,ops");
    EXPECT_EQ(page->m_passwordEdit.m_control->text(), "pw");
    EXPECT_EQ(page->m_maxPlayers, 64);
    EXPECT_EQ(page->m_scoreLimit, 120);
    EXPECT_EQ(page->m_rounds, 0);
    EXPECT_EQ(page->m_welcomeText, "Hi_there\nbye");
    EXPECT_EQ(page->m_internetGroup.GetPos(), 2);
    const std::string text = save(*page).server;
    // Read back as it was saved: no empty message after the last.
    EXPECT_NE(text.find("Game.setServerWelcomeMessage 1 \"bye\"\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Game.setServerWelcomeMessage 2"), std::string::npos) << text;
    EXPECT_EQ(line(text, "game.serverMaxPlayers"), "game.serverMaxPlayers 64");
    EXPECT_EQ(line(text, "game.ServerBandwidth"), "game.ServerBandwidthChokeLimit 0");
    EXPECT_EQ(line(text, "game.ServerMaxAllowed"), "game.ServerMaxAllowedConnectionType CTModem56Kbps");
    EXPECT_EQ(line(text, "game.serverNumberOfRounds"), "game.serverNumberOfRounds -1");
    page->OnTimer(1);
    EXPECT_EQ(page->m_roundsValue.m_control->text(), "SLIDER_NOLIMIT");

    load(*page, "game.serverMaxPlayers 1\n");
    EXPECT_EQ(page->m_maxPlayers, 2);
    // The admin script has no welcome lines: the message read before stays.
    load(*page, "admin.votingTime 60\n");
    EXPECT_EQ(page->m_welcomeEdit.m_control->text(), "Hi_there\nbye");
}

}  // namespace
}  // namespace tarvos::setup
