#pragma once
// The device side of the renderer's textures as the render states reach it: a texture's Direct3D object,
// format, size and level count. The device textures' own interfaces (2D, cube, volume, depth) are the back
// end's (rend/dx8/DX8TextureImpl.h); callers outside the renderer see only ITexture.
#include "core/IBase.h"

class IDirect3DBaseTexture8;
enum D3DFORMAT : unsigned int;

namespace quor::tal2::rend {

inline constexpr unsigned int IID_IDX8TextureImpl = 1100030;

class IDX8TextureImpl : public IBase {
public:
    static constexpr unsigned int IID = IID_IDX8TextureImpl;

    // The level count the device object resolved for a texture asked for with 0 levels.
    virtual void setNumLods(unsigned int count) = 0;
    // Bytes of all levels in the device format.
    virtual int getSizeNative() = 0;
    virtual D3DFORMAT getDX8TextureFormat() = 0;
    // Where the texture keeps its device object, so a holder always reads the current one (null for a
    // depth texture, which holds a surface).
    virtual IDirect3DBaseTexture8* const* getDX8TexturePtrAddress() = 0;

protected:
    ~IDX8TextureImpl() = default;
};

}  // namespace quor::tal2::rend
