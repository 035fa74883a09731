// Chat, say and radio on the server: who a line or a call reaches, how the host's screen or the server
// console shows it, and the lines the remote console's log service hands out once.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeEventLogger.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/net/server/PlayingFixture.h"
#include "tests/support/BuildVariant.h"

#include "game/api/ChatMessage.h"
#include "game/api/GwMenu.h"
#include "game/api/IHudManager.h"
#include "game/net/LogService.h"
#include "game/net/events/ChatEvents.h"

#include <cstring>

namespace tarvos::test::chat_radio {
namespace {

using namespace quor::gw;

// The host's chat window as narrow lines: "chat <team> <text>" (the text's characters below 256 as bytes,
// others as '#') and "server <text>".
struct ChatMenu : FakeGwMenu {
    // Narrowing this way keeps the expected strings plain bytes: a widened 0xF6 comes back as the
    // same byte, while a character above 255 turns into '#', which shows that it was really
    // widened.
    void outputChatMessage(const std::wstring& text, quor::tal2::world::IPlayer*, int team) override {
        std::string narrow;
        for (wchar_t c : text)
            narrow += c < 256 ? static_cast<char>(c) : '#';
        shown.push_back("chat " + std::to_string(team) + " " + narrow);
    }
    void outputServerMessage(const std::string& text) override { shown.push_back("server " + text); }
    CallLog shown;
};

// Puts three joined clients and one still joining on a server: Anna, Bert and Dora on team 1, Carl
// on team 2. Each connection's fake managers record the texts and events sent to it, so a test
// reads what a client received by its id.
class ChatRadio : public PlayingFixture {
protected:
    ChatRadio() {
        std::list<std::string> drained;
        // Handing out lines also empties the log service, so a test that reads it finds only its
        // own lines.
        logService.handleMessage({}, drained);
        anna = joined(addTeamPlayer("Anna", 1, 1, true));
        bert = joined(addTeamPlayer("Bert", 2, 1, true));
        carl = joined(addTeamPlayer("Carl", 3, 2, true));
        // Dora has a connection and a player but is never marked as joined. Being on Anna's team,
        // she would receive both team and global lines if that mark were ignored.
        dora = addTeamPlayer("Dora", 4, 1, true);
        server->parts().connections.add(4)->setPlayer(dora);  // still joining
    }
    // Runs before the base fixture is torn down, so no player still refers to a vehicle by then.
    ~ChatRadio() override {
        for (GWPlayer* player : {anna, bert, carl, dora})
            player->setVehicle(nullptr, -1);
    }
    // The connection takes the player's id, which is why the tests can use one number for the
    // speaker, the client and the recorded messages.
    GWPlayer* joined(GWPlayer* player) {
        ClientConnection* connection = server->parts().connections.add(player->getId());
        connection->setJoined(true);
        connection->setPlayer(player);
        return player;
    }
    // The cast relies on this fixture's connections being given fake managers, and the id must
    // belong to a connection added before.
    FakeStringManager& chatOf(int id) {
        return *static_cast<FakeStringManager*>(server->parts().connections.getClient(id)->getStringManager());
    }
    std::vector<std::string> textsOf(int id) { return chatOf(id).messages; }
    FakeGameEventManager& eventsOf(int id) {
        return *static_cast<FakeGameEventManager*>(server->parts().connections.getClient(id)->getGameEventManager());
    }
    // The text is copied by its length, with neither a terminator nor a bounds check, so it must
    // fit into mText. The flags keep their defaults unless the test sets them.
    static ChatMessage message(int playerId, SayTarget target, const std::string& text) {
        ChatMessage m;
        m.mPlayerId = playerId;
        m.mTarget = target;
        std::memcpy(m.mText.data(), text.data(), text.size());
        m.mLength = static_cast<int>(text.size());
        return m;
    }
    // A failed assertion here leaves only this helper and not the test that called it.
    void seat(GWPlayer* player, const quor::tal2::Pos3& at) { ASSERT_TRUE(player->setVehicle(object(at), 0)); }

