/*
 * Reads DDS files into 2D or volume textures, level by level in file order. getInfo and load both
 * start with readChecked, which takes the 128 header bytes and settles sizes and format, so the
 * stream must stand at the start of the file. getInfo may leave out the largest levels from what
 * it reports; load works out from the texture's own sizes how many file levels to pass over, so
 * the two need share no state. The checksum fields are static: loads through different handlers
 * fold into the same value, in the order they run.
 */
#include "rend/texture/TextureHandlerDDS.h"

#include "io/api/IStream.h"
#include "io/file/Crc32.h"
#include "io/file/StreamHelpers.h"
#include "rend/api/ITexture2D.h"
#include "rend/texture/FileTexels.h"
#include "rend/texture/TextureInfoRecords.h"

#include <algorithm>
#include <bit>

namespace quor::tal2::rend {

// The loads read this switch but do not change it, nor do they reset m_crc, which carries on from
// one load to the next.
bool TextureHandlerDDS::m_crc32Active = false;
unsigned int TextureHandlerDDS::m_crc = 0;

namespace {

// Packs four characters with the first in the lowest byte, as the header's little-endian fields
// hold them: "DDS " becomes 0x20534444. The array of 5 has room for the terminator.
constexpr std::uint32_t ddsCode(const char (&code)[5]) {
    return std::uint32_t(std::uint8_t(code[0])) | std::uint32_t(std::uint8_t(code[1])) << 8 |
           std::uint32_t(std::uint8_t(code[2])) << 16 | std::uint32_t(std::uint8_t(code[3])) << 24;
}

// C++ leaves a shift of a 32-bit value by 32 or more undefined, so those are answered with 0.
std::uint32_t ddsShifted(std::uint32_t value, unsigned int by) { return by >= 32 ? 0 : value >> by; }

// At least 1: a level's side that has reached one texel stays one.
std::uint32_t ddsHalved(std::uint32_t value, unsigned int by) {
    return std::max<std::uint32_t>(1, ddsShifted(value, by));
}

// The bytes per texel the texels are put into host order by (0: block formats, as read).
unsigned int hostOrderBytes(TextureFormat format) { return isBlockFormat(format) ? 0 : getBitSize(format) / 8; }

// The smallest n that brings a side to 4 texels, which a block format's skip may not pass.
unsigned int blockSkipLimit(std::uint32_t width, std::uint32_t height, unsigned int skip) {
    // For 256 x 64 the shorter side is 4 at n = 4, so a skip of 6 becomes 4 and a skip of 2 stays.
    // A side of 24 goes 24, 12, 6, 3 without meeting 4; if neither side meets it, the skip comes
    // back as it was.
    for (unsigned int n = 0; n < 32; ++n)
        if (ddsShifted(width, n) == 4 || ddsShifted(height, n) == 4)
            return std::min(skip, n);
    return skip;
}

}  // namespace

bool TextureHandlerDDS::readHeader(Header& header, io::IStream* stream) {
    return headerRefusal(header, stream).empty();
}

// The fields are filled in before the sizes are checked, so a header refused for its sizes still
// holds what the file said.
std::string TextureHandlerDDS::headerRefusal(Header& header, io::IStream* stream) {
    unsigned char bytes[128];
    if (!stream || !filetexels::readExact(stream, bytes, sizeof bytes))
        return "it ends before its 128-byte header does";
    if (io::decodeLE<std::uint32_t>(bytes) != ddsCode("DDS "))
        return "it is no DDS file (it does not begin with \"DDS \")";
    // Offsets count from the start of the file, so they include the four bytes of "DDS " before
    // the header proper.
    auto field = [&](unsigned int offset) { return io::decodeLE<std::uint32_t>(bytes + offset); };
    header.flags = field(8);
    header.height = field(12);
    header.width = field(16);
    header.depth = field(24);
    header.mipmaps = std::max<std::uint32_t>(1, field(28));
    header.fourCC = field(84);
    header.bits = field(88);
    header.greenMask = field(96);
    if (header.width == 0 || header.height == 0)
        return "its width or height is 0";
    // A chain longer than the sizes halve to, or a level 0 beyond 32 bits, would make the levels' sizes
    // meaningless.
    const auto longest = std::uint32_t(std::bit_width(std::max(header.width, header.height)));
    // 256 x 64 may have 9 levels, since the longer side goes from 256 down to 1 in 8 halvings.
    if (header.mipmaps > longest)
        return "it claims " + std::to_string(header.mipmaps) + " levels: its sizes halve to " + std::to_string(longest);
    std::uint64_t level0 = std::uint64_t(header.width) * header.height * std::min<std::uint32_t>(header.bits, 32) / 8;
    if (header.isVolume())
        level0 *= header.depth;
    if (level0 > 0xFFFFFFFFu)
        return "its first level would take more than 4 GB";
    return {};
}

bool TextureHandlerDDS::readChecked(Header& header, TextureFormat& format, io::IStream* stream) {
    std::string refusal = headerRefusal(header, stream);
    if (!refusal.empty())
        return refuse(std::move(refusal));
    if (!getTextureFormat(header, format))
        return refuse(
            "its texels are neither DXT1 to DXT5 nor 24 or 32 bits nor 16 bits with the green mask of "
            "4444, 1555 or 565 (" +
            std::to_string(header.bits) + " bits)");
    return true;
}

// The four-character code is asked first, so for a DXT file the bit count plays no part. The
// format is set only when the result is true.
bool TextureHandlerDDS::getTextureFormat(const Header& header, TextureFormat& format) {
    static constexpr std::uint32_t codes[] = {ddsCode("DXT1"), ddsCode("DXT2"), ddsCode("DXT3"), ddsCode("DXT4"),
        ddsCode("DXT5")};
    for (unsigned int i = 0; i < 5; ++i)
        if (header.fourCC == codes[i]) {
            // Needs the codes in the order of the format values, and those consecutive: "DXT3" is
            // entry 2 and gives TF_S3TC1 + 2.
            format = TextureFormat(TF_S3TC1 + i);
            return true;
        }
    if (header.bits == 24 || header.bits == 32) {
        // The masks are not consulted at these depths: 32 bits are taken as ARGB 8888 even when
        // the file gives no alpha mask.
        format = header.bits == 24 ? TF_RGB_888 : TF_ARGB_8888;
        return true;
    }
    if (header.bits != 16)
        return false;
    // Green alone tells these layouts apart, having 4, 5 or 6 bits. Files without alpha that use 5
    // bits for green are taken as 1555 as well.
    switch (header.greenMask) {
    case 0x00F0:
        format = TF_ARGB_4444;
        return true;
    case 0x03E0:
        format = TF_ARGB_1555;
        return true;
    case 0x07E0:
        format = TF_RGB_565;
        return true;
    default:
        return false;
    }
}

// A 10 x 6 DXT1 level needs 3 x 2 blocks of 4 x 2 = 8 bytes, 48 in all; at k = 3 both sides are 1
// and one block of 8 bytes is left.
std::uint64_t TextureHandlerDDS::levelSize(TextureFormat format, std::uint32_t width, std::uint32_t height,
    unsigned int k) {
    // A non-square file's chain goes on at one texel along its shorter side until the longer reaches one.
    const std::uint64_t w = ddsHalved(width, k), h = ddsHalved(height, k);
    const unsigned int bits = getBitSize(format);
    if (!isBlockFormat(format))
        return w * h * bits / 8;
    // Whole blocks of 4 x 4 texels, bits x 2 bytes each.
    return std::uint64_t(bits) * 2 * ((w + 3) / 4) * ((h + 3) / 4);
}

ITextureInfo* TextureHandlerDDS::getInfo(io::IStream* stream) {
    clearRefusal();
    Header header;
    TextureFormat format;
    if (!readChecked(header, format, stream))
        return nullptr;
    // With a skip of 2, a 512 x 256 file of 10 levels is reported as 128 x 64 with 8 levels.
    unsigned int skip = skipMipmaps();
    if (isBlockFormat(format))
        skip = blockSkipLimit(header.width, header.height, skip);
    // At least one level must remain. The count is 1 or more once the header has been read, so the
    // subtraction cannot wrap.
    if (skip >= header.mipmaps)
        skip = header.mipmaps - 1;
    // Files up to 64 texels wide keep their full size, whatever skip was asked for; the height is
    // not considered.
    if (header.width <= 64)
        skip = 0;
    if (header.isVolume())
        return new Texture3DInfo(format, header.mipmaps - skip, ddsHalved(header.width, skip),
            ddsHalved(header.height, skip), ddsHalved(header.depth, skip));
    return new Texture2DInfo(format, header.mipmaps - skip, ddsHalved(header.width, skip),
        ddsHalved(header.height, skip));
}

bool TextureHandlerDDS::load(io::IStream* stream, ITexture* texture) {
    clearRefusal();
    Header header;
    TextureFormat format;
    if (!texture || !readChecked(header, format, stream))
        return false;
    // These two are turned away here and not in readChecked, so getInfo still describes them.
    if (format == TF_S3TC2 || format == TF_S3TC4)
        return refuse("its texels are premultiplied DXT2 or DXT4, which are not read");
    if (auto* flat = static_cast<ITexture2D*>(texture->queryInterface(IID_ITexture2D)))
        return load2D(header, format, stream, flat);
    if (auto* volume = static_cast<ITexture3D*>(texture->queryInterface(IID_ITexture3D)))
        return loadVolume(header, format, stream, volume);
    return false;
}

bool TextureHandlerDDS::load2D(const Header& header, TextureFormat format, io::IStream* stream, ITexture2D* texture) {
    // The file levels above the texture's level 0 are passed over.
    const std::uint32_t width = texture->getWidth(), height = texture->getHeight();
    unsigned int passed = 0;
    // A 512 x 256 file and a 128 x 64 texture meet at passed = 2. For a 128 x 128 texture no level
    // fits, and the search ends at 64 x 32, where both sides have become smaller than the
    // texture's.
    while (ddsHalved(header.width, passed) != width || ddsHalved(header.height, passed) != height) {
        if ((ddsHalved(header.width, passed) < width && ddsHalved(header.height, passed) < height) || passed >= 32)
            return false;
        ++passed;
    }
    // A device texture made with a full chain knows its level count only once its first level is locked.
    for (unsigned int k = 0; k < header.mipmaps && (k <= passed || k - passed < texture->getNumLods()); ++k) {
        const std::uint64_t size = levelSize(format, header.width, header.height, k);
        // Levels follow each other with nothing to mark where they begin, so each unwanted one
        // must be passed over to its exact size.
        if (k < passed) {
            if (!filetexels::skipBytes(stream, size))
                return refuse("it ends inside level " + std::to_string(k));
            continue;
        }
        TEX2DDATA data;
        if (!texture->lock(nullptr, format, k - passed, data, TLM_READWRITE))
            return false;
        const unsigned int levels = texture->getNumLods();
        auto* bits = static_cast<unsigned char*>(data.bits);
        if (!filetexels::readExact(stream, bits, size)) {
            // The level must not stay locked when the file ends early.
            texture->unlock(k - passed);
            return refuse("it ends inside level " + std::to_string(k));
        }
        // Only one level is folded in: the file's last or the texture's last, whichever comes
        // first. With 2 levels passed and 3 in the texture that is k = 4. This has to come before
        // toHost, as the sum is taken over the bytes as the file has them.
        if (m_crc32Active && (k + 1 == header.mipmaps || k + 1 - passed == levels))
            io::Crc32::crc32(&m_crc, bits, int(size));
        filetexels::toHost(bits, size, hostOrderBytes(format));
        if (!texture->unlock(k - passed))
            return false;
    }
    // A file with more levels brings its own, which must not be overwritten.
    if (header.mipmaps == 1)
        generateMipmaps(texture);
    return true;
}

// Works like load2D with depth as a third side, but leaves the checksum alone and makes no
// mipmaps.
bool TextureHandlerDDS::loadVolume(const Header& header, TextureFormat format, io::IStream* stream,
    ITexture3D* texture) {
    // Only ARGB 8888 volume texels are read; any other format would leave the texture unfilled.
    if (format != TF_ARGB_8888)
        return refuse("a volume is read only with 32-bit ARGB texels");
    const std::uint32_t width = texture->getWidth(), height = texture->getHeight(), depth = texture->getDepth();
    unsigned int passed = 0;
    // Takes passed by reference, so each call compares the sizes at the current count.
    auto sizesDiffer = [&] {
        return ddsHalved(header.width, passed) != width || ddsHalved(header.height, passed) != height ||
               ddsHalved(header.depth, passed) != depth;
    };
    while (sizesDiffer()) {
        if ((ddsHalved(header.width, passed) < width && ddsHalved(header.height, passed) < height &&
                ddsHalved(header.depth, passed) < depth) ||
            passed >= 32)
            return false;
        ++passed;
    }
    const unsigned int levels = texture->getNumLods();
    for (unsigned int k = 0; k < header.mipmaps && (k < passed || k - passed < levels); ++k) {
        // An 8 x 8 x 4 volume has 4 slices of 256 bytes at level 0 and 2 slices of 64 bytes at
        // level 1.
        const std::uint64_t slice = std::uint64_t(ddsHalved(header.width, k)) * ddsHalved(header.height, k) * 4;
        const std::uint32_t slices = ddsHalved(header.depth, k);
        if (k < passed) {
            if (!filetexels::skipBytes(stream, slice * slices))
                return refuse("it ends inside level " + std::to_string(k));
            continue;
        }
        TEX3DDATA data;
        if (!texture->lock(nullptr, format, k - passed, data, TLM_READWRITE))
            return false;
        for (std::uint32_t s = 0; s < slices; ++s) {
            // Slices lie back to back in the file but slicePitch apart in the locked level, so
            // each is read on its own.
            auto* bits = static_cast<unsigned char*>(data.bits) + std::size_t(s) * data.slicePitch;
            if (!filetexels::readExact(stream, bits, slice)) {
                texture->unlock(k - passed);
                return refuse("it ends inside level " + std::to_string(k));
            }
            filetexels::toHost(bits, slice, 4);
        }
        if (!texture->unlock(k - passed))
            return false;
    }
    return true;
}

}  // namespace quor::tal2::rend
