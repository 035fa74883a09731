// The player-action stream: the client's three newest actions in every packet, the server applying each
// sequence number once whatever was lost, and blocks the server refuses (too many actions, cut off) or a
// client must never read.
#include "tests/support/DebugCapture.h"

#include "core/SmartPtr.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/GWPlayer.h"
#include "game/net/streams/PlayerActionManager.h"
#include "io/net/BitStream.h"

#include <gtest/gtest.h>

namespace tarvos::test::player_actions {
namespace {

using namespace quor::gw;
using quor::tal2::SmartPtr;
using quor::tal2::io::BitStream;

// Feeds numbered actions to a client-side PlayerActionManager, carries the bytes of its packets to
// a server-side one, and reads the result from the action buffer of the server's player. No
// outcome is ever reported back: a lost packet is made good because later packets repeat its
// actions, and the server skips sequence numbers it has already applied. Both managers need a
// player set before they send or apply anything.
PlayerAction actionOf(int sequence) {
    PlayerAction action;
    action.actionIndex = sequence;
    // Keeps the low 12 bits of the sequence number, so the axis stays within 0 to 4095.
    action.axes[0] = static_cast<std::uint16_t>(sequence & 0xfff);
    // The top bit is set so that a button field cut short in transit shows up: sequence 13 must
    // come back as 0x8000000D.
    action.buttons = 0x80000000u | static_cast<unsigned int>(sequence);
    action.extendedButtons = 7;
    return action;
}

class PlayerActionManagerTest : public ::testing::Test {
protected:
    PlayerActionManagerTest() {
        client->setPlayer(clientPlayer);
        server->setPlayer(serverPlayer);
    }

    // Sending does not use up the actions, so a second call without a new action writes the same
    // newest ones again. The bit position gives the exact length, which the byte count rounds up.
    std::vector<unsigned char> send(unsigned int* bits = nullptr) {
        BitStream stream(256);
        stream.setByteSizeLimit(200);
        PacketStatus status;
        client->transmit(&stream, status, 0);
        if (bits)
            *bits = stream.getBitPosition();
        return {stream.getBuffer(), stream.getBuffer() + stream.getByteSize()};
    }
    bool receive(PlayerActionManager& manager, const std::vector<unsigned char>& bytes) {
        BitStream stream(256);
        stream.set(bytes.data(), static_cast<unsigned int>(bytes.size()));
        stream.seekBits(quor::tal2::io::SEEK_ORIGIN_BEGIN);
        stream.setMode(quor::tal2::io::BS_READ);
        return manager.processReceivedPacket(&stream);
    }
    // Lists what the server has applied, in order and with any repeats, so a sequence applied
    // twice would be seen.
    std::vector<int> applied() const {
        std::vector<int> sequences;
        for (const PlayerAction& action : serverPlayer->getActionBuffer()->actions())
            sequences.push_back(action.actionIndex);
        return sequences;
    }

