/*
 * Drives one sound device under two conditions: mDevice, which exists only when the view made one,
 * and mInitialised, which a successful open sets. With a device, initSound has to succeed before
 * initSoundFormat, updateSound or the buffer size can take effect. The voice reservations are
 * stored at any time, and changing them goes through rebuildVoices.
 */
#include "game/app/SoundSetup.h"

#include "game/api/IGameView.h"
#include "game/api/IRenderSetup.h"
#include "game/api/ISoundDevice.h"
#include "game/app/SetupPartsInUse.h"
#include "world/api/IAreaObject.h"

#include <limits>

namespace quor::gw {

using quor::tal2::Vec3;

SoundSetup::SoundSetup(const SetupPartsInUse& parts)
    : mParts(parts), mDevice(gameView ? gameView->makeSoundDevice() : nullptr),
      mSoundStreamUpdateFrequency(std::make_shared<std::atomic<int>>(20)) {
    setSoundUpdateFrequency(15.0f);
}

// Defined here because the header only forward-declares ISoundDevice, and the unique_ptr needs the
// complete type to delete it.
SoundSetup::~SoundSetup() = default;

bool SoundSetup::initSound() {
    if (!mDevice)
        return true;
    if (mInitialised)
        return false;
    mInitialised = mDevice->open(mParts.window(), mSoundStreamUpdateFrequency);
    return mInitialised;
}

bool SoundSetup::initSoundFormat() {
    if (!mDevice)
        return true;
    return mInitialised && mDevice->setFormat();
}

bool SoundSetup::shutdownSound() {
    if (mDevice)
        mDevice->close(mInitialised);
    return true;
}

bool SoundSetup::hasStreamingTask() const { return mDevice && mDevice->hasStreamingTask(); }

void SoundSetup::updateSound(float frameTime) {
    // mInitialised can be true only after mDevice has opened, so it also stands in for the null
    // check.
    if (!mInitialised || frameTime == 0.0f)
        return;
    mAccumulatedTime += frameTime;
    // At 15 updates a second the period is about 0.067 s: frames of 0.02 s gather 0.02, 0.04 and
    // 0.06, and the fourth hands over 0.08 in one update.
    if (mAccumulatedTime < mUpdatePeriod)
        return;
    mDevice->update(mAccumulatedTime);
    mAccumulatedTime = 0.0f;
}

void SoundSetup::rebuildVoices() {
    if (mDevice)
        mDevice->rebuildVoices();
}

void SoundSetup::setSoundBufferCacheSize(int milliseconds) {
    if (!mInitialised)
        return;
    mSoundBufferCacheSize = milliseconds;
    rebuildVoices();
}

void SoundSetup::setReserve2dMonoChans(const Vec3& counts) {
    mReserve2dMonoChans = counts;
    rebuildVoices();
}

void SoundSetup::setReserve2dStereoChans(const Vec3& counts) {
    mReserve2dStereoChans = counts;
    rebuildVoices();
}

void SoundSetup::setRelaxHwReservations(const Vec3& factors) {
    mRelaxHwReservations = factors;
    rebuildVoices();
}

void SoundSetup::drawSoundInfo() {
    // The device calls back with each line's text and position, and the render setup is looked up
    // anew each time.
    if (mInitialised && mShowSoundInfo)
        mDevice->drawInfo([this](int x, int y, const std::string& text) {
            if (IRenderSetup* render = mParts.renderSetup())
                render->drawText(x, y, text);
        });
}

void SoundSetup::drawSoundObjects() {
    // The area object's line has its own switch.
    if (mAreaObject)
        mAreaObject->renderLines();
    if (mDrawSoundObjects && mDevice)
        mDevice->drawSources();
}

void SoundSetup::setSoundUpdateFrequency(float frequency) {
    // No time gathered in practice reaches the largest float, so a frequency of 0 stops the
    // updates without dividing by zero.
    mUpdatePeriod = frequency == 0.0f ? std::numeric_limits<float>::max() : 1.0f / frequency;
}

float SoundSetup::getSoundUpdateFrequency() const { return mUpdatePeriod == 0.0f ? 0.0f : 1.0f / mUpdatePeriod; }

}  // namespace quor::gw
