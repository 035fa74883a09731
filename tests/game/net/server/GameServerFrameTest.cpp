// The game server's frame: how many ticks run, the local players' actions, the packets received block by
// block with their events handled in between, the streams a client may not write, the disconnects carried
// out once, the notices and pings, the timer synchronisation, and each connection's packet at its rate.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeEventLogger.h"
#include "tests/fakes/FakeSetupParts.h"
#include "tests/game/net/server/ServerFixture.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"

#include "game/rules/ActionBuffer.h"
#include "game/api/GameStatus.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IVoteHelper.h"
#include "game/ai/api/IAIMain.h"
#include "game/net/events/GameEvents.h"
#include "game/rules/ScoreManager.h"
#include "world/api/WorldPref.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvos::test::server_frame {
namespace {

using namespace quor::gw;
using quor::tal2::SmartPtr;
using quor::tal2::io::PResult;

// Each test gets a server that is initialised and started, with the log emptied afterwards. Most
// run a frame through update with 0 ticks due, so that receiving, closing and sending happen
// without the simulation; some call a single step of the frame to see it alone.
class GameServerFrame : public ServerFixture {
protected:
    GameServerFrame() {
        server->init();
        start();
        log.clear();
    }

    // Only whole lines match, so a line with one more field than the text given is not counted.
    int count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
    bool logged(const std::string& line) const { return count(line) > 0; }
    // A line that is missing gives the size of the log, which is larger than any real index. An
    // order check is therefore worth something only together with a check that the later line
    // exists.
    std::size_t indexOf(const std::string& line) const {
        return static_cast<std::size_t>(std::find(log.begin(), log.end(), line) - log.begin());
    }

