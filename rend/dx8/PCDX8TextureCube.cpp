/*
 * Ties six face textures to one device cube texture that is made on demand. The manager builds the
 * cube, hands in the faces through setFace and may make the device object at once; otherwise the
 * first getFace asks for it. unload drops the device object but keeps the faces, so a later
 * getFace makes it again. The manager pointer may be null after clearManager, and then no device
 * object is made.
 */
#include "rend/dx8/PCDX8TextureCube.h"

#include "io/api/ICacheManager.h"
#include "io/api/IResourceManager.h"
#include "rend/dx8/DeviceRelease.h"
#include "rend/dx8/PCDX8TextureManager.h"

namespace quor::tal2::rend {

// The manager must not be null here: it picks the device format.
PCDX8TextureCube::PCDX8TextureCube(PCDX8TextureManager* manager, unsigned int edge, unsigned int levels,
    TextureFormat format, unsigned int flags, const std::string& name)
    : mManager(manager), mFormat(format), mFlags(flags), mLevelCount(levels), mEdge(edge),
      mBitsPerPixel(getBitSize(format)), mDeviceFormat(manager->mapEngineFormatToNativeFormat(format)), mName(name) {
    // The device format may differ in depth from the requested one, so the two sizes below can
    // differ.
    mDeviceBitsPerPixel = getBitSize(getEngineFormatFromNativeFormat(mDeviceFormat));
    // The top level only, of all six faces.
    mSize = int(edge * edge * mBitsPerPixel / 8 * 6);
    // The size the manager counts. An edge of 64 at 16 device bits gives 64 * 64 * 16 / 8 * 6 =
    // 49152 bytes.
    mSizeNative = int(mDeviceBitsPerPixel * edge * edge / 8 * 6);
}

PCDX8TextureCube::~PCDX8TextureCube() {
    // Leaves the manager's list while the size is still readable, as remove subtracts it from the
    // statistics.
    if (mManager)
        mManager->remove(this);
    for (ITexture2D*& face : mFaces)
        if (face) {
            face->release();
            face = nullptr;
        }
    releaseNativeTexture();
}

// The result of the creation is not checked: the face comes back even when no device texture could
// be made.
ITexture2D* PCDX8TextureCube::getFace(CubeMapFace face) {
    if (!mDeviceTexture && mManager)
        mManager->createNativeTextureCube(this);
    return this->face(face);
}

void PCDX8TextureCube::setFace(CubeMapFace face, ITexture2D* texture) {
    if (texture && unsigned(face) < 6) {
        if (mFaces[face])
            mFaces[face]->release();
        mFaces[face] = texture;
    }
}

int PCDX8TextureCube::releaseNativeTexture() {
    return releaseDeviceObject(mDeviceTexture, "releaseNativeTexture() release error:");
}

bool PCDX8TextureCube::unload() {
    // A count left over does not change the answer.
    releaseNativeTexture();
    return true;
}

void PCDX8TextureCube::addPriority(float priority) {
    if (io::resourceManager)
        io::resourceManager->addPriority(this, priority);
}

bool PCDX8TextureCube::isCached() { return io::cacheManager && io::cacheManager->isCached(getID()); }

}  // namespace quor::tal2::rend
