#pragma once
// Textures: what every texture answers, volume textures, and loading, re-reading and dropping them by name
// through the texture manager.
#include "core/IBase.h"
#include "rend/api/TextureFormat.h"

#include <string>

namespace quor::tal2::rend {

inline constexpr unsigned int IID_ITexture = 500004;
inline constexpr unsigned int IID_ITexture3D = 500006;
inline constexpr unsigned int IID_ITextureCube = 500007;
inline constexpr unsigned int IID_IMemTexture3D = 500021;
inline constexpr unsigned int CID_MemTexture3D = 1308738302u;
inline constexpr unsigned int IID_ITextureManager = 500018;
inline constexpr unsigned int CID_TextureManager = 510003;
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

// Whether a lock may write the texels.
enum TextureLockMode : unsigned int { TLM_READWRITE = 0, TLM_READONLY = 1 };

// What the texture manager does with a texture whose sizes are not powers of two (0: refuses it).
// 4 rounds both sizes up to powers of two; 5 keeps them with one level and flag 32.
enum NonPow2TextureMode : unsigned int { NP2_NONE = 0, NP2_FIT_POW2 = 4, NP2_SINGLE_LEVEL = 5 };

// The region of a volume lock; memory textures lock whole levels.
struct BOX {
    unsigned int left, top, right, bottom, front, back;
};

// The locked level of a volume texture: its first texel and the bytes between rows and between slices.
struct TEX3DDATA {
    void* bits = nullptr;
    int rowPitch = 0;
    int slicePitch = 0;
};

class ITexture : public IBase {
public:
    static constexpr unsigned int IID = IID_ITexture;

    // The kind as its interface id: IID_ITexture2D, IID_ITexture3D or IID_ITextureCube.
    virtual unsigned int getType() = 0;
    virtual TextureFormat getFormat() = 0;
    // The creation flags of a device texture.
    virtual unsigned int getFlags() = 0;
    virtual unsigned int getMaxLod() = 0;
    // The finest level the sampler may use.
    virtual void setMaxLod(unsigned int lod) = 0;
    virtual unsigned int getNumLods() = 0;
    // The level chosen by distance, -1 for none.
    virtual int getDistanceLod() = 0;

    // Written by the texture manager when it registers a loaded texture, read back when it reloads it: the
    // top levels to skip (-1: the manager's setting), whether mipmaps were on, the non-power-of-two mode.
    int mSkipMipmaps = -1;
    bool mMipmapsEnabled = true;
    NonPow2TextureMode mNonPow2Mode = NP2_NONE;

protected:
    ~ITexture() = default;
};

// A volume texture; a texture answers it through queryInterface.
class ITexture3D : public ITexture {
public:
    static constexpr unsigned int IID = IID_ITexture3D;
    using BaseInterface = ITexture;

    // Level's texels in the format (box null: the whole level); false with data cleared when the texture
    // cannot be read in that format now.
    virtual bool lock(const BOX* box, TextureFormat format, unsigned int level, TEX3DDATA& data,
        TextureLockMode mode) = 0;
    virtual bool unlock(unsigned int level) = 0;
    virtual unsigned int getWidth() = 0;
    virtual unsigned int getHeight() = 0;
    // The number of slices.
    virtual unsigned int getDepth() = 0;
    virtual unsigned int getBitDepth() = 0;

protected:
    ~ITexture3D() = default;
};

// A volume texture in memory: texels of every level, level 0 first.
class IMemTexture3D : public ITexture3D {
public:
    static constexpr unsigned int IID = IID_IMemTexture3D;
    using BaseInterface = ITexture3D;

    virtual bool create(unsigned int width, unsigned int height, unsigned int depth, unsigned int levels,
        TextureFormat format) = 0;
    virtual unsigned char* getData() = 0;

protected:
    ~IMemTexture3D() = default;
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
    // The video options': top mip levels every texture loaded from now on skips, and every loaded texture read
    // again with the current settings (menu textures and object lightmaps aside). Neutral bodies: a fake names
    // only what it uses.
    virtual void setSkipMipmaps(unsigned int) {}
    virtual void reloadAll() {}

protected:
    ~ITextureManager() = default;
};

// Null while there is none (always in the dedicated server).
extern ITextureManager* textureManager;

}  // namespace quor::tal2::rend
