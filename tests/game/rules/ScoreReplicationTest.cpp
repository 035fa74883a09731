// The score manager's replicated state between a server and a client through a recording bit stream.
#include "tests/fakes/RecordingBitStream.h"
#include "tests/support/DebugCapture.h"

#include "core/SmartPtr.h"

#include "game/rules/ScoreManager.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2::world;
using quor::tal2::SmartPtr;
using Record = RecordingBitStream::Record;

// A stream with room for only a few bits.
class SmallStream : public RecordingBitStream {
public:
    // 40 bits hold the 24-bit mask but not the 56 bits estimated for the mask and two changed
    // values.
    unsigned int getAvailableBits() const override { return 40; }
};

// The server and the client are separate managers in one process, and changes reach the client
// through the stream alone. Both are initialised first, since a manager without init neither
// reports changes nor writes updates.
class ScoreReplicationTest : public ::testing::Test {
protected:
    ScoreReplicationTest() {
        server->init(nullptr);
        client->init(nullptr);
    }

    // One update pass on the server and its delivery; the mask that went.
    unsigned int send() {
        unsigned int mask = 0;
        // updateStateMask adds the bits of the values that changed since the last pass, so the
        // mask has to start at 0 for the returned value to name just those.
        server->updateStateMask(&mask);
        RecordingBitStream stream;
        EXPECT_TRUE(server->getNetUpdate(stream, nullptr, mask, 0, false));
        // The reader must start at the first bit written, so the stream is rewound between the
        // write and the read.
        stream.rewind();
        client->setNetUpdate(stream, 0.0f, false, nullptr, false);
        return mask;
    }

    SmartPtr<ScoreManager> server{new ScoreManager()};
    SmartPtr<ScoreManager> client{new ScoreManager()};
};

TEST_F(ScoreReplicationTest, ChangedValuesGoAsSignedFieldsAfterA24BitMask) {
    server->getTeamScore(1)->setTickets(100);
    server->getTeamScore(2)->roundScore = -7;
    server->setWinner(2);
    server->setVictoryType(2);
    unsigned int mask = 0;
    server->updateStateMask(&mask);
    // Team 1 tickets (9), team 2 round score (19) and wins (21), winner (22), victory type (23).
    EXPECT_EQ(mask, (1u << 9) | (1u << 19) | (1u << 21) | (1u << 22) | (1u << 23));
    RecordingBitStream stream;
    // The eight bits above the mask's 24 are set on purpose. The expected first record holds the
    // plain mask, so they must neither be written nor cause extra fields.
    ASSERT_TRUE(server->getNetUpdate(stream, nullptr, mask | 0xFF000000u, 0, false));
    // After the mask the values follow in rising bit order: tickets 100, round score -7, the win
    // that setWinner(2) counted, then the winner and the victory type in 3 bits each.
    const std::vector<Record> expected{
        {"u", mask, 24, 0, 24},
        {"s", 100, 18, 0, 18},
        {"s", -7, 18, 0, 18},
        {"s", 1, 18, 0, 18},
        {"s", 2, 3, 0, 3},
        {"s", 2, 3, 0, 3},
    };
    EXPECT_EQ(stream.records, expected);
    stream.rewind();
    client->setNetUpdate(stream, 0.0f, false, nullptr, false);
    EXPECT_EQ(client->getTeamScore(1)->tickets, 100);
    EXPECT_EQ(client->getTeamScore(2)->roundScore, -7);
    EXPECT_EQ(client->getTeamScore(2)->wins, 1);
    EXPECT_EQ(client->getWinner(), 2);
    EXPECT_EQ(client->getVictoryType(), 2);
}

TEST_F(ScoreReplicationTest, AStreamTooSmallGetsNothing) {
    server->getTeamScore(1)->roundScore = 5;
    server->getTeamScore(2)->roundScore = 5;
    unsigned int mask = 0;
    server->updateStateMask(&mask);
    SmallStream small;  // 24 + 2 * 16 bits estimated
    // The size is checked before the first write, so a refused update leaves no partial mask in
    // the stream.
    EXPECT_FALSE(server->getNetUpdate(small, nullptr, mask, 0, false));
    EXPECT_TRUE(small.records.empty());
    EXPECT_TRUE(server->getNetUpdate(small, nullptr, 0, 0, false)) << "an empty mask skips the estimate";
    EXPECT_EQ(small.records, (std::vector<Record>{{"u", 0, 24, 0, 24}}));
}

TEST_F(ScoreReplicationTest, AnUpdateCarriesOnlyItsValues) {
    // These two values go out in the first update. They must still stand on the client after the
    // second one, which does not carry them.
    server->getTeamScore(1)->roundScore = 12;
    server->getTeamScore(2)->wins = 3;
    send();
    server->getTeamScore(1)->setTickets(40);
    server->getTeamScore(2)->setTickets(30);
    // Bits 9 and 20 are the tickets of teams 1 and 2. The bits of the values sent before are not
    // set again, because those values have not changed since.
    EXPECT_EQ(send(), (1u << 9) | (1u << 20));
    EXPECT_EQ(client->getTeamScore(1)->tickets, 40);
    EXPECT_EQ(client->getTeamScore(2)->tickets, 30);
    EXPECT_EQ(client->getTeamScore(1)->roundScore, 12);
    EXPECT_EQ(client->getTeamScore(2)->wins, 3);
}

