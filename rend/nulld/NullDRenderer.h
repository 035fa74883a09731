/*
 * Answers the renderer interface and the device-side interface with stored values, constants or
 * null, so callers written for a real device can run their usual paths. Creation requests go out
 * to the managers built by init; the block manager comes back through the device-side overloads
 * that take a manager pointer and gets null there. Settings with a member behind them read back as
 * written, while others are dropped and their getters stay fixed. The nested statistics share the
 * renderer's reference count, and update clears their per-frame counters, so those figures cover
 * the span between two updates.
 */
#pragma once
// The renderer without a graphics device: every slot of the renderer and of its device side answers, so that
// level loading, clusters, shaders and statistics keep running while nothing is drawn. It owns a texture
// manager that makes no textures; its statistics count only what the device side is told. The game runs on
// it in dedicated mode and for the folder-restore job. Made by class id CID_RendererNullD.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "rend/api/IRenderStats.h"
#include "rend/api/IRenderer.h"
#include "rend/dx8/BlockStatistics.h"

#include <memory>
#include <string>

namespace quor::tal2::rend {

// Forward declarations suffice for the smart pointer members as long as the constructor and
// destructor are defined where these types are complete, which is why neither is inline.
class NullDTextureManager;
class DX8BlockManager;
class DX8ShaderManager;

// One object with one count serves both interfaces. Its destructor is private, so outside code can
// neither delete it nor place it on the stack.
class NullDRenderer final : public RefCounted<IRenderer, IDX8RendererImpl> {
public:
    // The statistics inside the renderer, living as long as it: its counting forwards to the renderer.
    class XRenderStats final : public IRenderStats {
    public:
        // Keeps a reference to the owner, which is still under construction at this point; nothing
        // may be called on it here.
        explicit XRenderStats(NullDRenderer& owner) : mOwner(owner) {}
        int addRef() override { return mOwner.addRef(); }
        int release() override { return mOwner.release(); }
        // Forwarding keeps both sides consistent: asking the statistics for an interface gives the
        // same answer as asking the renderer.
        IBase* queryInterface(unsigned int iid) override { return mOwner.queryInterface(iid); }
        // Only remembered for getEnable; the counters below run whether it is on or off.
        void setEnable(bool enable) override { mEnabled = enable; }
        bool getEnable() override { return mEnabled; }
        // Stays 0, as do the triangle and used-texture counts: the draw calls are empty and
        // nothing else raises these counters.
        int getDrawCount() override { return int(mDrawCount); }
        int getTrianglesDrawn() override { return int(mTrianglesDrawn); }
        int getTexturesUsed() override { return int(mTexturesUsed); }
        // Unlike the count above, this does move: it sums the bytes reported through
        // setTexturesUsedSize since the last update.
        int getTexturesUsedSize() override { return int(mTexturesUsedSize); }
        int getTexturesLoaded() override;
        int getTexturesLoadedSize() override;
        int getTextureSwitches() override { return int(mTextureSwitches); }
        // This and the other block figures hand blocks() a pointer to the matching BlockStatistics
        // getter, so the test for a block manager sits in one place. A new figure should go the
        // same way.
        int getAllocSizeBytesStaticVertexBlocks() override {
            return blocks(&BlockStatistics::getAllocSizeBytesStaticVertexBlocks);
        }
        int getAllocSizeBytesSemiStaticVertexBlocks() override {
            return blocks(&BlockStatistics::getAllocSizeBytesSemiStaticVertexBlocks);
        }
        int getAllocSizeBytesDynamicVertexBlocks() override {
            return blocks(&BlockStatistics::getAllocSizeBytesDynamicVertexBlocks);
        }
        int getAllocSizeBytesSysmemVertexBlocks() override {
            return blocks(&BlockStatistics::getAllocSizeBytesSysmemVertexBlocks);
        }
        int getAllocSizeBytesStaticIndexBlocks() override {
            return blocks(&BlockStatistics::getAllocSizeBytesStaticIndexBlocks);
        }
        int getAllocSizeBytesSemiStaticIndexBlocks() override {
            return blocks(&BlockStatistics::getAllocSizeBytesSemiStaticIndexBlocks);
        }
        int getAllocSizeBytesDynamicIndexBlocks() override {
            return blocks(&BlockStatistics::getAllocSizeBytesDynamicIndexBlocks);
        }
        int getAllocSizeBytesSysmemIndexBlocks() override {
            return blocks(&BlockStatistics::getAllocSizeBytesSysmemIndexBlocks);
        }
        int getAllocSizeFrameBuffers() override;
        int getNumStaticVertexBuffers() override { return blocks(&BlockStatistics::getNumStaticVertexBuffers); }
        int getNumDynamicVertexBuffers() override { return blocks(&BlockStatistics::getNumDynamicVertexBuffers); }
        int getNumStaticVertexBlocks() override { return blocks(&BlockStatistics::getNumStaticVertexBlocks); }
        int getNumSemiStaticVertexBlocks() override { return blocks(&BlockStatistics::getNumSemiStaticVertexBlocks); }
        int getNumDynamicVertexBlocks() override { return blocks(&BlockStatistics::getNumDynamicVertexBlocks); }
        int getNumStaticIndexBlocks() override { return blocks(&BlockStatistics::getNumStaticIndexBlocks); }
        int getNumSemiStaticIndexBlocks() override { return blocks(&BlockStatistics::getNumSemiStaticIndexBlocks); }
        int getNumDynamicIndexBlocks() override { return blocks(&BlockStatistics::getNumDynamicIndexBlocks); }
        int getNumStaticIndexBuffers() override { return blocks(&BlockStatistics::getNumStaticIndexBuffers); }
        int getNumDynamicIndexBuffers() override { return blocks(&BlockStatistics::getNumDynamicIndexBuffers); }
        int getAvailableTextureVideoMemory() override { return 0; }
        int getGPUBound() override { return -1; }
        int getCPUBound() override { return -1; }

