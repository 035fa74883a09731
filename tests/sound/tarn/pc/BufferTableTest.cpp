/*
 * Checks the static tables behind the buffers: one maps a sample name to a counted entry with its
 * bytes, the other lists the live buffer objects. Loading a name joins an existing entry or reads
 * the file, and destroying the last user removes the entry. Releasing frees the bytes but keeps
 * the entry, so a later load can refill it for everyone who holds it. The driver's memory counter
 * has to follow the bytes, not the number of users.
 */
#include "tests/sound/tarn/pc/SoundLayerFixture.h"

#include "sound/tarn/IBuffer2dData.h"
#include "sound/tarn/IBuffer3dData.h"
#include "sound/tarn/pc/Buffer3dData.h"
#include "tests/support/DebugCapture.h"

namespace tarvos::test {
namespace {

using quor::tarn::IBuffer2dData;
using quor::tarn::IBuffer3dData;

class BufferTableTest : public SoundLayerFixture {};

TEST_F(BufferTableTest, BuffersOfOneNameShareOneEntryUntilTheLastGoes) {
    addRamp("a.wav", 100);
    std::unique_ptr<IBuffer2dData> first(IBuffer2dData::create()), second(IBuffer2dData::create());
    ASSERT_TRUE(first->load("a.wav"));
    files.files.clear();  // the second load never reads the file
    ASSERT_TRUE(second->load("a.wav"));
    ASSERT_EQ(BufferData::m_loadedBuffers.count("a.wav"), 1u);
    const auto& entry = BufferData::m_loadedBuffers.at("a.wav");
    EXPECT_EQ(entry.m_refCount, 2);
    // 100 mono frames of 16 bits are 200 bytes. The memory counter shows the same 200 with two
    // users, as the bytes are shared.
    EXPECT_EQ(entry.m_length, 200u);
    EXPECT_EQ(entry.m_rate, 22050u);
    EXPECT_EQ(IDriver::m_sample3dMemory, 200u);
    first.reset();
    ASSERT_EQ(BufferData::m_loadedBuffers.count("a.wav"), 1u);
    // Destroying one user only lowers the count; the bytes must stay for the other.
    EXPECT_EQ(BufferData::m_loadedBuffers.at("a.wav").m_refCount, 1);
    EXPECT_TRUE(BufferData::m_loadedBuffers.at("a.wav").hasBytes());
    second.reset();
    EXPECT_EQ(BufferData::m_loadedBuffers.count("a.wav"), 0u);
    EXPECT_EQ(IDriver::m_sample3dMemory, 0u);
}

TEST_F(BufferTableTest, ReleasedBytesAreLoadedAgainIntoTheSameEntry) {
    addRamp("a.wav", 10);
    std::unique_ptr<IBuffer2dData> first(IBuffer2dData::create()), second(IBuffer2dData::create());
    ASSERT_TRUE(first->load("a.wav"));
    EXPECT_TRUE(first->release());
    // The bytes are gone from the counter, but the entry still counts the first buffer, which is
    // why the next load brings the count to 2.
    EXPECT_EQ(IDriver::m_sample3dMemory, 0u);
    ASSERT_TRUE(second->load("a.wav"));
    EXPECT_EQ(BufferData::m_loadedBuffers.at("a.wav").m_refCount, 2);
    EXPECT_EQ(IDriver::m_sample3dMemory, 20u);
    // The first buffer holds the refreshed entry too: it has bytes to play again.
    auto hand = voice(400, false, 0, 10);
    EXPECT_TRUE(first->play(hand->voice.get(), hand->loop));
    // The voice is declared after the buffers and destroyed before them, so the buffer lets go of
    // it here.
    first->stop(false);
}

TEST_F(BufferTableTest, AFileThatDoesNotLoadLeavesTheBufferWithoutAnEntry) {
    std::unique_ptr<IBuffer2dData> buffer(IBuffer2dData::create());
    EXPECT_FALSE(buffer->load("missing.wav"));
    EXPECT_TRUE(BufferData::m_loadedBuffers.empty());
    auto hand = voice(400, false, 0, 10);
    // A failed load leaves nothing to play, so starting is refused even on a good voice.
    EXPECT_FALSE(buffer->play(hand->voice.get(), hand->loop));
    EXPECT_FALSE(buffer->isPlaying());
}

TEST_F(BufferTableTest, AThreeDimensionalBufferRefusesAStereoSampleWithAWarning) {
    addRamp("stereo.wav", 10, 1, 2);
    std::unique_ptr<IBuffer2dData> flat(IBuffer2dData::create());
    ASSERT_TRUE(flat->load("stereo.wav"));
    EXPECT_TRUE(flat->hasStereoData());
    std::unique_ptr<IBuffer3dData> placed(IBuffer3dData::create());
    DebugCapture capture;
    EXPECT_FALSE(placed->load("stereo.wav"));  // the shared entry
    // The refused buffer must not keep a reference: only the 2D one is counted.
    EXPECT_EQ(BufferData::m_loadedBuffers.at("stereo.wav").m_refCount, 1);
    // Removes the entry, so the next load takes the other path and meets the two channels in the
    // file itself.
    flat.reset();
    EXPECT_FALSE(placed->load("stereo.wav"));  // the file
    EXPECT_TRUE(BufferData::m_loadedBuffers.empty());
    EXPECT_EQ(IDriver::m_sample3dMemory, 0u);
    // One warning for each refusal, naming the sample.
    ASSERT_EQ(capture.records().size(), 2u);
    for (const DebugCapture::Record& record : capture.records()) {
        EXPECT_EQ(record.type, quor::tal2::DebugType::Warning);
        EXPECT_NE(record.text.find("stereo.wav"), std::string::npos);
    }
}

TEST_F(BufferTableTest, EveryBufferIsListedWhileItLives) {
    auto buffer = std::make_unique<quor::tarn::pc::Buffer3dData>();
    EXPECT_EQ(BufferData::m_loadedBufferDatas.count(buffer.get()), 1u);
    EXPECT_NE(buffer->getMutex(), nullptr);
    // Kept only as a key to look up after the object is gone; it is never dereferenced.
    BufferData* gone = buffer.get();
    buffer.reset();
    EXPECT_EQ(BufferData::m_loadedBufferDatas.count(gone), 0u);
}

}  // namespace
}  // namespace tarvos::test
