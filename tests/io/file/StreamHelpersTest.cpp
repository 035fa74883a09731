/*
 * Checks how the stream helpers lay out scalars, strings, vectors, maps and boxes, and what they
 * do with damaged or short data. A test writes values or loads raw bytes into one memory stream,
 * then reads them back; writing and reading share one position, so the rewind between them is
 * needed. Plain reads leave what they could get in the target, while safeRead answers true or
 * false. The last test covers calcSeek, which works on plain numbers without a stream.
 */
#include "core/SmartPtr.h"
#include "io/file/MemStream.h"
#include "io/file/StreamHelpers.h"
#include "io/file/VectorStream.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace quor::tal2::io {
namespace {

// A memory stream the tests write into and read back from.
class StreamHelpers : public ::testing::Test {
protected:
    std::string bytes() {
        return std::string(reinterpret_cast<const char*>(mStream->getPtr()), mStream->getSize());
    }
    // Emptying first keeps a shorter load from leaving old bytes behind it; load("") also serves
    // to start afresh before writes.
    void load(const std::string& data) {
        mStream->clear();
        mStream->write(data.data(), static_cast<unsigned int>(data.size()));
        mStream->seek(SEEK_ORIGIN_BEGIN, 0);
    }
    void rewind() { mStream->seek(SEEK_ORIGIN_BEGIN, 0); }

    SmartPtr<MemStream> mStream{new MemStream()};
    // Borrowed from mStream and declared after it, since members are initialised in declaration
    // order.
    IStream* s = static_cast<IMemStream*>(mStream.get());
};

TEST_F(StreamHelpers, ScalarsAndStringsAreLittleEndian) {
    write(s, true);
    write(s, static_cast<unsigned char>(0xAB));
    write(s, static_cast<unsigned short>(0x1234));
    write(s, -2);
    write(s, 1u);
    write(s, 1.0f);
    write(s, std::string("abc"));
    write(s, "");
    // Lowest byte first: -2 is FE FF FF FF, and 1.0f, 0x3F800000, is 00 00 80 3F. Strings carry a
    // four-byte length and no terminator. The literal is split before abc because those letters
    // are hex digits and would join the \x00 escape.
    const char expected[] = "\x01\xAB\x34\x12\xFE\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x80\x3F"
                            "\x03\x00\x00\x00" "abc" "\x00\x00\x00\x00";
    EXPECT_EQ(bytes(), std::string(expected, sizeof(expected) - 1));

    rewind();
    bool b = false;
    unsigned char c = 0;
    unsigned short us = 0;
    int i = 0;
    unsigned int u = 0;
    float f = 0;
    std::string text, empty = "stale";
    EXPECT_EQ(read(s, b), 1u);
    EXPECT_EQ(read(s, c), 1u);
    EXPECT_EQ(read(s, us), 2u);
    EXPECT_EQ(read(s, i), 4u);
    EXPECT_EQ(read(s, u), 4u);
    EXPECT_EQ(read(s, f), 4u);
    EXPECT_EQ(read(s, text), 3u);
    read(s, empty);
    EXPECT_TRUE(b);
    EXPECT_EQ(c, 0xAB);
    EXPECT_EQ(us, 0x1234);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(u, 1u);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(empty, "");
}

TEST_F(StreamHelpers, StoredBoolByteIsTakenAsItIs) {
    load(std::string("\x00\x02", 2));
    bool a = true, b = false;
    read(s, a);
    read(s, b);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
}

TEST_F(StreamHelpers, FloatsRoundTripBitExactly) {
    const float values[] = {-0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), 3.14159f};
    for (float v : values)
        write(s, v);
    rewind();
    for (float v : values) {
        float back = 0;
        ASSERT_EQ(read(s, back), 4u);
        // Bits are compared because NaN is unequal to itself and -0.0f equals 0.0f.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(v));
    }
}

