#pragma once
// The null renderer's textures: none is ever made, so every creation gives null and nothing is loaded.
#include "rend/api/RenderModes.h"
#include "rend/api/TextureFormat.h"

#include <string>

enum D3DFORMAT : unsigned int;

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::rend {

class ITexture;
class ITexture2D;
class ITexture3D;
class ITextureCube;
class NullDRenderer;

class NullDTextureManager {
public:
    explicit NullDTextureManager(NullDRenderer& renderer) : mRenderer(renderer) {}

    ITexture* createTexture(io::IStream*, const std::string&) { return nullptr; }
    ITexture2D* createTextureDepth2D(int, int, TextureFormat, unsigned int, MultiSampleMode, ITexture2D*) {
        return nullptr;
    }
    ITexture2D* createTexture2D(int, int, int, TextureFormat, unsigned int, const std::string&, ITexture2D*) {
        return nullptr;
    }
    ITexture3D* createTexture3D(int, int, int, int, TextureFormat, unsigned int, const std::string&) { return nullptr; }
    ITextureCube* createTextureCube(int, int, TextureFormat, unsigned int, const std::string&) { return nullptr; }
    void preLoadTexture(ITexture*) {}
    static unsigned int getTexturesLoaded() { return m_texturesLoaded; }
    static unsigned int getTexturesLoadedSize() { return m_texturesLoadedSize; }
    // The engine's format of a device format; 0 (none) for a format without one.
    TextureFormat getEngineFormatFromNativeFormat(D3DFORMAT format) const;

private:
    // Shared by every null texture manager; nothing raises them.
    static unsigned int m_texturesLoaded;
    static unsigned int m_texturesLoadedSize;

    NullDRenderer& mRenderer;
};

}  // namespace quor::tal2::rend
