// The client connection: its streams in id order, the game packet's mask and blocks, packets that are not
// sent, the notices handed to the streams that wrote, the ping windows with the remote player's ping and the
// local player's interpolation, the challenge and the link settings.
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeNetwork.h"
#include "tests/fakes/FakeStreamManagers.h"
#include "tests/support/BitText.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/EventPool.h"
#include "tests/support/ScopedSlot.h"

#include "game/rules/ActionBuffer.h"
#include "game/net/ClientConnection.h"
#include "game/rules/GWPlayer.h"

#include <gtest/gtest.h>

namespace tarvos::test::client_connection {
namespace {

using namespace quor::gw;
using quor::tal2::SmartPtr;

// The order of the members matters: the clock, the event pool and the fake streams must be in
// place before the connection, whose constructor makes its streams, and they must outlast it.
class ClientConnectionTest : public ::testing::Test {
protected:
    ClientConnectionTest() { connection.setConnectionId(3); }

    // Gives the most recently made fake of its kind. Once a test makes a second connection, these
    // helpers no longer reach the fixture's own.
    FakePlayerActionManager& actions() { return *streams.playerActions.back(); }
    FakeGameEventManager& events() { return *streams.gameEvents.back(); }
    FakeGhostManager& ghosts() { return *streams.ghosts.back(); }
    FakeDownloadManager& downloads() { return *streams.downloads.back(); }

    // Delivers n packets on the connection, each of one ghost block (the streams are the last connection's),
    // at the ping.
    void deliver(int n, int pingMs) { deliver(n, pingMs, connection); }
    // A notice is accepted only for a packet already sent, so each round transmits first. The ping
    // is set before the notice so that it is there when the packet is accounted for. The ghost
    // stream goes on writing one byte after the call.
    void deliver(int n, int pingMs, ClientConnection& to) {
        ghosts().bytes = 1;
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(to.transmitMsgs());
            to.setLatestPing(pingMs);
            bool delivered = true;
            ASSERT_TRUE(to.handlePacketStatusNotification(delivered));
        }
    }

