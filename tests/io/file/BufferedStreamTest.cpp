/*
 * Checks a stream wrapper that reads ahead and holds back small writes through a 65536 byte
 * buffer. The fixture wraps a counting memory stream, so the tests can compare the wrapper's
 * logical position with how far the inner stream has really moved. Requests at least as large as
 * the buffer go straight through. Switching between reading, writing and seeking must keep the
 * logical position and must not serve outdated bytes, and a failed flush must keep what was held.
 */
#include "io/file/BufferedStream.h"
#include "io/file/MemStream.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace quor::tal2::io {
namespace {

// A memory stream that counts the reads it serves and can be told to take only some written bytes.
class CountingStream : public MemStream {
public:
    // Counting here shows whether a request was served from the buffer or had to go to the wrapped
    // stream.
    unsigned int read(void* buffer, unsigned int count) override {
        ++mReads;
        return MemStream::read(buffer, count);
    }
    // The allowance is used up across calls: with 10 left, a write of 40000 stores 10 bytes and
    // the next one stores none. This gives both a short write and a full refusal.
    unsigned int write(const void* buffer, unsigned int count) override {
        unsigned int n = std::min(count, mWriteAllowance);
        mWriteAllowance -= n;
        return n ? MemStream::write(buffer, n) : 0;
    }
    int mReads = 0;
    unsigned int mWriteAllowance = ~0u;
};

struct BufferedStreamTest : ::testing::Test {
    BufferedStreamTest() {
        std::vector<unsigned char> data(100000);
        // The values wrap at 256, so the byte at offset i is i mod 256; offset 69999 holds 111.
        // The tests use this to tell from a byte which offset it came from.
        std::iota(data.begin(), data.end(), 0);
        inner->write(data.data(), 100000);
        // Writing left the inner position at the end; without the seek the first refill would find
        // nothing to read.
        inner->seek(SEEK_ORIGIN_BEGIN, 0);
        inner->mReads = 0;
        b->setStream(static_cast<IMemStream*>(inner));
    }

