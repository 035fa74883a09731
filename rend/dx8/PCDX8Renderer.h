#pragma once
// The game's renderer over the Direct3D 8 device: it starts the device (adapter report, capabilities, video
// modes, device creation, back and depth buffer, managers), runs frames and draw calls on it, files the
// translucent items for the sorter, and answers the device side its blocks and textures use. Made by class
// id CID_RendererPCDX8; the owner calls close before the last release.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "platform/mac/D3D8Types.h"
#include "rend/api/IRenderer.h"
#include "rend/api/Sprite.h"
#include "rend/dx8/PCDX8RenderStats.h"

#include <memory>
#include <string>
#include <vector>

class IDirect3D8;
class IDirect3DSurface8;

namespace quor::tal2::rend {

class DX8BlockManager;
class DX8ShaderManager;
class PCDX8TextureManager;
class TranslucentBucketDB;
struct PCDX8Caps;

class PCDX8Renderer final : public RefCounted<IRenderer, IDX8RendererImpl, IPCDX8Renderer> {
public:
    PCDX8Renderer();

    IBase* queryInterface(unsigned int iid) override;

    bool init(const VIDEOMODE& mode, IWindow* window) override;
    bool close() override;
    void beginBlockCluster(const std::string& name, unsigned int staticVertexBytes, unsigned int staticIndexBytes,
        const std::string& second) override;
    void endBlockCluster() override;
    IVertexBlock* createVertexBlock(unsigned int blockFormat, unsigned int vertexFormat,
        unsigned int vertexCount) override;
    IIndexBlock* createIndexBlock(unsigned int blockFormat, IndexFormatFlags indexFormat,
        unsigned int indexCount) override;
    // The device shader manager is not made yet: no shaders.
    // Through the device shader manager, which shares shaders by name; null before init and after close.
    IVertexShader* createVertexShader(const std::string& fileName, const std::vector<unsigned int>& formats) override;
    IPixelShader* createPixelShader(const std::string& fileName) override;
    bool setVideoMode(const VIDEOMODE& mode) override;
    VIDEOMODE* getVideoMode() override;
    const VIDEOMODE* getVideoModes() const override { return mVideoModes.get(); }
    int getNumVideoModes() override { return mNumVideoModes; }
    void setViewport(unsigned int x, unsigned int y, unsigned int width, unsigned int height) override;
    void getViewport(unsigned int& x, unsigned int& y, unsigned int& width, unsigned int& height) override;
    void setDepthRange(float minZ, float maxZ) override;
    void getDepthRange(float& maxZ, float& minZ) override;
    void beginFrame() override;
    void endFrame() override;
    void clearSurface(unsigned int flags, unsigned int colour, float depth, unsigned int stencil) override;
    void setRenderTarget(ITexture* colour, ITexture* depth) override;
    void getRenderTarget(ITexture** colour, ITexture** depth) override;
    void update() override;
    bool validate(unsigned int* passes) override;
    void setCurrentVertexShader(IVertexShader*) override {}
    IVertexShader* getCurrentVertexShader() override { return nullptr; }
    void setCurrentPixelShader(IPixelShader*) override {}
    IPixelShader* getCurrentPixelShader() override { return nullptr; }
    void setVertexBlock(IVertexBlock* block, unsigned int stream) override;
    void setIndexBlock(IIndexBlock* block, unsigned int baseVertex) override;
    bool reInit3DDevice() override;
    void drawBlock(BlockPrimitive kind, unsigned int startVertex, unsigned int primitiveCount) override;
    void drawIndexedBlock(BlockPrimitive kind, unsigned int startIndex, unsigned int primitiveCount) override;
    void draw(BlockPrimitive kind, unsigned int primitiveCount, unsigned long vertexFormat,
        const void* vertices) override;
    void drawSprite(SpriteInfo* sprite, float range, float depth) override;
    void drawTransparentTriangle(TriangleInfo* triangle, float range) override;
    void drawTransparentMaterial(MaterialInfo* material, float range) override;
    void drawTranslucent(IRenderView* view) override;
    ITexture2D* copyBackBuffer(int width, int height, RECT* rect, unsigned int flags) override;
    bool copy(RenderBufferType sourceKind, RenderBufferType targetKind, ITexture* source, ITexture* target) override;
    ITexture* createTexture(io::IStream* stream, const std::string& name) override;
    IBase* createTexturePalette(TexturePaletteEntries) override { return nullptr; }
    ITexture2D* createDepthBuffer(int width, int height, TextureFormat format, MultiSampleMode multiSample,
        unsigned int flags, ITexture2D* share) override;
    ITexture2D* createTexture2D(int width, int height, int levels, TextureFormat format, unsigned int flags,
        const std::string& name, ITexture2D* share) override;
    ITexture3D* createTexture3D(int width, int height, int depth, int levels, TextureFormat format, unsigned int flags,
        const std::string& name) override;
    ITextureCube* createTextureCube(int edge, int levels, TextureFormat format, unsigned int flags,
        const std::string& name) override;
    ITexture* getDepthBuffer() override { return mDepthBuffer; }
    void preLoadTexture(ITexture* texture) override;
    void enableCenteredMultiSampling(bool enable) override;
    bool isMultiSamplingCentered() override { return mCenteredMultiSampling; }
    void setMultiSampleMode(MultiSampleMode) override {}
    MultiSampleMode getMultiSampleMode() override { return mMultiSampleMode; }
    void setMultiSamplePrefilter(MultiSampleMode) override {}
    MultiSampleMode getMultiSamplePrefilter() override { return MSMPrefilterDefault; }

