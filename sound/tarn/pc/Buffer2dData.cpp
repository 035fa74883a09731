/*
 * Creates 2D sample buffers and brings their pan to the device, either as a recorded change or by
 * comparison when the settings are initialised.
 */
#include "sound/tarn/pc/Buffer2dData.h"

#include "core/MathScalar.h"
#include "platform/mac/DSound.h"

#include <new>

namespace quor::tarn {

IBuffer2dData* IBuffer2dData::create() { return new (std::nothrow) pc::Buffer2dData(); }

}  // namespace quor::tarn

namespace quor::tarn::pc {

// Without a sample entry the answer is false, the same as for mono.
bool Buffer2dData::hasStereoData() { return sampleEntry() && sampleEntry()->m_channels == 2; }

void Buffer2dData::applyOwnSettings() {
    takeChanges([this](int change) {
        // Returning false marks a change that isn't handled here.
        if (change != kChangePan)
            return false;
        deviceBuffer()->SetPan(quor::tal2::truncToInt(mPan));
        return true;
    });
}

void Buffer2dData::initSettings() {
    BufferData::initSettings();
    if (!deviceBuffer())
        return;
    LONG pan = 0;
    deviceBuffer()->GetPan(&pan);
    const LONG wanted = quor::tal2::truncToInt(mPan);
    if (pan != wanted)
        deviceBuffer()->SetPan(wanted);
}

}  // namespace quor::tarn::pc
