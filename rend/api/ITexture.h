#pragma once
// Textures as geometry meets them: loaded, re-read and dropped by name through the texture manager.
#include "core/IBase.h"

#include <string>

namespace quor::tal2::rend {

inline constexpr unsigned int IID_ITexture = 500004;
inline constexpr unsigned int IID_ITextureManager = 500018;
inline constexpr unsigned int IID_ITexture2D = 500005;
inline constexpr unsigned int IID_ITextureHandler = 500009;
inline constexpr unsigned int IID_IMemTexture2D = 500020;
inline constexpr unsigned int CID_MemTexture2D = 510013;

// Texel formats (TextureFormat) as geometry names them.
enum TextureFormat : unsigned int {
    TF_RGB_888 = 1,
    TF_RGB_565 = 6,
    TF_P_8 = 10,
};

class ITexture : public IBase {
public:
    static constexpr unsigned int IID = IID_ITexture;

protected:
    ~ITexture() = default;
};

// A texture in memory: texels of every level, level 0 first.
class IMemTexture2D : public ITexture {
public:
    static constexpr unsigned int IID = IID_IMemTexture2D;
    using BaseInterface = ITexture;

    virtual bool create(unsigned int width, unsigned int height, unsigned int levels, TextureFormat format) = 0;
    virtual unsigned char* getData() = 0;

protected:
    ~IMemTexture2D() = default;
};

// A texture file reader and writer. The TGA handler expands palettized files through its palette table
// (256 entries of blue, green, red); setPalette puts another table in its place, null gives its own back.
class ITextureHandler : public IBase {
public:
    static constexpr unsigned int IID = IID_ITextureHandler;

    virtual const std::string& getExtensions() = 0;
    virtual const unsigned char* getPalette() = 0;
    virtual void setPalette(const unsigned char* table) = 0;

protected:
    ~ITextureHandler() = default;
};

class ITextureManager : public IBase {
public:
    static constexpr unsigned int IID = IID_ITextureManager;

    // A texture with one reference for the caller, or null.
    virtual ITexture* load(const std::string& name) = 0;
    // Reads the texture's file again.
    virtual bool reload(ITexture* texture) = 0;
    virtual void unload(const std::string& name) = 0;
    // Writes the texture through the handler of the name's extension.
    virtual bool save(const std::string& name, ITexture* texture) = 0;
    // The handler of the extension ("TGA"), or null; no reference added.
    virtual ITextureHandler* getHandler(const std::string& extension) = 0;
    // Returns the previous value.
    virtual bool enablePrecache(bool on) = 0;
    // Top mipmap levels to skip in the loads that follow; kDefaultSkipMipmaps gives the setting back.
    virtual void setSkipMipmapsTemp(int levels) = 0;
    virtual void setConvertTextureFormat(TextureFormat from, TextureFormat to) = 0;
    virtual void clearConvertTextureFormats() = 0;

protected:
    ~ITextureManager() = default;
};

inline constexpr int kDefaultSkipMipmaps = -1;

// Null while there is none (always in the dedicated server).
extern ITextureManager* textureManager;

}  // namespace quor::tal2::rend
