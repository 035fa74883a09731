// The message lines: their sections in the one list, lines that leave for the console, the quiet time, the chat
// settings with their refusals, and the notices beside the list.
#include "tests/game/menu/hud/RootMenuParts.h"

namespace tarvos::test {
namespace {

using quor::gw::MessageLines;
using quor::vyne::GwListBoxData;

using MessageLinesTest = RootMenuParts;

TEST_F(MessageLinesTest, TheSectionsTakeTheirRowsAndAFullSectionSendsItsOldestLineToTheConsole) {
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getNumberOfRows(), 15);
    // The sections hold three kill lines, two game lines and four chat lines, with a blank row
    // after each of the first two: 3 + 1 puts the game lines at row 4, and 4 + 2 + 1 puts the chat
    // at row 7.
    EXPECT_EQ(lines.getRowStart(MessageLines::KillSection), 0);
    EXPECT_EQ(lines.getRowStart(MessageLines::GameInfoSection), 4);
    EXPECT_EQ(lines.getRowStart(MessageLines::ChatSection), 7);
    // A divider's place is 17 plus 14 for each row below its section's start: 17 for row 0, 73 for
    // row 4 and 115 for row 7. The bottom divider therefore belongs to the kills and the top one
    // to the chat.
    EXPECT_EQ(intVariable("Chat/Divider/BottomRowY"), 17);
    EXPECT_EQ(intVariable("Chat/Divider/MiddleRowY"), 73);
    EXPECT_EQ(intVariable("Chat/Divider/TopRowY"), 115);

    for (const wchar_t* kill : {L"k1", L"k2", L"k3"})
        lines.outputKillMessage(kill, nullptr, 0);
    lines.outputGameInfoMessage(L"g1", 0);
    lines.outputGameInfoMessage(L"g2", 0);
    for (const wchar_t* chat : {L"c1", L"c2", L"c3", L"c4", L"c5"})
        lines.outputChatMessage(chat, nullptr, 0);
    EXPECT_EQ(printed(), CallLog{"c1"}) << "the fifth chat line drops the first";
    // Rows 3 and 6 are the blank separators, and the last four rows lie past the chat section. The
    // chat moved up by one when its first line left.
    const char* expected[] = {"k1", "k2", "k3", "", "g1", "g2", "", "c2", "c3", "c4", "c5", "", "", "", ""};
    for (int row = 0; row < 15; ++row)
        EXPECT_EQ(text(row), expected[row]) << "row " << row;
    EXPECT_EQ(intVariable("Chat/Divider/TopRowHeight"), 56);
    EXPECT_EQ(intVariable("Chat/Divider/MiddleRowHeight"), 28);
    EXPECT_EQ(rootLog, CallLog{}) << "the HUD was initialised";
}

TEST_F(MessageLinesTest, AQuietSectionDropsItsOldestLineAndANewLineRestartsItsTime) {
    lines.outputKillMessage(L"k1", nullptr, 0);
    lines.outputKillMessage(L"k2", nullptr, 0);
    lines.outputChatMessage(L"c1", nullptr, 0);
    // Each section has its own quiet clock with a limit of 5 seconds by default. The third kill
    // line restarts the clock of the kills alone, so the next step brings the chat to 5.5 and the
    // kills to 2.5.
    lines.updateMessages(3.0f);
    lines.outputKillMessage(L"k3", nullptr, 0);
    lines.updateMessages(2.5f);
    EXPECT_EQ(printed(), CallLog{"c1"}) << "the chat section was quiet for 5.5 s, the kills for 2.5 s";
    EXPECT_EQ(lines.getMessageCount(MessageLines::KillSection), 3);
    EXPECT_EQ(lines.getMessageCount(MessageLines::ChatSection), 0);
    EXPECT_EQ(intVariable("Chat/Divider/TopRowHeight"), 0);
    // The kills are now quiet for 5.1 seconds and lose one line, not the whole section; the other
    // two move up.
    lines.updateMessages(2.6f);
    EXPECT_EQ(printed(), CallLog{"k1"});
    EXPECT_EQ(text(0), "k2");
    EXPECT_EQ(text(2), "");
}

TEST_F(MessageLinesTest, ColoursPicturesAndDropsFollowTheSideTheBuddyAndTheIgnoreList) {
    lines.setAxisRadioColor({0.25f, 0.5f, 0.75f});
    // Side 1 gets the axis flag in column 0 and the axis radio colour for the text in column 1.
    // The colour is set without an alpha, which reads back as 1.
    lines.outputGameInfoMessage(L"captured", 1);
    const int row = lines.getRowStart(MessageLines::GameInfoSection);
    ASSERT_TRUE(list->isPicture(0, row));
    EXPECT_EQ(list->getPicture(0, row), system.pictureHandle("axisFlag.tga"));
    EXPECT_EQ(list->getPictureWidth(0, row), 16.0f);
    EXPECT_EQ(list->getPictureHeight(0, row), 16.0f);
    EXPECT_EQ(list->getPictureXoffset(0, row), 0.0f);
    EXPECT_EQ(list->getPictureYoffset(0, row), 11.0f);
    float r, g, b, a;
    list->getColor(1, row, &r, &g, &b, &a);
    EXPECT_EQ((std::vector<float>{r, g, b, a}), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));