    ChatMenu menu;
    ScopedSlot<GwMenu*> menuSlot{gwMenu, &menu};
    GWPlayer *anna = nullptr, *bert = nullptr, *carl = nullptr, *dora = nullptr;
};

TEST_F(ChatRadio, ATeamLineReachesTheJoinedTeamMatesAndTheServerConsoleNamesItsScope) {
    struct Case {
        SayTarget target;
        std::vector<std::string> bert, carl;
        const char* console;
    } cases[] = {{STTeam, {"hold"}, {}, "-- [Axis] Anna: hold\n"}, {STAll, {"hold"}, {"hold"}, "-- [Global] Anna: hold\n"}};
    for (const Case& c : cases) {
        // Emptied between the cases, since the recorded texts pile up and the second case expects
        // a single line.
        for (int id : {1, 2, 3, 4})
            chatOf(id).messages.clear();
        console.printed.clear();
        server->handleChatMessage(message(1, c.target, "hold"));
        EXPECT_TRUE(textsOf(1).empty()) << "never the sender";
        EXPECT_EQ(textsOf(2), c.bert);
        EXPECT_EQ(textsOf(3), c.carl);
        EXPECT_TRUE(textsOf(4).empty()) << "not a joining client";
        if (kServerBuild)
            EXPECT_EQ(console.printed, std::vector<std::string>{c.console});
        else
            EXPECT_TRUE(menu.shown.empty()) << "no local player to show it to";
    }
    // Carl is the only player on team 2, so this line has no receiver and serves to check the
    // other team's name on the console.
    server->handleChatMessage(message(3, STTeam, "go"));
    if (kServerBuild) {
        EXPECT_EQ(console.printed.back(), "-- [Allies] Carl: go\n");
    }
}

TEST_F(ChatRadio, AClientsLineIsItsPlayersOwnWhateverFlagsItClaims) {
    ChatMessage claimed = message(1, STAll, "I am the server");
    // Both flags are set as a client could set them; the copy that Bert gets must have them
    // cleared and carry the sender's id.
    claimed.mFromServer = claimed.mServerMessage = true;
    server->handleChatMessage(claimed);
    ASSERT_EQ(chatOf(2).queued.size(), 1u);
    EXPECT_FALSE(chatOf(2).queued[0].noSpeaker);
    EXPECT_FALSE(chatOf(2).queued[0].serverMessage);
    EXPECT_EQ(chatOf(2).queued[0].playerId, 1);
    EXPECT_TRUE(textsOf(1).empty());
    if (kServerBuild) {
        EXPECT_EQ(console.printed, std::vector<std::string>{"-- [Global] Anna: I am the server\n"});
    }
}

TEST_F(ChatRadio, TheServersOwnLines) {
    // Longer than a chat message can carry: the clients get the first 63 characters.
    const std::string hundred(100, 'x');
    server->serverMessage(hundred);
    for (int id : {1, 2, 3}) {
        ASSERT_EQ(chatOf(id).queued.size(), 1u) << id;
        EXPECT_EQ(chatOf(id).queued[0].text, hundred.substr(0, 63));
        EXPECT_EQ(chatOf(id).queued[0].playerId, -1);
        EXPECT_TRUE(chatOf(id).queued[0].noSpeaker && chatOf(id).queued[0].serverMessage);
    }
    EXPECT_TRUE(textsOf(4).empty());

    // The call still reports success, although the counts below stay at one.
    EXPECT_TRUE(server->say(-1, "team only", true, false));
    for (int id : {1, 2, 3})
        EXPECT_EQ(textsOf(id).size(), 1u) << "a team line without a sender reaches nobody";

    log.clear();
    // The sender's name is put in front before the text is tested, so the log shows "Anna : " with
    // nothing after it even though the call returns false.
    EXPECT_FALSE(server->say(1, "", false, false));
    EXPECT_EQ(log, (CallLog{"setup.consoleInfo Msg : Anna : "})) << "queued before the empty text is refused";
    // No player has the id 9, so the line goes out without a name in front and even Anna receives
    // it.
    EXPECT_TRUE(server->say(9, "hello", false, false));
    EXPECT_EQ(log.back(), "setup.consoleInfo Msg : hello");
    EXPECT_EQ(textsOf(1).size(), 2u) << "a speaker no player has skips nobody";

    server->parts().chat.sayClient(4, "welcome");
    EXPECT_TRUE(textsOf(4).empty()) << "a joining client";
    server->parts().chat.sayClient(2, "welcome");
    // The server message, "hello" and "welcome"; the team line and the empty one never reached
    // Bert.
    ASSERT_EQ(chatOf(2).queued.size(), 3u);
    EXPECT_EQ(chatOf(2).queued.back().text, "welcome");
    EXPECT_TRUE(chatOf(2).queued.back().noSpeaker && chatOf(2).queued.back().serverMessage);
}

TEST_F(ChatRadio, ControlCharactersReachTheServerConsoleAsQuestionMarks) {
    // The bytes 0x1B and 0x7F are replaced one for one on the console, while the printable "[2J"
    // between them stays.
    server->handleChatMessage(message(1, STAll, "\x1b[2Jgone\x7f"));
    EXPECT_EQ(textsOf(2), std::vector<std::string>{"\x1b[2Jgone\x7f"}) << "the clients get it as sent";
    if (kServerBuild) {
        EXPECT_EQ(console.printed, std::vector<std::string>{"-- [Global] Anna: ?[2Jgone?\n"});
    }
}

TEST_F(ChatRadio, TheServerProgramLogsChatForTheEventLogAndTheLogServiceOnce) {
    if (!kServerBuild)
        GTEST_SKIP() << "the game application shows chat on the host's screen";
    FakeEventLogger events(log);
    setup.eventLogger = &events;
    server->handleChatMessage(message(1, STTeam, "one"));
    server->handleChatMessage(message(3, STAll, "two"));
    EXPECT_TRUE(logged("event chat 1 team=1 text=one"));
    EXPECT_TRUE(logged("event chat 3 team=0 text=two"));
    std::list<std::string> reply;
    EXPECT_TRUE(logService.handleMessage({}, reply));
    // The log service's lines end without the line break that the console's lines have.
    EXPECT_EQ(reply, (std::list<std::string>{"-- [Axis] Anna: one", "-- [Global] Carl: two"}));
    // Emptied so that the list shows only what the second call adds.
    reply.clear();
    logService.handleMessage({}, reply);
    EXPECT_TRUE(reply.empty()) << "read once";
}

TEST_F(ChatRadio, TheHostSeesTheLinesForItsTeamWidenedFromWindows1252) {
    if (kServerBuild)
        GTEST_SKIP() << "the server program has no screen";
    GWPlayer* host = addTeamPlayer("H\xF6st", 255, 1, true);
    // Not being remote and being set as the local human player together make this the host. It has
    // no connection, so its lines arrive through the menu.
    host->setIsRemote(false);
    players.setLocalHumanPlayer(host);
    // 0x80 is the euro sign in Windows-1252, which widens to U+20AC and is therefore shown as '#'.
    // The 0xF6 in the host's name has the same value in both and survives.
    server->handleChatMessage(message(1, STTeam, "price \x80"));
    server->handleChatMessage(message(3, STTeam, "hidden"));
    server->handleChatMessage(message(3, STAll, "open"));
    server->say(-1, "from the server", false, false);
    server->serverMessage("restart soon");
    server->parts().chat.sayClient(255, "only you");
    // "hidden" is missing because it was for team 2. The number after "chat" is the sender's team,
    // and 0 for a line without a sender.
    EXPECT_EQ(menu.shown, (CallLog{"chat 1 Anna [TEAM_CHAT_AXIS]: price #", "chat 2 Carl: open",
                              "chat 0 from the server", "server restart soon", "server only you"}));
    menu.shown.clear();
    // A client is skipped as the receiver of its own line, but the host must see its line here,
    // since nothing else shows it.
    server->say(255, "mine", true, false);
    EXPECT_EQ(menu.shown, (CallLog{"chat 1 H\xF6st [TEAM_CHAT_AXIS]: mine"})) << "the host is its own sender";
    EXPECT_EQ(textsOf(2).back(), "mine");
    // Carl's last text is an earlier one from the server, so the list is not empty and back() is
    // valid.
    EXPECT_NE(textsOf(3).back(), "mine");
    players.setLocalHumanPlayer(nullptr);
}

TEST_F(ChatRadio, RadioReachesTeamMatesOrThoseNearTheSendersVehicle) {
    FakeAIRadio radio;
    ScopedSlot<ai::IAIRadio*> radioSlot{ai::aiRadio, &radio};
    // Distances are measured from Anna at x = 10: Bert is 1000 away, Carl 69.9 and Dora 1. Only
    // Carl is near the limit of 70.
    seat(anna, {10.0f, 0.0f, 0.0f});
    seat(bert, {10.0f, 0.0f, 1000.0f});
    seat(carl, {79.9f, 0.0f, 0.0f});
    seat(dora, {10.0f, 0.0f, 1.0f});
    // Counts add up over the calls, so an unchanged number below means that the last call was not
    // received.
    auto heard = [&](int id) { return eventsOf(id).addedTypes().size(); };
    server->radioMessage(1, 12, true);
    EXPECT_EQ(heard(2), 1u) << "a team mate at any distance";
    // Carl is within 70 units here, so it is his team and not the distance that keeps him out.
    EXPECT_EQ(heard(3), 0u) << "never the other team";
    EXPECT_EQ(heard(4), 0u) << "not a joining client";
    EXPECT_EQ(heard(1), 0u);
    const auto* call = eventsOf(2).lastAdded<RadioMessageEvent>();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->messageId(), 12);
    EXPECT_TRUE(call->teamRadio());
    EXPECT_EQ(call->playerId(), 1);

