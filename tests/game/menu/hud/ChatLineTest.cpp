// The chat line: a frame's keys and typed characters into the open edit box, sending through the game client or
// server with the local echo, the loading screen's hold, and the ignore list.
#include "game/menu/widgets/GwEditData.h"
#include "io/console/InputHandler.h"
#include "tests/game/menu/hud/RootMenuParts.h"

namespace tarvos::test {
namespace {

using quor::gw::ChatLine;
using quor::gw::MessageLines;
using quor::tal2::io::InputHandler;

// Characters typed into the console key ring, as the window message handler puts them.
void type(const std::string& characters) {
    // Appends at the tail and raises the count, as the reader relies on both. Nothing checks for a
    // full ring, so a test must not type 256 characters or more without a frame to read them.
    for (char c : characters) {
        InputHandler::mConsoleBuffer[InputHandler::mTail] = c;
        InputHandler::mTail = (InputHandler::mTail + 1) % 256;
        ++InputHandler::mNumConsoleKeys;
    }
}

class ChatLineTest : public RootMenuParts {
protected:
    ChatLineTest() {
        // The key ring is static and outlives the test object. It is emptied here and in the
        // destructor, so no test reads characters left by another.
        InputHandler::mHead = InputHandler::mTail = InputHandler::mNumConsoleKeys = 0;
        gameSlot.set(game.get());
    }
    ~ChatLineTest() override { InputHandler::mHead = InputHandler::mTail = InputHandler::mNumConsoleKeys = 0; }

