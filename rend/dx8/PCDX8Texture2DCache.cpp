// A device 2D texture as a resource: its cache entry written from device memory, read back into locked
// device memory, and the resource manager's calls.
#include "io/api/ICacheManager.h"
#include "io/api/IResourceManager.h"
#include "rend/dx8/PCDX8Texture2D.h"
#include "rend/dx8/PCDX8TextureCube.h"
#include "rend/dx8/PCDX8TextureManager.h"

namespace quor::tal2::rend {

TextureCacheHeader PCDX8Texture2D::cacheHeader() const {
    TextureCacheHeader header;
    header.type = IID_ITexture2D;
    header.width = mWidth;
    header.height = mHeight;
    header.levels = mLevelCount;
    // The entry holds device texels, so it records the engine's equivalent of the device format
    // rather than mFormat.
    header.format = getEngineFormatFromNativeFormat(mDeviceFormat);
    header.flags = mFlags;
    return header;
}

// For block formats the pitch spans one row of 4x4 blocks: a height of 16 with pitch 64 gives 4
// rows and 256 bytes, and a height of 2 still takes one row of 64. Other formats are counted from
// the texel size.
unsigned int PCDX8Texture2D::cachedLevelBytes(unsigned int level, int pitch) const {
    const TextureFormat format = getEngineFormatFromNativeFormat(mDeviceFormat);
    const unsigned int height = getMipmapHeight(level);
    if (isBlockFormat(format))
        return unsigned(pitch) * (height >= 4 ? height / 4 : 1);
    return getMipmapWidth(level) * height * getBitSize(format) / 8;
}

// The callbacks capture this texture, so they must not be called after it is gone. They lock
// device memory directly, past the staging and lock counts of lock and unlock.
CachedLevels PCDX8Texture2D::cachedLevels() {
    CachedLevels levels;
    levels.count = mLevelCount;
    levels.lock = [this](unsigned int level, void*& bits, unsigned int& bytes) {
        TEX2DDATA data;
        // Mode 2 sets no read-only flag, so the same callback serves both loading and saving.
        if (!nativeLock(level, nullptr, data, 2))
            return false;
        bits = data.bits;
        bytes = cachedLevelBytes(level, data.pitch);
        return true;
    };
    levels.unlock = [this](unsigned int level) { nativeUnlock(level); };
    return levels;
}

void PCDX8Texture2D::checkCache() {
    mCacheable = !mName.empty() && io::resourceManager && io::cacheManager;
    // Run for its effect on the entry and mCachedHeader; the result does not change mCacheable.
    if (mCacheable && io::cacheManager->isCached(mName))
        validate();
}

bool PCDX8Texture2D::validate() {
    return mCacheable && openMatchingEntry(mName, cacheHeader(), false, mCachedHeader).get() != nullptr;
}

// A face is not saved by itself.
bool PCDX8Texture2D::save() {
    return mCacheable && !mParentCube && saveCacheEntry(mName, cacheHeader(), cachedLevels());
}

// This path just writes; a load request is refused.
bool PCDX8Texture2D::doCachingOld(io::IStream* stream, bool load) {
    return !load && writeCacheEntry(stream, cacheHeader(), cachedLevels());
}

bool PCDX8Texture2D::doCaching(io::IAsyncMultiStream* stream, bool load) {
    return queueCachedLevels(stream, load, cachedLevels());
}

io::IAsyncResult* PCDX8Texture2D::beginLoad() {
    return beginCachedLoad(mName, cacheHeader(), mCachedHeader, cachedLevels());
}

bool PCDX8Texture2D::endLoad(io::IAsyncResult* result) { return endCachedLoad(result, cachedLevels()); }

bool PCDX8Texture2D::endSave(io::IAsyncResult* result) { return endCachedSave(result, cachedLevels()); }

bool PCDX8Texture2D::unload() {
    if (!mCacheable || !io::cacheManager)
        return false;
    if (mParentCube)
        return mParentCube->unload();
    // Succeeds when no reference to the device texture remains; with another holder left, the
    // memory is not freed and the answer is false.
    return releaseNativeTexture() == 0;
}

void PCDX8Texture2D::addPriority(float priority) {
    // Faces pass no priority on to the resource manager.
    if (!mParentCube && io::resourceManager)
        io::resourceManager->addPriority(this, priority);
}

bool PCDX8Texture2D::isCached() { return io::cacheManager && io::cacheManager->isCached(getID()); }

}  // namespace quor::tal2::rend
