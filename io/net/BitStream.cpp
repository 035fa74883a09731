/*
 * Packs and unpacks integers, flags and raw bits at any bit offset of one byte buffer. The typed
 * calls come down to putUnsigned or getUnsigned, which pass four bytes to writeBits or take them
 * from readBits, and copyBits moves the bits. mBitSize marks the end of what was written or
 * loaded: reads stop there, and writing at an earlier position does not lower it. After a failure
 * writeBits refuses further fields until the error is reset, so a caller can write a run of fields
 * and check once at the end.
 */
#include "io/net/BitStream.h"

#include "core/Debug.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace quor::tal2::io {

bool BitStream::m_relativeCompressionEnabled = true;
const int BitStream::m_compressionVectorBitTable[4] = {32, 20, 16, 12};
const int BitStream::m_highCompressionVectorBitTable[4] = {32, 12, 10, 8};

namespace {

// Copies n bits from src at bit srcBit to dst at bit dstBit, least significant bit first, one destination
// byte at a time; the destination's other bits keep their values.
void copyBits(unsigned char* dst, std::uint64_t dstBit, const unsigned char* src, std::uint64_t srcBit,
    unsigned int n) {
    // Fields written from a value (a byte-aligned source of at most 56 bits) go through one 64-bit word: the
    // server writes millions of them a second.
    if (n <= 56 && (srcBit & 7u) == 0) {
        const unsigned char* from = src + (srcBit >> 3);
        std::uint64_t bits = 0;
        for (unsigned int i = 0; i < (n + 7u) / 8u; ++i)
            bits |= std::uint64_t(from[i]) << (8u * i);
        // The shift is at most 7, so with 56 bits or fewer the shifted field still fits the 64-bit
        // word.
        const unsigned int shift = unsigned(dstBit & 7u);
        // For 5 bits at bit 6 the shift is 6 and field is 0x7C0: two bytes are touched, under the
        // masks 0xC0 and 0x07.
        const std::uint64_t field = ((std::uint64_t(1) << n) - 1u) << shift;
        bits <<= shift;
        unsigned char* to = dst + (dstBit >> 3);
        for (unsigned int i = 0; i < (shift + n + 7u) / 8u; ++i) {
            const auto mask = static_cast<unsigned char>(field >> (8u * i));
            to[i] = static_cast<unsigned char>((to[i] & ~mask) | (static_cast<unsigned char>(bits >> (8u * i)) & mask));
        }
        return;
    }
    unsigned int done = 0;
    while (done < n) {
        const std::uint64_t to = dstBit + done, from = srcBit + done;
        const unsigned int toShift = unsigned(to & 7u), fromShift = unsigned(from & 7u);
        const unsigned int take = std::min(8u - toShift, n - done);
        unsigned int bits = src[from >> 3] >> fromShift;
        // The next source byte is read only when the piece reaches into it, so the copy never goes
        // past the last byte that holds the field. A piece of 8 from bit 5 takes 3 bits from the
        // first byte and 5 from the next.
        if (fromShift + take > 8)
            bits |= unsigned(src[(from >> 3) + 1]) << (8u - fromShift);
        const unsigned int mask = ((1u << take) - 1u) << toShift;
        unsigned char& byte = dst[to >> 3];
        byte = static_cast<unsigned char>((byte & ~mask) | ((bits << toShift) & mask));
        done += take;
    }
}

// The k of a range: the smallest with 2^k - 1 >= max - min + 1. A range of every value takes 32 bits.
int rangeBits(unsigned int min, unsigned int max) {
    // The 32-bit sum wraps to 0 for 0 to 0xFFFFFFFF, which is how the full range is recognised.
    // For 0 to 6 the count is 7 and k is 3; for 0 to 7 the count is 8 and k is 4. A single value
    // still takes one bit.
    const std::uint64_t count = std::uint32_t(max - min + 1u);
    if (count == 0)
        return 32;
    int k = 0;
    while (count > (std::uint64_t(1) << k) - 1)
        ++k;
    return k;
}

bool validWidth(int n) { return n >= 1 && n <= 32; }

}  // namespace

