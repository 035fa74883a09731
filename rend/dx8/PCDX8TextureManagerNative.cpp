// The device texture manager's device side: the Direct3D objects of its textures, residency, format checks,
// multisample translation, and 2D textures rebuilt from a cache entry's header.
#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "io/api/ICacheManager.h"
#include "io/api/IStream.h"
#include "rend/api/IRenderer.h"
#include "rend/dx8/PCDX8Texture2D.h"
#include "rend/dx8/PCDX8Texture3D.h"
#include "rend/dx8/PCDX8TextureCube.h"
#include "rend/dx8/PCDX8TextureDepth2D.h"
#include "rend/dx8/PCDX8TextureManager.h"
#include "rend/dx8/TextureCacheFile.h"

#include <algorithm>

namespace quor::tal2::rend {

namespace {

// Levels of a 2D chain down to 1 x 1.
unsigned int fullChainLevels(unsigned int width, unsigned int height) {
    // The longer side decides: 256 x 64 halves eight times on its way from 256 to 1, which with
    // the starting level makes 9. Halving rounds down, so a side of 5 goes 5, 2, 1 and gives 3. A
    // size of 0 x 0 skips the loop and gives 1.
    unsigned int levels = 1;
    for (unsigned int biggest = std::max(width, height); biggest > 1; biggest >>= 1)
        ++levels;
    return levels;
}

// A flag from defaultFlags wins over DTF_SYSTEM_MEMORY, because Direct3D 8 accepts render targets
// and depth-stencil resources in the default pool alone. What ends up in the managed pool is
// restored by Direct3D after a device reset, while default-pool objects must be released before
// the reset and made again.
D3DPOOL poolOf(unsigned int flags, unsigned int defaultFlags) {
    if (flags & defaultFlags)
        return D3DPOOL_DEFAULT;
    return (flags & DTF_SYSTEM_MEMORY) ? D3DPOOL_SYSTEMMEM : D3DPOOL_MANAGED;
}

}  // namespace

// UpdateTexture copies from a system-memory texture to a default-pool one of the same format, so
// the order of the two arguments matters. Without a device the result is false.
bool PCDX8TextureManager::updateDX8Texture(IDirect3DTexture8* source, IDirect3DTexture8* destination) {
    return mDevice && mDevice->UpdateTexture(source, destination) == D3D_OK;
}

// The copy has the size, level count and format of the texture itself, since UpdateTexture wants
// both sides to match. When the device makes nothing, the texture receives null and the result is
// still true, so it tells nothing about the creation.
bool PCDX8TextureManager::createNativeSourceTexture(PCDX8Texture2D* texture) {
    IDirect3DTexture8* made = nullptr;
    if (mDevice)
        mDevice->CreateTexture(texture->getWidth(), texture->getHeight(), texture->getNumLods(), 0,
            texture->getDX8TextureFormat(), D3DPOOL_SYSTEMMEM, &made);
    texture->setDX8SourceTextureForDynamicUpdate(made);
    return true;
}

bool PCDX8TextureManager::createNativeTexture2D(PCDX8Texture2D* texture) {
    const unsigned int flags = texture->getFlags();
    // Direct3D takes one of the two usages here; with both flags set, depth-stencil wins.
    DWORD usage = 0;
    if (flags & DTF_DEPTH_STENCIL)
        usage = D3DUSAGE_DEPTHSTENCIL;
    else if (flags & DTF_RENDER_TARGET)
        usage = D3DUSAGE_RENDERTARGET;
    // A dynamic texture drops any usage chosen above but still goes to the default pool below.
    // Such a texture cannot be locked in Direct3D 8, so its texels have to come through
    // UpdateTexture from a system-memory copy.
    if (flags & DTF_DYNAMIC)
        usage = 0;
    const unsigned int levels = texture->getNumLods();
    IDirect3DTexture8* made = nullptr;
    if (!mDevice ||
        mDevice->CreateTexture(texture->getWidth(), texture->getHeight(), levels, usage, texture->getDX8TextureFormat(),
            poolOf(flags, DTF_DYNAMIC | DTF_RENDER_TARGET | DTF_DEPTH_STENCIL), &made) != D3D_OK ||
        !made)
        return false;
    texture->setDX8Texture(made);
    // Zero levels asks Direct3D for the full chain; how many levels that became is known once the
    // texture exists.
    if (levels == 0) {
        // The statistics follow the bytes of the chain the device resolved (a listed texture only).
        const int before = texture->getSizeNative();
        // The size before this call has to be taken first, because the difference of the two sizes
        // is what goes into the statistics.
        texture->setNumLods(made->GetLevelCount());
        if (std::find(mTextures2D.begin(), mTextures2D.end(), texture) != mTextures2D.end())
            count(0, texture->getSizeNative() - before);
    }
    return true;
}

// Volume textures are made managed and without usage whatever their flags say. As with the source
// texture, a failed creation stores null and returns true.
bool PCDX8TextureManager::createNativeTexture3D(PCDX8Texture3D* texture) {
    IDirect3DVolumeTexture8* made = nullptr;
    if (mDevice)
        mDevice->CreateVolumeTexture(texture->getWidth(), texture->getHeight(), texture->getDepth(),
            texture->getNumLods(), 0, texture->getDX8TextureFormat(), D3DPOOL_MANAGED, &made);
    texture->setDX8Texture3D(made);
    if (made && texture->getNumLods() == 0)
        texture->setNumLods(made->GetLevelCount());
    return true;
}

bool PCDX8TextureManager::createNativeTextureCube(PCDX8TextureCube* cube) {
    if (!mRenderer || !mRenderer->getSupportsCubeMaps() || !cube || !mDevice)
        return false;
    const unsigned int flags = cube->getFlags();
    // Unlike the 2D case, DTF_DYNAMIC changes neither usage nor pool here: a cube with that flag
    // alone is an ordinary managed one.
    const DWORD usage = (flags & DTF_DEPTH_STENCIL)   ? D3DUSAGE_DEPTHSTENCIL
                        : (flags & DTF_RENDER_TARGET) ? D3DUSAGE_RENDERTARGET
                                                      : 0;
    const unsigned int levels = cube->getNumLods();
    IDirect3DCubeTexture8* made = nullptr;
    if (mDevice->CreateCubeTexture(cube->getEdgeLength(), levels, usage, cube->getDX8TextureFormat(),
            poolOf(flags, DTF_RENDER_TARGET | DTF_DEPTH_STENCIL), &made) != D3D_OK ||
        !made)
        return false;
    cube->setDX8CubeTexture(made);
    if (levels == 0) {
        const DWORD resolved = made->GetLevelCount();
        // The six faces keep level counts of their own, so the count the device resolved is passed
        // on to them as well as to the cube. The cast skips a face that is null or of another
        // class.
        for (unsigned int face = 0; face < 6; ++face)
            if (auto* faceTexture = dynamic_cast<PCDX8Texture2D*>(cube->face(CubeMapFace(face))))
                faceTexture->setNumLods(resolved);
        cube->setNumLods(resolved);
    }
    return true;
}

// This makes a plain surface rather than a texture, because CreateDepthStencilSurface takes a
// multisample type and CreateTexture does not. Null is stored when nothing was made.
bool PCDX8TextureManager::createNativeTextureDepth2D(PCDX8TextureDepth2D* texture) {
    IDirect3DSurface8* made = nullptr;
    if (mDevice)
        mDevice->CreateDepthStencilSurface(texture->getWidth(), texture->getHeight(), texture->getDX8TextureFormat(),
            texture->getDX8MultiSampleType(), &made);
    texture->setDX8Surface(made);
    return true;
}

void PCDX8TextureManager::preLoadTexture(ITexture* texture) {
    if (!texture)
        return;
    // The first interface that answers decides the kind of texture. If its device object does not
    // exist yet, nothing is loaded and the other kinds are not tried.
    IDirect3DBaseTexture8* device = nullptr;
    if (auto* plain = static_cast<IDX8Texture2DImpl*>(texture->queryInterface(IID_IDX8Texture2DImpl)))
        device = plain->getDX8Texture();
    else if (auto* cube = static_cast<IDX8TextureCubeImpl*>(texture->queryInterface(IID_IDX8TextureCubeImpl)))
        device = cube->getDX8CubeTexture();
    else if (auto* volume = static_cast<IDX8Texture3DImpl*>(texture->queryInterface(IID_IDX8Texture3DImpl)))
        device = volume->getDX8Texture3D();
    if (device)
        device->PreLoad();
}

bool PCDX8TextureManager::checkDeviceFormat(TextureFormat format, unsigned int flags) {
    IDirect3D8* direct3d = nullptr;
    if (!mDevice || mDevice->GetDirect3D(&direct3d) != D3D_OK || !direct3d)
        return false;
    // Direct3D judges a texture format against a display format, for which the back buffer's
    // format stands in here.
    const D3DFORMAT adapterFormat =
        getNativeFormatFromEngineFormat(TextureFormat(mRendererImpl->getBackBufferFormat()));
    const HRESULT result = direct3d->CheckDeviceFormat(0, D3DDEVTYPE_HAL, adapterFormat,
        (flags & DTF_RENDER_TARGET) ? D3DUSAGE_RENDERTARGET : 0, D3DRTYPE_TEXTURE,
        getNativeFormatFromEngineFormat(format));
    // GetDirect3D added a reference, which has to be given back before returning.
    direct3d->Release();
    return result == D3D_OK;
}

D3DMULTISAMPLE_TYPE PCDX8TextureManager::getNativeMultiSampleType(unsigned int mode) {
    static const struct {
        MultiSampleMode mode;
        const char* message;
    } kUnsupported[] = {
        {MSM2SamplesMultiSampleLinearQuinCunx, "MSM2SamplesMultiSampleLinearQuinCunx Not supported"},
        {MSM2SamplesSuperSampleHorizontalLinear, "MSM2SamplesSuperSampleHorizontalLinear Not supported"},
        {MSM2SamplesSuperSampleVerticalLinear, "MSM2SamplesSuperSampleVerticalLinear Not supported"},
        {MSM4SamplesMultiSampleGaussian, "MSM4SamplesMultiSampleGaussian Not supported"},
        {MSM4SamplesSuperSampleLinear, "MSM4SamplesSuperSampleLinear Not supported"},
        {MSM4SamplesSuperSampleGaussian, "MSM4SamplesSuperSampleGaussian Not supported"},
    };
    // Unsupported modes are reported and add nothing to the result, so a mode made of them alone
    // comes out as 0, no multisampling.
    for (const auto& row : kUnsupported)
        if (mode & row.mode)
            debugError() << row.message;
    // Direct3D numbers its multisample types by their sample count, so 2, 4 and 9 are the types
    // themselves. The values are or-ed: the 2-sample and 4-sample modes together give 6.
    unsigned int type = 0;
    if (mode & MSM2SamplesMultiSampleLinear)
        type |= 2;
    if (mode & MSM4SamplesMultiSampleLinear)
        type |= 4;
    if (mode & MSM9SamplesMultiSampleGaussian)
        type |= 9;
    return D3DMULTISAMPLE_TYPE(type);
}

// Undoes getNativeMultiSampleType for its single modes: 2, 4 and 9 (binary 0010, 0100 and 1001)
// share no bit, so each brings back just its own mode.
unsigned int PCDX8TextureManager::getEngineMultiSampleMode(D3DMULTISAMPLE_TYPE type) {
    unsigned int mode = 0;
    if (type & 2)
        mode |= MSM2SamplesMultiSampleLinear;
    if (type & 4)
        mode |= MSM4SamplesMultiSampleLinear;
    if (type & 9)
        mode |= MSM9SamplesMultiSampleGaussian;
    return mode;
}

ITexture2D* PCDX8TextureManager::createTexture(io::IStream* stream, const std::string& name) {
    unsigned int type = 0;
    // The type word is judged before the rest, so an entry of another kind is turned down quietly
    // and stays in the cache, unlike a damaged one. The stream has moved past that word by then.
    if (!stream || !readCacheWords(*stream, &type, 1) || type != IID_ITexture2D)
        return nullptr;
    unsigned int words[5];
    const bool whole = readCacheWords(*stream, words, 5);
    // After the type word the header holds width, height, levels, format and flags. A level count
    // of 0 is accepted and stands for a full chain; for 256 x 256 the counts 0 to 9 pass and 10 is
    // treated as damage.
    const unsigned int width = words[0], height = words[1], levels = words[2], flags = words[4];
    const auto format = TextureFormat(words[3]);
    // The header is outside input: its sizes must pass the 2D rule whatever its flags say, its levels
    // make at most a full chain, and its format is one the device knows.
    if (!whole || !validateTextureDimensions(width, height) || levels > fullChainLevels(width, height) ||
        getNativeFormatFromEngineFormat(format) == D3DFMT_UNKNOWN) {
        debugError() << "Texture cache entry " << name << ": damaged header";
        if (io::cacheManager)
            io::cacheManager->invalidate(name);
        return nullptr;
    }
    // The smart pointer holds the new texture, so that the null return at the end lets go of it
    // and detach hands it to the caller.
    SmartPtr<ITexture2D> texture(createTexture2D(width, height, levels, format, flags, name));
    // The cache is asked with the texture's own resource ID, not with the name passed in. A
    // texture it does not report as cached is dropped, even though its header was good.
    auto* resource = texture ? static_cast<io::IResource*>(texture->queryInterface(io::IID_IResource)) : nullptr;
    if (resource && io::cacheManager && io::cacheManager->isCached(resource->getID()))
        return texture.detach();
    return nullptr;
}

}  // namespace quor::tal2::rend
