/*
 * Checks batches of reads and writes that are queued on one stream and then run one after another.
 * Over a memory stream the whole batch finishes inside start(). Over PendingStream each transfer
 * hangs until the test sets its done flag, and the next update() collects it and starts the
 * following one. The last test covers a stream that refuses a transfer, and a batch dropped
 * without endMultiStream().
 */
#include "io/file/AsyncMultiStreamer.h"
#include "io/file/MemStream.h"

#include <gtest/gtest.h>

namespace quor::tal2::io {
namespace {

// A stream whose transfers stay pending until the test completes them; the first refusal can be armed.
class PendingStream : public MemStream {
public:
    // wait() reports the flag and does not block, so a test can never hang on a transfer it has
    // not completed.
    struct Result : RefCounted<IAsyncResult> {
        bool isCompleted() override { return done; }
        bool wait(unsigned int) override { return done; }
        bool done = false;
        unsigned int count = 0;
    };

    IAsyncResult* beginRead(void*, unsigned int, unsigned int count) override { return make(count); }
    IAsyncResult* beginWrite(const void*, unsigned int, unsigned int count) override { return make(count); }
    unsigned int endRead(IAsyncResult* r) override { return static_cast<Result*>(r)->count; }
    unsigned int endWrite(IAsyncResult* r) override { return static_cast<Result*>(r)->count; }

    // The index compared is the number of transfers accepted so far. With mRefuseAt at 1 the first
    // succeeds and, as a refusal adds nothing to mStarted, each later attempt is refused too. The
    // default -1 matches no size.
    Result* make(unsigned int count) {
        if (mRefuseAt == static_cast<int>(mStarted.size()))
            return nullptr;
        auto* r = new Result();
        r->count = count;
        mStarted.push_back(addRefed(r));  // the test keeps one to complete it
        return r;
    }
    std::vector<SmartPtr<Result>> mStarted;
    int mRefuseAt = -1;
};

TEST(AsyncMultiStreamer, ImmediateBatchFinishesInsideStart) {
    AsyncMultiStreamer streamer;
    SmartPtr<MemStream> mem(new MemStream());
    mem->write("abcdefgh", 8);
    SmartPtr<IAsyncMultiStream> batch(streamer.beginMultiStream(static_cast<IAsyncStream*>(mem)));
    EXPECT_FALSE(batch->isCompleted());
    char a[3] = {}, b[2] = {};
    // The order matters: the read at offset 5 sees "fgh", then "XY" overwrites offset 0, and only
    // then does the last read fetch "XY" from there.
    EXPECT_EQ(batch->addRead(a, 5, 3), 0);
    EXPECT_EQ(batch->addWrite("XY", 0, 2), 1);
    EXPECT_EQ(batch->addRead(b, 0, 2), 2);
    EXPECT_TRUE(batch->start());
    EXPECT_TRUE(batch->isCompleted());
    // A finished batch has nothing left to wait for, and wait() answers false even though
    // isCompleted() is true.
    EXPECT_FALSE(batch->wait(1000));
    EXPECT_EQ(std::string(a, 3), "fgh");
    EXPECT_EQ(std::string(b, 2), "XY");
    EXPECT_EQ(batch->getNumOps(), 3);
    EXPECT_TRUE(batch->isOpCompleted(2));
    EXPECT_EQ(batch->getBytesTransferred(0), 3u);
    // Once started, a batch takes no more operations and answers -1 in place of an index.
    EXPECT_EQ(batch->addRead(a, 0, 1), -1);
    streamer.endMultiStream(batch);
}

TEST(AsyncMultiStreamer, PendingTransfersAdvanceOnUpdate) {
    AsyncMultiStreamer streamer;
    SmartPtr<PendingStream> stream(new PendingStream());
    SmartPtr<IAsyncMultiStream> batch(streamer.beginMultiStream(static_cast<IAsyncStream*>(stream)));
    EXPECT_FALSE(batch->start());  // nothing to run
    char buf[4];
    batch->addRead(buf, 0, 4);
    batch->addWrite(buf, 0, 2);
    EXPECT_TRUE(batch->start());
    ASSERT_EQ(stream->mStarted.size(), 1u);
    EXPECT_FALSE(batch->isOpCompleted(1));  // not started yet
    streamer.update();
    EXPECT_FALSE(batch->isCompleted());
    // Setting the flag alone moves nothing; the batch notices it in the next update(), which also
    // begins the write.
    stream->mStarted[0]->done = true;
    streamer.update();
    ASSERT_EQ(stream->mStarted.size(), 2u);
    EXPECT_EQ(batch->getBytesTransferred(0), 4u);
    stream->mStarted[1]->done = true;
    streamer.update();
    EXPECT_TRUE(batch->isCompleted());
    EXPECT_EQ(batch->getBytesTransferred(1), 2u);
    streamer.endMultiStream(batch);
}

TEST(AsyncMultiStreamer, RefusedTransferStopsTheBatch) {
    AsyncMultiStreamer streamer;
    SmartPtr<PendingStream> stream(new PendingStream());
    // Operation 0 is accepted, operation 1 is refused when update() tries to begin it, and
    // operation 2 is never begun. The batch still counts as completed, so only the byte counts 4,
    // 0, 0 show what was transferred.
    stream->mRefuseAt = 1;
    SmartPtr<IAsyncMultiStream> batch(streamer.beginMultiStream(static_cast<IAsyncStream*>(stream)));
    char buf[4];
    for (int i = 0; i < 3; ++i)
        batch->addRead(buf, 0, 4);
    EXPECT_TRUE(batch->start());
    stream->mStarted[0]->done = true;
    streamer.update();
    EXPECT_TRUE(batch->isCompleted());
    EXPECT_EQ(batch->getBytesTransferred(0), 4u);
    EXPECT_EQ(batch->getBytesTransferred(1), 0u);
    EXPECT_EQ(batch->getBytesTransferred(2), 0u);
    // Released without endMultiStream: the streamer must not keep a dangling entry.
    batch.reset();
    streamer.update();
}

}  // namespace
}  // namespace quor::tal2::io
