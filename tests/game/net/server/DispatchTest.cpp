// What the server does with each event a client sends: it acts for the sending connection's player, and
// what it relays to every client or compares with the remote-administration password goes at its pace.
#include "tests/game/net/server/JoinFixture.h"
#include "game/api/GameStatus.h"

#include "game/net/events/ChatEvents.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/events/SilentEvents.h"

#include <cctype>

namespace tarvos::test {
namespace {

using quor::gw::GameEventType;

// Two joined clients drive every test: Anna is player 3 on team 1 and Bert player 4 on team 2,
// each on the connection of the same id. The fake streams stand in join order, so the first entry
// belongs to Anna's connection and the last to Bert's; a further join here would shift what back()
// means in the tests.
class DispatchTest : public JoinFixture {
protected:
    // Clearing the log after both joins lets a test compare the whole log with what its own events
    // caused.
    DispatchTest() {
        join(3, "Anna", 1);
        join(4, "Bert", 2);
        log.clear();
    }
    quor::gw::VoteEvent vote(int kind, int choice) {
        quor::gw::VoteEvent event;
        event.mKind = static_cast<unsigned int>(kind);
        event.mChoice = static_cast<unsigned char>(choice);
        return event;
    }
    // The log without the dispatch's own record of each event received.
    CallLog steps() const {
        // The dispatch's own record is "event " followed by a digit, while steps such as "event
        // radioMessage 3" have a letter there and are kept. The cast to unsigned char matters
        // because isdigit is undefined for negative values.
        CallLog kept;
        for (const std::string& line : log)
            if (line.rfind("event ", 0) != 0 || line.size() < 7 || !std::isdigit(static_cast<unsigned char>(line[6])))
                kept.push_back(line);
        return kept;
    }
    // The chat lines the connection's client was sent.
    const std::vector<std::string>& chatOf(int id) {
        // The connection must still be open, because the result of find is used unchecked. The
        // reference is to the live list, so it also shows lines that arrive later.
        return static_cast<FakeStringManager*>(server->parts().connections.find(id)->getStringManager())->messages;
    }
    // The frame's step that hands on what waited for its turn, at that time.
    void paceAt(double seconds) {
        // The clock moves first, since the relays judge by it whether a waiting event is due. No
        // whole server frame runs, so nothing but the waiting events can add to the log.
        clock.now = seconds;
        server->parts().relays.handleWaiting();
    }
};

// With 4 as the last number, 5 and 6 follow on, the second 6 repeats and the final 4 falls back,
// all without an error. After 5 a 7 leaves out 6 and costs one error, yet 7 is still stored as the
// last number.
TEST_F(DispatchTest, DebugNumbersMayRepeatOrFallButNotSkip) {
    struct Case {
        int last;
        std::vector<int> numbers;
        std::size_t errors;
    };
    // A connection's first number follows -1.
    const Case cases[] = {{4, {5, 6, 6, 4}, 0}, {-1, {0}, 0}, {-1, {1}, 1}, {4, {5, 7}, 1}};
    for (const Case& c : cases) {
        server->parts().connections.find(3)->setLastDebugNumber(c.last);
        // A fresh capture for each case keeps the errors of one case out of the next one's count.
        DebugCapture capture;
        for (int number : c.numbers)
            send(3, quor::gw::DebugEvent(number));
        EXPECT_EQ(capture.errors().size(), c.errors) << c.last << " then " << c.numbers.size();
        EXPECT_EQ(server->parts().connections.find(3)->getLastDebugNumber(), c.numbers.back());
    }
    // The number in the message is the connection's id, 3, not the debug number that was out of
    // range.
    DebugCapture capture;
    server->parts().connections.find(3)->setLastDebugNumber(5);
    send(3, quor::gw::DebugEvent(7));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Debug Number for client 3 out of range!!!!!"});
}

TEST_F(DispatchTest, ARenameActsForTheSenderWhateverIdItNames) {
    // This is Bert's stream. It already holds what the joins sent, hence the count taken before
    // the rename and the check for exactly one more event.
    FakeGameEventManager& other = *streams.gameEvents.back();
    const std::size_t before = other.added.size();
    // The event names player 4 but comes from connection 3, so Anna is renamed and the relayed
    // copy carries id 3. The control character at the end becomes a question mark both in the
    // stored name and in the copy.
    send(3, quor::gw::SetPlayerNameEvent("Zed\x07", 4));
    EXPECT_EQ(player(3)->getName(), "Zed?");
    EXPECT_EQ(player(4)->getName(), "Bert");
    ASSERT_EQ(other.added.size(), before + 1);
    const auto* told = other.lastAdded<quor::gw::SetPlayerNameEvent>();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->mPlayerId, 3);
    EXPECT_STREQ(told->mName.data(), "Zed?");
    EXPECT_EQ(logged("setup.consoleInfo Msg : Anna = Zed?"), 1);
    EXPECT_EQ(logged("event changePlayerName 3 name=Zed?"), 1);
}

TEST_F(DispatchTest, RequestsActForTheSendersOwnPlayer) {
    server->setTKPunishMode(true);
    // Punish and forgive act on the killer recorded for the sender, so Bert has to be recorded as
    // Anna's before the events go out.
    player(3)->setTeamKillerRecord(4);
    server->setGameStatus(quor::gw::GSPlaying);
    player(4)->setIsAlive(true);
    send(3, vote(3, 7));
    send(3, vote(1, 7));
    // Punishing uses up the record: Bert's count goes to 1 and Anna's record back to -1. The
    // forgiveness that follows leaves both as they are.
    send(3, quor::gw::SpecialGameEvent(quor::gw::SpecialGameEventType::TeamKillPunish));
    send(3, quor::gw::SpecialGameEvent(quor::gw::SpecialGameEventType::TeamKillForgive));
    send(4, quor::gw::SuicideEvent());
    EXPECT_EQ(chatOf(3), std::vector<std::string>{"Vote Failed: Target player not found."}) << "only the kick vote";
    EXPECT_EQ(player(4)->getTeamKillCount(), 1) << "Anna punished her team killer";
    EXPECT_EQ(player(3)->getTeamKillerRecord(), -1);
    EXPECT_FALSE(player(4)->getIsAlive()) << "Bert's suicide";
    // Events of no connection are ignored.
    player(3)->setTeamKillerRecord(4);
    // Connection 9 never joined. With Anna's record set again, a punishment wrongly carried out
    // for her would raise Bert's count to 2 and clear the record, so both values are checked.
    send(9, quor::gw::SpecialGameEvent(quor::gw::SpecialGameEventType::TeamKillPunish));
    send(9, quor::gw::ChangeKitEvent(2));
    EXPECT_EQ(player(4)->getTeamKillCount(), 1);
    EXPECT_EQ(player(3)->getTeamKillerRecord(), 4);
}

TEST_F(DispatchTest, OtherSpecialEventsAnswerWithTheSimulationSwitch) {
    FakeGameEventManager& stream = *streams.gameEvents[0];
    for (auto kind : {quor::gw::SpecialGameEventType::RefillAmmo, quor::gw::SpecialGameEventType::HitIndication}) {
        // The stream is counted anew for each kind, so each request must bring exactly one answer,
        // and on the sender's own stream.
        const std::size_t before = stream.added.size();
        send(3, quor::gw::SpecialGameEvent(kind));
        ASSERT_EQ(stream.added.size(), before + 1);
        const auto* answer = stream.lastAdded<quor::gw::SimulationEvent>();
        ASSERT_NE(answer, nullptr);
        EXPECT_TRUE(answer->running());
    }
    // Apart from the dispatch's record of the two events, neither request leaves a trace in the
    // log.
    EXPECT_EQ(steps(), CallLog{});
}

TEST_F(DispatchTest, ASpawnRequestOfGroupZeroWithdrawsAndKeepsTheKit) {
    send(3, quor::gw::SpawnRequestEvent(4, 2));
    EXPECT_EQ(player(3)->getSpawnGroup(), 4);
    EXPECT_EQ(player(3)->getKit(), 2);
    // Kit 5 comes with group 0 and is not taken over; the kit stays at the 2 of the earlier
    // request.
    send(3, quor::gw::SpawnRequestEvent(0, 5));
    EXPECT_EQ(player(3)->getSpawnGroup(), 0);
    EXPECT_EQ(player(3)->getKit(), 2);
}

TEST_F(DispatchTest, ATeamOutsideTheThreeIsTheServersChoice) {
    // Team 7 is turned into 0 before it is acted on, as the logged team=0 shows, and the server
    // then picks 1 or 2. The test accepts either. The id 4 in the event is ignored, so Bert stays
    // on team 2.
    send(3, quor::gw::SetTeamEvent(4, 7));
    EXPECT_TRUE(player(3)->getTeam() == 1 || player(3)->getTeam() == 2);
    EXPECT_EQ(player(4)->getTeam(), 2);
    EXPECT_EQ(logged("event setTeam 3 team=0"), 1);
    send(3, quor::gw::SetTeamEvent(3, 2));
    EXPECT_EQ(player(3)->getTeam(), 2);
}

TEST_F(DispatchTest, ARemoteCommandRunsOnlyWithRemoteAdministrationAndTheExactPassword) {
    // The password is the right one, but remote administration is not enabled yet, so the command
    // is dropped and does not run later either.
    send(3, quor::gw::RemoteCommandEvent("secret", "game.sayAll hi"));
    ASSERT_TRUE(server->enableRemoteAdmin("secret"));
    send(3, quor::gw::RemoteCommandEvent("SECRET", "game.sayAll one"));
    // The password in capitals counted as a wrong one and started a delay for the sender. At 1.0
    // that delay is over, so the next command is compared and run at once.
    clock.now = 1.0;
    send(3, quor::gw::RemoteCommandEvent("secret", "game.sayAll two"));
    EXPECT_EQ(console.executed, std::vector<std::string>{"game.sayAll two\n"});
}

// Wrong passwords slow the address's next compare down, doubling; another address is not held up and
// a command inside the delay waits (the newest one) until it ends.
TEST_F(DispatchTest, WrongPasswordsDelayThatAddresssNextCommand) {
    // The delay is kept by address, so the two connections need different ones for Bert's command
    // to pass while Anna's has to wait.
    net->addresses[3] = "10.0.0.3:5000";
    net->addresses[4] = "10.0.0.4:5000";
    ASSERT_TRUE(server->enableRemoteAdmin("secret"));
    struct Step {
        double at;
        int connection;
        const char* password;
        const char* command;
    };
    // The wrong password at 0.0 costs 0.5 seconds, the one at 0.5 costs 1.0 and the one at 1.5
    // costs 2.0, so the address may next be compared at 3.5. The commands at 3.0 and 3.2 fall
    // inside that delay, and the later one replaces the earlier.
    const Step steps[] = {{0.0, 3, "guess", "a"}, {0.5, 3, "guess", "b"}, {1.5, 3, "guess", "c"},
        {1.6, 4, "secret", "other"}, {3.0, 3, "secret", "early"}, {3.2, 3, "secret", "newest"}};
    DebugCapture capture;
    for (const Step& step : steps) {
        clock.now = step.at;
        send(step.connection, quor::gw::RemoteCommandEvent(step.password, step.command));
    }
    // Three errors for three wrong passwords: a command that has to wait is not reported.
    EXPECT_EQ(capture.errors().size(), 3u);
    EXPECT_EQ(console.executed, std::vector<std::string>{"other\n"});
    paceAt(3.4);
    EXPECT_EQ(console.executed, std::vector<std::string>{"other\n"});
    paceAt(3.5);
    EXPECT_EQ(console.executed, (std::vector<std::string>{"other\n", "newest\n"}));
}

TEST_F(DispatchTest, RadioMessagesAreRelayedAtMostTwiceASecondInOrder) {
    clock.now = 10.0;
    send(3, quor::gw::RadioMessageEvent(11, true, 4));
    clock.now = 10.1;
    // Message 11 went out at 10.0, so the next turn of this connection comes half a second later,
    // at 10.5. Message 12 waits from 10.1 until then.
    send(3, quor::gw::RadioMessageEvent(12, false, 4));
    EXPECT_EQ(steps(), (CallLog{"event radioMessage 3 message=11 broadcast=1"}));
    paceAt(10.4);
    EXPECT_EQ(logged("event radioMessage 3 message=12 broadcast=0"), 0);
    paceAt(10.5);
    EXPECT_EQ(logged("event radioMessage 3 message=12 broadcast=0"), 1);
    // Another connection keeps its own pace.
    send(4, quor::gw::RadioMessageEvent(13, false, 3));
    EXPECT_EQ(logged("event radioMessage 4 message=13 broadcast=0"), 1);
}

TEST_F(DispatchTest, ABurstIsRelayedFiveAtItsPaceAndTheRestDroppedWithOneLine) {
    DebugCapture capture;
    clock.now = 0.0;
    // All twenty votes arrive at the same moment. Five are relayed in the end, the other fifteen
    // are dropped, and the drops share a single error line.
    for (int i = 0; i < 20; ++i)
        send(3, vote(0, i));
    EXPECT_EQ(capture.errors().size(), 1u);
    // Ten turns are twice what five votes need, so a sixth vote kept by mistake would show up as a
    // sixth chat line.
    for (int step = 1; step <= 10; ++step)
        paceAt(0.5 * step);
    EXPECT_EQ(chatOf(3), std::vector<std::string>(5, "Vote Failed: Map id outside Map Cycle"))
        << "a ballot for each of five maps";
    // A gone connection takes what waits with it.
    for (int i = 0; i < 3; ++i)
        send(4, vote(0, i));
    // Bert's connection closes while votes of his still wait. The log is cleared after the close,
    // so anything found at 20.0 could only come from those votes.
    server->parts().connections.close(4, 13, std::string());
    log.clear();
    paceAt(20.0);
    EXPECT_EQ(steps(), CallLog{});
    EXPECT_EQ(chatOf(3).size(), 5u);
}

TEST_F(DispatchTest, ARefusedChatPieceEndsTheConnection) {
    // The last string manager is Bert's, so the refusal concerns connection 4 alone.
    streams.strings.back()->refuseReceived = true;
    send(4, quor::gw::ChatFragmentEvent("hello"));
    // The close is looked for after a frame with no ticks due, so ending the connection does not
    // depend on the simulation moving on.
    server->update(0, 1.0f / 30.0f);
    ASSERT_FALSE(net->closed.empty());
    EXPECT_EQ(net->closed.back().id, 4);
    EXPECT_EQ(net->closed.back().reason, 13u);
}

}  // namespace
}  // namespace tarvos::test