TEST_F(ScoreReplicationTest, TheClientKeepsSixteenSnapshots) {
    // Each delivery takes one snapshot slot, so sixteen updates fill the ring and the oldest is
    // still slot 0.
    for (int i = 1; i <= 16; ++i) {
        server->getTeamScore(1)->roundScore = i;
        send();
    }
    EXPECT_EQ(client->getHistoryCount(), 16);
    EXPECT_EQ(client->getOldestIndex(), 0);
    // The seventeenth update overwrites slot 0. The count stays at 16, the current index returns
    // to 0 and the oldest snapshot is now slot 1.
    server->getTeamScore(1)->roundScore = 17;
    send();
    EXPECT_EQ(client->getHistoryCount(), 16);
    EXPECT_EQ(client->getOldestIndex(), 1);
    EXPECT_EQ(client->getCurrentIndex(), 0);
    EXPECT_EQ(client->getTeamScore(1)->roundScore, 17);
}

TEST_F(ScoreReplicationTest, ValuesArriveAsTheirFieldsHoldThem) {
    struct Case {
        unsigned char victoryType;
        unsigned char arrives;
    };
    // Type 4 (no result yet) has no room in the 3-bit field and arrives as 0, which clients read as a draw.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 0}}) {
        // Sending 0 first wipes the previous case's value from the client, so a type of 1 to 3 can
        // only come from the second update.
        server->setVictoryType(0);
        send();
        server->setVictoryType(c.victoryType);
        send();
        EXPECT_EQ(client->getVictoryType(), c.arrives) << int(c.victoryType);
    }
    // Team values beyond the 18-bit field arrive saturated rather than with their low bits only.
    struct Value {
        int sent, arrives;
    };
    // The limit is 131071, which is 2^17 - 1, and it is the same on the negative side, so -131072
    // arrives as -131071. 262145 is 2^18 + 1, so its low 18 bits alone would have arrived as 1.
    for (const Value v :
        {Value{131071, 131071}, Value{131072, 131071}, Value{262145, 131071}, Value{-131072, -131071}, Value{-5, -5}}) {
        server->getTeamScore(2)->roundScore = v.sent;
        send();
        EXPECT_EQ(client->getTeamScore(2)->roundScore, v.arrives) << v.sent;
    }
}

TEST_F(ScoreReplicationTest, NegativeTicketsArriveAsZero) {
    RecordingBitStream stream;
    // The update is written by hand, with the mask bit for team 1's tickets and then the value,
    // because setTickets would have held -20 at 0 before it could be sent.
    stream.writeUnsigned(1u << 9, 24);
    stream.writeSigned(-20, 18);
    stream.rewind();
    // A starting value of 9 shows that the 0 comes from the update and was not there before.
    client->getTeamScore(1)->setTickets(9);
    client->setNetUpdate(stream, 0.0f, false, nullptr, false);
    EXPECT_EQ(client->getTeamScore(1)->tickets, 0);
}

TEST_F(ScoreReplicationTest, UnreadableUpdatesAreReported) {
    DebugCapture capture;
    // An empty stream fails at the mask. The failure is reported, and the stream no longer carries
    // an error when setNetUpdate returns.
    RecordingBitStream empty;
    empty.rewind();
    client->setNetUpdate(empty, 0.0f, false, nullptr, false);
    EXPECT_FALSE(empty.getError());
    RecordingBitStream cut;
    // The mask promises two values but only the first follows, so reading fails at the second. The
    // 6 read for bit 0 is kept as team 1's deaths.
    cut.writeUnsigned((1u << 0) | (1u << 1), 24);
    cut.writeSigned(6, 18);
    cut.rewind();
    client->setNetUpdate(cut, 0.0f, false, nullptr, false);
    EXPECT_FALSE(cut.getError());
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"Failed to read mask", "read error"}));
    EXPECT_EQ(client->getTeamScore(1)->round[TeamScore::Deaths], 6) << "what was read is applied";
    // Both failed updates still took a snapshot, so the count is 2.
    EXPECT_EQ(client->getHistoryCount(), 2);
}

TEST_F(ScoreReplicationTest, NothingWithoutTheRing) {
    // This manager is never initialised. Its ticket change sets no bit, and getNetUpdate refuses
    // even a mask that has a bit set, without writing anything.
    SmartPtr<ScoreManager> bare(new ScoreManager());
    unsigned int mask = 0;
    bare->getTeamScore(1)->setTickets(3);
    bare->updateStateMask(&mask);
    EXPECT_EQ(mask, 0u);
    RecordingBitStream stream;
    EXPECT_FALSE(bare->getNetUpdate(stream, nullptr, 1u, 0, false));
    EXPECT_TRUE(stream.records.empty());
}

}  // namespace
}  // namespace tarvos::test