    bool getSupportsHWTnL() override;
    bool getSupportsNPatches() override;
    bool getSupportsPureDevice() override;
    bool getSupportsQuinticRTPatches() override;
    bool getSupportsRTPatches() override;
    bool getSupportsLocalVidMem() override;
    bool getSupportsCubeMaps() override;
    bool getSupportsCubeMipMaps() override;
    bool getSupportsVolumeTextures() override;
    bool getSupportsLinearMipFiltering() override;
    int getMaxTextureBlendStages() override;
    int getMaxSimultaneousTextures() override;
    bool getSupportsDOT3() override;
    bool getSupportsTSSTemp() override;
    bool getSupportsFSGamma() override;
    bool getSupportsDirectionalLights() override;
    bool getSupportsLocalViewer() override;
    bool getSupportsMaterialSource() override;
    bool getSupportsPositionalLights() override;
    bool getSupportsTexGen() override;
    bool getSupportsTweening() override;
    float getSupportedMaxPointSize() override;
    unsigned int getSupportedVertexShaderVersion() override;
    unsigned int getSupportedMaxVertexShaderConstants() override;
    unsigned int getSupportedPixelShaderVersion() override;
    bool getNativeSupportTextureFormat(TextureFormat format) override;

    int getFlushCount() override { return mFlushCount; }
    bool setGammaFactor(float) override { return false; }
    int getFrame() override { return mFramesEnded; }
    bool isFrameInProgress() override { return mFrameNesting != 0; }
    void enableCompressedTextures(bool enable) override { mCompressedTextures = enable; }
    bool isCompressedTexturesEnabled() const override { return mCompressedTextures; }
    void enable16BitTextures(bool enable) override { m16BitTextures = enable; }
    bool is16BitTexturesEnabled() const override { return m16BitTextures; }
    void setDeviceBehaviour(DeviceBehaviourMode mode) override { mDeviceBehaviour = mode; }
    DeviceBehaviourMode getDeviceBehaviour() const override { return mDeviceBehaviour; }
    void setVSyncEnabled(bool enable, bool force) override;
    bool getVSyncEnabled() override;
    void setNumBackbuffers(unsigned int count) override;
    unsigned int getNumBackbuffers() override { return m_d3dpp.BackBufferCount; }
    void setHWProgramableTransformEnabled(bool enable) override { mHWProgrammableTransform = enable; }
    bool getHWProgramableTransformEnabled() override { return mHWProgrammableTransform; }
    void setGlobalLodPercent(float percent) override;
    float getGlobalLodPercent() override { return mLodPercent; }
    void setDistanceFactor(float factor) override { mDistanceFactor = factor; }
    float getDistanceFactor() override { return mDistanceFactor; }
    void setGlobalLodRadius(float radius) override { mLodRadius = radius; }
    float getGlobalLodRadius() override { return mLodRadius; }
    void setGlobalLodRadiusScaleFactor(float factor) override { mLodRadiusScaleFactor = factor; }
    float getGlobalLodRadiusScaleFactor() override { return mLodRadiusScaleFactor; }
    void beginGlobalCluster(const std::string&) override {}
    void endGlobalCluster() override {}
    const std::string& getGlobalCluster() override { return mGlobalCluster; }
    unsigned int getGlobalStaticVertexBufferNumBytes() override { return 0; }
    void setDrawEnable(bool enable) override { mDrawEnable = enable; }
    bool getDrawEnable() override { return mDrawEnable; }
    bool validateResources(bool restore) override;

