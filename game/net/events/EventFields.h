#pragma once
// The field forms of game events on the wire. A text field is an 8-bit length and that many bytes; its
// capacity counts characters (the length without the terminator) or bytes (with it). A bytes field is always
// its n bytes: the text, a zero byte, zeros. Texts live in arrays of one byte more than they can hold, so
// whatever a peer sends, a stored text ends within its array.
#include "io/net/BitStream.h"

#include <array>
#include <cstddef>
#include <string>

namespace quor::gw::fields {

using quor::tal2::io::BitStream;

// Room for n characters and a terminator.
template <std::size_t N>
struct Text : std::array<char, N + 1> {};

// The characters it can hold.
template <std::size_t N>
constexpr std::size_t roomOf(const Text<N>&) {
    return N;
}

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

// The characters before the first zero, at most capacity.
std::size_t boundedLength(const char* text, std::size_t capacity);
// Exactly n characters as they are, zeros within included.
void writeChars(BitStream& stream, const char* text, std::size_t n);
void readChars(BitStream& stream, char* out, std::size_t n);
// Length without the terminator, then the characters.
void writeText(BitStream& stream, const char* text, std::size_t capacity);
// False (nothing stored past the field) when the length is above the capacity.
bool readText(BitStream& stream, char* out, std::size_t capacity);
// Length with the terminator, then the characters and the zero byte; capacity counts bytes.
void writeTerminatedText(BitStream& stream, const char* text, std::size_t capacity);
bool readTerminatedText(BitStream& stream, char* out, std::size_t capacity);
// Exactly n bytes.
void writeBytes(BitStream& stream, const char* text, std::size_t n);
// Exactly n bytes and a terminator behind them (out holds n + 1); true.
bool readBytes(BitStream& stream, char* out, std::size_t n);

// A float as its 32-bit pattern.
void writeFloat(BitStream& stream, float value);
float readFloat(BitStream& stream);

}  // namespace quor::gw::fields
