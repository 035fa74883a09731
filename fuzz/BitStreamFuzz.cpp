// The bit stream's typed reads over any bytes. An input is one byte (the step count in its low 7 bits,
// relative compression off when bit 7 is set), two bytes per step (the operation and its parameter,
// tests/support/BitStreamOps.h), then the stream's bytes. No read passes the bit size or changes the
// bytes; values come back in their ranges; integers and full vectors write back to what reads the same.
#include "fuzz/FuzzSupport.h"
#include "tests/support/BitStreamOps.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace quor::tal2;
using namespace quor::tal2::io;
using tarvos::fuzz::require;
using tarvos::test::BitOp;
using tarvos::test::BitStep;
using tarvos::test::BitValue;

namespace {

bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) || (std::isnan(a) && std::isnan(b));
}

bool within(float value, float low, float high) { return value >= low && value <= high; }

// The value read, written by the writer and read again, is the same.
void writesBack(const BitStep& step, const BitValue& value) {
    BitStream stream(64);
    if (!tarvos::test::writeStep(stream, step, value))
        return;  // a ranged value outside its range, which the reader does not check
    stream.setMode(BS_READ);
    const BitValue again = tarvos::test::readStep(stream, step);
    switch (step.op) {
    case BitOp::Unsigned:
    case BitOp::Ranged:
        require(again.u == value.u, "an integer does not read back");
        break;
    case BitOp::Signed:
        require(again.i == value.i, "a signed integer does not read back");
        break;
    case BitOp::Bool:
        require(again.b == value.b, "a bool does not read back");
        break;
    case BitOp::FullVector:
        require(sameBits(again.v.x, value.v.x) && sameBits(again.v.y, value.v.y) && sameBits(again.v.z, value.v.z),
            "a full vector does not read back");
        break;
    default:
        break;
    }
}

void checkRange(const BitStep& step, const BitValue& value) {
    switch (step.op) {
    case BitOp::UnsignedFloat:
        require(within(value.f, 0.0f, 1.0f), "an unsigned float outside 0..1");
        break;
    case BitOp::SignedFloat:
        require(within(value.f, -1.0f, 1.0f), "a signed float outside -1..1");
        break;
    case BitOp::RangedFloat: {
        const float range = tarvos::test::floatRange(step);
        require(within(value.f, -range, range), "a ranged float outside its range");
        break;
    }
    case BitOp::Quaternion:
        require(within(value.q.x, -1, 1) && within(value.q.y, -1, 1) && within(value.q.z, -1, 1) &&
                    within(value.q.w, -1, 1),
            "a quaternion component outside -1..1");
        break;
    default:
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t steps = std::min<std::size_t>(data[0] & 0x7F, (size - 1) / 2);
    BitStream::m_relativeCompressionEnabled = (data[0] & 0x80) == 0;
    const std::uint8_t* bytes = data + 1 + 2 * steps;
    const std::size_t count = std::min<std::size_t>(size - 1 - 2 * steps, 1024);
    BitStream stream(1024);
    require(stream.set(bytes, unsigned(count)), "the bytes do not fit the stream");
    stream.seekBits(SEEK_ORIGIN_BEGIN);
    stream.setMode(BS_READ);
    for (std::size_t i = 0; i < steps; ++i) {
        const BitStep step{BitOp(data[1 + 2 * i] % std::uint8_t(BitOp::Count)), data[2 + 2 * i]};
        const unsigned int before = stream.getBitPosition();
        stream.resetError();
        const BitValue value = tarvos::test::readStep(stream, step);
        require(stream.getBitPosition() <= stream.getBitSize(), "a read passed the bit size");
        require(stream.getBitPosition() >= before, "a read went backwards");
        require(!stream.getError() || stream.getErrorCode() == BitStream::kReadOverflow,
            "a read failed for another cause than the end");
        checkRange(step, value);
        if (!stream.getError())
            writesBack(step, value);
    }
    require(std::memcmp(stream.getBuffer(), bytes, count) == 0, "reading changed the bytes");
    BitStream::m_relativeCompressionEnabled = true;
    return 0;
}
