// Locking a device 2D texture: device memory straight when the caller's format is the device's, else a
// staging buffer in the caller's format that the outermost unlock converts into device memory.
#include "io/api/ICacheManager.h"
#include "rend/dx8/PCDX8Texture2D.h"
#include "rend/dx8/PCDX8TextureCube.h"
#include "rend/dx8/PCDX8TextureManager.h"

#include <algorithm>

namespace quor::tal2::rend {

// On success mLockInfo has a record for every level, which lock and stage rely on when they index
// it.
bool PCDX8Texture2D::nativeLock(unsigned int level, const RECT* rect, TEX2DDATA& data, unsigned int mode) {
    data = {};
    // The device object comes first because making it can resolve a level count of 0, which would
    // otherwise fail the range test.
    if (!ensureDeviceObject() || level >= mLevelCount)
        return false;
    // A dynamic texture is locked through its source copy, made on the first lock; nativeUnlock
    // then carries the change to the device texture.
    if ((mFlags & DTF_DYNAMIC) && !mSourceTexture && !mManager->createNativeSourceTexture(this))
        return false;
    const DWORD flags = mode == TLM_READONLY ? D3DLOCK_READONLY : 0;
    D3DLOCKED_RECT locked{};
    HRESULT result = D3DERR_INVALIDCALL;
    if (mSourceTexture)
        result = mSourceTexture->LockRect(level, &locked, rect, flags);
    else if (mParentCube)
        result = mCubeTexture->LockRect(D3DCUBEMAP_FACES(mFace), level, &locked, rect, flags);
    else
        result = getDX8Texture()->LockRect(level, &locked, rect, flags);
    if (result != D3D_OK)
        return false;
    // Growing the vector moves the records, so a MipLockInfo reference taken before this call may
    // dangle.
    if (mLockInfo.size() < mLevelCount)
        mLockInfo.resize(mLevelCount);
    data.bits = locked.pBits;
    data.pitch = locked.Pitch;
    return true;
}

bool PCDX8Texture2D::nativeUnlock(unsigned int level) {
    // The pointers die with the unlock, so the record drops them first.
    if (level < mLockInfo.size())
        mLockInfo[level].clearNative();
    if (mSourceTexture) {
        if (mSourceTexture->UnlockRect(level) != D3D_OK)
            return false;
        return getDX8Texture() && mManager->updateDX8Texture(mSourceTexture, getDX8Texture());
    }
    if (mParentCube)
        return mCubeTexture && mCubeTexture->UnlockRect(D3DCUBEMAP_FACES(mFace), level) == D3D_OK;
    IDirect3DTexture8* texture = getDX8Texture();
    // With no device texture left there is nothing to unlock, which counts as success.
    return !texture || texture->UnlockRect(level) == D3D_OK;
}

bool PCDX8Texture2D::lock(const void* area, TextureFormat format, unsigned int level, TEX2DDATA& data,
    TextureLockMode mode) {
    data = {};
    // The device object first: for a texture made with 0 levels it resolves the level count.
    if (!mLockable || !ensureDeviceObject() || level >= mLevelCount)
        return false;
    if (level < mLockInfo.size()) {
        MipLockInfo& info = mLockInfo[level];
        // The level is already locked, so the caller gets the same memory; its own area, format
        // and mode are ignored. lockCount counts just these extra locks: two locks leave it at 1.
        if (info.staging || info.nativeData) {
            data.bits = info.staging ? static_cast<void*>(info.staging.get()) : info.nativeData;
            data.pitch = info.staging ? info.stagingPitch : info.nativePitch;
            ++info.lockCount;
            return true;
        }
    }
    mLockFormat = format;
    mDeviceFormat = mManager->mapEngineFormatToNativeFormat(mFormat);
    const RECT* rect = static_cast<const RECT*>(area);
    TEX2DDATA native;
    if (!nativeLock(level, rect, native, mode))
        return false;
    // Taken again after nativeLock, which may have resized the vector.
    MipLockInfo& info = mLockInfo[level];
    // Kept for direct locks as well: it marks the level as locked for nested calls and for unlock.
    info.nativeData = native.bits;
    info.nativePitch = native.pitch;
    if (PCDX8TextureManager::isTextureFormatNativeFormat(format, mDeviceFormat)) {
        data = native;
        return true;
    }
    return stage(level, rect, data, mode);
}

// Expects the level's native lock to be held, and gives it back on each failing path.
bool PCDX8Texture2D::stage(unsigned int level, const RECT* rect, TEX2DDATA& data, TextureLockMode mode) {
    MipLockInfo& info = mLockInfo[level];
    const TextureFormat deviceEquivalent = getEngineFormatFromNativeFormat(mDeviceFormat);
    ITextureConverter* converter = mManager->getTextureConverter();
    // Without the texture module's converter no other format can be staged.
    if (!converter) {
        nativeUnlock(level);
        return false;
    }
    // A read lock needs both directions, because the outermost unlock converts the buffer back
    // whatever the mode was.
    const bool readable = mode != TLM_READONLY || converter->isConversionSupported(deviceEquivalent, mLockFormat);
    if (((mFlags & DTF_DYNAMIC) && info.lockCount != 0) ||
        !converter->isConversionSupported(mLockFormat, deviceEquivalent) || !readable) {
        nativeUnlock(level);
        return false;
    }
    // The buffer holds the locked area in the caller's format: its bits size the rows (blocks whole).
    info.areaWidth = rect ? unsigned(rect->right - rect->left) : getMipmapWidth(level);
    info.areaHeight = rect ? unsigned(rect->bottom - rect->top) : getMipmapHeight(level);
    const bool blocks = isBlockFormat(mLockFormat);
    // A block format needs at least one whole 4x4 block: a 1x1 level at 4 bits per texel gets a
    // pitch of 2 and 4 rows, 8 bytes in all.
    const unsigned int width = blocks ? std::max(info.areaWidth, 4u) : info.areaWidth;
    const unsigned int height = blocks ? std::max(info.areaHeight, 4u) : info.areaHeight;
    info.stagingPitch = int(width * getBitSize(mLockFormat) / 8);
    const std::size_t bytes = std::size_t(height) * unsigned(info.stagingPitch);
    // A read lock's conversion below fills the whole buffer; a write lock's starts zeroed.
    const bool filled = mode == TLM_READONLY && !blocks;
    info.staging.reset(filled ? new unsigned char[bytes] : new unsigned char[bytes]());
    if (mode == TLM_READONLY) {
        TextureConversionInfo read;
        read.width = int(info.areaWidth);
        read.height = int(info.areaHeight);
        read.sourceFormat = deviceEquivalent;
        read.sourcePitch = info.nativePitch;
        read.sourceBits = info.nativeData;
        read.destinationFormat = mLockFormat;
        read.destinationPitch = info.stagingPitch;
        read.destinationBits = info.staging.get();
        // The buffer was left uninitialised for speed, so a failed conversion must zero it before
        // the caller sees it. The lock itself still succeeds.
        if (!converter->convert(read) && filled)
            std::fill_n(info.staging.get(), bytes, 0);
    }
    data.bits = info.staging.get();
    data.pitch = info.stagingPitch;
    return true;
}

// Writes just the locked area, as nativeData points at its top left corner. The converter is
// present, since stage makes no buffer without one.
bool PCDX8Texture2D::convertStagingToNative(unsigned int, MipLockInfo& info) {
    TextureConversionInfo write;
    write.width = int(info.areaWidth);
    write.height = int(info.areaHeight);
    write.sourceFormat = mLockFormat;
    write.sourcePitch = info.stagingPitch;
    write.sourceBits = info.staging.get();
    write.destinationFormat = getEngineFormatFromNativeFormat(mDeviceFormat);
    write.destinationPitch = info.nativePitch;
    write.destinationBits = info.nativeData;
    return mManager->getTextureConverter()->convert(write);
}

// After two locks the first call lowers lockCount from 1 to 0 and returns; the second converts the
// staging, unlocks the device and marks the level as filled.
bool PCDX8Texture2D::unlock(unsigned int level) {
    if (level >= mLockInfo.size())
        return false;
    MipLockInfo& info = mLockInfo[level];
    if (info.staging && info.lockCount == 0) {
        if (!hasDeviceObject()) {
            // The device object went while the level was locked: its memory went with it.
            info.freeStaging();
            info.clearNative();
            return false;
        }
        // Must run before nativeUnlock, which clears nativeData and ends access to the device
        // memory.
        convertStagingToNative(level, info);
        info.freeStaging();
    }
    if (info.lockCount > 0) {
        --info.lockCount;
        return true;
    }
    if (!info.nativeData || !nativeUnlock(level))
        return false;
    info.hasData = true;
    // The save locks the levels itself, so it has to follow the native unlock. It runs after each
    // outermost unlock once all levels have data, and its result does not affect this one.
    if (haveAllMipMapsData() && io::cacheManager)
        save();
    return true;
}

}  // namespace quor::tal2::rend