    FakeClock clock;
    EventPool pool;
    FakeStreams streams;
    ClientConnection connection;
};

TEST_F(ClientConnectionTest, ItsStreamsTakeIdsInOrderAndHearItsIdAndPlayer) {
    // The ids matter beyond order: a stream's id is its bit in the packet mask.
    EXPECT_EQ(actions().id, 0);
    EXPECT_EQ(events().id, 1);
    EXPECT_EQ(ghosts().id, 2);
    EXPECT_EQ(downloads().id, 3);
    // The id was set after the streams had been made, so it must be passed on to them and not just
    // stored.
    for (int id : {actions().connectionId, events().connectionId, ghosts().connectionId, downloads().connectionId})
        EXPECT_EQ(id, 3);
    SmartPtr<GWPlayer> player(new GWPlayer());
    connection.setPlayer(player);
    EXPECT_EQ(actions().player, player.get());
    EXPECT_EQ(ghosts().player, player.get());
    EXPECT_EQ(connection.getConnectionType(), CTConnecting);
    EXPECT_EQ(connection.getConnectionSettings().serverPacketSize, 260);
    EXPECT_EQ(connection.getUpdateRate(), 20);
    EXPECT_EQ(connection.getPacketSize(), 1400);
}

TEST_F(ClientConnectionTest, ASeventhStreamIsRefusedAndTheLayoutStays) {
    // With the four made by the connection, the fifth and sixth fill the limit of six. The refused
    // one keeps the id of -1 it had, while the fifth has taken 4, the next free place.
    SmartPtr<FakeDownloadManager> fifth(new FakeDownloadManager()), sixth(new FakeDownloadManager()),
        seventh(new FakeDownloadManager());
    EXPECT_EQ(connection.addStreamManager(fifth), &connection);
    EXPECT_EQ(connection.addStreamManager(sixth), &connection);
    DebugCapture capture;
    EXPECT_EQ(connection.addStreamManager(seventh), nullptr);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Too many streamManagers"});
    EXPECT_EQ(fifth->id, 4);
    EXPECT_EQ(seventh->id, -1);
    EXPECT_EQ(connection.getStreamManagers().size(), 6u);
    EXPECT_EQ(connection.addStreamManager(nullptr), nullptr);
}

// Does without the fixture, which would install working makers. The empty ones must be in place
// before the connection is built, since its constructor calls them.
TEST(ClientConnectionStreams, AStreamThatCannotBeMadeIsReported) {
    DebugCapture capture;
    ScopedSlot<StreamManagerMakers> none(streamManagerMakers, StreamManagerMakers());
    ClientConnection connection;
    // Five failures: the four stream managers and the chat stream.
    EXPECT_EQ(capture.errors(), std::vector<std::string>(5, "Failed to create netmessagehandler"));
    // A connection without streams still counts as healthy: transmitting succeeds and leaves the
    // send stream empty.
    EXPECT_TRUE(connection.transmitMsgs());
    EXPECT_EQ(connection.getSendStream().getByteSize(), 0u);
}

TEST_F(ClientConnectionTest, APacketIsTheMaskAndTheBlocksOfTheStreamsThatWrote) {
    ghosts().bytes = 2;
    ghosts().fill = 0x3C;
    ASSERT_TRUE(connection.transmitMsgs());
    // The ghost stream has id 2, so the mask is 1 << 2 = 4 in 6 bits. Its block follows as a byte
    // count of 2 in 8 bits and then the two bytes, 30 bits in all.
    EXPECT_EQ(bitsOf(connection.getSendStream()), Bits().u(4, 6).u(2, 8).u(0x3C, 8).u(0x3C, 8).text());
    EXPECT_EQ(connection.getSentPacketCount(), 1u);
    EXPECT_EQ(connection.getOldestSentPacket().mManagerMask, 4u);
    EXPECT_EQ(connection.getOldestSentPacket().mPacketNumber, 0);
    EXPECT_EQ(connection.getNextPacketNumber(), 1);
    // Streams that write nothing are still asked once, each with its budget. Here that is 0 for
    // actions and downloads and 250 for events.
    EXPECT_EQ(actions().budgets, std::vector<unsigned int>{0});
    EXPECT_EQ(events().budgets, std::vector<unsigned int>{250});
    EXPECT_EQ(downloads().budgets, std::vector<unsigned int>{0});

    actions().bytes = 1;
    events().bytes = 1;
    ghosts().bytes = 0;
    ASSERT_TRUE(connection.transmitMsgs());
    // Actions and events have ids 0 and 1, so the mask is 1 + 2 = 3. The ghost stream wrote
    // nothing this time and its bit is gone.
    EXPECT_EQ(bitsOf(connection.getSendStream()).substr(0, 6), Bits().u(3, 6).text());
    EXPECT_EQ(connection.getNextPacketNumber(), 2);
}

TEST_F(ClientConnectionTest, WhenNoStreamWritesNothingIsSentAndTheNumberStays) {
    ASSERT_TRUE(connection.transmitMsgs());
    EXPECT_EQ(connection.getSendStream().getByteSize(), 0u);
    EXPECT_EQ(connection.getSentPacketCount(), 0u);
    // Packet numbers count packets sent, not attempts, so an empty attempt leaves no gap in the
    // numbering.
    EXPECT_EQ(connection.getNextPacketNumber(), 0);
}

TEST_F(ClientConnectionTest, AFailingStreamDropsTheConnectionAndAPausedOneKeepsItsPacket) {
    ghosts().bytes = 1;
    // The ghost stream has data ready, yet one failing stream is enough to make the whole call
    // return false.
    downloads().failTransmit = true;
    EXPECT_FALSE(connection.transmitMsgs());
    downloads().failTransmit = false;
    downloads().error = 0;

    ASSERT_TRUE(connection.transmitMsgs());
    const std::string waiting = bitsOf(connection.getSendStream());
    connection.setSendingPaused(true);
    // Changes what the ghost stream would write, so a packet rebuilt during the pause would differ
    // from the waiting one.
    ghosts().fill = 0x11;
    EXPECT_TRUE(connection.transmitMsgs());
    EXPECT_EQ(bitsOf(connection.getSendStream()), waiting);
    // One packet, from the single successful send: neither the failed attempt nor the paused one
    // is recorded as sent.
    EXPECT_EQ(connection.getSentPacketCount(), 1u);
}

TEST_F(ClientConnectionTest, TheChatStreamsNextPieceJoinsTheGameEvents) {
    // Transmitting takes the piece from the chat stream and adds it to the events. This happens
    // even though the event fake is set to write no bytes.
    streams.strings.back()->pieces.push_back(new ChatFragmentEvent("hi"));
    ASSERT_TRUE(connection.transmitMsgs());
    EXPECT_EQ(events().addedTypes(), std::vector<GameEventType>{GameEventType::ChatFragmentEvent});
    EXPECT_TRUE(streams.strings.back()->pieces.empty());
}

TEST_F(ClientConnectionTest, AReceivedPacketGivesItsMaskUnlessItIsTooShort) {
    quor::tal2::io::BitStream& in = connection.getReceiveStream();
    // Six bits are just the mask, with no blocks behind it. 0x2B is 101011 in binary, so bits 0,
    // 1, 3 and 5 are set.
    writeBitText(in, Bits().u(0x2B, 6));
    in.setMode(quor::tal2::io::BS_READ);
    EXPECT_TRUE(connection.processReceivedPacket());
    EXPECT_EQ(connection.getReceivedMask(), 0x2Bu);
    in.clear();
    in.setMode(quor::tal2::io::BS_READ);
    EXPECT_FALSE(connection.processReceivedPacket());
    // The packet is turned away without leaving the stream in error, so a short one does not spoil
    // it for the next.
    EXPECT_FALSE(in.getError());
}

TEST_F(ClientConnectionTest, NoticesGoToTheStreamsThatWroteInSendOrder) {
    bool delivered = true;
    // With no packet outstanding there is nothing a notice could belong to, and the call says so
    // by returning false.
    EXPECT_FALSE(connection.handlePacketStatusNotification(delivered));
    events().bytes = 1;
    ASSERT_TRUE(connection.transmitMsgs());
    events().bytes = 0;
    ghosts().bytes = 1;
    ASSERT_TRUE(connection.transmitMsgs());
    // Notices carry no packet number and are matched to the oldest packet sent. The loss therefore
    // belongs to packet 0, which events wrote, and the delivery to packet 1, which ghosts wrote.
    delivered = false;
    ASSERT_TRUE(connection.handlePacketStatusNotification(delivered));
    delivered = true;
    ASSERT_TRUE(connection.handlePacketStatusNotification(delivered));
    EXPECT_EQ(events().notices, std::vector<bool>{false});
    EXPECT_EQ(events().noticedPackets, std::vector<int>{0});
    EXPECT_EQ(ghosts().notices, std::vector<bool>{true});
    EXPECT_EQ(ghosts().noticedPackets, std::vector<int>{1});
    // Actions wrote in neither packet and must hear of neither.
    EXPECT_TRUE(actions().notices.empty());
    EXPECT_EQ(connection.getSentPacketCount(), 0u);
}

TEST_F(ClientConnectionTest, PingsOfOneAndAHalfSecondsOrMoreAreLeftOutAndSetTheRemotePlayersPing) {
    SmartPtr<GWPlayer> player(new GWPlayer());
    player->setIsRemote(true);
    connection.setPlayer(player);
    // Stops one short of a window of 32, so the average must still be 0 at this point.
    for (int i = 0; i < 31; ++i)
        deliver(1, i % 2 ? 2000 : 100);
    EXPECT_EQ(connection.getAveragePing(), 0.0);
    deliver(1, 2000);
    // Pings left out add nothing to the sum but still count in the divisor: 16 pings of 100 ms
    // make 1600 ms, and over 32 packets that is 50 ms.
    EXPECT_NEAR(connection.getAveragePing(), 0.05, 1e-6);
    EXPECT_EQ(player->getPing(), 50);
    // Several windows are run because the average has to climb from 50 ms. The test asks for more
    // than 1.3 s and not for exactly 1.4 s.
    deliver(32 * 6, 1400);
    EXPECT_GT(connection.getAveragePing(), 1.3);
    // The player's ping stops at 1023 ms although the average is above 1.3 s.
    EXPECT_EQ(player->getPing(), 1023);
}

class InterpolationTest : public ClientConnectionTest {
protected:
    InterpolationTest() {
        // Three buffered actions are one part of the interpolation time that the tests below
        // expect.
        for (int i = 0; i < 3; ++i)
            player->getActionBuffer()->add(PlayerAction());
        connection.setPlayer(player);
    }
    void receivePackets(int n, ClientConnection* on = nullptr) {
        ClientConnection& to = on ? *on : connection;
        quor::tal2::io::BitStream& in = to.getReceiveStream();
        for (int i = 0; i < n; ++i) {
            // The stream is still in reading mode, with its old bits, from the round before, so it
            // is emptied before the next mask is written. The mask of 0 names no stream, and the
            // packet is simply counted.
            in.clear();
            writeBitText(in, Bits().u(0, 6));
            in.setMode(quor::tal2::io::BS_READ);
            ASSERT_TRUE(to.processReceivedPacket());
        }
    }

