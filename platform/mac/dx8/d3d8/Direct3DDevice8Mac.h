#pragma once
// The emulated Direct3D device: an OpenGL context on the game's main window (surfaceless when that window is
// the fake display's), the back buffer as a framebuffer object, and the parts of the device state this
// emulation keeps: surfaces, palettes, gamma, texture units, render states, texture stages, transforms,
// lights, streams, programs, state blocks and what the OpenGL offers. The methods that do nothing are
// DeviceStubs'.
#include "platform/mac/dx8/d3d8/ClearTarget.h"
#include "platform/mac/dx8/d3d8/DeviceContext.h"
#include "platform/mac/dx8/d3d8/DeviceFeatures.h"
#include "platform/mac/dx8/d3d8/DeviceGamma.h"
#include "platform/mac/dx8/d3d8/DeviceLights.h"
#include "platform/mac/dx8/d3d8/DeviceStreams.h"
#include "platform/mac/dx8/d3d8/DeviceStubs.h"
#include "platform/mac/dx8/d3d8/DeviceSurfaces.h"
#include "platform/mac/dx8/d3d8/Palettes.h"
#include "platform/mac/dx8/d3d8/PointSprites.h"
#include "platform/mac/dx8/d3d8/RenderStates.h"
#include "platform/mac/dx8/d3d8/ShaderPrograms.h"
#include "platform/mac/dx8/d3d8/StateBlocks.h"
#include "platform/mac/dx8/d3d8/TextureStages.h"
#include "platform/mac/dx8/d3d8/Transforms.h"
#include "platform/mac/dx8/d3d8/UserArrays.h"
#include "platform/mac/dx8/d3d8/VertexArrays.h"
#include "platform/mac/dx8/d3d8/RenderTargets.h"

#include <unordered_set>

class IDirect3D_Mac;

class IDirect3DDevice8_Mac final : public DeviceStubs, public IRendererFamily {
public:
    IDirect3DDevice8_Mac() = default;
    ~IDirect3DDevice8_Mac() override;

