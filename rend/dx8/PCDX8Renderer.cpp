// The Direct3D 8 renderer's object, its forwards to the block and texture managers, its capability
// queries and its small settings.
#include "rend/dx8/PCDX8Renderer.h"
#include "rend/api/ITexture2D.h"

#include "core/Debug.h"
#include "platform/mac/D3D8.h"
#include "rend/dx8/DX8BlockFactory.h"
#include "rend/dx8/DX8BlockManager.h"
#include "rend/dx8/DX8ShaderManager.h"
#include "rend/dx8/DX8TextureFormats.h"
#include "rend/dx8/PCDX8Caps.h"
#include "rend/dx8/PCDX8TextureManager.h"
#include "rend/shader/TranslucentBucketDB.h"

namespace quor::tal2::rend {

PCDX8Renderer* rendererPCDX8 = nullptr;

PCDX8Renderer::PCDX8Renderer() { rendererPCDX8 = this; }

PCDX8Renderer::~PCDX8Renderer() {
    // A newer renderer may have taken the pointer over: after making A and then B, destroying A
    // must leave it on B.
    if (rendererPCDX8 == this)
        rendererPCDX8 = nullptr;
}

IBase* PCDX8Renderer::queryInterface(unsigned int iid) {
    // This is the address of a member, so the pointer is good only while the renderer lives.
    if (iid == IID_IRenderStats)
        return &mStats;
    return RefCountedOn::queryInterface(iid);
}

void PCDX8Renderer::beginBlockCluster(const std::string& name, unsigned int staticVertexBytes,
    unsigned int staticIndexBytes, const std::string& second) {
    // The managers are null in a newly constructed renderer. Cluster calls and preloading then do
    // nothing, and the create calls answer null, which callers must expect.
    if (mBlockManager)
        mBlockManager->beginBlockCluster(name, staticVertexBytes, staticIndexBytes, second);
}

void PCDX8Renderer::endBlockCluster() {
    if (mBlockManager)
        mBlockManager->endBlockCluster();
}

IVertexBlock* PCDX8Renderer::createVertexBlock(unsigned int blockFormat, unsigned int vertexFormat,
    unsigned int vertexCount) {
    return mBlockManager ? mBlockManager->createVertexBlock(blockFormat, vertexFormat, vertexCount) : nullptr;
}

IIndexBlock* PCDX8Renderer::createIndexBlock(unsigned int blockFormat, IndexFormatFlags indexFormat,
    unsigned int indexCount) {
    return mBlockManager ? mBlockManager->createIndexBlock(blockFormat, indexFormat, indexCount) : nullptr;
}

VIDEOMODE* PCDX8Renderer::getVideoMode() {
    // Stands in when there is no list or the index is outside it, so callers such as XRenderStats
    // can read the mode without a null check. It is one object shared by all such calls, so it
    // must not be written through the result.
    static VIDEOMODE none;
    if (!mVideoModes || mCurrentVideoMode < 0 || mCurrentVideoMode >= mNumVideoModes)
        return &none;
    // Points into the list itself, so the result must not be kept across a replacement of
    // mVideoModes.
    return &mVideoModes[std::size_t(mCurrentVideoMode)];
}

ITexture* PCDX8Renderer::createTexture(io::IStream* stream, const std::string& name) {
    return mTextureManager ? mTextureManager->createTexture(stream, name) : nullptr;
}

ITexture2D* PCDX8Renderer::createDepthBuffer(int width, int height, TextureFormat format, MultiSampleMode multiSample,
    unsigned int flags, ITexture2D* share) {
    // Sizes and level counts here and in the creators below must not be negative, since the cast
    // would turn -1 into 4294967295.
    return mTextureManager ? mTextureManager->createTextureDepth2D(unsigned(width), unsigned(height), format,
                                 multiSample, flags, share)
                           : nullptr;
}

ITexture2D* PCDX8Renderer::createTexture2D(int width, int height, int levels, TextureFormat format, unsigned int flags,
    const std::string& name, ITexture2D* share) {
    return mTextureManager ? mTextureManager->createTexture2D(unsigned(width), unsigned(height), unsigned(levels),
                                 format, flags, name, share)
                           : nullptr;
}

ITexture3D* PCDX8Renderer::createTexture3D(int width, int height, int depth, int levels, TextureFormat format,
    unsigned int flags, const std::string& name) {
    return mTextureManager ? mTextureManager->createTexture3D(unsigned(width), unsigned(height), unsigned(depth),
                                 unsigned(levels), format, flags, name)
                           : nullptr;
}

ITextureCube* PCDX8Renderer::createTextureCube(int edge, int levels, TextureFormat format, unsigned int flags,
    const std::string& name) {
    return mTextureManager ? mTextureManager->createTextureCube(unsigned(edge), unsigned(levels), format, flags, name)
                           : nullptr;
}

void PCDX8Renderer::preLoadTexture(ITexture* texture) {
    if (mTextureManager)
        mTextureManager->preLoadTexture(texture);
}

void PCDX8Renderer::enableCenteredMultiSampling(bool enable) {
    // The render state is the inverse of the argument: centred sampling means multisample
    // antialiasing is off. Without a device only the flag is kept.
    if (mDevice)
        mDevice->SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, enable ? FALSE : TRUE);
    mCenteredMultiSampling = enable;
}

