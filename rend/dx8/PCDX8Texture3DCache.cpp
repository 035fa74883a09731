// A device volume texture as a resource: its cache entry (seven header words; levels of the block formats
// store nothing) and the resource manager's calls.
#include "io/api/ICacheManager.h"
#include "io/api/IResourceManager.h"
#include "rend/dx8/PCDX8Texture3D.h"
#include "rend/dx8/PCDX8TextureManager.h"

namespace quor::tal2::rend {

// Describes the texture as it stands now. The format recorded is the engine format that
// mDeviceFormat maps back to, not mFormat, because the cached levels hold the device's own texels.
TextureCacheHeader PCDX8Texture3D::cacheHeader() const {
    TextureCacheHeader header;
    header.type = IID_ITexture3D;
    header.width = mWidth;
    header.height = mHeight;
    header.depth = mDepth;
    header.levels = mLevelCount;
    header.format = getEngineFormatFromNativeFormat(mDeviceFormat);
    header.flags = mFlags;
    return header;
}

// Byte count of one level in the device format. A level of 8 x 8 x 2 texels at 16 bits gives 128 *
// 16 / 8 = 256 bytes; block formats give 0, so nothing of them is stored.
unsigned int PCDX8Texture3D::cachedLevelBytes(unsigned int level) const {
    const TextureFormat format = getEngineFormatFromNativeFormat(mDeviceFormat);
    if (isBlockFormat(format))
        return 0;
    return getMipmapWidth(level) * getMipmapHeight(level) * getMipmapDepth(level) * getBitSize(format) / 8;
}

// Both callbacks capture this, so the result must not be used after the texture is gone.
CachedLevels PCDX8Texture3D::cachedLevels() {
    CachedLevels levels;
    levels.count = mLevelCount;
    levels.volume = true;
    // Locks the device level itself, with no staging buffer and no conversion. A failed lock
    // leaves bits and bytes untouched.
    levels.lock = [this](unsigned int level, void*& bits, unsigned int& bytes) {
        TEX3DDATA data;
        if (!nativeLock(level, nullptr, data))
            return false;
        bits = data.bits;
        bytes = cachedLevelBytes(level);
        return true;
    };
    levels.unlock = [this](unsigned int level) { nativeUnlock(level); };
    return levels;
}

bool PCDX8Texture3D::save() { return mCacheable && saveCacheEntry(mName, cacheHeader(), cachedLevels()); }

bool PCDX8Texture3D::doCachingOld(io::IStream* stream, bool load) {
    // Writes only: a call with load set answers false and leaves the stream alone.
    return !load && writeCacheEntry(stream, cacheHeader(), cachedLevels());
}

bool PCDX8Texture3D::doCaching(io::IAsyncMultiStream* stream, bool load) {
    return queueCachedLevels(stream, load, cachedLevels());
}

io::IAsyncResult* PCDX8Texture3D::beginLoad() {
    // mCachedHeader is a member, so it outlasts this call.
    return beginCachedLoad(mName, cacheHeader(), mCachedHeader, cachedLevels());
}

bool PCDX8Texture3D::endLoad(io::IAsyncResult* result) { return endCachedLoad(result, cachedLevels()); }

bool PCDX8Texture3D::endSave(io::IAsyncResult* result) { return endCachedSave(result, cachedLevels()); }

// Order matters: without a cache manager, or for a texture that is not cacheable, the device
// texture is kept, since its contents could not be fetched back. A reference left over after the
// release makes the answer false.
bool PCDX8Texture3D::unload() { return mCacheable && io::cacheManager && releaseNativeTexture() == 0; }

void PCDX8Texture3D::addPriority(float priority) {
    if (io::resourceManager)
        io::resourceManager->addPriority(this, priority);
}

bool PCDX8Texture3D::isCached() { return io::cacheManager && io::cacheManager->isCached(getID()); }

}  // namespace quor::tal2::rend