    SmartPtr<GWPlayer> clientPlayer{new GWPlayer()};
    SmartPtr<GWPlayer> serverPlayer{new GWPlayer()};
    SmartPtr<PlayerActionManager> client{new PlayerActionManager(ConnectionEnd::Client)};
    SmartPtr<PlayerActionManager> server{new PlayerActionManager(ConnectionEnd::Server)};
};

TEST_F(PlayerActionManagerTest, PacketsCarryOneTwoThenTheThreeNewestActions) {
    unsigned int bits = 0;
    EXPECT_TRUE(send(&bits).empty()) << "nothing added yet";
    // 4 bits of count, 32 bits of sequence number and 104 bits per action give 140, 244 and 348
    // bits. The fourth action pushes out the oldest, so the size stays at 348.
    const unsigned int expected[] = {4 + 32 + 104, 4 + 32 + 2 * 104, 4 + 32 + 3 * 104, 4 + 32 + 3 * 104};
    for (int i = 0; i < 4; ++i) {
        PlayerAction action = actionOf(i + 10);
        client->add(action);
        send(&bits);
        EXPECT_EQ(bits, expected[i]) << "after " << i + 1 << " actions";
    }
    // The server has seen none of the packets before, so it gets just the three newest of 10 to
    // 13.
    ASSERT_TRUE(receive(*server, send()));
    EXPECT_EQ(applied(), (std::vector<int>{11, 12, 13}));
    const PlayerAction& last = serverPlayer->getActionBuffer()->actions().back();
    EXPECT_EQ(last.axes[0], 13);
    EXPECT_EQ(last.buttons, 0x8000000Du);
    EXPECT_EQ(last.extendedButtons, 0u) << "the further flags stay on the client";
}

TEST_F(PlayerActionManagerTest, AfterTwoLostPacketsEverySequenceIsAppliedOnce) {
    for (int tick = 0; tick < 10; ++tick) {
        PlayerAction action = actionOf(tick);
        client->add(action);
        const std::vector<unsigned char> packet = send();
        // The packets of ticks 4 and 5 are dropped. The one of tick 6 carries actions 4, 5 and 6
        // and so fills the gap; with three lost in a row, the first of them would be gone for
        // good.
        if (tick == 4 || tick == 5)
            continue;
        ASSERT_TRUE(receive(*server, packet));
    }
    EXPECT_EQ(applied(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(server->getLastProcessedSequence(), 9);
    PlayerAction old = actionOf(3);
    // A second client sends only action 3, after the server has reached 9. The block itself is
    // valid and is accepted, but its action is skipped as already applied.
    SmartPtr<PlayerActionManager> stale(new PlayerActionManager(ConnectionEnd::Client));
    stale->setPlayer(clientPlayer);
    stale->add(old);
    BitStream stream(64);
    PacketStatus status;
    stale->transmit(&stream, status, 0);
    ASSERT_TRUE(receive(*server, {stream.getBuffer(), stream.getBuffer() + stream.getByteSize()}));
    EXPECT_EQ(applied().size(), 10u) << "an older action adds nothing";
}

TEST_F(PlayerActionManagerTest, BlocksAnnouncingMoreThanThreeActionsAreRefused) {
    DebugCapture capture;
    for (unsigned int count = 4; count <= 15; ++count) {
        BitStream stream(256);
        stream.writeUnsigned(count, 4);
        stream.writeSigned(0, 32);
        // Writes enough data for all the announced actions, so that only the count can cause the
        // refusal: 4 actions need 416 bits and get 14 words, or 448.
        for (unsigned int i = 0; i < count * 104 / 32 + 1; ++i)
            stream.writeUnsigned(0xffffffffu, 32);
        EXPECT_FALSE(receive(*server, {stream.getBuffer(), stream.getBuffer() + stream.getByteSize()})) << count;
        EXPECT_EQ(server->getError(), 2) << count;
    }
    EXPECT_TRUE(applied().empty());
}

TEST_F(PlayerActionManagerTest, CutOffBlocksAndBlocksOnAClientAreRefused) {
    DebugCapture capture;
    PlayerAction action = actionOf(1);
    client->add(action);
    std::vector<unsigned char> packet = send();
    // One action makes 140 bits, or 18 bytes. The 15 that are left hold 120 bits, so the action's
    // data breaks off.
    packet.resize(packet.size() - 3);
    EXPECT_FALSE(receive(*server, packet));
    EXPECT_EQ(server->getError(), 2);
    EXPECT_TRUE(applied().empty());

    SmartPtr<PlayerActionManager> onClient(new PlayerActionManager(ConnectionEnd::Client));
    onClient->setPlayer(serverPlayer);
    // The packet is whole this time, so it is refused because of the end the manager was built
    // for.
    EXPECT_FALSE(receive(*onClient, send())) << "input goes from a client to the server only";
    EXPECT_EQ(onClient->getError(), 2);
    EXPECT_TRUE(applied().empty());
}

TEST_F(PlayerActionManagerTest, WithoutAPlayerNothingIsSentAndWhatArrivesIsDropped) {
    PlayerAction action = actionOf(5);
    client->add(action);
    const std::vector<unsigned char> packet = send();
    server->setPlayer(nullptr);
    EXPECT_TRUE(receive(*server, packet));
    EXPECT_EQ(server->getError(), 0);
    // A packet dropped for want of a player must not move the sequence on; otherwise the same
    // packet would be skipped below, once there is a player to apply it to.
    EXPECT_EQ(server->getLastProcessedSequence(), -1);
    server->setPlayer(serverPlayer);
    EXPECT_TRUE(receive(*server, packet));
    EXPECT_EQ(applied(), std::vector<int>{5});

    client->setPlayer(nullptr);
    EXPECT_TRUE(send().empty());
}

TEST_F(PlayerActionManagerTest, ABlockThatDoesNotFitIsAnError) {
    DebugCapture capture;
    PlayerAction action = actionOf(1);
    client->add(action);
    BitStream stream(256);
    // 10 bytes are 80 bits, less than the 140 that one action needs. The position must return to
    // 0, so no part of the block is left in the packet.
    stream.setByteSizeLimit(10);
    PacketStatus status;
    EXPECT_EQ(client->transmit(&stream, status, 0), 0);
    EXPECT_EQ(client->getError(), 2);
    EXPECT_EQ(stream.getBitPosition(), 0u);
    EXPECT_EQ(capture.errors(),
        std::vector<std::string>{"PlayerActionManager failed to write stream size 9 numNewActions 0"});
}

}  // namespace
}  // namespace tarvos::test::player_actions