        // Not owned. init sets it after creating the manager, and close clears it before
        // destroying the manager.
        void setTextureManager(NullDTextureManager* textures) { mTextures = textures; }
        // The sum is unsigned and wraps, so a negative size subtracts: 300 followed by -100 leaves
        // 200.
        void addTexturesUsedSize(int bytes) { mTexturesUsedSize += unsigned(bytes); }
        void addTextureSwitch() { ++mTextureSwitches; }
        // The counters of one frame.
        void clearFrame() { mDrawCount = mTrianglesDrawn = mTexturesUsed = mTexturesUsedSize = mTextureSwitches = 0; }

    private:
        // A figure of the renderer's block manager; 0 before init and after close.
        int blocks(int (BlockStatistics::*figure)() const) const;

        // Valid for the whole life of this object, since the statistics are a member of the
        // renderer they refer to.
        NullDRenderer& mOwner;
        NullDTextureManager* mTextures = nullptr;
        bool mEnabled = true;
        // Unsigned counters, converted to int by the getters; clearFrame zeroes all five together,
        // so a new per-frame counter belongs there as well.
        unsigned int mDrawCount = 0, mTrianglesDrawn = 0, mTexturesUsed = 0, mTexturesUsedSize = 0,
                     mTextureSwitches = 0;
    };

    NullDRenderer();

    // Also reached through the statistics object, so it must not forward statistics requests back
    // to that object, or the two would call each other without end.
    IBase* queryInterface(unsigned int iid) override;

