// The bit stream's wire encodings and its bounds: the cases that fix the format, budgets and blocks,
// reads past the end, and seeded round trips of every typed value.
#include "io/net/BitStream.h"
#include "tests/support/BitStreamOps.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quor::tal2::io {
namespace {

using tarvos::test::BitOp;
using tarvos::test::BitStep;
using tarvos::test::BitValue;

// Takes getByteSize() bytes, so a last byte that is only partly filled is compared too: 33 bits
// give five bytes, and the unused high bits must be zero.
std::vector<unsigned char> bytesOf(const BitStream& stream) {
    return std::vector<unsigned char>(stream.getBuffer(), stream.getBuffer() + stream.getByteSize());
}

// Reading from the given bytes, from the start.
void load(BitStream& stream, const std::vector<unsigned char>& bytes) {
    stream.clear();
    // A failed ASSERT returns from this helper alone, so the calling test carries on and its own
    // checks fail as well.
    ASSERT_TRUE(stream.set(bytes.data(), unsigned(bytes.size())));
    stream.seekBits(SEEK_ORIGIN_BEGIN);
    stream.setMode(BS_READ);
}

// One row of the format table. run gets a fresh stream, and the fields below it describe the state
// it must leave. In the rows, error code 4 goes with a value refused for its range and 1 with a
// write that finds no room; a read past the end gives 2 in the next test.
struct Case {
    const char* name;
    // In bytes: a capacity of 5 takes 40 bits, and the next bit is refused.
    unsigned int capacity;
    std::function<void(BitStream&)> run;  // writes, or loads bytes and reads (checking what it reads)
    std::vector<unsigned char> bytes;     // the stream's bytes afterwards
    unsigned int bitSize;
    int errorCode;
};

// The expected bytes are the wire format itself, so a row that starts to fail means the two ends
// of a connection would no longer agree. Bits fill each byte from the lowest up: 3 in two bits and
// then 1 in one bit give binary 111, 0x07. For -5 in 6 bits the sign takes bit 0 and the magnitude
// follows, 5 * 2 + 1 = 0x0B.
TEST(BitStream, TheWireCasesEncodeAndDecodeExactly) {
    const Case cases[] = {
        {"3 in 2 bits, then 1 in 1 bit", 16, [](BitStream& s) { s.writeUnsigned(3, 2), s.writeUnsigned(1, 1); }, {0x07},
            3, 0},
        {"0x1FF in 8 bits drops the ninth", 16, [](BitStream& s) { EXPECT_TRUE(s.writeUnsigned(0x1FF, 8)); }, {0xFF}, 8,
            0},
        {"5 in 2..9 is 3 in 4 bits", 16, [](BitStream& s) { s.writeUnsigned(5u, 2u, 9u); }, {0x03}, 4, 0},
        {"1 in 2..9 is refused", 16, [](BitStream& s) { EXPECT_FALSE(s.writeUnsigned(1u, 2u, 9u)); }, {}, 0, 4},
        {"a 32-bit value lands as its little-endian bytes, unaligned too", 16,
            [](BitStream& s) { s.writeBool(true), s.writeUnsigned(0x12345678u, 32); }, {0xF1, 0xAC, 0x68, 0x24, 0x00},
            33, 0},
        {"-5 in 6 bits: sign, then the magnitude", 16, [](BitStream& s) { s.writeSigned(-5, 6); }, {0x0B}, 6, 0},
        {"7..7 reads 1 bit and adds it", 16,
            [](BitStream& s) {
                // 0x02 holds a 0 bit and then a 1 bit, so the reads give 7 + 0 and 7 + 1. The
                // second result lies outside the range 7..7: the reader does not clamp, and a
                // range of one value still costs a bit.
                load(s, {0x02});
                EXPECT_EQ(s.readUnsigned(7u, 7u), 7u);
                EXPECT_EQ(s.readUnsigned(7u, 7u), 8u);
                EXPECT_EQ(s.getBitPosition(), 2u);
            },
            {0x02}, 8, 0},
        {"signed float 0 in 8 bits reads back as -1/255", 16,
            [](BitStream& s) {
                // Zero maps to the middle of 0..255, 127.5, which truncates to 127 (0x7F). Reading
                // gives 127 / 255 * 2 - 1 = -1/255, so zero does not survive the trip.
                s.writeSignedFloat(0.0f, 8);
                // Reading and writing have separate positions, so changing the mode after a write
                // starts reading at bit 0 without a seek.
                s.setMode(BS_READ);
                EXPECT_FLOAT_EQ(s.readSignedFloat(8), float(-1.0 / 255.0));
            },
            {0x7F}, 8, 0},
        {"signed floats -1 and 1 are exact", 16,
            [](BitStream& s) {
                s.writeSignedFloat(-1.0f, 8), s.writeSignedFloat(1.0f, 8);
                s.setMode(BS_READ);
                EXPECT_EQ(s.readSignedFloat(8), -1.0f);
                EXPECT_EQ(s.readSignedFloat(8), 1.0f);
            },
            {0x00, 0xFF}, 16, 0},
        {"signed float 1.5 is refused", 16, [](BitStream& s) { EXPECT_FALSE(s.writeSignedFloat(1.5f, 8)); }, {}, 0, 4},
        {"a NaN is refused", 16, [](BitStream& s) { EXPECT_FALSE(s.writeUnsignedFloat(std::nanf(""), 8)); }, {}, 0, 4},
        {"unsigned float -0.3 sends 0", 16, [](BitStream& s) { EXPECT_TRUE(s.writeUnsignedFloat(-0.3f, 8)); }, {0x00},
            8, 0},
        {"unsigned float 1 in 25 bits keeps its top value", 16,
            [](BitStream& s) {
                // 2^25 - 1 has no exact float and rounds up to 2^25, whose only set bit lies
                // outside a 25-bit field. A scaling done in float could therefore send 0 for 1.0;
                // the expected bytes have all 25 bits set.
                s.writeUnsignedFloat(1.0f, 25);
                s.setMode(BS_READ);
                EXPECT_EQ(s.readUnsignedFloat(25), 1.0f);
            },
            {0xFF, 0xFF, 0xFF, 0x01}, 25, 0},
        {"a 4-bit back-patch keeps the other 4 bits and the size", 16,
            [](BitStream& s) {
                s.writeUnsigned(0xA5, 8);
                s.writeUnsigned(1, 1);
                // The patch covers bits 2 to 5 of 0xA5, and 0xA5 with 0x3C set is 0xBD.
                // resetWritePosition then goes back to bit 9, where the next write belongs.
                s.setWritePosition({2, BS_WRITE});
                s.writeUnsigned(0xF, 4);
                EXPECT_TRUE(s.resetWritePosition());
                EXPECT_EQ(s.getBitPosition(), 9u);
            },
            {0xBD, 0x01}, 9, 0},
        {"a budget of 2 bytes refuses 17 bits, and later writes", 5,
            [](BitStream& s) {
                // The budget is 16 bits and one is used, so 17 more do not fit. The refused write
                // must leave no partial bits behind: the final bytes start with exactly 1 + 1 + 17
                // = 19 ones.
                s.setByteSizeLimit(2);
                s.writeUnsigned(1, 1);
                EXPECT_FALSE(s.writeUnsigned(0x1FFFF, 17));
                EXPECT_FALSE(s.writeBool(true)) << "the error is sticky";
                s.resetError();
                EXPECT_TRUE(s.writeBool(true));
                // A limit of 0 means no budget, which leaves the buffer's capacity as the only
                // bound. The writes that succeed add up to 1 + 1 + 17 + 21 = 40 bits, exactly
                // full.
                s.setByteSizeLimit(0);
                EXPECT_TRUE(s.writeUnsigned(0x1FFFF, 17));
                s.writeUnsigned(0, 21);
                EXPECT_FALSE(s.writeUnsigned(1, 1)) << "the capacity of 5 bytes";
            },
            {0xFF, 0xFF, 0x07, 0x00, 0x00}, 40, 1},
        {"cancelWrite takes a block back and clears the error", 5,
            [](BitStream& s) {
                s.writeUnsigned(0x3, 4);
                // The block starts at bit 4 and grows to bit 36, so 8 more bits would pass the 40
                // available. Cancelling returns to bit 4, and the next four bits must replace the
                // ones left by the block: 0x13, not 0xF3.
                s.beginWrite();
                s.writeUnsigned(0xFFFFFFFF, 32);
                EXPECT_FALSE(s.writeUnsigned(0xFF, 8));
                EXPECT_TRUE(s.cancelWrite());
                EXPECT_EQ(s.getBitPosition(), 4u);
                s.writeUnsigned(0x1, 4);
            },
            {0x13}, 8, 0},
        {"a vector 1000 quanta away: class 3, 38 bits", 16,
            [](BitStream& s) { s.writeCompressedVector(Vec3(500, 0, 0), Vec3(), 0.5f); },
            {0x43, 0x1F, 0x00, 0x00, 0x00}, 38, 0},
        {"a vector 3000 quanta away: class 2, 50 bits", 16,
            [](BitStream& s) { s.writeCompressedVector(Vec3(1500, 0, 0), Vec3(), 0.5f); },
            {0xC2, 0x5D, 0x00, 0x00, 0x00, 0x00, 0x00}, 50, 0},
        {"without relative compression every vector is full, 98 bits", 16,
            [](BitStream& s) {
                // The flag is static and shared by all streams, so it must be set back before the
                // next row runs. With it off the vector is class 0 in 2 bits and then three raw
                // 32-bit floats, 2 + 96 = 98 bits; 1.0f, 0x3F800000, shifted up by two puts 0xFE
                // in the fourth byte.
                BitStream::m_relativeCompressionEnabled = false;
                s.writeCompressedVector(Vec3(1, 0, 0), Vec3(), 0.5f);
                BitStream::m_relativeCompressionEnabled = true;
            },
            {0x00, 0x00, 0x00, 0xFE, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 98, 0},
        {"a quaternion component above 1 divides x, y and z by the largest", 16,
            [](BitStream& s) { EXPECT_TRUE(s.writeUnitQuaternion(Quat(2.0f, 1.0f, 0.0f, 0.5f), 8)); },
            {0xFE, 0x7F, 0xFF, 0x00}, 25, 0},
        {"components that read as 1 give w 0, negated by the sign bit", 16,
            [](BitStream& s) {
                // Set bits give a negative sign for w and 255, that is 1.0, for x, y and z. Their
                // squares add up to 3, so 1 minus the sum is negative and has no real root; w must
                // come out as 0 and not as a NaN.
                load(s, {0xFF, 0xFF, 0xFF, 0xFF});
                const Quat q = s.readUnitQuaternion(8);
                EXPECT_EQ(q.x, 1.0f);
                EXPECT_EQ(q.z, 1.0f);
                EXPECT_EQ(q.w, 0.0f);
                // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign needs a check of its own.
                EXPECT_TRUE(std::signbit(q.w));
            },
            {0xFF, 0xFF, 0xFF, 0xFF}, 32, 0},
        {"skipBits of 0 fails without an error; seekBits end puts both positions at the size", 16,
            [](BitStream& s) {
                s.writeUnsigned(5, 3);
                // The failure shows only in the return value: the row expects error code 0 at the
                // end.
                EXPECT_FALSE(s.skipBits(0));
                s.setMode(BS_READ);
                EXPECT_TRUE(s.seekBits(SEEK_ORIGIN_END));
                EXPECT_EQ(s.getBitPosition(), 3u);
                s.setMode(BS_WRITE);
                EXPECT_EQ(s.getBitPosition(), 3u);
            },
            {0x05}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stream for each row keeps a sticky error, a budget or a moved position from
        // reaching the next one.
        BitStream stream(c.capacity);
        c.run(stream);
        EXPECT_EQ(bytesOf(stream), c.bytes);
        EXPECT_EQ(stream.getBitSize(), c.bitSize);
        EXPECT_EQ(stream.getErrorCode(), c.errorCode);
        EXPECT_EQ(stream.getError(), c.errorCode != 0);
    }
}

TEST(BitStream, ReadsStopAtTheBitSizeWithoutMoving) {
    BitStream stream(8);
    load(stream, {0xAB, 0xCD});
    // Cuts the readable part to the byte 0xAB. Its low half, 0xB, is read first, which leaves 4
    // bits for the oversized reads below.
    stream.setByteSize(1);
    EXPECT_EQ(stream.readUnsigned(4), 0xBu);
    EXPECT_EQ(stream.readUnsigned(5), 0u);
    EXPECT_EQ(stream.getErrorCode(), 2);
    EXPECT_EQ(stream.getBitPosition(), 4u) << "a failed read does not move";
    // A failed read yields raw 0, and each type decodes that its own way: the signed float gives
    // the bottom of its range, -1, and not 0. Callers have to look at the error to tell this from
    // real data.
    EXPECT_EQ(stream.readSignedFloat(8), -1.0f);
    EXPECT_EQ(stream.readFullVector(), Vec3(0, 0, 0));
    EXPECT_FALSE(stream.skipBits(5));
    EXPECT_EQ(stream.getAvailableBits(), 4u);
    EXPECT_EQ(stream.readUnsigned(4), 0xAu) << "reads go on after an error";

    // A size lowered below the cursors leaves nothing to read or write, never a wrapped count.
    stream.setByteSize(0);
    EXPECT_EQ(stream.getAvailableBits(), 0u);
    stream.setMode(BS_WRITE);
    // Needed because writes are refused while an error stands, unlike reads. The 30 bits then
    // written lie beyond the budget of 8 bits set next, so the space left has to stop at 0 rather
    // than wrap below it.
    stream.resetError();
    stream.writeUnsigned(0, 30);
    stream.setByteSizeLimit(1);
    EXPECT_EQ(stream.getAvailableBits(), 0u);
    BSPosition far{31, BS_READ};
    EXPECT_FALSE(stream.setPosition(far)) << "beyond the bit size";
}

TEST(BitStream, BuffersSizesAndMisusesAreReported) {
    tarvos::test::DebugCapture capture;
    BitStream stream(4);
    const unsigned char five[5] = {1, 2, 3, 4, 5};
    // An oversized buffer is refused whole, not cut to the 4 bytes that fit, so the size stays 0.
    EXPECT_FALSE(stream.set(five, 5));
    EXPECT_EQ(stream.getBitSize(), 0u);
    stream.setByteSize(5);
    EXPECT_FALSE(stream.resetWritePosition());
    EXPECT_EQ(capture.errors(),
        (std::vector<std::string>{"Invalid size set", "Call to resetWritePosition without prior call to setPosition"}));
    EXPECT_TRUE(stream.set(five, 4));
    EXPECT_EQ(stream.getByteSize(), 4u);

    // clear zeroes the buffer and keeps the budget; init drops it.
    stream.setByteSizeLimit(1);
    stream.clear();
    EXPECT_EQ(stream.getBuffer()[0], 0);
    EXPECT_EQ(stream.getByteSizeLimit(), 1u);
    unsigned char outside[3] = {9, 9, 9};
    // init moves the stream onto the caller's array and zeroes it, so anything stored there
    // beforehand is lost. The 3 bytes give the 24 bits checked below.
    stream.init(outside, sizeof outside);
    EXPECT_EQ(outside[0], 0);
    EXPECT_EQ(stream.getByteSizeLimit(), 0u);
    EXPECT_EQ(stream.getAvailableBits(), 24u);
}

TEST(BitStream, AHeaderIsFilledInAfterItsBody) {
    BitStream stream(16);
    stream.writeUnsigned(0x5, 3);
    BSPosition header;
    stream.getPosition(header);
    stream.beginWrite();
    // In write mode a skip reserves room: bits 3 to 8 stay free for the header, and the body takes
    // bits 9 to 16.
    ASSERT_TRUE(stream.skipBits(6));
    stream.endWrite();
    stream.writeUnsigned(0xFF, 8);
    stream.setWritePosition(header);
    stream.writeUnsigned(0x2A, 6);
    // Without this the bool would land at bit 9, right after the header, and overwrite the body's
    // first bit. Back at bit 17 it makes the size 18.
    stream.resetWritePosition();
    stream.writeBool(true);
    EXPECT_EQ(bytesOf(stream), (std::vector<unsigned char>{0x55, 0xFF, 0x03}));
    EXPECT_EQ(stream.getBitSize(), 18u);
}

// Seeded programs of every typed value, written and read back: integers exactly, quantised values within
// one quantum on the side truncation puts them.
TEST(BitStream, EveryTypedValueRoundTrips) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Each fourth seed turns relative compression off, so the vector steps run through both
        // encodings. The reader needs the same setting as the writer, which is why it changes only
        // between programs.
        BitStream::m_relativeCompressionEnabled = seed % 4 != 0;
        const std::vector<BitStep> program = tarvos::test::randomProgram(seed, 60);
        std::mt19937 random(seed);
        std::vector<BitValue> values;
        BitStream stream(1024);
        for (const BitStep& step : program) {
            values.push_back(tarvos::test::randomValue(step, random));
            ASSERT_TRUE(tarvos::test::writeStep(stream, step, values.back())) << int(step.op);
        }
        stream.seekBits(SEEK_ORIGIN_BEGIN);
        stream.setMode(BS_READ);
        for (std::size_t i = 0; i < program.size(); ++i) {
            const BitStep& step = program[i];
            const BitValue& sent = values[i];
            const BitValue got = tarvos::test::readStep(stream, step);
            const int n = tarvos::test::bitWidth(step);
            const double quantum = 1.0 / (std::ldexp(1.0, n) - 1.0);
            // Shifting a 32-bit value by 32 is undefined in C++, so the full width has its own
            // mask. For n = 8 the mask is 0xFF.
            const unsigned int low = n == 32 ? 0xFFFFFFFFu : (1u << n) - 1u;
            switch (step.op) {
            case BitOp::Unsigned:
                EXPECT_EQ(got.u, sent.u & low);
                break;
            case BitOp::Ranged:
                EXPECT_EQ(got.u, sent.u);
                break;
            case BitOp::Signed: {
                // One of the n bits is the sign, hence low >> 1. For -37 in 6 bits the magnitude
                // keeps 37 & 31 = 5 and reads back as -5. Negating as unsigned also holds for the
                // smallest int, whose magnitude does not fit an int.
                const unsigned int magnitude = (sent.i < 0 ? 0u - unsigned(sent.i) : unsigned(sent.i)) & (low >> 1);
                EXPECT_EQ(got.i, sent.i < 0 ? -int(magnitude) : int(magnitude));
                break;
            }
            case BitOp::Bool:
                EXPECT_EQ(got.b, sent.b);
                break;
            case BitOp::UnsignedFloat:
                // Truncation can only lower the value; the small term allows for float rounding.
                EXPECT_LE(got.f, sent.f + 1e-6f);
                EXPECT_NEAR(got.f, sent.f, quantum + 1e-6);
                break;
            case BitOp::SignedFloat:
                // The range -1..1 is twice as wide as 0..1, so one step is 2 * quantum: 2/255 in 8
                // bits.
                EXPECT_NEAR(got.f, sent.f, 2 * quantum + 1e-6);
                break;
            case BitOp::RangedFloat:
                EXPECT_NEAR(got.f, sent.f, tarvos::test::floatRange(step) * (2 * quantum + 1e-6));
                break;
            case BitOp::FullVector:
                // Compares bit patterns, since == would let -0.0 pass for 0.0.
                EXPECT_EQ(std::bit_cast<std::uint32_t>(got.v.z), std::bit_cast<std::uint32_t>(sent.v.z));
                break;
            case BitOp::Compressed:
            case BitOp::HighCompressed:
            case BitOp::StreamCompressed: {
                const float s = tarvos::test::scale(step);
                // The allowance is one quantum with 1% to spare, plus a part that grows with the
                // value because large floats are spaced further apart. For scale 0.5 and a
                // component of 500 it is 0.505 + 0.0005.
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(got.v[c], sent.v[c], s * 1.01f + std::fabs(sent.v[c]) * 1e-6f) << c;
                break;
            }
            case BitOp::Quaternion:
                // w is not sent; the reader works it out from x, y and z, so their errors carry
                // over into it and only its sign is compared.
                EXPECT_NEAR(got.q.x, sent.q.x, 2 * quantum + 1e-6);
                EXPECT_NEAR(got.q.y, sent.q.y, 2 * quantum + 1e-6);
                EXPECT_NEAR(got.q.z, sent.q.z, 2 * quantum + 1e-6);
                EXPECT_EQ(std::signbit(got.q.w), sent.q.w < 0) << "w's sign travels even when w reads as 0";
                break;
            case BitOp::Skip:
            case BitOp::Count:
                break;
            }
        }
        EXPECT_FALSE(stream.getError());
        // Ending exactly at the size shows that the reads took as many bits as the writes put in.
        EXPECT_EQ(stream.getBitPosition(), stream.getBitSize());
    }
    BitStream::m_relativeCompressionEnabled = true;
}

}  // namespace
}  // namespace quor::tal2::io
