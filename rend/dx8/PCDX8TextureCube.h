#pragma once
// A device cube texture: six face textures it owns, and its device cube texture, which the faces lock.
// It is a resource only in name: the resource manager may drop its device object, never restore it.
#include "core/RefCounted.h"
#include "io/api/IResource.h"
#include "rend/api/ITextureCube.h"
#include "rend/dx8/DX8TextureImpl.h"

#include <string>

namespace quor::tal2::rend {

class PCDX8TextureManager;

class PCDX8TextureCube final : public RefCounted<ITextureCube, IDX8TextureCubeImpl, io::IResource> {
public:
    PCDX8TextureCube(PCDX8TextureManager* manager, unsigned int edge, unsigned int levels, TextureFormat format,
        unsigned int flags, const std::string& name);

    unsigned int getType() override { return IID_ITextureCube; }
    TextureFormat getFormat() override { return mFormat; }
    unsigned int getFlags() override { return mFlags; }
    unsigned int getMaxLod() override { return mMaxLod; }
    void setMaxLod(unsigned int lod) override { mMaxLod = lod; }
    unsigned int getNumLods() override { return mLevelCount; }
    int getDistanceLod() override { return -1; }
    // Makes the device cube texture first when it is missing; no reference added.
    ITexture2D* getFace(CubeMapFace face) override;
    unsigned int getEdgeLength() override { return mEdge; }
    // Takes over the caller's reference; null is ignored.
    void setFace(CubeMapFace face, ITexture2D* texture) override;

    void setNumLods(unsigned int count) override { mLevelCount = count; }
    int getSizeNative() override { return mSizeNative; }
    D3DFORMAT getDX8TextureFormat() override { return mDeviceFormat; }
    IDirect3DBaseTexture8* const* getDX8TexturePtrAddress() override { return &mDeviceTexture; }
    void setDX8CubeTexture(IDirect3DCubeTexture8* texture) override { mDeviceTexture = texture; }
    IDirect3DCubeTexture8* getDX8CubeTexture() override { return static_cast<IDirect3DCubeTexture8*>(mDeviceTexture); }

    void addPriority(float priority) override;
    io::IAsyncResult* beginLoad() override { return nullptr; }
    bool endLoad(io::IAsyncResult*) override { return false; }
    io::IAsyncResult* beginSave() override { return nullptr; }
    bool endSave(io::IAsyncResult*) override { return false; }
    bool load() override { return false; }
    bool save() override { return false; }
    bool unload() override;
    std::string getID() override { return std::string(); }
    unsigned int getSize() override { return unsigned(mSize); }
    bool isCached() override;
    bool isLost() override { return mDeviceTexture == nullptr; }

    int releaseNativeTexture();
    // The installed face; no reference added, no device object made.
    ITexture2D* face(CubeMapFace face) const { return unsigned(face) < 6 ? mFaces[face] : nullptr; }

    // The manager went first: the texture reaches it no more and makes no new device object.
    void clearManager() { mManager = nullptr; }

private:
    ~PCDX8TextureCube() override;

    PCDX8TextureManager* mManager;
    IDirect3DBaseTexture8* mDeviceTexture = nullptr;
    ITexture2D* mFaces[6] = {};
    TextureFormat mFormat;
    unsigned int mFlags;
    unsigned int mMaxLod = 0;
    unsigned int mLevelCount;
    unsigned int mEdge;
    unsigned int mBitsPerPixel;
    unsigned int mDeviceBitsPerPixel;
    int mSize;
    int mSizeNative;
    D3DFORMAT mDeviceFormat;
    std::string mName;
};

}  // namespace quor::tal2::rend
