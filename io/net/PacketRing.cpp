/*
 * Keeps datagrams and events in a circular array whose head and tail wrap by a bit mask, with
 * mCount telling a full ring from an empty one. Both subclasses reserve a slot with takeNextSlot
 * and then fill it, copying the bytes into the slot's own block, so callers may reuse their buffer
 * at once. A ring without memory keeps capacity 0, which makes isFull true and every insertion
 * fail.
 */
#include "io/net/PacketRing.h"

#include "core/Debug.h"

#include <bit>
#include <cstring>
#include <new>

namespace quor::tal2::io {

PacketRing::PacketRing(unsigned int capacity, const char* failure) {
    if (capacity == 0 || capacity > (1u << 16))
        return;
    // The mask needs a power of two: 20 becomes 32, and index 31 + 1 wraps to 0 with mask 31.
    capacity = std::bit_ceil(capacity);
    mSlots.reset(new (std::nothrow) Packet[capacity]);
    mDataBlock.reset(new (std::nothrow) unsigned char[std::size_t(capacity) * kMaxDatagramSize]);
    if (!mSlots || !mDataBlock) {
        debugError() << failure;
        mSlots.reset();
        mDataBlock.reset();
        return;
    }
    for (unsigned int i = 0; i < capacity; ++i)
        mSlots[i].data = mDataBlock.get() + std::size_t(i) * kMaxDatagramSize;
    mCapacity = capacity;
    mMask = capacity - 1;
}

PacketRing::~PacketRing() { mCapacity = 0; }

void PacketRing::clear() { mCount = 0, mHead = 0, mTail = 0; }

Packet* PacketRing::getFront() { return mCount > 0 ? &mSlots[mHead] : nullptr; }

Packet* PacketRing::takeNextSlot() {
    if (isFull())
        return nullptr;
    // In a cleared ring the head is 0, so advancing the tail would fill slot 1 while getFront
    // reads slot 0.
    if (mCount == 0)
        mHead = mTail = 0;
    else
        mTail = (mTail + 1) & mMask;
    ++mCount;
    return &mSlots[mTail];
}

bool PacketRing::dropFront(bool clearSequence) {
    if (mCount == 0)
        return false;
    mSlots[mHead].length = 0;
    if (clearSequence)
        mSlots[mHead].sequence = 0;
    mHead = (mHead + 1) & mMask;
    --mCount;
    return true;
}

void PacketRing::copyDatagram(Packet& slot, const Packet& packet) {
    slot.sequence = packet.sequence;
    slot.length = packet.length;
    slot.readOffset = packet.readOffset;
    slot.time = packet.time;
    if (packet.length > 0)
        std::memcpy(slot.data, packet.data, packet.length);
}

PacketBuffer::PacketBuffer(unsigned int capacity)
    : PacketRing(capacity, "Failed to allocate memory for PacketBuffer") {}

bool PacketBuffer::pushBack(const Packet& packet) {
    // Checked before a slot is taken, because takeNextSlot already counts the slot in.
    if (packet.length > kMaxDatagramSize || (packet.length > 0 && !packet.data))
        return false;
    Packet* slot = takeNextSlot();
    if (!slot)
        return false;
    copyDatagram(*slot, packet);
    return true;
}

PacketQueue::PacketQueue(unsigned int capacity) : PacketRing(capacity, "Failed to allocate memory for PacketQueue") {}

bool PacketQueue::insert(const Packet& packet) {
    const bool isEvent = packet.event != PROk;
    if (!isEvent && (packet.length > kMaxDatagramSize || (packet.length > 0 && !packet.data)))
        return false;
    Packet* slot = takeNextSlot();
    if (!slot)
        return false;
    // Written for data too, since a reused slot may still hold an earlier event's code.
    slot->event = packet.event;
    if (!isEvent)
        copyDatagram(*slot, packet);
    return true;
}

}  // namespace quor::tal2::io
