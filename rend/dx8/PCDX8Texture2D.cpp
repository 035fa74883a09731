/*
 * Keeps the sizes, formats and device references of a 2D texture or cube face. Setting it up
 * computes byte sizes and checks the cache but creates nothing on the device; ensureDeviceObject
 * does that through the manager when a lock needs it. A face goes to its parent cube for the
 * device object, its surface and its lost state. Once the device texture is released, a texture of
 * its own counts as lost until it is made again.
 */
#include "rend/dx8/PCDX8Texture2D.h"

#include "rend/dx8/DeviceRelease.h"
#include "rend/dx8/PCDX8TextureCube.h"
#include "rend/dx8/PCDX8TextureManager.h"

namespace quor::tal2::rend {

PCDX8Texture2D::PCDX8Texture2D(PCDX8TextureManager* manager, unsigned int width, unsigned int height,
    unsigned int levels, TextureFormat format, unsigned int flags, const std::string& name)
    : mManager(manager), mName(name) {
    init(width, height, levels, format, flags);
}

// The parent is set before init runs, because init leaves the byte sizes at 0 for a face: its
// storage belongs to the cube.
PCDX8Texture2D::PCDX8Texture2D(PCDX8TextureManager* manager, PCDX8TextureCube* cube, CubeMapFace face)
    : mManager(manager), mParentCube(cube) {
    init(cube->getEdgeLength(), cube->getEdgeLength(), cube->getNumLods(), cube->getFormat(), cube->getFlags());
    mFace = face;
}

// The manager is told last, and not at all if clearManager has cut the link.
PCDX8Texture2D::~PCDX8Texture2D() {
    freeLockRecords();
    releaseSourceTexture();
    releaseNativeTexture();
    if (mManager)
        mManager->remove(this);
}

void PCDX8Texture2D::init(unsigned int width, unsigned int height, unsigned int levels, TextureFormat format,
    unsigned int flags) {
    mCubeTexture = nullptr;
    mDeviceTexture = nullptr;
    mSourceTexture = nullptr;
    mWidth = width;
    mHeight = height;
    mLevelCount = levels;
    mFormat = format;
    mFlags = flags;
    mLockFormat = TF_NONE;
    // Needs a live manager, so init must not run after clearManager.
    mDeviceFormat = mManager->mapEngineFormatToNativeFormat(format);
    freeLockRecords();
    mLockable = true;
    mCacheable = true;
    mLod.reset();
    mSkipMipmaps = -1;
    mMipmapsEnabled = true;
    mDeviceBitsPerPixel = getBitSize(getEngineFormatFromNativeFormat(mDeviceFormat));
    mBitsPerPixel = getBitSize(format);
    mSize = mSizeNative = 0;
    if (!mParentCube) {
        mSize = int(chainBytes(0, levels, mBitsPerPixel));
        mSizeNative = int(chainBytes(0, levels, mDeviceBitsPerPixel));
    }
    checkCache();
}

// Each level is rounded down on its own: extents of 8x8 and 4x4 at 16 bits add 128 and 32 for 160
// bytes, while a 1x1 level at 4 bits adds 0. An empty range gives 0.
unsigned int PCDX8Texture2D::chainBytes(unsigned int first, unsigned int last, unsigned int bits) const {
    unsigned int bytes = 0;
    for (unsigned int level = first; level < last; ++level)
        bytes += getMipmapWidth(level) * getMipmapHeight(level) * bits / 8;
    return bytes;
}

// A texture set up with 0 levels has size 0 so far, so adding the whole chain gives its full size
// once the count is known.
void PCDX8Texture2D::setNumLods(unsigned int count) {
    if (!mParentCube && count != mLevelCount) {
        mSize += int(chainBytes(0, count, mBitsPerPixel));
        mSizeNative += int(chainBytes(0, count, mDeviceBitsPerPixel));
    }
    mLevelCount = count;
}

// Answers -1 once the manager is gone.
int PCDX8Texture2D::getDistanceLod() {
    return mManager ? mLod.decide(mManager->distanceFactor(), mLevelCount, mManager->frame()) : -1;
}

// Takes over the caller's reference: the old texture is released and no reference is added to the
// new one.
void PCDX8Texture2D::setDX8SourceTextureForDynamicUpdate(IDirect3DTexture8* texture) {
    if (mSourceTexture)
        mSourceTexture->Release();
    mSourceTexture = texture;
}

void PCDX8Texture2D::setDX8Texture(IDirect3DTexture8* texture) {
    if (mDeviceTexture)
        mDeviceTexture->Release();
    mDeviceTexture = texture;
}

// Direct3D adds a reference to the surface it hands out, so the caller must release it. Without a
// device object, or when the call fails, the answer is null; nothing is created here.
IDirect3DSurface8* PCDX8Texture2D::getDX8Surface(unsigned int level) {
    IDirect3DSurface8* surface = nullptr;
    if (mParentCube) {
        if (IDirect3DCubeTexture8* cube = mParentCube->getDX8CubeTexture())
            cube->GetCubeMapSurface(D3DCUBEMAP_FACES(mFace), level, &surface);
    } else if (IDirect3DTexture8* texture = getDX8Texture()) {
        texture->GetSurfaceLevel(level, &surface);
    }
    return surface;
}

int PCDX8Texture2D::releaseNativeTexture() {
    return releaseDeviceObject(mDeviceTexture, "releaseNativeTexture() release error:");
}

int PCDX8Texture2D::releaseSourceTexture() {
    return releaseDeviceObject(mSourceTexture, "releaseSourceTexture() release error:");
}

bool PCDX8Texture2D::hasDeviceObject() const {
    return mParentCube ? mParentCube->getDX8CubeTexture() != nullptr : mDeviceTexture != nullptr;
}

bool PCDX8Texture2D::ensureDeviceObject() {
    // A texture whose manager went makes no device object any more.
    if (!mManager)
        return false;
    if (mParentCube) {
        if (!mParentCube->getDX8CubeTexture() && !mManager->createNativeTextureCube(mParentCube))
            return false;
        // Fetched again on each call, since the cube may have made a new texture since the last
        // lock.
        mCubeTexture = mParentCube->getDX8CubeTexture();
        return mCubeTexture != nullptr;
    }
    return mDeviceTexture || mManager->createNativeTexture2D(this);
}

bool PCDX8Texture2D::haveAllMipMapsData() const { return allLevelsHaveData(mLockInfo); }

void PCDX8Texture2D::freeLockRecords() { mLockInfo.clear(); }

bool PCDX8Texture2D::isLost() { return mParentCube ? mParentCube->isLost() : mDeviceTexture == nullptr; }

}  // namespace quor::tal2::rend
