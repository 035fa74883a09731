#pragma once
// A RIFF WAVE file of PCM samples read through the driver's file input. The chunks are found by their ids in
// any order; 8-bit samples are widened to 16 bits, so every loaded sample is 16-bit and silence is 0. A file
// that is not such a WAVE, or whose sample data is empty, is refused with an error naming it.
#include "platform/mac/DSound.h"
#include "sound/tarn/ISample.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quor::tarn {
class IFileStreamIn;
}

namespace quor::tarn::pc {

class Sample : public ISample {
public:
    Sample() = default;

    // Through the driver's file input; false without one, for a missing file or a refused one.
    bool load(const std::string& name);
    // Through the given file input.
    bool load(const std::string& name, IFileStreamIn& input);
    void releaseData();
    int release() override;

    const WAVEFORMATEX& format() const { return mFormat; }
    // 16-bit samples in the machine's order, channels interleaved.
    const std::vector<std::int16_t>& samples() const { return mSamples; }
    // Bytes of sample data.
    unsigned int length() const { return static_cast<unsigned int>(mSamples.size() * 2); }
    const std::string& name() const { return mName; }

    ~Sample() override = default;

private:
    // The file's chunks read from the open input; false (with the error) for a refused file.
    bool read(IFileStreamIn& input);
    bool refuse(const char* why);

    WAVEFORMATEX mFormat{};
    std::vector<std::int16_t> mSamples;
    std::string mName;
};

}  // namespace quor::tarn::pc
