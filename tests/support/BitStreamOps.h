#pragma once
// The typed values of the bit stream as programs of operations, for the seeded round trips of the tests
// and for the bit-stream fuzz target and its seeds. An operation is two bytes, its kind and a parameter
// byte from which its width, range, reference or scale follow.
#include "io/net/BitStream.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tarvos::test {

enum class BitOp : std::uint8_t {
    Unsigned,  // n bits
    Ranged,    // min..max
    Signed,    // n bits
    Bool,
    UnsignedFloat,  // n bits
    SignedFloat,    // n bits
    RangedFloat,    // n bits, a range
    FullVector,
    Compressed,        // a reference and a scale
    HighCompressed,    // a reference and a scale
    StreamCompressed,  // the stream's compression vector (set from the reference) and a scale
    Quaternion,        // n bits
    Skip,              // the parameter's bits
    Count
};

struct BitStep {
    BitOp op;
    std::uint8_t parameter;
};

// One typed value of any operation.
struct BitValue {
    unsigned int u = 0;
    int i = 0;
    bool b = false;
    float f = 0;
    quor::tal2::Vec3 v;
    quor::tal2::Quat q;
};

// What the parameter gives an operation.
int bitWidth(const BitStep& step);  // 1 to 32 (1 to 16 for quaternions)
unsigned int rangeMin(const BitStep& step);
unsigned int rangeMax(const BitStep& step);
float floatRange(const BitStep& step);  // 0.5 to 3.5
quor::tal2::Vec3 reference(const BitStep& step);
float scale(const BitStep& step);  // 0.01 to 0.05

// A value the operation's writer accepts, drawn from the generator.
BitValue randomValue(const BitStep& step, std::mt19937& random);
bool writeStep(quor::tal2::io::BitStream& stream, const BitStep& step, const BitValue& value);
BitValue readStep(quor::tal2::io::BitStream& stream, const BitStep& step);

// A program of every operation, in an order and with parameters drawn from the seed.
std::vector<BitStep> randomProgram(std::uint32_t seed, std::size_t length);

// A fuzz input: the program's length, its steps, then the bytes its writers made from values drawn
// from the seed.
std::string bitStreamSeed(const std::vector<BitStep>& program, std::uint32_t seed);

}  // namespace tarvos::test
