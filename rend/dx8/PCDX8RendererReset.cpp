// The Direct3D 8 renderer's mode changes and device reset: every change goes through reInit3DDevice, which
// releases the device resources and, for a requested change, resets the device and restores them at once.
#include "core/Debug.h"
#include "platform/mac/D3D8.h"
#include "platform/mac/D3D8Constants.h"
#include "platform/mac/Kernel.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/dx8/DX8BlockManager.h"
#include "rend/dx8/PCDX8Caps.h"
#include "rend/dx8/PCDX8Renderer.h"
#include "rend/dx8/PCDX8Texture2D.h"
#include "rend/dx8/PCDX8TextureManager.h"
#include "rend/api/ITexture2D.h"

namespace quor::tal2::rend {

namespace {

// A lost device is waited out this many rounds before the restore gives up.
constexpr int kResetRounds = 10;

}  // namespace

// Called before each retry of a failed reset and once after success. It is a plain variable with
// external linkage, so another wait of the same signature can be put in its place.
DWORD (*resetWait)(DWORD milliseconds, BOOL alertable) = &SleepEx;

// The result says whether the mode was found, not whether the device came back; mRenderingPaused
// holds that.
bool PCDX8Renderer::setVideoMode(const VIDEOMODE& mode) {
    const int index = findVideoModeIndex(mode);
    if (index < 0)
        return false;
    applyVideoMode(index);
    // Must be set before the call: without it reInit3DDevice would release the resources and not
    // reset.
    mModeChangePending = true;
    reInit3DDevice();
    const VIDEOMODE* current = getVideoMode();
    // The aspect is height over width, so 640x480 gives 0.75. The casts keep the integer division
    // from giving 0, and a width of 0 leaves the view as it was.
    if (renderView && current->width != 0)
        renderView->setAspect(float(current->height) / float(current->width));
    return true;
}

void PCDX8Renderer::setVSyncEnabled(bool enable, bool) {
    if (m_d3dpp.Windowed)
        return;
    const UINT interval = enable ? D3DPRESENT_INTERVAL_ONE : D3DPRESENT_INTERVAL_IMMEDIATE;
    // Without device caps nothing counts as offered, so the request is dropped.
    const UINT offered = m_d3dCaps ? m_d3dCaps->caps.PresentationIntervals : 0;
    if (!(offered & interval) || m_d3dpp.FullScreen_PresentationInterval == interval)
        return;
    m_d3dpp.FullScreen_PresentationInterval = interval;
    // While the renderer initialises, the interval is just stored in the present parameters.
    if (!mInitialising) {
        mModeChangePending = true;
        reInit3DDevice();
    }
}

// Any interval but immediate counts as on, the default value 0 included.
bool PCDX8Renderer::getVSyncEnabled() {
    return m_d3dpp.FullScreen_PresentationInterval != D3DPRESENT_INTERVAL_IMMEDIATE;
}

void PCDX8Renderer::setNumBackbuffers(unsigned int count) {
    m_d3dpp.BackBufferCount = count;
    if (!mInitialising) {
        mModeChangePending = true;
        reInit3DDevice();
    }
}

// Without a pending change this releases the resources and leaves rendering paused; a second such
// call then stops at the first test. True means the release ran, even when the restore after it
// failed.
bool PCDX8Renderer::reInit3DDevice() {
    const int nesting = mFrameNesting;
    if (!mModeChangePending && mRenderingPaused)
        return false;
    // A depth of 1 lets a single endFrame close all open levels: a depth of 3 is ended once here,
    // begun once after the restore and then set back to 3, so the callers' own endFrame calls
    // still match.
    mFrameNesting = 1;
    if (nesting > 0)
        endFrame();
    mFrameNesting = 0;
    if (!mDevice) {
        mModeChangePending = false;
        return false;
    }
    validateResources(false);
    if (mModeChangePending) {
        validateResources(true);
        if (nesting > 0) {
            beginFrame();
            mFrameNesting = nesting;
        }
    }
    mModeChangePending = false;
    return true;
}

// Guards against re-entry: a call made while one is running does nothing and answers true.
bool PCDX8Renderer::validateResources(bool restore) {
    if (mValidating)
        return true;
    mValidating = true;
    const bool result = restore ? restoreResources() : (releaseResources(), true);
    mValidating = false;
    return result;
}

// Direct3D 8 refuses a reset while default-pool resources or extra back buffer references exist,
// so all of them go here. Dynamic textures are not remade by the restore; their next lock does it.
void PCDX8Renderer::releaseResources() {
    mRenderingPaused = true;
    if (mBlockManager)
        mBlockManager->validate(false);
    if (renderStates)
        renderStates->applyStack();
    setIndexBlock(nullptr, 0);
    // Dynamic textures live in device memory, which a reset loses.
    if (mTextureManager)
        for (PCDX8Texture2D* texture : mTextureManager->textures2D())
            if (texture->getFlags() & DTF_DYNAMIC)
                texture->releaseNativeTexture();
    // The device holds references to whatever is bound, so a released texture or buffer would live
    // on until it is unbound.
    if (mDevice) {
        for (DWORD stage = 0; stage < 8; ++stage)
            mDevice->SetTexture(stage, nullptr);
        mDevice->SetVertexShader(D3DFVF_XYZ);
        mDevice->SetPixelShader(0);
        mDevice->SetIndices(nullptr, 0);
    }
    setVertexBlock(nullptr, 0);
    setVertexBlock(nullptr, 1);
    if (mBackBuffer)
        mBackBuffer->Release();
    mBackBuffer = nullptr;
    if (mDepthBuffer)
        mDepthBuffer->release();
    mDepthBuffer = nullptr;
    mCurrentDepthTarget = nullptr;
}

// A lost device is the expected answer while waiting, so it is not logged.
void PCDX8Renderer::logResetError(HRESULT result) {
    if (result != D3D_OK && result != D3DERR_DEVICELOST)
        debugError() << "Direct3D error:" << long(result);
}

bool PCDX8Renderer::restoreResources() {
    if (!mDevice)
        return false;
    HRESULT result = mDevice->Reset(&m_d3dpp);
    if (result == D3DERR_NOTAVAILABLE && m_d3dpp.AutoDepthStencilFormat == D3DFMT_D24S8) {
        m_d3dpp.AutoDepthStencilFormat = D3DFMT_D16;
        // The guard is still set by the running call and would turn the nested one into a no-op.
        // The format is now D16, so this branch cannot be taken twice.
        mValidating = false;
        return validateResources(true);
    }
    logResetError(result);
    // The device answers 0 once it may be reset again, not only DEVICENOTRESET; a device that stays lost
    // is given up after a few rounds, its resources left released.
    for (int round = 1; result != D3D_OK; ++round) {
        // With 10 rounds of 300 ms the wait lasts about 3 seconds before the restore fails.
        if (round > kResetRounds)
            return false;
        resetWait(300, TRUE);
        const HRESULT level = mDevice->TestCooperativeLevel();
        if (level != D3DERR_DEVICENOTRESET && level != D3D_OK)
            continue;
        result = mDevice->Reset(&m_d3dpp);
        logResetError(result);
        if (round == 2)
            debugError() << "can't reinitialize D3D device!";
    }
    resetWait(300, TRUE);
    createBackAndDepthBuffer();
    if (renderStates)
        renderStates->init();
    if (mBlockManager)
        mBlockManager->validate(true);
    // Reached after a successful reset alone; the failing returns leave rendering paused.
    mRenderingPaused = false;
    return true;
}

}  // namespace quor::tal2::rend