    IDirect3DDevice8* getDX8Device() override { return mDevice; }
    D3DFORMAT getBackBufferNativeFormat() const override { return m_d3dpp.BackBufferFormat; }
    TextureFormat getBackBufferFormat() const override;
    D3DPRIMITIVETYPE getDX8PrimitiveType(BlockPrimitive kind) const override;
    void setTexturesUsedSize(int bytes) override { mStats.addTexturesUsedSize(bytes); }
    void addTextureSwitch(IDirect3DBaseTexture8*) override { mStats.addTextureSwitch(); }
    PCDX8VertexBlockMapper* createVertexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
        IDirect3DDevice8* device, unsigned int vertexFormat, unsigned int blockFormat) override;
    PCDX8IndexBlockMapper* createIndexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
        IDirect3DDevice8* device, unsigned int indexFormat, unsigned int blockFormat) override;
    IDX8VertexBlockImpl* createVertexBlock(DX8BlockManager* manager, unsigned int blockFormat,
        unsigned int vertexFormat, unsigned int vertexCount) override;
    IDX8IndexBlockImpl* createIndexBlock(DX8BlockManager* manager, unsigned int blockFormat,
        IndexFormatFlags indexFormat, unsigned int indexCount) override;
    ITextureDebugInfo* getTextureDebugInfo() override { return nullptr; }
    unsigned int getDX8ClearFlags(unsigned int flags) const { return flags & 7u; }
    // The blocks' buffers depend on the processing mode: the bound ones are bound again.
    void setSoftwareVertexProcessing(bool on) override;

    // What the statistics read.
    DX8BlockManager* blockManager() const { return mBlockManager.get(); }
    const D3DPRESENT_PARAMETERS& presentParameters() const { return m_d3dpp; }
    const PCDX8Caps* caps() const { return m_d3dCaps.get(); }
    bool isInitialising() const { return mInitialising; }

