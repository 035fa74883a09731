// The Direct3D 8 renderer while it runs: the frame bracket, clearing, viewport and depth range, render
// targets and surface copies, the bound blocks and the draw calls, and the translucent filing.
#include "platform/mac/D3D8.h"
#include "platform/mac/D3D8Constants.h"
#include "platform/mac/dx8/d3d8/D3DXSurface.h"
#include "rend/api/IDX8Blocks.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/Sprite.h"
#include "rend/api/TextureFlags.h"
#include "rend/dx8/DX8BlockManager.h"
#include "rend/dx8/DX8TextureImpl.h"
#include "rend/dx8/PCDX8Renderer.h"
#include "rend/states/States.h"
#include "rend/api/ITexture2D.h"
#include "rend/dx8/PCDX8TextureManager.h"
#include "rend/shader/TranslucentBucketDB.h"

namespace quor::tal2::rend {

namespace {

// The Direct3D primitive each block primitive draws: 0, 7 and 8 draw triangle lists.
constexpr D3DPRIMITIVETYPE kPrimitiveConvert[] = {D3DPT_TRIANGLELIST, D3DPT_POINTLIST, D3DPT_LINELIST, D3DPT_LINESTRIP,
    D3DPT_TRIANGLELIST, D3DPT_TRIANGLESTRIP, D3DPT_TRIANGLEFAN, D3DPT_TRIANGLELIST, D3DPT_TRIANGLELIST};

// The cast to unsigned sends negative kinds the same way as kinds past the table: both come out
// too large and draw as a triangle list.
D3DPRIMITIVETYPE devicePrimitive(BlockPrimitive kind) {
    return unsigned(kind) < std::size(kPrimitiveConvert) ? kPrimitiveConvert[kind] : D3DPT_TRIANGLELIST;
}

// The primitives n vertices (or indexes) make; a point list counts when points is set.
unsigned int primitivesOf(BlockPrimitive kind, unsigned int n, bool points) {
    // Division drops an unfinished primitive: 7 vertices make 3 lines of a line list or 2
    // triangles of a triangle list.
    switch (kind) {
    case BP_POINTLIST:
        return points ? n : 0;
    case BP_LINELIST:
        return n / 2;
    case BP_LINESTRIP:
        return n > 0 ? n - 1 : 0;
    case BP_TRIANGLELIST:
        return n / 3;
    case BP_TRIANGLESTRIP:
    case BP_TRIANGLEFAN:
        // The first triangle takes three vertices and each further one adds a triangle, so 6 make
        // 4. The test keeps 0 or 1 from wrapping round to a huge unsigned count.
        return n > 1 ? n - 2 : 0;
    default:
        // Kinds not listed above get no derived count, even those the table draws as triangle
        // lists, so their callers must pass one.
        return 0;
    }
}

IDX8VertexBlockImpl* vertexImpl(IVertexBlock* block) {
    return block ? static_cast<IDX8VertexBlockImpl*>(block->queryInterface(IID_IDX8VertexBlockImpl)) : nullptr;
}

IDX8IndexBlockImpl* indexImpl(IIndexBlock* block) {
    return block ? static_cast<IDX8IndexBlockImpl*>(block->queryInterface(IID_IDX8IndexBlockImpl)) : nullptr;
}

// The colour surface of a texture (with a reference), or null.
IDirect3DSurface8* colourSurface(ITexture* texture) {
    auto* impl = texture ? static_cast<IDX8Texture2DImpl*>(texture->queryInterface(IID_IDX8Texture2DImpl)) : nullptr;
    return impl ? impl->getDX8Surface(0) : nullptr;
}

// The draw calls run this before choosing the vertex shader, so the stacked states reach the
// device ahead of the primitives. A renderer without a state stack skips it.
void applyStates() {
    if (renderStates)
        renderStates->applyStack();
}

}  // namespace

// Frames may nest: only the outermost pair reaches the device. Begin, begin, end, end counts 1, 2,
// 1, 0, with BeginScene at the first step and EndScene at the last.
void PCDX8Renderer::beginFrame() {
    if (!mDevice)
        return;
    // A lost device is rebuilt and the nesting count left as it was. Outside a bracket it stays 0,
    // so the draws and the endFrame that follow do nothing until a later beginFrame succeeds.
    if (mDevice->TestCooperativeLevel() == D3DERR_DEVICELOST) {
        reInit3DDevice();
        return;
    }
    if (++mFrameNesting > 1)
        return;
    // A refused scene puts the count back to 0, which turns off the draw calls and makes the
    // matching endFrame return early.
    if (mDevice->BeginScene() != D3D_OK)
        mFrameNesting = 0;
    else
        g_frameInProgess = true;
}

void PCDX8Renderer::endFrame() {
    if (mFrameNesting == 0)
        return;
    if (--mFrameNesting > 0)
        return;
    mFrameNesting = 0;
    // Counts outermost brackets only, and does so even when the device has gone in the meantime.
    ++mFramesEnded;
    if (mDevice)
        mDevice->EndScene();
    g_frameInProgess = false;
}

// Presents the whole back buffer to the device's own window. The statistics move to a new frame
// whether or not the present succeeded.
void PCDX8Renderer::update() {
    if (mDevice && mDevice->Present(nullptr, nullptr, nullptr, nullptr) == D3DERR_DEVICELOST)
        reInit3DDevice();
    mStats.newFrame();
}

// Without a device the answer is false and the pass count 0. The caller may pass null when the
// count is of no interest.
bool PCDX8Renderer::validate(unsigned int* passes) {
    DWORD count = 0;
    const bool valid = mDevice && mDevice->ValidateDevice(&count) >= 0;
    if (passes)
        *passes = count;
    return valid;
}

void PCDX8Renderer::clearSurface(unsigned int flags, unsigned int colour, float depth, unsigned int stencil) {
    if (mDevice)
        mDevice->Clear(0, nullptr, getDX8ClearFlags(flags), colour, depth, stencil);
}

// Direct3D takes the rectangle and the depth range in one structure, so this and setDepthRange
// share mViewport: each changes its own fields and sends the other's along unchanged. Without a
// device the values are only stored.
void PCDX8Renderer::setViewport(unsigned int x, unsigned int y, unsigned int width, unsigned int height) {
    mViewport.X = x;
    mViewport.Y = y;
    mViewport.Width = width;
    mViewport.Height = height;
    if (mDevice)
        mDevice->SetViewport(&mViewport);
}

void PCDX8Renderer::getViewport(unsigned int& x, unsigned int& y, unsigned int& width, unsigned int& height) {
    x = mViewport.X;
    y = mViewport.Y;
    width = mViewport.Width;
    height = mViewport.Height;
}

void PCDX8Renderer::setDepthRange(float minZ, float maxZ) {
    mViewport.MinZ = minZ;
    mViewport.MaxZ = maxZ;
    if (mDevice)
        mDevice->SetViewport(&mViewport);
}

// The far value comes first here, the reverse of setDepthRange. Both are floats, so the compiler
// does not notice swapped arguments.
void PCDX8Renderer::getDepthRange(float& maxZ, float& minZ) {
    maxZ = mViewport.MaxZ;
    minZ = mViewport.MinZ;
}

// The textures are remembered as given, even without a device. A null colour selects the back
// buffer, but a null depth is passed on as null: mDepthBuffer does not step in for it.
void PCDX8Renderer::setRenderTarget(ITexture* colour, ITexture* depth) {
    mCurrentColourTarget = colour;
    mCurrentDepthTarget = depth;
    if (!mDevice)
        return;
    IDirect3DSurface8* colourTarget = colour ? colourSurface(colour) : mBackBuffer;
    auto* depthImpl =
        depth ? static_cast<IDX8TextureDepth2DImpl*>(depth->queryInterface(IID_IDX8TextureDepth2DImpl)) : nullptr;
    mDevice->SetRenderTarget(colourTarget, depthImpl ? depthImpl->getDX8Surface() : nullptr);
    // Only a surface fetched from a texture carries a reference taken here. The back buffer's
    // reference belongs to mBackBuffer and must survive the call.
    if (colour && colourTarget)
        colourTarget->Release();
}

void PCDX8Renderer::getRenderTarget(ITexture** colour, ITexture** depth) {
    if (colour)
        *colour = mCurrentColourTarget;
    if (depth)
        *depth = mCurrentDepthTarget;
}

// The null rectangles below take both surfaces whole, so the picture is scaled to width by height.
// The flags serve only the format check; the new texture is made as a render target. On success
// the caller receives the texture and its reference.
ITexture2D* PCDX8Renderer::copyBackBuffer(int width, int height, RECT*, unsigned int flags) {
    if (!mBackBuffer || !mTextureManager || !mTextureManager->checkDeviceFormat(getBackBufferFormat(), flags))
        return nullptr;
    ITexture2D* texture =
        createTexture2D(width, height, 1, getBackBufferFormat(), DTF_RENDER_TARGET, std::string(), nullptr);
    IDirect3DSurface8* surface = colourSurface(texture);
    if (!surface) {
        if (texture)
            texture->release();
        return nullptr;
    }
    D3DXLoadSurfaceFromSurface(surface, nullptr, nullptr, mBackBuffer, nullptr, nullptr, 0xFFFFFFFFu, 0xFF000000u);
    surface->Release();
    return texture;
}

// Source and target alone choose the surfaces, null standing for the back buffer. CopyRects
// neither scales nor converts, so both surfaces need the same format.
bool PCDX8Renderer::copy(RenderBufferType, RenderBufferType, ITexture* source, ITexture* target) {
    IDirect3DSurface8* from = source ? colourSurface(source) : mBackBuffer;
    IDirect3DSurface8* to = target ? colourSurface(target) : mBackBuffer;
    // The device's answer: a copy it refuses is no copy.
    const bool copied = from && to && mDevice && mDevice->CopyRects(from, nullptr, 0, to, nullptr) == D3D_OK;
    if (source && from)
        from->Release();
    if (target && to)
        to->Release();
    return copied;
}

// The block is remembered even when it is null or has no Direct3D 8 side. The device then keeps
// its former stream, but the block draws find no vertex block and return.
void PCDX8Renderer::setVertexBlock(IVertexBlock* block, unsigned int stream) {
    mCurrentVertexBlock = block;
    IDX8VertexBlockImpl* impl = vertexImpl(block);
    if (!impl)
        return;
    mCurrentStream = stream;
    if (mDevice)
        mDevice->SetStreamSource(stream, impl->getDX8VertexBuffer(), impl->getVertexStrideNative());
}

void PCDX8Renderer::setIndexBlock(IIndexBlock* block, unsigned int baseVertex) {
    IDX8IndexBlockImpl* impl = indexImpl(block);
    IDX8VertexBlockImpl* vertices = vertexImpl(mCurrentVertexBlock);
    // Without a vertex block the base vertex is the caller's alone.
    mCurrentIndexBlock = impl ? block : nullptr;
    if (!impl)
        return;
    // The base handed to the device includes the vertex block's start, so the vertex block must be
    // set first: a block starting at 100 with a base vertex of 20 gives 120. After a change of
    // vertex block, set the index block again.
    mBaseVertexIndex = baseVertex;
    if (mDevice)
        mDevice->SetIndices(impl->getDX8IndexBuffer(), (vertices ? vertices->getStartIndex() : 0) + baseVertex);
}

void PCDX8Renderer::setSoftwareVertexProcessing(bool on) {
    if (!mDevice)
        return;
    mDevice->SetRenderState(D3DRS_SOFTWAREVERTEXPROCESSING, on ? TRUE : FALSE);
    // The vertex block goes first because setIndexBlock reads its start. Both are bound anew on
    // stream 0 with base vertex 0, whatever was set before.
    setVertexBlock(mCurrentVertexBlock, 0);
    setIndexBlock(mCurrentIndexBlock, 0);
}

void PCDX8Renderer::chooseVertexShader(unsigned int handle) {
    // Without the render-state stack on this device (a renderer driven alone) the format goes to the device.
    if (!States::useDrawVertexFormat(mDevice, handle) && mDevice)
        mDevice->SetVertexShader(handle);
}

void PCDX8Renderer::drawBlock(BlockPrimitive kind, unsigned int startVertex, unsigned int primitiveCount) {
    IDX8VertexBlockImpl* vertices = vertexImpl(mCurrentVertexBlock);
    if (mFrameNesting == 0 || !vertices || !mDevice)
        return;
    applyStates();
    // Zero asks for the whole block, counted without regard to startVertex: 300 vertices of a
    // triangle list give 100. A draw that starts further in needs its own count.
    if (primitiveCount == 0)
        primitiveCount = primitivesOf(kind, vertices->getNumVertices(), true);
    chooseVertexShader(vertices->getVertexFormatNative());
    mDevice->DrawPrimitive(devicePrimitive(kind), vertices->getStartIndex() + startVertex, primitiveCount);
}

void PCDX8Renderer::drawIndexedBlock(BlockPrimitive kind, unsigned int startIndex, unsigned int primitiveCount) {
    IDX8VertexBlockImpl* vertices = vertexImpl(mCurrentVertexBlock);
    IDX8IndexBlockImpl* indexes = indexImpl(mCurrentIndexBlock);
    if (mFrameNesting == 0 || !vertices || !indexes || !mDevice)
        return;
    applyStates();
    if (primitiveCount == 0)
        primitiveCount = primitivesOf(kind, indexes->getNumIndices(), false);
    chooseVertexShader(vertices->getVertexFormatNative());
    // The vertex block's start is not added here, as it is in drawBlock, because setIndexBlock
    // already put it into the device's base vertex. Only the index block's own start is added.
    mDevice->DrawIndexedPrimitive(devicePrimitive(kind), 0, vertices->getNumVertices(),
        indexes->getStartIndex() + startIndex, primitiveCount);
}

// Draws from the caller's memory instead of a block. Direct3D clears stream 0 after such a draw,
// so a block draw that follows needs setVertexBlock again. A count of 0 is not derived, since no
// vertex count is known.
void PCDX8Renderer::draw(BlockPrimitive kind, unsigned int primitiveCount, unsigned long vertexFormat,
    const void* vertices) {
    if (mFrameNesting == 0 || !mDevice)
        return;
    applyStates();
    // The translated format and stride are kept for the next call, so a run of draws in one format
    // translates it once.
    if (vertexFormat != mDrawVertexFormat) {
        NATIVEVERTEXINFO info;
        DX8BlockManager::getNativeVertexInfoFromEngineFormat(unsigned(vertexFormat), info);
        mDrawVertexShader = info.nativeFormat;
        mDrawVertexStride = info.nativeStride;
        mDrawVertexFormat = vertexFormat;
    }
    chooseVertexShader(mDrawVertexShader);
    mDevice->DrawPrimitiveUP(devicePrimitive(kind), primitiveCount, vertices, mDrawVertexStride);
}

// Scales depth 0 to key 10 and depth equal to range to kBucketCount, so range must not be 0. The
// key overwrites mDepth: filing the same item again without a fresh depth would scale it twice.
float PCDX8Renderer::sortKey(SortInfo& item, float range) {
    const float key = item.mDepth / range * float(TranslucentBucketDB::kBucketCount - 10) + 10.0f;
    item.mDepth = key;
    return key;
}

void PCDX8Renderer::drawSprite(SpriteInfo* sprite, float range, float depth) {
    if (!sprite || !mTranslucentSorter)
        return;
    // Exactly -1 means the sprite's own depth is to be scaled. Any other value is taken as a
    // finished bucket key, and mDepth keeps what it had.
    const float key = depth == -1.0f ? sortKey(*sprite, range) : depth;
    mTranslucentSorter->linkBucketData2BucketArray(sprite, key);
}

// The sorter is not tested here: callers must have done so.
void PCDX8Renderer::fileTranslucent(SortInfo& item, SortKind kind, float range) {
    item.mType = sortType(kind);
    mTranslucentSorter->linkBucketData2BucketArray(&item, sortKey(item, range));
}

void PCDX8Renderer::drawTransparentTriangle(TriangleInfo* triangle, float range) {
    if (!triangle || !mTranslucentSorter)
        return;
    fileTranslucent(*triangle, SKTriangle, range);
    mTriangles.push_back(triangle);
}

void PCDX8Renderer::drawTransparentMaterial(MaterialInfo* material, float range) {
    if (!material || !mTranslucentSorter)
        return;
    fileTranslucent(*material, SKMaterial, range);
    mMaterials.push_back(material);
}

void PCDX8Renderer::drawTranslucent(IRenderView* view) {
    if (mTranslucentSorter)
        mTranslucentSorter->drawTranslucent(view);
    // The filed records are drawn now; keeping them would grow the lists every frame.
    mTriangles.clear();
    mMaterials.clear();
}

}  // namespace quor::tal2::rend
