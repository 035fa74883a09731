/*
 * Moves texts and floats between event fields and a bit stream. The writers stop at the first zero
 * or at the capacity, and the readers put a terminator behind what they read, so each output array
 * needs one byte beyond the capacity.
 */
#include "game/net/events/EventFields.h"

#include <bit>
#include <cstdint>

namespace quor::gw::fields {

std::size_t boundedLength(const char* text, std::size_t capacity) {
    std::size_t length = 0;
    // The capacity is tested first, so a text without a zero is never read past its end.
    while (length < capacity && text[length] != 0)
        ++length;
    return length;
}

void writeChars(BitStream& stream, const char* text, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        stream.writeUnsigned(static_cast<unsigned char>(text[i]), 8);
}

void readChars(BitStream& stream, char* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<char>(stream.readUnsigned(8));
}

void writeText(BitStream& stream, const char* text, std::size_t capacity) {
    const std::size_t length = boundedLength(text, capacity);
    stream.writeUnsigned(static_cast<unsigned int>(length), 8);
    writeChars(stream, text, length);
}

bool readText(BitStream& stream, char* out, std::size_t capacity) {
    const std::size_t length = stream.readUnsigned(8);
    // A length of 16 for a capacity of 15 is refused with out unchanged; the characters stay
    // unread, so the stream is no longer at the next field.
    if (length > capacity)
        return false;
    readChars(stream, out, length);
    out[length] = 0;
    return true;
}

void writeTerminatedText(BitStream& stream, const char* text, std::size_t capacity) {
    // Capacity must be at least 1. "abc" goes out as 4, the three characters and a zero.
    const std::size_t length = boundedLength(text, capacity - 1);
    stream.writeUnsigned(static_cast<unsigned int>(length + 1), 8);
    writeChars(stream, text, length);
    stream.writeUnsigned(0, 8);
}

// The terminator is among the bytes read; the stored text ends at it, or after them.
bool readTerminatedText(BitStream& stream, char* out, std::size_t capacity) { return readText(stream, out, capacity); }

void writeBytes(BitStream& stream, const char* text, std::size_t n) {
    const std::size_t length = boundedLength(text, n);
    writeChars(stream, text, length);
    // "abc" in a field of 9 is followed by six zeros.
    for (std::size_t i = length; i < n; ++i)
        stream.writeUnsigned(0, 8);
}

bool readBytes(BitStream& stream, char* out, std::size_t n) {
    readChars(stream, out, n);
    out[n] = 0;
    return true;
}

void writeFloat(BitStream& stream, float value) { stream.writeUnsigned(std::bit_cast<std::uint32_t>(value), 32); }

float readFloat(BitStream& stream) { return std::bit_cast<float>(static_cast<std::uint32_t>(stream.readUnsigned(32))); }

}  // namespace quor::gw::fields
