#pragma once
// The device side of a device texture: where it keeps its Direct3D texture, so the render-state stack binds
// the current one even after the texture was made again.
#include "core/IBase.h"

class IDirect3DBaseTexture8;

namespace quor::tal2::rend {

inline constexpr unsigned int IID_IDX8TextureImpl = 1100030;

class IDX8TextureImpl : public IBase {
public:
    static constexpr unsigned int IID = IID_IDX8TextureImpl;

    virtual void setNumLods(unsigned int lods) = 0;
    virtual unsigned int getSizeNative() = 0;
    // The device format (a D3DFORMAT number).
    virtual unsigned int getDX8TextureFormat() = 0;
    virtual IDirect3DBaseTexture8** getDX8TexturePtrAddress() = 0;

protected:
    ~IDX8TextureImpl() = default;
};

}  // namespace quor::tal2::rend
