/*
 * Implements a volume texture whose locks all go through a zeroed staging buffer, even when the
 * caller's format matches the device's. The first lock makes the device texture through the
 * manager, locks the level and hands out the buffer. Further locks of that level share the buffer
 * and are counted; the outermost unlock converts it slice by slice into device memory. When all
 * levels have been filled, the texture is saved to the cache.
 */
#include "rend/dx8/PCDX8Texture3D.h"

#include "io/api/ICacheManager.h"
#include "io/api/IResourceManager.h"
#include "rend/dx8/DeviceRelease.h"
#include "rend/dx8/PCDX8TextureManager.h"

namespace quor::tal2::rend {

// A level count of 0 is resolved to the full chain right here. mDeviceBitsPerPixel is computed
// from mDeviceFormat, and members initialise in declaration order, so the class must keep
// mDeviceFormat declared first.
PCDX8Texture3D::PCDX8Texture3D(PCDX8TextureManager* manager, unsigned int width, unsigned int height,
    unsigned int depth, unsigned int levels, TextureFormat format, unsigned int flags, const std::string& name)
    : mManager(manager), mFormat(format), mDeviceFormat(manager->mapEngineFormatToNativeFormat(format)), mFlags(flags),
      mLevelCount(levels ? levels : PCDX8TextureManager::getNumLods(width, height, depth)), mWidth(width),
      mHeight(height), mDepth(depth), mDeviceBitsPerPixel(getBitSize(getEngineFormatFromNativeFormat(mDeviceFormat))),
      mBitsPerPixel(getBitSize(format)), mName(name) {
    // The size counts device texels: a 4x4x4 level at 32 bits adds 256 bytes.
    for (unsigned int level = 0; level < mLevelCount; ++level)
        mSize += int(getMipmapWidth(level) * getMipmapHeight(level) * getMipmapDepth(level) * mDeviceBitsPerPixel / 8);
    mCacheable = !mName.empty() && io::resourceManager && io::cacheManager;
    if (mCacheable && io::cacheManager->isCached(mName))
        openMatchingEntry(mName, cacheHeader(), true, mCachedHeader);
}

// The manager is told last, while the object is still whole, and skipped when it is gone.
PCDX8Texture3D::~PCDX8Texture3D() {
    mLockInfo.clear();
    releaseDeviceObject(mDeviceTexture, "releaseNativeTexture() release error:");
    if (mManager)
        mManager->remove(this);
}

int PCDX8Texture3D::releaseNativeTexture() {
    return releaseDeviceObject(mDeviceTexture, "releaseNativeTexture() release error:");
}

bool PCDX8Texture3D::haveAllMipMapsData() const { return allLevelsHaveData(mLockInfo); }

bool PCDX8Texture3D::nativeLock(unsigned int level, const BOX* box, TEX3DDATA& data) {
    data = {};
    // Makes the device texture on first use, and again after releaseNativeTexture; without a
    // manager the lock fails.
    if (!mManager || (!mDeviceTexture && !mManager->createNativeTexture3D(this)))
        return false;
    if (!mDeviceTexture || level >= mLevelCount)
        return false;
    D3DLOCKED_BOX locked{};
    D3DBOX area{};
    // D3DBOX lists front and back last, so the fields are passed in that order. A null box locks
    // the whole level.
    if (box)
        area = D3DBOX{box->left, box->top, box->right, box->bottom, box->front, box->back};
    if (getDX8Texture3D()->LockBox(level, &locked, box ? &area : nullptr, 0) != D3D_OK)
        return false;
    // Gives every level a record, so the caller may index mLockInfo after a successful lock.
    if (mLockInfo.size() < mLevelCount)
        mLockInfo.resize(mLevelCount);
    data.bits = locked.pBits;
    data.rowPitch = locked.RowPitch;
    data.slicePitch = locked.SlicePitch;
    return true;
}

bool PCDX8Texture3D::nativeUnlock(unsigned int level) {
    // The record's pointers become invalid with the unlock and are cleared even if it fails.
    if (level < mLockInfo.size())
        mLockInfo[level].clearNative();
    return mDeviceTexture && getDX8Texture3D()->UnlockBox(level) == D3D_OK;
}

// The lock mode is ignored and the device texels are not copied into the buffer. The unlock writes
// the whole box back, so texels the caller leaves alone reach the device as zero.
bool PCDX8Texture3D::lock(const BOX* box, TextureFormat format, unsigned int level, TEX3DDATA& data, TextureLockMode) {
    data = {};
    if (!mLockable)
        return false;
    // A staging buffer exists while the level is locked, so a nested lock gets the same memory and
    // its box and format are not looked at.
    if (level < mLockInfo.size() && mLockInfo[level].staging) {
        MipLockInfo& info = mLockInfo[level];
        data = {info.staging.get(), info.stagingPitch, info.stagingSlicePitch};
        ++info.lockCount;
        return true;
    }
    mLockFormat = format;
    const TextureFormat deviceEquivalent = getEngineFormatFromNativeFormat(mDeviceFormat);
    // A dynamic texture can be locked in the device's own format but not in one that needs
    // conversion.
    if (format != deviceEquivalent &&
        (!mManager->getTextureConverter()->isConversionSupported(format, deviceEquivalent) || (mFlags & DTF_DYNAMIC)))
        return false;
    TEX3DDATA native;
    if (!nativeLock(level, box, native))
        return false;
    MipLockInfo& info = mLockInfo[level];
    info.nativeData = native.bits;
    info.nativePitch = native.rowPitch;
    info.nativeSlicePitch = native.slicePitch;
    // The buffer holds the locked box in the caller's format.
    info.areaWidth = box ? box->right - box->left : getMipmapWidth(level);
    info.areaHeight = box ? box->bottom - box->top : getMipmapHeight(level);
    info.areaDepth = box ? box->back - box->front : getMipmapDepth(level);
    const unsigned int bits = getBitSize(format);
    // Rows and slices are packed without padding: a 16x8x4 box at 32 bits has a row pitch of 64, a
    // slice pitch of 512 and a buffer of 2048 bytes.
    info.stagingPitch = int(info.areaWidth * bits / 8);
    info.stagingSlicePitch = int(info.areaWidth * info.areaHeight * bits / 8);
    info.staging.reset(new unsigned char[std::size_t(info.areaDepth) * unsigned(info.stagingSlicePitch)]());
    data = {info.staging.get(), info.stagingPitch, info.stagingSlicePitch};
    return true;
}

// The converter is given one 2D slice at a time. Source and destination advance by their own slice
// pitch, since the device may pad its slices.
bool PCDX8Texture3D::convertStagingToNative(MipLockInfo& info) {
    bool converted = true;
    for (unsigned int slice = 0; slice < info.areaDepth; ++slice) {
        TextureConversionInfo write;
        write.width = int(info.areaWidth);
        write.height = int(info.areaHeight);
        write.sourceFormat = mLockFormat;
        write.sourcePitch = info.stagingPitch;
        write.sourceBits = info.staging.get() + std::size_t(slice) * unsigned(info.stagingSlicePitch);
        write.destinationFormat = getEngineFormatFromNativeFormat(mDeviceFormat);
        write.destinationPitch = info.nativePitch;
        write.destinationBits =
            static_cast<unsigned char*>(info.nativeData) + std::size_t(slice) * info.nativeSlicePitch;
        // The conversion stands before the && so that the remaining slices are still written after
        // one has failed.
        converted = mManager->getTextureConverter()->convert(write) && converted;
    }
    return converted;
}

bool PCDX8Texture3D::unlock(unsigned int level) {
    if (level >= mLockInfo.size())
        return false;
    MipLockInfo& info = mLockInfo[level];
    // The device texture went while the level was locked, so the staged texels have nowhere to go
    // and are dropped.
    if (!mDeviceTexture) {
        info.freeStaging();
        return false;
    }
    // A nested unlock just lowers the count and answers true; a level that is not locked answers
    // false.
    if (!info.nativeData || info.lockCount > 0) {
        if (info.lockCount > 0)
            --info.lockCount;
        return info.nativeData != nullptr;
    }
    // The outermost unlock: the staged texels reach the device level.
    if (info.staging)
        convertStagingToNative(info);
    info.freeStaging();
    // Comes after the conversion, because it clears the nativeData that the conversion writes to.
    if (!nativeUnlock(level))
        return false;
    info.hasData = true;
    // Follows the native unlock, so the level is no longer locked when the save starts.
    if (haveAllMipMapsData() && io::cacheManager)
        save();
    return true;
}

}  // namespace quor::tal2::rend