    // A game-event block of the events as a client writes them: the count, then each event's type and fields.
    template <class... Events>
    static std::string eventBlock(Events&&... events) {
        // The fold over the comma operator writes the events from left to right, the order in
        // which the server will read them. The count has 8 bits, so a block can hold at most 255
        // events.
        std::string bits = Bits().u(sizeof...(Events), 8).text();
        ((bits += eventBits(events)), ...);
        return bits;
    }
    static std::string eventBits(GameEvent& event) {
        quor::tal2::io::BitStream written(256);
        event.serialize(&written);
        return bitsOf(written);
    }
    // The result is a difference of tick numbers, so it holds wherever the server's count stands
    // when the test calls it.
    int ticksRun(int due) {
        const int before = server->parts().ticks.tickNumber();
        server->update(due, 1.0f / 30.0f);
        return server->parts().ticks.tickNumber() - before;
    }
};

TEST_F(GameServerFrame, ZeroTicksStillReceiveAndSendButCollectNoStateMasks) {
    ClientConnection* connection = server->parts().connections.add(1);
    ghosts().bytes = 1;
    // The first 6 bits are a mask of the streams in the packet, and 2 announces the game events
    // alone. The event's number 0 correctly follows the -1 of a new connection.
    receive(1, Bits().u(2, 6).text() + eventBlock(DebugEvent(0)));
    EXPECT_EQ(ticksRun(0), 0);
    EXPECT_EQ(net->updates, 1) << "the frame drains the socket itself";
    EXPECT_EQ(connection->getLastDebugNumber(), 0) << "the packet's event was handled";
    EXPECT_EQ(std::count(ghosts().calls.begin(), ghosts().calls.end(), "updateStateMasks 0"), 0)
        << "nothing ticked, so no state changed";
    ASSERT_EQ(net->buffered.size(), 1u);
    EXPECT_EQ(net->buffered[0].id, 1);
    EXPECT_EQ(net->sends, std::vector<int>{1});
    // Sending sets the timer to the time left until the next packet, so a value above zero shows
    // that this packet went through the normal schedule.
    EXPECT_GT(connection->getSendTimer(), 0.0f);
    EXPECT_EQ(net->banSweeps.size(), 1u);
    // The same server with one tick due collects the state masks once, which shows that the
    // missing call before was due to the zero ticks.
    EXPECT_EQ(ticksRun(1), 1);
    EXPECT_EQ(std::count(ghosts().calls.begin(), ghosts().calls.end(), "updateStateMasks 0"), 1);
}

TEST_F(GameServerFrame, MoreThanNineDueTicksRunOnce) {
    // Nine is the last number that is caught up in full; ten due ticks are cut to a single one.
    for (const auto& [due, run] : {std::pair{10, 1}, {9, 9}, {1, 1}})
        EXPECT_EQ(ticksRun(due), run) << due;
    // The counts add up over the three frames: 10 due and 1 run drop nine, 9 run instead of one
    // make eight extra, and the single tick adds to neither. The game build keeps both at zero.
    EXPECT_EQ(server->parts().display.getDroppedTicks(), kServerBuild ? 9 : 0);
    EXPECT_EQ(server->parts().display.getExtraTicks(), kServerBuild ? 8 : 0);
    // Both start at -1, so a sum of 0 also shows that the call filled them in.
    int first = -1, second = -1;
    server->getFrameStats(first, second);
    EXPECT_EQ(first + second, 0);
}

TEST_F(GameServerFrame, ALateConnectionKeepsItsPhaseAndSendsOncePerFrame) {
    ClientConnection* connection = server->parts().connections.add(1);
    ghosts().bytes = 1;
    connection->setUpdateRate(20);
    // Twenty packets a second make an interval of 0.05. From -0.12 the timer is raised by whole
    // intervals until it is positive: three of them, 0.15, give 0.03. Starting again from a full
    // interval would lose the phase.
    connection->setSendTimer(-0.12f);
    server->parts().packets.processGameStateAndSendPackets();
    EXPECT_NEAR(connection->getSendTimer(), 0.03f, 1e-5f);
    EXPECT_EQ(net->sends.size(), 1u);
    // No time has passed and the timer still stands at 0.03, so the second call sends nothing. The
    // intervals that were missed are not made up for with extra packets.
    server->parts().packets.processGameStateAndSendPackets();
    EXPECT_EQ(net->sends.size(), 1u);
}

TEST_F(GameServerFrame, ARefusedActionBlockStillHasItsEventsHandledThenTheClientGoes) {
    // The suicide is counted through the global score manager, so a real one is put in its slot
    // before the player dies.
    SmartPtr<quor::tal2::world::ScoreManager> scores(new quor::tal2::world::ScoreManager());
    ScopedSlot<quor::tal2::world::IScoreManager*> scoreSlot{quor::tal2::world::scoreManager, scores.get()};
    ScopedSlot<IGame*> gameSlot{game, static_cast<IGame*>(server.get())};
    server->setMinNrOfPlayersUsed(true);
    server->setGameStatus(GSPlaying);
    GWPlayer* anna = addPlayer("Anna", 1, true, true);
    anna->setTeam(1);
    server->parts().connections.add(1);
    actions().refuseBlocks = true;
    // Mask 3 announces an action block followed by an event block. The fake refuses the first, and
    // reading still has to reach the suicide behind it.
    receive(1, Bits().u(3, 6).u(1, 8).u(0x77, 8).text() + eventBlock(SuicideEvent()));
    server->update(0, 1.0f / 30.0f);
    EXPECT_EQ(anna->getRoundCounter(GWPlayer::kTKs), 1) << "the suicide, before the client went";
    EXPECT_FALSE(anna->getIsAlive());
    EXPECT_EQ(count("players.removePlayer Anna"), 1);
    // The client is closed once and in the same frame, after its events were handled. The message
    // carries the name of the player, who is removed as well.
    ASSERT_EQ(net->closed.size(), 1u);
    EXPECT_EQ(net->closed[0].reason, 29u);
    EXPECT_EQ(net->closed[0].message, "Anna");
    EXPECT_EQ(server->parts().connections.getClient(1), nullptr);
}

TEST_F(GameServerFrame, AClientWritingGhostsDownloadsOrUnknownStreamsIsDroppedUnread) {
    // The first three masks each name one stream a client may not write. The last, 0x22, joins the
    // permitted events (2) with a bit beyond the known streams (0x20), and the permitted part does
    // not save the packet.
    for (const auto& [id, mask] : {std::pair{1, 4u}, {2, 8u}, {3, 16u}, {4, 0x22u}}) {
        server->parts().connections.add(id);
        receive(id, Bits().u(mask, 6).u(1, 8).u(0x55, 8).text());
    }
    // The reference is taken before the frame, because the connections are closed by the end of
    // it.
    FakeGhostManager& lastGhosts = ghosts();
    server->update(0, 1.0f / 30.0f);
    EXPECT_EQ(closedIds(), (std::vector<int>{1, 2, 3, 4}));
    for (const FakeNetServer::Closed& closed : net->closed)
        EXPECT_EQ(closed.reason, 29u);
    // Neither ghosts nor events were read: the mask alone decides, before any block is opened.
    EXPECT_EQ(lastGhosts.reads, 0);
    for (const auto& made : streams.gameEvents)
        EXPECT_EQ(made->reads, 0);
}

TEST_F(GameServerFrame, TwoDisconnectsOfOneConnectionCloseItOnce) {
    FakeEventLogger logger(log);
    // The event logger writes to the same log as the other fakes, which makes it possible to
    // compare the order of its lines with the removal of the player.
    setup.eventLogger = &logger;
    server->setMinNrOfPlayersUsed(true);
    server->setGameStatus(GSPlaying);
    GWPlayer* anna = addPlayer("Anna", 1, true, true);
    server->parts().connections.add(1);
    // The network server may report the end of one connection twice before a frame runs. The
    // second report has to find nothing left to do, or the death, the removal and the close would
    // be repeated.
    net->queue(quor::tal2::io::PRDisconnect, 1);
    net->queue(quor::tal2::io::PRDisconnect, 1);
    server->update(0, 1.0f / 30.0f);
    EXPECT_FALSE(anna->getIsAlive());
    // The death line is found by its beginning and then counted as a whole, so the test need not
    // know the remaining fields.
    const auto death = std::find_if(log.begin(), log.end(),
        [](const std::string& line) { return line.rfind("event scoreEvent 1 score_type=Death", 0) == 0; });
    // The iterator is used further down, so a missing line must stop the test here; the printed
    // log shows what happened instead.
    ASSERT_NE(death, log.end()) << ::testing::PrintToString(log);
    EXPECT_EQ(count(*death), 1);
    EXPECT_EQ(count("players.removePlayer Anna"), 1);
    EXPECT_EQ(count("event disconnectPlayer 1"), 1);
    ASSERT_EQ(net->closed.size(), 1u);
    EXPECT_EQ(net->closed[0].reason, 13u);
    // The disconnect is logged first, then the death, then the removal. The player has to exist
    // until the death is scored, so the removal comes last.
    EXPECT_LT(indexOf("event disconnectPlayer 1"), indexOf(*death));
    EXPECT_LT(indexOf(*death), indexOf("players.removePlayer Anna"));
}

TEST_F(GameServerFrame, TheLastClientGoneIsRecordedWithWhatTheServerStillHolds) {
    // Other records may turn up in the capture; only information lines with this beginning are
    // compared.
    const auto clientless = [](const DebugCapture& capture) {
        std::vector<std::string> texts;
        for (const DebugCapture::Record& record : capture.records())
            if (record.type == quor::tal2::DebugType::Info && record.text.rfind("No client connected: ", 0) == 0)
                texts.push_back(record.text);
        return texts;
    };
    server->parts().connections.add(1);
    server->parts().connections.add(2);
    DebugCapture capture;
    net->queue(quor::tal2::io::PRDisconnect, 1);
    server->update(0, 1.0f / 30.0f);
    EXPECT_TRUE(clientless(capture).empty()) << "a client is still there";
    net->queue(quor::tal2::io::PRTimeOut, 2);
    server->update(0, 1.0f / 30.0f);
    // The second frame also runs without a client. The line is still expected once, so it belongs
    // to the moment the last client goes and not to the state of being empty.
    server->update(0, 1.0f / 30.0f);
    EXPECT_EQ(clientless(capture),
        std::vector<std::string>{
            "No client connected: 0 players, 0 ghosts, 0 ghost updates, 0 packet records, 0 events"});
}

TEST_F(GameServerFrame, NewConnectionsAndTimeOutsComeFromTheNetworkServer) {
    // Three results, three outcomes: connection 7 is made by the server itself and greeted, 8 is
    // closed for its time-out, and the invalid parameter for 9 leads to nothing.
    net->queue(quor::tal2::io::PRNewConnection, 7);
    net->queue(quor::tal2::io::PRTimeOut, 8);
    net->queue(quor::tal2::io::PRInvalidParam, 9);
    server->parts().connections.add(8);
    server->update(0, 1.0f / 30.0f);
    ASSERT_NE(server->parts().connections.getClient(7), nullptr);
    EXPECT_EQ(events().addedTypes().front(), GameEventType::ServerInfoEvent) << "greeted";
    EXPECT_EQ(server->parts().connections.getClient(8), nullptr);
    // One close in all, so neither the new connection nor the error for 9 ended anything.
    ASSERT_EQ(net->closed.size(), 1u);
    EXPECT_EQ(net->closed[0].reason, 10u);
}

TEST_F(GameServerFrame, DatagramsOfUnknownConnectionsAndTooLargeOnesAreDropped) {
    server->parts().connections.add(1);
    // This packet is well formed, but connection 5 does not exist. The next one has a connection
    // and is too large at 1100 bytes. Both are dropped before an event is read, and the client
    // that sent the large one stays.
    receive(5, Bits().u(2, 6).text() + eventBlock(DebugEvent(0)));
    net->queue(1, std::vector<unsigned char>(1100, 0xFF));
    server->update(0, 1.0f / 30.0f);
    EXPECT_EQ(events().reads, 0);
    EXPECT_TRUE(net->closed.empty());
}

TEST_F(GameServerFrame, LocalPlayersGetOneActionPerTickAllOfOneIndex) {
    quor::gw::GWPlayer* host = addPlayer("Host", 255);
    quor::gw::GWPlayer* bot = addPlayer("Bot", 254);
    bot->setIsAIPlayer(true);
    server->parts().ticks.addLocalQueue(255);
    server->parts().ticks.addLocalQueue(254);
    // There is no player 200. Its queue must do no harm to the others when the actions are made.
    server->parts().ticks.addLocalQueue(200);
    quor::tal2::io::PlayerInput fire;
    fire.setInputIsMapped(quor::tal2::io::PIFire, true);
    fire.setInput(quor::tal2::io::PIFire, 1.0f);
    // The host has two inputs for three ticks. The third action is made without input: no button
    // is down, and its first axis reads 2047, the value an idle axis has here rather than 0.
    server->addPlayerInput(255, fire);
    server->addPlayerInput(255, fire);
    server->addPlayerInput(254, fire);
    server->parts().ticks.processLocalPlayersInputs(3);
    const auto& actions = host->getActionBuffer()->actions();
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].buttons, 1u);
    EXPECT_EQ(actions[1].buttons, 1u);
    EXPECT_EQ(actions[2].buttons, 0u);
    EXPECT_EQ(actions[2].axes[0], 2047);
    // The actions are made before the ticks run, so all three carry the tick number 0 from which
    // the frame starts.
    for (const PlayerAction& action : actions)
        EXPECT_EQ(action.actionIndex, 0);
    // The bot had a queue and an input like the host, but players marked as AI get no action this
    // way.
    EXPECT_EQ(bot->getActionBuffer()->size(), 0u);

    // The queues are emptied after a frame; the next action takes the tick number reached.
    server->update(1, 1.0f / 30.0f);
    // The size is taken after the frame because the frame itself adds and removes actions; only
    // the growth by one after it counts.
    const std::size_t kept = host->getActionBuffer()->size();
    server->parts().ticks.processLocalPlayersInputs(1);
    ASSERT_EQ(host->getActionBuffer()->size(), kept + 1);
    EXPECT_EQ(host->getActionBuffer()->actions().back().actionIndex, 1);
    EXPECT_EQ(host->getActionBuffer()->actions().back().buttons, 0u);
}

