#pragma once
// Bit streams as text, one character per bit in stream order ("0110..."), and the expected text of a
// golden encoding written field by field: a field of n bits adds the value's bits least significant first,
// as the stream lays them out. Header only: the fuzz seeds use it too.
#include "io/net/BitStream.h"

#include <bit>
#include <cstdint>
#include <string>

namespace tarvos::test {

inline std::string bitsOf(const quor::tal2::io::BitStream& stream) {
    std::string text;
    const unsigned char* bytes = stream.getBuffer();
    for (unsigned int bit = 0; bit < stream.getBitSize(); ++bit)
        text += (bytes[bit / 8] >> (bit % 8)) & 1 ? '1' : '0';
    return text;
}

// Writes the bits of the text (one character per bit, "1" set) into the stream.
inline void writeBitText(quor::tal2::io::BitStream& stream, const std::string& bits) {
    for (char bit : bits)
        stream.writeUnsigned(bit == '1' ? 1u : 0u, 1);
}

class Bits {
public:
    Bits& u(std::uint64_t value, int n) {
        for (int i = 0; i < n; ++i)
            mText += (value >> i) & 1 ? '1' : '0';
        return *this;
    }
    Bits& b(bool value) { return u(value ? 1 : 0, 1); }
    // The IEEE-754 pattern of a float, as full vectors carry it.
    Bits& f(float value) { return u(std::bit_cast<std::uint32_t>(value), 32); }
    Bits& full(float x, float y, float z) { return f(x).f(y).f(z); }
    // A signed magnitude: the sign bit, then the magnitude in n - 1 bits.
    Bits& s(int value, int n) { return b(value < 0).u(static_cast<std::uint64_t>(value < 0 ? -value : value), n - 1); }

    const std::string& text() const { return mText; }
    operator const std::string&() const { return mText; }

private:
    std::string mText;
};

}  // namespace tarvos::test
