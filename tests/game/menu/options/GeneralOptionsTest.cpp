// The general options page: valid player names, the name line of the profile's script, the connection types a
// game client takes, the crosshair's limits, the map node's switches, the shares by the game being started,
// tool tips on and off, the confirmation of saves from the menu and from code (a nested one does nothing), the
// script written for a fixture, and one awkward value per setting saved and read back through the commands.
#include "game/menu/options/GeneralOptions.h"
#include "game/menu/widgets/GwEditNode.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/Button.h"
#include "menu/Mode.h"
#include "menu/ValueData.h"
#include "tests/game/menu/options/OptionsPagesFixture.h"

namespace tarvos::test {
namespace {

using quor::gw::menu::GeneralOptions;

// The map as the page meets it: its two switches.
class RecordingMap : public quor::gw::IMenuMapNode {
public:
    bool isInBuddyList(int) override { return false; }
    void setStaticMap(bool on) override { staticMap = on; }
    void setAlphaModifier(float modifier) override { alpha = modifier; }
    bool staticMap = false;
    // Starts at -1, a value no transparency from 0 to 100 maps to, so a map the page never touched
    // can be told from one it set.
    float alpha = -1.0f;
};

class GeneralOptionsTest : public OptionsPagesFixture {
protected:
    // The cast is unchecked, so it relies on the fixture's manager holding a GeneralOptions as its
    // general page.
    GeneralOptions& page() { return *static_cast<GeneralOptions*>(manager.getGeneralOptions()); }
    // Reads the published text behind the box instead of asking the page, so a test can compare
    // what is shown with what getPlayerName returns.
    std::string typed() { return quor::gw::menu::get(system, data("Options/General/PlayerName")); }
    // Puts text straight into the box's data without going through setPlayerName, as typing would.
    // The function returns void because ASSERT_NE needs that, and a failed assertion leaves only
    // this helper, not the test that called it.
    void type(const std::string& name) {
        quor::vyne::Data* box = data("Options/General/PlayerName");
        ASSERT_NE(box, nullptr);
        box->set(system, name.c_str());
    }
};

TEST_F(GeneralOptionsTest, APlayerNameLosesQuotesBackslashesAndLineBreaks) {
    // The first case consists solely of characters that are taken out, so nothing is left and it
    // ends like the empty name, with the default. In the third the quote is dropped and not
    // replaced, while the spaces and the full stop of the fourth stay.
    const struct {
        const char* given;
        const char* valid;
    } cases[] = {
        {"\"\\\r\n\"", "DEFAULT_PLAYER_NAME"},
        {"", "DEFAULT_PLAYER_NAME"},
        {"Jo\"hn", "John"},
        {"Sgt. Blue Sky", "Sgt. Blue Sky"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralOptions::makeValidPlayerName(c.given), c.valid) << c.given;

    page().setPlayerName("Al\\ice");
    EXPECT_EQ(page().getPlayerName(), "Alice");
    EXPECT_EQ(typed(), "Alice") << "the page's box shows the name";
    page().clearPlayerName();
    EXPECT_EQ(typed(), "");
    // A name that is too long is cut, not refused: of 300 characters the first 255 come back.
    type(std::string(300, 'x'));
    EXPECT_EQ(page().convertPlayerName(), std::string(255, 'x'));
}

TEST_F(GeneralOptionsTest, TheLoadTakesTheFirstPlayerNameLineWithANameThenRunsTheIndex) {
    engine.disk().add("Settings/GeneralOptions.con", "run Profiles/Player/GeneralOptions.con\n");
    // The first PlayerName line has nothing after the equals sign and is passed over, so Bob wins,
    // and Carl comes too late. The transparency line is an ordinary command, and 40 can reach the
    // page only when the index is run and in turn runs this script.
    engine.disk().add("Settings/Profiles/Player/GeneralOptions.con",
        "PlayerName=\r\n\r\nPlayerName=Bob\nPlayerName=Carl\ngame.setMinimapTransparency 40\n");
    EXPECT_TRUE(page().loadGeneralOptions());
    EXPECT_EQ(page().getPlayerName(), "Bob");
    EXPECT_EQ(page().getMinimapTransparency(), 40);

    // Without the profile's script the index is not run.
    options.profile->profile = "Other";
    // The index would now set 70, but the profile Other has no script. The load still reports
    // success, and the 40 from before shows that the index was left alone.
    engine.disk().add("Settings/GeneralOptions.con", "game.setMinimapTransparency 70\n");
    EXPECT_TRUE(page().loadGeneralOptions());
    EXPECT_EQ(page().getMinimapTransparency(), 40);
}

TEST_F(GeneralOptionsTest, OnlyAGameClientTakesTheConnectionTypesOneToFour) {
    // CTConnecting is what the fake game holds when nobody has set a type, so it stands for "not
    // told" in the table.
    const quor::gw::ConnectionType none = quor::gw::CTConnecting;
    const struct {
        int connection;
        quor::gw::ConnectionType type;
    } cases[] = {{0, none}, {1, quor::gw::CTModem56Kbps}, {2, quor::gw::CTCable128Kbps},
        {3, quor::gw::CTCable256Kbps}, {4, quor::gw::CTLanT1}, {5, none}};
    // The page stores the number whatever it is, even 0 and 5, and only the step to the game
    // checks the range. Case 5 follows case 4 and still expects CTConnecting, so each pass needs a
    // game that carries nothing over from the one before.
    for (const auto& c : cases) {
        FakeGame& client = playing(false, true);
        engine.run("game.setConnection " + std::to_string(c.connection));
        EXPECT_EQ(page().getConnection(), c.connection);
        EXPECT_EQ(client.connectionType, c.type) << c.connection;
        FakeGame& server = playing(true, false);
        page().setConnection(c.connection);
        EXPECT_EQ(server.connectionType, none) << "a server keeps its own";
    }
    // With no game at all the setter must still store the number, which getLineSpeed then gives
    // back unchanged.
    gameSlot.reset();
    page().setConnection(3);
    EXPECT_EQ(page().getLineSpeed(), 3);
}

TEST_F(GeneralOptionsTest, TheCrossHairIsKeptWithinTheByteAndTheMapGetsItsSwitches) {
    // Two steps act on these numbers: the command cuts fractions toward zero, so 128.9 becomes
    // 128, and the page then limits the result to 0..255, so 300 becomes 255 and -5 becomes 0.
    engine.run("game.setCrossHairColor 300 -5 128.9");
    // The getter returns a pointer to three floats, which are copied into a vector so that one
    // comparison covers them all.
    EXPECT_EQ(std::vector<float>(page().getCrossHairColor(), page().getCrossHairColor() + 3),
        (std::vector<float>{255.0f, 0.0f, 128.0f}));
    // The limited value, not the given -5, is also what the menu's data shows.
    EXPECT_EQ(value("CrossHair/CrossHairGreen"), 0.0f);

    RecordingMap map;
    // The page finds the map through the root node. The map is a local of this test, so the
    // pointer is cleared again below before the map goes away.
    root.mapNode = &map;
    page().setMinimapTransparency(20);
    // Transparency is turned into opacity: 1 - 20 / 100 = 0.8.
    EXPECT_FLOAT_EQ(map.alpha, 0.8f);
    page().setStaticMinimap(true);
    EXPECT_TRUE(map.staticMap);
    root.mapNode = nullptr;
    page().setMinimapTransparency(50);
    EXPECT_EQ(value("Options/General/MinimapTransparency"), 50.0f) << "kept without a map";
}

TEST_F(GeneralOptionsTest, TheSharesFollowTheGameBeingStarted) {
    // Four different numbers, so that a getter reading the wrong one of the four settings gives a
    // wrong result.
    page().setSkirmishPercentageOfBots(50);
    page().setSkirmishPercentageOfCpu(30);
    page().setCampaignPercentageOfBots(80);
    page().setCampaignPercentageOfCpu(10);
    // State 0 picks the skirmish shares. The page's own getters return fractions, 50 becoming 0.5,
    // while the getter on menuPages returns the whole percentage.
    root.startingGame = 0;
    EXPECT_FLOAT_EQ(page().getPercentageOfBots(), 0.5f);
    EXPECT_FLOAT_EQ(page().getPercentageOfCpu(), 0.3f);
    EXPECT_EQ(quor::gw::menuPages->getPercentageOfBots(), 50);
    // Every state tried here other than 0, the negative one included, picks the campaign shares.
    for (int state : {1, 4, -1}) {
        root.startingGame = state;
        EXPECT_FLOAT_EQ(page().getPercentageOfBots(), 0.8f) << state;
        EXPECT_FLOAT_EQ(page().getPercentageOfCpu(), 0.1f) << state;
    }
}

TEST_F(GeneralOptionsTest, ToolTipsOnNameTheirKeyAndOffFadeTheText) {
    // The published data refer to these locals, so what the page writes lands here. The time
    // starts at 12 and the fade at false so that switching off has to change both.
    bool shown = true, fade = false;
    float time = 12.0f;
    quor::gw::menu::MenuPublisher publish(system);
    publish.data<quor::vyne::BoolRefData>("ToolTip", "ShowToolTip", &shown);
    publish.data<quor::vyne::FloatRefData>("ToolTip", "ToolTipTime", &time);
    publish.data<quor::vyne::BoolRefData>("ToolTip/Text", "FadeToolTipText", &fade);

    engine.run("game.setToolTip 1");
    EXPECT_TRUE(page().getToolTip());
    // The last call logged must be the message to the hud, with the key T set between the two
    // texts.
    EXPECT_EQ(log.back(), "hud.enableToolTipText TOOLTIP_ON | T: TOOLTIP_TURN_OFF");
    EXPECT_TRUE(shown) << "switching on leaves the tip on show";

    engine.run("game.setToolTip 0");
    EXPECT_FALSE(page().getToolTip());
    EXPECT_FALSE(shown);
    // Switching off hides the tip, sets its remaining time to zero and marks the text for fading,
    // all in the one call.
    EXPECT_EQ(time, 0.0f);
    EXPECT_TRUE(fade);

    bool radio = false;
    publish.data<quor::vyne::BoolRefData>("Radio", "ShowRadioToolTip", &radio);
    page().setRadioToolTip(true);
    EXPECT_TRUE(radio);
    // The switch has to arrive in two places, the data that shows the radio tip and the value
    // menuPages hands out.
    EXPECT_TRUE(quor::gw::menuPages->getSavedRadioToolTip());
}

TEST_F(GeneralOptionsTest, ASaveFromTheMenuConfirmsAndOneFromCodeDoesNotNorNests) {
    EXPECT_TRUE(call("Options/General/SaveGeneralOptions"));
    // The save made through the menu's function leaves 3 here, and the save from code further down
    // leaves 0.
    EXPECT_EQ(confirmText, 3);
    EXPECT_EQ(file("Settings/GeneralOptions.con"), "rem ** Player **\nrun Profiles/Player/GeneralOptions.con\n");

    // With a game, the reload's colour line saves from code again: inside the first save that does nothing.
    playing(false, true);
    // Setting the colour is itself what triggers the save from code; no save is called for here.
    page().setRadioToolTipColor(0.25f, 0.5f, 1.0f);
    EXPECT_EQ(confirmText, 0);
    // The mark must be cleared once the outer save ends. If it stayed set, later saves would count
    // as nested and do nothing.
    EXPECT_FALSE(quor::gw::menuPages->getSavingGeneralOptions());
    EXPECT_NE(file("Settings/Profiles/Player/GeneralOptions.con").find("game.setRadioToolTipColor 0.25 0.5 1\n"),
        std::string::npos);

    // A name typed while a game starts renames the player in the game.
    root.startingGame = 2;
    type("Newcomer");
    // The save takes the name out of the box, so it reaches both the running game, as a command,
    // and the page, without a call to setPlayerName.
    quor::gw::menuPages->saveGeneralOptionsFromCode();
    EXPECT_NE(std::find(log.begin(), log.end(), "game.changePlayerName Newcomer"), log.end());
    EXPECT_EQ(page().getPlayerName(), "Newcomer");
}

TEST_F(GeneralOptionsTest, TheScriptOfAFixtureUnderDefaultGoesToCustom) {
    options.profile->profile = "Default";
    engine.disk().add("Settings/Profiles/Default/GeneralOptions.con", "game.setConnection 1\n");
    page().setPlayerName("Sgt Blue");
    page().setCrossHairColor(255, 128, 0);
    page().setToolTip(true);
    page().saveGeneralOptions();
    EXPECT_EQ(options.profile->profile, "Custom");
    // The Default script must stay as it was, since the defaults are read from it later in this
    // test.
    EXPECT_EQ(file("Settings/Profiles/Default/GeneralOptions.con"), "game.setConnection 1\n");
    // The whole text is compared, so the order of the lines counts and a new setting needs its
    // line here. Settings not made above appear with their starting values; the connection is 2
    // and not 1, which shows that saving does not read the Default script. The quotes keep a name
    // with a space, and an empty address, as one argument.
    EXPECT_EQ(file("Settings/Profiles/Custom/GeneralOptions.con"),
        "rem *** Generated ***\n\n"
        "game.setPlayerName \"Sgt Blue\"\n"
        "game.setConnection 2\n"
        "game.setToolTip 1\n"
        "game.setRadioToolTip 0\n"
        "game.setCrossHairColor 255 128 0\n"
        "game.setStaticMinimap 1\n"
        "game.setMinimapTransparency 20\n"
        "game.setSkirmishPercentageOfBots 100\n"
        "game.setSkirmishPercentageOfCpu 20\n"
        "game.setCampaignPercentageOfBots 100\n"
        "game.setCampaignPercentageOfCpu 20\n"
        "game.setDefaultIp \"\" 14567\n"
        "game.setRadioToolTipColor 0.7 0.7 0.7\n"
        "chat.setChatMessageSize 0\n"
        "chat.setGameInfoMessageSize 0\n"
        "chat.setKillMessageSize 0\n"
        "chat.setOldChatListStyle 0\n"
        "chat.setOldChatListHistory 0\n"
        "chat.setIgnoreRadioText 0\n"
        "chat.setIgnoreRadioAudio 0\n"
        "chat.setTimeUntilMessageRemoved 0\n");

    // Defaults read the Default profile's script and store it in the current one.
    EXPECT_TRUE(call("Options/General/DefaultGeneralOptions"));
    // The connection goes from 2 to the 1 in the Default script, while Custom remains the current
    // profile.
    EXPECT_EQ(page().getConnection(), 1);
    EXPECT_NE(file("Settings/Profiles/Custom/GeneralOptions.con").find("game.setConnection 1\n"), std::string::npos);
    EXPECT_EQ(file("Settings/GeneralOptions.con"), "rem ** Custom **\nrun Profiles/Custom/GeneralOptions.con\n");
}

TEST_F(GeneralOptionsTest, AwkwardValuesReadBackThroughTheCommands) {
    // The values sit at the edges: an apostrophe and spaces in the name, both ends of the ranges,
    // and floats that need eight digits or an exponent to survive being written as text.
    const char* lines[] = {
        "game.setPlayerName \"O'Neil of the 3rd\"",
        "game.setConnection 4",
        "game.setToolTip 1",
        "game.setRadioToolTip 1",
        "game.setCrossHairColor 0 255 17",
        "game.setStaticMinimap 0",
        "game.setMinimapTransparency 100",
        "game.setSkirmishPercentageOfBots 0",
        "game.setSkirmishPercentageOfCpu 100",
        "game.setCampaignPercentageOfBots 7",
        "game.setCampaignPercentageOfCpu 99",
        "game.setRadioToolTipColor 0.1 0.33333334 1e-07",
    };
    // An empty reply means that the command was known and its arguments were accepted.
    for (const char* line : lines)
        EXPECT_EQ(engine.run(line), "") << line;
    page().saveGeneralOptions();
    const std::string saved = file("Settings/Profiles/Player/GeneralOptions.con");

    // Every value changed, then the saved script read back.
    for (const char* line : {"game.setPlayerName Else", "game.setConnection 1", "game.setToolTip 0",
             "game.setRadioToolTip 0", "game.setCrossHairColor 1 1 1", "game.setStaticMinimap 1",
             "game.setMinimapTransparency 5", "game.setSkirmishPercentageOfBots 5",
             "game.setSkirmishPercentageOfCpu 5", "game.setCampaignPercentageOfBots 5",
             "game.setCampaignPercentageOfCpu 5", "game.setRadioToolTipColor 5 5 5"})
        engine.run(line);
    // Each value set just before differs from the one saved, so a setting that the script fails to
    // bring back shows up in the checks below.
    EXPECT_TRUE(call("Options/General/LoadGeneralOptions"));
    EXPECT_EQ(page().getPlayerName(), "O'Neil of the 3rd");
    EXPECT_EQ(page().getConnection(), 4);
    EXPECT_TRUE(page().getToolTip());
    EXPECT_TRUE(page().getRadioToolTip());
    EXPECT_EQ(std::vector<float>(page().getCrossHairColor(), page().getCrossHairColor() + 3),
        (std::vector<float>{0.0f, 255.0f, 17.0f}));
    EXPECT_FALSE(page().getStaticMinimap());
    EXPECT_EQ(page().getMinimapTransparency(), 100);
    EXPECT_EQ(value("Options/General/SkirmishPercentageOfBots"), 0.0f);
    EXPECT_EQ(value("Options/General/SkirmishPercentageOfCpu"), 100.0f);
    EXPECT_EQ(value("Options/General/CampaignPercentageOfBots"), 7.0f);
    EXPECT_EQ(value("Options/General/CampaignPercentageOfCpu"), 99.0f);
    // Exact comparison is right here, because the text written has to read back as the very same
    // float.
    EXPECT_EQ(std::vector<float>(page().getRadioToolTipColor(), page().getRadioToolTipColor() + 3),
        (std::vector<float>{0.1f, 0.33333334f, 1e-07f}));
    // Neither the changed values nor the load may have altered the script on disk.
    EXPECT_EQ(file("Settings/Profiles/Player/GeneralOptions.con"), saved);
}

TEST_F(GeneralOptionsTest, ANameTypedIntoThePagesBoxAndSavedIsStored) {
    quor::vyne::GwEditNode box;
    // The edit node works directly on the page's own name data. The cast gives null if that data
    // is not a string, and the assertion then ends the test before the box is used.
    box.text = dynamic_cast<quor::vyne::StringData*>(data("Options/General/PlayerName"));
    ASSERT_NE(box.text, nullptr);
    quor::vyne::Rectangle rect;
    rect.position = {100, 100};
    rect.size = {200, 20};
    quor::vyne::Mode mode{quor::vyne::Mode::NORMAL, quor::vyne::Mode::NORMAL, false};
    // The point 101, 110 lies inside the rectangle, which spans 100 to 300 across and 100 to 120
    // down, so the press lands on the box before any character is sent.
    system.pointerPosition() = {101, 110};
    box.onButtonPress(system, rect, mode, quor::vyne::Button::SELECT, 1, 1);
    for (char c : std::string("Sgt Blue"))
        box.onUnicodePress(system, rect, mode, static_cast<unsigned char>(c), 1, 1);
    EXPECT_TRUE(call("Options/General/SaveGeneralOptions"));
    EXPECT_EQ(page().getPlayerName(), "Sgt Blue");
    // The position found must equal the length of the header, so the name has to be the first line
    // after it. A missing line gives npos and fails too.
    EXPECT_EQ(file("Settings/Profiles/Player/GeneralOptions.con").find("game.setPlayerName \"Sgt Blue\"\n"),
        std::string("rem *** Generated ***\n\n").size());
}

}  // namespace
}  // namespace tarvos::test
