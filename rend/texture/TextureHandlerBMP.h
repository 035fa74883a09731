#pragma once
// Uncompressed 24-bit Windows bitmaps, bottom row first (top row first when the height is negative), read
// into red, green, blue texels from where the file header says the texels begin.
#include "rend/texture/StreamTextureHandler.h"

#include <string>

struct BITMAPFILEHEADER;
struct BITMAPINFOHEADER;

namespace quor::tal2::rend {

class TextureHandlerBMP : public StreamTextureHandler {
public:
    TextureHandlerBMP() : StreamTextureHandler("BMP") {}
    ITextureInfo* getInfo(io::IStream* stream) override;
    bool load(io::IStream* stream, ITexture* texture) override;

    // Both headers in host order; false unless type "BM", compression 0, 24 bits and sizes of 1 to 65535.
    static bool readHeaders(io::IStream* stream, BITMAPFILEHEADER& file, BITMAPINFOHEADER& info);
    // Why readHeaders refuses the headers; empty when it does not.
    static std::string refusalOf(const BITMAPFILEHEADER& file, const BITMAPINFOHEADER& info);

private:
    ~TextureHandlerBMP() override = default;

    // readHeaders, with the refusal noted.
    bool readChecked(io::IStream* stream, BITMAPFILEHEADER& file, BITMAPINFOHEADER& info);
};

}  // namespace quor::tal2::rend
