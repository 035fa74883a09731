#pragma once
// The emulated surfaces: the back buffer (drawn in the framebuffer GL_BACK names), depth-stencil and image
// surfaces with pixel data of their own, the surfaces standing for a texture level, and the render-target
// surfaces of textures (drawn in the back buffer or the auxiliary buffer GL_AUX0 names).
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/IUnknownMac.h"
#include "platform/mac/dx8/d3d8/ResourceMac.h"

#include <cstddef>
#include <memory>

class IDirect3DDevice8;
namespace dx8 {
class TextureStore;
}

class IDirect3DSurface8_Mac final : public ResourceMac<IDirect3DSurface8> {
public:
    // OpenGL buffer names of what a surface is drawn in.
    static constexpr DWORD kBufferBack = 0x0405;  // GL_BACK
    static constexpr DWORD kBufferAux0 = 0x0409;  // GL_AUX0

    IDirect3DSurface8_Mac() = default;
    ~IDirect3DSurface8_Mac() override;

    // Pixel data (width x height x 4 bytes) for every usage but a render target.
    HRESULT Create(IDirect3DDevice8* device, D3DRESOURCETYPE type, DWORD usage, IDirect3DBaseTexture8* container,
        D3DFORMAT format, UINT width, UINT height);

    HRESULT GetContainer(REFIID riid, void** container) override;
    HRESULT GetDesc(D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect() override;

    // A new size for a surface that has no pixel data (the back buffer after Reset).
    void resize(UINT width, UINT height);
    // The texture this surface stands for or draws into, and its level.
    void setContainerStore(dx8::TextureStore* store, UINT level = 0) {
        mStore = store;
        mLevel = level;
    }
    // The texture goes: the surface stays (the back buffer, a current target) without it.
    void forgetContainer(const dx8::TextureStore* store);
    dx8::TextureStore* containerStore() const { return mStore; }
    // Takes over one reference of the container (a render target made on its own): it lives while the surface
    // does.
    void holdContainer(IDirect3DBaseTexture8* texture);
    UINT level() const { return mLevel; }
    void setTargetSize(UINT width, UINT height) {
        mTargetWidth = width;
        mTargetHeight = height;
    }
    D3DRESOURCETYPE type() const { return mType; }
    void setBuffer(DWORD buffer) { mBuffer = buffer; }
    DWORD buffer() const { return mBuffer; }
    // A target last drawn straight into its texture, its rows from the top, rather than in its buffer.
    void setDrawnInTexture(bool inTexture) { mDrawnInTexture = inTexture; }
    bool drawnInTexture() const { return mDrawnInTexture; }
    UINT width() const { return mWidth; }
    UINT height() const { return mHeight; }
    UINT targetWidth() const { return mTargetWidth; }
    UINT targetHeight() const { return mTargetHeight; }
    D3DFORMAT format() const { return mFormat; }
    DWORD usage() const { return mUsage; }
    bool hasPixels() const { return mPixelBytes != 0; }
    // The whole surface locked for a writer that fills every byte of it: the zeros a first lock gives are not
    // written first.
    HRESULT lockToOverwrite(D3DLOCKED_RECT* locked);
    // Within the surface's width and height, left <= right and top <= bottom.
    bool inside(const RECT& rect) const;

private:
    D3DRESOURCETYPE mType = D3DRTYPE_SURFACE;
    DWORD mUsage = 0;
    IDirect3DBaseTexture8* mContainer = nullptr;
    D3DFORMAT mFormat = D3DFMT_UNKNOWN;
    UINT mWidth = 0;
    UINT mHeight = 0;
    UINT mTargetWidth = 0;
    UINT mTargetHeight = 0;
    // Zeroed at the first lock, not at creation, so that a read that fills the whole surface pays for one
    // pass over it.
    std::unique_ptr<unsigned char[]> mPixels;
    std::size_t mPixelBytes = 0;
    bool mPixelsSet = false;
    DWORD mBuffer = kBufferBack;
    bool mDrawnInTexture = false;
    dx8::TextureStore* mStore = nullptr;
    UINT mLevel = 0;
    IDirect3DBaseTexture8* mHeld = nullptr;
};