bool PCDX8Renderer::devCaps(DWORD bits) const { return m_d3dCaps && m_d3dCaps->hasDevCaps(bits); }

// The member pointer picks the field and its type, so MaxPointSize comes back as a float and
// TextureCaps as a DWORD. Without a capability record the result is a zero of that type, which
// makes the queries below answer false or 0 and spares them a null check of their own.
template <class Field>
Field PCDX8Renderer::capsField(Field D3DCAPS8::*field) const {
    return m_d3dCaps ? m_d3dCaps->caps.*field : Field{};
}

namespace {

// True when at least one of the bits is set. The callers below pass a single bit each; a mask of
// several bits would not test for all of them.
bool has(DWORD caps, DWORD bits) { return (caps & bits) != 0; }

}  // namespace

bool PCDX8Renderer::getSupportsHWTnL() { return devCaps(0x10000); }
bool PCDX8Renderer::getSupportsNPatches() { return devCaps(0x1000000); }
bool PCDX8Renderer::getSupportsPureDevice() { return devCaps(0x100000); }
bool PCDX8Renderer::getSupportsQuinticRTPatches() { return devCaps(0x200000); }
bool PCDX8Renderer::getSupportsRTPatches() { return devCaps(0x400000); }
bool PCDX8Renderer::getSupportsLocalVidMem() { return devCaps(0x1000); }
bool PCDX8Renderer::getSupportsCubeMaps() { return has(capsField(&D3DCAPS8::TextureCaps), 0x800); }
bool PCDX8Renderer::getSupportsCubeMipMaps() { return has(capsField(&D3DCAPS8::TextureCaps), 0x10000); }
bool PCDX8Renderer::getSupportsVolumeTextures() { return has(capsField(&D3DCAPS8::TextureCaps), 0x2000); }
// A mask has meaning only with its own field: 0x20000 is linear mip filtering in TextureFilterCaps
// here, but full screen gamma in Caps2 further down.
bool PCDX8Renderer::getSupportsLinearMipFiltering() { return has(capsField(&D3DCAPS8::TextureFilterCaps), 0x20000); }
int PCDX8Renderer::getMaxTextureBlendStages() { return int(capsField(&D3DCAPS8::MaxTextureBlendStages)); }
int PCDX8Renderer::getMaxSimultaneousTextures() { return int(capsField(&D3DCAPS8::MaxSimultaneousTextures)); }
bool PCDX8Renderer::getSupportsDOT3() { return has(capsField(&D3DCAPS8::TextureOpCaps), 0x800000); }
bool PCDX8Renderer::getSupportsTSSTemp() { return has(capsField(&D3DCAPS8::PrimitiveMiscCaps), 0x400); }
bool PCDX8Renderer::getSupportsFSGamma() { return has(capsField(&D3DCAPS8::Caps2), 0x20000); }
bool PCDX8Renderer::getSupportsDirectionalLights() { return has(capsField(&D3DCAPS8::VertexProcessingCaps), 0x8); }
bool PCDX8Renderer::getSupportsLocalViewer() { return has(capsField(&D3DCAPS8::VertexProcessingCaps), 0x20); }
bool PCDX8Renderer::getSupportsMaterialSource() { return has(capsField(&D3DCAPS8::VertexProcessingCaps), 0x2); }
bool PCDX8Renderer::getSupportsPositionalLights() { return has(capsField(&D3DCAPS8::VertexProcessingCaps), 0x10); }
bool PCDX8Renderer::getSupportsTexGen() { return has(capsField(&D3DCAPS8::VertexProcessingCaps), 0x1); }
bool PCDX8Renderer::getSupportsTweening() { return has(capsField(&D3DCAPS8::VertexProcessingCaps), 0x40); }
float PCDX8Renderer::getSupportedMaxPointSize() { return capsField(&D3DCAPS8::MaxPointSize); }

