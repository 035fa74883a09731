/*
 * Turns a RIFF WAVE file into signed 16-bit samples. Both load overloads lead to read, which walks
 * the chunks until it has a format and a data chunk, checks the format, then seeks back to the
 * data and converts it. A check that fails inside read goes through refuse, which logs the reason
 * with the file's name and drops the samples. On success mFormat describes the converted samples,
 * not the file.
 */
#include "sound/tarn/pc/Sample.h"

#include "core/Debug.h"
#include "sound/api/IDriver.h"

#include <cstring>

namespace quor::tarn::pc {

using quor::tal2::debugError;

namespace {

std::uint16_t le16(const std::uint8_t* bytes) { return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8); }

// The bytes are widened to unsigned before the shifts; a byte promoted to int and shifted by 24
// could reach the sign bit.
std::uint32_t le32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The fields of a format chunk's first 16 bytes.
WAVEFORMATEX readFormat(const std::uint8_t* bytes) {
    WAVEFORMATEX format{};
    format.wFormatTag = le16(bytes);
    format.nChannels = le16(bytes + 2);
    format.nSamplesPerSec = le32(bytes + 4);
    format.nAvgBytesPerSec = le32(bytes + 8);
    format.nBlockAlign = le16(bytes + 12);
    format.wBitsPerSample = le16(bytes + 14);
    return format;
}

constexpr unsigned int kFormatBytes = 16;

}  // namespace

// Returns false so that a failing check can log, clear and leave in one return statement.
bool Sample::refuse(const char* why) {
    debugError() << "Sound file " << mName << ": " << why;
    mSamples.clear();
    return false;
}

// Sets the name before looking for a driver, so name() tells what was asked for even when no input
// exists.
bool Sample::load(const std::string& name) {
    mName = name;
    IFileStreamIn* input = IDriver::m_driver ? IDriver::m_driver->getFileStream() : nullptr;
    return input && load(name, *input);
}

// The samples of an earlier load are dropped before the open, so a file that cannot be opened
// leaves none. Once opened, the input is closed whether read succeeds or not.
bool Sample::load(const std::string& name, IFileStreamIn& input) {
    mName = name;
    mSamples.clear();
    if (!input.open(name))
        return false;
    const bool read = this->read(input);
    input.close();
    return read;
}

bool Sample::read(IFileStreamIn& input) {
    const std::uint64_t size = input.length();
    std::uint8_t header[12];
    if (input.read(header, 12) != 12 || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
        return refuse("not a RIFF WAVE file");
    bool haveFormat = false;
    std::uint64_t dataStart = 0, dataBytes = 0;
    bool haveData = false;
    std::uint8_t chunk[8];
    // Stops at the first format and data chunk pair; a repeat of either met before that is stepped
    // over like an unknown chunk.
    while (!(haveFormat && haveData) && input.read(chunk, 8) == 8) {
        // The 8-byte chunk header has just been read, so this is where the chunk's content begins.
        const std::uint64_t start = input.getPosition();
        const std::uint32_t declared = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFormat) {
            std::uint8_t fields[kFormatBytes];
            if (declared < kFormatBytes || input.read(fields, kFormatBytes) != kFormatBytes)
                return refuse("its format chunk is too short");
            mFormat = readFormat(fields);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !haveData) {
            dataStart = start;
            // A declared size that runs past the file gives the bytes present.
            dataBytes = declared < size - start ? declared : size - start;
            haveData = true;
        }
        // Chunks are padded to an even size.
        const std::uint64_t next = start + declared + (declared & 1u);
        // A 5-byte chunk at 20 puts next at 20 + 5 + 1 = 26. The sum is 64-bit, so a declared size
        // near 4 GB does not wrap round to an earlier chunk.
        if (next >= size)
            break;
        input.setPosition(static_cast<unsigned int>(next));
    }
    if (!haveFormat)
        return refuse("it has no format chunk");
    if (mFormat.wFormatTag != WAVE_FORMAT_PCM)
        return refuse("its samples are not PCM");
    if (mFormat.nChannels != 1 && mFormat.nChannels != 2)
        return refuse("it has neither one nor two channels");
    if (mFormat.wBitsPerSample != 8 && mFormat.wBitsPerSample != 16)
        return refuse("its samples are neither 8 nor 16 bits");
    if (mFormat.nSamplesPerSec == 0)
        return refuse("its sample rate is 0");
    const unsigned int frameBytes = mFormat.nChannels * mFormat.wBitsPerSample / 8u;
    // Cuts a partial last frame: 16-bit stereo has 4-byte frames, so 1003 bytes become 1000 and 3
    // bytes become 0, which the next check refuses. The checks above keep frameBytes at 1 or more,
    // so the modulo has no zero divisor.
    dataBytes -= dataBytes % frameBytes;
    if (!haveData || dataBytes == 0)
        return refuse("it has no sample data");

    // The walk may have gone on past the data to find the format, so the position is set back.
    input.setPosition(static_cast<unsigned int>(dataStart));
    if (mFormat.wBitsPerSample == 8) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(dataBytes));
        if (input.read(bytes.data(), static_cast<unsigned int>(dataBytes)) != dataBytes)
            return refuse("its sample data cannot be read");
        // Unsigned bytes around 128 become signed 16-bit samples around 0.
        mSamples.resize(bytes.size());
        // Byte 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            mSamples[i] = static_cast<std::int16_t>((bytes[i] - 128) * 256);
    } else {
        // Read in place, then each sample from its little-endian bytes.
        mSamples.resize(static_cast<std::size_t>(dataBytes / 2));
        // Frames here are 2 or 4 bytes, so dataBytes is even and fills mSamples exactly.
        auto* bytes = reinterpret_cast<std::uint8_t*>(mSamples.data());
        if (input.read(bytes, static_cast<unsigned int>(dataBytes)) != dataBytes)
            return refuse("its sample data cannot be read");
        // Both bytes of a sample are read before its own slot is overwritten, so the conversion
        // needs no second buffer.
        for (std::size_t i = 0; i < mSamples.size(); ++i)
            mSamples[i] = static_cast<std::int16_t>(le16(bytes + 2 * i));
    }
    // Rewritten to match mSamples: an 8-bit mono file at 22050 Hz now reports 16 bits, 2-byte
    // frames and 44100 bytes a second. LoadedSampleData::assign computes its duration from these
    // fields.
    mFormat.wBitsPerSample = 16;
    mFormat.nBlockAlign = static_cast<WORD>(mFormat.nChannels * 2);
    mFormat.nAvgBytesPerSec = mFormat.nSamplesPerSec * mFormat.nBlockAlign;
    mFormat.cbSize = 0;
    return true;
}

void Sample::releaseData() { mSamples = {}; }

// Deletes the object once no reference is left, so it has to come from new and must not be touched
// after a return of 0.
int Sample::release() {
    if (ISample::release() > 0)
        return m_refCount;
    releaseData();
    mName.clear();
    delete this;
    return 0;
}

}  // namespace quor::tarn::pc
