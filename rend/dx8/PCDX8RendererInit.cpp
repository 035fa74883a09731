// The Direct3D 8 renderer's start and end: the Direct3D object and its adapter report, the capability
// record, the video mode list, device creation, the back and depth buffer, the managers; and close.
#include "core/Debug.h"
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"
#include "platform/mac/D3D8.h"
#include "platform/mac/D3D8Constants.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IWin32Window.h"
#include "rend/api/Sprite.h"
#include "rend/dx8/DX8AdapterRules.h"
#include "rend/dx8/DX8BlockManager.h"
#include "rend/dx8/DX8ShaderManager.h"
#include "rend/dx8/DX8TextureFormats.h"
#include "rend/dx8/DX8TextureImpl.h"
#include "rend/dx8/PCDX8Caps.h"
#include "rend/dx8/PCDX8Renderer.h"

#include "rend/dx8/DX8ShaderManager.h"
#include "rend/api/ITexture2D.h"
#include "rend/dx8/PCDX8TextureManager.h"
#include "rend/shader/TranslucentBucketDB.h"
#include "rend/states/States.h"

namespace quor::tal2::rend {

namespace {

Debug initLog() { return Debug(DebugType::Log, "PCDX8RendererInit"); }

// Driver versions pack four 16-bit parts into 64 bits. For 6.13.10.2100 word 1 holds 6 and 13 and
// word 0 holds 10 and 2100, so the high half of word 1 is 6 and the low half of word 0 is 2100.
unsigned int high16(DWORD word) { return (word >> 16) & 0xFFFFu; }
unsigned int low16(DWORD word) { return word & 0xFFFFu; }
DWORD driverWord(const D3DADAPTER_IDENTIFIER8& identifier, int index) {
    return DWORD(std::uint64_t(identifier.DriverVersion.QuadPart) >> (32 * index));
}

}  // namespace

// Runs every step even after one has failed, so the log shows all the trouble, and only then lets
// close() take down whatever was built. The order matters: the mode list needs the Direct3D
// object, the device needs the list, and the buffers need both the device and the texture manager.
bool PCDX8Renderer::init(const VIDEOMODE& mode, IWindow* window) {
    mInitialising = true;
    mFocusWindow = nullptr;
    if (window)
        if (auto* native = static_cast<IWin32Window*>(window->queryInterface(IID_IWin32Window)))
            mFocusWindow = static_cast<HWND>(native->getHandle());
    bool result = true;
    if (!createDirect3D()) {
        debugError() << "Failed to init Direct3D.\n";
        result = false;
    }
    // The call stands before && so that the capability record is made even when Direct3D failed;
    // later steps read it.
    result = get3DCaps() && result;
    // An empty list still leaves a window of the asked size (create3DDevice).
    enumerateStoreDisplayModes();
    if (!create3DDevice(mode)) {
        debugError() << "Failed to create 3d device.";
        result = false;
    }
    // Must exist before the buffers: createBackAndDepthBuffer makes its depth texture through it.
    mTextureManager = std::make_unique<PCDX8TextureManager>(this);
    mStats.setTextureManager(mTextureManager.get());
    // Without a device the start has failed already: the buffers need one.
    if (mDevice && !createBackAndDepthBuffer()) {
        debugError() << "Failed to create the back and depth buffers.";
        result = false;
    }
    // The size comes from the renderer's own mode entry, because the start may have taken another
    // mode than the one asked for. Without a list the viewport is 0 by 0.
    const VIDEOMODE* current = mVideoModes && mNumVideoModes > 0 ? getVideoMode() : nullptr;
    mViewport = D3DVIEWPORT8{0, 0, current ? current->width : 0, current ? current->height : 0, 0.0f, 1.0f};
    if (mDevice)
        mDevice->SetViewport(&mViewport);
    mBlockManager = std::make_unique<DX8BlockManager>(this);
    mShaderManager = SmartPtr<DX8ShaderManager>(new DX8ShaderManager());
    createTranslucentSorter();
    // Cleanup runs while mInitialising is still set, after the managers and record pools exist, so
    // close() handles a failed start like a finished one.
    if (!result)
        close();
    mInitialising = false;
    return result;
}

// Asks for interface version 220 first and for 120 when that is refused. Only a refusal of both is
// a failure.
bool PCDX8Renderer::createDirect3D() {
    mDirect3D = Direct3DCreate8(220);
    if (!mDirect3D)
        mDirect3D = Direct3DCreate8(120);
    if (!mDirect3D)
        return false;
    const UINT adapters = mDirect3D->GetAdapterCount();
    initLog() << "Number of adapters:" << adapters;
    for (UINT i = 0; i < adapters; ++i)
        logAdapter(i);
    return true;
}

// More than a report: for some adapters it also switches off mHWProgrammableTransform. It needs a
// live mDirect3D.
void PCDX8Renderer::logAdapter(unsigned int index) {
    // Value-initialised, so an adapter that fills nothing names no vendor.
    D3DADAPTER_IDENTIFIER8 identifier{};
    mDirect3D->GetAdapterIdentifier(index, 0, &identifier);
    const DWORD product = driverWord(identifier, 1), build = driverWord(identifier, 0);
    initLog() << "Adapter:" << index;
    initLog() << "Driver:" << identifier.Driver;
    initLog() << "Description:" << identifier.Description;
    initLog() << "Product:" << high16(product) << " Build:" << low16(build);
    initLog() << "DriverVersion:" << low16(product) << ":" << high16(build);
    initLog() << "VendorId:" << identifier.VendorId << " DeviceId:" << identifier.DeviceId
              << " Revision:" << identifier.Revision;
    if (isNVIDIA(identifier)) {
        // Compares the last part of the driver version alone: 2099 draws the warning, 2100 does
        // not. The start goes on either way.
        if (low16(build) < 2100) {
            initLog() << "Your NVidia Graphic card's (" << identifier.Description << ") driver version " << low16(build)
                      << " is fairly old, you might have performance issues or not be able to play "
                      << "Tarvos";
            initLog() << "If you have an internet connection, please download the latest driver for your operating "
                         "system from https://www.nvidia.com/drivers";
        }
        const int version = getNVidiaVersion(identifier);
        if (version == 9 || version == 8) {
            initLog() << (version == 9 ? "GeForce4 Go" : "GeForce4 MX")
                      << " detected. Disabling hardware accelerated vertex shaders.";
            mHWProgrammableTransform = false;
        }
    }
    D3DCAPS8 caps{};
    mDirect3D->GetDeviceCaps(index, D3DDEVTYPE_HAL, &caps);
    // Missing hardware transform is only logged here; createDeviceInMode reads the same capability
    // bit and picks software vertex processing itself.
    if (!(caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT)) {
        initLog() << "Your Graphic card " << identifier.Description
                  << " does not support Hardware Transform and Lighting (HTL)";
        initLog() << "You might experinence very low performance and even crashes, Please note that Tarvos only "
                     "officially supports cards that supports HTL";
    }
}

// The record is made once and kept by later calls. Without a Direct3D object it is built from
// zeroed capabilities, so m_d3dCaps can still be read afterwards.
bool PCDX8Renderer::get3DCaps() {
    if (m_d3dCaps)
        return true;
    D3DCAPS8 caps{};
    if (mDirect3D)
        mDirect3D->GetDeviceCaps(0, D3DDEVTYPE_HAL, &caps);
    m_d3dCaps = std::make_unique<PCDX8Caps>(caps);
    return true;
}

// Fills the present parameters from a list entry and makes that entry the current mode before any
// device exists. The index must lie within the list. False means that no depth format suited the
// back buffer.
bool PCDX8Renderer::applyVideoMode(int index) {
    const VIDEOMODE& entry = mVideoModes[std::size_t(index)];
    m_d3dpp.BackBufferWidth = entry.width;
    m_d3dpp.BackBufferHeight = entry.height;
    m_d3dpp.Windowed = entry.windowed;
    m_d3dpp.EnableAutoDepthStencil = TRUE;
    if (entry.windowed) {
        initLog() << "Windowed Mode";
        // Any depth other than 16 gets the 32-bit format in a window, and the refresh rate must be
        // 0 there because the desktop sets it.
        m_d3dpp.BackBufferFormat = entry.bitDepth == 16 ? D3DFMT_A1R5G5B5 : D3DFMT_A8R8G8B8;
        m_d3dpp.FullScreen_RefreshRateInHz = 0;
    } else {
        initLog() << "FullScreen Mode";
        // These three depths each set a format; another depth would leave the one from an earlier
        // call in place.
        if (entry.bitDepth == 16)
            m_d3dpp.BackBufferFormat = D3DFMT_R5G6B5;
        else if (entry.bitDepth == 24)
            m_d3dpp.BackBufferFormat = D3DFMT_R8G8B8;
        else if (entry.bitDepth == 32)
            m_d3dpp.BackBufferFormat = D3DFMT_A8R8G8B8;
        m_d3dpp.FullScreen_RefreshRateInHz = entry.refreshRate;
        m_d3dpp.FullScreen_PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    }
    m_d3dpp.BackBufferCount = 1;
    // With this swap effect the back buffer's contents are undefined after a present, so each
    // frame has to draw its picture anew.
    m_d3dpp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    m_d3dpp.hDeviceWindow = mFocusWindow;
    mCurrentVideoMode = index;
    struct DepthChoice {
        D3DFORMAT format;
        const char* record;
    };
    // Tried from the deepest down, and the first format the adapter accepts beside the chosen back
    // buffer format wins. If D32 is refused and D24S8 accepted, D16 is never asked about.
    for (const DepthChoice& choice : {DepthChoice{D3DFMT_D32, "32bit depth buffer"},
             DepthChoice{D3DFMT_D24S8, "24:8 bit depth buffer"}, DepthChoice{D3DFMT_D16, "16bit depth buffer"}})
        if (mDirect3D->CheckDeviceFormat(0, D3DDEVTYPE_HAL, m_d3dpp.BackBufferFormat, D3DUSAGE_DEPTHSTENCIL,
                D3DRTYPE_SURFACE, choice.format) == D3D_OK) {
            m_d3dpp.AutoDepthStencilFormat = choice.format;
            initLog() << choice.record;
            return true;
        }
    debugError() << "no depthbuffer supported by the videocard";
    return false;
}

// Every attempt goes through here with the present parameters as they stand, so a caller changes
// m_d3dpp before trying again. It needs a live mDirect3D.
bool PCDX8Renderer::createDevice(DWORD flags) {
    return mDirect3D->CreateDevice(0, D3DDEVTYPE_HAL, mFocusWindow, flags, &m_d3dpp, &mDevice) == D3D_OK && mDevice;
}

// Makes at most two rounds: the listed mode, then a window if that mode was full screen. A
// negative index means that no entry can be used.
bool PCDX8Renderer::create3DDevice(const VIDEOMODE& mode) {
    const int index = mDirect3D ? startVideoModeIndex(mode) : -1;
    if (index < 0) {
        debugError() << "Invalid videomode specified";
        return false;
    }
    if (createDeviceInMode(index))
        return true;
    // Full screen that the display refuses still leaves a window of the asked size.
    const int window = mVideoModes[std::size_t(index)].windowed ? -1 : windowVideoModeIndex(mode);
    if (window < 0) {
        debugError() << "3DDevice creation failed. Printing debug data.....";
        return false;
    }
    initLog() << "Full screen at " << mVideoModes[std::size_t(index)].width << " x "
              << mVideoModes[std::size_t(index)].height << " cannot start: starting in a " << mode.width << " x "
              << mode.height << " window";
    if (createDeviceInMode(window))
        return true;
    debugError() << "3DDevice creation failed. Printing debug data.....";
    return false;
}

// Works down a ladder until mDevice is set: a pure device where supported, then mixed processing,
// then the behaviour in force, and last the same with the default refresh rate.
bool PCDX8Renderer::createDeviceInMode(int index) {
    applyVideoMode(index);
    D3DCAPS8 caps{};
    mDirect3D->GetDeviceCaps(0, D3DDEVTYPE_HAL, &caps);
    mVertexProcessing = (caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT) ? D3DCREATE_HARDWARE_VERTEXPROCESSING
                                                                        : D3DCREATE_SOFTWARE_VERTEXPROCESSING;
    const bool hardware = mVertexProcessing == D3DCREATE_HARDWARE_VERTEXPROCESSING;
    if (getSupportsPureDevice()) {
        const unsigned int version = getSupportedVertexShaderVersion();
        // One of the two shader versions is enough, but the constant count must reach the minimum
        // as well before a pure device is tried.
        const bool valid = (version & m_d3dCaps->mValidVertexShaderVersion10) != 0 ||
                           (version & m_d3dCaps->mValidVertexShaderVersion11) != 0;
        const unsigned int constants = getSupportedMaxVertexShaderConstants();
        initLog() << "supports pure d3d device. validVersion:" << (valid ? 1 : 0)
                  << " getSupportedMaxVertexShaderConstants():" << constants
                  << " m_d3dCaps->mMinVertexShaderConstants:" << m_d3dCaps->mMinVertexShaderConstants;
        if (valid && constants >= m_d3dCaps->mMinVertexShaderConstants) {
            // Only hardware and mixed behaviour are raised to pure; any other setting is left as
            // chosen.
            if (mDeviceBehaviour == DBMHardwareVertexProcessing || mDeviceBehaviour == DBMMixedVertexProcessing)
                mDeviceBehaviour = DBMPureDevice;
            // The behaviour's flags are added only on hardware that transforms vertices; otherwise
            // the software flag goes alone.
            if (!createDevice(
                    hardware ? mVertexProcessing | mapDeviceBehaviour(mDeviceBehaviour) : mVertexProcessing)) {
                initLog() << "Could not create a pure device retry with mixed";
                // Stored as well as tried, so the later attempts and other users of
                // mDeviceBehaviour start from mixed processing, not from the pure mode just
                // refused.
                mDeviceBehaviour = DBMMixedVertexProcessing;
                createDevice(mapDeviceBehaviour(DBMMixedVertexProcessing));
            }
        }
    } else {
        initLog() << "doesn't supports pure d3d device.";
    }
    // Reached without a device when pure mode was unsupported, ruled out or refused. The refresh
    // rate is looked at only after this attempt fails: a refused 85 Hz is tried once more as 0,
    // the adapter's default, while a window already has 0 and gets no further try.
    if (!mDevice && !createDevice(hardware ? mapDeviceBehaviour(mDeviceBehaviour) : mVertexProcessing) &&
        m_d3dpp.FullScreen_RefreshRateInHz != 0 && m_d3dpp.FullScreen_RefreshRateInHz != 0x7FFFFFFF) {
        m_d3dpp.FullScreen_RefreshRateInHz = 0;
        createDevice(mapDeviceBehaviour(mDeviceBehaviour));
    }
    logPresentParameters();
    return mDevice != nullptr;
}

// Called after the last attempt, successful or not, so the log shows the values that attempt used,
// including a refresh rate reset to 0.
void PCDX8Renderer::logPresentParameters() {
    initLog() << "D3D Present parameters";
    initLog() << "m_d3dpp.BackBufferWidth " << m_d3dpp.BackBufferWidth;
    initLog() << "m_d3dpp.BackBufferHeight " << m_d3dpp.BackBufferHeight;
    initLog() << "m_d3dpp.BackBufferFormat " << unsigned(m_d3dpp.BackBufferFormat);
    initLog() << "m_d3dpp.BackBufferCount " << m_d3dpp.BackBufferCount;
    initLog() << "m_d3dpp.SwapEffect " << unsigned(m_d3dpp.SwapEffect);
    initLog() << "m_d3dpp.hDeviceWindow " << static_cast<const void*>(m_d3dpp.hDeviceWindow);
    initLog() << "m_d3dpp.Windowed " << m_d3dpp.Windowed;
    initLog() << "m_d3dpp.EnableAutoDepthStencil " << m_d3dpp.EnableAutoDepthStencil;
    initLog() << "m_d3dpp.AutoDepthStencilFormat " << unsigned(m_d3dpp.AutoDepthStencilFormat);
    initLog() << "m_d3dpp.Flags " << m_d3dpp.Flags;
    initLog() << "m_d3dpp.FullScreen_RefreshRateInHz " << m_d3dpp.FullScreen_RefreshRateInHz;
    initLog() << "m_d3dpp.FullScreen_PresentationInterval " << m_d3dpp.FullScreen_PresentationInterval;
}

bool PCDX8Renderer::createBackAndDepthBuffer() {
    if (!mDevice || !mTextureManager)
        return false;
    // GetBackBuffer adds a reference, which mBackBuffer holds until close().
    // GetDepthStencilSurface below does the same for the automatic depth surface, and that one is
    // handed on or released further down.
    mDevice->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &mBackBuffer);
    IDirect3DSurface8* depthSurface = nullptr;
    mDevice->GetDepthStencilSurface(&depthSurface);
    // A depth texture from an earlier call is let go before its replacement is made.
    if (mDepthBuffer)
        mDepthBuffer->release();
    D3DSURFACE_DESC desc{};
    if (mBackBuffer)
        mBackBuffer->GetDesc(&desc);
    // The depth texture takes its size from the real back buffer and its format from the one
    // applyVideoMode settled on, so it matches the device's own depth surface.
    mDepthBuffer = static_cast<ITexture*>(mTextureManager->createTextureDepth2D(desc.Width, desc.Height,
        getEngineFormatFromNativeFormat(m_d3dpp.AutoDepthStencilFormat),
        MultiSampleMode(PCDX8TextureManager::getEngineMultiSampleMode(m_d3dpp.MultiSampleType)), 0));
    // The device starts out with this depth surface bound, so getRenderTarget has to answer it
    // before any setRenderTarget call.
    mCurrentDepthTarget = mDepthBuffer;
    // The depth texture keeps the reference the device handed out and releases it when it goes; the device
    // holds its own while the surface is its depth-stencil surface.
    auto* depth = mDepthBuffer
                      ? static_cast<IDX8TextureDepth2DImpl*>(mDepthBuffer->queryInterface(IID_IDX8TextureDepth2DImpl))
                      : nullptr;
    if (depth)
        depth->setDX8Surface(depthSurface);
    else if (depthSurface)
        depthSurface->Release();
    clearSurface(3, 0, 1.0f, 0);
    return true;
}