TEST_F(GameServerFrame, NoticesPingsAndTheirFailures) {
    ClientConnection* connection = server->parts().connections.add(1);
    ghosts().bytes = 1;
    server->update(0, 1.0f / 30.0f);
    ASSERT_EQ(connection->getSentPacketCount(), 1u);
    net->pings[1] = 120;
    // One packet is waiting for its notice but two notices arrive. The first settles that packet
    // and is passed on to the ghosts; the second has nothing to refer to.
    net->notices[1] = {true, false};
    clock.now = 0.001;
    server->parts().packets.updateConnections(0.001f);
    EXPECT_EQ(connection->getLatestPing(), 120);
    EXPECT_EQ(ghosts().notices, std::vector<bool>{true});
    EXPECT_EQ(connection->getSentPacketCount(), 0u);
    // The second notice matched no packet: the connection goes at the next receive pass.
    EXPECT_TRUE(net->closed.empty());
    // The fault was only noted while the connections were updated. The close is carried out here,
    // in the receive pass.
    server->parts().packets.processReceived();
    ASSERT_EQ(net->closed.size(), 1u);
    EXPECT_EQ(net->closed[0].reason, 28u);
}

TEST_F(GameServerFrame, EveryTenSecondsTheJoinedClientsGetTheClockAndTheBandwidthIsShared) {
    ClientConnection* connection = server->parts().connections.add(1);
    connection->setJoined(true);
    connection->setUpdateRate(20);
    connection->setPacketSize(640);
    server->setBandwidthChokeLimit(12800);
    // The size is raised to 1000 after the limit is set, so that the later fall to 640 can only
    // come from the sharing.
    connection->setPacketSize(1000);
    server->setTimeLimit(900);
    quor::tal2::WorldPref::mWorldTime = 33.9;
    server->parts().packets.updateConnections(4.0f);
    EXPECT_EQ(connection->getPacketSize(), 1000) << "not shared yet";
    // The 4.0 seconds before were not enough, 5.5 in all are. One joined connection at 20 packets
    // a second gets 12800 / 20 = 640 for each packet. From here on the countdown starts at the
    // full 10 seconds.
    server->parts().packets.updateConnections(1.5f);
    EXPECT_EQ(connection->getPacketSize(), 640) << "the limit shared at the synchronisation";
    const TimerSyncEvent* sync = events().lastAdded<TimerSyncEvent>();
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->timeLimit(), 900u);
    // The world time of 33.9 is sent in whole seconds, cut off and not rounded up to 34.
    EXPECT_EQ(sync->worldTime(), 33u);
    EXPECT_EQ(ServerPackets::timerSyncCountdown(), 10.0f);
    // The world time is global and would otherwise carry over into tests that follow.
    quor::tal2::WorldPref::mWorldTime = 0.0;
}

