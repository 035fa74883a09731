/*
 * Reads 24-bit bitmaps into the first level of a 2D texture that already has the file's size.
 * getInfo and load each read both headers from where the stream stands, so each needs it at the
 * start of the file. Both go through readChecked, which notes why a file is refused; load then
 * passes over the gap before the texels, fills the locked level row by row and has the mipmaps
 * made once it is unlocked. A texture that is of the wrong kind or size, or cannot be locked,
 * gives false with no refusal noted.
 */
#include "rend/texture/TextureHandlerBMP.h"

#include "io/api/IStream.h"
#include "platform/mac/CRuntime.h"
#include "rend/api/ITexture2D.h"
#include "rend/texture/FileTexels.h"
#include "rend/texture/TextureInfoRecords.h"

#include <cstring>
#include <string>

namespace quor::tal2::rend {

namespace {

constexpr std::uint32_t kHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);

// The rows' height: a negative one in the file stores them top row first.
std::uint32_t rowCount(const BITMAPINFOHEADER& info) {
    // Negating as unsigned also holds for the lowest height: -2147483648 gives 2147483648, where a
    // signed negation would overflow.
    return info.biHeight < 0 ? 0u - std::uint32_t(info.biHeight) : std::uint32_t(info.biHeight);
}

// Both headers in host order; false for a stream that ends before them.
bool readHeaderBytes(io::IStream* stream, BITMAPFILEHEADER& file, BITMAPINFOHEADER& info) {
    unsigned char bytes[kHeadersSize];
    if (!stream || !filetexels::readExact(stream, bytes, sizeof bytes))
        return false;
    std::memcpy(&file, bytes, sizeof file);
    std::memcpy(&info, bytes + sizeof file, sizeof info);
    // refusalOf compares whole fields, so both headers must be in host order before they reach it.
    SwapBMPFileHeader(&file);
    SwapBMPInfoHeader(&info);
    return true;
}

}  // namespace

std::string TextureHandlerBMP::refusalOf(const BITMAPFILEHEADER& file, const BITMAPINFOHEADER& info) {
    // The first character is the low byte: 0x42 and 0x4D make 0x4D42.
    if (file.bfType != ('B' | 'M' << 8))
        return "it is no Windows bitmap (it does not begin with \"BM\")";
    // A longer header passes; its extra bytes are skipped in load, by way of bfOffBits.
    if (info.biSize < sizeof(BITMAPINFOHEADER))
        return "its information header has " + std::to_string(info.biSize) + " bytes: 40 or more are read";
    if (info.biCompression != 0)
        return "its texels are stored with compression " + std::to_string(info.biCompression) +
               ": only uncompressed bitmaps (0) are read";
    if (info.biBitCount != 24)
        return "it has " + std::to_string(info.biBitCount) + " bits per texel: only 24-bit bitmaps are read";
    // A height of -2 counts as 2 rows, but a negative width is refused.
    if (info.biWidth <= 0 || info.biWidth > 0xFFFF || rowCount(info) == 0 || rowCount(info) > 0xFFFF)
        return "its size " + std::to_string(info.biWidth) + " x " + std::to_string(info.biHeight) +
               " is not 1 to 65535 texels each way";
    // An offset of 0 is let through, and load then takes the texels to follow the headers
    // directly.
    if (file.bfOffBits != 0 && file.bfOffBits < kHeadersSize)
        return "its texels would begin inside its headers";
    return {};
}

bool TextureHandlerBMP::readHeaders(io::IStream* stream, BITMAPFILEHEADER& file, BITMAPINFOHEADER& info) {
    return readHeaderBytes(stream, file, info) && refusalOf(file, info).empty();
}

bool TextureHandlerBMP::readChecked(io::IStream* stream, BITMAPFILEHEADER& file, BITMAPINFOHEADER& info) {
    if (!readHeaderBytes(stream, file, info))
        return refuse("it ends before its headers do");
    std::string refusal = refusalOf(file, info);
    return refusal.empty() || refuse(std::move(refusal));
}

ITextureInfo* TextureHandlerBMP::getInfo(io::IStream* stream) {
    clearRefusal();
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    if (!readChecked(stream, file, info))
        return nullptr;
    return new Texture2DInfo(TF_RGB_888, 0, unsigned(info.biWidth), rowCount(info));
}

bool TextureHandlerBMP::load(io::IStream* stream, ITexture* texture) {
    clearRefusal();
    auto* flat = texture ? static_cast<ITexture2D*>(texture->queryInterface(IID_ITexture2D)) : nullptr;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    // The texture is tested first, so one of the wrong kind leaves the stream unread.
    if (!flat || !readChecked(stream, file, info))
        return false;
    const unsigned int width = unsigned(info.biWidth), height = rowCount(info);
    if (flat->getWidth() != width || flat->getHeight() != height)
        return false;
    // Writers may put a longer information header, colour masks or a gap before the texels.
    if (file.bfOffBits > kHeadersSize && !filetexels::skipBytes(stream, file.bfOffBits - kHeadersSize))
        return refuse("it ends before its texels begin");
    TEX2DDATA data;
    if (!flat->lock(nullptr, TF_RGB_888, 0, data, TLM_READWRITE))
        return false;
    // Five texels take 15 bytes and 1 of fill; four take 12 and need none.
    const std::size_t rowBytes = std::size_t(width) * 3;
    // Rows are stored in whole 4-byte words.
    const std::size_t fill = (4 - rowBytes % 4) % 4;
    const bool topFirst = info.biHeight < 0;
    bool read = true;
    for (unsigned int r = 0; read && r < height; ++r) {
        // With 3 rows stored bottom first, file rows 0, 1 and 2 go to texture rows 2, 1 and 0.
        const unsigned int level = topFirst ? r : height - 1 - r;
        auto* row = static_cast<unsigned char*>(data.bits) + std::ptrdiff_t(level) * data.pitch;
        // The fill after the last row is not asked for, so a file that ends with its last texel
        // still loads.
        read = filetexels::readExact(stream, row, rowBytes) && (r + 1 == height || filetexels::skipBytes(stream, fill));
        if (read)
            filetexels::toHost(row, rowBytes, 3);
    }
    // Unlocked before the result of the reading is looked at, so a file cut short does not leave
    // the texture locked.
    if (!flat->unlock(0))
        return false;
    if (!read)
        return refuse("it ends before its last row");
    generateMipmaps(flat);
    return true;
}

}  // namespace quor::tal2::rend