    CallLog log;
    FakeNetworkManager network{log};
    ScopedSlot<quor::tal2::io::INetworkManager*> networkSlot{quor::tal2::io::networkManager, &network};
    SmartPtr<GWPlayer> player{new GWPlayer()};
    // The class-wide switch on for the test, as it was after.
    struct AutoPingAdjust {
        // Read before the constructor body turns the switch on, so it holds the earlier value for
        // the destructor to put back.
        bool saved = ClientConnection::getUseAutoPingAdjust();
        AutoPingAdjust() { ClientConnection::setUseAutoPingAdjust(true); }
        ~AutoPingAdjust() { ClientConnection::setUseAutoPingAdjust(saved); }
    } autoAdjust;
};

TEST_F(InterpolationTest, EveryEighthWindowSetsTheTimeBetweenPacketsAndTheBufferedActions) {
    clock.now = 0.0;
    receivePackets(40);
    // Seven full windows must leave the time at 100. The adjustment comes with the eighth, after
    // the clock has moved.
    deliver(32 * 7, 50);
    EXPECT_EQ(network.getInterpolationTime(), 100u);
    clock.now = 2.0;
    deliver(32, 50);
    // 2000 ms over 40 packets, and 3 actions of 1/30 s.
    EXPECT_EQ(network.getInterpolationTime(), 150u);
    EXPECT_EQ(network.getExtrapolationTime(), 150u);
}

// A connection made ten minutes into the program: its first adjustment counts the time since it was made.
TEST_F(InterpolationTest, TheFirstAdjustmentCountsFromTheConnectTime) {
    // Set before the connection is made, so that it starts its count here. Counted from zero, 602
    // s over 40 packets would add about 15 s between packets instead of 50 ms.
    clock.now = 600.0;
    ClientConnection late;
    late.setPlayer(player);
    receivePackets(40, &late);
    // The new connection must be passed on: the helper's ghost stream is now the one made for it,
    // and the fixture's own connection would write nothing.
    deliver(32 * 7, 50, late);
    clock.now = 602.0;
    deliver(32, 50, late);
    EXPECT_EQ(network.getInterpolationTime(), 150u);
}

TEST_F(InterpolationTest, WithoutPacketsReceivedOrWithTheSwitchOffTheTimesStay) {
    clock.now = 2.0;
    // The eighth window is complete, but no packet has come in. There is no time between packets
    // to work out, so nothing is divided by zero and both times keep their values.
    deliver(32 * 8, 50);
    EXPECT_EQ(network.getInterpolationTime(), 100u);
    EXPECT_EQ(network.getExtrapolationTime(), 1200u);
    // Turned off before packets arrive, so this half fails on the switch alone. The fixture
    // restores it afterwards.
    ClientConnection::setUseAutoPingAdjust(false);
    receivePackets(40);
    deliver(32 * 8, 50);
    EXPECT_EQ(network.getInterpolationTime(), 100u);
}

TEST_F(ClientConnectionTest, TheChallengeIsNineLettersAndAZeroOrTheTenBytesGiven) {
    const char* made = connection.initChallengeString(nullptr);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(made[i] >= 'a' && made[i] <= 'z') << i;
    EXPECT_EQ(made[9], 0);
    // The zero in second place shows that all ten bytes are copied and not a string up to its end.
    // For the same reason the comparison gives the length.
    const char given[10] = {'x', 0, 'y', 'z', 1, 2, 3, 4, 5, 6};
    const char* copied = connection.initChallengeString(given);
    EXPECT_EQ(std::string(copied, 10), std::string(given, 10));
}

TEST_F(ClientConnectionTest, TheLinkClassGivesItsRowAndTheServerRateReplacesOne) {
    connection.setConnectionType(CTCable128Kbps);
    EXPECT_EQ(connection.getConnectionSettings().serverPacketSize, 400);
    EXPECT_EQ(connection.getConnectionSettings().commandRate, 30);
    // Replaces the update rate of this connection's settings.
    connection.setServerUpdateRate(12);
    EXPECT_EQ(connection.getConnectionSettings().updateRate, 12);
    // Neither 7 nor the count of types is accepted as a link class, and the earlier choice stays
    // in force.
    connection.setConnectionType(static_cast<ConnectionType>(7));
    connection.setConnectionType(CTNumTypes);
    EXPECT_EQ(connection.getConnectionType(), CTCable128Kbps);
    EXPECT_EQ(g_connectionTypes[CTModem56Kbps].serverPacketSize, 350);
    EXPECT_EQ(g_connectionTypes[CTLanT1].serverPacketSize, 640);
}

}  // namespace
}  // namespace tarvos::test::client_connection