TEST_F(StreamHelpers, PlainStringReadWithNonPositiveLengthIsEmpty) {
    for (int length : {0, -1, std::numeric_limits<int>::min()}) {
        load("");
        write(s, length);
        write(s, "tail", 4);
        rewind();
        std::string text = "stale";
        read(s, text);
        EXPECT_EQ(text, "") << length;
    }
}

TEST_F(StreamHelpers, StoredLengthsBeyondTheDataAreRefused) {
    // Collects the error messages of the reads below. Four are expected: one each from the plain
    // string and vector reads and from the checked vector and map reads.
    tarvos::test::DebugCapture capture;
    // A damaged length asks for two gigabytes; the stream holds three bytes.
    load(std::string("\xFF\xFF\xFF\x7F" "abc", 7));
    std::string text = "stale";
    EXPECT_EQ(read(s, text), 0u);
    EXPECT_EQ(text, "");
    rewind();
    EXPECT_FALSE(safeRead(s, text));

    load(std::string("\x00\x00\x00\x40" "abcd", 8));  // 2^30 elements
    // At four bytes each, 2^30 elements make 2^32 bytes, which is 0 in 32-bit arithmetic, so a
    // length check on the wrapped product would let them pass.
    std::vector<unsigned int> plain = {7};
    read(s, plain);
    EXPECT_TRUE(plain.empty());
    rewind();
    std::vector<unsigned short> checked;
    EXPECT_FALSE(safeRead(s, checked));
    rewind();
    std::map<std::string, int> map;
    EXPECT_FALSE(safeRead(s, map));
    // The checked string read refuses that length by its cap, without a message.
    EXPECT_EQ(capture.errors().size(), 4u);
}

TEST_F(StreamHelpers, CheckedStringLengthLimit) {
    std::string big(999999, 'x');
    write(s, big);
    rewind();
    std::string back;
    EXPECT_TRUE(safeRead(s, back));
    EXPECT_EQ(back.size(), 999999u);

    load("");
    write(s, 1000000);
    // All the announced characters are present, so the refusal comes from the cap, which lies just
    // above 999999, and not from short data.
    std::string data(1000000, 'y');
    write(s, data.data(), 1000000);
    rewind();
    EXPECT_FALSE(safeRead(s, back));

    load("");
    write(s, -1);
    rewind();
    EXPECT_FALSE(safeRead(s, back));

    load(std::string("\x00\x00\x00\x00", 4));
    back = "stale";
    EXPECT_TRUE(safeRead(s, back));
    EXPECT_EQ(back, "");
}

TEST_F(StreamHelpers, CheckedReadsFailOnShortData) {
    load(std::string("\x01\x02\x03", 3));
    int i = 0;
    EXPECT_FALSE(safeRead(s, i));
    load(std::string("\x05\x00\x00\x00" "abc", 7));
    std::string text;
    EXPECT_FALSE(safeRead(s, text));
    // Three elements announced, two present.
    load(std::string("\x03\x00\x00\x00" "\x01\x00\x00\x00" "\x02\x00\x00\x00", 12));
    std::vector<unsigned int> v;
    EXPECT_FALSE(safeRead(s, v));
}

TEST_F(StreamHelpers, VectorsAndMaps) {
    std::vector<unsigned short> v = {1, 0xBEEF};
    write(s, v);
    EXPECT_EQ(bytes(), std::string("\x02\x00\x00\x00\x01\x00\xEF\xBE", 8));
    rewind();
    std::vector<unsigned short> back;
    read(s, back);
    EXPECT_EQ(back, v);
    rewind();
    back.clear();
    // The stored count is in elements, 2 here for four bytes of data, and this reader takes the
    // same layout.
    EXPECT_TRUE(safeReadBytes(s, back));
    EXPECT_EQ(back, v);

    load(std::string(4, '\0'));
    std::vector<unsigned char> emptied = {1, 2, 3};
    readBytes(s, emptied);
    EXPECT_TRUE(emptied.empty());

    load("");
    write(s, 3u);
    // Key a comes twice, so the count of 3 yields two entries and the later value, 3, wins.
    for (auto [k, value] : {std::pair{"a", 1}, {"b", 2}, {"a", 3}}) {
        write(s, std::string(k));
        write(s, value);
    }
    rewind();
    std::map<std::string, int> map;
    EXPECT_TRUE(safeRead(s, map));
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 3}, {"b", 2}}));
}