private:
    ~PCDX8Renderer() override;

    // The start-up steps; each answers whether it succeeded.
    bool createDirect3D();
    void logAdapter(unsigned int index);
    bool get3DCaps();
    bool enumerateStoreDisplayModes();
    int findVideoModeIndex(const VIDEOMODE& mode);
    // The entry a start takes for the asked mode: the listed one, else in full screen the nearest listed
    // size of at least 640 x 480, else a window of the asked size where it fits on the desktop; -1 for none.
    int startVideoModeIndex(const VIDEOMODE& mode);
    int nearestVideoModeIndex(const VIDEOMODE& mode) const;
    // A window of the mode's size, added to the list when it is not there; -1 when it does not fit.
    int windowVideoModeIndex(const VIDEOMODE& mode);
    bool applyVideoMode(int index);
    bool create3DDevice(const VIDEOMODE& mode);
    // The device in list entry index, with the retries of the device behaviour and the refresh rate.
    bool createDeviceInMode(int index);
    bool createDevice(DWORD flags);
    void logPresentParameters();
    bool createBackAndDepthBuffer();
    void createTranslucentSorter();
    void releaseDevice();
    void releaseResources();
    // Resets the device (waiting a lost one out, for a while) and makes the resources again.
    bool restoreResources();
    static void logResetError(HRESULT result);
    // The device vertex shader of a draw from its vertex format handle.
    void chooseVertexShader(unsigned int handle);
    // A translucent item's bucket key from its distance over the range, written back as its depth.
    static float sortKey(SortInfo& item, float range);
    void fileTranslucent(SortInfo& item, SortKind kind, float range);
    // The capability record's field, false or 0 before the first start.
    bool devCaps(DWORD bits) const;
    template <class Field>
    Field capsField(Field D3DCAPS8::*field) const;

    IDirect3DSurface8* mBackBuffer = nullptr;
    XRenderStats mStats{*this};
    ITexture* mCurrentDepthTarget = nullptr;
    ITexture* mCurrentColourTarget = nullptr;
    int mFrameNesting = 0;
    bool mCenteredMultiSampling = false;
    MultiSampleMode mMultiSampleMode = MSMNone;
    IVertexBlock* mCurrentVertexBlock = nullptr;
    unsigned int mCurrentStream = 0;
    IIndexBlock* mCurrentIndexBlock = nullptr;
    unsigned int mBaseVertexIndex = 0;
    bool mHWProgrammableTransform = true;
    int mFramesEnded = 0, mFlushCount = 0;
    HWND mFocusWindow = nullptr;
    D3DVIEWPORT8 mViewport{};
    IDirect3D8* mDirect3D = nullptr;
    IDirect3DDevice8* mDevice = nullptr;
    ITexture* mDepthBuffer = nullptr;
    std::unique_ptr<VIDEOMODE[]> mVideoModes;
    int mNumVideoModes = 0;
    // The list's places: the adapter's modes and one for a window a start adds.
    int mVideoModeSpace = 0;
    int mCurrentVideoMode = 0;
    DWORD mVertexProcessing = 0;
    D3DPRESENT_PARAMETERS m_d3dpp{};
    std::unique_ptr<DX8BlockManager> mBlockManager;
    SmartPtr<DX8ShaderManager> mShaderManager;
    std::unique_ptr<PCDX8TextureManager> mTextureManager;
    std::unique_ptr<TranslucentBucketDB> mTranslucentSorter;
    std::vector<TriangleInfo*> mTriangles;
    std::vector<MaterialInfo*> mMaterials;
    std::unique_ptr<PCDX8Caps> m_d3dCaps;
    bool mCompressedTextures = true;
    bool m16BitTextures = false;
    DeviceBehaviourMode mDeviceBehaviour = DBMMixedVertexProcessing;
    float mLodPercent = 1.0f, mDistanceFactor = -1.0f, mLodRadius = 5.0f, mLodRadiusScaleFactor = 5.0f;
    std::string mGlobalCluster;
    bool mDrawEnable = true;
    bool mInitialising = true;
    // A change asks reInit3DDevice to restore at once; the guard keeps validateResources from re-entering.
    bool mModeChangePending = false;
    bool mValidating = false;
    // Released resources pause rendering until they are restored.
    bool mRenderingPaused = false;
    // The draw call's last vertex format and its native form; the first value is no vertex format.
    unsigned long mDrawVertexFormat = ~0ul;
    unsigned int mDrawVertexShader = 0, mDrawVertexStride = 0;
};

// How the restore waits for a lost device between its rounds (SleepEx, alertable).
extern DWORD (*resetWait)(DWORD milliseconds, BOOL alertable);

// The Direct3D 8 renderer last constructed; no reference is held.
extern PCDX8Renderer* rendererPCDX8;

}  // namespace quor::tal2::rend