    HRESULT Create(IDirect3D_Mac* d3d, UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviorFlags,
        D3DPRESENT_PARAMETERS* parameters);
    HRESULT createGLContext();
    void destroyGLContext();

    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters) override;
    HRESULT Present(const RECT* source, const RECT* dest, HWND window, const RGNDATA* dirty) override;
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil) override;
    void SetGammaRamp(DWORD flags, const D3DGAMMARAMP* ramp) override;
    void GetGammaRamp(D3DGAMMARAMP* ramp) override;
    UINT GetAvailableTextureMem() override;
    HRESULT GetDirect3D(IDirect3D8** d3d) override;
    HRESULT GetDeviceCaps(D3DCAPS8* caps) override;
    HRESULT GetDisplayMode(D3DDISPLAYMODE* mode) override;

    HRESULT GetBackBuffer(UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface8** backBuffer) override;
    HRESULT GetRenderTarget(IDirect3DSurface8** target) override;
    HRESULT GetDepthStencilSurface(IDirect3DSurface8** surface) override;
    HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE samples,
        IDirect3DSurface8** surface) override;
    HRESULT CreateImageSurface(UINT width, UINT height, D3DFORMAT format, IDirect3DSurface8** surface) override;

    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
        IDirect3DTexture8** texture) override;
    HRESULT CreateCubeTexture(UINT edge, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
        IDirect3DCubeTexture8** texture) override;
    HRESULT CreateVolumeTexture(UINT width, UINT height, UINT depth, UINT levels, DWORD usage, D3DFORMAT format,
        D3DPOOL pool, IDirect3DVolumeTexture8** texture) override;
    HRESULT CreateRenderTarget(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE samples, BOOL lockable,
        IDirect3DSurface8** surface) override;
    HRESULT SetRenderTarget(IDirect3DSurface8* target, IDirect3DSurface8* depthStencil) override;
    HRESULT UpdateTexture(IDirect3DBaseTexture8* source, IDirect3DBaseTexture8* destination) override;
    HRESULT CopyRects(IDirect3DSurface8* source, const RECT* rects, UINT count, IDirect3DSurface8* destination,
        const POINT* points) override;
    HRESULT GetFrontBuffer(IDirect3DSurface8* destination) override;

    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
        IDirect3DVertexBuffer8** buffer) override;
    HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
        IDirect3DIndexBuffer8** buffer) override;
    HRESULT SetStreamSource(UINT index, IDirect3DVertexBuffer8* buffer, UINT stride) override;
    HRESULT GetStreamSource(UINT index, IDirect3DVertexBuffer8** buffer, UINT* stride) override;
    HRESULT SetIndices(IDirect3DIndexBuffer8* buffer, UINT baseVertexIndex) override;
    // A buffer going away leaves no slot holding it.
    void forgetBuffer(const IDirect3DVertexBuffer8_Mac* buffer, GLuint vertexArray) {
        mStreams.forget(buffer);
        mArrays.forget(vertexArray);
    }
    void forgetBuffer(const IDirect3DIndexBuffer8_Mac* buffer) { mStreams.forget(buffer); }
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitives) override;
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertices, UINT startIndex,
        UINT primitives) override;
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitives, const void* data, UINT stride) override;
    HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertices, UINT primitives,
        const void* indexes, D3DFORMAT format, const void* data, UINT stride) override;
    const dx8::DeviceStreams& streams() const { return mStreams; }

    HRESULT SetPaletteEntries(UINT palette, const PALETTEENTRY* entries) override;
    HRESULT GetPaletteEntries(UINT palette, PALETTEENTRY* entries) override;
    HRESULT SetCurrentTexturePalette(UINT palette) override;
    HRESULT GetCurrentTexturePalette(UINT* palette) override;

    // Render states, texture stages, transforms, viewport, material and lights.
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
    HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) override;
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) override;
    HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) override;
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) override;
    HRESULT MultiplyTransform(D3DTRANSFORMSTATETYPE, const D3DMATRIX*) override { return D3D_OK; }
    HRESULT SetViewport(const D3DVIEWPORT8* viewport) override;
    HRESULT GetViewport(D3DVIEWPORT8* viewport) override;
    HRESULT SetMaterial(const D3DMATERIAL8* material) override { return mLights.SetMaterial(material); }
    HRESULT GetMaterial(D3DMATERIAL8* material) override { return mLights.GetMaterial(material); }
    HRESULT SetLight(DWORD index, const D3DLIGHT8* light) override;
    HRESULT GetLight(DWORD index, D3DLIGHT8* light) override { return mLights.GetLight(index, light); }
    HRESULT LightEnable(DWORD index, BOOL enable) override;
    HRESULT GetLightEnable(DWORD index, BOOL* enabled) override { return mLights.GetLightEnable(index, enabled); }
    HRESULT SetClipPlane(DWORD index, const float* plane) override;
    HRESULT GetClipPlane(DWORD index, float* plane) override;
    // Vertex and pixel programs and their constants.
    HRESULT CreateVertexShader(const DWORD* declaration, const DWORD* function, DWORD* handle, DWORD usage) override;
    // A program handle makes it current; any other value is an FVF code, and 2D rendering follows its position
    // type.
    HRESULT SetVertexShader(DWORD handle) override;
    HRESULT DeleteVertexShader(DWORD handle) override;
    HRESULT SetVertexShaderConstant(DWORD first, const void* data, DWORD count) override;
    HRESULT CreatePixelShader(const DWORD* function, DWORD* handle) override;
    HRESULT SetPixelShader(DWORD handle) override;
    HRESULT SetPixelShaderConstant(DWORD first, const void* data, DWORD count) override;
    HRESULT GetPixelShaderConstant(DWORD first, void* data, DWORD count) override;
    bool isVertexShader(DWORD handle) const { return mPrograms.isVertexShader(handle); }
    // The FVF code set; 0 while a vertex program is.
    DWORD vertexFormat() const { return mFVF; }
    const dx8::ShaderPrograms& programs() const { return mPrograms; }

    // State blocks: recorded ones, and the presets for 2D drawing.
    HRESULT BeginStateBlock() override;
    HRESULT EndStateBlock(DWORD* handle) override;
    HRESULT CreateStateBlock(D3DSTATEBLOCKTYPE type, DWORD* handle) override;
    HRESULT ApplyStateBlock(DWORD handle) override;
    HRESULT CaptureStateBlock(DWORD handle) override;
    HRESULT DeleteStateBlock(DWORD handle) override;

    // Before every draw: the stages onto the texture units, and the lighting switch.
    void SyncGLState();
    // A texture going away leaves no stage or state block holding it.
    void forgetTexture(const IDirect3DBaseTexture8* texture) {
        mStages.forgetTexture(texture);
        mBlocks.forgetTexture(texture);
    }
    // The textures made on the device and still alive: a device going first leaves them without it, so their
    // release touches nothing of it (the context takes their names with it).
    void keepTextureStore(dx8::TextureStore* store) { mTextureStores.insert(store); }
    void dropTextureStore(dx8::TextureStore* store) { mTextureStores.erase(store); }
    dx8::RenderStates& renderStates() { return mStates; }
    const dx8::TextureStages& stages() const { return mStages; }
    bool is2DRendering() const { return mTransforms.is2DRendering(); }

    // From the OpenGL renderer's name.
    DWORD rendererFamily() override { return mFeatures.family; }

    // The texture units of the emulation's own parts.
    void MacSelectTextureUnit(int unit) { mGL.textureUnits().MacSelectTextureUnit(unit); }
    void MacBindTexture(GLenum target, GLuint name, bool force) {
        mGL.textureUnits().MacBindTexture(target, name, force);
    }
    GLuint MacGetTextureBinding(GLenum target) const { return mGL.textureUnits().MacGetTextureBinding(target); }
    void MacDeleteTexture(GLuint name) { mGL.textureUnits().MacDeleteTexture(name); }

    tarvos::host::gl::GlApi& gl() { return mGL.gl(); }
    dx8::DeviceContext& context() { return mGL; }
    dx8::RenderTargets& renderTargets() { return mTargets; }
    // Clip space's depth through GL_ARB_clip_control, or through the projection without it (found when the
    // device is made; tests take either).
    void useClipControl(bool on) {
        mTargets.setClipControl(on);
        mTransforms.setDepthRemap(!on);
    }
    const dx8::DeviceFeatures& features() const { return mFeatures; }
    const D3DPRESENT_PARAMETERS& parameters() const { return mParameters; }
    const D3DVIEWPORT8& viewport() const { return mViewport; }
    int textureUnitCount() const { return mTextureUnitCount; }

