/*
 * Plays a video into a device texture, driven by use: asking for the real texture runs update,
 * which decodes and copies a frame when the decoder has one due. Music takes another way: open
 * only keeps the name, and playSound opens the file and lends the decoder to BinkMusicTask. That
 * task works with raw pointers into this object, so it has to end before the video is closed.
 */
#include "rend/texture/video/BinkTexture.h"

#include "rend/api/IRenderer.h"
#include "rend/api/TextureFlags.h"
#include "rend/texture/video/BinkMusicTask.h"
#include "rend/texture/video/VideoDecoder.h"

namespace quor::tal2::rend {

namespace {

// Number of frames copied with kVideoCopyAll after an open; update counts it down only when a lock
// succeeded.
constexpr int kCopyAllAfterOpen = 3;
constexpr int kMinVolume = 100;
constexpr int kMaxVolume = 65535;

TextureFormat gLastFormat = TF_XRGB_8888;

// Rounds up and keeps exact powers: 640 gives 1024, 512 stays 512, and 0 gives 1. The bound on the
// highest bit ends the loop before the shift would turn power into 0.
unsigned int calcSmallestPow2(unsigned int n) {
    unsigned int power = 1;
    while (power < n && power < 0x80000000u)
        power <<= 1;
    return power;
}

// Null when the name leads to no file, when there is no decoder, or when the decoder cannot open
// it.
std::unique_ptr<IVideo> openFile(const std::string& name) {
    const std::optional<io::GamePath> file = getFixedFileName(name);
    return file && videoDecoder ? videoDecoder->open(*file) : nullptr;
}

}  // namespace

BinkTexture::BinkTexture() = default;

// Sound goes first: for music, playSound(false) ends the task that is still using mVideo. The
// closeVideo after it then finds nothing to do and returns 0.
BinkTexture::~BinkTexture() {
    playSound(false);
    closeVideo();
}

TextureFormat BinkTexture::lastFormat() { return gLastFormat; }

bool BinkTexture::open(const std::string& name) {
    closeVideo();
    mName = name;
    mIsMusic = name.find("music/") != std::string::npos;
    // True here does not mean that the file exists; music is opened only by playSound.
    if (mIsMusic)
        return true;
    if (!openVideo())
        return false;
    mFormat = TF_XRGB_8888;
    mRealTexture = SmartPtr<ITexture2D>();
    if (renderer)
        mRealTexture = SmartPtr<ITexture2D>(renderer->createTexture2D(int(calcSmallestPow2(mVideo->getWidth())),
            int(calcSmallestPow2(mVideo->getHeight())), 1, mFormat, DTF_CREATE_NOW, std::string(), nullptr));
    if (!mRealTexture)
        return false;
    // The first update runs right away, so a frame that is already due is in the texture before
    // anyone asks for it.
    mCopyAllFrames = kCopyAllAfterOpen;
    update();
    return true;
}

bool BinkTexture::openVideo() {
    mVideo = openFile(mName);
    return mVideo != nullptr;
}

int BinkTexture::closeVideo() {
    if (!mVideo)
        return 0;
    const int result = mVideo->close();
    mVideo.reset();
    return result;
}

void BinkTexture::update() {
    gLastFormat = mFormat;
    if (!mVideo)
        return;
    // Using a paused texture resumes it, as each use comes through here.
    if (mPaused) {
        mVideo->pause(false);
        mPaused = false;
    }
    mVideo->setVolume(0, mVolume);
    // Anything but 0 means no frame is due yet, and the texture keeps its last picture.
    if (mVideo->wait() != 0)
        return;
    if (mVideo->doFrame() == 0 && !mIsMusic && mRealTexture) {
        TEX2DDATA data;
        // A failed lock leaves the frame to be decoded again next time.
        if (!mRealTexture->lock(nullptr, mFormat, 0, data, TLM_READWRITE))
            return;
        // The height is the video's, not the texture's: a 640 x 480 video fills 480 rows of a 1024
        // x 512 texture.
        mVideo->copyToBuffer(data.bits, data.pitch, mVideo->getHeight(),
            kVideoSurfaceType | (mCopyAllFrames > 0 ? kVideoCopyAll : 0));
        if (mCopyAllFrames > 0)
            --mCopyAllFrames;
        mRealTexture->unlock(0);
    }
    // Reached only after the frame was copied or needed no copy; advancing earlier would lose the
    // frame of a failed lock.
    mVideo->nextFrame();
}

TextureFormat BinkTexture::getFormat() { return mRealTexture ? mRealTexture->getFormat() : TF_XRGB_8888; }
unsigned int BinkTexture::getFlags() { return mRealTexture ? mRealTexture->getFlags() : 0; }
unsigned int BinkTexture::getWidth() { return mRealTexture ? mRealTexture->getWidth() : 0; }
unsigned int BinkTexture::getHeight() { return mRealTexture ? mRealTexture->getHeight() : 0; }
unsigned int BinkTexture::getBitDepth() { return mRealTexture ? mRealTexture->getBitDepth() : 0; }

// The picture's own size; getWidth and getHeight give the larger power-of-two size. Users need
// both to work out which part of the texture is covered.
unsigned int BinkTexture::getVideoWidth() { return mVideo ? mVideo->getWidth() : 0; }
unsigned int BinkTexture::getVideoHeight() { return mVideo ? mVideo->getHeight() : 0; }

float BinkTexture::getAmountPlayed() {
    if (!mVideo || mVideo->getFrameCount() == 0)
        return 0.0f;
    return float(mVideo->getFrameNumber()) / float(mVideo->getFrameCount());
}

// Whole seconds expressed in milliseconds, as the integer division drops the rest: 100 frames at a
// rate of 30 give 3000.
unsigned int BinkTexture::getLength() {
    if (!mVideo || mVideo->getFrameRate() == 0)
        return 0;
    return mVideo->getFrameCount() / mVideo->getFrameRate() * 1000;
}

// For a video this only switches its sound. For music, on returns 1 when it plays and 0 when the
// file or the thread fails, while off returns what closing the file gave.
int BinkTexture::playSound(bool on) {
    if (!mIsMusic)
        return mVideo ? mVideo->setSoundOnOff(on) : 0;
    if (!on) {
        // Only the texture whose music plays may stop the task, and it must do so before
        // closeVideo destroys the decoder that the task reads.
        if (BinkMusicTask::playing() == this)
            BinkMusicTask::stop();
        return closeVideo();
    }
    if (BinkMusicTask::playing() == this)
        return 1;
    // The other texture's music ends before this file opens.
    BinkMusicTask::stop();
    closeVideo();
    if (!openVideo())
        return 0;
    mVideo->setVideoOnOff(false);
    mVideo->setVolume(0, mVolume);
    // The task keeps both pointers, so mVideo and mVolume have to stay alive until
    // BinkMusicTask::stop has returned.
    return BinkMusicTask::start(this, mVideo.get(), &mVolume) ? 1 : 0;
}

// Stores the volume only; the next update or pass of the music task hands it to the decoder. The
// range is limited before the conversion to int: 0.5 gives 32767, 0 gives 100 and 2 gives 65535.
// kBinkPauseVolume is no volume but a request to pause, and leaves the stored one alone.
void BinkTexture::setVolume(float volume) {
    if (volume == kBinkPauseVolume) {
        if (!mPaused && mVideo) {
            mPaused = true;
            mVideo->pause(true);
        }
        return;
    }
    const float scaled = volume * 65535.0f;
    const int value = scaled >= float(kMaxVolume) ? kMaxVolume : scaled <= float(kMinVolume) ? kMinVolume : int(scaled);
    mVolume = value;
}

// Not a plain getter: each call may decode and show the next frame. Null for music, which has no
// texture.
ITexture* BinkTexture::getRealTexture() {
    if (!mRealTexture)
        return nullptr;
    update();
    return mRealTexture.get();
}

IBase* BinkTexture::queryRealTexture(unsigned int iid) {
    if (!mRealTexture)
        return nullptr;
    update();
    return mRealTexture->queryInterface(iid);
}

}  // namespace quor::tal2::rend
