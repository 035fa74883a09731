/*
 * Exercises video and music textures made by BinkTextureHandler, against a fake renderer and a
 * decoder that logs what it is asked to do. The fixture puts both into their global slots; a test
 * typically adds a raw video file, creates a texture by name, uses it and compares the decoder's
 * log, which take() empties. Using a video texture is what moves it to its next frame, while music
 * is serviced from another thread. The last test runs without the fixture, on the product's own
 * decoder.
 */
#include "rend/texture/TextureInfoRecords.h"
#include "rend/texture/video/BinkTexture.h"
#include "rend/texture/video/BinkTextureHandler.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/rend/texture/RawFrameDecoder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tarvos::test {
namespace {

using quor::tal2::rend::BinkTexture;
using quor::tal2::rend::BinkTextureHandler;
using quor::tal2::rend::ITexture;
using quor::tal2::rend::TEX2DDATA;

class BinkTextureTest : public ::testing::Test {
protected:
    SmartPtr<BinkTexture> create(const std::string& name) {
        ITexture* texture = handler->create(name);
        return SmartPtr<BinkTexture>(texture ? dynamic_cast<BinkTexture*>(texture) : nullptr);
    }
    // Takes the whole log and keeps the copy lines, so other calls logged before it are lost to
    // later checks.
    std::vector<std::string> copies() {
        std::vector<std::string> found;
        for (const std::string& call : decoder.log.take())
            if (call.rfind("copy", 0) == 0)
                found.push_back(call);
        return found;
    }

