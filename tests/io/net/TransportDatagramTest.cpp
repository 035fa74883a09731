// The transport's datagrams on the wire: the header's bit fields, each type's size and layout, and the
// readers that take exactly their own type and size.
#include "io/net/TransportDatagram.h"
#include "tests/support/GoldenDatagrams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quor::tal2::io {
namespace {

using tarvos::test::goldenDatagrams;
using tarvos::test::hexBytes;

// Checks the wire format against a shared list of golden datagrams, first by size, leading bytes
// and detected type, then by passing them through the packet classes. Fixed-size packets must be
// refused by every reader but their own and must come out unchanged when written again. Data
// datagrams have a variable length, so their length field is tested against the bytes that are
// really there. The last test covers the header's narrow fields and the fixed-width text fields.
TEST(TransportDatagram, EachTypeHasItsSizeAndLayout) {
    const struct {
        unsigned int type;
        std::size_t size;
        const char* start;  // the first bytes
    } expected[] = {
        {1, 84, "01 00 10 00 00 00 00 00 02 10 00 00 4a 06 00 00 73 65 63 72 65 74 00"},
        {2, 13, "00 00 20 00 00 00 00 00 03 04 03 02 01"},
        {3, 16, "00 00 30 00 00 00 00 00 11 00 00 00 00 00 00 00"},
        {4, 8, "03 00 40 00 00 00 00 00"},
        {5, 524, "03 00 50 00 00 00 00 00 0d 00 00 00 62 79 65 00"},
        {7, 13, "00 45 72 01 00 00 80 00 e8 03 00 00 01"},
        {8, 17, "03 7f 80 03 00 00 00 00 e8 03 00 00 d0 07 00 00 00"},
        {9, 8, "00 00 90 00 00 00 00 00"},
        {10, 136, "01 00 a0 00 00 00 00 00 00"},
        {15, 14, "03 01 f0 00 00 00 00 05 00 68 65 6c 6c 6f"},
    };
    const std::vector<tarvos::test::GoldenDatagram> golden = goldenDatagrams();
    // The loop pairs the two lists by index, so a golden datagram added or moved needs the same
    // change in the table. Stopping here on a different count keeps the loop inside both.
    ASSERT_EQ(golden.size(), std::size(expected));
    for (std::size_t i = 0; i < golden.size(); ++i) {
        SCOPED_TRACE(expected[i].type);
        const std::vector<unsigned char>& bytes = golden[i].bytes;
        EXPECT_EQ(golden[i].type, expected[i].type);
        EXPECT_EQ(bytes.size(), expected[i].size);
        const std::string start = expected[i].start;
        // Each byte takes two digits and a space, except that the last has no space. A start of 23
        // characters therefore means (23 + 1) / 3 = 8 bytes to compare.
        EXPECT_EQ(hexBytes(bytes, 0, (start.size() + 1) / 3), start);
        EXPECT_EQ(datagramType(bytes.data(), bytes.size()), expected[i].type);
    }
    const std::vector<unsigned char>& request = golden[0].bytes;
    EXPECT_EQ(hexBytes(request, 80), "61 62 00 00") << "the reconnect password";
    // Type 0 is the answer for "no type": six bytes can't hold a header, even though these are the
    // start of a valid request.
    EXPECT_EQ(datagramType(request.data(), 6), 0u) << "shorter than a header";
}

// Reads the datagram as T: true when T takes it; then writing it again gives the same bytes.
template <class T>
bool readsBack(const std::vector<unsigned char>& bytes) {
    T datagram;
    if (!datagram.read(bytes.data(), bytes.size()))
        return false;
    // The buffer has the type's own size, so a reader that accepted a datagram of another length
    // would also fail the comparison below.
    std::vector<unsigned char> again(T::kSize);
    datagram.write(again.data());
    EXPECT_EQ(hexBytes(again), hexBytes(bytes));
    return true;
}

TEST(TransportDatagram, ReadersTakeExactlyTheirTypeAndSize) {
    for (const auto& golden : goldenDatagrams()) {
        SCOPED_TRACE(golden.type);
        // Tries all the fixed-size readers on one datagram. The results come in the order of the
        // calls, and the types list below must keep that same order.
        const auto takes = [](const std::vector<unsigned char>& b) {
            return std::vector<bool>{readsBack<ConnectRequestPacket>(b), readsBack<ConnectAcceptPacket>(b),
                readsBack<ConnectDeniedPacket>(b), readsBack<ConnectAcceptAckPacket>(b), readsBack<DisconnectPacket>(b),
                readsBack<PingRequestPacket>(b), readsBack<PingResponsePacket>(b),
                readsBack<ServerInfoRequestPacket>(b), readsBack<ServerInfoPacket>(b)};
        };
        const std::vector<unsigned int> types{1, 2, 3, 4, 5, 7, 8, 9, 10};
        std::vector<bool> only(types.size(), false);
        for (std::size_t i = 0; i < types.size(); ++i)
            only[i] = types[i] == golden.type;
        // For the data datagram, type 15, no entry of the list matches, so all nine readers have
        // to refuse it.
        EXPECT_EQ(takes(golden.bytes), only);
        // One byte more or less must be enough for a refusal, so these readers compare the size
        // exactly and don't just ask for a minimum.
        std::vector<unsigned char> longer = golden.bytes, shorter = golden.bytes;
        longer.push_back(0);
        shorter.pop_back();
        EXPECT_EQ(takes(longer), std::vector<bool>(types.size(), false));
        EXPECT_EQ(takes(shorter), std::vector<bool>(types.size(), false));
    }
}

TEST(TransportDatagram, DataDatagramsHoldTheirPayload) {
    // The data datagram is the last golden one. Its 14 bytes are a 7-byte header, a 2-byte length
    // and the 5 bytes of "hello".
    std::vector<unsigned char> bytes = goldenDatagrams().back().bytes;
    DataPacket data;
    ASSERT_TRUE(data.read(bytes.data(), bytes.size()));
    EXPECT_EQ(data.header.connectionId, 3u);
    EXPECT_EQ(data.header.sequence, 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.payload), data.payloadLength), "hello");
    std::vector<unsigned char> trailing = bytes;
    trailing.push_back(0x77);
    EXPECT_TRUE(data.read(trailing.data(), trailing.size())) << "bytes after the payload are ignored";
    EXPECT_EQ(data.payloadLength, 5u);

    // The payload begins at byte 9, so a datagram needs 9 plus its length field: 9 + 5 = 14 is
    // more than the 13 kept, and 9 + 6 = 15 is more than 14. A length of zero is refused although
    // it fits.
    const struct {
        const char* what;
        std::size_t keep;
        unsigned int lengthField;
    } refused[] = {
        {"cut inside the payload", 13, 5},
        {"no payload", 9, 0},
        {"a length field past the end", 14, 6},
        {"no length field", 8, 5},
    };
    for (const auto& r : refused) {
        std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + long(r.keep));
        // The length occupies bytes 7 and 8, low byte first. The 8-byte case has no byte 8, so it
        // is left as cut.
        if (cut.size() >= 9)
            cut[7] = static_cast<unsigned char>(r.lengthField), cut[8] = 0;
        EXPECT_FALSE(data.read(cut.data(), cut.size())) << r.what;
    }
    std::vector<unsigned char> huge(1473, 0);
    PacketHeader{0, 0, 0, kData, 0}.write(huge.data());
    // The type is right and the length field says 1, which fits easily, so the total size is the
    // only reason left to refuse.
    huge[7] = 0x01;
    EXPECT_FALSE(data.read(huge.data(), huge.size())) << "longer than any datagram";
}

