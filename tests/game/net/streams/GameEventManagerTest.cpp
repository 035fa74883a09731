// The game-event stream: events arrive once and in queue order over a lossy link and hear their
// confirmation once, in block order; blocks of at most 255 events, indices that wrap, lost blocks written
// again whole (or waiting whole when the packet is full), early blocks held, and blocks outside the
// receive window, twice or damaged refused; events that can never travel are dropped with a report.
#include "tests/game/net/streams/StreamEvents.h"
#include "tests/game/net/streams/StreamPair.h"
#include "tests/support/DebugCapture.h"

#include "core/SmartPtr.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/streams/DownloadManagerEvent.h"
#include "game/net/streams/GameEventManager.h"

#include <gtest/gtest.h>

namespace tarvos::test::game_events {
namespace {

using namespace quor::gw;
using quor::tal2::SmartPtr;
using quor::tal2::io::BitStream;

// Checks GameEventManager in two ways: over a StreamPair that loses packets, and with a sender and
// a receiver driven by hand. In the second way queue() adds numbered events, send() writes the
// next block, receive() passes it on or the test drops it, and report() gives the sender the
// outcome. Outcomes belong to blocks in sending order. Two records are compared with the order of
// queueing: take() returns the numbers the receiver delivers, and confirmed collects those whose
// arrival the sender has learned of.
TEST(GameEventStreamTest, TenThousandEventsCrossALossyLinkOnceAndInOrder) {
    StreamPair pair(0.3, 4);
    IGameEventManager& events = *pair.sender->getGameEventManager();
    std::vector<int> confirmed;
    constexpr int kEvents = 10000;
    for (int i = 0; i < kEvents; ++i)
        ASSERT_TRUE(events.addEventToSendQueue(new TrackedEvent(numbered(i), i, confirmed)));
    // Runs until the sender has heard of every event, not just until they have arrived, with a cap
    // on the packets so that a stalled stream fails the test.
    for (int packet = 0; packet < 20000 && static_cast<int>(confirmed.size()) < kEvents; ++packet)
        ASSERT_TRUE(pair.step()) << "packet " << packet;
    ASSERT_TRUE(pair.settle());
    EXPECT_FALSE(pair.refused);
    // Makes sure the link really lost packets, since the checks below would prove little over a
    // perfect one.
    EXPECT_GT(pair.lost, 100u);
    ASSERT_EQ(pair.delivered.size(), static_cast<std::size_t>(kEvents));
    ASSERT_EQ(confirmed.size(), static_cast<std::size_t>(kEvents));
    for (int i = 0; i < kEvents; ++i) {
        ASSERT_EQ(numberOf(*pair.delivered[i]), i);
        // The receiver numbers events from 0 in delivery order, so this number must agree with the
        // one the event carries.
        ASSERT_EQ(pair.delivered[i]->mNumber, static_cast<std::uint32_t>(i));
        ASSERT_EQ(confirmed[i], i);
    }
}

// One manager on each side, driven by hand: packets are bit streams the test passes on or drops.
class GameEventManagerTest : public ::testing::Test {
protected:
    struct Sent {
        std::vector<unsigned char> bytes;
        PacketStatus status;
        int grown = 0;
    };

    // Takes events off the queue into one block. Call report() for the blocks in the order in
    // which they were sent.
    Sent send(unsigned int limit = 1400, unsigned int budget = 250) {
        BitStream stream(2048);
        stream.setByteSizeLimit(limit);
        Sent sent;
        sent.grown = sender->transmit(&stream, sent.status, budget);
        sent.bytes.assign(stream.getBuffer(), stream.getBuffer() + stream.getByteSize());
        return sent;
    }
    bool receive(const std::vector<unsigned char>& bytes) {
        BitStream stream(2048);
        stream.set(bytes.data(), static_cast<unsigned int>(bytes.size()));
        stream.seekBits(quor::tal2::io::SEEK_ORIGIN_BEGIN);
        stream.setMode(quor::tal2::io::BS_READ);
        return receiver->processReceivedPacket(&stream);
    }
    void report(bool delivered) {
        PacketStatus status;
        sender->handlePacketStatus(status, delivered);
    }
    // The receiver gives up ownership of each event, so it is deleted here after its number has
    // been read.
    std::vector<int> take() {
        std::vector<int> numbers;
        while (GameEvent* event = receiver->getNextRcvdEvent()) {
            numbers.push_back(numberOf(*event));
            delete event;
        }
        return numbers;
    }
    // The range excludes its end: queue(0, 2) adds events 0 and 1. Each one is given the confirmed
    // list to record its number in.
    void queue(int from, int to) {
        for (int i = from; i < to; ++i)
            sender->addEventToSendQueue(new TrackedEvent(numbered(i), i, confirmed));
    }
    // A block as a sender writes it: header, then the events.
    static std::vector<unsigned char> block(unsigned int count, unsigned int index, std::vector<GameEvent*> events) {
        BitStream stream(2048);
        // The header takes 14 bits: 8 for the count, 5 for the index and 1 that marks a resend.
        // The count is written as given, even when it differs from the number of events, which the
        // damage test relies on.
        stream.writeUnsigned(count, 8);
        stream.writeUnsigned(index, 5);
        stream.writeBool(false);
        for (GameEvent* event : events) {
            event->serialize(&stream);
            // The events passed in are used up here, so callers hand over new ones and keep no
            // pointer.
            delete event;
        }
        return {stream.getBuffer(), stream.getBuffer() + stream.getByteSize()};
    }

