/*
 * Moves one image between a byte stream and level 0 of a 2D texture. getInfo and load both begin
 * with readHeader, which parses the header and has getFormat accept or refuse it through
 * refusalOf; the later steps rely on the ranges checked there. The stream is taken front to back,
 * so the order is fixed: header, identification, colour map, texels. load then either expands
 * palette indexes through expandPalette or fills the locked level through loadUncompressed or
 * loadCompressed, and makes the mipmaps after unlocking. save writes header, map and rows in that
 * same order.
 */
#include "rend/texture/TextureHandlerTarga.h"

#include "io/api/IStream.h"
#include "io/file/StreamHelpers.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/TextureFlags.h"
#include "rend/texture/FileTexels.h"
#include "rend/texture/TextureInfoRecords.h"
#include "rend/texture/Texels.h"

#include <cstring>
#include <vector>

namespace quor::tal2::rend {

namespace {

// 256 entries of three bytes, the size of every palette table here.
constexpr unsigned int kPaletteBytes = 768;

bool readByte(io::IStream* stream, std::uint8_t& value) { return filetexels::readExact(stream, &value, 1); }

// The level row that file row r goes to.
unsigned char* targaRow(const TextureHandlerTarga::Header& header, const TEX2DDATA& data, unsigned int r) {
    // Row 0 of the level is the top one. In a bottom-first image of height 4, file row 0 goes to
    // level row 3 and file row 3 to level row 0.
    const unsigned int row = header.topFirst() ? r : header.height - 1u - r;
    return static_cast<unsigned char*>(data.bits) + std::ptrdiff_t(row) * data.pitch;
}

// The level that a 2D texture is locked at, unlocked on every way out.
class TargaLevelLock {
public:
    // Tries the lock once; callers must ask locked() before they touch data().
    TargaLevelLock(ITexture2D* texture, TextureFormat format, TextureLockMode mode) : mTexture(texture) {
        mLocked = texture->lock(nullptr, format, 0, mData, mode);
    }
    ~TargaLevelLock() {
        if (mLocked)
            mTexture->unlock(0);
    }
    bool locked() const { return mLocked; }
    TEX2DDATA& data() { return mData; }
    // Clears the flag first so that the destructor does not unlock a second time. Success paths
    // call this rather than leave it to the destructor, which has no way to report a failed
    // unlock.
    bool unlock() {
        mLocked = false;
        return mTexture->unlock(0);
    }

private:
    ITexture2D* mTexture;
    TEX2DDATA mData;
    bool mLocked = false;
};

}  // namespace

// Multi-byte fields are decoded from their byte offsets, so neither struct padding nor host byte
// order matters. On success the stream stands at the colour map for image type 1 and at the first
// texel for other types.
bool TextureHandlerTarga::loadHeader(io::IStream* stream, Header& header) {
    unsigned char bytes[18];
    if (!stream || !filetexels::readExact(stream, bytes, sizeof bytes))
        return false;
    header.idLength = bytes[0];
    header.colourMapType = bytes[1];
    header.imageType = bytes[2];
    header.firstEntry = io::decodeLE<std::uint16_t>(bytes + 3);
    header.mapLength = io::decodeLE<std::uint16_t>(bytes + 5);
    header.entrySize = bytes[7];
    header.x = io::decodeLE<std::uint16_t>(bytes + 8);
    header.y = io::decodeLE<std::uint16_t>(bytes + 10);
    header.width = io::decodeLE<std::uint16_t>(bytes + 12);
    header.height = io::decodeLE<std::uint16_t>(bytes + 14);
    header.depth = bytes[16];
    header.descriptor = bytes[17];
    // The identification, up to 255 bytes, lies before the colour map, so it has to be passed
    // first.
    if (!filetexels::skipBytes(stream, header.idLength))
        return false;
    // A colour map that the texels do not use is passed over; a colour-mapped image's is read with its texels.
    return header.imageType == 1 || header.colourMapType == 0 ||
           filetexels::skipBytes(stream, std::uint64_t(header.mapLength) * ((header.entrySize + 7u) / 8u));
}

// An empty result means the header is accepted. Array sizes and offsets in the read methods depend
// on these checks, so a case let through here needs matching support there.
std::string TextureHandlerTarga::refusalOf(const Header& header) {
    if (header.imageType != 1 && header.imageType != 2 && header.imageType != 3 && header.imageType != 10)
        return "image type " + std::to_string(header.imageType) +
               ": only 1 (colour-mapped), 2 (true colour), 3 (grey) and 10 (run-length true colour) are read";
    if (header.width == 0 || header.height == 0)
        return "its width or height is 0";
    if (header.imageType == 1) {
        if (header.depth != 8)
            return "a colour-mapped image of " + std::to_string(header.depth) + " bits per texel: only 8 are read";
        if (header.colourMapType != 1)
            return "a colour-mapped image without a colour map";
        if (header.entrySize != 15 && header.entrySize != 16 && header.entrySize != 24 && header.entrySize != 32)
            return "colour map entries of " + std::to_string(header.entrySize) + " bits: 15, 16, 24 or 32 are read";
        if (header.mapLength == 0)
            return "a colour map of no entries";
        // Keeps readColourMap inside its 256-entry table: first entry 16 with 240 entries ends at
        // 256 and passes, 241 entries are refused. Both operands promote to int, so the sum does
        // not wrap at 16 bits.
        if (header.firstEntry + header.mapLength > 256)
            return "a colour map of entries " + std::to_string(header.firstEntry) + " to " +
                   std::to_string(header.firstEntry + header.mapLength - 1) + ": an 8-bit index reaches 0 to 255";
        return {};
    }
    // Whole-byte depths only, which makes depth / 8 an exact texel size of 1 to 4 bytes and lets a
    // texel fit the four-byte buffer in loadCompressed.
    if (header.depth != 8 && header.depth != 16 && header.depth != 24 && header.depth != 32)
        return std::to_string(header.depth) + " bits per texel: 8, 16, 24 or 32 are read";
    return {};
}

// Needs a header that refusalOf accepts, a stream standing at the map and a table of 768 bytes.
// The whole map is read before the table is touched, so a short file leaves the table as it was.
bool TextureHandlerTarga::readColourMap(const Header& header, io::IStream* stream, unsigned char* table) {
    const unsigned int entryBytes = (header.entrySize + 7u) / 8u;
    std::vector<unsigned char> entries(std::size_t(header.mapLength) * entryBytes);
    if (!filetexels::readExact(stream, entries.data(), entries.size()))
        return false;
    // Indexes the map does not reach are black.
    std::memset(table, 0, kPaletteBytes);
    for (unsigned int i = 0; i < header.mapLength; ++i) {
        const unsigned char* entry = entries.data() + std::size_t(i) * entryBytes;
        // Entries land at their index, not at the start of the table: with a first entry of 16,
        // the map's entry 0 goes to byte 48.
        unsigned char* bgr = table + (header.firstEntry + i) * 3u;
        // 24- and 32-bit entries already begin with blue, green, red; a fourth byte is dropped.
        if (entryBytes >= 3) {
            std::memcpy(bgr, entry, 3);
            continue;
        }
        // Five bits each of red, green and blue, blue lowest; the top bit is an attribute, not colour.
        const unsigned int word = texels::le16(entry);
        // Repeats the top three bits at the bottom so that the full range is reached: 31 becomes
        // 248 | 7 = 255, 16 becomes 128 | 4 = 132, and 0 stays 0.
        const auto widen = [](unsigned int five) { return static_cast<unsigned char>(five << 3 | five >> 2); };
        bgr[0] = widen(word & 0x1F);
        bgr[1] = widen((word >> 5) & 0x1F);
        bgr[2] = widen((word >> 10) & 0x1F);
    }
    return true;
}

// Uses the same offsets as loadHeader, and the two must change together. It writes the 18 bytes
// alone; a colour map has to follow from the caller.
bool TextureHandlerTarga::saveHeader(io::IStream* stream, const Header& header) {
    unsigned char bytes[18] = {header.idLength, header.colourMapType, header.imageType};
    io::encodeLE(header.firstEntry, bytes + 3);
    io::encodeLE(header.mapLength, bytes + 5);
    bytes[7] = header.entrySize;
    io::encodeLE(header.x, bytes + 8);
    io::encodeLE(header.y, bytes + 10);
    io::encodeLE(header.width, bytes + 12);
    io::encodeLE(header.height, bytes + 14);
    bytes[16] = header.depth;
    bytes[17] = header.descriptor;
    return filetexels::writeExact(stream, bytes, sizeof bytes);
}

// Three channels give a depth of 24 and four give 32. One unmapped channel is written as image
// type 2 with depth 8, which getFormat takes as TF_L_8 because it goes by the depth. The
// descriptor's row-order bit stays clear, which the row loop in save has to match.
TextureHandlerTarga::Header TextureHandlerTarga::savedHeader(std::uint16_t width, std::uint16_t height,
    unsigned int channels, bool mapped) {
    Header header;
    header.colourMapType = mapped ? 1 : 0;
    header.imageType = mapped ? 1 : 2;
    header.mapLength = mapped ? 256 : 0;
    header.entrySize = mapped ? 24 : 0;
    header.width = width;
    header.height = height;
    header.depth = std::uint8_t(channels * 8);
    // The fourth channel is alpha: readers that go by the descriptor's attribute bits keep it.
    header.descriptor = channels == 4 ? 8 : 0;
    return header;
}

// Leaves format untouched when it returns false.
bool TextureHandlerTarga::getFormat(const Header& header, TextureFormat& format) {
    if (!refusalOf(header).empty())
        return false;
    // Settled before the depth switch, where the same depth of 8 would come out as grey.
    if (header.imageType == 1) {
        format = TF_P_8;
        return true;
    }
    switch (header.depth) {
    case 8:
        format = TF_L_8;
        return true;
    case 16:
        // The descriptor's low bits count the attribute bits of a texel: one is its alpha.
        format = (header.descriptor & 0x0F) == 1 ? TF_ARGB_1555 : TF_RGB_555;
        return true;
    case 24:
        format = TF_RGB_888;
        return true;
    case 32:
        format = TF_ARGB_8888;
        return true;
    default:
        return false;
    }
}

bool TextureHandlerTarga::loadUncompressed(const Header& header, unsigned int texelBytes, io::IStream* stream,
    TEX2DDATA& data) {
    const std::size_t rowBytes = std::size_t(header.width) * texelBytes;
    for (unsigned int r = 0; r < header.height; ++r) {
        unsigned char* row = targaRow(header, data, r);
        if (!filetexels::readExact(stream, row, rowBytes))
            return false;
        filetexels::toHost(row, rowBytes, texelBytes);
    }
    return true;
}

// Texels are placed one at a time because a packet may run over the end of a row. Width and height
// must not be 0, since the end is tested only after a texel is stored.
bool TextureHandlerTarga::loadCompressed(const Header& header, unsigned int texelBytes, io::IStream* stream,
    TEX2DDATA& data) {
    unsigned int r = 0, column = 0;
    unsigned char value[4];
    // Writes the current texel, steps to the next place and returns true once the last row is
    // full.
    auto store = [&] {
        std::memcpy(targaRow(header, data, r) + std::size_t(column) * texelBytes, value, texelBytes);
        if (++column == header.width) {
            column = 0;
            ++r;
        }
        return r == header.height;
    };
    for (;;) {
        std::uint8_t packet;
        if (!readByte(stream, packet))
            return false;
        const bool repeat = packet & 0x80;
        // The low seven bits hold the count less one: 0x80 is one repeated texel and 0xFF is 128
        // of them, 0x00 is one literal texel and 0x7F is 128.
        const unsigned int count = repeat ? packet - 127u : packet + 1u;
        for (unsigned int i = 0; i < count; ++i) {
            // A repeat packet carries one texel, read and put into host order on its first round
            // and then reused; a literal packet carries a new one for each round.
            if (i == 0 || !repeat) {
                if (!filetexels::readExact(stream, value, texelBytes))
                    return false;
                filetexels::toHost(value, texelBytes, texelBytes);
            }
            // The image can be complete in the middle of a packet. The rest of the count is
            // dropped, as another store would fall outside the image's rows.
            if (store())
                return true;
        }
    }
}

bool TextureHandlerTarga::readHeader(io::IStream* stream, Header& header, TextureFormat& format) {
    if (!loadHeader(stream, header))
        return refuse("it ends before its header does");
    if (!getFormat(header, format))
        return refuse(refusalOf(header));
    return true;
}

// Drops any refusal left by an earlier call, then reads no further than the header stage. A
// colour-mapped file is described as TF_P_8, though load can also expand it into an RGB texture.
// The caller gets the record's first reference.
ITextureInfo* TextureHandlerTarga::getInfo(io::IStream* stream) {
    clearRefusal();
    Header header;
    TextureFormat format;
    if (!readHeader(stream, header, format))
        return nullptr;
    return new Texture2DInfo(format, 0, header.width, header.height);
}

// Called by load once the header is read, with an RGB_888 or RGB_565 texture. The size must match
// exactly here, whereas load accepts a smaller image for other cases.
bool TextureHandlerTarga::expandPalette(const Header& header, io::IStream* stream, ITexture2D* texture) {
    const TextureFormat format = texture->getFormat();
    if (texture->getWidth() != header.width || texture->getHeight() != header.height)
        return false;
    TargaLevelLock lock(texture, format, TLM_READWRITE);
    unsigned char filePalette[kPaletteBytes];
    if (!lock.locked())
        return false;
    // Read even when a caller's table replaces it, because the indexes come after it in the
    // stream.
    if (!readColourMap(header, stream, filePalette))
        return refuse("it ends inside its colour map");
    const unsigned char* palette = mTable ? mTable : filePalette;
    std::vector<unsigned char> indexes(std::size_t(header.width) * header.height);
    // A packed image with a pitch of one row's width. loadUncompressed settles the row order while
    // filling it, so the loop below goes from top to bottom for either kind of file.
    TEX2DDATA work{indexes.data(), int(header.width)};
    if (!loadUncompressed(header, 1, stream, work))
        return refuse("it ends before its last row");
    std::uint16_t words[256];
    // Packs each palette entry once instead of once per texel. The table holds blue first, so the
    // bytes are taken in reverse: entry 1 uses bytes 5, 4 and 3.
    for (unsigned int i = 0; i < 256; ++i)
        words[i] = texels::pack565({255, palette[i * 3 + 2], palette[i * 3 + 1], palette[i * 3]});
    for (unsigned int y = 0; y < header.height; ++y) {
        auto* out = static_cast<unsigned char*>(lock.data().bits) + std::ptrdiff_t(y) * lock.data().pitch;
        const unsigned char* in = indexes.data() + std::size_t(y) * header.width;
        for (unsigned int x = 0; x < header.width; ++x) {
            const unsigned char* entry = palette + in[x] * 3;
            if (format == TF_RGB_888) {
                out[x * 3] = entry[2];
                out[x * 3 + 1] = entry[1];
                out[x * 3 + 2] = entry[0];
            } else {
                texels::store16(out + x * 2, words[in[x]]);
            }
        }
    }
    // Level 0 is released before generateMipmaps works on the texture, and a failed unlock fails
    // the load.
    if (!lock.unlock())
        return false;
    if (!(texture->getFlags() & DTF_TEXEL_ADDRESSED))
        generateMipmaps(texture);
    return true;
}

bool TextureHandlerTarga::load(io::IStream* stream, ITexture* texture) {
    clearRefusal();
    auto* flat = texture ? static_cast<ITexture2D*>(texture->queryInterface(IID_ITexture2D)) : nullptr;
    Header header;
    TextureFormat format;
    // The texture is tested first, so one that is null or not 2D leaves the stream unread.
    if (!flat || !readHeader(stream, header, format))
        return false;
    // A colour-mapped file for a texture of another format goes on below, where its indexes are
    // stored unexpanded.
    if (format == TF_P_8 && (flat->getFormat() == TF_RGB_888 || flat->getFormat() == TF_RGB_565))
        return expandPalette(header, stream, flat);
    // An image larger than the texture's level 0 would be written past it.
    if (header.width > flat->getWidth() || header.height > flat->getHeight())
        return false;
    // Grey texels go into an alpha-only texture as its alpha. Both formats take one byte per
    // texel, so the texel size below holds for either.
    const TextureFormat lockFormat = format == TF_L_8 && flat->getFormat() == TF_A_8 ? TF_A_8 : format;
    TargaLevelLock lock(flat, lockFormat, TLM_READWRITE);
    if (!lock.locked() || !lock.data().bits)
        return false;
    const unsigned int texelBytes = header.depth / 8;
    // An image that fills every row of the level whole overwrites all of it; a smaller one leaves zeros around.
    const bool fills = header.width == flat->getWidth() && header.height == flat->getHeight() &&
                       std::size_t(lock.data().pitch) == std::size_t(header.width) * texelBytes;
    // Row padding alone is enough to cause the clearing: a width of 5 at 3 bytes gives 15, which
    // differs from a pitch of 16.
    if (!fills)
        std::memset(lock.data().bits, 0, std::size_t(flat->getHeight()) * unsigned(lock.data().pitch));
    // The map is read only to bring the stream to the indexes; its colours are not used on this
    // path.
    unsigned char unused[kPaletteBytes];
    if (header.imageType == 1 && !readColourMap(header, stream, unused))
        return refuse("it ends inside its colour map");
    const bool read = header.imageType == 10 ? loadCompressed(header, texelBytes, stream, lock.data())
                                             : loadUncompressed(header, texelBytes, stream, lock.data());
    if (!read)
        return refuse("it ends before its last texel");
    if (!lock.unlock())
        return false;
    if (!(flat->getFlags() & DTF_TEXEL_ADDRESSED))
        generateMipmaps(flat);
    return true;
}

bool TextureHandlerTarga::save(io::IStream* stream, ITexture* texture) {
    auto* flat = texture ? static_cast<ITexture2D*>(texture->queryInterface(IID_ITexture2D)) : nullptr;
    if (!flat || !stream)
        return false;
    const TextureFormat format = flat->getFormat();
    if (format != TF_RGB_888 && format != TF_ARGB_8888 && format != TF_XRGB_8888 && format != TF_RGB_565 &&
        format != TF_L_8 && format != TF_P_8)
        return false;
    // The file's bytes per texel, while sourceBytes is the texture's. They differ for RGB_565,
    // whose two bytes are widened to three below.
    const unsigned int channels = getNumChannels(format);
    const unsigned int sourceBytes = getBitSize(format) / 8;
    TargaLevelLock lock(flat, format, TLM_READONLY);
    if (!lock.locked() || !lock.data().bits)
        return false;
    const bool mapped = format == TF_P_8;
    const Header header =
        savedHeader(std::uint16_t(flat->getWidth()), std::uint16_t(flat->getHeight()), channels, mapped);
    if (!saveHeader(stream, header))
        return false;
    if (mapped) {
        // Entry k is the shade k, k, k, so each index shows as its own grey level; the texture is
        // not asked for a palette.
        unsigned char grey[kPaletteBytes];
        for (unsigned int k = 0; k < 256; ++k)
            std::memset(grey + k * 3, int(k), 3);
        if (!filetexels::writeExact(stream, grey, kPaletteBytes))
            return false;
    }
    std::vector<unsigned char> out(std::size_t(header.width) * channels);
    // Bottom row first, as the header says. Testing before the decrement lets the unsigned counter
    // reach row 0 and stop without wrapping.
    for (unsigned int r = header.height; r-- > 0;) {
        const auto* in = static_cast<const unsigned char*>(lock.data().bits) + std::ptrdiff_t(r) * lock.data().pitch;
        if (format == TF_RGB_565) {
            for (unsigned int x = 0; x < header.width; ++x) {
                // Each field moves to the top of its byte, blue first: pure red 0xF800 becomes 0,
                // 0, 248.
                const unsigned int p = texels::load16(in + x * 2);
                out[x * 3] = std::uint8_t((p << 3) & 0xF8);
                out[x * 3 + 1] = std::uint8_t((p >> 3) & 0xFC);
                out[x * 3 + 2] = std::uint8_t((p >> 8) & 0xF8);
            }
        } else {
            // Converted in the copy, since toFile changes bytes in place and the level is locked
            // for reading only.
            std::memcpy(out.data(), in, out.size());
            filetexels::toFile(out.data(), out.size(), sourceBytes);
        }
        if (!filetexels::writeExact(stream, out.data(), out.size()))
            return false;
    }
    return lock.unlock();
}

}  // namespace quor::tal2::rend
