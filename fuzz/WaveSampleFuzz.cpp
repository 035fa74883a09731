// The WAVE sample reader from any bytes, as an in-memory file: a sample it accepts is mono or stereo 16-bit
// (8-bit files are widened), not empty, of whole frames, and never holds more bytes than the file had.
#include "fuzz/FuzzSupport.h"
#include "sound/tarn/pc/Sample.h"
#include "tests/support/MemoryFileStreamIn.h"

#include <cstddef>
#include <cstdint>

using tarvos::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvos::test::MemoryFileStreamIn input;
    input.files["fuzz.wav"] = std::string(reinterpret_cast<const char*>(data), size);
    quor::tarn::pc::Sample sample;
    if (!sample.load("fuzz.wav", input)) {
        require(sample.samples().empty(), "a refused file leaves no samples");
        return 0;
    }
    const WAVEFORMATEX& format = sample.format();
    require(format.wFormatTag == WAVE_FORMAT_PCM, "PCM samples");
    require(format.nChannels == 1 || format.nChannels == 2, "one or two channels");
    require(format.wBitsPerSample == 16, "16-bit samples");
    require(sample.length() > 0 && sample.length() % (2u * format.nChannels) == 0, "whole frames");
    require(sample.length() <= 2 * size, "no more samples than the file's bytes widened");
    return 0;
}
