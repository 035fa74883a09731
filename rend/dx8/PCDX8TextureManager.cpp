/*
 * Creates the texture objects, keeps a plain pointer to each listed one and holds the running
 * totals of count and device bytes. Creation checks the sizes, builds or reuses the object, lists
 * it, counts it and, for some flags, makes its device object at once. The way back is remove,
 * which unlists a texture and subtracts the same size. The lists hold no references, so the
 * destructor cuts the textures' links to the manager before it goes. The format mapping is built
 * in the constructor and has to exist before a texture asks for its device format.
 */
#include "rend/dx8/PCDX8TextureManager.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "io/api/IResourceManager.h"
#include "rend/api/IRenderer.h"
#include "rend/dx8/PCDX8Texture2D.h"
#include "rend/dx8/PCDX8Texture3D.h"
#include "rend/dx8/PCDX8TextureCube.h"
#include "rend/dx8/PCDX8TextureDepth2D.h"

#include <algorithm>

namespace quor::tal2::rend {

namespace {

// A power of two shares no bit with its predecessor: 64 & 63 is 0, while 96 & 95 is 64 and fails.
// Zero would pass that test, hence the lower bound.
bool isPowerOfTwoUpTo(unsigned int size, unsigned int largest) {
    return size >= 1 && size <= largest && (size & (size - 1)) == 0;
}

// Takes the texture out of its list; false when it was not listed.
template <class Texture>
bool unlist(std::vector<Texture*>& list, Texture* texture) {
    // The answer lets remove adjust the totals just for textures that were really listed.
    auto found = std::find(list.begin(), list.end(), texture);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

template <class Texture>
void registerResource(Texture* texture, const std::string& name) {
    // A texture without a name is not registered.
    if (io::resourceManager && !name.empty())
        io::resourceManager->registerResource(texture, io::RT_TYPE0);
}

template <class Texture>
void unregisterResource(Texture* texture) {
    // Also runs for textures that registerResource skipped for want of a name.
    if (io::resourceManager)
        io::resourceManager->unregisterResource(texture);
}

}  // namespace

// The steps build on each other: the renderer gives the implementation, that gives the device, and
// the format list needs both. A null renderer leaves the device null.
PCDX8TextureManager::PCDX8TextureManager(IRenderer* renderer) : mRenderer(addRefed(renderer)) {
    mRendererImpl = renderer ? static_cast<IDX8RendererImpl*>(renderer->queryInterface(IID_IDX8RendererImpl)) : nullptr;
    mDevice = mRendererImpl ? mRendererImpl->getDX8Device() : nullptr;
    // This reference is given back at the end of the destructor.
    if (mDevice)
        mDevice->AddRef();
    // Without a class manager there is no converter, and getTextureConverter answers null.
    if (classManager)
        mConverter = SmartPtr<ITextureConverter>(static_cast<ITextureConverter*>(
            classManager->createInstance(CID_TextureConverter, IID_ITextureConverter, nullptr)));
    buildTextureFormatList();
}

PCDX8TextureManager::~PCDX8TextureManager() {
    // Textures still held by their users outlive the manager: they must not reach it from their destructors.
    for (PCDX8Texture2D* texture : mTextures2D) {
        unregisterResource(static_cast<io::IResource*>(texture));
        texture->clearManager();
    }
    for (PCDX8Texture3D* texture : mTextures3D) {
        unregisterResource(static_cast<io::IResource*>(texture));
        texture->clearManager();
    }
    // createTextureCube registers no cube as a resource, so there is only the link to cut.
    for (PCDX8TextureCube* cube : mTexturesCube) {
        cube->clearManager();
        // Face textures are not in mTextures2D, so they are reached through their cube. Without
        // this they would keep a pointer to the destroyed manager. The cast skips empty faces and
        // textures of another class.
        for (unsigned int face = 0; face < 6; ++face)
            if (auto* faceTexture = dynamic_cast<PCDX8Texture2D*>(cube->face(CubeMapFace(face))))
                faceTexture->clearManager();
    }
    for (PCDX8TextureDepth2D* texture : mTexturesDepth)
        texture->clearManager();
    if (mDevice)
        mDevice->Release();
}

void PCDX8TextureManager::buildTextureFormatList() {
    // Stays empty when there is no device; the mapping is still made below, because the format
    // questions dereference it unchecked.
    std::vector<D3DFORMAT> supported;
    IDirect3D8* direct3d = nullptr;
    if (mDevice && mDevice->GetDirect3D(&direct3d) == D3D_OK && direct3d) {
        // Support is asked relative to the back buffer's format, as plain textures on the default
        // adapter's hardware device.
        const D3DFORMAT adapterFormat =
            getNativeFormatFromEngineFormat(TextureFormat(mRendererImpl->getBackBufferFormat()));
        for (D3DFORMAT candidate : probedTextureFormats())
            if (direct3d->CheckDeviceFormat(0, D3DDEVTYPE_HAL, adapterFormat, 0, D3DRTYPE_TEXTURE, candidate) == D3D_OK)
                supported.push_back(candidate);
        // GetDirect3D added a reference, which is given back here.
        direct3d->Release();
    }
    const bool sixteenBit = mRenderer && mRenderer->is16BitTexturesEnabled();
    const bool compressed = mRenderer && mRenderer->isCompressedTexturesEnabled();
    // The two settings are taken as they are at this moment; a later switch in the renderer does
    // not reach a mapping already built.
    mMapping.emplace(std::move(supported), sixteenBit, compressed);
}

float PCDX8TextureManager::distanceFactor() { return mRenderer ? mRenderer->getDistanceFactor() : 0.0f; }

unsigned int PCDX8TextureManager::frame() { return mRenderer ? unsigned(mRenderer->getFrame()) : 0; }

// The totals are static, so all managers share them. A reuse passes 0 textures and changes the
// bytes alone.
void PCDX8TextureManager::count(int textures, int bytes) {
    m_texturesLoaded += textures;
    m_texturesLoadedSize += bytes;
}

// The smallest size decides: 64 x 16 x 8 passes 32 x 8 x 4, 16 x 4 x 2 and 8 x 2 x 1, then the
// depth reaches 0, which makes 4 levels. A size of 0 gives 0 levels.
unsigned int PCDX8TextureManager::getNumLods(unsigned int width, unsigned int height, unsigned int depth) {
    unsigned int levels = 0;
    for (; width && height && depth; width >>= 1, height >>= 1, depth >>= 1)
        ++levels;
    return levels;
}

// Fixed limits, not read from the device: each side a power of two from 1 to 4096. The sides may
// differ.
bool PCDX8TextureManager::validateTextureDimensions(unsigned int width, unsigned int height) {
    return isPowerOfTwoUpTo(width, 4096) && isPowerOfTwoUpTo(height, 4096);
}

// Volumes have the tighter limit of 512 a side.
bool PCDX8TextureManager::validateTextureDimensions(unsigned int width, unsigned int height, unsigned int depth) {
    return isPowerOfTwoUpTo(width, 512) && isPowerOfTwoUpTo(height, 512) && isPowerOfTwoUpTo(depth, 512);
}

ITexture2D* PCDX8TextureManager::createTexture2D(unsigned int width, unsigned int height, unsigned int levels,
    TextureFormat format, unsigned int flags, const std::string& name, ITexture2D* reuse) {
    // Render targets and system memory textures may have any size, so they skip the check.
    if (!(flags & (DTF_RENDER_TARGET | DTF_SYSTEM_MEMORY)) && !validateTextureDimensions(width, height))
        return nullptr;
    auto* texture = dynamic_cast<PCDX8Texture2D*>(reuse);
    if (texture) {
        // The old size must leave the total before init replaces it; the new one is added
        // afterwards. A reused texture keeps its place in the list, and the name passed in is not
        // applied to it.
        count(0, -texture->getSizeNative());
        texture->releaseNativeTexture();
        texture->releaseSourceTexture();
        texture->init(width, height, levels, format, flags);
        count(0, texture->getSizeNative());
    } else {
        texture = new PCDX8Texture2D(this, width, height, levels, format, flags, name);
        mTextures2D.push_back(texture);
        registerResource(static_cast<io::IResource*>(texture), name);
        count(1, texture->getSizeNative());
    }
    // With none of these flags the texture is returned without a device object having been
    // requested here.
    if ((flags & (DTF_RENDER_TARGET | DTF_DEPTH_STENCIL | DTF_CREATE_NOW)) && !createNativeTexture2D(texture)) {
        // The caller gets nothing, so nothing of it may stay listed or counted (a reused texture is the
        // caller's still).
        if (!reuse)
            texture->release();
        return nullptr;
    }
    return texture;
}

ITexture3D* PCDX8TextureManager::createTexture3D(unsigned int width, unsigned int height, unsigned int depth,
    unsigned int levels, TextureFormat format, unsigned int flags, const std::string& name) {
    if (!validateTextureDimensions(width, height, depth))
        return nullptr;
    // The constructor settles the level count and format, so the size counted below is read after
    // it. No device object is made here, whatever the flags.
    auto* texture = new PCDX8Texture3D(this, width, height, depth, levels, format, flags, name);
    mTextures3D.push_back(texture);
    registerResource(static_cast<io::IResource*>(texture), name);
    count(1, texture->getSizeNative());
    return texture;
}

ITextureCube* PCDX8TextureManager::createTextureCube(unsigned int edge, unsigned int levels, TextureFormat format,
    unsigned int flags, const std::string& name) {
    if (!validateTextureDimensions(edge, edge))
        return nullptr;
    auto* cube = new PCDX8TextureCube(this, edge, levels, format, flags, name);
    // setFace takes over the single reference of each new face. The faces are neither listed nor
    // counted, since the cube's own size covers all six.
    for (unsigned int face = 0; face < 6; ++face)
        cube->setFace(CubeMapFace(face), new PCDX8Texture2D(this, cube, CubeMapFace(face)));
    // The result is not checked: the cube is returned even if this fails, and getFace tries again
    // while there is no device texture.
    if (flags & (DTF_RENDER_TARGET | DTF_DEPTH_STENCIL))
        createNativeTextureCube(cube);
    mTexturesCube.push_back(cube);
    count(1, cube->getSizeNative());
    return cube;
}

ITexture2D* PCDX8TextureManager::createTextureDepth2D(unsigned int width, unsigned int height, TextureFormat format,
    MultiSampleMode multiSample, unsigned int flags, ITexture2D* reuse) {
    auto* texture = dynamic_cast<PCDX8TextureDepth2D*>(reuse);
    if (texture) {
        count(0, -texture->getSizeNative());
        // Releases the old surface, which init would otherwise just forget.
        texture->setDX8Surface(nullptr);
        texture->init(width, height, format, multiSample, flags);
        count(0, texture->getSizeNative());
    } else {
        texture = new PCDX8TextureDepth2D(this, width, height, format, multiSample, flags);
        mTexturesDepth.push_back(texture);
        count(1, texture->getSizeNative());
    }
    // A failure does not stop the texture from being returned; nativeLock asks for the surface
    // again when there is none.
    if (flags & DTF_RENDER_TARGET)
        createNativeTextureDepth2D(texture);
    return texture;
}

// Called with a texture that is going away, so the resource manager must let go of it first. An
// unlisted texture is no error here, unlike in the other overloads, because cube faces are of this
// class and never enter the list.
void PCDX8TextureManager::remove(PCDX8Texture2D* texture) {
    unregisterResource(static_cast<io::IResource*>(texture));
    if (unlist(mTextures2D, texture))
        count(-1, -texture->getSizeNative());
}

void PCDX8TextureManager::remove(PCDX8Texture3D* texture) {
    unregisterResource(static_cast<io::IResource*>(texture));
    // The size must equal what was counted in, or the byte total drifts.
    if (unlist(mTextures3D, texture))
        count(-1, -texture->getSizeNative());
    else
        debugError() << "Texture not found in list";
}

void PCDX8TextureManager::remove(PCDX8TextureCube* texture) {
    unregisterResource(static_cast<io::IResource*>(texture));
    if (unlist(mTexturesCube, texture))
        count(-1, -texture->getSizeNative());
    else
        debugError() << "Texture not found in list";
}

// Depth textures are not resources, so there is nothing to unregister.
void PCDX8TextureManager::remove(PCDX8TextureDepth2D* texture) {
    if (unlist(mTexturesDepth, texture))
        count(-1, -texture->getSizeNative());
    else
        debugError() << "Texture not found in list";
}

}  // namespace quor::tal2::rend
