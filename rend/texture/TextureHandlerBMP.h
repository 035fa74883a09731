#pragma once
// Uncompressed 24-bit Windows bitmaps, bottom row first, read into red, green, blue texels.
#include "rend/texture/StreamTextureHandler.h"

struct BITMAPFILEHEADER;
struct BITMAPINFOHEADER;

namespace quor::tal2::rend {

class TextureHandlerBMP : public StreamTextureHandler {
public:
    TextureHandlerBMP() : StreamTextureHandler("BMP") {}
    ITextureInfo* getInfo(io::IStream* stream) override;
    bool load(io::IStream* stream, ITexture* texture) override;

    // Both headers in host order; false unless type "BM", compression 0, 24 bits and positive sizes.
    static bool readHeaders(io::IStream* stream, BITMAPFILEHEADER& file, BITMAPINFOHEADER& info);

private:
    ~TextureHandlerBMP() override = default;
};

}  // namespace quor::tal2::rend