    void write(const std::string& text) { quor::gw::menu::set(system, chatBox, text); }
    int chatRow() const { return lines.getRowStart(MessageLines::ChatSection); }
    // Marks each input as mapped and gives it the full value 1, so that it reads as held down
    // during the frame.
    quor::tal2::io::GameInput pressed(std::initializer_list<int> ids) {
        quor::tal2::io::GameInput input;
        for (int id : ids) {
            input.setInputIsMapped(id, true);
            input.setInput(id, 1.0f);
        }
        return input;
    }
};

TEST_F(ChatLineTest, TheTwoEditDataArePublishedAndPaintNothingThemselves) {
    for (const char* name : {"Chat/SayAllData", "Chat/SayTeamData"}) {
        auto* data = dynamic_cast<quor::vyne::GwEditData*>(system.findNamedObject(name));
        ASSERT_TRUE(data) << name;
        EXPECT_TRUE(data->notPainting()) << name;
    }
}

TEST_F(ChatLineTest, OpeningLocksTheBoxAndSetsTheApplicationsFlagButNotWhileTheLoadingTextShows) {
    // While the loading text shows, the opening is dropped, not put off: nothing is locked, and
    // the box has to be opened again afterwards.
    menus.loadingText = true;
    chat.enableSayAllChatBox();
    EXPECT_FALSE(chat.isChatBoxOpen());
    EXPECT_EQ(log, CallLog{});
    menus.loadingText = false;
    chat.enableSayAllChatBox();
    chat.enableSayTeamChatBox();
    // Opening the team box does not unlock the first one. Its say-all flag alone is cleared, and
    // that flag decides where a line goes.
    EXPECT_EQ(log, (CallLog{"all.setLocked 1", "team.setLocked 1"}));
    EXPECT_FALSE(chat.getChatBoxSayAll()) << "opening one clears the other";
    EXPECT_TRUE(chat.getChatBoxSayTeam());
    EXPECT_TRUE(setupFake.chatOpen);
}

TEST_F(ChatLineTest, AFrameSendsOneArrowAndTheCharactersButTheConsoleKeyAndTab) {
    chat.enableSayAllChatBox();
    log.clear();
    // Both arrows at once: one is passed on per frame, and left wins with button 5. Right is seen
    // as button 7 when it is held alone.
    auto input = pressed({quor::tal2::io::GILeft, quor::tal2::io::GIRight});
    // Of the five characters two arrive as keys. The tab and the console key 167 are dropped, and
    // the backspace becomes button 15. Where char is signed, 167 is stored as 167 - 256 = -89, so
    // it has to be compared as an unsigned value.
    type(std::string("a\t") + static_cast<char>(167) + "b\b");
    EXPECT_FALSE(chat.handleChatInput(input, 167));
    EXPECT_EQ(log, (CallLog{"all.button 5", "all.key a", "all.key b", "all.button 15"}));
    log.clear();
    auto right = pressed({quor::tal2::io::GIRight});
    chat.handleChatInput(right, 167);
    EXPECT_EQ(log, CallLog{"all.button 7"});
}

TEST_F(ChatLineTest, ReturnSendsAndClosesAndASecondReturnSendsTheEmptyLineThroughTheTeam) {
    chat.enableSayAllChatBox();
    write("hello");
    log.clear();
    // Two returns in one frame. The first sends the line and closes the boxes, which clears both
    // flags, so the second takes the team branch with an empty box: no client call and no echo,
    // but the same clearing and unlocking once more.
    type("\r\r");
    quor::tal2::io::GameInput none;
    EXPECT_TRUE(chat.handleChatInput(none, 167));
    EXPECT_EQ(log, (CallLog{"client.sayAll hello", "all.clear", "team.clear", "all.setLocked 0", "team.setLocked 0",
                       "all.clear", "team.clear", "all.setLocked 0", "team.setLocked 0"}));
    EXPECT_FALSE(chat.isChatBoxOpen());
    EXPECT_FALSE(setupFake.chatOpen);
    EXPECT_EQ(quor::gw::menu::get(system, chatBox), "");
    EXPECT_EQ(text(chatRow()), "Pat: hello") << "the client's echo";
    EXPECT_EQ(text(chatRow() + 1), "");
}

TEST_F(ChatLineTest, TheLocalEchoFollowsTheTeamAndTheIgnoreListAndAnEmptyLineShowsNothing) {
    struct Case {
        const char* what;
        int team;
        bool all;
        bool ignoreSelf;
        const char* text;
        const char* sent;  // null: nothing
        const char* shown;
    };
    // Sending and showing are decided apart: ignoring himself still sends the line but hides the
    // echo, and an empty line does neither. The team picks the label, and a team line from side 0
    // shows the bare name without its text.
    const Case cases[] = {
        {"all", 1, true, false, "hi", "client.sayAll hi", "Pat: hi"},
        {"axis team", 1, false, false, "go", "client.sayTeam go", "Pat [TEAM_CHAT_AXIS]: go"},
        {"allied team", 2, false, false, "go", "client.sayTeam go", "Pat [TEAM_CHAT_ALLIES]: go"},
        {"no side", 0, false, false, "go", "client.sayTeam go", "Pat"},
        {"ignoring himself", 1, true, true, "hi", "client.sayAll hi", ""},
        {"empty", 1, true, false, "", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case: the echo must land on the first chat row again, and an ignored
        // id 3 must not carry over.
        lines.clearMessages();
        ignore.removeFromIgnoreList(3);
        if (c.ignoreSelf)
            ignore.addToIgnoreList(3);
        local.team = c.team;
        log.clear();
        write(c.text);
        if (c.all)
            chat.sayAll();
        else
            chat.sayTeam();
        EXPECT_EQ(log, c.sent ? CallLog{c.sent} : CallLog{});
        EXPECT_EQ(text(chatRow()), c.shown);
    }
}

TEST_F(ChatLineTest, AServerSaysTheLineAsItsPlayerAndTheLoadingTextHoldsEverything) {
    game->isClient = false;
    game->isServer = true;
    write("all");
    chat.sayAll();
    write("team");
    chat.sayTeam();
    // Without a local player the server speaks as -1. The team line after it has no player whose
    // team could hear it and adds no call to the log.
    root.localPlayer = nullptr;
    chat.sayAll("console");
    chat.sayTeam();
    EXPECT_EQ(log, (CallLog{"game.say 3 all 0 0", "game.say 3 team 1 0", "game.say -1 console 0 0"}));
    EXPECT_EQ(lines.getMessageCount(MessageLines::ChatSection), 0) << "the server shows its lines itself";

    log.clear();
    // The hold covers both forms, the text passed in and the text typed into the box.
    menus.loadingText = true;
    chat.sayAll("held");
    write("typed");
    chat.sayAll();
    EXPECT_EQ(log, CallLog{});
}

TEST_F(ChatLineTest, TheIgnoreListRefusesStrangersAndRepeatsAndForgetsWhoLeft) {
    // The first call is accepted silently, the second is refused as a repeat and 9 as unknown.
    // Kim, added last with id 5, then leads the listing.
    ignore.addToIgnoreList(3);
    ignore.addToIgnoreList(3);
    ignore.addToIgnoreList(9);
    ignore.addToIgnoreList(5);
    EXPECT_EQ(printed(), (CallLog{"Error: Player is already ignored!", "Error: Could not locate player: 9"}));
    EXPECT_EQ(ignore.ignoreList(), "id: 5 name: Kim\nid: 3 name: Pat\n");
    players.players.clear();
    // The listing itself removes the entries whose players are gone, so the two lookups after it
    // find nothing.
    EXPECT_EQ(ignore.ignoreList(), "");
    EXPECT_FALSE(ignore.isInIgnoreList(3)) << "emptied";
    EXPECT_FALSE(ignore.isInIgnoreList(5));
}

TEST_F(ChatLineTest, TheKeyRingWrapsAt256AndAZeroByteEndsTheFrame) {
    chat.enableSayTeamChatBox();
    // Starts at the last slot: x goes to 255, the tail wraps to (255 + 1) % 256 = 0, y goes there
    // and the tail ends at 1. The reading side has to wrap the same way to find y.
    InputHandler::mHead = InputHandler::mTail = 255;
    type("xy");
    EXPECT_EQ(InputHandler::mTail, 1);
    log.clear();
    quor::tal2::io::GameInput none;
    chat.handleChatInput(none, 167);
    EXPECT_EQ(log, (CallLog{"team.key x", "team.key y"}));
    // Built from a std::string, because a plain literal would end at the zero byte and q would not
    // reach the ring.
    type(std::string("p") + '\0' + "q");
    log.clear();
    chat.handleChatInput(none, 167);
    EXPECT_EQ(log, CallLog{"team.key p"});
    chat.handleChatInput(none, 167);
    EXPECT_EQ(log, (CallLog{"team.key p", "team.key q"})) << "the next frame goes on after it";
}

}  // namespace
}  // namespace tarvos::test
