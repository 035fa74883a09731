#pragma once
// A device volume texture. A lock always hands out a staging buffer in the caller's format; the outermost
// unlock converts it into the device level (a copy when the formats agree) and frees it. A named texture
// keeps a copy of its levels in the cache.
#include "core/RefCounted.h"
#include "io/api/IResource.h"
#include "rend/api/ITexture.h"
#include "rend/dx8/DX8TextureImpl.h"
#include "rend/dx8/MipLevels.h"
#include "rend/dx8/TextureCacheFile.h"

#include <string>
#include <vector>

namespace quor::tal2::rend {

class PCDX8TextureManager;

class PCDX8Texture3D final : public RefCounted<ITexture3D, IDX8Texture3DImpl, io::IResource> {
public:
    // levels 0: the full chain, resolved at once.
    PCDX8Texture3D(PCDX8TextureManager* manager, unsigned int width, unsigned int height, unsigned int depth,
        unsigned int levels, TextureFormat format, unsigned int flags, const std::string& name);

    unsigned int getType() override { return IID_ITexture3D; }
    TextureFormat getFormat() override { return mFormat; }
    unsigned int getFlags() override { return mFlags; }
    unsigned int getMaxLod() override { return mMaxLod; }
    void setMaxLod(unsigned int lod) override { mMaxLod = lod; }
    unsigned int getNumLods() override { return mLevelCount; }
    int getDistanceLod() override { return -1; }
    bool lock(const BOX* box, TextureFormat format, unsigned int level, TEX3DDATA& data, TextureLockMode mode) override;
    bool unlock(unsigned int level) override;
    unsigned int getWidth() override { return mWidth; }
    unsigned int getHeight() override { return mHeight; }
    unsigned int getDepth() override { return mDepth; }
    unsigned int getBitDepth() override { return mBitsPerPixel; }

    void setNumLods(unsigned int count) override { mLevelCount = count; }
    int getSizeNative() override { return mSize; }
    D3DFORMAT getDX8TextureFormat() override { return mDeviceFormat; }
    IDirect3DBaseTexture8* const* getDX8TexturePtrAddress() override { return &mDeviceTexture; }
    void setDX8Texture3D(IDirect3DVolumeTexture8* texture) override { mDeviceTexture = texture; }
    IDirect3DVolumeTexture8* getDX8Texture3D() override {
        return static_cast<IDirect3DVolumeTexture8*>(mDeviceTexture);
    }
    bool doCachingOld(io::IStream* stream, bool load) override;
    bool doCaching(io::IAsyncMultiStream* stream, bool load) override;

    void addPriority(float priority) override;
    io::IAsyncResult* beginLoad() override;
    bool endLoad(io::IAsyncResult* result) override;
    io::IAsyncResult* beginSave() override { return nullptr; }
    bool endSave(io::IAsyncResult* result) override;
    bool load() override { return false; }
    bool save() override;
    bool unload() override;
    std::string getID() override { return mName; }
    unsigned int getSize() override { return unsigned(mSize); }
    bool isCached() override;
    bool isLost() override { return mDeviceTexture == nullptr; }

    bool nativeLock(unsigned int level, const BOX* box, TEX3DDATA& data);
    bool nativeUnlock(unsigned int level);
    int releaseNativeTexture();
    bool haveAllMipMapsData() const;
    unsigned int getMipmapWidth(unsigned int level) const { return mipExtent(mWidth, level); }
    unsigned int getMipmapHeight(unsigned int level) const { return mipExtent(mHeight, level); }
    unsigned int getMipmapDepth(unsigned int level) const { return mipExtent(mDepth, level); }
    bool isCacheable() const { return mCacheable; }
    TextureCacheHeader cacheHeader() const;

    // The manager went first: the texture reaches it no more and makes no new device object.
    void clearManager() { mManager = nullptr; }

private:
    ~PCDX8Texture3D() override;

    bool convertStagingToNative(MipLockInfo& info);
    unsigned int cachedLevelBytes(unsigned int level) const;
    // The levels as the cache entry reads and writes them.
    CachedLevels cachedLevels();

    PCDX8TextureManager* mManager;
    IDirect3DBaseTexture8* mDeviceTexture = nullptr;
    TextureFormat mFormat;
    TextureFormat mLockFormat = TF_NONE;
    D3DFORMAT mDeviceFormat;
    unsigned int mFlags;
    unsigned int mMaxLod = 0;
    unsigned int mLevelCount;
    unsigned int mWidth, mHeight, mDepth;
    unsigned int mDeviceBitsPerPixel;
    unsigned int mBitsPerPixel;
    int mSize = 0;
    bool mLockable = true;
    std::string mName;
    TextureCacheHeader mCachedHeader;
    bool mCacheable = true;
    std::vector<MipLockInfo> mLockInfo;
};

}  // namespace quor::tal2::rend
