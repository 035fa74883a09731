#pragma once
// The Direct3D 8 renderer's factory and bookkeeper of device textures: it makes the four texture kinds and
// their device objects, decides once which device format stands for each engine format, answers format and
// multisample questions, and counts the textures it made and their device bytes. The textures tell it
// when they go (remove); it never deletes one.
#include "core/SmartPtr.h"
#include "platform/mac/D3D8.h"
#include "rend/api/ITextureConverter.h"
#include "rend/api/RenderModes.h"
#include "rend/api/TextureFlags.h"
#include "rend/api/TextureFormat.h"
#include "rend/dx8/DX8TextureFormats.h"

#include <optional>
#include <string>
#include <vector>

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::rend {

class IDX8RendererImpl;
class IRenderer;
class ITexture;
class ITexture2D;
class ITexture3D;
class ITextureCube;
class PCDX8Texture2D;
class PCDX8Texture3D;
class PCDX8TextureCube;
class PCDX8TextureDepth2D;

class PCDX8TextureManager {
public:
    // The renderer answers IDX8RendererImpl for its device and back-buffer format.
    explicit PCDX8TextureManager(IRenderer* renderer);
    ~PCDX8TextureManager();
    PCDX8TextureManager(const PCDX8TextureManager&) = delete;
    PCDX8TextureManager& operator=(const PCDX8TextureManager&) = delete;

    // Each gives the caller the new texture's only reference (a reused one comes back as it was held), or null.
    ITexture2D* createTexture2D(unsigned int width, unsigned int height, unsigned int levels, TextureFormat format,
        unsigned int flags, const std::string& name, ITexture2D* reuse = nullptr);
    ITexture3D* createTexture3D(unsigned int width, unsigned int height, unsigned int depth, unsigned int levels,
        TextureFormat format, unsigned int flags, const std::string& name);
    ITextureCube* createTextureCube(unsigned int edge, unsigned int levels, TextureFormat format, unsigned int flags,
        const std::string& name);
    ITexture2D* createTextureDepth2D(unsigned int width, unsigned int height, TextureFormat format,
        MultiSampleMode multiSample, unsigned int flags, ITexture2D* reuse = nullptr);
    // A cached 2D texture rebuilt from its cache entry's header; null for anything else.
    ITexture2D* createTexture(io::IStream* stream, const std::string& name);

    void remove(PCDX8Texture2D* texture);
    void remove(PCDX8Texture3D* texture);
    void remove(PCDX8TextureCube* texture);
    void remove(PCDX8TextureDepth2D* texture);
    static int getTexturesLoaded() { return m_texturesLoaded; }
    static int getTexturesLoadedSize() { return m_texturesLoadedSize; }

    // Levels of a full chain: halvings until one of the sizes reaches 0.
    static unsigned int getNumLods(unsigned int width, unsigned int height, unsigned int depth);
    static bool validateTextureDimensions(unsigned int width, unsigned int height);
    static bool validateTextureDimensions(unsigned int width, unsigned int height, unsigned int depth);
    ITextureConverter* getTextureConverter() { return mConverter.get(); }

    bool updateDX8Texture(IDirect3DTexture8* source, IDirect3DTexture8* destination);
    bool createNativeSourceTexture(PCDX8Texture2D* texture);
    bool createNativeTexture2D(PCDX8Texture2D* texture);
    bool createNativeTexture3D(PCDX8Texture3D* texture);
    bool createNativeTextureCube(PCDX8TextureCube* texture);
    bool createNativeTextureDepth2D(PCDX8TextureDepth2D* texture);
    void preLoadTexture(ITexture* texture);

    // Unsupported modes are logged and dropped.
    static D3DMULTISAMPLE_TYPE getNativeMultiSampleType(unsigned int mode);
    static unsigned int getEngineMultiSampleMode(D3DMULTISAMPLE_TYPE type);

    static bool isTextureFormatNativeFormat(TextureFormat format, D3DFORMAT native) {
        return getEngineFormatFromNativeFormat(native) == format;
    }
    D3DFORMAT mapEngineFormatToNativeFormat(TextureFormat format) const { return mMapping->map(format); }
    bool isTextureFormatSupported(TextureFormat format) const {
        return mMapping->isSupported(getNativeFormatFromEngineFormat(format));
    }
    bool checkDeviceFormat(TextureFormat format, unsigned int flags);

    // What the textures read of the renderer.
    IDirect3DDevice8* getDevice() { return mDevice; }
    float distanceFactor();
    unsigned int frame();

    const std::vector<PCDX8Texture2D*>& textures2D() const { return mTextures2D; }

private:
    void buildTextureFormatList();
    // Counts the texture in (or, with -1, out) of the statistics.
    static void count(int textures, int bytes);

    static inline int m_texturesLoaded = 0;
    static inline int m_texturesLoadedSize = 0;

    IDirect3DDevice8* mDevice = nullptr;
    SmartPtr<IRenderer> mRenderer;
    IDX8RendererImpl* mRendererImpl = nullptr;
    SmartPtr<ITextureConverter> mConverter;
    std::vector<PCDX8Texture3D*> mTextures3D;
    std::vector<PCDX8TextureCube*> mTexturesCube;
    std::vector<PCDX8TextureDepth2D*> mTexturesDepth;
    std::optional<TextureFormatMapping> mMapping;
    std::vector<PCDX8Texture2D*> mTextures2D;
};

}  // namespace quor::tal2::rend
