#pragma once
// Texture file readers and writers over streams: the texture manager opens the file, the handler describes
// what it holds, and fills (or writes) a texture made from that description.
#include "rend/api/ITexture.h"

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::rend {

class ITextureInfo;

inline constexpr unsigned int IID_IProxyTextureHandler = 500010;
inline constexpr unsigned int IID_IStreamTextureHandler = 500012;
inline constexpr unsigned int CID_BMPTextureHandler = 510006;
inline constexpr unsigned int CID_RTXTextureHandler = 1667918590u;

// A handler that makes its textures itself from a path (movies).
class IProxyTextureHandler : public ITextureHandler {
public:
    static constexpr unsigned int IID = IID_IProxyTextureHandler;
    using BaseInterface = ITextureHandler;

    // A texture with one reference for the caller, or null.
    virtual ITexture* create(const std::string& path) = 0;
    virtual ITextureInfo* getInfo(const std::string& path) = 0;

protected:
    ~IProxyTextureHandler() = default;
};

class IStreamTextureHandler : public ITextureHandler {
public:
    static constexpr unsigned int IID = IID_IStreamTextureHandler;
    using BaseInterface = ITextureHandler;

    virtual bool canLoad() = 0;
    virtual bool canSave() = 0;
    // Fills a texture made from getInfo's description; the stream stands at the file's start.
    virtual bool load(io::IStream* stream, ITexture* texture) = 0;
    virtual bool save(io::IStream* stream, ITexture* texture) = 0;
    // The file's description with one reference for the caller, or null when the file is refused.
    virtual ITextureInfo* getInfo(io::IStream* stream) = 0;
    // Why the last getInfo or load refused its file ("it has 8 bits per texel ..."), for the caller's record
    // that names the file; empty when it did not say.
    virtual std::string getRefusal() = 0;

protected:
    ~IStreamTextureHandler() = default;
};

}  // namespace quor::tal2::rend

namespace quor::tal2::rend {

class IScaleFilter;

inline constexpr unsigned int IID_ITextureLoadContext = 0x5d2a91fbu;

// What the file handlers ask of the texture manager that loads through them (the global textureManager
// answers it through queryInterface).
class ITextureLoadContext : public IBase {
public:
    static constexpr unsigned int IID = IID_ITextureLoadContext;

    // Top levels to skip now (0 while skipping is off).
    virtual unsigned int getSkipMipmaps() = 0;
    // The filter that fills the lower levels of a one-level file; no reference added, null allowed.
    virtual IScaleFilter* getMipmapFilter() = 0;
    // The description of a named file with one reference for the caller, or null.
    virtual ITextureInfo* describe(const std::string& name) = 0;

protected:
    ~ITextureLoadContext() = default;
};

}  // namespace quor::tal2::rend
