#pragma once
// Textures as geometry meets them: loaded, re-read and dropped by name through the texture manager.
#include "core/IBase.h"

#include <string>

namespace quor::tal2::rend {

inline constexpr unsigned int IID_ITexture = 500004;
inline constexpr unsigned int IID_ITexture3D = 500006;
inline constexpr unsigned int IID_ITextureManager = 500018;
inline constexpr unsigned int IID_ITextureHandler = 500009;
// The texture file readers of the game: movies, cube maps, Targa and DDS files.
inline constexpr unsigned int CID_BinkTextureHandler = 510008;
inline constexpr unsigned int CID_CubeTextureHandler = 510007;
inline constexpr unsigned int CID_TargaTextureHandler = 510004;
inline constexpr unsigned int CID_DDSTextureHandler = 510005;
inline constexpr unsigned int kDefaultSkipMipmaps = 0xFFFFFFFF;

struct TextureInfo {
    unsigned int format = 0;
    unsigned int width = 0;
    unsigned int height = 0;
};

class ITexture : public IBase {
public:
    static constexpr unsigned int IID = IID_ITexture;

protected:
    ~ITexture() = default;
};

// A volume texture; a texture answers it through queryInterface.
class ITexture3D : public ITexture {
public:
    static constexpr unsigned int IID = IID_ITexture3D;
    using BaseInterface = ITexture;

    // The number of slices.
    virtual unsigned int getDepth() = 0;

protected:
    ~ITexture3D() = default;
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
    // Fills the given texture (a device or memory texture of the file's size) from the file.
    virtual bool load(const std::string& name, ITexture* texture) = 0;
    // The format and size of the file's texture; false when the file does not exist.
    virtual bool getInfo(const std::string& name, TextureInfo& info) = 0;
    // Reads the texture's file again.
    virtual bool reload(ITexture* texture) = 0;
    virtual void unload(const std::string& name) = 0;
    // Writes the texture through the handler of the name's extension.
    virtual bool save(const std::string& name, ITexture* texture) = 0;
    // Adds a reference; files load through the handler of their extension.
    virtual void addHandler(ITextureHandler* handler) = 0;
    // The handler of the extension ("TGA"), or null; no reference added.
    virtual ITextureHandler* getHandler(const std::string& extension) = 0;
    // Returns the previous value.
    virtual bool enablePrecache(bool on) = 0;
    // Formats as TextureFormat values (rend/api/ITexture2D.h).
    virtual void setConvertTextureFormat(unsigned int from, unsigned int to) = 0;
    virtual void clearConvertTextureFormats() = 0;
    // Top mipmap levels to skip for the next loads; kDefaultSkipMipmaps restores the normal setting.
    virtual void setSkipMipmapsTemp(unsigned int count) = 0;
    // While locked, textures are not looked for on the alternative path (a level's Init.con runs unlocked).
    virtual void setAlternativePathLocked(bool locked) = 0;
    virtual void preCacheTexture(const std::string& name) = 0;
    // The DDS loader's checksum over the textures it loads while switched on: part of the content
    // checksum that server and clients compare after a level load.
    virtual void setDdsChecksum(unsigned int checksum) = 0;
    virtual unsigned int getDdsChecksum() = 0;
    virtual void setDdsChecksumActive(bool active) = 0;
    // While disabled, no texture file is read (a program that draws nothing).
    virtual void setTextureLoadingDisabled(bool disabled) = 0;
    // Whether textures loaded next get mip-maps.
    virtual void setMipmapsEnable(bool enable) = 0;
    virtual bool getMipmapsEnable() = 0;

protected:
    ~ITextureManager() = default;
};

// Null while there is none (always in the dedicated server).
extern ITextureManager* textureManager;

}  // namespace quor::tal2::rend
