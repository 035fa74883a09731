/*
 * Loads samples into a table shared by name and starts and stops their playback in a voice's ring.
 * Buffers of one name point at the same table entry, counted by m_refCount, so its bytes are held
 * once. After load, play takes a reference to the ring, brings its settings into line and writes
 * the first bytes; update then feeds it until stop mutes it and gives the reference back.
 */
#include "sound/tarn/pc/BufferData.h"

#include "core/Debug.h"
#include "platform/mac/DSound.h"
#include "sound/api/IDriver.h"
#include "sound/tarn/IVoiceBuffer.h"
#include "sound/tarn/pc/DeviceUnits.h"
#include "sound/tarn/pc/Sample.h"

namespace quor::tarn::pc {

using quor::tal2::debugError;

std::map<std::string, LoadedSampleData> BufferData::m_loadedBuffers;
std::set<BufferData*> BufferData::m_loadedBufferDatas;
// Must stay below the set's definition: these statics are initialised in order, and this one calls
// end() on the set.
std::set<BufferData*>::iterator BufferData::m_bufferdataNextIterator = BufferData::m_loadedBufferDatas.end();

BufferData::BufferData() : mRegion(MPCreateCriticalRegion()) { m_loadedBufferDatas.insert(this); }

BufferData::~BufferData() {
    dropEntry();
    MPDeleteCriticalRegion(mRegion);
    // Erasing a set element invalidates iterators to it, so one standing on this buffer steps on
    // first.
    if (m_bufferdataNextIterator != m_loadedBufferDatas.end() && *m_bufferdataNextIterator == this)
        ++m_bufferdataNextIterator;
    m_loadedBufferDatas.erase(this);
    // The tone stops the buffer before it goes; a reference still held is given back all the same.
    if (mDeviceBuffer)
        mDeviceBuffer->Release();
}

void BufferData::dropEntry() {
    if (!mEntry)
        return;
    if (mEntry->m_refCount <= 1) {
        // release reads the length through mEntry, so it runs before the erase and before mEntry
        // is cleared.
        release();
        m_loadedBuffers.erase(mEntry->m_name);
    } else {
        --mEntry->m_refCount;
    }
    mEntry = nullptr;
}

bool BufferData::load(const std::string& name) {
    dropEntry();
    // Looked up only now, since dropEntry may just have erased this very name.
    auto found = m_loadedBuffers.find(name);
    if (found != m_loadedBuffers.end() && found->second.hasBytes()) {
        if (!accepts(found->second))
            return false;
        ++found->second.m_refCount;
        mEntry = &found->second;
        mName = name;
        return true;
    }
    auto* sample = new Sample();
    if (!sample->load(name)) {
        sample->release();
        return false;
    }
    LoadedSampleData loaded(name, *sample);
    sample->release();
    if (!accepts(loaded))
        return false;
    IDriver::m_sample3dMemory += loaded.m_length;
    if (found != m_loadedBuffers.end()) {
        // The bytes of this name were released while buffers still held the entry.
        const int count = found->second.m_refCount;
        // Assigned in place, so buffers already pointing at the entry see the new bytes; with 2
        // holders left, the count becomes 3.
        found->second = std::move(loaded);
        found->second.m_refCount = count + 1;
        mEntry = &found->second;
    } else {
        mEntry = &m_loadedBuffers.emplace(name, std::move(loaded)).first->second;
    }
    mName = name;
    return true;
}

// Frees the bytes for every buffer sharing the entry, while the entry and its count stay. A second
// call finds no bytes and subtracts nothing.
bool BufferData::release() {
    if (mEntry && mEntry->hasBytes()) {
        const unsigned int length = mEntry->m_length;
        IDriver::m_sample3dMemory -= length < IDriver::m_sample3dMemory ? length : IDriver::m_sample3dMemory;
        mEntry->freeBytes();
    }
    return true;
}

bool BufferData::play(IVoiceBuffer* voice, bool loop) {
    if (!voice) {
        // No voice means the current pass may finish: the next update turns the request into an
        // end position.
        mReleaseRequested = true;
        return true;
    }
    // A ring without a device buffer or bytes, or a buffer without sample bytes, has nothing to stream.
    IDirectSoundBuffer8* ring = voice->getDsBuffer();
    if (!ring || voice->getBytes() == 0 || !hasSampleBytes())
        return false;
    if (mDeviceBuffer)
        mDeviceBuffer->Release();
    void* buffer = nullptr;
    ring->QueryInterface(IID_IDirectSoundBuffer8, &buffer);
    mDeviceBuffer = static_cast<IDirectSoundBuffer8*>(buffer);
    if (!mDeviceBuffer)
        return false;
    mLooping = loop;
    mPlaying = true;
    mEnding = false;
    mReadOffset = 0;
    mSilenceWritten = false;
    mRingSize = voice->getBytes();
    // A ring muted by an earlier stop gets its volume back here, before restart writes the sample.
    initSettings();
    restart();
    return true;
}

bool BufferData::stop(bool) {
    if (mPlaying && !mDeviceBuffer)
        debugError() << "Messed up states in sound stop";
    if (!mDeviceBuffer || !mPlaying)
        return false;
    mDeviceBuffer->SetVolume(kSilentVolume);
    mDeviceBuffer->Release();
    mDeviceBuffer = nullptr;
    mPlaying = false;
    return true;
}

unsigned int BufferData::setPlayCursorPosition(unsigned int) {
    debugError() << "Not implemented";
    return 0;
}

unsigned int BufferData::getPlayCursorPosition() {
    debugError() << "Not implemented";
    return 0;
}

bool BufferData::getFormat(WAVEFORMATEX&) { return false; }

}  // namespace quor::tarn::pc
