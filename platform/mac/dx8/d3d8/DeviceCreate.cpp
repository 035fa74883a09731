// Making the device, its context and its back buffer, and changing them with Reset.
#include "platform/mac/GameDisplay.h"
#include "platform/mac/PSL.h"
#include "platform/mac/client/Window.h"
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/TextureStore.h"
#include "platform/mac/dx8/d3d8/Direct3DMac.h"

#include <algorithm>

namespace {

// Bits per pixel for the display mode; a format not listed gives 0.
short displayDepth(D3DFORMAT format) {
    switch (format) {
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
        return 16;
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
        return 32;
    default:
        return 0;
    }
}

// X1R5G5B5 shares the one-bit alpha format, and whatever is not listed, X8R8G8B8 included, gets
// eight bits a channel with alpha.
GLenum colourFormat(D3DFORMAT format) {
    switch (format) {
    case D3DFMT_R8G8B8:
        return GL_RGB8;
    case D3DFMT_R5G6B5:
        return GL_RGB565;
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
        return GL_RGB5_A1;
    default:
        return GL_RGBA8;
    }
}

// Types 5 and 9 take as many samples as 2 and 4; Create tells them apart later by asking for the
// nicest filter. A type not listed, such as 3, gives 0.
int sampleCount(D3DMULTISAMPLE_TYPE type) {
    switch (static_cast<int>(type)) {
    case 2:
    case 5:
        return 2;
    case 4:
    case 9:
        return 4;
    case 6:
        return 6;
    default:
        return 0;
    }
}

}  // namespace

IDirect3DDevice8_Mac::~IDirect3DDevice8_Mac() {
    // A block left recording would record into a device that is gone.
    if (recording())
        dx8::StateBlock_StopRecording();
    dx8::DeviceGamma::GammaCleanup();
    // The game may hold textures longer than the device, so each store is told before the device
    // goes.
    for (dx8::TextureStore* store : mTextureStores)
        store->forgetDevice();
    mSurfaces.clear();
    // Follows the surfaces and stores, which may still need the context, and comes before the
    // creator is released. mD3D is null when Create refused its arguments.
    destroyGLContext();
    if (mD3D)
        mD3D->Release();
}

dx8::ContextSettings IDirect3DDevice8_Mac::contextSettings() const {
    dx8::ContextSettings settings;
    settings.width = static_cast<int>(mParameters.BackBufferWidth);
    settings.height = static_cast<int>(mParameters.BackBufferHeight);
    settings.colourFormat = colourFormat(mParameters.BackBufferFormat);
    // D24S8 alone brings stencil bits. A format not listed, as when the game asks for no depth
    // buffer, still gets 24 bits of depth.
    switch (mParameters.AutoDepthStencilFormat) {
    case D3DFMT_D32:
        settings.depthBits = 32;
        break;
    case D3DFMT_D24S8:
        settings.depthBits = 24;
        settings.stencilBits = 8;
        break;
    case D3DFMT_D16:
        settings.depthBits = 16;
        break;
    default:
        settings.depthBits = 24;
        break;
    }
    settings.samples = sampleCount(mParameters.MultiSampleType);
    return settings;
}

// True when the display call returns 0. It reads mD3D, mAdapter and mParameters, so Create stores
// these first.
bool IDirect3DDevice8_Mac::setGameDisplay() const {
    const bool windowed = mParameters.Windowed;
    return GameDisplay::SetGameDisplay(windowed ? GameDisplay::kModeWindow : GameDisplay::kModeFullScreen,
               mD3D->GetMacAdapter(mAdapter).displayID, static_cast<short>(mParameters.BackBufferWidth),
               static_cast<short>(mParameters.BackBufferHeight), displayDepth(mParameters.BackBufferFormat), 0,
               POINT{GameDisplay::kLocUnset, GameDisplay::kLocUnset}, windowed ? 3 : 1) == 0;
}

