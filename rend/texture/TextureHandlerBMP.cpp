#include "rend/texture/TextureHandlerBMP.h"

#include "io/api/IStream.h"
#include "platform/mac/CRuntime.h"
#include "rend/api/ITexture2D.h"
#include "rend/texture/FileTexels.h"
#include "rend/texture/TextureInfoRecords.h"

#include <cstring>

namespace quor::tal2::rend {

bool TextureHandlerBMP::readHeaders(io::IStream* stream, BITMAPFILEHEADER& file, BITMAPINFOHEADER& info) {
    unsigned char bytes[sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)];
    if (!stream || !filetexels::readExact(stream, bytes, sizeof bytes))
        return false;
    std::memcpy(&file, bytes, sizeof file);
    std::memcpy(&info, bytes + sizeof file, sizeof info);
    SwapBMPFileHeader(&file);
    SwapBMPInfoHeader(&info);
    return file.bfType == ('B' | 'M' << 8) && info.biCompression == 0 && info.biBitCount == 24 && info.biWidth > 0 &&
           info.biHeight > 0 && info.biWidth <= 0xFFFF && info.biHeight <= 0xFFFF;
}

ITextureInfo* TextureHandlerBMP::getInfo(io::IStream* stream) {
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
    if (!readHeaders(stream, file, info))
        return nullptr;
    return new Texture2DInfo(TF_RGB_888, 0, unsigned(info.biWidth), unsigned(info.biHeight));
}

bool TextureHandlerBMP::load(io::IStream* stream, ITexture* texture) {
    auto* flat = texture ? static_cast<ITexture2D*>(texture->queryInterface(IID_ITexture2D)) : nullptr;
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
    if (!flat || !readHeaders(stream, file, info) || flat->getWidth() != unsigned(info.biWidth) ||
        flat->getHeight() != unsigned(info.biHeight))
        return false;
    TEX2DDATA data;
    if (!flat->lock(nullptr, TF_RGB_888, 0, data, TLM_READWRITE))
        return false;
    const std::size_t rowBytes = std::size_t(info.biWidth) * 3;
    // Rows are stored in whole 4-byte words.
    const std::size_t fill = (4 - rowBytes % 4) % 4;
    bool read = true;
    for (unsigned int r = 0; read && r < unsigned(info.biHeight); ++r) {
        auto* row = static_cast<unsigned char*>(data.bits) + std::ptrdiff_t(info.biHeight - 1 - int(r)) * data.pitch;
        read = filetexels::readExact(stream, row, rowBytes) &&
               (r + 1 == unsigned(info.biHeight) || filetexels::skipBytes(stream, fill));
        if (read)
            filetexels::toHost(row, rowBytes, 3);
    }
    if (!flat->unlock(0) || !read)
        return false;
    generateMipmaps(flat);
    return true;
}

}  // namespace quor::tal2::rend
