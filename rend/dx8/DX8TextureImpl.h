#pragma once
// The device side of the renderer's textures: how the renderer and the device texture manager reach a
// texture's Direct3D objects, over the base interface the render states reach too (rend/api/IDX8Texture.h).
#include "platform/mac/D3D8.h"
#include "rend/api/IDX8Texture.h"

namespace quor::tal2::io {
class IStream;
class IAsyncMultiStream;
}  // namespace quor::tal2::io

namespace quor::tal2::rend {

struct TEX2DDATA;

inline constexpr unsigned int IID_IDX8Texture2DImpl = 1100040;
inline constexpr unsigned int IID_IDX8TextureCubeImpl = 1100060;
inline constexpr unsigned int IID_IDX8Texture3DImpl = 1100140;
inline constexpr unsigned int IID_IDX8TextureDepth2DImpl = 1100160;

class IDX8Texture2DImpl : public IDX8TextureImpl {
public:
    static constexpr unsigned int IID = IID_IDX8Texture2DImpl;
    using BaseInterface = IDX8TextureImpl;

    // Both take over the caller's reference and release the object held before.
    virtual void setDX8SourceTextureForDynamicUpdate(IDirect3DTexture8* texture) = 0;
    virtual void setDX8Texture(IDirect3DTexture8* texture) = 0;
    virtual IDirect3DTexture8* getDX8Texture() = 0;
    // The level's surface with a reference for the caller, or null.
    virtual IDirect3DSurface8* getDX8Surface(unsigned int level) = 0;
    // Writes the cache entry to the stream (load false).
    virtual bool doCachingOld(io::IStream* stream, bool load) = 0;
    // Queues the reads of every level from the entry into locked device memory (load true).
    virtual bool doCaching(io::IAsyncMultiStream* stream, bool load) = 0;

protected:
    ~IDX8Texture2DImpl() = default;
};

class IDX8Texture3DImpl : public IDX8TextureImpl {
public:
    static constexpr unsigned int IID = IID_IDX8Texture3DImpl;
    using BaseInterface = IDX8TextureImpl;

    // Takes over the caller's reference; the object held before is not released.
    virtual void setDX8Texture3D(IDirect3DVolumeTexture8* texture) = 0;
    virtual IDirect3DVolumeTexture8* getDX8Texture3D() = 0;
    virtual bool doCachingOld(io::IStream* stream, bool load) = 0;
    virtual bool doCaching(io::IAsyncMultiStream* stream, bool load) = 0;

protected:
    ~IDX8Texture3DImpl() = default;
};

class IDX8TextureCubeImpl : public IDX8TextureImpl {
public:
    static constexpr unsigned int IID = IID_IDX8TextureCubeImpl;
    using BaseInterface = IDX8TextureImpl;

    // Takes over the caller's reference; the object held before is not released.
    virtual void setDX8CubeTexture(IDirect3DCubeTexture8* texture) = 0;
    virtual IDirect3DCubeTexture8* getDX8CubeTexture() = 0;

protected:
    ~IDX8TextureCubeImpl() = default;
};

class IDX8TextureDepth2DImpl : public IDX8TextureImpl {
public:
    static constexpr unsigned int IID = IID_IDX8TextureDepth2DImpl;
    using BaseInterface = IDX8TextureImpl;

    // Takes over the caller's reference (null allowed) and releases the surface held before.
    virtual void setDX8Surface(IDirect3DSurface8* surface) = 0;
    virtual IDirect3DSurface8* getDX8Surface() = 0;
    virtual D3DMULTISAMPLE_TYPE getDX8MultiSampleType() = 0;
    // rect: a RECT, null for the whole surface.
    virtual bool nativeLock(const RECT* rect, TEX2DDATA& data) = 0;
    virtual bool nativeUnlock() = 0;

protected:
    ~IDX8TextureDepth2DImpl() = default;
};

}  // namespace quor::tal2::rend
