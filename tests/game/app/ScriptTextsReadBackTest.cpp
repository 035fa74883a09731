// Texts the game's writers put into its settings scripts read back as the same texts: words the console would
// read as a constant, a variable or the result arrow are written quoted, and a quoted word is always read as
// written; a double quote or a control character, which no script line carries, never injects a line. And a
// line that failed while holding a password setter anywhere (two lines run into one) keeps the server closed.
#include "core/ScriptArg.h"
#include "game/app/AdminSettings.h"
#include "tests/game/app/ServerSettingsFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

class ScriptTextsReadBack : public ServerSettingsFixture {};

const std::vector<std::string> kTexts = {"c_a", "V_a", "->", "a->b", "a -> b", ";", "x;y", "rem c_a", "c_"};

TEST_F(ScriptTextsReadBack, EveryWritersTextReadsBackAsWritten) {
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(text);
        // The console's own reading of a written argument.
        EXPECT_EQ(run("echo " + quor::tal2::scriptText(text)), text);
        EXPECT_EQ(run("echo \"" + text + "\""), text) << "a quoted word is read as written";

        // The server settings file.
        access().setServerName(text);
        access().setServerPassword(text);
        access().setServerReservedPassword(text);
        access().setServerWelcomeMessage(0, text);
        const quor::gw::ServerSettings written = record();
        ASSERT_TRUE(part().file().saveServerSettings());
        access().setServerName("other");
        access().setServerPassword("other");
        capture.clear();
        load(readSettings("ServerSettings.con"));
        EXPECT_TRUE(capture.errors().empty()) << readSettings("ServerSettings.con");
        std::string name = text;  // a loaded name's underscores are blanks, as the setup tool writes them
        std::replace(name.begin(), name.end(), '_', ' ');
        EXPECT_EQ(record().serverName, name);
        EXPECT_EQ(record().password, text);
        EXPECT_EQ(record().reservedPassword, text);
        EXPECT_EQ(record().welcomeMessages[0], written.welcomeMessages[0]);
        EXPECT_FALSE(access().getServerPasswordRefused());

        // The admin settings file.
        part().admin().enableRemoteConsole(text, text, 4711);
        ASSERT_TRUE(part().admin().saveAdminSettings());
        part().admin().enableRemoteConsole("other", "other", 4711);
        capture.clear();
        part().admin().loadAdminSettings();
        EXPECT_TRUE(capture.errors().empty()) << readSettings("AdminSettings.con");
        EXPECT_EQ(part().admin().getRemoteConsoleUserName(), text);
    }
}

TEST_F(ScriptTextsReadBack, AQuoteOrAControlCharacterBecomesAnUnderscoreAndInjectsNoLine) {
    struct Case {
        std::string text, read;
    };
    for (const Case& c : {Case{"a\"\nadmin.enableRemoteAdmin x", "a__admin.enableRemoteAdmin x"}, Case{"a\rb", "a_b"},
             Case{"say \"hi\"", "say _hi_"}, Case{"c_\"x", "c__x"}}) {
        SCOPED_TRACE(c.text);
        const std::string arg = quor::tal2::scriptText(c.text);
        EXPECT_EQ(arg.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(run("echo " + arg), c.read);
    }
}

TEST_F(ScriptTextsReadBack, AFailedLineHoldingAPasswordSetterAnywhereKeepsHostingRefused) {
    // A file without a line end at its end and a password line appended to it run into one line.
    const std::string file = "game.serverName \"Night\"\ngame.serverPort 30057";
    for (const std::string& appended :
        {std::string("game.serverPassword \"secret1\"\n"), std::string("GAME.SERVERRESERVEDPASSWORD secret1\n")}) {
        SCOPED_TRACE(appended);
        access().setServerPassword("");
        access().setServerReservedPassword("");
        capture.clear();
        load(file + appended);
        EXPECT_TRUE(access().getServerPasswordRefused());
        EXPECT_EQ(access().getServerPasswordRefusal().rfind("mods/TARVOS/Settings/ServerSettings.con line 2: the line "
                                                           "that sets the ", 0),
            0u)
            << access().getServerPasswordRefusal();
        for (const DebugCapture::Record& r : capture.records())
            EXPECT_EQ(r.text.find("secret1"), std::string::npos) << r.text;
        EXPECT_FALSE(part().hostingAllowed());
    }
    // A line that names no setter fails as any other.
    access().setServerPassword("");
    access().setServerReservedPassword("");
    load("game.serverName \"Night\" game.serverPortX 1\n");
    EXPECT_FALSE(access().getServerPasswordRefused());
}

}  // namespace
}  // namespace tarvos::test
