/*
 * Backs surfaces in two ways: those of type D3DRTYPE_SURFACE lock memory of their own, while those
 * of type D3DRTYPE_TEXTURE pass descriptions, locks and unlocks on to the texture in mContainer.
 * Create must come first, since it sets the type that the other methods branch on and allocates
 * the memory. mContainer is a plain pointer that forgetContainer clears; mHeld is a separate,
 * counted reference that is released on replacement or destruction.
 */
#include "platform/mac/dx8/d3d8/SurfaceMac.h"

#include <cstring>

IDirect3DSurface8_Mac::~IDirect3DSurface8_Mac() { holdContainer(nullptr); }

// mHeld changes before the old texture is released, so anything its destruction sets off already
// sees the new value. Null just drops the reference.
void IDirect3DSurface8_Mac::holdContainer(IDirect3DBaseTexture8* texture) {
    IDirect3DBaseTexture8* held = mHeld;
    mHeld = texture;
    if (held)
        held->Release();
}

HRESULT IDirect3DSurface8_Mac::Create(IDirect3DDevice8* device, D3DRESOURCETYPE type, DWORD usage,
    IDirect3DBaseTexture8* container, D3DFORMAT format, UINT width, UINT height) {
    holdContainer(nullptr);
    mDevice = device;
    mType = type;
    mUsage = usage;
    mContainer = container;
    mFormat = format;
    mWidth = mTargetWidth = width;
    mHeight = mTargetHeight = height;
    mStore = nullptr;
    mLevel = 0;
    // The cast widens the product before it can overflow 32 bits. A 64 x 32 surface gets 8192
    // bytes; a 0 x 0 one, as made for a texture level, gets none.
    mPixelBytes = usage != D3DUSAGE_RENDERTARGET ? static_cast<std::size_t>(width) * height * 4 : 0;
    mPixels = mPixelBytes ? std::make_unique_for_overwrite<unsigned char[]>(mPixelBytes) : nullptr;
    mPixelsSet = false;
    return D3D_OK;
}

// The pixel memory is not reallocated, so growing a surface that has some would let locks reach
// past its end.
void IDirect3DSurface8_Mac::resize(UINT width, UINT height) {
    mWidth = mTargetWidth = width;
    mHeight = mTargetHeight = height;
}

void IDirect3DSurface8_Mac::forgetContainer(const dx8::TextureStore* store) {
    // A surface since tied to another store keeps its container.
    if (mStore != store)
        return;
    mStore = nullptr;
    mContainer = nullptr;
}

HRESULT IDirect3DSurface8_Mac::GetContainer(REFIID, void** container) {
    if (!mContainer)
        return D3DERR_INVALIDCALL;
    if (container)
        *container = mContainer;
    return D3D_OK;
}

HRESULT IDirect3DSurface8_Mac::GetDesc(D3DSURFACE_DESC* desc) {
    if (mType == D3DRTYPE_TEXTURE) {
        if (!mContainer)
            return D3DERR_INVALIDCALL;
        // A container that is not a 2D texture leaves the description unwritten, still with
        // D3D_OK.
        if (auto* texture = dynamic_cast<IDirect3DTexture8*>(mContainer); texture && desc)
            texture->GetLevelDesc(0, desc);
        return D3D_OK;
    }
    if (!desc || mType != D3DRTYPE_SURFACE)
        return D3D_OK;
    desc->Format = mFormat;
    desc->Type = mType;
    desc->Usage = mUsage;
    desc->Pool = D3DPOOL_MANAGED;
    desc->Size = 0;
    desc->MultiSampleType = D3DMULTISAMPLE_NONE;
    desc->Width = mWidth;
    desc->Height = mHeight;
    return D3D_OK;
}

HRESULT IDirect3DSurface8_Mac::LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) {
    if (!locked || (mType != D3DRTYPE_SURFACE && mType != D3DRTYPE_TEXTURE))
        return D3DERR_INVALIDCALL;
    // A texture level's surface locks that level.
    if (mType == D3DRTYPE_TEXTURE) {
        auto* texture = dynamic_cast<IDirect3DTexture8*>(mContainer);
        return texture ? texture->LockRect(mLevel, locked, rect, flags) : D3DERR_INVALIDCALL;
    }
    // A surface without pixel data (the back buffer) has nothing to lock.
    if (!mPixelBytes)
        return D3DERR_INVALIDCALL;
    const int pitch = static_cast<int>(mWidth * 4);
    std::size_t offset = 0;
    if (rect) {
        if (!inside(*rect))
            return D3DERR_INVALIDCALL;
        // With a width of 64 the pitch is 256, so a rectangle at left 3, top 2 starts at 2 * 256 +
        // 3 * 4 = 524.
        offset = static_cast<std::size_t>(rect->top) * pitch + static_cast<std::size_t>(rect->left) * 4;
    }
    locked->Pitch = pitch;
    if (!mPixelsSet) {
        std::memset(mPixels.get(), 0, mPixelBytes);
        mPixelsSet = true;
    }
    locked->pBits = mPixels.get() + offset;
    return D3D_OK;
}

HRESULT IDirect3DSurface8_Mac::UnlockRect() {
    if (mType != D3DRTYPE_TEXTURE)
        return D3D_OK;
    auto* texture = dynamic_cast<IDirect3DTexture8*>(mContainer);
    return texture ? texture->UnlockRect(mLevel) : D3DERR_INVALIDCALL;
}

HRESULT IDirect3DSurface8_Mac::lockToOverwrite(D3DLOCKED_RECT* locked) {
    // Set ahead of LockRect so that it skips the zeroing. The memory starts uninitialised, so
    // bytes the writer leaves out would stay indeterminate for later locks.
    mPixelsSet = true;
    return LockRect(locked, nullptr, 0);
}

bool IDirect3DSurface8_Mac::inside(const RECT& rect) const {
    // The signed tests come first: they make right and bottom non-negative before the casts to
    // UINT. Empty rectangles pass, even at the far edge.
    return rect.left >= 0 && rect.top >= 0 && rect.left <= rect.right && rect.top <= rect.bottom &&
           static_cast<UINT>(rect.right) <= mWidth && static_cast<UINT>(rect.bottom) <= mHeight;
}
