/*
 * Collects chunks in the order they are added and puts the RIFF header in front when the bytes are
 * asked for. format() and data() both end in chunk(), which returns the writer so that calls can
 * be chained. bytes() changes nothing, so more chunks can be added after it.
 */
#include "tools/content/WavWriter.h"

namespace quor::tal2::content {

namespace {

void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

}  // namespace

WavWriter& WavWriter::chunk(const std::string& id, const std::string& body, std::optional<std::uint32_t> declared) {
    mChunks += id.substr(0, 4);
    put(mChunks, declared.value_or(static_cast<std::uint32_t>(body.size())), 4);
    mChunks += body;
    // Padding goes by the real body size, not the declared one. The pad byte is not in the chunk's
    // own size but does count in the RIFF size.
    if (body.size() % 2)
        mChunks.push_back('\0');
    return *this;
}

WavWriter& WavWriter::format(int channels, std::uint32_t rate, int bits, unsigned int formatBytes, int tag) {
    std::string body;
    // Bytes for one sample of all channels: 2 channels of 16 bits give 4, and at 44100 Hz 176400
    // bytes a second.
    const std::uint32_t block = static_cast<std::uint32_t>(channels * bits / 8);
    put(body, static_cast<std::uint32_t>(tag), 2);
    put(body, static_cast<std::uint32_t>(channels), 2);
    put(body, rate, 4);
    put(body, rate * block, 4);
    put(body, block, 2);
    put(body, static_cast<std::uint32_t>(bits), 2);
    put(body, formatBytes > 18 ? formatBytes - 18 : 0, 2);
    // The fields above come to 18 bytes. Resizing cuts them to 16 or fills a longer chunk with
    // 0x5A: 40 bytes declare an extension of 22 and get 22 filler bytes.
    body.resize(formatBytes, '\x5A');
    return chunk("fmt ", body);
}

std::string WavWriter::bytes() const {
    std::string out = mRiff.substr(0, 4);
    // Counts the form type and the chunks, not the 8 bytes before them: 36 plus the data for a
    // canonical file with an even data size.
    put(out, static_cast<std::uint32_t>(4 + mChunks.size()), 4);
    out += mForm.substr(0, 4);
    return out + mChunks;
}

std::string WavWriter::pcm16(const std::vector<std::int16_t>& samples) {
    std::string out;
    for (std::int16_t sample : samples)
        put(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

std::string WavWriter::canonical(int channels, std::uint32_t rate, int bits, const std::string& samples) {
    return WavWriter().format(channels, rate, bits).data(samples).bytes();
}

}  // namespace quor::tal2::content
