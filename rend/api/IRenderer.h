#pragma once
// The renderer as geometry and the tools meet it: named block clusters whose vertex and index blocks share
// buffers, the blocks themselves (filled through lock and unlock), drawing a bound block, the viewport, and
// the global level-of-detail settings.
#include "core/IBase.h"
#include "core/Vector.h"
#include "rend/api/RenderModes.h"
#include "rend/api/VideoMode.h"

#include <string>
#include <vector>

namespace quor::tal2::rend {

class IRenderView;
class ITexture;
class ITexture2D;
class IWin32Window;
struct SpriteInfo;

inline constexpr unsigned int IID_IRenderer = 500000;
inline constexpr unsigned int IID_IVertexBlock = 500001;
inline constexpr unsigned int IID_IIndexBlock = 500002;
inline constexpr unsigned int IID_IVertexShader = 500032;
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
    BF_SYSTEM_MEMORY_ONLY = 0x20,
};

// Index format 0: 16-bit indexes.
inline constexpr unsigned int kIndexFormat16 = 0;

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

protected:
    ~IIndexBlock() = default;
};

// A device vertex shader made from a program file and a vertex declaration.
class IVertexShader : public IBase {
public:
    static constexpr unsigned int IID = IID_IVertexShader;

protected:
    ~IVertexShader() = default;
};

class IRenderer : public IBase {
public:
    static constexpr unsigned int IID = IID_IRenderer;

    // Starts the device in the mode on the window; false when it cannot. close ends it (false on failure).
    virtual bool init(const VIDEOMODE& mode, IWin32Window* window) = 0;
    virtual bool close() = 0;
    // The mode the device runs in.
    virtual VIDEOMODE getVideoMode() = 0;
    // Presents the frame drawn.
    virtual void update() = 0;
    // Whether the device filters linearly between mip-map levels.
    virtual bool getSupportsLinearMipFiltering() = 0;

    // Opens the named cluster (reusing one of that name); blocks created until endBlockCluster share its
    // buffers and can be locked only after it ends.
    virtual void beginBlockCluster(const std::string& name, unsigned int vertexBytes, unsigned int indexBytes,
        const std::string& secondName) = 0;
    virtual void endBlockCluster() = 0;
    // The open global cluster's name; empty when none is open.
    virtual std::string getGlobalCluster() = 0;
    // A block with one reference for the caller, or null.
    virtual IVertexBlock* createVertexBlock(unsigned int blockFormat, unsigned int vertexFormat,
        unsigned int vertexCount) = 0;
    virtual IIndexBlock* createIndexBlock(unsigned int blockFormat, unsigned int indexFormat,
        unsigned int indexCount) = 0;
    // The current viewport in pixels.
    virtual void getViewport(unsigned int& x, unsigned int& y, unsigned int& width, unsigned int& height) = 0;
    virtual void setViewport(unsigned int x, unsigned int y, unsigned int width, unsigned int height) = 0;
    // Presenting waits for the display's vertical retrace while it is on.
    virtual bool getVSyncEnabled() = 0;
    virtual void setVSyncEnabled(bool on, bool force) = 0;
    // Binds the block to the vertex stream for the draws that follow.
    virtual void setVertexBlock(IVertexBlock* block, unsigned int stream) = 0;
    // Draws count vertices of the bound block from first as the primitive (0 and 0: the whole block).
    virtual void drawBlock(BlockPrimitive primitive, unsigned int first, unsigned int count) = 0;
    virtual float getGlobalLodPercent() = 0;
    virtual float getGlobalLodRadius() = 0;
    virtual float getGlobalLodRadiusScaleFactor() = 0;
    virtual void setGlobalLodPercent(float percent) = 0;
    // Distance factor of the sprites drawn next; -1 resets it.
    virtual void setDistanceFactor(float factor) = 0;
    // A shader with one reference for the caller, or null. The declaration lists vertex formats per stream.
    virtual IVertexShader* createVertexShader(const std::string& name,
        const std::vector<unsigned int>& declaration) = 0;
    // 0 when the device runs no vertex shaders.
    virtual unsigned int getSupportedVertexShaderVersion() = 0;
    virtual unsigned int getSupportedMaxVertexShaderConstants() = 0;
    virtual bool is16BitTexturesEnabled() = 0;

