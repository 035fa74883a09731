#pragma once
// RIFF WAVE files for the demo's sounds, the sound tests and fuzz seeds: chunks in any order, extra chunks,
// odd sizes padded, and declared sizes that lie.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor::tal2::content {

class WavWriter {
public:
    // The file's first twelve bytes: the RIFF id and the form type (a damaged file gives others).
    explicit WavWriter(std::string riff = "RIFF", std::string form = "WAVE") : mRiff(riff), mForm(form) {}

    // A chunk; its size field says declared when given, else the body's size. An odd body is padded.
    WavWriter& chunk(const std::string& id, const std::string& body, std::optional<std::uint32_t> declared = {});
    // A format chunk of formatBytes (16, 18, 40 ...; fewer cut the fields short).
    WavWriter& format(int channels, std::uint32_t rate, int bits, unsigned int formatBytes = 16, int tag = 1);
    WavWriter& data(const std::string& samples, std::optional<std::uint32_t> declared = {}) {
        return chunk("data", samples, declared);
    }
    std::string bytes() const;

    // Little-endian 16-bit samples.
    static std::string pcm16(const std::vector<std::int16_t>& samples);
    // The canonical file: a 16-byte format chunk, then the data (a 44-byte header).
    static std::string canonical(int channels, std::uint32_t rate, int bits, const std::string& samples);

private:
    std::string mRiff, mForm, mChunks;
};

}  // namespace quor::tal2::content