// The order matters: the display mode is set before the context is made, the context before the
// renderer is asked what it can do, and the features are known before the initial state is
// applied. After an early failure the destructor gives back the reference to the creator.
HRESULT IDirect3DDevice8_Mac::Create(IDirect3D_Mac* d3d, UINT adapter, D3DDEVTYPE type, HWND focusWindow,
    DWORD behaviorFlags, D3DPRESENT_PARAMETERS* parameters) {
    if (!d3d || !parameters)
        return D3DERR_INVALIDCALL;
    // The device keeps its creator alive: its caps and adapters are read for as long as it lives.
    d3d->AddRef();
    mD3D = d3d;
    mAdapter = adapter;
    mType = type;
    mFocusWindow = focusWindow;
    mBehaviorFlags = behaviorFlags;
    mParameters = *parameters;
    // A full-screen mode the display cannot take is no device, as Direct3D refuses it: the caller may ask for a
    // window instead.
    if (!setGameDisplay() && !mParameters.Windowed)
        return D3DERR_NOTAVAILABLE;
    if (HRESULT made = createGLContext(); made != D3D_OK)
        return made;

    auto* backBuffer = new IDirect3DSurface8_Mac();
    backBuffer->Create(this, D3DRTYPE_SURFACE, D3DUSAGE_RENDERTARGET, nullptr, mParameters.BackBufferFormat,
        mParameters.BackBufferWidth, mParameters.BackBufferHeight);
    mSurfaces.setBackBuffer(backBuffer);
    mSurfaces.setRenderTarget(backBuffer);
    mViewport.Width = mParameters.BackBufferWidth;
    mViewport.Height = mParameters.BackBufferHeight;
    mViewport.MaxZ = 1;
    mTransforms.setPixelSpace(mViewport);
    if (mParameters.EnableAutoDepthStencil) {
        IDirect3DSurface8* depth = nullptr;
        CreateDepthStencilSurface(mParameters.BackBufferWidth, mParameters.BackBufferHeight,
            mParameters.AutoDepthStencilFormat, D3DMULTISAMPLE_NONE, &depth);
        // mSurfaces takes the surface before the reference from the create call is given back.
        mSurfaces.setDepthStencil(static_cast<IDirect3DSurface8_Mac*>(depth));
        depth->Release();
    }

    const dx8::RendererFacts facts = dx8::readRendererFacts(gl());
    mFeatures = dx8::DeviceFeatures::find(facts, PSL::mGestaltOSVersion);
    if (mFeatures.anisotropicFiltering)
        gl().GetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &mFeatures.maxAnisotropy);
    useClipControl(mFeatures.clipOrigin);
    // The smaller of what the renderer has and what TextureUnits holds, so stages, arrays and caps
    // agree on one number.
    mTextureUnitCount = std::min(facts.textureUnits, dx8::TextureUnits::kUnits);
    mStages.setUnitCount(mTextureUnitCount);
    mArrays.setUnitCount(mTextureUnitCount);
    amendCaps();
    if (mParameters.MultiSampleType != D3DMULTISAMPLE_NONE && mFeatures.multisampleFilterHint) {
        const int t = static_cast<int>(mParameters.MultiSampleType);
        gl().Hint(GL_MULTISAMPLE_FILTER_HINT_NV, t == 5 || t == 9 ? GL_NICEST : GL_FASTEST);
    }
    // A trial: if the renderer raises an error at a negative fog start, the states are told not to
    // use one. GetError also reports errors raised earlier, so calls added above must leave none
    // pending. The start goes back to 0 afterwards.
    gl().Fogf(GL_FOG_START, -500);
    if (gl().GetError() != GL_NO_ERROR)
        mFeatures.negativeFogStart = false;
    mStates.setNegativeFogStart(mFeatures.negativeFogStart);
    gl().Fogf(GL_FOG_START, 0);
    gl().Disable(GL_NORMALIZE);
    applyInitialState();
    return D3D_OK;
}