    // The index block the next indexed draw reads (offset 0 here).
    virtual void setIndexBlock(IIndexBlock* block, unsigned int offset) = 0;
    // primitiveCount primitives from index first of the set index block (0 and 0: all of them).
    virtual void drawIndexedBlock(int primitive, unsigned int first, unsigned int primitiveCount) = 0;
    // Makes the texture resident before its first use.
    virtual void preLoadTexture(ITexture* texture) = 0;
    // Whether the device takes that texture format (rend/api/ITexture2D.h) as it is.
    virtual bool getNativeSupportTextureFormat(unsigned int format) = 0;
    // The ATI chip family of the adapter (1 to 4), 0 for other or no hardware.
    virtual int getATIVersion() = 0;
    // What the device can draw: texture coordinate generation, cube maps, dot-product-3 blending.
    virtual bool getSupportsTexGen() = 0;
    virtual bool getSupportsCubeMaps() = 0;
    virtual bool getSupportsDOT3() = 0;
    // A device texture with one reference for the caller, or null.
    virtual ITexture2D* createTexture2D(unsigned int width, unsigned int height, unsigned int levels,
        unsigned int format, unsigned int flags, const std::string& name) = 0;
    // A one-level cube texture of that edge whose texels are the normalised half vectors between the light
    // vector and each direction, with one reference for the caller; null when the device refuses it.
    virtual ITexture* makeNormalizedHalfVectorCubeMap(unsigned int edge, unsigned int format, const Vec3& light,
        bool flag) = 0;
    // Refills such a cube texture for another light; lookup type 1 is the normalised half vector.
    virtual void calcCubeMap(ITexture* cube, unsigned int edge, const Vec3& light, bool flag, int lookupType) = 0;
    // The number of the frame being drawn.
    virtual unsigned int getFrame() = 0;
    // Sorts the sprite into the translucent bucket; with mode -1 its depth over the view distance picks the
    // bucket. The sprite must live until the frame is drawn.
    virtual void drawSprite(SpriteInfo* sprite, float viewDistance, float mode) = 0;

    // Render targets, for drawing into a texture. flags are the renderer's texture flags (0x28: a render
    // target with its depth buffer; 0x44: a lockable copy of one), given to createTexture2D. Objects come
    // with one reference.
    virtual ITexture* createDepthBuffer(unsigned int width, unsigned int height, unsigned int depthFormat,
        unsigned int multiSample, unsigned int flags) = 0;
    // The default depth buffer; no reference added.
    virtual ITexture* getDepthBuffer() = 0;
    // A null target selects the default one.
    virtual void setRenderTarget(ITexture* target, ITexture* depth) = 0;
    // flags 1 colour, 2 depth; colour in the device's form (red highest, alpha lowest).
    virtual void clearSurface(unsigned int flags, unsigned int colour, float depth, unsigned int stencil) = 0;
    // The pixels of a render target into a texture.
    virtual void copy(unsigned int sourceType, unsigned int destinationType, ITexture* source,
        ITexture* destination) = 0;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    // Draws the translucent list queued for the view (sprites, effects) back to front, and empties it.
    virtual void drawTranslucent(IRenderView* view) = 0;

protected:
    ~IRenderer() = default;
};

// The Direct3D 8 renderer's implementation side, as screenshots need it.
class IDX8RendererImpl : public IBase {
public:
    static constexpr unsigned int IID = IID_IDX8RendererImpl;

    // The texture format of the back buffer (rend/api/ITexture2D.h).
    virtual unsigned int getBackBufferFormat() = 0;

protected:
    ~IDX8RendererImpl() = default;
};

// The Direct3D 8 renderer's own operations; the null-device renderer does not answer it.
class IPCDX8Renderer : public IBase {
public:
    static constexpr unsigned int IID = IID_IPCDX8Renderer;

    // Makes the device's resources again after the device was lost.
    virtual void validateResources(bool recreate) = 0;

protected:
    ~IPCDX8Renderer() = default;
};

// Null while there is no renderer (always in the dedicated server).
extern IRenderer* renderer;
// The renderer's fog start and end (the translucent sprites' fog range).
extern Vec2 spriteFogRange;
// Whether sprites are fogged per vertex (their vertex shaders then compute the fog).
extern bool spriteVertexFogEnabled;
// When set, the renderer starts on its null device and never goes full screen (a program that draws nothing).
extern bool useNullDeviceRenderer;

}  // namespace quor::tal2::rend