    // Sets up the managers that the creation calls need; until it has run, those calls return
    // null.
    bool init(const VIDEOMODE& mode, IWindow* window) override;
    bool close() override;
    // Blocks and shaders belong to the block and device shader managers, which need a device here: none is
    // made.
    // The block manager's, which asks this renderer's device side for blocks: none are made.
    void beginBlockCluster(const std::string& name, unsigned int vertexBytes, unsigned int indexBytes,
        const std::string& second) override;
    // Does nothing when no block manager exists, just as beginBlockCluster does, so a pair of
    // calls outside init and close has no effect.
    void endBlockCluster() override;
    IVertexBlock* createVertexBlock(unsigned int blockFormat, unsigned int vertexFormat, unsigned int count) override;
    IIndexBlock* createIndexBlock(unsigned int blockFormat, IndexFormatFlags indexFormat, unsigned int count) override;
    // Through the device shader manager, which has no device here; null before init and after close.
    IVertexShader* createVertexShader(const std::string& fileName, const std::vector<unsigned int>& formats) override;
    IPixelShader* createPixelShader(const std::string& fileName) override;
    // Accepts any mode but stores none, so getVideoMode keeps answering zeros afterwards.
    bool setVideoMode(const VIDEOMODE&) override { return true; }
    // One mode of zeros, shared by every null renderer.
    VIDEOMODE* getVideoMode() override;
    // Null goes with the count of 0 below: a loop over the modes runs no step and never reads the
    // pointer.
    const VIDEOMODE* getVideoModes() const override { return nullptr; }
    int getNumVideoModes() override { return 0; }
    void setViewport(unsigned int x, unsigned int y, unsigned int width, unsigned int height) override;
    void getViewport(unsigned int& x, unsigned int& y, unsigned int& width, unsigned int& height) override;
    void setDepthRange(float minZ, float maxZ) override;
    void getDepthRange(float& maxZ, float& minZ) override;
    // Does not mark a frame as begun, so isFrameInProgress stays false and getFrame stays 0
    // between this and endFrame.
    void beginFrame() override {}
    void endFrame() override {}
    void clearSurface(unsigned int, unsigned int, float, unsigned int) override {}
    // The targets are dropped, so getRenderTarget yields null afterwards. Code that saves and
    // restores targets around a pass gets null back and passes null in again.
    void setRenderTarget(ITexture*, ITexture*) override {}
    void getRenderTarget(ITexture** colour, ITexture** depth) override;
    // The per-frame counters are cleared here and not in beginFrame, so read them before calling
    // update.
    void update() override { mStats.clearFrame(); }
    // Reports success without writing through the pointer; a caller that reads its variable
    // afterwards must have set it beforehand.
    bool validate(unsigned int*) override { return true; }
    // Set and get do not round-trip for shaders: whatever is set here, the getters return null.
    void setCurrentVertexShader(IVertexShader*) override {}
    IVertexShader* getCurrentVertexShader() override { return nullptr; }
    void setCurrentPixelShader(IPixelShader*) override {}
    IPixelShader* getCurrentPixelShader() override { return nullptr; }
    void setVertexBlock(IVertexBlock*, unsigned int) override {}
    void setIndexBlock(IIndexBlock*, unsigned int) override {}
    bool reInit3DDevice() override { return true; }
    // Takes part in no statistic either, so the draw and triangle counts do not show how often the
    // game asked to draw.
    void drawBlock(BlockPrimitive, unsigned int, unsigned int) override {}
    void drawIndexedBlock(BlockPrimitive, unsigned int, unsigned int) override {}
    void draw(BlockPrimitive, unsigned int, unsigned long, const void*) override {}
    void drawSprite(SpriteInfo*, float, float) override {}
    void drawTransparentTriangle(TriangleInfo*, float) override {}
    void drawTransparentMaterial(MaterialInfo*, float) override {}
    void drawTranslucent(IRenderView*) override {}
    ITexture2D* copyBackBuffer(int, int, RECT*, unsigned int) override { return nullptr; }
    // False because nothing is copied; the destination texture is left untouched.
    bool copy(RenderBufferType, RenderBufferType, ITexture*, ITexture*) override { return false; }
    ITexture* createTexture(io::IStream* stream, const std::string& name) override;
    IBase* createTexturePalette(TexturePaletteEntries) override { return nullptr; }
    // Goes to the texture manager like the other texture creators; a null result is the normal
    // case here and not a sign of a missing init.
    ITexture2D* createDepthBuffer(int width, int height, TextureFormat format, MultiSampleMode multiSample,
        unsigned int flags, ITexture2D* share) override;
    ITexture2D* createTexture2D(int width, int height, int levels, TextureFormat format, unsigned int flags,
        const std::string& name, ITexture2D* share) override;
    ITexture3D* createTexture3D(int width, int height, int depth, int levels, TextureFormat format, unsigned int flags,
        const std::string& name) override;
    ITextureCube* createTextureCube(int edge, int levels, TextureFormat format, unsigned int flags,
        const std::string& name) override;
    ITexture* getDepthBuffer() override { return nullptr; }
    void preLoadTexture(ITexture* texture) override;
    void enableCenteredMultiSampling(bool enable) override { mCenteredMultiSampling = enable; }
    bool isMultiSamplingCentered() override { return mCenteredMultiSampling; }
    // The mode is not kept: getMultiSampleMode goes on returning MSMNone, and the prefilter getter
    // its default.
    void setMultiSampleMode(MultiSampleMode) override {}
    MultiSampleMode getMultiSampleMode() override { return mMultiSampleMode; }
    void setMultiSamplePrefilter(MultiSampleMode) override {}
    MultiSampleMode getMultiSamplePrefilter() override { return MSMPrefilterDefault; }

