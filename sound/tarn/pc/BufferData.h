#pragma once
// The sample buffer's common part: the shared table of loaded samples, streaming into the voice's ring
// (BufferStreaming.cpp) and the settings every buffer has (BufferSettings.cpp); the 2D and 3D buffers add
// theirs, each the implementation of its interface and of this part.
#include "sound/tarn/IBufferData.h"
#include "sound/tarn/pc/LoadedSampleData.h"

#include <cstdint>
#include <list>
#include <map>
#include <set>

class IDirectSoundBuffer8;

namespace quor::tarn::pc {

// Change ids of the pending settings.
enum SettingChange : int {
    kChangeVolume = 0,
    kChangeLinearPitch = 1,
    kChangePitch = 2,
    kChangePan = 3,
    kChangePosition = 4,
    kChangeVelocity = 5,
    kChangeMaxDistance = 6,
    kChangeMinDistance = 7,
    kChangeConeAngles = 8,
    kChangeConeOrientation = 9,
    kChangeConeOutsideVolume = 10,
};

class BufferData : public virtual IBufferData {
public:
    BufferData();
    ~BufferData() override;
    BufferData(const BufferData&) = delete;
    BufferData& operator=(const BufferData&) = delete;

    bool load(const std::string& name) override;
    bool play(IVoiceBuffer* voice, bool loop) override;
    bool stop(bool reset) override;
    bool isPlaying() override { return mPlaying; }
    bool isLooping() override { return mPlaying && mLooping; }
    void update(float seconds) override;
    bool release() override;
    void setVolume(float volume) override;
    void setLinearPitch(float pitch) override;
    void setPitch(float pitch) override;
    float getVolume() override { return mVolume; }
    float getLinearPitch() override;
    float getPitch() override { return mPitch; }
    int getFrequency() override { return static_cast<int>(mFrequency); }
    unsigned int setPlayCursorPosition(unsigned int position) override;
    unsigned int getPlayCursorPosition() override;
    void applySettings() override;
    bool getFormat(WAVEFORMATEX& format) override;
    MPCriticalRegionID getMutex() override { return mRegion; }
    void initSettings() override;

    // The pending change ids, oldest first.
    const std::list<int>& pendingChanges() const { return mPendingChanges; }

    static std::map<std::string, LoadedSampleData> m_loadedBuffers;
    static std::set<BufferData*> m_loadedBufferDatas;
    static std::set<BufferData*>::iterator m_bufferdataNextIterator;

protected:
    void addChange(int change) { mPendingChanges.push_back(change); }
    // Applies and removes every pending change that handle takes (answers true for), in order.
    template <class Handle>
    void takeChanges(Handle handle) {
        for (auto change = mPendingChanges.begin(); change != mPendingChanges.end();)
            change = handle(*change) ? mPendingChanges.erase(change) : std::next(change);
    }
    // The kind's own pending changes, after the common ones.
    virtual void applyOwnSettings() {}
    // False (with a warning) for a sample this kind cannot play.
    virtual bool accepts(const LoadedSampleData&) { return true; }
    IDirectSoundBuffer8* deviceBuffer() const { return mDeviceBuffer; }
    const LoadedSampleData* sampleEntry() const { return mEntry; }
    // The sample entry has bytes to play.
    bool hasSampleBytes() const { return mEntry && mEntry->hasBytes(); }

private:
    // Lets go of the sample entry: the last buffer of a name frees and erases it.
    void dropEntry();
    bool restart();
    // Bytes from the write offset forward to the play cursor.
    std::int64_t freeBytes(std::int64_t play, std::int64_t write) const;
    // The locked parts filled from the read offset: looping the sample, or its rest followed by silence.
    void fillLooping(void* first, unsigned int firstBytes, void* second, unsigned int secondBytes);
    void fillThenSilence(void* first, unsigned int firstBytes, void* second, unsigned int secondBytes);
    // Locks the bytes, fills them and unlocks; false when the device refuses the lock.
    bool fill(unsigned int offset, unsigned int bytes, unsigned int flags, bool thenSilence);
    // A release requested: the end of the pass the write cursor is in, silence written from there.
    void markEnd(std::int64_t play, std::int64_t write);

    MPCriticalRegionID mRegion = nullptr;
    IDirectSoundBuffer8* mDeviceBuffer = nullptr;
    bool mLooping = false;
    bool mPlaying = false;
    std::int64_t mReadOffset = 0;
    std::int64_t mWriteOffset = 0;
    float mVolume = 0.0f;
    int mDeviceVolume = 0;
    float mLinearPitch = 0.0f;
    float mPitch = 0.0f;
    unsigned int mFrequency = 0;
    LoadedSampleData* mEntry = nullptr;
    std::int64_t mRingSize = 0;
    std::int64_t mLastPlayCursor = 0;
    std::int64_t mPlayed = 0;
    std::int64_t mWritten = 0;
    std::int64_t mEndPosition = 0;
    bool mReleaseRequested = false;
    bool mEnding = false;
    bool mSilenceWritten = false;
    std::list<int> mPendingChanges;
    std::string mName;
};

}  // namespace quor::tarn::pc
