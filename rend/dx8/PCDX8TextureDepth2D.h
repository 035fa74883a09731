#pragma once
// A depth-stencil surface as a 2D texture: one level, locked only in its own format (a lock in another
// format would hand out memory nobody fills or writes back, so it fails).
#include "core/RefCounted.h"
#include "rend/api/ITexture2D.h"
#include "rend/dx8/DX8TextureImpl.h"
#include "rend/dx8/MipLevels.h"

namespace quor::tal2::rend {

class PCDX8TextureManager;

class PCDX8TextureDepth2D final : public RefCounted<ITexture2D, IDX8TextureDepth2DImpl> {
public:
    PCDX8TextureDepth2D(PCDX8TextureManager* manager, unsigned int width, unsigned int height, TextureFormat format,
        unsigned int multiSampleMode, unsigned int flags);

    // Sets the texture up anew (also when the manager reuses it); the surface must be gone.
    void init(unsigned int width, unsigned int height, TextureFormat format, unsigned int multiSampleMode,
        unsigned int flags);

    unsigned int getType() override { return IID_ITexture2D; }
    TextureFormat getFormat() override { return mFormat; }
    unsigned int getFlags() override { return mFlags; }
    unsigned int getMaxLod() override { return 0; }
    void setMaxLod(unsigned int) override {}
    unsigned int getNumLods() override { return 1; }
    int getDistanceLod() override { return -1; }
    bool lock(const void* area, TextureFormat format, unsigned int level, TEX2DDATA& data,
        TextureLockMode mode) override;
    bool unlock(unsigned int level) override;
    unsigned int getWidth() override { return mWidth; }
    unsigned int getHeight() override { return mHeight; }
    unsigned int getBitDepth() override { return mBitsPerPixel; }

    void setNumLods(unsigned int) override {}
    int getSizeNative() override { return mSizeNative; }
    D3DFORMAT getDX8TextureFormat() override { return mDeviceFormat; }
    IDirect3DBaseTexture8* const* getDX8TexturePtrAddress() override { return &mNoTexture; }
    void setDX8Surface(IDirect3DSurface8* surface) override;
    IDirect3DSurface8* getDX8Surface() override { return mSurface; }
    D3DMULTISAMPLE_TYPE getDX8MultiSampleType() override { return mMultiSampleType; }
    bool nativeLock(const RECT* rect, TEX2DDATA& data) override;
    bool nativeUnlock() override;

    // The count Release answered; a count left over is reported.
    int releaseNativeSurface();

    // The manager went first: the texture reaches it no more and makes no new device object.
    void clearManager() { mManager = nullptr; }

private:
    ~PCDX8TextureDepth2D() override;

    PCDX8TextureManager* mManager;
    IDirect3DSurface8* mSurface = nullptr;
    IDirect3DBaseTexture8* mNoTexture = nullptr;
    TextureFormat mFormat = TF_NONE;
    TextureFormat mLockFormat = TF_NONE;
    D3DFORMAT mDeviceFormat = D3DFMT_UNKNOWN;
    D3DMULTISAMPLE_TYPE mMultiSampleType = D3DMULTISAMPLE_NONE;
    unsigned int mFlags = 0;
    unsigned int mWidth = 0, mHeight = 0;
    unsigned int mDeviceBitsPerPixel = 0;
    unsigned int mBitsPerPixel = 0;
    int mSizeNative = 0;
    bool mLockable = true;
    MipLockInfo mLockInfo;
};

}  // namespace quor::tal2::rend