BitStream::BitStream(unsigned int capacity) {
    // At least one byte is requested, so a null pointer means only that the allocation failed. The
    // stream then has capacity 0 and its writes fail with an error code instead of an exception
    // here.
    mOwnedBuffer.reset(new (std::nothrow) unsigned char[capacity > 0 ? capacity : 1]);
    init(mOwnedBuffer.get(), mOwnedBuffer ? capacity : 0);
}

BitStream::~BitStream() = default;

BitStream::BitStream(BitStream&& other) noexcept { takeFrom(other); }

BitStream& BitStream::operator=(BitStream&& other) noexcept {
    if (this != &other)
        takeFrom(other);
    return *this;
}

void BitStream::takeFrom(BitStream& other) {
    // Frees a buffer this stream owned. The heap block itself stays where it is, so mBuffer can be
    // taken over as a plain pointer.
    mOwnedBuffer = std::move(other.mOwnedBuffer);
    mBuffer = std::exchange(other.mBuffer, nullptr);
    mCapacity = std::exchange(other.mCapacity, 0u);
    mByteSizeLimit = other.mByteSizeLimit;
    mBitLimit = other.mBitLimit;
    mReadPosition = other.mReadPosition;
    mWritePosition = other.mWritePosition;
    mBitSize = other.mBitSize;
    mError = other.mError;
    mErrorCode = other.mErrorCode;
    mSavedWritePosition = other.mSavedWritePosition;
    mMode = other.mMode;
    mInWriteBlock = other.mInWriteBlock;
    mWriteBlockStart = other.mWriteBlockStart;
    mWriteBlockBitSize = other.mWriteBlockBitSize;
    mHasSavedWritePosition = other.mHasSavedWritePosition;
    mCompressionVector = other.mCompressionVector;
    mHasCompressionVector = other.mHasCompressionVector;
    // Has to come last, since it resets the fields copied above. The other stream's mBuffer is
    // null by now, so the memory handed over is not zeroed.
    other.clear();
}

void BitStream::init(unsigned char* buffer, unsigned int capacity) {
    if (mOwnedBuffer && mOwnedBuffer.get() != buffer)
        mOwnedBuffer.reset();
    mBuffer = buffer;
    mCapacity = buffer ? capacity : 0;
    mByteSizeLimit = 0;
    mBitLimit = 0;
    // This zeroes the buffer, so received bytes have to be loaded with set after init, not placed
    // there before it.
    clear();
}

void BitStream::clear() {
    mMode = BS_WRITE;
    mError = false;
    mErrorCode = 0;
    mInWriteBlock = false;
    mHasSavedWritePosition = false;
    mHasCompressionVector = false;
    mCompressionVector = Vec3();
    mBitSize = mReadPosition = mWritePosition = 0;
    mSavedWritePosition = BSPosition();
    if (mBuffer)
        std::memset(mBuffer, 0, mCapacity);
}

bool BitStream::set(const unsigned char* bytes, unsigned int n) {
    if (n > mCapacity || (n > 0 && !bytes))
        return false;
    // The source may overlap the stream's own buffer. Positions, mode and error are left alone, so
    // reading goes on from wherever the read position stands.
    if (n > 0)
        std::memmove(mBuffer, bytes, n);
    setByteSize(n);
    return true;
}

void BitStream::setByteSize(unsigned int n) {
    if (n > mCapacity) {
        debugError() << "Invalid size set";
        return;
    }
    mBitSize = n * 8u;
}

unsigned int BitStream::getByteSize() const { return (mBitSize + 7u) / 8u; }

void BitStream::setByteSizeLimit(unsigned int n) {
    mByteSizeLimit = n;
    // A budget beyond what 32-bit bit positions reach is no budget at all.
    mBitLimit = n > 0x1FFFFFFFu ? 0xFFFFFFFFu : n * 8u;
}