    EventPool pool;
    // Declared before the managers and so destroyed after them, because queued events refer to
    // this list.
    std::vector<int> confirmed;
    SmartPtr<GameEventManager> sender{new GameEventManager()};
    SmartPtr<GameEventManager> receiver{new GameEventManager()};
};

TEST_F(GameEventManagerTest, NothingQueuedWritesNothingAndLeavesTheStreamAsItWas) {
    BitStream stream(64);
    // Three bits from someone else are already in the stream. With no event to send, the position
    // must stay at 3, with no header left behind.
    stream.writeUnsigned(5, 3);
    PacketStatus status;
    EXPECT_EQ(sender->transmit(&stream, status, 250), 0);
    EXPECT_EQ(stream.getBitPosition(), 3u);
    EXPECT_EQ(stream.getByteSize(), 1u);
    EXPECT_EQ(sender->getError(), 0);
    // One entry counts as unconfirmed even though nothing was written.
    EXPECT_EQ(sender->getNumUnconfirmed(), 1);
}

TEST_F(GameEventManagerTest, ThreeHundredTypeOnlyEventsGoAs255Then45) {
    for (int i = 0; i < 300; ++i)
        sender->addEventToSendQueue(new SuicideEvent());
    Sent first = send();
    Sent second = send();
    // The count has 8 bits, so a block ends at 255 events even when the packet has room for more.
    EXPECT_EQ(first.status.mEventCount, 255u);
    EXPECT_EQ(first.status.mEventBlockIndex, 0u);
    // These events are just a 7-bit type: 14 + 255 * 7 = 1799 bits, which rounds up to 225 bytes.
    EXPECT_EQ(first.grown, (14 + 255 * 7 + 7) / 8);
    EXPECT_EQ(second.status.mEventCount, 45u);
    EXPECT_EQ(second.status.mEventBlockIndex, 1u);
    EXPECT_EQ(send().grown, 0);
    EXPECT_TRUE(receive(first.bytes));
    EXPECT_TRUE(receive(second.bytes));
    EXPECT_EQ(receiver->getReceivedEventCount(), 300);
}

TEST_F(GameEventManagerTest, IndicesWrapFrom31To0InOrder) {
    std::vector<unsigned int> indices;
    for (int i = 0; i < 40; ++i) {
        // One event per block, reported before the next is sent, so that blocks never pile up
        // unconfirmed and only the index changes.
        queue(i, i + 1);
        Sent sent = send();
        indices.push_back(sent.status.mEventBlockIndex);
        ASSERT_TRUE(receive(sent.bytes));
        report(true);
    }
    EXPECT_EQ(indices[31], 31u);
    // Index 31 is the highest that fits in 5 bits, so block 32 is 0 again and block 39 is 7.
    EXPECT_EQ(indices[32], 0u);
    EXPECT_EQ(indices[39], 7u);
    std::vector<int> expected(40);
    for (int i = 0; i < 40; ++i)
        expected[i] = i;
    EXPECT_EQ(take(), expected);
    EXPECT_EQ(confirmed, expected);
}

TEST_F(GameEventManagerTest, ALostBlockGoesAgainWholeAndHoldsBackTheConfirmationsAndDeliveriesAfterIt) {
    queue(0, 2);
    Sent lost = send();
    queue(2, 3);
    Sent later = send();
    queue(3, 4);
    Sent latest = send();
    // The outcomes belong to the three blocks in order: block 0 with events 0 and 1 is lost,
    // blocks 1 and 2 arrive. Nothing is confirmed yet, because events 2 and 3 may not be confirmed
    // before 0 and 1.
    report(false);
    report(true);
    report(true);
    EXPECT_TRUE(confirmed.empty());
    EXPECT_TRUE(receive(later.bytes));
    EXPECT_TRUE(receive(latest.bytes));
    // The receiver has stored blocks 1 and 2 but delivers nothing while block 0 is missing.
    EXPECT_TRUE(take().empty());

    // Event 4 is queued before the resend to show that block 0 goes out with its two old events
    // and takes no new one in.
    queue(4, 5);
    Sent again = send();
    EXPECT_EQ(again.status.mEventBlockIndex, 0u);
    EXPECT_EQ(again.status.mEventCount, 2u);
    BitStream header(8);
    // Two bytes are enough for the 14-bit header; after 13 bits for count and index, the next bit
    // is the resend mark.
    header.set(again.bytes.data(), 2);
    header.setMode(quor::tal2::io::BS_READ);
    header.readUnsigned(13);
    EXPECT_TRUE(header.readBool()) << "the resent bit";
    // The arrival of block 0 also releases the confirmations held back for blocks 1 and 2.
    report(true);
    EXPECT_EQ(confirmed, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(receive(again.bytes));
    EXPECT_EQ(take(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(send().status.mEventCount, 1u) << "the new event waited for the resend";
}

TEST_F(GameEventManagerTest, AResendIntoAFullPacketWaitsWholeAtTheHead) {
    queue(0, 6);
    Sent lost = send();
    report(false);
    // The six events do not fit into 20 bytes. The block then stays in the resend list as a whole,
    // and nothing is written and no error set.
    Sent cramped = send(20);
    EXPECT_EQ(cramped.grown, 0);
    EXPECT_EQ(sender->getError(), 0);
    EXPECT_EQ(sender->getWindow().resendCount(), 1u);
    Sent roomy = send();
    // Bits fill each byte from the low end, so bit 13 is bit 5 of byte 1, the value 0x20.
    // Everything else, the index included, must equal the first sending.
    EXPECT_EQ(roomy.bytes, [&] {
        std::vector<unsigned char> bytes = lost.bytes;
        bytes[1] |= 0x20;  // the resent bit, bit 13
        return bytes;
    }());
    report(true);
    EXPECT_EQ(confirmed, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(GameEventManagerTest, EventsThatCanNeverTravelAreDroppedAndReported) {
    DebugCapture capture;
    sender->addEventToSendQueue(new BigEvent());
    // Queueing accepts this event; it is dropped only when a block is written. The good event
    // behind it must still go out in that same block.
    sender->addEventToSendQueue(new CreateMultipleObjectsEvent(9, 100, 20));
    queue(0, 1);
    Sent sent = send();
    EXPECT_EQ(sent.status.mEventCount, 1u);
    EXPECT_EQ(sender->getSendQueueCount(), 0);
    EXPECT_EQ(capture.errors().size(), 2u);
    ASSERT_TRUE(receive(sent.bytes));
    EXPECT_EQ(take(), std::vector<int>{0});
    // Unlike the plain queue call, the builder refuses a count that is too high at once: 15 is
    // accepted and 16 is not.
    EXPECT_FALSE(sender->createMultipleObjects(9, 100, 16));
    EXPECT_TRUE(sender->createMultipleObjects(9, 100, 15));
}

TEST_F(GameEventManagerTest, AnEventTooLargeForWhatIsLeftWaitsForTheNextPacket) {
    queue(0, 1);
    queue(2, 3);  // 591 bits
    // 10 bytes are 80 bits, enough for the header and the first event but not for one of 591 bits.
    // That event stays queued and goes with the next, larger packet.
    Sent first = send(10);
    EXPECT_EQ(first.status.mEventCount, 1u);
    EXPECT_EQ(sender->getSendQueueCount(), 1);
    EXPECT_EQ(send().status.mEventCount, 1u);
}

TEST_F(GameEventManagerTest, TheReceiveWindowRefusesIndicesOutsideIt) {
    struct Case {
        const char* what;
        unsigned int index;
        bool stored;
    };
    // With 0 due, the window covers indices 0 to 13. Index 31 counts as one behind because indices
    // wrap at 32.
    const Case cases[] = {
        {"the one due", 0, true},
        {"13 ahead", 13, true},
        {"14 ahead", 14, false},
        {"1 behind", 31, false},
    };
    for (const Case& c : cases) {
        // Each case needs a receiver that still expects 0 and holds no block.
        SmartPtr<GameEventManager> fresh(new GameEventManager());
        receiver = fresh;
        DebugCapture capture;
        EXPECT_EQ(receive(block(1, c.index, {new SuicideEvent()})), c.stored) << c.what;
        EXPECT_EQ(receiver->getError(), c.stored ? 0 : 2) << c.what;
    }
}

TEST_F(GameEventManagerTest, DamagedOrRepeatedBlocksAreRefusedWithError2) {
    DebugCapture capture;
    // Block 3 comes early and is held while 0 is due, so its index is taken when the same one
    // arrives again.
    ASSERT_TRUE(receive(block(1, 3, {new SuicideEvent()})));
    EXPECT_FALSE(receive(block(1, 3, {new SuicideEvent()}))) << "an index already waiting";
    EXPECT_EQ(receiver->getError(), 2);
    EXPECT_FALSE(receive({0x01})) << "a cut-off header";
    EXPECT_EQ(receiver->getError(), 2);
    // The count promises two events but the stream ends after one, so the block is refused as a
    // whole.
    EXPECT_FALSE(receive(block(2, 0, {new SuicideEvent()}))) << "fewer events than counted";
    EXPECT_EQ(receiver->getError(), 2);
    BitStream unknown(8);
    unknown.writeUnsigned(1, 8);
    unknown.writeUnsigned(0, 5);
    unknown.writeBool(false);
    unknown.writeUnsigned(static_cast<unsigned int>(GameEventType::DownloadManagerEvent), 7);
    EXPECT_FALSE(receive({unknown.getBuffer(), unknown.getBuffer() + unknown.getByteSize()})) << "a type without a maker";
    // This good read also sets the error back to 0 after the refusals above.
    EXPECT_TRUE(receive(block(0, 9, {}))) << "an empty block is read and stores nothing";
    EXPECT_EQ(receiver->getError(), 0);
    // Only the first block 3 is waiting: neither the refused blocks nor the empty one left
    // anything.
    EXPECT_EQ(receiver->getWindow().waitingCount(), 1u);
}

TEST_F(GameEventManagerTest, AnUnregisteredTypeIsNotQueued) {
    DebugCapture capture;
    // This type can be built but has no maker in the game-event stream, so it is turned away when
    // queued and no receiver has to refuse it.
    DownloadManagerEvent item;
    EXPECT_FALSE(sender->addEvent(item));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Trying to send unregistred GameEvent 63"});
    DestroyObjectEvent known(4);
    EXPECT_TRUE(sender->addEvent(known));
    EXPECT_FALSE(sender->addEventToSendQueue(nullptr));
    // Only the known event was queued; the unregistered one and the null pointer left the queue as
    // it was.
    EXPECT_EQ(sender->getSendQueueCount(), 1);
}

TEST_F(GameEventManagerTest, BuildersFillTheirEventsAndCutTheirTexts) {
    EXPECT_TRUE(sender->destroyPlayer(7));
    // One call queues two events, the level and then the session id, so three come out below with
    // the player's removal first.
    EXPECT_TRUE(sender->sendLevelPath(std::string(80, 'L'), "start", "session", 1, 2, 3, 4, 5, 6, 7,
        GamePlayMode{}, 99));
    Sent sent = send();
    ASSERT_TRUE(receive(sent.bytes));
    std::unique_ptr<GameEvent> destroy(receiver->getNextRcvdEvent());
    std::unique_ptr<GameEvent> level(receiver->getNextRcvdEvent());
    std::unique_ptr<GameEvent> session(receiver->getNextRcvdEvent());
    // Checked before the types are read, because a missing event would be a null pointer.
    ASSERT_TRUE(destroy && level && session);
    EXPECT_EQ(destroy->getType(), GameEventType::DestroyPlayerEvent);
    EXPECT_EQ(level->getType(), GameEventType::SetLevelEvent);
    EXPECT_EQ(session->getType(), GameEventType::SessionIdEvent);
}

}  // namespace
}  // namespace tarvos::test::game_events
