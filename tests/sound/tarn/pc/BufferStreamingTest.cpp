#include "tests/sound/tarn/pc/SoundLayerFixture.h"

#include "sound/tarn/IBuffer2dData.h"

namespace tarvos::test {
namespace {

using quor::tarn::IBuffer2dData;

class BufferStreamingTest : public SoundLayerFixture {
protected:
    // A buffer of a ramp sample of frames (values 1, 2, ...) started on a ring of bytes.
    void start(int frames, unsigned int ring, bool loop, DWORD play, DWORD write) {
        addRamp("s.wav", frames);
        ASSERT_TRUE(buffer->load("s.wav"));
        hand = voice(ring, loop, play, write);
        ASSERT_TRUE(buffer->play(hand->voice.get(), hand->loop));
    }
    // Moves the cursors and updates.
    void advance(DWORD play, DWORD write) {
        hand->ring->play = play;
        hand->ring->write = write;
        buffer->update(0.05f);
    }
    std::unique_ptr<IBuffer2dData> buffer{IBuffer2dData::create()};
    std::unique_ptr<HandVoice> hand;
};

TEST_F(BufferStreamingTest, StartingFillsTheRingFromTheWriteCursorRoundToThePlayCursor) {
    struct Case {
        DWORD play, write, bytes;
    } cases[] = {{100, 300, 800}, {600, 200, 400}, {0, 10, 990}, {990, 10, 980}};
    for (const Case& c : cases) {
        log.clear();
        std::unique_ptr<IBuffer2dData> looping(IBuffer2dData::create());
        addRamp("loop.wav", 100);
        ASSERT_TRUE(looping->load("loop.wav"));
        auto ring = voice(1000, true, c.play, c.write);
        ASSERT_TRUE(looping->play(ring->voice.get(), ring->loop));
        EXPECT_EQ(calls("Lock"), (SoundLog{"Lock " + std::to_string(c.write) + " " + std::to_string(c.bytes)}));
        EXPECT_EQ(calls("SetCurrentPosition"), (SoundLog{"SetCurrentPosition " + std::to_string(c.write)}));
        // The looped sample from its start, across the ring's end.
        const auto values = samplesIn(*ring->ring, c.write, c.bytes / 2);
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(values[i], static_cast<std::int16_t>(1 + i % 100)) << c.write << " " << i;
    }
}

TEST_F(BufferStreamingTest, AOneShotShorterThanTheRingIsFollowedBySilenceAndStopsWhenPlayed) {
    start(100, 1000, false, 0, 10);
    EXPECT_EQ(samplesIn(*hand->ring, 10, 3), (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_EQ(samplesIn(*hand->ring, 208, 2), (std::vector<std::int16_t>{100, 0}));
    EXPECT_EQ(samplesIn(*hand->ring, 210, 395), std::vector<std::int16_t>(395, 0));
    advance(150, 160);
    EXPECT_TRUE(buffer->isPlaying());
    // Refilled with silence up to the play cursor.
    EXPECT_EQ(samplesIn(*hand->ring, 0, 5), std::vector<std::int16_t>(5, 0));
    log.clear();
    advance(210, 220);
    EXPECT_FALSE(buffer->isPlaying());
    EXPECT_EQ(log, (SoundLog{"SetVolume -10000"}));
    EXPECT_EQ(hand->ring->refs, 1) << "the buffer gave its reference back";
    log.clear();
    advance(300, 310);
    EXPECT_TRUE(log.empty());
}

TEST_F(BufferStreamingTest, AOneShotOfExactlyTheFreeBytesNeverStartsAgain) {
    start(495, 1000, false, 0, 10);
    advance(500, 510);
    // What the cursor freed is silence, not the sample's start.
    EXPECT_EQ(samplesIn(*hand->ring, 0, 5), std::vector<std::int16_t>(5, 0));
    EXPECT_EQ(samplesIn(*hand->ring, 10, 1), (std::vector<std::int16_t>{0}));
}

TEST_F(BufferStreamingTest, ALongOneShotStreamsOnAcrossTheRingsEnd) {
    start(1000, 1000, false, 0, 10);  // 2000 bytes into a ring of 1000
    advance(600, 610);
    // 10..999 and 0..9 hold bytes 0..989 and 990..999; 10..599 now continue from 1000.
    EXPECT_EQ(samplesIn(*hand->ring, 10, 1), (std::vector<std::int16_t>{501}));
    EXPECT_EQ(samplesIn(*hand->ring, 598, 1), (std::vector<std::int16_t>{795}));
    advance(100, 110);  // the play cursor wrapped: 500 more bytes played
    EXPECT_TRUE(buffer->isPlaying());
    EXPECT_EQ(samplesIn(*hand->ring, 600, 1), (std::vector<std::int16_t>{796}));
    advance(900, 910);  // played 1890 of 2000
    EXPECT_TRUE(buffer->isPlaying());
    advance(20, 30);  // played 2010
    EXPECT_FALSE(buffer->isPlaying());
}

TEST_F(BufferStreamingTest, ALoopingBufferPlaysOnAgainAndAgain) {
    start(100, 1000, true, 0, 10);
    for (DWORD play : {400u, 800u, 200u, 600u, 0u}) {
        advance(play, play + 10);
        EXPECT_TRUE(buffer->isLooping());
    }
    // Every byte of the ring continues the loop from the one before it.
    const auto values = samplesIn(*hand->ring, 0, 500);
    for (std::size_t i = 1; i < values.size(); ++i)
        ASSERT_EQ(values[i], static_cast<std::int16_t>(values[i - 1] % 100 + 1)) << i;
}

TEST_F(BufferStreamingTest, ALoopLetGoEndsWithThePassTheWriteCursorIsIn) {
    start(100, 1000, true, 0, 10);  // passes of 200 bytes; 990 written
    advance(150, 160);
    buffer->play(nullptr, false);
    EXPECT_TRUE(buffer->isLooping());
    advance(250, 260);  // played 240, the write cursor at 250 of the second pass: the end is 400
    EXPECT_TRUE(buffer->isPlaying());
    // Silence is written from the end of that pass (ring offset 410) on.
    EXPECT_EQ(samplesIn(*hand->ring, 408, 2), (std::vector<std::int16_t>{100, 0}));
    advance(400, 410);
    EXPECT_TRUE(buffer->isPlaying());
    advance(420, 430);
    EXPECT_FALSE(buffer->isPlaying());
}

TEST_F(BufferStreamingTest, StoppingSilencesAndGivesTheDeviceBufferBack) {
    start(100, 1000, true, 0, 10);
    log.clear();
    EXPECT_TRUE(buffer->stop(true));
    EXPECT_EQ(log, (SoundLog{"SetVolume -10000"}));
    EXPECT_FALSE(buffer->isPlaying());
    EXPECT_FALSE(buffer->stop(true));
    log.clear();
    buffer->update(0.05f);
    EXPECT_TRUE(log.empty());
    // Each start begins the sample again.
    hand->ring->play = 500;
    hand->ring->write = 510;
    ASSERT_TRUE(buffer->play(hand->voice.get(), hand->loop));
    EXPECT_EQ(samplesIn(*hand->ring, 510, 1), (std::vector<std::int16_t>{1}));
}

TEST_F(BufferStreamingTest, BytesReleasedUnderAPlayingBufferStopItInsteadOfBeingRead) {
    start(100, 1000, true, 0, 10);
    std::unique_ptr<IBuffer2dData> sharer(IBuffer2dData::create());
    ASSERT_TRUE(sharer->load("s.wav"));
    EXPECT_TRUE(sharer->release());
    advance(400, 410);
    EXPECT_FALSE(buffer->isPlaying());
    auto again = voice(1000, true, 0, 10);
    EXPECT_FALSE(buffer->play(again->voice.get(), again->loop));
}

}  // namespace
}  // namespace tarvos::test
