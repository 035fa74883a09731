#pragma once
// Truevision TGA images: read uncompressed and run-length true-colour, grey and colour-mapped files; written
// uncompressed, bottom row first, colour-mapped ones with a grey palette. A palette table that a caller sets
// expands colour-mapped files in place of the file's own until it is cleared.
#include "rend/texture/StreamTextureHandler.h"

#include <array>
#include <cstdint>
#include <string>

namespace quor::tal2::rend {

struct TEX2DDATA;

class TextureHandlerTarga : public StreamTextureHandler {
public:
    struct Header {
        std::uint8_t idLength = 0, colourMapType = 0, imageType = 0;
        std::uint16_t firstEntry = 0, mapLength = 0;
        std::uint8_t entrySize = 0;
        std::uint16_t x = 0, y = 0, width = 0, height = 0;
        std::uint8_t depth = 0, descriptor = 0;
        bool topFirst() const { return (descriptor & 32) != 0; }
    };

    TextureHandlerTarga() : StreamTextureHandler("TGA") {}
    const unsigned char* getPalette() override { return mTable; }
    void setPalette(const unsigned char* table) override { mTable = table; }
    bool canSave() override { return true; }
    ITextureInfo* getInfo(io::IStream* stream) override;
    bool load(io::IStream* stream, ITexture* texture) override;
    bool save(io::IStream* stream, ITexture* texture) override;

    // The header, then the image identification and any colour map the texels do not use passed over; false
    // for a short file. A colour-mapped image's map is left to the load.
    static bool loadHeader(io::IStream* stream, Header& header);
    static bool saveHeader(io::IStream* stream, const Header& header);
    // The header save writes: an uncompressed image of that many channels (colour-mapped grey for one mapped
    // channel), its bottom row first.
    static Header savedHeader(std::uint16_t width, std::uint16_t height, unsigned int channels, bool mapped);
    // Colour-mapped images have 8-bit indexes into a map of at most 256 entries of 15, 16, 24 or 32 bits; a
    // 16-bit image with one attribute bit (descriptor bits 0 to 3) keeps it as its alpha.
    static bool getFormat(const Header& header, TextureFormat& format);
    // Why getFormat refuses the header; empty when it does not.
    static std::string refusalOf(const Header& header);
    // The colour map into a table of 256 entries of blue, green, red (entries the map lacks black).
    static bool readColourMap(const Header& header, io::IStream* stream, unsigned char* table);
    // Rows into the locked level in the file's row order (bit 5), texels into host order.
    static bool loadUncompressed(const Header& header, unsigned int texelBytes, io::IStream* stream, TEX2DDATA& data);
    static bool loadCompressed(const Header& header, unsigned int texelBytes, io::IStream* stream, TEX2DDATA& data);

private:
    ~TextureHandlerTarga() override = default;

    // The header and its format, or false with the refusal noted.
    bool readHeader(io::IStream* stream, Header& header, TextureFormat& format);
    bool expandPalette(const Header& header, io::IStream* stream, ITexture2D* texture);

    const unsigned char* mTable = nullptr;  // a caller's palette: 256 entries of blue, green, red
};

}  // namespace quor::tal2::rend
