#pragma once
// The fixed rings a transport connection keeps its datagrams in: the send buffer of outgoing data
// datagrams and the receive queue of received ones and connection events. Each slot owns a block of the
// largest datagram's size; everything is allocated when a ring is made, and a full ring refuses new
// entries rather than overwrite queued ones.
#include "io/api/PResult.h"
#include "io/net/TransportDatagram.h"

#include <memory>

namespace quor::tal2::io {

// One datagram (with its header) or one connection event.
struct Packet {
    unsigned int length = 0;      // bytes with the header; 0 marks an empty slot
    unsigned int readOffset = 0;  // where the next payload is read: 7, right behind the header
    unsigned int sequence = 0;    // the 6-bit sequence number
    PResult event = PROk;         // PROk for a data datagram, else an event without data
    unsigned int time = 0;        // milliseconds
    unsigned char* data = nullptr;
};

class PacketRing {
public:
    PacketRing(const PacketRing&) = delete;
    PacketRing& operator=(const PacketRing&) = delete;

    // Empties the ring; the slots keep their contents.
    void clear();
    // The oldest entry, or null.
    Packet* getFront();
    int getCount() const { return mCount; }
    unsigned int getCapacity() const { return mCapacity; }
    bool isFull() const { return mCount >= int(mCapacity); }

protected:
    // capacity is rounded up to a power of two (at most 65536; 0 or more makes an empty ring). A ring
    // whose memory cannot be had logs the failure and holds nothing.
    PacketRing(unsigned int capacity, const char* failure);
    ~PacketRing();

    // The slot after the newest (slot 0 when empty), counted in; null when full.
    Packet* takeNextSlot();
    // Drops the front entry, marking its slot empty; false when the ring is empty.
    bool dropFront(bool clearSequence);
    // Copies a data datagram's fields and bytes into a slot.
    static void copyDatagram(Packet& slot, const Packet& packet);

private:
    int mCount = 0;
    unsigned int mTail = 0;
    unsigned int mHead = 0;
    std::unique_ptr<Packet[]> mSlots;
    std::unique_ptr<unsigned char[]> mDataBlock;
    unsigned int mCapacity = 0;
    unsigned int mMask = 0;
};

// Outgoing data datagrams until they are sent (32 per connection).
class PacketBuffer final : public PacketRing {
public:
    explicit PacketBuffer(unsigned int capacity);
    // False for a datagram over 1472 bytes or a full ring. The event is not kept.
    bool pushBack(const Packet& packet);
    bool popFront() { return dropFront(false); }
};

// Received data datagrams and connection events until the owner takes them (256 per connection).
class PacketQueue final : public PacketRing {
public:
    explicit PacketQueue(unsigned int capacity);
    // False when full, or for a data datagram over 1472 bytes. An event keeps only its code: the slot's
    // other fields stay as they were.
    bool insert(const Packet& packet);
    bool popFront() { return dropFront(true); }
};

}  // namespace quor::tal2::io
