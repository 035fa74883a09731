#pragma once
// One loaded sample file, shared by every sample buffer of its name and counted by them.
#include <cstdint>
#include <string>
#include <vector>

namespace quor::tarn::pc {

class Sample;

class LoadedSampleData {
public:
    LoadedSampleData() = default;
    // The sample's bytes copied, its format taken.
    LoadedSampleData(const std::string& name, const Sample& sample);

    // Takes the bytes and format of a new load of the same file.
    void assign(const Sample& sample);
    // Frees the bytes; the entry stays (without bytes) until its last buffer goes.
    void freeBytes();
    bool hasBytes() const { return !m_bytes.empty(); }

    unsigned int m_rate = 0;
    unsigned int m_channels = 0;
    unsigned int m_bits = 0;
    std::vector<std::uint8_t> m_bytes;
    int m_refCount = 1;
    unsigned int m_length = 0;
    // Whole seconds.
    unsigned int m_seconds = 0;
    std::string m_name;
};

}  // namespace quor::tarn::pc