    // The sender's id is 5. Being a buddy outranks the side, so the line is green although side 1
    // has a colour of its own.
    map.buddies = {5};
    lines.outputKillMessage(L"Kim got one", &other, 1);
    list->getColor(1, 0, &r, &g, &b, &a);
    EXPECT_EQ((std::vector<float>{r, g, b}), (std::vector<float>{0, 1, 0})) << "a buddy is green on any side";

    sound.soundObjectsParse = true;
    sound.scripts.insert("tarvos/Game/GamePlay.ssc");
    // The crackle is patch 5, so the script needs six patches for that index to exist. The sound
    // log is cleared after the start-up so that the play call stands alone.
    sound.patches["tarvos/Game/GamePlay.ssc"].resize(6);
    voice.initSound();
    soundLog.clear();
    lines.outputChatMessage(L"heard", &other, 2);
    EXPECT_EQ(text(lines.getRowStart(MessageLines::ChatSection)), "heard");
    EXPECT_EQ(soundLog, CallLog{"tarvos/Game/GamePlay.ssc patch 5 play"}) << "the crackle";
    soundLog.clear();
    // Player 5 is still a buddy here, and the ignore list wins: neither the line nor its sound
    // gets through.
    ignore.addToIgnoreList(5);
    lines.outputChatMessage(L"ignored", &other, 2);
    EXPECT_EQ(lines.getMessageCount(MessageLines::ChatSection), 1);
    EXPECT_EQ(soundLog, CallLog{}) << "no crackle either";
}

TEST_F(MessageLinesTest, TheOldStyleSharesRowsFromZeroAndRefusesTheSectionSizes) {
    lines.setOldChatListStyle(true);
    EXPECT_EQ(printed(), CallLog{"Switching to old chatlist style!"});
    lines.outputKillMessage(L"kill", nullptr, 0);
    lines.outputChatMessage(L"chat", nullptr, 0);
    lines.outputGameInfoMessage(L"info", 0);
    // In this style the lines stand in order of arrival, with no sections and no blank rows
    // between them.
    EXPECT_EQ(text(0), "kill");
    EXPECT_EQ(text(1), "chat");
    EXPECT_EQ(text(2), "info");
    // Three lines plus six make nine, one more than the default history of eight, so the oldest
    // line goes to the console whatever its kind.
    for (int i = 0; i < 6; ++i)
        lines.outputRadioMessage(L"radio", nullptr, 0);
    EXPECT_EQ(printed(), CallLog{"kill"}) << "eight lines by default";
    // A chat size of 3 would fit the section limits; it is the style that refuses it, and the size
    // stays at 4.
    EXPECT_FALSE(lines.setChatMessageSize(3));
    EXPECT_EQ(printed(), CallLog{"Error: You are using the old chat list style!"});
    EXPECT_EQ(lines.getChatMessageSize(), 4);
}

TEST_F(MessageLinesTest, RefusedSettingsChangeNothingAndAcceptedOnesSaveOnlyWhileAGameExists) {
    struct Refusal {
        int chat, gameInfo, kill;
        const char* message;
    };
    // The three sizes may add up to 12 at most: 5 + 4 + 4 is 13. The second row fits the total but
    // has a section without a line.
    const Refusal refusals[] = {
        {5, 4, 4, "Error: Value to high! Total number of lines may not be higher than: 12"},
        {0, 4, 4, "Error: Each value must be at least 1!"},
    };
    for (const Refusal& r : refusals) {
        EXPECT_FALSE(lines.setChatHistory(r.chat, r.gameInfo, r.kill));
        EXPECT_EQ(printed(), CallLog{r.message});
    }
    EXPECT_FALSE(lines.setKillMessageSize(0));
    EXPECT_EQ(printed(), CallLog{"Error: Value must be at least 1!"});
    // A single size is checked together with the two that stay: 4 chat lines, 2 game lines and 7
    // kill lines make 13.
    EXPECT_FALSE(lines.setKillMessageSize(7));
    EXPECT_EQ(printed(), CallLog{"Error: Value to high! Total number of lines may not be higher than: 12"});
    // The defaults 4, 2 and 3 add up to the 9 reported, which proves that no refused call stored
    // part of its values.
    EXPECT_EQ(lines.chatInfo(),
        "number of lines used: 9\nchat message history size: 4\ngameInfo message history size: 2\n"
        "kill message history size: 3\n");

    struct Quiet {
        float given, stored;
    };
    // Times are not refused but brought into the range from 1 to 10 seconds, and a value inside it
    // is kept as given.
    for (const Quiet& q : {Quiet{0.5f, 1.0f}, Quiet{20.0f, 10.0f}, Quiet{10.5f, 10.0f}, Quiet{2.5f, 2.5f}}) {
        lines.setTimeUntilMessageRemoved(q.given);
        EXPECT_EQ(lines.getTimeUntilMessageRemoved(), q.stored);
    }
    EXPECT_EQ(pagesLog, CallLog{}) << "no game: nothing saved";

    gameSlot.set(game.get());
    lines.setIgnoreRadioAudioAndText(true);
    EXPECT_EQ(lines.getIgnoreRadioAudioAndText(), "ignore radio text: 1\nignore radio audio: 1\n");
    // The sizes 6, 3 and 3 reach the limit of 12 exactly and are accepted. The chat then starts at
    // row 3 + 1 + 3 + 1 = 8.
    EXPECT_TRUE(lines.setChatHistory(6, 3, 3));
    EXPECT_EQ(lines.getRowStart(MessageLines::GameInfoSection), 4);
    EXPECT_EQ(lines.getRowStart(MessageLines::ChatSection), 8);
    EXPECT_EQ(intVariable("Chat/Divider/TopRowY"), 14 * 8 + 17);
    EXPECT_EQ(lines.getChatMessageSize(), 6);
    EXPECT_EQ(pagesLog.size(), 4u) << "the radio switches and the three sizes";
}