    // The capabilities of a capable device, fixed.
    bool getSupportsHWTnL() override { return true; }
    // The answers are constants and do not depend on init, so they can be asked for at any time.
    bool getSupportsNPatches() override { return false; }
    bool getSupportsPureDevice() override { return true; }
    bool getSupportsQuinticRTPatches() override { return true; }
    bool getSupportsRTPatches() override { return true; }
    bool getSupportsLocalVidMem() override { return true; }
    bool getSupportsCubeMaps() override { return true; }
    bool getSupportsCubeMipMaps() override { return true; }
    bool getSupportsVolumeTextures() override { return true; }
    bool getSupportsLinearMipFiltering() override { return false; }
    // Stages and textures are separate limits: four blend stages, but two textures at once.
    int getMaxTextureBlendStages() override { return 4; }
    int getMaxSimultaneousTextures() override { return 2; }
    bool getSupportsDOT3() override { return false; }
    bool getSupportsTSSTemp() override { return false; }
    bool getSupportsFSGamma() override { return false; }
    bool getSupportsDirectionalLights() override { return true; }
    bool getSupportsLocalViewer() override { return true; }
    bool getSupportsMaterialSource() override { return true; }
    bool getSupportsPositionalLights() override { return true; }
    bool getSupportsTexGen() override { return true; }
    bool getSupportsTweening() override { return true; }
    float getSupportedMaxPointSize() override { return 10000.0f; }
    // Version 0 lies below any real shader version, so a check for a minimum version fails here
    // even though 512 constants are reported below.
    unsigned int getSupportedVertexShaderVersion() override { return 0; }
    unsigned int getSupportedMaxVertexShaderConstants() override { return 512; }
    unsigned int getSupportedPixelShaderVersion() override { return 0; }
    bool getNativeSupportTextureFormat(TextureFormat) override { return true; }

    int getFlushCount() override { return int(mFlushCount); }
    // False tells the caller that the factor was not applied.
    bool setGammaFactor(float) override { return false; }
    int getFrame() override { return int(mFrame); }
    bool isFrameInProgress() override { return mFrameInProgress; }
    // This flag, the 16-bit flag and the device behaviour are kept for their getters; no other
    // method of this class acts on them.
    void enableCompressedTextures(bool enable) override { mCompressedTextures = enable; }
    bool isCompressedTexturesEnabled() const override { return mCompressedTextures; }
    void enable16BitTextures(bool enable) override { m16BitTextures = enable; }
    bool is16BitTexturesEnabled() const override { return m16BitTextures; }
    void setDeviceBehaviour(DeviceBehaviourMode mode) override { mDeviceBehaviour = mode; }
    DeviceBehaviourMode getDeviceBehaviour() const override { return mDeviceBehaviour; }
    void setVSyncEnabled(bool, bool) override {}
    bool getVSyncEnabled() override { return false; }
    // The number is dropped and the getter stays at 0, which the frame buffer figure takes as a
    // single buffer when this is the global renderer.
    void setNumBackbuffers(unsigned int) override {}
    unsigned int getNumBackbuffers() override { return 0; }
    void setHWProgramableTransformEnabled(bool enable) override { mHWProgrammableTransform = enable; }
    bool getHWProgramableTransformEnabled() override { return mHWProgrammableTransform; }
    // Logs a percentage outside 0 to 1, and keeps it all the same.
    void setGlobalLodPercent(float percent) override;
    float getGlobalLodPercent() override { return mLodPercent; }
    // The distance factor and both radius settings are stored without a range check and come back
    // exactly as given.
    void setDistanceFactor(float factor) override { mDistanceFactor = factor; }
    float getDistanceFactor() override { return mDistanceFactor; }
    void setGlobalLodRadius(float radius) override { mLodRadius = radius; }
    float getGlobalLodRadius() override { return mLodRadius; }
    void setGlobalLodRadiusScaleFactor(float factor) override { mLodRadiusScaleFactor = factor; }
    float getGlobalLodRadiusScaleFactor() override { return mLodRadiusScaleFactor; }
    // Names the cluster and reads its buffer sizes from "allocationdata.dat" in the running script's folder.
    void beginGlobalCluster(const std::string& name) override;
    void endGlobalCluster() override;
    // Returns a reference to the member, so its text changes with the next beginGlobalCluster or
    // endGlobalCluster; copy it to keep the name.
    const std::string& getGlobalCluster() override { return mGlobalCluster; }
    unsigned int getGlobalStaticVertexBufferNumBytes() override { return mGlobalStaticVertexBytes; }
    // Reads back as set, but has no bearing on drawing, which does nothing either way.
    void setDrawEnable(bool enable) override { mDrawEnable = enable; }
    bool getDrawEnable() override { return mDrawEnable; }
    bool validateResources(bool) override { return true; }