private:
    dx8::ContextSettings contextSettings() const;
    // Full screen or a window as the parameters ask; false when the display refuses it.
    bool setGameDisplay() const;
    void amendCaps();
    void applyVertexPreset();
    HRESULT drawProgramUP(const dx8::VertexProgram& program, D3DPRIMITIVETYPE type, UINT count, const BYTE* vertices,
        UINT stride);
    HRESULT drawBufferArrays(IDirect3DVertexBuffer8_Mac& buffer, D3DPRIMITIVETYPE type, UINT startVertex,
        UINT primitives);
    // Around a draw of count vertices from arrays (or, keepToLightRanges alone, one at a time).
    void prepareVertices(const dx8::FvfLayout& layout, const BYTE* vertices, UINT stride, UINT count);
    // The generated lighting program for a lit draw that fixed function cannot light as Direct3D does.
    void syncLitProgram(bool lit);
    // glDrawArrays of the caller's vertices from client arrays; points of a format with sizes of their own are
    // drawn one at a time, each at its size.
    void drawClientArrays(GLenum mode, const dx8::FvfLayout& layout, const BYTE* vertices, UINT stride, UINT count);
    void keepToLightRanges(const BYTE* vertices, UINT stride, UINT count);
    void verticesDone();
    // SetRenderState outside a state block's recording.
    void applyRenderState(D3DRENDERSTATETYPE state, DWORD value);
    // Direct3D's initial render and stage states, transforms, lights and material (made and Reset).
    void applyInitialState();
    // The stored viewport onto OpenGL: its viewport, scissor, depth range and the pixel space of 2D rendering.
    void applyViewport();
    // The framebuffer the current target is drawn in.
    dx8::TargetSize drawnSize() const;
    void applyPixelPreset();
    // Whether the state block being recorded is this device's.
    bool recording() const { return mRecording && dx8::StateBlock_IsRecording(); }
    // A render-target texture's surface: the back buffer for one of its size, else a new one.
    HRESULT attachTarget(IDirect3DBaseTexture8* texture, dx8::TextureStore& store, bool backBufferSized);

    IDirect3D_Mac* mD3D = nullptr;
    UINT mAdapter = 0;
    D3DDEVTYPE mType = D3DDEVTYPE_HAL;
    HWND mFocusWindow = nullptr;
    DWORD mBehaviorFlags = 0;
    D3DPRESENT_PARAMETERS mParameters{};
    D3DVIEWPORT8 mViewport{};

    dx8::DeviceGamma mGamma;
    dx8::DeviceContext mGL;
    dx8::RenderTargets mTargets{mGL};
    dx8::DeviceSurfaces mSurfaces;
    dx8::Palettes mPalettes;
    dx8::DeviceFeatures mFeatures;
    int mTextureUnitCount = 0;
    dx8::RenderStates mStates{mGL.gl()};
    dx8::Transforms mTransforms{mGL.gl()};
    dx8::DeviceLights mLights{mGL.gl()};
    dx8::PointSprites mPoints{mGL.gl(), mGL.textureUnits()};
    dx8::LitPrograms mLit{mGL.gl()};
    // Whether the draw's lighting is the generated program's.
    bool mLitProgram = false;
    dx8::TextureStages mStages{mGL.gl(), mGL.textureUnits(), mFeatures, mStates};
    DWORD mFVF = 0;
    dx8::DeviceStreams mStreams;
    dx8::VertexArrays mArrays{mGL.gl(), mStages};
    dx8::UserArrays mUserArrays;
    dx8::ShaderPrograms mPrograms{mGL.gl()};
    dx8::StateBlockTable mBlocks;
    std::unordered_set<dx8::TextureStore*> mTextureStores;
    bool mRecording = false;
    // Whether the vertices last drawn had a diffuse colour, which the material sources may take.
    bool mVertexDiffuse = true;
    // One coefficient kept for every plane; nothing is clipped.
    float mClipPlane = 0;
};
