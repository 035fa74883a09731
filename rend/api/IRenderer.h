#pragma once
// The renderer every drawing reaches, in its slot order: device start and video modes, block clusters and
// their vertex and index blocks, shaders, frames and targets, draw calls and translucent filing, device
// textures, capabilities, level of detail; and the device side the renderer's own objects use.
#include "core/IBase.h"
#include "core/Vector.h"
#include "rend/api/IGPUShader.h"
#include "rend/api/RenderModes.h"
#include "rend/api/TextureFormat.h"
#include "rend/api/VideoMode.h"

#include <cstdint>
#include <string>
#include <vector>

// The Direct3D 8 types the device side names (platform/mac/D3D8.h).
class IDirect3DDevice8;
class IDirect3DBaseTexture8;
enum D3DFORMAT : unsigned int;
enum D3DPRIMITIVETYPE : unsigned int;
struct tagRECT;

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::rend {

class IRenderView;
class ITexture;
class ITexture2D;
class ITexture3D;
class ITextureCube;
class IWindow;
struct SpriteInfo;
struct TriangleInfo;
struct MaterialInfo;
class DX8BlockManager;
class IDX8BlockClusterImpl;
class IDX8VertexBlockImpl;
class IDX8IndexBlockImpl;
class PCDX8VertexBlockMapper;
class PCDX8IndexBlockMapper;
class ITextureDebugInfo;

using RECT = ::tagRECT;

inline constexpr unsigned int IID_IRenderer = 500000;
inline constexpr unsigned int IID_IVertexBlock = 500001;
inline constexpr unsigned int IID_IIndexBlock = 500002;
inline constexpr unsigned int IID_IVertexShader = 500032;
inline constexpr unsigned int IID_IPixelShader = 500033;
inline constexpr unsigned int IID_IPCDX8Renderer = 1100120;
inline constexpr unsigned int IID_IDX8RendererImpl = 1100000;
inline constexpr unsigned int IID_INullDRenderer = 1100121;
inline constexpr unsigned int CID_RendererPCDX8 = 510001;
inline constexpr unsigned int CID_RendererNullD = 47519321;

// Block format bits of vertex and index blocks.
enum BlockFormat : unsigned int {
    BF_STATIC = 1,
    BF_DYNAMIC = 2,
    BF_SEMISTATIC = 4,
    BF_NATIVE_SYSTEM_MEMORY = 8,
    BF_VERTEX_SHADER = 0x10,
    BF_SYSTEM_MEMORY_ONLY = 0x20,
};

// 16- or 32-bit indexes.
enum IndexFormatFlags : unsigned int { IndexFormat16 = 0, IndexFormat32 = 1 };

// Which buffer a copy reads or writes; the copy does not consult it.
using RenderBufferType = unsigned int;
// A palette's 256 entries as ARGB words.
using TexturePaletteEntries = const unsigned int*;

class IVertexBlock : public IBase {
public:
    static constexpr unsigned int IID = IID_IVertexBlock;

    // Writable memory for size bytes from offset (0 and 0: the whole block); false and null when the
    // block cannot be written now.
    virtual bool lock(void** data, unsigned int offset, unsigned int size) = 0;
    // Hands the bytes to the device; releaseEngineFormatData frees a staging copy.
    virtual bool unlock(bool releaseEngineFormatData) = 0;
    // Lock, copy size bytes (0: the whole block), unlock.
    virtual bool update(const void* source, unsigned int offset, unsigned int size) = 0;
    virtual unsigned int getVertexFormat() = 0;
    virtual unsigned int getBlockFormat() = 0;
    // Bytes per vertex, and of the whole block.
    virtual unsigned int getVertexStride() = 0;
    virtual unsigned int getSizeBytes() = 0;
    virtual unsigned int getNumVertices() = 0;

protected:
    ~IVertexBlock() = default;
};

class IIndexBlock : public IBase {
public:
    static constexpr unsigned int IID = IID_IIndexBlock;

    virtual bool lock(void** data, unsigned int offset, unsigned int size) = 0;
    virtual bool unlock() = 0;
    virtual bool update(const void* source, unsigned int offset, unsigned int size) = 0;
    virtual unsigned int getNumIndices() = 0;
    virtual unsigned int getSizeBytes() = 0;
    // 2 or 4 bytes.
    virtual unsigned int getIndexStride() = 0;
    virtual unsigned int getBlockFormat() = 0;
    // 0 for 16-bit indexes, 1 for 32-bit.
    virtual unsigned int getIndexFormat() = 0;

protected:
    ~IIndexBlock() = default;
};

// A device vertex shader made from a program file and a vertex declaration.
class IVertexShader : public IGPUShader {
public:
    static constexpr unsigned int IID = IID_IVertexShader;
    using BaseInterface = IGPUShader;

    // The vertex declaration's tokens, one stream after another, then the end token.
    virtual const std::vector<std::uint32_t>& getDeclaration() = 0;

protected:
    ~IVertexShader() = default;
};

// A device pixel shader made from a program file.
class IPixelShader : public IGPUShader {
public:
    static constexpr unsigned int IID = IID_IPixelShader;
    using BaseInterface = IGPUShader;

protected:
    ~IPixelShader() = default;
};

class IRenderer : public IBase {
public:
    static constexpr unsigned int IID = IID_IRenderer;

    // Starts the device in the mode on the window; false when it cannot. close ends it (false on failure).
    virtual bool init(const VIDEOMODE& mode, IWindow* window) = 0;
    virtual bool close() = 0;

    // Opens the named cluster (reusing one of that name); blocks created until endBlockCluster share its
    // buffers and can be locked only after it ends.
    virtual void beginBlockCluster(const std::string& name, unsigned int staticVertexBytes,
        unsigned int staticIndexBytes, const std::string& second) = 0;
    virtual void endBlockCluster() = 0;
    // A block with one reference for the caller, or null.
    virtual IVertexBlock* createVertexBlock(unsigned int blockFormat, unsigned int vertexFormat,
        unsigned int vertexCount) = 0;
    virtual IIndexBlock* createIndexBlock(unsigned int blockFormat, IndexFormatFlags indexFormat,
        unsigned int indexCount) = 0;
    // A shared shader with one reference for the caller, or null. The vector holds one vertex format per stream.
    virtual IVertexShader* createVertexShader(const std::string& fileName,
        const std::vector<unsigned int>& formats) = 0;
    virtual IPixelShader* createPixelShader(const std::string& fileName) = 0;

    // Video modes: the current one is an element of the list.
    virtual bool setVideoMode(const VIDEOMODE& mode) = 0;
    virtual VIDEOMODE* getVideoMode() = 0;
    virtual const VIDEOMODE* getVideoModes() const = 0;
    virtual int getNumVideoModes() = 0;

    // The viewport in pixels and its depth range; getDepthRange gives the maximum first.
    virtual void setViewport(unsigned int x, unsigned int y, unsigned int width, unsigned int height) = 0;
    virtual void getViewport(unsigned int& x, unsigned int& y, unsigned int& width, unsigned int& height) = 0;
    virtual void setDepthRange(float minZ, float maxZ) = 0;
    virtual void getDepthRange(float& maxZ, float& minZ) = 0;

    // Frames nest; the outermost endFrame closes one.
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    // flags: the ClearFlags; colour in the device's form (red highest, alpha lowest).
    virtual void clearSurface(unsigned int flags, unsigned int colour, float depth, unsigned int stencil) = 0;
    // Null targets select the back buffer and its depth buffer.
    virtual void setRenderTarget(ITexture* colour, ITexture* depth) = 0;
    virtual void getRenderTarget(ITexture** colour, ITexture** depth) = 0;
    // Presents the frame drawn and starts new frame statistics.
    virtual void update() = 0;
    // Whether the device can draw the current states; passes receives the passes it needs.
    virtual bool validate(unsigned int* passes) = 0;
    virtual void setCurrentVertexShader(IVertexShader* shader) = 0;
    virtual IVertexShader* getCurrentVertexShader() = 0;
    virtual void setCurrentPixelShader(IPixelShader* shader) = 0;
    virtual IPixelShader* getCurrentPixelShader() = 0;
    // Binds the block to the vertex stream for the draws that follow.
    virtual void setVertexBlock(IVertexBlock* block, unsigned int stream) = 0;
    // The index block the next indexed draw reads, its indexes counted from baseVertex.
    virtual void setIndexBlock(IIndexBlock* block, unsigned int baseVertex) = 0;
    // Releases and, after a mode change, restores the device's resources.
    virtual bool reInit3DDevice() = 0;

    // primitiveCount primitives of the bound block from startVertex (0 and 0: the whole block).
    virtual void drawBlock(BlockPrimitive kind, unsigned int startVertex, unsigned int primitiveCount) = 0;
    // primitiveCount primitives from index startIndex of the bound index block (0 and 0: all of them).
    virtual void drawIndexedBlock(BlockPrimitive kind, unsigned int startIndex, unsigned int primitiveCount) = 0;
    // Vertices the caller holds, in the engine vertex format.
    virtual void draw(BlockPrimitive kind, unsigned int primitiveCount, unsigned long vertexFormat,
        const void* vertices) = 0;
    // Translucent items, filed for drawing back to front by drawTranslucent; they must live until then.
    // With depth -1 a sprite's distance over the range picks its bucket.
    virtual void drawSprite(SpriteInfo* sprite, float range, float depth) = 0;
    virtual void drawTransparentTriangle(TriangleInfo* triangle, float range) = 0;
    virtual void drawTransparentMaterial(MaterialInfo* material, float range) = 0;
    virtual void drawTranslucent(IRenderView* view) = 0;

    // A new texture holding the back buffer (or the rectangle of it), with one reference for the caller.
    virtual ITexture2D* copyBackBuffer(int width, int height, RECT* rect, unsigned int flags) = 0;
    // One surface into another; null is the back buffer.
    virtual bool copy(RenderBufferType sourceKind, RenderBufferType targetKind, ITexture* source, ITexture* target) = 0;

    // Device textures, each with one reference for the caller, or null. flags are the device texture flags
    // (0x28: a render target with its depth buffer; 0x44: a lockable copy of one).
    virtual ITexture* createTexture(io::IStream* stream, const std::string& name) = 0;
    virtual IBase* createTexturePalette(TexturePaletteEntries entries) = 0;
    virtual ITexture2D* createDepthBuffer(int width, int height, TextureFormat format, MultiSampleMode multiSample,
        unsigned int flags, ITexture2D* share) = 0;
    virtual ITexture2D* createTexture2D(int width, int height, int levels, TextureFormat format, unsigned int flags,
        const std::string& name, ITexture2D* share) = 0;
    virtual ITexture3D* createTexture3D(int width, int height, int depth, int levels, TextureFormat format,
        unsigned int flags, const std::string& name) = 0;
    virtual ITextureCube* createTextureCube(int edge, int levels, TextureFormat format, unsigned int flags,
        const std::string& name) = 0;
    // The back buffer's depth texture; no reference added.
    virtual ITexture* getDepthBuffer() = 0;
    // Makes the texture resident before its first use.
    virtual void preLoadTexture(ITexture* texture) = 0;

    virtual void enableCenteredMultiSampling(bool enable) = 0;
    virtual bool isMultiSamplingCentered() = 0;
    virtual void setMultiSampleMode(MultiSampleMode mode) = 0;
    virtual MultiSampleMode getMultiSampleMode() = 0;
    virtual void setMultiSamplePrefilter(MultiSampleMode mode) = 0;
    virtual MultiSampleMode getMultiSamplePrefilter() = 0;

    // What the device can do.
    virtual bool getSupportsHWTnL() = 0;
    virtual bool getSupportsNPatches() = 0;
    virtual bool getSupportsPureDevice() = 0;
    virtual bool getSupportsQuinticRTPatches() = 0;
    virtual bool getSupportsRTPatches() = 0;
    virtual bool getSupportsLocalVidMem() = 0;
    virtual bool getSupportsCubeMaps() = 0;
    virtual bool getSupportsCubeMipMaps() = 0;
    virtual bool getSupportsVolumeTextures() = 0;
    virtual bool getSupportsLinearMipFiltering() = 0;
    virtual int getMaxTextureBlendStages() = 0;
    virtual int getMaxSimultaneousTextures() = 0;
    virtual bool getSupportsDOT3() = 0;
    virtual bool getSupportsTSSTemp() = 0;
    virtual bool getSupportsFSGamma() = 0;
    virtual bool getSupportsDirectionalLights() = 0;
    virtual bool getSupportsLocalViewer() = 0;
    virtual bool getSupportsMaterialSource() = 0;
    virtual bool getSupportsPositionalLights() = 0;
    virtual bool getSupportsTexGen() = 0;
    virtual bool getSupportsTweening() = 0;
    virtual float getSupportedMaxPointSize() = 0;
    // 0 when the device runs no vertex shaders.
    virtual unsigned int getSupportedVertexShaderVersion() = 0;
    virtual unsigned int getSupportedMaxVertexShaderConstants() = 0;
    virtual unsigned int getSupportedPixelShaderVersion() = 0;
    // Whether the device takes that texture format as it is.
    virtual bool getNativeSupportTextureFormat(TextureFormat format) = 0;

    virtual int getFlushCount() = 0;
    virtual bool setGammaFactor(float factor) = 0;
    // Frames ended since the start.
    virtual int getFrame() = 0;
    virtual bool isFrameInProgress() = 0;
    virtual void enableCompressedTextures(bool enable) = 0;
    virtual bool isCompressedTexturesEnabled() const = 0;
    virtual void enable16BitTextures(bool enable) = 0;
    virtual bool is16BitTexturesEnabled() const = 0;
    // The behaviour of the next device creation.
    virtual void setDeviceBehaviour(DeviceBehaviourMode mode) = 0;
    virtual DeviceBehaviourMode getDeviceBehaviour() const = 0;
    // Presenting waits for the display's vertical retrace while it is on.
    virtual void setVSyncEnabled(bool enable, bool force) = 0;
    virtual bool getVSyncEnabled() = 0;
    virtual void setNumBackbuffers(unsigned int count) = 0;
    virtual unsigned int getNumBackbuffers() = 0;
    virtual void setHWProgramableTransformEnabled(bool enable) = 0;
    virtual bool getHWProgramableTransformEnabled() = 0;

    // Level of detail: a percentage (0 to 1), the distance factor (-1 resets it), a radius and its scale.
    virtual void setGlobalLodPercent(float percent) = 0;
    virtual float getGlobalLodPercent() = 0;
    virtual void setDistanceFactor(float factor) = 0;
    virtual float getDistanceFactor() = 0;
    virtual void setGlobalLodRadius(float radius) = 0;
    virtual float getGlobalLodRadius() = 0;
    virtual void setGlobalLodRadiusScaleFactor(float factor) = 0;
    virtual float getGlobalLodRadiusScaleFactor() = 0;

    virtual void beginGlobalCluster(const std::string& name) = 0;
    virtual void endGlobalCluster() = 0;
    // The open global cluster's name; empty when none is open.
    virtual const std::string& getGlobalCluster() = 0;
    virtual unsigned int getGlobalStaticVertexBufferNumBytes() = 0;
    virtual void setDrawEnable(bool enable) = 0;
    virtual bool getDrawEnable() = 0;
    // Releases (false) or restores (true) the device's resources.
    virtual bool validateResources(bool restore) = 0;

protected:
    ~IRenderer() = default;
};

// The device side of a renderer, which blocks, block managers, textures and render states use.
class IDX8RendererImpl : public IBase {
public:
    static constexpr unsigned int IID = IID_IDX8RendererImpl;

    virtual IDirect3DDevice8* getDX8Device() = 0;
    virtual D3DFORMAT getBackBufferNativeFormat() const = 0;
    virtual TextureFormat getBackBufferFormat() const = 0;
    // 2 to 6 are themselves, everything else a point list.
    virtual D3DPRIMITIVETYPE getDX8PrimitiveType(BlockPrimitive kind) const = 0;
    // Adds to the texture bytes of this frame.
    virtual void setTexturesUsedSize(int bytes) = 0;
    virtual void addTextureSwitch(IDirect3DBaseTexture8* texture) = 0;
    virtual PCDX8VertexBlockMapper* createVertexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
        IDirect3DDevice8* device, unsigned int vertexFormat, unsigned int blockFormat) = 0;
    virtual PCDX8IndexBlockMapper* createIndexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
        IDirect3DDevice8* device, unsigned int indexFormat, unsigned int blockFormat) = 0;
    // A system-memory block when the block format has BF_SYSTEM_MEMORY_ONLY, else a device block.
    virtual IDX8VertexBlockImpl* createVertexBlock(DX8BlockManager* manager, unsigned int blockFormat,
        unsigned int vertexFormat, unsigned int vertexCount) = 0;
    virtual IDX8IndexBlockImpl* createIndexBlock(DX8BlockManager* manager, unsigned int blockFormat,
        IndexFormatFlags indexFormat, unsigned int indexCount) = 0;
    virtual ITextureDebugInfo* getTextureDebugInfo() = 0;

protected:
    ~IDX8RendererImpl() = default;
};

// The Direct3D 8 renderer itself; the null-device renderer does not answer it.
class IPCDX8Renderer : public IBase {
public:
    static constexpr unsigned int IID = IID_IPCDX8Renderer;

    // Whether the device processes vertices in software (for vertex shaders it cannot run).
    virtual void setSoftwareVertexProcessing(bool on) = 0;

protected:
    ~IPCDX8Renderer() = default;
};

// Null while there is no renderer (always in the dedicated server).
extern IRenderer* renderer;
// The renderer's fog start and end (the translucent sprites' fog range).
extern Vec2 spriteFogRange;
// Whether sprites are fogged per vertex (their vertex shaders then compute the fog).
extern bool spriteVertexFogEnabled;
// Whether the renderer is between beginFrame and endFrame.
extern bool g_frameInProgess;
// When set, the renderer starts on its null device and never goes full screen (a program that draws nothing).
extern bool useNullDeviceRenderer;

// The renderer's current video mode; a default mode without a renderer or before it has one.
VIDEOMODE currentVideoMode();

}  // namespace quor::tal2::rend
