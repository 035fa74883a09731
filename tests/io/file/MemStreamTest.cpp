/*
 * Exercises a growing in-memory stream by comparing its size, capacity and position after writes,
 * seeks and resizes, at a size limit and through transfers at explicit offsets. The fixture gives
 * each test a fresh stream, so every test starts at size and position zero. Later expectations
 * build on the position left by earlier calls, so the order of calls within a test matters.
 */
#include "core/SmartPtr.h"
#include "io/file/DummySyncResult.h"
#include "io/file/MemStream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace quor::tal2::io {
namespace {

struct MemStreamTest : ::testing::Test {
    SmartPtr<MemStream> m{new MemStream()};
};

TEST_F(MemStreamTest, GrowsByDoublingAndReadsBack) {
    EXPECT_EQ(m->getPtr(), nullptr);
    EXPECT_EQ(m->getSize(), 0u);
    char data[10] = "123456789";
    EXPECT_EQ(m->write(data, 10), 10u);
    EXPECT_EQ(m->getCapacity(), 20u);
    EXPECT_EQ(m->getSize(), 10u);
    EXPECT_EQ(m->getPosition(), 10u);
    EXPECT_EQ(m->write(data, 0), 0u);
    ASSERT_TRUE(m->seek(SEEK_ORIGIN_BEGIN, 0));
    char back[20] = {};
    // Asking for 20 bytes gives a short read of the 10 that exist, not a failure.
    EXPECT_EQ(m->read(back, 20), 10u);
    EXPECT_STREQ(back, "123456789");

    // Capacity 20, 10 more bytes at position 5 fit; 20 more double it.
    m->seek(SEEK_ORIGIN_BEGIN, 5);
    m->write(data, 10);
    EXPECT_EQ(m->getCapacity(), 20u);
    // Bytes 5 to 9 are overwritten and 10 to 14 appended, so the size is 15, not 20.
    EXPECT_EQ(m->getSize(), 15u);
    char big[20] = {};
    // The write starts at position 15 and ends at 35, past 20 but inside the doubled 40.
    m->write(big, 20);
    EXPECT_EQ(m->getCapacity(), 40u);
    EXPECT_EQ(m->getSize(), 35u);
}

TEST_F(MemStreamTest, SizeLimitRefusesWritesBeyondIt) {
    m->setSizeLimit(8);
    EXPECT_EQ(m->getSizeLimit(), 8u);
    EXPECT_EQ(m->write("abcde", 5), 5u);
    // 5 + 5 exceeds 8, so the whole write is refused rather than cut to 3 bytes. The position
    // stays at 5, which lets the next 3 bytes fill the limit exactly.
    EXPECT_EQ(m->write("abcde", 5), 0u);
    EXPECT_EQ(m->getSize(), 5u);
    EXPECT_EQ(m->write("abc", 3), 3u);
    EXPECT_EQ(m->getSize(), 8u);
}

TEST_F(MemStreamTest, AvailableBytesAndNoClone) {
    m->write("abcdef", 6);
    m->seek(SEEK_ORIGIN_BEGIN, 2);
    EXPECT_EQ(m->getAvailableBytes(), 4u);
    EXPECT_EQ(m->clone(), nullptr);
}

TEST_F(MemStreamTest, SetSizeAndClear) {
    m->setSize(7);
    EXPECT_EQ(m->getCapacity(), 7u);
    EXPECT_EQ(m->getSize(), 7u);
    const unsigned char zeros[7] = {};
    EXPECT_EQ(std::memcmp(m->getPtr(), zeros, 7), 0);  // grown bytes are cleared
    m->seek(SEEK_ORIGIN_END, 0);
    // The position was 7 and may not lie past the new end, so shrinking pulls it back to 3.
    m->setSize(3);
    EXPECT_EQ(m->getPosition(), 3u);
    m->clear();
    EXPECT_EQ(m->getSize(), 0u);
    EXPECT_EQ(m->getPosition(), 0u);
    EXPECT_EQ(m->getCapacity(), 7u);
}

TEST_F(MemStreamTest, BytesDroppedByAShrinkComeBackAsZeros) {
    m->write("abcdefg", 7);
    m->setSize(2);
    m->setSize(7);  // inside the capacity: no new buffer
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m->getPtr()), 7), std::string("ab\0\0\0\0\0", 7));
    m->clear();
    m->setSize(3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m->getPtr()), 3), std::string(3, '\0'));
}

TEST_F(MemStreamTest, ImmediateTransfersStayInsideTheBuffer) {
    m->write("0123456789", 10);  // size 10, capacity 20
    char out[4] = {};
    SmartPtr<IAsyncResult> r(m->beginRead(out, 6, 4));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isCompleted());
    EXPECT_EQ(m->endRead(r), 4u);
    r.reset();
    EXPECT_EQ(std::string(out, 4), "6789");
    EXPECT_EQ(m->beginRead(out, 7, 4), nullptr);  // past the size

    // The offset is an argument of its own, so bytes 0 and 1 change while the stream position
    // stays at 10.
    r.reset(m->beginWrite("xy", 0, 2));
    EXPECT_EQ(m->endWrite(r), 2u);
    r.reset();
    EXPECT_EQ(std::memcmp(m->getPtr(), "xy23", 4), 0);
    EXPECT_EQ(m->getPosition(), 10u);
    // 19 + 2 is 21, one more than the capacity; a refused transfer returns null and leaves the
    // size alone.
    EXPECT_EQ(m->beginWrite("xy", 19, 2), nullptr);  // past the capacity
    EXPECT_EQ(m->getSize(), 10u);
}

TEST_F(MemStreamTest, AnswersItsInterfaces) {
    for (unsigned int iid : {IID_IBase, IID_IStream, IID_INonlinearStream, IID_IMemMapStream, IID_IMemStream,
                             IID_IAsyncStream})
        EXPECT_NE(m->queryInterface(iid), nullptr) << std::hex << iid;
    EXPECT_EQ(m->queryInterface(IID_IBufferedStream), nullptr);
    auto* async = static_cast<IAsyncStream*>(m->queryInterface(IID_IAsyncStream));
    m->write("abc", 3);
    EXPECT_EQ(async->getAvailableBytes(), 0u);
}

}  // namespace
}  // namespace quor::tal2::io
