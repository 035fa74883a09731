/*
 * Copies a sample's data and format out of a Sample, so the entry no longer depends on it; assign
 * replaces both but leaves the name and the reference count as they are.
 */
#include "sound/tarn/pc/LoadedSampleData.h"

#include "sound/tarn/pc/Sample.h"

#include <cstring>

namespace quor::tarn::pc {

LoadedSampleData::LoadedSampleData(const std::string& name, const Sample& sample) : m_name(name) { assign(sample); }

void LoadedSampleData::assign(const Sample& sample) {
    const WAVEFORMATEX& format = sample.format();
    m_rate = format.nSamplesPerSec;
    m_channels = format.nChannels;
    m_bits = format.wBitsPerSample;
    m_length = sample.length();
    m_bytes.resize(m_length);
    std::memcpy(m_bytes.data(), sample.samples().data(), m_length);
    // The division below truncates: 44100 Hz stereo at 16 bits is 176400 bytes a second, so 400000
    // bytes count as 2 seconds.
    const unsigned int perSecond = m_rate * m_channels * m_bits / 8u;
    m_seconds = perSecond ? m_length / perSecond : 0;
}

void LoadedSampleData::freeBytes() {
    m_bytes = {};
    m_length = 0;
}

}  // namespace quor::tarn::pc
