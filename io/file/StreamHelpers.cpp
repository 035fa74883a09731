/*
 * Moves values between a stream and memory through small byte buffers, so the host's byte order
 * never reaches the stream. Multi-byte scalars pass through writeLE and readLE, signed integers
 * and floats as their 32-bit patterns. Strings are a length followed by characters, and
 * checkStoredCount compares that length with the bytes left before memory is set aside for it. The
 * plain reads hand back byte counts, and the scalar safeRead forms compare those counts with the
 * full encoded size.
 */
#include "io/file/StreamHelpers.h"

#include "core/Debug.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace quor::tal2::io {

namespace {

template <class U>
unsigned int writeLE(IStream* stream, U value) {
    unsigned char bytes[sizeof(U)];
    encodeLE(value, bytes);
    return stream->write(bytes, sizeof(U));
}

// Fetches the bytes first and converts afterwards, also after a short read (the missing bytes read as 0).
template <class U>
unsigned int readLE(IStream* stream, U& value) {
    // Zeroed so that a short read decodes to a defined value: if only the bytes 34 12 of a 32-bit
    // value arrive, value becomes 0x1234 and 2 is returned.
    unsigned char bytes[sizeof(U)] = {};
    unsigned int got = stream->read(bytes, sizeof(U));
    value = decodeLE<U>(bytes);
    return got;
}

// Reads length characters into value; the caller has checked that the stream can deliver them.
unsigned int readCharacters(IStream* stream, std::string& value, unsigned int length) {
    value.resize(length);
    unsigned int got = stream->read(value.data(), length);
    // Cuts off the tail that did not arrive, so the string never ends in filler characters.
    value.resize(got);
    return got;
}

}  // namespace

unsigned int write(IStream* stream, bool value) {
    // One byte, 1 or 0, whatever size the compiler gives bool.
    unsigned char byte = value ? 1 : 0;
    return stream->write(&byte, 1);
}

unsigned int write(IStream* stream, unsigned char value) { return stream->write(&value, 1); }
unsigned int write(IStream* stream, unsigned short value) { return writeLE<std::uint16_t>(stream, value); }
// The unsigned form keeps the two's complement bits: -2 is stored as FE FF FF FF.
unsigned int write(IStream* stream, int value) { return writeLE(stream, static_cast<std::uint32_t>(value)); }
unsigned int write(IStream* stream, unsigned int value) { return writeLE<std::uint32_t>(stream, value); }
unsigned int write(IStream* stream, std::uint64_t value) { return writeLE(stream, value); }
// Stores the bit pattern, not a converted number: 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
unsigned int write(IStream* stream, float value) { return writeLE(stream, std::bit_cast<std::uint32_t>(value)); }

unsigned int write(IStream* stream, const std::string& value) {
    // The length's own byte count is left out of the return value: "abc" puts 7 bytes into the
    // stream and returns 3.
    write(stream, static_cast<unsigned int>(value.size()));
    return stream->write(value.data(), static_cast<unsigned int>(value.size()));
}

// A null pointer is stored like an empty string, so the two cannot be told apart when read back.
unsigned int write(IStream* stream, const char* value) { return write(stream, std::string(value ? value : "")); }

unsigned int write(IStream* stream, const void* buffer, unsigned int count) { return stream->write(buffer, count); }

unsigned int read(IStream* stream, bool& value) {
    unsigned char byte = 0;
    unsigned int got = stream->read(&byte, 1);
    // Any byte other than 0 counts as true; if nothing arrives the value becomes false.
    value = byte != 0;
    return got;
}

unsigned int read(IStream* stream, unsigned char& value) { return stream->read(&value, 1); }
unsigned int read(IStream* stream, unsigned short& value) { return readLE(stream, value); }

unsigned int read(IStream* stream, int& value) {
    std::uint32_t raw = 0;
    unsigned int got = readLE(stream, raw);
    value = static_cast<int>(raw);
    return got;
}

