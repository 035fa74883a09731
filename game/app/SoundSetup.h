#pragma once
// SoundSetup: the sound side of the application object, its first base, so the application object is the
// process's one sound setup (the soundSetup slot). It holds the tuning values the sound engine reads back
// (the engine's update rate, the streams' rate, buffer length, voice reservations, hardware voice limit) and
// opens the sound device. The server program opens none: its initSound and initSoundFormat answer true.
#include "core/Vector.h"
#include "game/api/ISoundSetup.h"

namespace quor::gw {

class SoundSetup : public ISoundSetup {
public:
    // The engine updates 15 times a second.
    SoundSetup();
    virtual ~SoundSetup() = default;
    SoundSetup(const SoundSetup&) = delete;
    SoundSetup& operator=(const SoundSetup&) = delete;

    // Opens the sound device, the listener and the streaming task; false when already open or when there is
    // no device.
    bool initSound();
    // The output format from the sound options; false without an open device.
    bool initSoundFormat();
    // Closes what initSound opened; always true.
    bool shutdownSound();
    // The frame's time: the sound engine is updated once a period has gathered (the game application's).
    void updateSound(float frameTime);

    void setAreaObject(quor::tal2::world::IAreaObject* object) override { mAreaObject = object; }
    quor::tal2::world::IAreaObject* getAreaObject() override { return mAreaObject; }
    float getStreamUpdateFrequency() override { return static_cast<float>(mSoundStreamUpdateFrequency); }

    // Period = 1 / frequency; 0 gives the largest float, which reads back as its reciprocal.
    void setSoundUpdateFrequency(float frequency) override;
    float getSoundUpdateFrequency() override;
    void setSoundStreamUpdateFrequency(int frequency) { mSoundStreamUpdateFrequency = frequency; }
    int getSoundStreamUpdateFrequency() const { return mSoundStreamUpdateFrequency; }

    bool getSoundInitialised() const { return mInitialised; }
    int getSoundBufferCacheSize() const { return mSoundBufferCacheSize; }
    const quor::tal2::Vec3& getReserve2dMonoChans() const { return mReserve2dMonoChans; }
    const quor::tal2::Vec3& getReserve2dStereoChans() const { return mReserve2dStereoChans; }
    const quor::tal2::Vec3& getRelaxHwReservations() const { return mRelaxHwReservations; }
    int getHardwareVoiceLimit() const { return mHardwareVoiceLimit; }
    bool getShowSoundInfo() const { return mShowSoundInfo; }
    bool getDrawSoundObjects() const { return mDrawSoundObjects; }

private:
    bool mInitialised = false;
    bool mShowSoundInfo = false;
    bool mDrawSoundObjects = false;
    int mSoundStreamUpdateFrequency = 20;
    int mSoundBufferCacheSize = 0;  // milliseconds
    quor::tal2::Vec3 mReserve2dMonoChans{0.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 mReserve2dStereoChans{0.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 mRelaxHwReservations{0.0f, 0.0f, 0.0f};
    float mUpdatePeriod = 1.0f / 15.0f;
    float mAccumulatedTime = 0.0f;
    int mHardwareVoiceLimit = 32;
    quor::tal2::world::IAreaObject* mAreaObject = nullptr;
};

}  // namespace quor::gw