TEST(TransportDatagram, HeaderFieldsAreCutToTheirWidths) {
    unsigned char bytes[kHeaderSize];
    // Every field but the mask gets a value too large for it. 0x1FF keeps its low eight bits, 64 +
    // 5 comes back as 5 and 16 + 7 as 7, so the excess is cut off and doesn't spill into a
    // neighbouring field.
    PacketHeader{0x1FF, 64 + 5, 64 + 9, 16 + 7, 0xFFFFFFFFu}.write(bytes);
    PacketHeader read;
    ASSERT_TRUE(read.read(bytes, sizeof bytes));
    EXPECT_EQ(read.connectionId, 0xFFu);
    EXPECT_EQ(read.sequence, 5u);
    EXPECT_EQ(read.ackSequence, 9u);
    EXPECT_EQ(read.type, 7u);
    EXPECT_EQ(read.ackMask, 0xFFFFFFFFu);
    EXPECT_FALSE(read.read(bytes, 6));

    unsigned char field[4];
    setFieldText(field, sizeof field, "abcdef");
    EXPECT_EQ(fieldText(field, sizeof field), "abcd") << "a full field needs no zero byte";
    // Written over the full "abcd", the short text has to end itself: without a zero byte after
    // the "a", the old letters would be read as part of it.
    setFieldText(field, sizeof field, "a");
    EXPECT_EQ(fieldText(field, sizeof field), "a");
}

}  // namespace
}  // namespace quor::tal2::io