    SmartPtr<CountingStream> inner{new CountingStream()};
    SmartPtr<BufferedStream> b{new BufferedStream()};
};

TEST_F(BufferedStreamTest, SmallReadsShareOneRefill) {
    unsigned char out[3];
    EXPECT_EQ(b->read(out, 3), 3u);
    EXPECT_EQ(out[2], 2);
    EXPECT_EQ(b->getPosition(), 3u);
    // Three bytes were asked for, but the refill took a whole buffer. The 100 further reads bring
    // the total to 303 bytes, all from that one refill, so mReads stays at 1.
    EXPECT_EQ(inner->getPosition(), 65536u);
    for (int i = 0; i < 100; ++i)
        b->read(out, 3);
    EXPECT_EQ(inner->mReads, 1);
    EXPECT_EQ(b->getAvailableBytes(), 100000u - 303);
    EXPECT_EQ(b->getSize(), 100000u);
}

TEST_F(BufferedStreamTest, LargeReadsBypassTheBuffer) {
    std::vector<unsigned char> out(70000);
    // 70000 is not below the buffer size, so one direct read moves the inner stream by exactly
    // that much, without rounding up to a refill.
    EXPECT_EQ(b->read(out.data(), 70000), 70000u);
    EXPECT_EQ(inner->mReads, 1);
    EXPECT_EQ(inner->getPosition(), 70000u);
    EXPECT_EQ(out[69999], static_cast<unsigned char>(69999));

    b->seek(SEEK_ORIGIN_BEGIN, 0);
    EXPECT_EQ(b->read(out.data(), 65535), 65535u);  // smaller than the buffer: refills
    EXPECT_EQ(inner->getPosition(), 65536u);
    // The one buffered byte is handed out first, then the rest comes straight through.
    EXPECT_EQ(b->read(out.data(), 30000), 30000u);
    EXPECT_EQ(out[0], static_cast<unsigned char>(65535));
    EXPECT_EQ(out[29999], static_cast<unsigned char>(65535 + 29999));
}

TEST_F(BufferedStreamTest, SeekAndSkipKeepTheLogicalPosition) {
    unsigned char out[10];
    b->read(out, 10);
    // Relative seeks count from the logical position, 10 + 5 = 15, although the inner stream
    // already stands at 65536.
    EXPECT_TRUE(b->seek(SEEK_ORIGIN_CURRENT, 5));
    EXPECT_EQ(b->getPosition(), 15u);
    b->read(out, 1);
    EXPECT_EQ(out[0], 15);
    // 16 - 100 would lie before the start, so the seek is refused and the position stays at 16.
    EXPECT_FALSE(b->seek(SEEK_ORIGIN_CURRENT, -100));
    EXPECT_EQ(b->getPosition(), 16u);
    EXPECT_TRUE(b->seek(SEEK_ORIGIN_END, -10));
    EXPECT_EQ(b->getPosition(), 99990u);
    EXPECT_TRUE(b->seek(SEEK_ORIGIN_BEGIN, 0));
    b->read(out, 1);
    EXPECT_TRUE(b->skip(9));
    EXPECT_EQ(b->getPosition(), 10u);
    // The target 10 + 70000 lies past the 65536 bytes that were buffered, so this skip cannot be
    // served by moving within the buffer.
    EXPECT_TRUE(b->skip(70000));
    EXPECT_EQ(b->getPosition(), 70010u);
}

TEST_F(BufferedStreamTest, WritesAreHeldUntilFlushed) {
    inner->clear();
    EXPECT_EQ(b->write("abc", 3), 3u);
    EXPECT_EQ(inner->getSize(), 0u);
    EXPECT_EQ(b->getPosition(), 3u);  // asking for the position flushes
    EXPECT_EQ(inner->getSize(), 3u);
    std::vector<unsigned char> big(65536, 7);
    EXPECT_EQ(b->write(big.data(), 65536), 65536u);  // as large as the buffer: written through
    // The 3 flushed bytes plus 65536 written through, with no further flush needed.
    EXPECT_EQ(inner->getSize(), 65539u);
}

TEST_F(BufferedStreamTest, AWriteAfterReadingLandsAtThePositionAndNoStaleByteIsServed) {
    unsigned char out[4];
    ASSERT_EQ(b->read(out, 2), 2u);  // the wrapped stream has read ahead by a buffer
    // Bytes 0 and 1 were read, so the write must replace 2 and 3 and the next read must return 4
    // and 5. Had it gone to the inner position, it would have landed at 65536. The unchanged size
    // of 100000 shows that nothing was appended.
    EXPECT_EQ(b->write("\xa1\xa2", 2), 2u);
    EXPECT_EQ(b->getPosition(), 4u);
    ASSERT_EQ(b->read(out, 2), 2u);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(out[1], 5);
    ASSERT_TRUE(b->seek(SEEK_ORIGIN_BEGIN, 0));
    ASSERT_EQ(b->read(out, 4), 4u);
    EXPECT_EQ(std::vector<unsigned char>(out, out + 4), (std::vector<unsigned char>{0, 1, 0xa1, 0xa2}));
    EXPECT_EQ(inner->getSize(), 100000u);

    // A positioned write changes bytes already read ahead: they are read again.
    ASSERT_EQ(b->read(out, 1), 1u);
    // The logical position is 5 here and the buffer already holds the old byte 5, so the forwarded
    // write makes that copy outdated.
    IAsyncResult* result = b->beginWrite("\xb5", 5, 1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(b->endWrite(result), 1u);
    result->release();
    ASSERT_TRUE(b->skip(0));
    ASSERT_EQ(b->read(out, 1), 1u);
    EXPECT_EQ(out[0], 0xb5);
}

TEST_F(BufferedStreamTest, FailedFlushIsNotReportedAsSuccess) {
    tarvos::test::DebugCapture capture;
    inner->clear();
    inner->mWriteAllowance = 10;
    std::vector<unsigned char> chunk(40000, 1);
    EXPECT_EQ(b->write(chunk.data(), 40000), 40000u);  // held
    // 40000 held plus 40000 new bytes exceed 65536. The flush gets only 10 bytes through, so none
    // of the second chunk is accepted and the caller sees 0.
    EXPECT_EQ(b->write(chunk.data(), 40000), 0u);      // needs a flush, which fails
    EXPECT_FALSE(b->flush());
    std::vector<unsigned char> big(65536, 2);
    EXPECT_EQ(b->write(big.data(), 65536), 0u);  // written through only after a successful flush
    inner->mWriteAllowance = ~0u;
    EXPECT_TRUE(b->flush());  // the held bytes were kept, none lost
    EXPECT_EQ(inner->getSize(), 40000u);
    // A failed flush tells its caller through the return value and logs nothing. Only replacing
    // the stream, which returns no result here, has to log the loss.
    EXPECT_TRUE(capture.errors().empty());

    inner->mWriteAllowance = 0;
    b->write("xyz", 3);
    b->setStream(nullptr);  // the bytes cannot be delivered: reported
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST_F(BufferedStreamTest, BufferSizeAboveTheStorageGrowsIt) {
    b->setBufferSize(100000);
    EXPECT_EQ(b->getBufferSize(), 100000u);
    unsigned char out[1];
    b->read(out, 1);
    // One requested byte refills the enlarged buffer with all 100000 bytes, leaving 99999
    // available.
    EXPECT_EQ(inner->getPosition(), 100000u);
    EXPECT_EQ(b->getAvailableBytes(), 99999u);
}

TEST_F(BufferedStreamTest, ViewsCloneAndForwardedTransfers) {
    tarvos::test::DebugCapture capture;
    EXPECT_EQ(b->clone(), nullptr);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"BufferedStream doesn't support cloning yet"});
    EXPECT_EQ(b->getStream(), static_cast<IStream*>(static_cast<IMemStream*>(inner)));
    // The lookup returns an untyped pointer, so it must be cast to exactly the interface whose id
    // was asked for.
    auto* nonlinear = static_cast<INonlinearStream*>(b->queryInterface(IID_INonlinearStream));
    ASSERT_NE(nonlinear, nullptr);
    EXPECT_EQ(nonlinear->getSize(), 100000u);
    unsigned char out[2];
    // The positioned read goes to offset 500 whatever the logical position is, so out[1] holds the
    // byte of offset 501.
    SmartPtr<IAsyncResult> r(b->beginRead(out, 500, 2));
    EXPECT_EQ(b->endRead(r), 2u);
    r.reset();
    EXPECT_EQ(out[1], static_cast<unsigned char>(501));

    // Without a wrapped stream each of these calls fails with null, zero or false and needs no
    // check beforehand.
    SmartPtr<BufferedStream> bare(new BufferedStream());
    EXPECT_EQ(bare->beginRead(out, 0, 1), nullptr);
    EXPECT_EQ(bare->read(out, 1), 0u);
    EXPECT_EQ(bare->getPosition(), 0u);
    EXPECT_FALSE(bare->seek(SEEK_ORIGIN_BEGIN, 0));
}

}  // namespace
}  // namespace quor::tal2::io
