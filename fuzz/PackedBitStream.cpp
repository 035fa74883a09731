/*
 * Packs and unpacks values bit by bit, the lowest bit of a value first. The ranged and signed
 * forms reduce to the plain n-bit calls, which alone move the position. A refusal goes through
 * fail, whose code stays until resetError, though later calls still run.
 */
#include "fuzz/PackedBitStream.h"

#include <algorithm>

namespace tarvos::fuzz {

namespace {

// The bits a ranged value takes: the smallest k with 2^k - 1 >= max - min + 1.
int rangeBits(unsigned int min, unsigned int max) {
    // Counted in 64 bits, since the full 32-bit range has 2^32 values. For 0 to 3 the count is 4
    // and k stops at 3, because 2^2 - 1 is only 3.
    const unsigned long long count = static_cast<unsigned long long>(max) - min + 1;
    int k = 1;
    while ((1ull << k) - 1 < count)
        ++k;
    return k;
}

unsigned int lowBits(unsigned int value, int n) { return n >= 32 ? value : value & ((1u << n) - 1); }

}  // namespace

unsigned int PackedBitStream::getAvailableBits() const {
    const std::uint64_t total = std::uint64_t(mBytes.size()) * 8;
    if (mWriting)
        return static_cast<unsigned int>((1u << 20) - std::min<std::uint64_t>(mWrittenBits, 1u << 20));
    return static_cast<unsigned int>(std::min<std::uint64_t>(total - mReadBit, ~0u));
}

bool PackedBitStream::fail(int code) {
    mError = true;
    mErrorCode = code;
    return false;
}

bool PackedBitStream::writeUnsigned(unsigned int value, int n) {
    if (!mWriting || n < 1 || n > 32 || mWrittenBits + n > (1u << 20))
        return fail(1);
    for (int bit = 0; bit < n; ++bit, ++mWrittenBits) {
        // A byte is added at each multiple of 8 bits; 5 written in 3 bits to an empty stream gives
        // the byte 0x05.
        if (mWrittenBits % 8 == 0)
            mBytes.push_back('\0');
        if (value >> bit & 1u)
            mBytes.back() = static_cast<char>(mBytes.back() | 1 << (mWrittenBits % 8));
    }
    return true;
}

unsigned int PackedBitStream::readUnsigned(int n) {
    if (n < 1 || n > 32 || std::uint64_t(mReadBit) + n > std::uint64_t(mBytes.size()) * 8) {
        fail(2);
        return 0;
    }
    unsigned int value = 0;
    for (int bit = 0; bit < n; ++bit, ++mReadBit)
        if (static_cast<unsigned char>(mBytes[mReadBit / 8]) >> (mReadBit % 8) & 1u)
            value |= 1u << bit;
    return value;
}

bool PackedBitStream::writeUnsigned(unsigned int value, unsigned int min, unsigned int max) {
    if (value < min || value > max)
        return fail(4);
    return writeUnsigned(value - min, rangeBits(min, max));
}

unsigned int PackedBitStream::readUnsigned(unsigned int min, unsigned int max) {
    const int n = rangeBits(min, max);
    // Tested here as well so that a failure returns 0; the 0 of the inner call would come back as
    // min.
    if (std::uint64_t(mReadBit) + n > std::uint64_t(mBytes.size()) * 8) {
        fail(2);
        return 0;
    }
    return min + readUnsigned(n);
}

bool PackedBitStream::writeSigned(int value, int n) {
    // Negated as unsigned, because the lowest int has no positive counterpart.
    const unsigned int magnitude = value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
    // The sign goes first, then n - 1 bits of magnitude: -3 in 4 bits gives the byte 0x07.
    return writeBool(value < 0) && (n < 2 || writeUnsigned(lowBits(magnitude, n - 1), n - 1));
}

int PackedBitStream::readSigned(int n) {
    // All n bits are tested before the sign is taken, so a value cut short leaves the position
    // where it was.
    if (std::uint64_t(mReadBit) + n > std::uint64_t(mBytes.size()) * 8) {
        fail(2);
        return 0;
    }
    const bool negative = readBool();
    const unsigned int magnitude = n < 2 ? 0 : readUnsigned(n - 1);
    return negative ? static_cast<int>(0u - magnitude) : static_cast<int>(magnitude);
}

}  // namespace tarvos::fuzz