TEST_F(GameServerFrame, AReadyConnectionIsScopedTenTimesASecondAndGhostedEveryPacket) {
    ClientConnection* connection = server->parts().connections.add(1);
    connection->setReady(true);
    connection->setPlayer(addPlayer("Anna", 1, true, true));
    // Two counters are in play: the server's tick number, 5, goes to the player's control object,
    // while the world's tick count, 42, marks the ghost update. Different values show which one
    // ends up where.
    server->parts().ticks.setTickNumber(5);
    const auto scopings = [this] {
        return std::count(ghosts().calls.begin(), ghosts().calls.end(), "resetGhostStates");
    };
    quor::tal2::WorldPref::mTickCount = 42;
    server->parts().packets.processGameStateAndSendPackets();
    EXPECT_EQ(std::count(ghosts().calls.begin(), ghosts().calls.end(), "updatePlayerControlObject 5"), 1);
    EXPECT_EQ(scopings(), 1);
    EXPECT_EQ(ghosts().updates, std::vector<unsigned int>{42});
    EXPECT_FLOAT_EQ(connection->getGhostTimer(), 0.1f);
    // A timer of zero makes the next packet due without time passing. The ghost timer still holds
    // 0.1, so this packet carries ghosts but does not work out the scope again.
    connection->setSendTimer(0.0f);
    server->parts().packets.processGameStateAndSendPackets();
    EXPECT_EQ(scopings(), 1);
    EXPECT_EQ(ghosts().updates.size(), 2u);
    // While the client has not confirmed a reset, packets are still due but no ghost update is
    // written, so the count stays at two.
    connection->setResetConfirmed(false);
    connection->setSendTimer(0.0f);
    server->parts().packets.processGameStateAndSendPackets();
    EXPECT_EQ(ghosts().updates.size(), 2u);
    quor::tal2::WorldPref::mTickCount = 0;
}