// Null before init() has made the shader manager and again after close(); the same holds for
// createPixelShader.
IVertexShader* PCDX8Renderer::createVertexShader(const std::string& fileName,
    const std::vector<unsigned int>& formats) {
    return mShaderManager ? mShaderManager->createVertexShader(fileName, formats) : nullptr;
}

IPixelShader* PCDX8Renderer::createPixelShader(const std::string& fileName) {
    return mShaderManager ? mShaderManager->createPixelShader(fileName) : nullptr;
}

namespace {

// Blocks of the records' own sizes, which the game's 64-bit records exceed the original 72 and 32 bytes by.
constexpr int kSpriteRecords = 3600;
constexpr int kTriangleRecords = 4096;
constexpr int kMaterialRecords = 4096;

// The second argument is the total size in bytes, worked out in int, so block size times count
// must stay within its range. A pool that already exists is kept.
void makeRecordPool(IMemoryPool*& pool, int blockSize, int blocks) {
    if (!pool)
        pool = createMemoryPool(blockSize, blockSize * blocks, false, 0);
}

// Takes the pointer by reference so that it ends up null; otherwise makeRecordPool would take the
// released pool for a living one at the next start.
void releaseRecordPool(IMemoryPool*& pool) {
    if (pool)
        pool->release();
    pool = nullptr;
}

}  // namespace

