#pragma once
// The typed-read program of the stream fuzz target, shared with the seed writer. An input is one byte
// choosing the stream, one byte n, n operation bytes (an operation that takes an argument takes the byte
// after it), and then the stream's data.
#include <cstdint>
#include <string>
#include <vector>

namespace tarvos::fuzz {

enum class StreamOp : std::uint8_t {
    // Plain reads: whatever arrives.
    Bool, Byte, Short, Int, UInt, U64, Float, String, Vec3, Box, IntVector, StringVector, Vec3Vector,
    Raw,    // argument: byte count
    Skip,   // argument: byte count
    Seek,   // argument: origin (low 2 bits) and offset (the rest, signed)
    Clone,  // continue on a clone of the stream
    // Checked reads: what they accept is written out again and must read back the same.
    SafeBool, SafeByte, SafeShort, SafeInt, SafeUInt, SafeU64, SafeFloat, SafeString, SafeVec3, SafeShortVector,
    SafeStringVector, SafeByteVector, SafeIntMap, SafeVec3Map,
    Count
};

inline bool takesArgument(StreamOp op) { return op == StreamOp::Raw || op == StreamOp::Skip || op == StreamOp::Seek; }

// The stream kinds: a memory stream, or a buffered stream over one with a small or the default buffer.
enum class StreamKind : std::uint8_t { Memory, SmallBuffer, DefaultBuffer, Count };

// An input for the target: the operations (with an argument byte where one is needed) over data that the
// stream writers produced for them from values of the seed.
std::string streamSeed(StreamKind kind, const std::vector<StreamOp>& ops, unsigned int seed);

}  // namespace tarvos::fuzz
