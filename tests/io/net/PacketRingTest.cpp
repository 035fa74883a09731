// The connection's rings: a send buffer and a receive queue of fixed slots that refuse rather than
// overwrite, and queue events without touching a slot's datagram.
#include "io/net/PacketRing.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace quor::tal2::io {
namespace {

// A datagram of the given length whose bytes all hold the value.
struct Datagram {
    // The packet points into the bytes held beside it, so it is good only as long as this object
    // lives. Tests pass the packet of a temporary, which is gone after the statement; what they
    // read back later must therefore be the ring's own copy. Even at length 0 one byte is kept, so
    // there is something to point at.
    explicit Datagram(unsigned int length, unsigned char value, unsigned int sequence = 0)
        : bytes(length > 0 ? length : 1, value) {
        packet.length = length;
        // Offset and time are fixed marks, there to be recognised after the copy.
        packet.readOffset = 7;
        packet.sequence = sequence;
        packet.time = 99;
        packet.data = bytes.data();
    }
    std::vector<unsigned char> bytes;
    Packet packet;
};

// Lengths run from 10 to 41 and every slot has its own fill byte and sequence, so a slot written
// over or read out of turn shows at once.
TEST(PacketRing, ASendBufferOfThirtyTwoRefusesTheThirtyThirdAndKeepsTheFirst) {
    PacketBuffer buffer(32);
    for (unsigned int i = 0; i < 32; ++i)
        ASSERT_TRUE(buffer.pushBack(Datagram(10 + i, static_cast<unsigned char>(i), i).packet)) << i;
    EXPECT_FALSE(buffer.pushBack(Datagram(10, 0xEE).packet));
    EXPECT_EQ(buffer.getCount(), 32);
    for (unsigned int i = 0; i < 32; ++i) {
        Packet* front = buffer.getFront();
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->length, 10 + i);
        EXPECT_EQ(front->sequence, i);
        EXPECT_EQ(front->time, 99u);
        // The last byte of each datagram shows that the whole length was copied, not just its
        // start.
        EXPECT_EQ(front->data[front->length - 1], i);
        EXPECT_TRUE(buffer.popFront());
    }
    EXPECT_EQ(buffer.getFront(), nullptr);
    EXPECT_FALSE(buffer.popFront());
}

// Two of four slots have been used, so a ring that merely went round would write the third next.
// This one goes back to the first as soon as it is empty; the pointer kept in first stays good
// because the slots do not move.
TEST(PacketRing, AnEmptiedRingStartsAgainAtSlotZero) {
    PacketBuffer buffer(4);
    buffer.pushBack(Datagram(8, 1).packet);
    buffer.pushBack(Datagram(8, 2).packet);
    Packet* first = buffer.getFront();
    buffer.popFront();
    buffer.popFront();
    EXPECT_EQ(first->length, 0u) << "a popped slot is marked empty";
    buffer.pushBack(Datagram(8, 3).packet);
    EXPECT_EQ(buffer.getFront(), first);

    // clear empties the ring and leaves the slots as they were.
    buffer.clear();
    EXPECT_EQ(buffer.getFront(), nullptr);
    EXPECT_EQ(first->data[0], 3);
}

// 1472 bytes is the most a slot holds, so index 1471 is the last one written. Buffer and queue
// both refuse one byte more and keep their count.
TEST(PacketRing, ADatagramOverTheLargestSizeIsRefusedUnchanged) {
    PacketBuffer buffer(2);
    buffer.pushBack(Datagram(1472, 7).packet);
    EXPECT_FALSE(buffer.pushBack(Datagram(1473, 8).packet));
    EXPECT_EQ(buffer.getCount(), 1);
    EXPECT_EQ(buffer.getFront()->data[1471], 7);
    PacketQueue queue(2);
    EXPECT_FALSE(queue.insert(Datagram(1473, 8).packet));
    EXPECT_EQ(queue.getCount(), 0);
}

// An event is stored by its code alone. The slot keeps the length, sequence and bytes of whatever
// was there before, so a reader must look at the event before trusting the length.
TEST(PacketRing, AnEventTakesAQueueSlotWithoutItsDatagramFields) {
    PacketQueue queue(2);
    queue.insert(Datagram(20, 5, 12).packet);
    Packet* slot = queue.getFront();
    queue.popFront();
    EXPECT_EQ(slot->length, 0u);
    EXPECT_EQ(slot->sequence, 0u) << "the queue clears the sequence too";
    // Refill the slot with a datagram, empty it, then put an event there.
    queue.clear();
    // clear, unlike popFront, leaves the fields as they are. That is how the slot comes to hold 20
    // and 12 while the queue counts as empty.
    queue.insert(Datagram(20, 5, 12).packet);
    queue.clear();
    Packet event;
    event.event = PRTimeOut;
    ASSERT_TRUE(queue.insert(event));
    ASSERT_EQ(queue.getFront(), slot);
    EXPECT_EQ(slot->event, PRTimeOut);
    EXPECT_EQ(slot->length, 20u);
    EXPECT_EQ(slot->sequence, 12u);
    EXPECT_EQ(slot->data[0], 5);
    queue.popFront();
    EXPECT_EQ(slot->length, 0u);
    EXPECT_EQ(slot->sequence, 0u);
}

// A capacity of 3 is rounded up to 4. A ring of 0 is full and empty at once, so that both pushing
// and reading stop before they touch a slot.
TEST(PacketRing, CapacitiesAreRoundedAndAnImpossibleRingHoldsNothing) {
    PacketQueue three(3);
    EXPECT_EQ(three.getCapacity(), 4u);
    tarvos::test::DebugCapture capture;
    PacketBuffer none(0);
    EXPECT_EQ(none.getCapacity(), 0u);
    EXPECT_TRUE(none.isFull());
    EXPECT_FALSE(none.pushBack(Datagram(8, 1).packet));
    EXPECT_EQ(none.getFront(), nullptr);
}

}  // namespace
}  // namespace quor::tal2::io
