/*
 * Keeps a file's worth of bytes in one heap block that writes and setSize enlarge through
 * reallocate. Position, size and capacity stay in that order, none above the next, and the reads,
 * skips and copies rely on it. The asynchronous calls copy at once and hand back a finished
 * result, leaving the position alone.
 */
#include "io/file/MemStream.h"

#include "io/file/DummySyncResult.h"
#include "io/file/StreamHelpers.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace quor::tal2::io {

namespace {

constexpr std::uint64_t kMaxStreamSize = 0xFFFFFFFFu;

}  // namespace

MemStream::MemStream() = default;

MemStream::~MemStream() { std::free(mBuffer); }

// The capacity must not be below the present one, or the length of the clearing would wrap. On
// failure realloc leaves the old block valid, and the members still describe it.
bool MemStream::reallocate(unsigned int capacity) {
    auto* grown = static_cast<unsigned char*>(std::realloc(mBuffer, capacity));
    if (!grown)
        return false;
    // New bytes are cleared so no stale heap contents can end up in a file.
    std::memset(grown + mCapacity, 0, capacity - mCapacity);
    mBuffer = grown;
    mCapacity = capacity;
    return true;
}

unsigned int MemStream::read(void* buffer, unsigned int count) {
    unsigned int n = std::min(count, mSize - mPosition);
    if (n)
        std::memcpy(buffer, mBuffer + mPosition, n);
    mPosition += n;
    return n;
}

unsigned int MemStream::write(const void* buffer, unsigned int count) {
    if (count == 0)
        return 0;
    // Summed in 64 bits, since position plus count can exceed 32. A write that would pass a limit
    // is refused whole, not shortened; a size limit of 0 means none.
    std::uint64_t end = std::uint64_t(mPosition) + count;
    if (end > kMaxStreamSize || (mSizeLimit && end > mSizeLimit))
        return 0;
    if (end > mCapacity) {
        // Either branch yields room for end, as the position is at most the capacity. An empty
        // buffer given 10 bytes grows to 20; at position 15, another 10 need 25 and double it to
        // 40. The cap below still covers end, which was checked against the same maximum.
        std::uint64_t grown = mCapacity < count ? std::uint64_t(mCapacity) + 2 * std::uint64_t(count)
                                                : 2 * std::uint64_t(mCapacity);
        if (!reallocate(static_cast<unsigned int>(std::min(grown, kMaxStreamSize))))
            return 0;
    }
    std::memcpy(mBuffer + mPosition, buffer, count);
    mPosition = static_cast<unsigned int>(end);
    mSize = std::max(mSize, mPosition);
    return count;
}

bool MemStream::skip(unsigned int count) {
    const unsigned int moved = std::min(count, mSize - mPosition);
    mPosition += moved;
    return moved == count;
}

unsigned int MemStream::getAvailableBytes() { return mSize - mPosition; }
IStream* MemStream::clone() { return nullptr; }
bool MemStream::canRead() { return true; }
bool MemStream::canWrite() { return true; }

bool MemStream::seek(SeekOrigin origin, int offset) { return calcSeek(origin, offset, mSize, mPosition); }
unsigned int MemStream::getPosition() { return mPosition; }
unsigned int MemStream::getSize() { return mSize; }
unsigned char* MemStream::getPtr() { return mBuffer; }

void MemStream::setSize(unsigned int size) {
    if (size > mCapacity && !reallocate(size))
        return;
    // Bytes dropped by an earlier shrink or clear are still in the buffer: they come back as zeros.
    if (size > mSize)
        std::memset(mBuffer + mSize, 0, size - mSize);
    mSize = size;
    // Shrinking pulls the position back: from 80 to 50 when 100 bytes become 50.
    mPosition = std::min(mPosition, mSize);
}

// The block and its capacity are kept, so refilling needs no new allocation up to that size.
void MemStream::clear() {
    mSize = 0;
    mPosition = 0;
}

void MemStream::setSizeLimit(unsigned int limit) { mSizeLimit = limit; }
unsigned int MemStream::getSizeLimit() { return mSizeLimit; }

IAsyncResult* MemStream::beginRead(void* buffer, unsigned int offset, unsigned int count) {
    if (std::uint64_t(offset) + count > mSize)
        return nullptr;
    if (count)
        std::memcpy(buffer, mBuffer + offset, count);
    return new DummySyncResult<unsigned int>(count);
}

unsigned int MemStream::endRead(IAsyncResult* result) { return syncResultBytes(result); }

IAsyncResult* MemStream::beginWrite(const void* buffer, unsigned int offset, unsigned int count) {
    // Checked against the capacity, not the size, and the size is left as it was. With size 10 and
    // capacity 20, 5 bytes at offset 12 are accepted and getSize still gives 10.
    if (std::uint64_t(offset) + count > mCapacity)
        return nullptr;
    if (count)
        std::memcpy(mBuffer + offset, buffer, count);
    return new DummySyncResult<unsigned int>(count);
}

unsigned int MemStream::endWrite(IAsyncResult* result) { return syncResultBytes(result); }

}  // namespace quor::tal2::io