TEST_F(StreamHelpers, VectorsOfVec3AndBoundingBoxes) {
    std::vector<Vec3> points = {Vec3(1.0f, -2.0f, 0.5f)};
    write(s, points);
    EXPECT_EQ(bytes(), std::string("\x01\x00\x00\x00" "\x00\x00\x80\x3F" "\x00\x00\x00\xC0" "\x00\x00\x00\x3F", 16));
    rewind();
    std::vector<Vec3> back;
    EXPECT_TRUE(safeRead(s, back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back[0] == points[0]);

    load("");
    write(s, Vec3(-1.0f, -1.0f, -1.0f));
    write(s, Vec3(3.0f, 1.0f, 1.0f));
    rewind();
    // The stream holds just the two corners; the radii are worked out on reading. The farthest
    // corner is (3, 1, 1): 9 + 1 + 1 = 11. The sides 4, 2 and 2 give a diagonal of sqrt(24), half
    // of which is sqrt(6).
    LocalBoundingBox box;
    read(s, box);
    EXPECT_TRUE(box.mMax == Vec3(3.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(box.mRadius, std::sqrt(11.0f));        // farthest corner from the origin
    EXPECT_FLOAT_EQ(box.mCenterRadius, std::sqrt(6.0f));   // half the diagonal
    EXPECT_FALSE(box.mRadiiStale);

    // A short read converts only the floats that arrived whole.
    load(std::string("\x00\x00\x80\x3F" "\x00\x00", 6));
    Vec3 partial(7.0f, 7.0f, 7.0f);
    read(s, partial);
    EXPECT_TRUE(partial == Vec3(1.0f, 7.0f, 7.0f));
    rewind();
    EXPECT_FALSE(safeRead(s, partial));
}

TEST(CalcSeek, OriginsAndBounds) {
    // The size is 10 throughout. A position may stand at 10, just past the last byte, but not at
    // 11 or below 0: END with -4 gives 10 - 4 = 6, CURRENT with -3 from 2 would be -1. The largest
    // int added to 2 would overflow a signed sum, so it has to be refused without wrapping.
    struct Case {
        SeekOrigin origin;
        int offset;
        unsigned int position;
        bool ok;
        unsigned int result;
    } cases[] = {
        {SEEK_ORIGIN_END, 0, 3, true, 10},    {SEEK_ORIGIN_END, -4, 3, true, 6},
        {SEEK_ORIGIN_END, 1, 3, false, 3},    {SEEK_ORIGIN_END, -11, 3, false, 3},
        {SEEK_ORIGIN_BEGIN, 10, 3, true, 10}, {SEEK_ORIGIN_BEGIN, 11, 3, false, 3},
        {SEEK_ORIGIN_BEGIN, -1, 3, false, 3}, {SEEK_ORIGIN_CURRENT, -3, 2, false, 2},
        {SEEK_ORIGIN_CURRENT, 5, 2, true, 7}, {SEEK_ORIGIN_CURRENT, std::numeric_limits<int>::max(), 2, false, 2},
        {SeekOrigin(3), 0, 2, false, 2},
    };
    for (const Case& c : cases) {
        // In and out parameter: a refused seek must leave it unchanged.
        unsigned int position = c.position;
        EXPECT_EQ(calcSeek(c.origin, c.offset, 10, position), c.ok) << c.origin << " " << c.offset;
        EXPECT_EQ(position, c.result) << c.origin << " " << c.offset;
    }
}

}  // namespace
}  // namespace quor::tal2::io