TEST_F(GameServerFrame, WhatTheNetworkServerSaysToAPacket) {
    DebugCapture capture;
    ClientConnection* connection = server->parts().connections.add(1);
    ghosts().bytes = 1;
    // A full send buffer pauses the connection and is not treated as an error. The next packet
    // that is accepted ends the pause, and it has the same bytes as the one refused.
    net->bufferResult = quor::tal2::io::PRSendBufferOverflow;
    server->parts().packets.processGameStateAndSendPackets();
    EXPECT_TRUE(connection->isSendingPaused());
    net->bufferResult = quor::tal2::io::PROk;
    connection->setSendTimer(0.0f);
    server->parts().packets.processGameStateAndSendPackets();
    EXPECT_FALSE(connection->isSendingPaused());
    EXPECT_EQ(net->buffered[0].bytes, net->buffered[1].bytes);
    net->bufferResult = quor::tal2::io::PRFailed;
    connection->setSendTimer(0.0f);
    server->parts().packets.processGameStateAndSendPackets();
    // The list holds one entry, so only the plain failure was reported and the overflow was not.
    // Three sends for three attempts show that the socket is served whatever the result of
    // buffering was.
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Error buffering packet. Reason PRFailed"});
    EXPECT_EQ(net->sends.size(), 3u);

    // A packet the connection cannot build is not sent; the connection goes at the next receive pass.
    ghosts().failTransmit = true;
    connection->setSendTimer(0.0f);
    server->parts().packets.processGameStateAndSendPackets();
    EXPECT_EQ(net->sends.size(), 3u);
    server->parts().packets.processReceived();
    ASSERT_EQ(net->closed.size(), 1u);
    EXPECT_EQ(net->closed[0].reason, 28u);
}