    // Null for the whole life of the renderer, also after init, so code that takes the device from
    // here must test it before use.
    IDirect3DDevice8* getDX8Device() override { return nullptr; }
    D3DFORMAT getBackBufferNativeFormat() const override { return mBackBufferFormat; }
    TextureFormat getBackBufferFormat() const override;
    D3DPRIMITIVETYPE getDX8PrimitiveType(BlockPrimitive kind) const override;
    // Adds to the total in spite of its name: 100 and then 50 between two updates give 150.
    void setTexturesUsedSize(int bytes) override { mStats.addTexturesUsedSize(bytes); }
    // The texture is not looked at, so reporting the same one twice counts as two switches.
    void addTextureSwitch(IDirect3DBaseTexture8*) override { mStats.addTextureSwitch(); }
    // The mapper calls and the block overloads below are where a device would supply storage. They
    // return null, and the manager and cluster pointers passed in are neither kept nor released.
    PCDX8VertexBlockMapper* createVertexBlockMapper(DX8BlockManager*, IDX8BlockClusterImpl*, IDirect3DDevice8*,
        unsigned int, unsigned int) override {
        return nullptr;
    }
    PCDX8IndexBlockMapper* createIndexBlockMapper(DX8BlockManager*, IDX8BlockClusterImpl*, IDirect3DDevice8*,
        unsigned int, unsigned int) override {
        return nullptr;
    }
    // Told apart from the public createVertexBlock by the leading manager pointer. Calling the
    // manager again from here would loop, since the public overload is what leads to the manager.
    IDX8VertexBlockImpl* createVertexBlock(DX8BlockManager*, unsigned int, unsigned int, unsigned int) override {
        return nullptr;
    }
    IDX8IndexBlockImpl* createIndexBlock(DX8BlockManager*, unsigned int, IndexFormatFlags, unsigned int) override {
        return nullptr;
    }
    ITextureDebugInfo* getTextureDebugInfo() override { return nullptr; }
    // The device's clear flags (target 1, depth 2, stencil 4) of the engine's; other bits are dropped.
    unsigned int getDX8ClearFlags(unsigned int flags) const { return flags & 7u; }

    // The native window handle init was given; null without a window.
    void* getWindowHandle() const { return mWindowHandle; }
    // True from construction until the end of init; close does not set it again.
    bool isInitialising() const { return mInitialising; }

private:
    ~NullDRenderer() override;

    // The default is an empty area with depth 0 to 1, which is what the getters report until init
    // or a setter replaces it.
    struct Viewport {
        unsigned int x = 0, y = 0, width = 0, height = 0;
        float minZ = 0.0f, maxZ = 1.0f;
    };

    // Declared before the managers, so it is constructed first and destroyed last. Passing *this
    // this early works because the constructor only binds the reference.
    XRenderStats mStats{*this};
    bool mFrameInProgress = false;
    bool mCenteredMultiSampling = false;
    MultiSampleMode mMultiSampleMode = MSMNone;
    bool mHWProgrammableTransform = true;
    unsigned int mFrame = 0, mFlushCount = 0;
    void* mWindowHandle = nullptr;
    Viewport mViewport;
    // Members are destroyed in reverse order of declaration: shader, block, then texture manager.
    // That matches close, so keep the order of these three when adding members.
    std::unique_ptr<NullDTextureManager> mTextureManager;
    std::unique_ptr<DX8BlockManager> mBlockManager;
    SmartPtr<DX8ShaderManager> mShaderManager;
    D3DFORMAT mBackBufferFormat{};
    bool mCompressedTextures = true;
    bool m16BitTextures = false;
    DeviceBehaviourMode mDeviceBehaviour = DBMMixedVertexProcessing;
    // These defaults are what the getters return until a setter is called; init does not reset
    // them, so values set beforehand survive it.
    float mLodPercent = 1.0f, mDistanceFactor = -1.0f, mLodRadius = 5.0f, mLodRadiusScaleFactor = 5.0f;
    std::string mGlobalCluster;
    unsigned int mGlobalStaticVertexBytes = 0, mGlobalStaticIndexBytes = 0;
    bool mDrawEnable = true;
    bool mInitialising = true;
};

// The null renderer last constructed; no reference is held.
extern NullDRenderer* rendererNullD;

}  // namespace quor::tal2::rend
