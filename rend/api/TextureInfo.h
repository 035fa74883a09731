#pragma once
// What a texture file holds, as its handler describes it before the texture is made: the kind (the kind's
// texture interface id), format, mipmap count (0: a full chain) and sizes.
#include "rend/api/ITextureCube.h"

namespace quor::tal2::rend {

inline constexpr unsigned int IID_ITextureInfo = 500014;
inline constexpr unsigned int IID_ITexture2DInfo = 500015;
inline constexpr unsigned int IID_ITexture3DInfo = 500016;
inline constexpr unsigned int IID_ITextureCubeInfo = 500017;

class ITextureInfo : public IBase {
public:
    static constexpr unsigned int IID = IID_ITextureInfo;

    virtual unsigned int getType() = 0;
    virtual TextureFormat getFormat() = 0;
    virtual unsigned int getNumMipmaps() = 0;

protected:
    ~ITextureInfo() = default;
};

class ITexture2DInfo : public ITextureInfo {
public:
    static constexpr unsigned int IID = IID_ITexture2DInfo;
    using BaseInterface = ITextureInfo;

    virtual unsigned int getWidth() = 0;
    virtual unsigned int getHeight() = 0;

protected:
    ~ITexture2DInfo() = default;
};

class ITexture3DInfo : public ITextureInfo {
public:
    static constexpr unsigned int IID = IID_ITexture3DInfo;
    using BaseInterface = ITextureInfo;

    virtual unsigned int getWidth() = 0;
    virtual unsigned int getHeight() = 0;
    virtual unsigned int getDepth() = 0;

protected:
    ~ITexture3DInfo() = default;
};

class ITextureCubeInfo : public ITextureInfo {
public:
    static constexpr unsigned int IID = IID_ITextureCubeInfo;
    using BaseInterface = ITextureInfo;

    virtual unsigned int getEdgeLength() = 0;

protected:
    ~ITextureCubeInfo() = default;
};

}  // namespace quor::tal2::rend