unsigned int read(IStream* stream, unsigned int& value) { return readLE(stream, value); }
unsigned int read(IStream* stream, std::uint64_t& value) { return readLE(stream, value); }

unsigned int read(IStream* stream, float& value) {
    std::uint32_t raw = 0;
    unsigned int got = readLE(stream, raw);
    value = std::bit_cast<float>(raw);
    return got;
}

unsigned int read(IStream* stream, std::string& value) {
    // Signed, so a stored length of 0x80000000 or more turns negative and takes the empty branch
    // below, as does a length that did not arrive at all.
    int length = 0;
    read(stream, length);
    if (length < 1) {
        value.clear();
        return 0;
    }
    if (!checkStoredCount(stream, static_cast<unsigned int>(length), "string")) {
        value.clear();
        return 0;
    }
    return readCharacters(stream, value, static_cast<unsigned int>(length));
}

unsigned int read(IStream* stream, void* buffer, unsigned int count) { return stream->read(buffer, count); }

// The numbers in this group are encoded sizes in bytes. False does not mean that value is
// unchanged: the multi-byte forms have by then stored what arrived, padded with zeros.
bool safeRead(IStream* stream, bool& value) { return read(stream, value) == 1; }
bool safeRead(IStream* stream, unsigned char& value) { return read(stream, value) == 1; }
bool safeRead(IStream* stream, unsigned short& value) { return read(stream, value) == 2; }
bool safeRead(IStream* stream, int& value) { return read(stream, value) == 4; }
bool safeRead(IStream* stream, unsigned int& value) { return read(stream, value) == 4; }
bool safeRead(IStream* stream, std::uint64_t& value) { return read(stream, value) == 8; }
bool safeRead(IStream* stream, float& value) { return read(stream, value) == 4; }

bool safeRead(IStream* stream, std::string& value) {
    int length = 0;
    if (!safeRead(stream, length))
        return false;
    // Tested before anything is allocated; value keeps its old content on this path.
    if (length < 0 || length > kMaxSafeStringLength)
        return false;
    // An empty string is a success here, whereas the plain read returns 0 both for it and for a
    // refused length.
    if (length == 0) {
        value.clear();
        return true;
    }
    if (!checkStoredCount(stream, static_cast<unsigned int>(length), "string"))
        return false;
    // When characters are missing the result is false and value holds the part that came.
    return readCharacters(stream, value, static_cast<unsigned int>(length)) == static_cast<unsigned int>(length);
}

bool calcSeek(SeekOrigin origin, int offset, unsigned int size, unsigned int& position) {
    // 64 bits wide so that the sum cannot wrap: position 4,000,000,000 plus offset 2,000,000,000
    // gives 6,000,000,000, which the range test refuses.
    std::int64_t target;
    switch (origin) {
    case SEEK_ORIGIN_BEGIN:
        target = offset;
        break;
    case SEEK_ORIGIN_CURRENT:
        target = std::int64_t(position) + offset;
        break;
    case SEEK_ORIGIN_END:
        if (offset > 0)
            return false;
        target = std::int64_t(size) + offset;
        break;
    default:
        return false;
    }
    // The end itself is a valid target: with size 100, offset 0 from the end gives 100 and -10
    // gives 90. On failure position is left alone.
    if (target < 0 || target > std::int64_t(size))
        return false;
    position = static_cast<unsigned int>(target);
    return true;
}

bool checkStoredCount(IStream* stream, unsigned int count, const char* what) {
    unsigned int available = stream->getAvailableBytes();
    // An upper bound only: 5 elements pass with 5 bytes left even if each takes 4, so the element
    // reads must still cope with running short.
    if (count <= available)
        return true;
    debugError() << "Damaged stream: " << what << " count " << count << " exceeds the " << available
                 << " bytes left";
    return false;
}

}  // namespace quor::tal2::io
