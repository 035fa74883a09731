#pragma once
// The field forms of game events on the wire. A text field is an 8-bit length and that many bytes; its
// capacity counts characters (the length without the terminator) or bytes (with it). A bytes field is always
// its n bytes: the text, a zero byte, zeros. Texts live in arrays of one byte more than they can hold, so
// whatever a peer sends, a stored text ends within its array.
#include "io/net/BitStream.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quor::gw::fields {

using quor::tal2::io::BitStream;

// Room for n characters and a terminator.
template <std::size_t N>
struct Text : std::array<char, N + 1> {};

// The first maxChars characters of the text, zero-filled behind.
template <std::size_t N>
void setText(Text<N>& out, const std::string& text, std::size_t maxChars = N) {
    out.fill(0);
    const std::size_t length = text.size() < maxChars ? text.size() : maxChars;
    text.copy(out.data(), length < N ? length : N);
}

template <std::size_t N>
std::string textOf(const Text<N>& text) {
    return std::string(text.data());
}

// Length without the terminator, then the characters.
void writeText(BitStream& stream, const char* text, std::size_t capacity);
// False (nothing stored past the field) when the length is above the capacity.
bool readText(BitStream& stream, char* out, std::size_t capacity);
// Length with the terminator, then the characters and the zero byte; capacity counts bytes.
void writeTerminatedText(BitStream& stream, const char* text, std::size_t capacity);
bool readTerminatedText(BitStream& stream, char* out, std::size_t capacity);
// Exactly n bytes.
void writeBytes(BitStream& stream, const char* text, std::size_t n);
void readBytes(BitStream& stream, char* out, std::size_t n);

template <std::size_t N>
void writeText(BitStream& stream, const Text<N>& text) {
    writeText(stream, text.data(), N);
}
template <std::size_t N>
bool readText(BitStream& stream, Text<N>& text) {
    return readText(stream, text.data(), N);
}

// A float as its 32-bit pattern.
void writeFloat(BitStream& stream, float value);
float readFloat(BitStream& stream);
std::uint32_t bitsOfFloat(float value);
float floatOfBits(std::uint32_t bits);

}  // namespace quor::gw::fields
