// The settings every sample buffer has: stored at once, sent to the device by applySettings, and set on a
// new voice's device buffer by initSettings.
#include "platform/mac/DSound.h"
#include "sound/api/IDriver.h"
#include "sound/tarn/pc/BufferData.h"
#include "sound/tarn/pc/DeviceUnits.h"

#include <cmath>

namespace quor::tarn::pc {

// Stores the volume and queues the device's figure for applySettings. Only the upper end is
// clamped here, so 2.0 is kept as 1.0, which is 0 device units; deviceVolume takes zero and below
// to -10000.
void BufferData::setVolume(float volume) {
    // Not a number is silence: it would pass every comparison below.
    if (!(volume == volume))
        volume = 0.0f;
    if (volume == mVolume)
        return;
    if (volume > 1.0f)
        volume = 1.0f;
    mVolume = volume;
    mDeviceVolume = deviceVolume(volume);
    addChange(kChangeVolume);
}

// Call it after load: the frequency comes from the entry's rate, and load does not work it out
// again. A 22050 Hz sample at pitch 2 has exponent 1 and gives 44100 Hz, if the driver's limits
// allow it.
void BufferData::setLinearPitch(float pitch) {
    pitch = usablePitch(pitch);
    // mLinearPitch starts at 0, which usablePitch never returns, so the first call always gets
    // past this test.
    if (pitch == mLinearPitch)
        return;
    mLinearPitch = pitch;
    mPitch = pitchExponent(pitch);
    const unsigned int rate = mEntry ? mEntry->m_rate : 0;
    IDriver* driver = IDriver::m_driver;
    const int lowest = driver ? driver->getMinSecondarySampleRate() : 0;
    const int highest = driver ? driver->getMaxSecondarySampleRate() : 0;
    mFrequency = pitchedFrequency(rate, mPitch, lowest > 0 ? static_cast<unsigned int>(lowest) : 0u,
        highest > 0 ? static_cast<unsigned int>(highest) : 0u);
    addChange(kChangeLinearPitch);
}

void BufferData::setPitch(float pitch) {
    if (pitch == mPitch)
        return;
    mPitch = pitch;
    addChange(kChangePitch);
}

// Derived from the exponent, so it reads 1 while mPitch is still 0.
float BufferData::getLinearPitch() { return std::exp2(mPitch); }

void BufferData::applySettings() {
    // Without a device buffer the changes stay queued for a later call.
    if (!mDeviceBuffer)
        return;
    // Each change sends the value stored now, so a volume set twice sends the latest one twice.
    takeChanges([this](int change) {
        switch (change) {
        case kChangeVolume:
            mDeviceBuffer->SetVolume(mDeviceVolume);
            return true;
        case kChangeLinearPitch:
            mDeviceBuffer->SetFrequency(mFrequency);
            return true;
        case kChangePitch:
            mDeviceBuffer->SetFrequency(quor::tal2::truncToUnsigned(mPitch));
            return true;
        default:
            // An id left in the list is there for applyOwnSettings to take.
            return false;
        }
    });
    applyOwnSettings();
}

void BufferData::initSettings() {
    if (!mDeviceBuffer)
        return;
    LONG volume = 0;
    mDeviceBuffer->GetVolume(&volume);
    if (volume != mDeviceVolume)
        mDeviceBuffer->SetVolume(mDeviceVolume);
    DWORD frequency = 0;
    mDeviceBuffer->GetFrequency(&frequency);
    // A pitched frequency comes first, then the sample's own rate; with neither, the device buffer
    // keeps the rate it was made with.
    const DWORD wanted = mFrequency ? mFrequency : (mEntry ? mEntry->m_rate : DSBFREQUENCY_ORIGINAL);
    if (frequency != wanted)
        mDeviceBuffer->SetFrequency(wanted);
}

}  // namespace quor::tarn::pc