    // Without the team flag only the distance counts: Carl hears it although he is on the other
    // team, and Bert does not although he is on Anna's.
    server->radioMessage(1, 13, false);
    EXPECT_EQ(heard(3), 1u) << "69.9 units away";
    EXPECT_EQ(heard(2), 1u) << "far away";
    carl->getVehicle()->setAbsolutePosition({80.1f, 0.0f, 0.0f});
    server->radioMessage(1, 14, false);
    EXPECT_EQ(heard(3), 1u) << "70.1 units away";
    EXPECT_TRUE(radio.sent.empty()) << "not an AI level";

    server->setIsAiLevel(true);
    server->radioMessage(1, 15, false);
    EXPECT_EQ(radio.sent, std::vector<std::string>{"radio 15 team 1 from 1 at 10/0/0 reach 70 0"});
    anna->setIsAlive(false);
    // Taken just before the call, because both clients already hold events from the earlier ones.
    const std::size_t before = eventsOf(2).added.size() + eventsOf(3).added.size();
    server->radioMessage(1, 16, true);
    EXPECT_EQ(eventsOf(2).added.size() + eventsOf(3).added.size(), before) << "a dead sender";
    EXPECT_EQ(radio.sent.size(), 1u) << "not to the bots either";
}

// The server program has no screen: there nothing is shown.
TEST_F(ChatRadio, TheHostHearsTeamRadioAnywhereAndOtherCallsOnlyNearTheSendersVehicle) {
    CallLog shown;
    FakeHud hud(shown);
    ScopedSlot<IHudManager*> hudSlot{hudManager, &hud};
    GWPlayer* host = addTeamPlayer("Host", 255, 1, true);
    host->setIsRemote(false);
    players.setLocalHumanPlayer(host);
    // With the host at the origin, each sender's distance is its single coordinate: Anna 500, Bert
    // 69, Carl 60.
    seat(host, {0.0f, 0.0f, 0.0f});
    seat(anna, {500.0f, 0.0f, 0.0f});
    seat(bert, {0.0f, 0.0f, 69.0f});
    seat(carl, {60.0f, 0.0f, 0.0f});
    struct Case {
        int sender, message;
        bool teamRadio;
        std::vector<std::string> shown;
    } cases[] = {
        {1, 21, true, {"hud.outputRadioMessage Anna 21"}},  // the host's team, 500 units away
        {1, 22, false, {}},                                  // a local call from afar
        {2, 23, false, {"hud.outputLocalMessage Bert 23"}},  // a local call nearby
        {3, 24, true, {"hud.outputLocalMessage Carl 24"}},   // the other team's radio, nearby
    };
    // The call goes through the real dispatch, as a client's event arrives.
    auto receive = [&](int sender, RadioMessageEvent call) { server->parts().dispatch.handle(sender, &call); };
    // Each call arrives a second after the one before it; the clock never stands still between two
    // of them.
    double now = 0.0;
    for (const Case& c : cases) {
        shown.clear();
        clock.now = now += 1.0;
        // The event claims player 200, yet the screen names Anna, Bert or Carl: the speaker comes
        // from the connection the event arrived on, not from the event.
        receive(c.sender, RadioMessageEvent(c.message, c.teamRadio, 200));
        EXPECT_EQ(shown, kServerBuild ? std::vector<std::string>{} : c.shown) << c.message;
    }
    carl->getVehicle()->setAbsolutePosition({70.1f, 0.0f, 0.0f});
    shown.clear();
    clock.now = now += 1.0;
    receive(3, RadioMessageEvent(25, true, 3));
    EXPECT_TRUE(shown.empty()) << "the other team's radio beyond 70 units";
    // The fixture's destructor empties only the vehicles of its own four players, so the host's is
    // left here.
    host->setVehicle(nullptr, -1);
    players.setLocalHumanPlayer(nullptr);
}

}  // namespace
}  // namespace tarvos::test::chat_radio
