#pragma once
// A device texture as the render-state stack reads it: the Direct3D texture it binds (a recording device's named
// texture, say) and a size of 8 x 4 at 16 bits.
#include "rend/dx8/DX8TextureImpl.h"
#include "tests/fakes/FakeRenderer.h"

namespace tarvos::test {

class FakeDeviceTexture final : public FakeTextureOps<quor::tal2::rend::ITexture2D, quor::tal2::rend::IDX8TextureImpl> {
public:
    explicit FakeDeviceTexture(IDirect3DBaseTexture8* native)
        : FakeTextureOps(quor::tal2::rend::IID_ITexture2D, 0), mNative(native) {}
    bool lock(const void*, quor::tal2::rend::TextureFormat, unsigned int, quor::tal2::rend::TEX2DDATA&,
        quor::tal2::rend::TextureLockMode) override {
        return false;
    }
    bool unlock(unsigned int) override { return true; }
    unsigned int getWidth() override { return 8; }
    unsigned int getHeight() override { return 4; }
    unsigned int getBitDepth() override { return 16; }
    void setNumLods(unsigned int) override {}
    int getSizeNative() override { return 64; }
    D3DFORMAT getDX8TextureFormat() override { return D3DFMT_A8R8G8B8; }
    IDirect3DBaseTexture8* const* getDX8TexturePtrAddress() override { return &mNative; }

private:
    IDirect3DBaseTexture8* mNative;
};

}  // namespace tarvos::test