// Writes what the context reported into the adapter's caps, which belong to the creator and so
// outlast this device. Needs a current context and the features and unit count already found; an
// adapter without caps is left alone.
void IDirect3DDevice8_Mac::amendCaps() {
    std::optional<D3DCAPS8>& caps = mD3D->GetMacAdapter(mAdapter).caps;
    if (!caps)
        return;
    if (mFeatures.projectedTextures)
        caps->TextureCaps |= D3DPTEXTURECAPS_PROJECTED;
    caps->MaxTextureBlendStages = caps->MaxSimultaneousTextures = static_cast<DWORD>(mTextureUnitCount);
    GLint size = 0;
    gl().GetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    caps->MaxTextureWidth = caps->MaxTextureHeight = static_cast<DWORD>(size);
    if (mFeatures.anisotropicFiltering)
        caps->MaxAnisotropy = static_cast<DWORD>(mFeatures.maxAnisotropy);
    // Points and sprites as large as OpenGL draws them; a vertex may give its own size.
    float pointSizes[2] = {1, 1};
    gl().GetFloatv(GL_ALIASED_POINT_SIZE_RANGE, pointSizes);
    // The array starts at 1 and 1, so a query that writes nothing still gives a largest size of 1.
    caps->MaxPointSize = std::max(pointSizes[1], 1.0f);
    caps->FVFCaps |= D3DFVFCAPS_PSIZE;
}

HRESULT IDirect3DDevice8_Mac::createGLContext() {
    // The old context goes first, so two are never held at once.
    destroyGLContext();
    // The context draws on the main window; a game without one has no device.
    HWND_Mac* main = HWND_Mac::GetMainHWND();
    if (!main || !mGL.create(main->hostWindow(), contextSettings()))
        return D3DERR_INVALIDCALL;
    return D3D_OK;
}

void IDirect3DDevice8_Mac::destroyGLContext() {
    // The targets let go of their OpenGL objects while the context still exists; without one,
    // mGL.destroy returns at once.
    if (mGL.exists())
        mTargets.release();
    mGL.destroy();
}

// A Reset returns the device to Direct3D's initial state; the display and the context change only with the size,
// the format or the windowing.
HRESULT IDirect3DDevice8_Mac::Reset(D3DPRESENT_PARAMETERS* parameters) {
    if (!parameters)
        return D3DERR_INVALIDCALL;
    // Only these four fields are compared. When they match, the state is reset but the context,
    // the surfaces and the stored parameters stay as they were.
    if (parameters->BackBufferWidth == mParameters.BackBufferWidth &&
        parameters->BackBufferHeight == mParameters.BackBufferHeight &&
        parameters->BackBufferFormat == mParameters.BackBufferFormat && parameters->Windowed == mParameters.Windowed) {
        if (mGL.exists())
            applyInitialState();
        return D3D_OK;
    }
    // Waits for the commands already issued before the buffer they draw in is replaced.
    if (mGL.exists())
        gl().Finish();
    mParameters = *parameters;
    setGameDisplay();
    if (HWND_Mac::GetMainHWND() && mGL.exists()) {
        mGL.resize(contextSettings());
        // Comes after the resize, since the framebuffer the targets knew has been made again.
        mTargets.backBufferChanged();
    }
    // The surface object is kept and only resized, so pointers the game holds to it stay good. It
    // becomes the render target again even if a texture was the target before.
    if (IDirect3DSurface8_Mac* backBuffer = mSurfaces.backBuffer()) {
        backBuffer->resize(mParameters.BackBufferWidth, mParameters.BackBufferHeight);
        if (mGL.exists())
            mTargets.MakeRenderTarget(*backBuffer);
        mSurfaces.setRenderTarget(backBuffer);
    }
    mViewport = D3DVIEWPORT8{0, 0, mParameters.BackBufferWidth, mParameters.BackBufferHeight, 0.0f, 1.0f};
    if (mGL.exists()) {
        applyViewport();
        applyInitialState();
    } else {
        mTransforms.setPixelSpace(mViewport);
    }
    return D3D_OK;
}