    // Members are destroyed last to first: the handler goes before the slots are put back, and the
    // slots before the decoder and renderer they point to.
    FakeDiskFiles disk;
    SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    ScopedSlot<quor::tal2::rend::IRenderer*> mRendererSlot{quor::tal2::rend::renderer, renderer.get()};
    RawFrameDecoder decoder;
    ScopedSlot<quor::tal2::rend::IVideoDecoder*> mDecoderSlot{quor::tal2::rend::videoDecoder, &decoder};
    SmartPtr<BinkTextureHandler> handler{new BinkTextureHandler()};
};

TEST_F(BinkTextureTest, AVideoGetsAPowerOfTwoTextureAndItsLength) {
    // Each side grows to the next power of two, 320 x 240 to 512 x 256, while the information
    // record keeps the video's own width. The length is 100 frames x 30 = 3000.
    disk.add("Movies/intro.bik", rawVideoFile(320, 240, 100, 30));
    SmartPtr<BinkTexture> video = create("Movies/intro.bik");
    ASSERT_NE(video.get(), nullptr);
    EXPECT_EQ(video->getVideoWidth(), 320u);
    EXPECT_EQ(video->getVideoHeight(), 240u);
    EXPECT_EQ(video->getWidth(), 512u);
    EXPECT_EQ(video->getHeight(), 256u);
    EXPECT_EQ(video->getFlags(), 64u);
    EXPECT_EQ(video->getLength(), 3000u);
    TEX2DDATA data;
    EXPECT_FALSE(video->lock(nullptr, quor::tal2::rend::TF_XRGB_8888, 0, data, quor::tal2::rend::TLM_READWRITE));
    SmartPtr<quor::tal2::rend::ITexture2DInfo> info(handler->getInfo("Movies/intro.bik"));
    ASSERT_NE(info.get(), nullptr);
    EXPECT_EQ(info->getWidth(), 320u);
    EXPECT_EQ(info->getNumMipmaps(), 1u);
}

TEST_F(BinkTextureTest, FramesAdvanceOnlyWhileUsedAndTheFirstThreeCopyAll) {
    disk.add("v.bik", rawVideoFile(4, 4, 10, 30));
    SmartPtr<BinkTexture> video = create("v.bik");
    ASSERT_NE(video.get(), nullptr);
    // Creating the texture already shows frame 0, so 1 of 10 frames counts as played; two uses
    // make it 0.3. Frames 0 to 2 are copied whole, and frame 3, reached through queryRealTexture,
    // is the first without "all".
    EXPECT_EQ(copies(), (std::vector<std::string>{"copy 0 all"}));
    EXPECT_EQ(video->getAmountPlayed(), 0.1f);
    video->getRealTexture();
    video->getRealTexture();
    decoder.last->due = false;
    video->getRealTexture();
    EXPECT_EQ(video->getAmountPlayed(), 0.3f) << "no frame while the decoder says wait";
    decoder.last->due = true;
    video->queryRealTexture(quor::tal2::rend::IID_ITexture2D);
    EXPECT_EQ(copies(), (std::vector<std::string>{"copy 1 all", "copy 2 all", "copy 3"}));
}

TEST_F(BinkTextureTest, VolumeIsClampedAndPauseHoldsUntilTheNextUse) {
    disk.add("v.bik", rawVideoFile(4, 4, 10, 30));
    SmartPtr<BinkTexture> video = create("v.bik");
    decoder.log.take();
    // A volume of 0 is stored as 100 and 2.0 stops at 65535; 0.5 x 65535 is 32767.5, truncated to
    // 32767.
    const struct {
        float volume;
        int stored;
    } cases[] = {{0.0f, 100}, {2.0f, 65535}, {0.5f, 32767}};
    for (const auto& c : cases) {
        video->setVolume(c.volume);
        EXPECT_EQ(video->getVolume(), c.stored) << c.volume;
    }
    // The pause value is a command, not a volume: the stored 32767 stays, the second pause logs
    // nothing, and the next use resumes before it copies a frame.
    video->setVolume(quor::tal2::rend::kBinkPauseVolume);
    video->setVolume(quor::tal2::rend::kBinkPauseVolume);
    EXPECT_EQ(video->getVolume(), 32767);
    EXPECT_EQ(decoder.log.take(), (std::vector<std::string>{"pause"}));
    video->getRealTexture();
    EXPECT_EQ(decoder.log.take(), (std::vector<std::string>{"resume", "copy 1 all"}));
    EXPECT_EQ(decoder.last->lastVolume, 32767);
}

// Backslashes become slashes, empty parts go and .. removes the part before it, so a//b\..\c ends
// as a/c. With nothing left to remove the name is refused, before the decoder opens anything.
TEST_F(BinkTextureTest, FileNamesAreFixedAndNeverClimbOut) {
    const struct {
        const char* name;
        const char* fixed;
    } cases[] = {{"a//b\\..\\c", "a/c"}, {"b/../c", "c"}, {"x\\y.bik", "x/y.bik"}, {"/../up.bik", ""}};
    for (const auto& c : cases) {
        const auto fixed = quor::tal2::rend::getFixedFileName(c.name);
        EXPECT_EQ(fixed ? fixed->str() : std::string(), c.fixed) << c.name;
    }
    EXPECT_EQ(create("/../up.bik").get(), nullptr);
    EXPECT_TRUE(decoder.opened.empty());
}

TEST_F(BinkTextureTest, MusicPlaysOnOneTaskAtATime) {
    disk.add("music/a.bik", rawVideoFile(4, 4, 10, 30));
    disk.add("music/b.bik", rawVideoFile(4, 4, 10, 30));
    disk.add("Music/v.bik", rawVideoFile(4, 4, 10, 30));
    SmartPtr<BinkTexture> capital = create("Music/v.bik");
    ASSERT_NE(capital.get(), nullptr);
    EXPECT_FALSE(capital->isMusic()) << "the folder's case counts";
    SmartPtr<BinkTexture> first = create("music/a.bik");
    SmartPtr<BinkTexture> second = create("music/b.bik");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getRealTexture(), nullptr);
    EXPECT_EQ(first->playSound(true), 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Frames are serviced on another thread, so the count is polled, with a deadline that turns a
    // dead task into a failure instead of a hang.
    while (decoder.log.musicFrames < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(decoder.log.musicFrames, 2);
    decoder.log.take();
    // Starting the second piece returns 1 but closes nothing; the first file stays open until its
    // own stop.
    EXPECT_EQ(second->playSound(true), 1);
    EXPECT_EQ(decoder.log.take(), (std::vector<std::string>{}));
    EXPECT_EQ(first->playSound(false), 1) << "its file is still open";
    EXPECT_EQ(decoder.log.take(), (std::vector<std::string>{"close music/a.bik"}));
    EXPECT_EQ(second->playSound(false), 1);
    EXPECT_EQ(decoder.log.take(), (std::vector<std::string>{"close music/b.bik"}));
    // Stopping returned only once the task had ended: nothing services the closed file afterwards.
    const int serviced = decoder.log.musicFrames;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(decoder.log.musicFrames, serviced);
}

TEST(BinkTextureStandIn, AVideoNameGivesNoTextureWithTheProductDecoder) {
    SmartPtr<BinkTextureHandler> handler(new BinkTextureHandler());
    EXPECT_EQ(handler->create("Movies/intro.bik"), nullptr);
    EXPECT_EQ(handler->getInfo("Movies/intro.bik"), nullptr);
    // With this decoder a music name still gives a texture, but playSound returns 0. The static
    // casts are unchecked and rely on music names making a BinkTexture; null passes through them
    // to the assertion.
    SmartPtr<BinkTexture> music(
        static_cast<BinkTexture*>(static_cast<quor::tal2::rend::ITexture2D*>(handler->create("music/m.bik"))));
    ASSERT_NE(music.get(), nullptr);
    EXPECT_EQ(music->playSound(true), 0);
}

}  // namespace
}  // namespace tarvos::test