unsigned int BitStream::getBitPosition() const { return cursor(); }

unsigned int BitStream::getAvailableBits() const {
    if (mMode == BS_READ)
        return mReadPosition < mBitSize ? mBitSize - mReadPosition : 0u;
    // Worked out in 64 bits, since capacity times 8 can exceed 32 bits; the result is capped
    // rather than wrapped.
    const std::uint64_t end =
        mBitLimit ? std::min<std::uint64_t>(mBitLimit, std::uint64_t(mCapacity) * 8u) : std::uint64_t(mCapacity) * 8u;
    return end > mWritePosition ? unsigned(std::min<std::uint64_t>(end - mWritePosition, 0xFFFFFFFFu)) : 0u;
}

bool BitStream::seekBits(SeekOrigin origin) {
    if (origin == SEEK_ORIGIN_BEGIN)
        mReadPosition = mWritePosition = 0;
    else if (origin == SEEK_ORIGIN_END)
        mReadPosition = mWritePosition = mBitSize;
    return true;
}

bool BitStream::getPosition(BSPosition& position) const {
    position = BSPosition{cursor(), mMode};
    return true;
}

bool BitStream::setPosition(const BSPosition& position) {
    if (position.bitPosition > mBitSize)
        return false;
    // cursor() goes by mMode, so the move has to come before the position's mode is taken over.
    cursor() = position.bitPosition;
    mMode = position.mode == BS_READ ? BS_READ : BS_WRITE;
    return true;
}

bool BitStream::skipBits(unsigned int n) {
    if (n == 0)
        return false;
    if (mMode == BS_READ) {
        if (std::uint64_t(mReadPosition) + n > mBitSize)
            return fail(kReadOverflow);
        mReadPosition += n;
        return true;
    }
    if (!writeFits(n))
        return fail(kWriteOverflow);
    // The skipped bits keep what the buffer holds, zeros after clear. A header can be reserved
    // this way and filled in later through setWritePosition.
    mWritePosition += n;
    mBitSize = std::max(mBitSize, mWritePosition);
    return true;
}

bool BitStream::beginWrite() {
    mInWriteBlock = true;
    getPosition(mWriteBlockStart);
    mWriteBlockBitSize = mBitSize;
    return true;
}

bool BitStream::endWrite() {
    mInWriteBlock = false;
    return true;
}

bool BitStream::cancelWrite() {
    setPosition(mWriteBlockStart);
    // The abandoned bits stay in the buffer; later writes replace them, because copyBits
    // overwrites bits under a mask instead of adding to them.
    mBitSize = mWriteBlockBitSize;
    mInWriteBlock = false;
    // This also clears an error raised before beginWrite.
    resetError();
    return true;
}

bool BitStream::setWritePosition(const BSPosition& position) {
    mHasSavedWritePosition = true;
    // The slot is filled even when the move is then refused, and a second call before
    // resetWritePosition overwrites it.
    getPosition(mSavedWritePosition);
    return setPosition(position);
}

bool BitStream::resetWritePosition() {
    if (!mHasSavedWritePosition) {
        debugError() << "Call to resetWritePosition without prior call to setPosition";
        return false;
    }
    mHasSavedWritePosition = false;
    return setPosition(mSavedWritePosition);
}

bool BitStream::writeFits(unsigned int n) const {
    // A 32-bit sum could wrap near the top and seem to fit.
    const std::uint64_t end = std::uint64_t(mWritePosition) + n;
    return end <= std::uint64_t(mCapacity) * 8u && (mBitLimit == 0 || end <= mBitLimit);
}