unsigned int PCDX8Renderer::getSupportedVertexShaderVersion() {
    // Switching the programmable transform off hides the device's vertex shaders: the version
    // reads 0 whatever the hardware offers.
    if (!mHWProgrammableTransform)
        return 0;
    // Direct3D keeps a tag in the upper half and the version in the lower. The mask drops the tag
    // and the shift moves the version up: 0xFFFE0101 for version 1.1 becomes 0x0101, then
    // 0x01010000. Compare results in this form, not with the raw capability value.
    return (capsField(&D3DCAPS8::VertexShaderVersion) & 0xFFFFu) << 16;
}

unsigned int PCDX8Renderer::getSupportedMaxVertexShaderConstants() {
    // Does not look at the programmable transform switch, so it can be above 0 while the vertex
    // shader version reads 0.
    return capsField(&D3DCAPS8::MaxVertexShaderConst);
}

unsigned int PCDX8Renderer::getSupportedPixelShaderVersion() {
    // The same form as the vertex shader version, but with no switch in front of it: 0xFFFF0104
    // for version 1.4 becomes 0x01040000.
    return (capsField(&D3DCAPS8::PixelShaderVersion) & 0xFFFFu) << 16;
}

bool PCDX8Renderer::getNativeSupportTextureFormat(TextureFormat format) {
    // Without a texture manager no format counts as supported, so ask only after the start.
    return mTextureManager && mTextureManager->isTextureFormatSupported(format);
}

void PCDX8Renderer::setGlobalLodPercent(float percent) {
    // The check only reports. The value is stored in either case, so getGlobalLodPercent can
    // return a number outside 0 to 1.
    if (percent < 0.0f || percent > 1.0f)
        debugError() << "Cannot set lod percent above 1 or below 0";
    mLodPercent = percent;
}

TextureFormat PCDX8Renderer::getBackBufferFormat() const {
    // Translated from the present parameters and not from the back buffer surface, so it needs no
    // device.
    return getEngineFormatFromNativeFormat(m_d3dpp.BackBufferFormat);
}

D3DPRIMITIVETYPE PCDX8Renderer::getDX8PrimitiveType(BlockPrimitive kind) const {
    // Kinds 2 to 6 carry the same numbers as Direct3D's line lists up to triangle fans, so a cast
    // is enough: 4 becomes D3DPT_TRIANGLELIST. Other values, such as 0 or 7, become point lists.
    // Renumbering BlockPrimitive would break this without a compile error.
    return kind >= 2 && kind <= 6 ? D3DPRIMITIVETYPE(kind) : D3DPT_POINTLIST;
}

PCDX8VertexBlockMapper* PCDX8Renderer::createVertexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
    IDirect3DDevice8* device, unsigned int vertexFormat, unsigned int blockFormat) {
    // This and the three creators after it work from their arguments alone. The device used is the
    // one passed in, not mDevice, and no null check is made here.
    return makeDX8VertexBlockMapper(manager, cluster, device, vertexFormat, blockFormat);
}

PCDX8IndexBlockMapper* PCDX8Renderer::createIndexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
    IDirect3DDevice8* device, unsigned int indexFormat, unsigned int blockFormat) {
    return makeDX8IndexBlockMapper(manager, cluster, device, indexFormat, blockFormat);
}

IDX8VertexBlockImpl* PCDX8Renderer::createVertexBlock(DX8BlockManager* manager, unsigned int blockFormat,
    unsigned int vertexFormat, unsigned int vertexCount) {
    // Unlike the overload without a manager, which goes through mBlockManager, this one makes the
    // block itself for the manager it is given. Sending it back through mBlockManager would risk
    // the two calling each other in a circle.
    return makeDX8VertexBlock(manager, blockFormat, vertexFormat, vertexCount);
}

IDX8IndexBlockImpl* PCDX8Renderer::createIndexBlock(DX8BlockManager* manager, unsigned int blockFormat,
    IndexFormatFlags indexFormat, unsigned int indexCount) {
    return makeDX8IndexBlock(manager, blockFormat, indexFormat, indexCount);
}

}  // namespace quor::tal2::rend
