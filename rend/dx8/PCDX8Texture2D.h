#pragma once
// A device 2D texture, also the face of a cube texture. Its device object is made on demand (the first
// lock, unless its flags ask for it at once); a lock in another format than the device's goes through a
// staging buffer that the outermost unlock converts into device memory. A named texture keeps a copy of
// its levels in the cache so the resource manager can drop and restore it.
#include "core/RefCounted.h"
#include "io/api/IResource.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/ITextureCube.h"
#include "rend/dx8/DX8TextureImpl.h"
#include "rend/dx8/DistanceLod.h"
#include "rend/dx8/MipLevels.h"
#include "rend/dx8/TextureCacheFile.h"

#include <string>
#include <vector>

namespace quor::tal2::rend {

class PCDX8TextureCube;
class PCDX8TextureManager;

class PCDX8Texture2D final : public RefCounted<ITexture2D, IDX8Texture2DImpl, io::IResource> {
public:
    PCDX8Texture2D(PCDX8TextureManager* manager, unsigned int width, unsigned int height, unsigned int levels,
        TextureFormat format, unsigned int flags, const std::string& name);
    // A face of the cube: its size, levels, format and flags.
    PCDX8Texture2D(PCDX8TextureManager* manager, PCDX8TextureCube* cube, CubeMapFace face);

    // Sets the texture up anew (also when the manager reuses it); the device objects must be gone.
    void init(unsigned int width, unsigned int height, unsigned int levels, TextureFormat format, unsigned int flags);

    unsigned int getType() override { return IID_ITexture2D; }
    TextureFormat getFormat() override { return mFormat; }
    unsigned int getFlags() override { return mFlags; }
    unsigned int getMaxLod() override { return mMaxLod; }
    void setMaxLod(unsigned int lod) override { mMaxLod = lod; }
    unsigned int getNumLods() override { return mLevelCount; }
    int getDistanceLod() override;
    bool lock(const void* area, TextureFormat format, unsigned int level, TEX2DDATA& data,
        TextureLockMode mode) override;
    bool unlock(unsigned int level) override;
    unsigned int getWidth() override { return mWidth; }
    unsigned int getHeight() override { return mHeight; }
    unsigned int getBitDepth() override { return mBitsPerPixel; }

    void setNumLods(unsigned int count) override;
    int getSizeNative() override { return mSizeNative; }
    D3DFORMAT getDX8TextureFormat() override { return mDeviceFormat; }
    IDirect3DBaseTexture8* const* getDX8TexturePtrAddress() override { return &mDeviceTexture; }
    void setDX8SourceTextureForDynamicUpdate(IDirect3DTexture8* texture) override;
    void setDX8Texture(IDirect3DTexture8* texture) override;
    IDirect3DTexture8* getDX8Texture() override { return static_cast<IDirect3DTexture8*>(mDeviceTexture); }
    IDirect3DSurface8* getDX8Surface(unsigned int level) override;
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
    bool isLost() override;

    // The level's device memory (mode 1 read only, 2 without lock flags); rect null for the whole level.
    bool nativeLock(unsigned int level, const RECT* rect, TEX2DDATA& data, unsigned int mode);
    bool nativeUnlock(unsigned int level);
    // Release the device object (the source copy of a dynamic texture); the count Release answered.
    int releaseNativeTexture();
    int releaseSourceTexture();
    bool haveAllMipMapsData() const;
    unsigned int getMipmapWidth(unsigned int level) const { return mipExtent(mWidth, level); }
    unsigned int getMipmapHeight(unsigned int level) const { return mipExtent(mHeight, level); }
    PCDX8TextureCube* getParentCube() const { return mParentCube; }
    bool isCacheable() const { return mCacheable; }
    // The entry header this texture writes (and accepts on load).
    TextureCacheHeader cacheHeader() const;

    // The manager went first: the texture reaches it no more and makes no new device object.
    void clearManager() { mManager = nullptr; }

private:
    ~PCDX8Texture2D() override;

    // Makes the device object (a face's cube texture) when missing; false when it cannot be made.
    bool ensureDeviceObject();
    bool hasDeviceObject() const;
    // Bytes of levels [first, last) at bits per texel.
    unsigned int chainBytes(unsigned int first, unsigned int last, unsigned int bits) const;
    bool convertStagingToNative(unsigned int level, MipLockInfo& info);
    bool stage(unsigned int level, const RECT* rect, TEX2DDATA& data, TextureLockMode mode);
    void freeLockRecords();
    // Cache entry state after init: cacheable, and a stale entry deleted.
    void checkCache();
    bool validate();
    // The level's bytes in the cache entry, from the pitch its lock reported.
    unsigned int cachedLevelBytes(unsigned int level, int pitch) const;
    // The levels as the cache entry reads and writes them.
    CachedLevels cachedLevels();

    PCDX8TextureManager* mManager;
    PCDX8TextureCube* mParentCube = nullptr;
    IDirect3DCubeTexture8* mCubeTexture = nullptr;
    CubeMapFace mFace = CMF_POSITIVE_X;
    IDirect3DBaseTexture8* mDeviceTexture = nullptr;
    IDirect3DTexture8* mSourceTexture = nullptr;
    TextureFormat mFormat = TF_NONE;
    TextureFormat mLockFormat = TF_NONE;
    D3DFORMAT mDeviceFormat = D3DFMT_UNKNOWN;
    unsigned int mFlags = 0;
    unsigned int mMaxLod = 0;
    unsigned int mLevelCount = 0;
    unsigned int mWidth = 0, mHeight = 0;
    unsigned int mDeviceBitsPerPixel = 0;
    unsigned int mBitsPerPixel = 0;
    int mSize = 0;
    int mSizeNative = 0;
    DistanceLod mLod;
    bool mLockable = true;
    std::string mName;
    TextureCacheHeader mCachedHeader;
    bool mCacheable = false;
    std::vector<MipLockInfo> mLockInfo;
};

}  // namespace quor::tal2::rend
