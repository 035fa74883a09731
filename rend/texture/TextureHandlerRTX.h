#pragma once
// The engine's raw volume and cube texture files: kind, format, sizes and level count, then level blocks
// of (level 0 size) >> L bytes each, of which a level's own bytes come first and the rest is zero fill.
#include "rend/texture/StreamTextureHandler.h"

#include <cstdint>

namespace quor::tal2::rend {

class ITexture2D;
class ITexture3D;
class ITextureCube;

class TextureHandlerRTX : public StreamTextureHandler {
public:
    TextureHandlerRTX() : StreamTextureHandler("RTX") {}
    bool canSave() override { return true; }
    ITextureInfo* getInfo(io::IStream* stream) override;
    bool load(io::IStream* stream, ITexture* texture) override;
    bool save(io::IStream* stream, ITexture* texture) override;

private:
    ~TextureHandlerRTX() override = default;

    static bool loadVolume(io::IStream* stream, TextureFormat format, ITexture3D* texture);
    static bool loadCube(io::IStream* stream, TextureFormat format, ITextureCube* texture);
    static bool saveVolume(io::IStream* stream, ITexture3D* texture);
    static bool saveCube(io::IStream* stream, ITextureCube* texture);
};

}  // namespace quor::tal2::rend
