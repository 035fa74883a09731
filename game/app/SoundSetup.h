#pragma once
// SoundSetup: the sound side of the application object, whose answers as the process's one sound setup (the
// soundSetup slot) come from here. It opens the sound device, the 3D listener and the voice
// manager's streaming task, picks the output format from the sound options, runs the sound engine's update
// at its own rate however fast frames come, holds the tuning values the sound engine reads back (the
// engine's update rate, the streams' rate, buffer length, voice reservations, hardware voice limit) and
// draws the sound overlay and the sound sources, all through the sound device the game's view makes
// (gameView). Without a view (the server program) it opens none: initSound and initSoundFormat answer true,
// and it keeps only the rates.
#include "core/Vector.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace quor::tal2::world {
class IAreaObject;
}

namespace quor::gw {

class ISoundDevice;
class SetupPartsInUse;

class SoundSetup {
public:
    // The engine updates 15 times a second. The device opens on the render setup's window, and the overlay's
    // lines are drawn through the render setup (nothing without one).
    explicit SoundSetup(const SetupPartsInUse& parts);
    ~SoundSetup();
    SoundSetup(const SoundSetup&) = delete;
    SoundSetup& operator=(const SoundSetup&) = delete;

    // Opens the sound device on the application window, the listener and the streaming task; false when
    // already initialised (even after a shut-down) or when there is no device. Without a streaming task the
    // sound still opens.
    bool initSound();
    // The output format from the sound options' quality, then the voices emptied and rebuilt; false without
    // an open device or when the device refuses the format (the voices stay then).
    bool initSoundFormat();
    // Closes what initSound opened, the volume groups first; always true. A streaming task that does not end
    // within 10 s keeps its voice queue lock and notice until it ends.
    bool shutdownSound();
    // The frame's time: the sound engine is updated with the time gathered once a period has gathered; a
    // frame time of 0 gathers nothing.
    void updateSound(float frameTime);
    // The overlay's eight lines (with the show switch), and the world's sound sources facing the listener
    // after the area object's line (with the draw switch).
    void drawSoundInfo();
    void drawSoundObjects();

    void setAreaObject(quor::tal2::world::IAreaObject* object) { mAreaObject = object; }
    quor::tal2::world::IAreaObject* getAreaObject() const { return mAreaObject; }
    float getStreamUpdateFrequency() const { return static_cast<float>(getSoundStreamUpdateFrequency()); }

    // Period = 1 / frequency; 0 gives the largest float, which reads back as its reciprocal.
    void setSoundUpdateFrequency(float frequency);
    float getSoundUpdateFrequency() const;
    // Stored as given; the streaming task makes at least one pass a second whatever it holds.
    void setSoundStreamUpdateFrequency(int frequency) { mSoundStreamUpdateFrequency->store(frequency); }
    int getSoundStreamUpdateFrequency() const { return mSoundStreamUpdateFrequency->load(); }

    // Milliseconds of sound each voice's buffer holds; taken only once initialised (the voices are emptied
    // and rebuilt then), lost before.
    void setSoundBufferCacheSize(int milliseconds);
    int getSoundBufferCacheSize() const { return mSoundBufferCacheSize; }
    // Voices set aside per sound-detail level, and the software share per band of voice counts; stored at any
    // time, the voices emptied and rebuilt.
    void setReserve2dMonoChans(const quor::tal2::Vec3& counts);
    quor::tal2::Vec3 getReserve2dMonoChans() const { return mReserve2dMonoChans; }
    void setReserve2dStereoChans(const quor::tal2::Vec3& counts);
    quor::tal2::Vec3 getReserve2dStereoChans() const { return mReserve2dStereoChans; }
    void setRelaxHwReservations(const quor::tal2::Vec3& factors);
    quor::tal2::Vec3 getRelaxHwReservations() const { return mRelaxHwReservations; }
    // The cap on the device's hardware 3D voices; a negative limit is ignored.
    void setHardwareVoiceLimit(int limit) {
        if (limit >= 0)
            mHardwareVoiceLimit = limit;
    }
    int getHardwareVoiceLimit() const { return mHardwareVoiceLimit; }
    void setShowSoundInfo(bool show) { mShowSoundInfo = show; }
    bool getShowSoundInfo() const { return mShowSoundInfo; }
    void setDrawSoundObjects(bool draw) { mDrawSoundObjects = draw; }
    bool getDrawSoundObjects() const { return mDrawSoundObjects; }

    bool getSoundInitialised() const { return mInitialised; }
    // The sound engine's time gathered since its last update.
    float getAccumulatedSoundTime() const { return mAccumulatedTime; }
    // The streaming task runs (a task that did not end at shut-down counts).
    bool hasStreamingTask() const;

private:
    // The voices emptied and rebuilt, through the device.
    void rebuildVoices();

    const SetupPartsInUse& mParts;
    // The game's sound device; none without the game's view.
    std::unique_ptr<ISoundDevice> mDevice;
    bool mInitialised = false;
    bool mShowSoundInfo = false;
    bool mDrawSoundObjects = false;
    // Shared with the streaming task, which reads it on its own thread.
    std::shared_ptr<std::atomic<int>> mSoundStreamUpdateFrequency;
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
