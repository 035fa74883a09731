#pragma once
// DDS files: 2D textures with stored levels (optionally block-compressed) and volume textures. While a
// level loads, the texels of its last level read fold into a running CRC-32 for the content checksum.
#include "rend/texture/StreamTextureHandler.h"

#include <cstdint>
#include <string>

namespace quor::tal2::rend {

class ITexture2D;
class ITexture3D;

class TextureHandlerDDS : public StreamTextureHandler {
public:
    // The header fields the reader uses, in host order.
    struct Header {
        std::uint32_t flags = 0, height = 0, width = 0, depth = 0, mipmaps = 0;
        std::uint32_t fourCC = 0, bits = 0, greenMask = 0;
        bool isVolume() const { return (flags & 0x800000u) && depth != 0; }
    };

    TextureHandlerDDS() : StreamTextureHandler("DDS") {}
    ITextureInfo* getInfo(io::IStream* stream) override;
    bool load(io::IStream* stream, ITexture* texture) override;

    // Reads and checks the 128 header bytes (refusing zero sizes, a level 0 beyond 32 bits and more levels
    // than the sizes halve to); a mipmap count of 0 becomes 1.
    static bool readHeader(Header& header, io::IStream* stream);
    // The same: why the header is refused, empty when it is read.
    static std::string headerRefusal(Header& header, io::IStream* stream);
    static bool getTextureFormat(const Header& header, TextureFormat& format);
    // Bytes of level k of a width x height file: each side halved k times, at least 1; block formats in
    // whole 4 x 4 blocks.
    static std::uint64_t levelSize(TextureFormat format, std::uint32_t width, std::uint32_t height, unsigned int k);

    static bool m_crc32Active;
    static unsigned int m_crc;

private:
    ~TextureHandlerDDS() override = default;

    // The header and its format, or false with the refusal noted.
    bool readChecked(Header& header, TextureFormat& format, io::IStream* stream);
    bool load2D(const Header& header, TextureFormat format, io::IStream* stream, ITexture2D* texture);
    bool loadVolume(const Header& header, TextureFormat format, io::IStream* stream, ITexture3D* texture);
};

}  // namespace quor::tal2::rend