bool BitStream::writeBits(const void* src, unsigned int n) {
    // Refusing after an error keeps a short field from slipping in behind a longer one that did
    // not fit, which would put the reader out of step. A zero width returns false without setting
    // the error.
    if (n == 0 || mError)
        return false;
    if (!src || !writeFits(n))
        return fail(kWriteOverflow);
    copyBits(mBuffer, mWritePosition, static_cast<const unsigned char*>(src), 0, n);
    mWritePosition += n;
    mBitSize = std::max(mBitSize, mWritePosition);
    return true;
}

bool BitStream::readBits(void* dst, unsigned int n) {
    if (n == 0)
        return false;
    // Unlike writeBits, this ignores an earlier error. A failed read leaves the position and dst
    // unchanged.
    if (!dst || std::uint64_t(mReadPosition) + n > mBitSize)
        return fail(kReadOverflow);
    auto* out = static_cast<unsigned char*>(dst);
    // dst has to hold n rounded up to whole bytes: 9 bits clear and fill two.
    std::memset(out, 0, (std::uint64_t(n) + 7u) / 8u);
    copyBits(out, 0, mBuffer, mReadPosition, n);
    mReadPosition += n;
    return true;
}

bool BitStream::putUnsigned(unsigned int value, int n) {
    if (!validWidth(n))
        return fail(kOutOfRange);
    // Splitting by shifts makes the bit order independent of the host's byte order.
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    return writeBits(bytes, unsigned(n));
}

unsigned int BitStream::getUnsigned(int n) {
    if (!validWidth(n)) {
        fail(kOutOfRange);
        return 0;
    }
    unsigned char bytes[4] = {};
    if (!readBits(bytes, unsigned(n)))
        return 0;
    return unsigned(bytes[0]) | unsigned(bytes[1]) << 8 | unsigned(bytes[2]) << 16 | unsigned(bytes[3]) << 24;
}

bool BitStream::putSigned(int value, int n) {
    if (!validWidth(n))
        return fail(kOutOfRange);
    // Negating as unsigned is defined for the lowest int too. For -5 in 4 bits the magnitude is 5,
    // the mask 7 and the field 1 + 5 * 2 = 11, which getSigned splits back into 5 and a set sign
    // bit.
    const unsigned int magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    // One bit is a case apart because a shift by 32 is undefined; it carries the sign alone.
    const unsigned int magnitudeMask = n == 1 ? 0u : 0xFFFFFFFFu >> (33 - n);
    // One field, so that it is written whole or not at all.
    return putUnsigned((value < 0 ? 1u : 0u) | (magnitude & magnitudeMask) << 1, n);
}

int BitStream::getSigned(int n) {
    const unsigned int field = getUnsigned(n);
    const int magnitude = int(field >> 1);
    return field & 1u ? -magnitude : magnitude;
}

// The virtual calls from here on use the private helpers, not one another, so overriding one
// leaves the others as they are.
bool BitStream::writeUnsigned(unsigned int value, int n) { return putUnsigned(value, n); }

unsigned int BitStream::readUnsigned(int n) { return getUnsigned(n); }

bool BitStream::writeUnsigned(unsigned int value, unsigned int min, unsigned int max) {
    if (value < min || value > max)
        return fail(kOutOfRange);
    return putUnsigned(value - min, rangeBits(min, max));
}

unsigned int BitStream::readUnsigned(unsigned int min, unsigned int max) {
    // A failed read gives min, and only the error flag tells it from a real min.
    return min + getUnsigned(rangeBits(min, max));
}

bool BitStream::writeSigned(int value, int n) { return putSigned(value, n); }

int BitStream::readSigned(int n) { return getSigned(n); }

bool BitStream::writeBool(bool value) { return putUnsigned(value ? 1u : 0u, 1); }

bool BitStream::readBool() { return getUnsigned(1) == 1u; }

void BitStream::resetError() {
    mError = false;
    mErrorCode = 0;
}

bool BitStream::fail(int code) {
    mError = true;
    // A newer code replaces an earlier one. The constant false lets callers record the error and
    // return in one statement.
    mErrorCode = code;
    return false;
}

}  // namespace quor::tal2::io