// The pools belong to the record types, not to this renderer, and so last until close() releases
// them.
void PCDX8Renderer::createTranslucentSorter() {
    mTranslucentSorter = std::make_unique<TranslucentBucketDB>(*this);
    makeRecordPool(SpriteInfo::mMemoryPool, int(sizeof(SpriteInfo)), kSpriteRecords);
    makeRecordPool(TriangleInfo::mMemoryPool, int(sizeof(TriangleInfo)), kTriangleRecords);
    makeRecordPool(MaterialInfo::mMemoryPool, int(sizeof(MaterialInfo)), kMaterialRecords);
    // Filing a frame's records up to the pools' counts takes no allocation.
    mTriangles.reserve(kTriangleRecords);
    mMaterials.reserve(kMaterialRecords);
}

// Takes things down from the users to the used: the sorter before the record pools, managers and
// surfaces before the device, the device before the Direct3D object. Null tests let it run on a
// half-built renderer, and the cleared pointers let it run twice.
bool PCDX8Renderer::close() {
    mVideoModes.reset();
    // Needs the device, so it comes before anything is released.
    if (renderStates)
        renderStates->applyStack();
    mTranslucentSorter.reset();
    releaseRecordPool(SpriteInfo::mMemoryPool);
    releaseRecordPool(TriangleInfo::mMemoryPool);
    releaseRecordPool(MaterialInfo::mMemoryPool);
    mShaderManager.reset();
    mBlockManager.reset();
    if (mDepthBuffer)
        mDepthBuffer->release();
    mDepthBuffer = nullptr;
    mCurrentDepthTarget = nullptr;
    // The statistics were given a bare pointer to the texture manager, so they must drop it before
    // the manager is destroyed.
    mStats.setTextureManager(nullptr);
    mTextureManager.reset();
    if (mBackBuffer)
        mBackBuffer->Release();
    mBackBuffer = nullptr;
    releaseDevice();
    if (mDirect3D)
        mDirect3D->Release();
    mDirect3D = nullptr;
    return true;
}

// Unbinds everything first, because a device holds references to its bound textures and buffers.
// Without a device there is nothing to do.
void PCDX8Renderer::releaseDevice() {
    if (!mDevice)
        return;
    for (DWORD stage = 0; stage < 8; ++stage)
        mDevice->SetTexture(stage, nullptr);
    // A plain position format takes the place of whatever vertex shader was selected, so none is
    // in use when the device goes.
    mDevice->SetVertexShader(D3DFVF_XYZ);
    mDevice->SetPixelShader(0);
    mDevice->SetIndices(nullptr, 0);
    mDevice->SetStreamSource(0, nullptr, 0);
    mDevice->SetStreamSource(1, nullptr, 0);
    // Comes before the release, while the pointer still names a living device, so that the state
    // code does not keep a stale one.
    States::forgetDevice(mDevice);
    mDevice->Release();
    // The other methods test this pointer before touching the device, and createDeviceInMode reads
    // null as leave to create a new one.
    mDevice = nullptr;
}

}  // namespace quor::tal2::rend
