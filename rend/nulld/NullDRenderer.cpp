/*
 * Runs the renderer's set-up, resource and statistics calls without a device. init builds the
 * texture, block and shader managers and close drops them in reverse order; in between, creation
 * calls pass straight to the manager concerned, and outside that span they return null or do
 * nothing. Viewport and depth range are only stored and handed back. Block figures are read
 * through the renderer's block manager, texture totals through static functions, and the frame
 * buffer size from the global renderer, which need not be this one.
 */
#include "rend/nulld/NullDRenderer.h"

#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "io/api/Console.h"
#include "io/api/IStream.h"
#include "platform/mac/D3D8Types.h"
#include "rend/api/IWin32Window.h"
#include "rend/dx8/AllocationData.h"
#include "rend/dx8/BlockStatistics.h"
#include "rend/dx8/DX8BlockManager.h"
#include "rend/dx8/DX8ShaderManager.h"
#include "rend/nulld/NullDTextureManager.h"

#include <cstdint>

namespace quor::tal2::rend {

NullDRenderer* rendererNullD = nullptr;

NullDRenderer::NullDRenderer() { rendererNullD = this; }

NullDRenderer::~NullDRenderer() = default;

// Neither of the two ids answered here adds a reference. The statistics id yields the embedded
// object, which counts on this renderer.
IBase* NullDRenderer::queryInterface(unsigned int iid) {
    if (iid == IID_INullDRenderer)
        return static_cast<IRenderer*>(this);
    if (iid == IID_IRenderStats)
        return &mStats;
    return RefCountedOn::queryInterface(iid);
}

bool NullDRenderer::init(const VIDEOMODE&, IWindow* window) {
    mInitialising = true;
    mWindowHandle = nullptr;
    if (window)
        if (auto* native = static_cast<IWin32Window*>(window->queryInterface(IID_IWin32Window)))
            mWindowHandle = native->getHandle();
    mTextureManager = std::make_unique<NullDTextureManager>(*this);
    mStats.setTextureManager(mTextureManager.get());
    mBlockManager = std::make_unique<DX8BlockManager>(this);
    mShaderManager = SmartPtr<DX8ShaderManager>(new DX8ShaderManager());
    // The requested mode is ignored, so the viewport starts at 800 by 600 whatever was asked for.
    mViewport = Viewport{0, 0, 800, 600, 0.0f, 1.0f};
    mInitialising = false;
    return true;
}

bool NullDRenderer::close() {
    mShaderManager.reset();
    mBlockManager.reset();
    // The statistics hold a plain pointer, so it is cleared before the texture manager is
    // destroyed.
    mStats.setTextureManager(nullptr);
    mTextureManager.reset();
    return true;
}

VIDEOMODE* NullDRenderer::getVideoMode() {
    // The static outlives every renderer, so the pointer stays valid; a write through it would
    // show in all of them.
    static VIDEOMODE none;
    return &none;
}

// Leaves the depth range alone; setDepthRange is its counterpart for minZ and maxZ.
void NullDRenderer::setViewport(unsigned int x, unsigned int y, unsigned int width, unsigned int height) {
    mViewport.x = x;
    mViewport.y = y;
    mViewport.width = width;
    mViewport.height = height;
}

void NullDRenderer::getViewport(unsigned int& x, unsigned int& y, unsigned int& width, unsigned int& height) {
    x = mViewport.x;
    y = mViewport.y;
    width = mViewport.width;
    height = mViewport.height;
}

void NullDRenderer::setDepthRange(float minZ, float maxZ) {
    mViewport.minZ = minZ;
    mViewport.maxZ = maxZ;
}

// The maximum comes first here but second in setDepthRange. Both are floats, so swapped arguments
// compile without complaint.
void NullDRenderer::getDepthRange(float& maxZ, float& minZ) {
    maxZ = mViewport.maxZ;
    minZ = mViewport.minZ;
}

// Either pointer may be null when the caller wants just one target; the ones given are set to
// null, so no stale value remains.
void NullDRenderer::getRenderTarget(ITexture** colour, ITexture** depth) {
    if (colour)
        *colour = nullptr;
    if (depth)
        *depth = nullptr;
}

ITexture* NullDRenderer::createTexture(io::IStream* stream, const std::string& name) {
    return mTextureManager ? mTextureManager->createTexture(stream, name) : nullptr;
}

ITexture2D* NullDRenderer::createDepthBuffer(int width, int height, TextureFormat format, MultiSampleMode multiSample,
    unsigned int flags, ITexture2D* share) {
    // The manager takes the flags before the multisample mode, the reverse of this signature.
    return mTextureManager ? mTextureManager->createTextureDepth2D(width, height, format, flags, multiSample, share)
                           : nullptr;
}

ITexture2D* NullDRenderer::createTexture2D(int width, int height, int levels, TextureFormat format, unsigned int flags,
    const std::string& name, ITexture2D* share) {
    return mTextureManager ? mTextureManager->createTexture2D(width, height, levels, format, flags, name, share)
                           : nullptr;
}

ITexture3D* NullDRenderer::createTexture3D(int width, int height, int depth, int levels, TextureFormat format,
    unsigned int flags, const std::string& name) {
    return mTextureManager ? mTextureManager->createTexture3D(width, height, depth, levels, format, flags, name)
                           : nullptr;
}

ITextureCube* NullDRenderer::createTextureCube(int edge, int levels, TextureFormat format, unsigned int flags,
    const std::string& name) {
    return mTextureManager ? mTextureManager->createTextureCube(edge, levels, format, flags, name) : nullptr;
}

void NullDRenderer::preLoadTexture(ITexture* texture) {
    if (mTextureManager)
        mTextureManager->preLoadTexture(texture);
}

void NullDRenderer::setGlobalLodPercent(float percent) {
    // A value of 1.5 is logged; a NaN fails both comparisons and is stored without a message.
    if (percent < 0.0f || percent > 1.0f)
        debugError() << "Cannot set lod percent above 1 or below 0";
    mLodPercent = percent;
}

void NullDRenderer::beginGlobalCluster(const std::string& name) {
    mGlobalCluster = name;
    const std::string folder = io::mainConsole ? io::mainConsole->getWorkingPath() : std::string();
    // A fresh record for each call, so the sizes of an earlier cluster do not carry over.
    AllocationData sizes;
    readAllocationData(folder, sizes);
    mGlobalStaticVertexBytes = sizes.staticVertexBytes;
    mGlobalStaticIndexBytes = sizes.staticIndexBytes;
}

// Clears the sizes along with the name, so the byte getter answers 0 between clusters.
void NullDRenderer::endGlobalCluster() {
    mGlobalCluster.clear();
    mGlobalStaticVertexBytes = mGlobalStaticIndexBytes = 0;
}

TextureFormat NullDRenderer::getBackBufferFormat() const {
    // No method assigns mBackBufferFormat, so what is translated here is its zero value.
    return mTextureManager ? mTextureManager->getEngineFormatFromNativeFormat(mBackBufferFormat) : TF_NONE;
}

D3DPRIMITIVETYPE NullDRenderer::getDX8PrimitiveType(BlockPrimitive kind) const {
    // Kinds 2 to 6 share the device's numbering, from line list to triangle fan, and are cast
    // directly: 3 becomes a line strip. Values such as 0, 1 or 7 become a point list.
    return kind >= 2 && kind <= 6 ? D3DPRIMITIVETYPE(kind) : D3DPT_POINTLIST;
}

IVertexShader* NullDRenderer::createVertexShader(const std::string& fileName,
    const std::vector<unsigned int>& formats) {
    return mShaderManager ? mShaderManager->createVertexShader(fileName, formats) : nullptr;
}

IPixelShader* NullDRenderer::createPixelShader(const std::string& fileName) {
    return mShaderManager ? mShaderManager->createPixelShader(fileName) : nullptr;
}

void NullDRenderer::beginBlockCluster(const std::string& name, unsigned int vertexBytes, unsigned int indexBytes,
    const std::string& second) {
    if (mBlockManager)
        mBlockManager->beginBlockCluster(name, vertexBytes, indexBytes, second);
}

void NullDRenderer::endBlockCluster() {
    if (mBlockManager)
        mBlockManager->endBlockCluster();
}

IVertexBlock* NullDRenderer::createVertexBlock(unsigned int blockFormat, unsigned int vertexFormat,
    unsigned int count) {
    return mBlockManager ? mBlockManager->createVertexBlock(blockFormat, vertexFormat, count) : nullptr;
}

IIndexBlock* NullDRenderer::createIndexBlock(unsigned int blockFormat, IndexFormatFlags indexFormat,
    unsigned int count) {
    return mBlockManager ? mBlockManager->createIndexBlock(blockFormat, indexFormat, count) : nullptr;
}

// figure points to a BlockStatistics getter, which is called on the block manager's statistics;
// the callers differ only in the getter they name.
int NullDRenderer::XRenderStats::blocks(int (BlockStatistics::*figure)() const) const {
    return mOwner.mBlockManager ? (mOwner.mBlockManager->statistics().*figure)() : 0;
}

// A static call, so the total can be read before init and after close too.
int NullDRenderer::XRenderStats::getTexturesLoaded() { return int(NullDTextureManager::getTexturesLoaded()); }

int NullDRenderer::XRenderStats::getTexturesLoadedSize() { return int(NullDTextureManager::getTexturesLoadedSize()); }

int NullDRenderer::XRenderStats::getAllocSizeFrameBuffers() {
    // The global renderer's colour buffers: (back buffers + 1) x one buffer's bytes, in 32-bit arithmetic.
    if (!renderer)
        return 0;
    const VIDEOMODE* mode = renderer->getVideoMode();
    if (!mode)
        return 0;
    // 1024 x 768 at 32 bits is 25165824 bits, or 3145728 bytes; with one back buffer the result is
    // 6291456. The product is formed before the division, so it must fit in 32 bits. With a null
    // renderer as the global one, the zero mode makes the result 0.
    const std::uint32_t buffer = mode->width * mode->height * mode->bitDepth / 8;
    return int((renderer->getNumBackbuffers() + 1) * buffer);
}

}  // namespace quor::tal2::rend