TEST_F(GameServerFrame, ClientPlayersKeepTheirFourNewestActionsAndTheDeadAreDestroyed) {
    quor::gw::GWPlayer* anna = addPlayer("Anna", 1, true, true);
    server->parts().connections.add(1)->setPlayer(anna);
    // Nine actions with the indices 0 to 8 go in. The frame keeps four, 5 to 8, so the oldest are
    // the ones to go.
    for (int i = 0; i < 9; ++i) {
        PlayerAction action;
        action.actionIndex = i;
        anna->getActionBuffer()->pushBack(action);
    }
    // Being on the list is not enough to be destroyed. Anna is alive in the first frame and stays;
    // the frame after her death removes her, and the one after that does not repeat it.
    server->parts().deaths.addPendingDestroy(anna);
    server->update(0, 1.0f / 30.0f);
    ASSERT_EQ(anna->getActionBuffer()->size(), 4u);
    EXPECT_EQ(anna->getActionBuffer()->front().actionIndex, 5);
    EXPECT_FALSE(logged("players.removePlayer Anna"));
    anna->setIsAlive(false);
    server->update(0, 1.0f / 30.0f);
    EXPECT_EQ(count("players.removePlayer Anna"), 1);
    server->update(0, 1.0f / 30.0f);
    EXPECT_EQ(count("players.removePlayer Anna"), 1);
}