TEST_F(MessageLinesTest, ClearingForANewGameEmptiesWithoutConsoleOutputAndResetsTheStyleDefaults) {
    lines.setOldChatListStyle(true);
    lines.setOldChatListHistory(12);
    lines.setTimeUntilMessageRemoved(9.0f);
    lines.outputKillMessage(L"kill", nullptr, 0);
    lines.outputServerMessage("vote passed");
    // Reading the console output also empties it. This drops the line about the style switch, so
    // the next check sees just what clearing prints.
    printed();
    lines.clearMessages();
    EXPECT_EQ(printed(), CallLog{});
    EXPECT_EQ(list->getNumberOfRows(), 15);
    EXPECT_EQ(text(0), "");
    // Clearing does more than empty the rows: it returns to the section style, the history of 8
    // and the quiet time of 5 seconds.
    EXPECT_FALSE(lines.getOldChatListStyle());
    EXPECT_EQ(lines.getOldChatListHistory(), 8);
    EXPECT_EQ(lines.getTimeUntilMessageRemoved(), 5.0f);
    EXPECT_EQ(textVariable("Chat/ChatBox"), "");
    EXPECT_FALSE(
        static_cast<quor::vyne::Data*>(system.findNamedObject("ServerMessage/ShowServerMessage"))->value(system));
}

TEST_F(MessageLinesTest, TheDedicatedServerShowsNoLinesAndAbsentNoticesClearToNothing) {
    setupFake.dedicated = true;
    lines.outputChatMessage(L"hello", nullptr, 0);
    lines.outputServerMessage("server");
    lines.outputLocalKillMessage(L"you died");
    EXPECT_EQ(text(lines.getRowStart(MessageLines::ChatSection)), "");
    // The chat line is not merely hidden: it is not counted either, so it can never time out to
    // the console.
    EXPECT_EQ(lines.getMessageCount(MessageLines::ChatSection), 0);
    auto* shown = static_cast<quor::vyne::Data*>(system.findNamedObject("Pause/ShowPauseMessage"));
    lines.clearPauseMessage();
    EXPECT_FALSE(shown->value(system));
    lines.outputPauseMessage();
    EXPECT_FALSE(shown->value(system)) << "the pause did not ask for its message";
    // The dedicated flag is still set, so the pause notice does not depend on it; what decides is
    // whether the pause asks for its message.
    setupFake.pauseShowMessage = true;
    lines.outputPauseMessage();
    EXPECT_TRUE(shown->value(system));
    EXPECT_EQ(quor::gw::menu::get(system,
                  static_cast<quor::vyne::Data*>(system.findNamedObject("Pause/PauseStatusMessage"))),
        "GAME_PAUSE");
}

TEST_F(MessageLinesTest, TheFirstLineInitialisesTheHudAndTheServerMessageTimesOutToTheConsole) {
    // With the HUD not yet set up, the first line must do it before it can be shown. The log holds
    // the call once, and the line is still written to row 0.
    root.hudInitialised = false;
    lines.debugOutputMessage("debug kill", 4);
    EXPECT_EQ(rootLog, CallLog{"menu.initHud"});
    EXPECT_TRUE(root.hudInitialised);
    EXPECT_EQ(text(0), "debug kill");
    // The second argument selects where a debug line goes: 4 put the first one among the kills,
    // while 5 adds nothing to the chat.
    lines.debugOutputMessage("nothing", 5);
    EXPECT_EQ(lines.getMessageCount(MessageLines::ChatSection), 0);

    lines.outputServerMessage("map vote");
    // Timing out moves the notice: its text is printed to the console and the variable that
    // displayed it is left empty.
    EXPECT_TRUE(lines.timeOutServerMessage());
    EXPECT_EQ(printed(), CallLog{"map vote"});
    EXPECT_EQ(quor::gw::menu::get(system,
                  static_cast<quor::vyne::Data*>(system.findNamedObject("ServerMessage/ServerMessage"))),
        "");
}

}  // namespace
}  // namespace tarvos::test
