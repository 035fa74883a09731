/*
 * Turns texel data between file order and host layout in place, and moves exact byte counts
 * through a stream. The texel size picks the path: three-byte texels go to a channel swap, two-
 * and four-byte ones are recoded word by word, and other sizes stay untouched. The number helpers
 * build on the exact transfers, so a short read or write comes back as false.
 */
#include "rend/texture/FileTexels.h"

#include "io/api/IStream.h"
#include "io/file/StreamHelpers.h"
#include "platform/mac/dx8/d3d8/D3DXSurface.h"
#include "rend/texture/Texels.h"

#include <algorithm>
#include <limits>

namespace quor::tal2::rend::filetexels {

namespace {

// Little-endian words <-> host words; on a little-endian host this leaves the bytes as they are.
void wordsToHost(unsigned char* data, std::size_t bytes, unsigned int wordBytes) {
    // A trailing part word is left alone: with 7 bytes and 4-byte words, only offset 0 is
    // converted.
    for (std::size_t at = 0; at + wordBytes <= bytes; at += wordBytes) {
        if (wordBytes == 2)
            texels::store16(data + at, std::uint16_t(io::decodeLE<std::uint16_t>(data + at)));
        else
            texels::store32(data + at, io::decodeLE<std::uint32_t>(data + at));
    }
}

void wordsToFile(unsigned char* data, std::size_t bytes, unsigned int wordBytes) {
    for (std::size_t at = 0; at + wordBytes <= bytes; at += wordBytes) {
        if (wordBytes == 2)
            io::encodeLE<std::uint16_t>(texels::load16(data + at), data + at);
        else
            io::encodeLE<std::uint32_t>(texels::load32(data + at), data + at);
    }
}

}  // namespace

void toHost(unsigned char* data, std::size_t bytes, unsigned int texelBytes) {
    if (texelBytes == 3)
        SwapR8G8B8toRGB(data, UINT(bytes));
    else if (texelBytes == 2 || texelBytes == 4)
        wordsToHost(data, bytes, texelBytes);
}

void toFile(unsigned char* data, std::size_t bytes, unsigned int texelBytes) {
    // The same swap serves both directions, since exchanging red and blue twice restores them.
    if (texelBytes == 3)
        SwapR8G8B8toRGB(data, UINT(bytes));
    else if (texelBytes == 2 || texelBytes == 4)
        wordsToFile(data, bytes, texelBytes);
}

bool readExact(io::IStream* stream, void* buffer, std::size_t count) {
    // The cast below would cut a larger count short, so it is refused before the stream is
    // touched.
    if (count > std::numeric_limits<unsigned int>::max())
        return false;
    return count == 0 || stream->read(buffer, unsigned(count)) == count;
}

bool writeExact(io::IStream* stream, const void* buffer, std::size_t count) {
    if (count > std::numeric_limits<unsigned int>::max())
        return false;
    return count == 0 || stream->write(buffer, unsigned(count)) == count;
}

bool readU32(io::IStream* stream, std::uint32_t& value) {
    unsigned char bytes[4];
    // On failure value keeps what the caller had in it.
    if (!readExact(stream, bytes, 4))
        return false;
    value = io::decodeLE<std::uint32_t>(bytes);
    return true;
}

bool writeU32(io::IStream* stream, std::uint32_t value) {
    unsigned char bytes[4];
    io::encodeLE(value, bytes);
    return writeExact(stream, bytes, 4);
}

bool skipBytes(io::IStream* stream, std::uint64_t count) {
    while (count > 0) {
        // A count of 0x90000000 goes as 0x40000000 twice, then 0x10000000. If a later piece fails,
        // the earlier ones stay skipped.
        const auto piece = unsigned(std::min<std::uint64_t>(count, 0x40000000u));
        if (!stream->skip(piece))
            return false;
        count -= piece;
    }
    return true;
}

}  // namespace quor::tal2::rend::filetexels