// A player the server cannot make (the player manager makes none here) closes the connection at once.
TEST_F(GameServerFrame, AnEventThatClosesItsConnectionEndsTheReadingOfItsPacket) {
    server->parts().connections.add(1);
    // Both events are in one packet and the first closes the connection. Reading must stop there,
    // since the second would otherwise be handled for a connection that is gone; a single close is
    // expected.
    receive(1, Bits().u(2, 6).text() + eventBlock(CreatePlayerEvent("Anna", 1), CreatePlayerEvent("Anna", 1)));
    server->update(0, 1.0f / 30.0f);
    EXPECT_EQ(closedIds(), std::vector<int>{1});
    EXPECT_EQ(server->parts().connections.getClient(1), nullptr);
}

// The host's vote display, paced every frame.
struct CountingVoteHelper : quor::gw::IVoteHelper {
    void updateTime(float) override { ++updates; }
    int updates = 0;
};

TEST_F(GameServerFrame, OnlyTheGameApplicationPacesTheVoteDisplayShowsBloodAndStopsAdvertising) {
    CountingVoteHelper votes;
    ScopedSlot<quor::gw::IVoteHelper*> voteSlot(quor::gw::voteHelper, &votes);
    FakeFrontEnd frontEnd(log);
    ScopedSlot<quor::gw::IFrontEnd*> frontEndSlot(quor::gw::frontEnd, &frontEnd);
    // The expected values turn on the build: the game application paces the display once for the
    // frame, the dedicated server build leaves it alone.
    server->update(0, 1.0f / 30.0f);
    EXPECT_EQ(votes.updates, kServerBuild ? 0 : 1);
    server->disconnect(0);
    EXPECT_EQ(logged("frontEnd.stopHost"), !kServerBuild);
    // A second server is started so that the log holds only what a start does, and the blood
    // setting is looked for there.
    SmartPtr<quor::gw::GameServer> other(new quor::gw::GameServer());
    log.clear();
    ASSERT_TRUE(other->startServer("127.0.0.1", 15000, "", 0));
    EXPECT_EQ(logged("setup.updateBloodStatus"), !kServerBuild);
}

TEST_F(GameServerFrame, TheBotsThinkAndActEachTickOnceTheyHaveStarted) {
    FakeAIMain bots;
    ScopedSlot<quor::gw::ai::IAIMain*> botsSlot(quor::gw::ai::aiMain, &bots);
    // The status is written straight into the state, so whatever setGameStatus does beyond that
    // plays no part in the test.
    server->state().status = GSPlaying;
    bots.initialised = false;
    server->simulateFrame(1.0f / 30.0f);
    EXPECT_EQ(bots.ticks, 0);
    // The same call now reaches the bots, once for thinking and once for acting. The frame before,
    // while they had not started, is not made up for.
    bots.initialised = true;
    server->simulateFrame(1.0f / 30.0f);
    EXPECT_EQ(bots.ticks, 1);
    EXPECT_EQ(bots.actions, 1);
}

}  // namespace
}  // namespace tarvos::test::server_frame
