/*
 * Keeps one depth-stencil surface and gives direct access to its memory. The constructor and a
 * reuse by the manager both set the state through init. lock checks level and format, then
 * nativeLock has the manager make the surface if there is none; unlock goes back through
 * nativeUnlock. No staging buffer is involved, so the caller writes straight into the surface.
 */
#include "rend/dx8/PCDX8TextureDepth2D.h"

#include "rend/dx8/DeviceRelease.h"
#include "rend/dx8/PCDX8TextureManager.h"

namespace quor::tal2::rend {

PCDX8TextureDepth2D::PCDX8TextureDepth2D(PCDX8TextureManager* manager, unsigned int width, unsigned int height,
    TextureFormat format, unsigned int multiSampleMode, unsigned int flags)
    : mManager(manager) {
    init(width, height, format, multiSampleMode, flags);
}

// mSizeNative survives the release of the surface, so remove still subtracts the amount that was
// counted in.
PCDX8TextureDepth2D::~PCDX8TextureDepth2D() {
    releaseNativeSurface();
    if (mManager)
        mManager->remove(this);
}

void PCDX8TextureDepth2D::init(unsigned int width, unsigned int height, TextureFormat format,
    unsigned int multiSampleMode, unsigned int flags) {
    // Forgets the pointer without releasing it. A surface still held here would leak, which is why
    // the manager calls setDX8Surface(nullptr) before a reuse.
    mSurface = nullptr;
    mWidth = width;
    mHeight = height;
    mFormat = format;
    mFlags = flags;
    mLockFormat = TF_NONE;
    mDeviceFormat = getNativeFormatFromEngineFormat(format);
    mLockInfo = MipLockInfo();
    mLockable = true;
    mMultiSampleType = PCDX8TextureManager::getNativeMultiSampleType(multiSampleMode);
    mDeviceBitsPerPixel = getBitSize(getEngineFormatFromNativeFormat(mDeviceFormat));
    mBitsPerPixel = getBitSize(format);
    // 640 x 480 at 32 device bits gives 307200 * 4 = 1228800 bytes.
    mSizeNative = int(width * height * (mDeviceBitsPerPixel / 8));
}

int PCDX8TextureDepth2D::releaseNativeSurface() {
    // The device keeps a reference of its own while the surface is its depth-stencil surface.
    return releaseDeviceObject(mSurface, "releaseNativeSurface() release error:", 1);
}

// Takes over the caller's reference: none is added. The old surface is released first, and null
// just drops it.
void PCDX8TextureDepth2D::setDX8Surface(IDirect3DSurface8* surface) {
    releaseNativeSurface();
    mSurface = surface;
}

bool PCDX8TextureDepth2D::nativeLock(const RECT* rect, TEX2DDATA& data) {
    // Cleared first, so a failed lock hands out no stale pointer.
    data = {};
    if (!mManager || (!mSurface && !mManager->createNativeTextureDepth2D(this)))
        return false;
    // The surface is tested again because it may have been created just above. A null rect locks
    // the whole surface.
    D3DLOCKED_RECT locked{};
    if (!mSurface || mSurface->LockRect(&locked, rect, 0) != D3D_OK)
        return false;
    data.bits = locked.pBits;
    data.pitch = locked.Pitch;
    return true;
}

bool PCDX8TextureDepth2D::nativeUnlock() {
    // The record is cleared whether or not the device unlock succeeds.
    mLockInfo.clearNative();
    return mSurface && mSurface->UnlockRect() == D3D_OK;
}

bool PCDX8TextureDepth2D::lock(const void* area, TextureFormat format, unsigned int level, TEX2DDATA& data,
    TextureLockMode) {
    data = {};
    mLockFormat = format;
    mDeviceFormat = getNativeFormatFromEngineFormat(mFormat);
    // The requested format must be the very one the device format maps back to, as nothing here
    // converts texels.
    if (!mLockable || level != 0 || !PCDX8TextureManager::isTextureFormatNativeFormat(format, mDeviceFormat))
        return false;
    TEX2DDATA native;
    if (!nativeLock(static_cast<const RECT*>(area), native))
        return false;
    mLockInfo.nativeData = native.bits;
    mLockInfo.nativePitch = native.pitch;
    data = native;
    return true;
}

bool PCDX8TextureDepth2D::unlock(unsigned int) {
    if (!mSurface)
        return false;
    // Recorded native data marks a device lock to undo. With none recorded, the call answers true
    // and leaves the surface alone.
    if (mLockInfo.nativeData && mLockInfo.lockCount == 0)
        return nativeUnlock();
    if (mLockInfo.lockCount > 0)
        --mLockInfo.lockCount;
    return true;
}

}  // namespace quor::tal2::rend
