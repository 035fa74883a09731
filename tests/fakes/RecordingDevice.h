#pragma once
// A Direct3D 8 device for tests: it keeps the effective render, texture-stage and transform state, the
// material, lights, palettes, textures per stage, shaders and their constants, streams, viewport, render
// targets, gamma ramp, clip planes and state blocks, logs every call that changes something in order as one line
// ("SetRenderState ZWRITEENABLE 0", "SetTextureStageState 1 COLOROP 4", "SetTransform WORLD",
// "SetTexture 0 wall", "DrawIndexedPrimitive 4 0 3 0 1"), and holds buffers and textures in memory. A state
// never set reads as Direct3D's initial value (platform/mac/dx8/d3d8/DeviceRules.h), else 0. Its Get calls answer
// by the emulated device's own rules (platform/mac/dx8/d3d8/DeviceRules.h: refusals, cached render states,
// lights, stages, transforms, state-block handles), with one clip coefficient and no references added, as it
// does; the tests read the effective values through renderState(), stageState() and transform().
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/DeviceRules.h"
#include "platform/mac/dx8/d3d8/RenderStateAnswers.h"
#include "tests/fakes/RecordingResources.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

class RecordingDevice : public IDirect3DDevice8, public IRendererFamily {
public:
    RecordingDevice();
    RecordingDevice(const RecordingDevice&) = delete;
    ~RecordingDevice();
    RecordingDevice& operator=(const RecordingDevice&) = delete;

    // The test owns the device: references do not end it.
    HRESULT QueryInterface(REFIID, void**) override { return D3D_OK; }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    DWORD rendererFamily() override { return family; }

    HRESULT TestCooperativeLevel() override;
    UINT GetAvailableTextureMem() override;
    HRESULT ResourceManagerDiscardBytes(DWORD bytes) override;
    HRESULT GetDirect3D(IDirect3D8** direct3d) override;
    HRESULT GetDeviceCaps(D3DCAPS8* caps) override;
    HRESULT GetDisplayMode(D3DDISPLAYMODE* mode) override;
    HRESULT GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* parameters) override;
    HRESULT SetCursorProperties(UINT hotSpotX, UINT hotSpotY, IDirect3DSurface8* cursorBitmap) override;
    void SetCursorPosition(int x, int y, DWORD flags) override;
    BOOL ShowCursor(BOOL show) override;
    HRESULT CreateAdditionalSwapChain(D3DPRESENT_PARAMETERS* parameters, IDirect3DSwapChain8** swapChain) override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters) override;
    HRESULT Present(const RECT* source, const RECT* dest, HWND destWindow, const RGNDATA* dirtyRegion) override;
    HRESULT GetBackBuffer(UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface8** backBuffer) override;
    HRESULT GetRasterStatus(D3DRASTER_STATUS* status) override;
    void SetGammaRamp(DWORD flags, const D3DGAMMARAMP* ramp) override;
    void GetGammaRamp(D3DGAMMARAMP* ramp) override;
    HRESULT CreateVolumeTexture(UINT width, UINT height, UINT depth, UINT levels, DWORD usage, D3DFORMAT format,
        D3DPOOL pool, IDirect3DVolumeTexture8** texture) override;
    HRESULT CreateCubeTexture(UINT edgeLength, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
        IDirect3DCubeTexture8** texture) override;
    HRESULT CreateRenderTarget(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE samples, BOOL lockable,
        IDirect3DSurface8** surface) override;
    HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE samples,
        IDirect3DSurface8** surface) override;
    HRESULT CreateImageSurface(UINT width, UINT height, D3DFORMAT format, IDirect3DSurface8** surface) override;
    HRESULT CopyRects(IDirect3DSurface8* source, const RECT* sourceRects, UINT count, IDirect3DSurface8* destination,
        const POINT* destPoints) override;
    HRESULT UpdateTexture(IDirect3DBaseTexture8* source, IDirect3DBaseTexture8* destination) override;
    HRESULT GetFrontBuffer(IDirect3DSurface8* destination) override;
    HRESULT SetRenderTarget(IDirect3DSurface8* renderTarget, IDirect3DSurface8* depthStencil) override;
    HRESULT GetRenderTarget(IDirect3DSurface8** renderTarget) override;
    HRESULT GetDepthStencilSurface(IDirect3DSurface8** depthStencil) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil) override;
    HRESULT MultiplyTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
    HRESULT SetViewport(const D3DVIEWPORT8* viewport) override;
    HRESULT GetViewport(D3DVIEWPORT8* viewport) override;
    HRESULT SetClipPlane(DWORD index, const float* plane) override;
    HRESULT GetClipPlane(DWORD index, float* plane) override;
    HRESULT BeginStateBlock() override;
    HRESULT EndStateBlock(DWORD* token) override;
    HRESULT ApplyStateBlock(DWORD token) override;
    HRESULT CaptureStateBlock(DWORD token) override;
    HRESULT DeleteStateBlock(DWORD token) override;
    HRESULT CreateStateBlock(D3DSTATEBLOCKTYPE type, DWORD* token) override;
    HRESULT SetClipStatus(const D3DCLIPSTATUS8* status) override;
    HRESULT GetClipStatus(D3DCLIPSTATUS8* status) override;
    HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) override;
    HRESULT ValidateDevice(DWORD* passes) override;
    HRESULT GetInfo(DWORD infoId, void* info, DWORD infoSize) override;
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices, UINT stride) override;
    HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount, UINT primitiveCount,
        const void* indices, D3DFORMAT indexFormat, const void* vertices, UINT stride) override;
    HRESULT ProcessVertices(UINT sourceStart, UINT destIndex, UINT vertexCount, IDirect3DVertexBuffer8* destination,
        DWORD flags) override;
    HRESULT CreateVertexShader(const DWORD* declaration, const DWORD* function, DWORD* handle, DWORD usage) override;
    HRESULT GetVertexShader(DWORD* handle) override;
    HRESULT DeleteVertexShader(DWORD handle) override;
    HRESULT GetVertexShaderConstant(DWORD reg, void* data, DWORD count) override;
    HRESULT GetVertexShaderDeclaration(DWORD handle, void* data, DWORD* size) override;
    HRESULT GetVertexShaderFunction(DWORD handle, void* data, DWORD* size) override;
    HRESULT GetStreamSource(UINT stream, IDirect3DVertexBuffer8** buffer, UINT* stride) override;
    HRESULT GetIndices(IDirect3DIndexBuffer8** buffer, UINT* baseVertex) override;
    HRESULT CreatePixelShader(const DWORD* function, DWORD* handle) override;
    HRESULT SetPixelShader(DWORD handle) override;
    HRESULT GetPixelShader(DWORD* handle) override;
    HRESULT DeletePixelShader(DWORD handle) override;
    HRESULT SetPixelShaderConstant(DWORD reg, const void* data, DWORD count) override;
    HRESULT GetPixelShaderConstant(DWORD reg, void* data, DWORD count) override;
    HRESULT GetPixelShaderFunction(DWORD handle, void* data, DWORD* size) override;
    HRESULT DrawRectPatch(UINT handle, const float* segments, const D3DRECTPATCH_INFO* info) override;
    HRESULT DrawTriPatch(UINT handle, const float* segments, const D3DTRIPATCH_INFO* info) override;
    HRESULT DeletePatch(UINT handle) override;

    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
    HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) override;
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) override;
    HRESULT SetMaterial(const D3DMATERIAL8* material) override;
    HRESULT GetMaterial(D3DMATERIAL8* material) override;
    HRESULT SetLight(DWORD index, const D3DLIGHT8* light) override;
    HRESULT GetLight(DWORD index, D3DLIGHT8* light) override;
    HRESULT LightEnable(DWORD index, BOOL enable) override;
    HRESULT GetLightEnable(DWORD index, BOOL* enable) override;
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) override;
    HRESULT SetPaletteEntries(UINT palette, const PALETTEENTRY* entries) override;
    HRESULT GetPaletteEntries(UINT palette, PALETTEENTRY* entries) override;
    HRESULT SetCurrentTexturePalette(UINT palette) override;
    HRESULT GetCurrentTexturePalette(UINT* palette) override;
    HRESULT SetVertexShader(DWORD handle) override;
    HRESULT SetVertexShaderConstant(DWORD reg, const void* data, DWORD count) override;
    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
        IDirect3DTexture8** texture) override;
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD format, D3DPOOL pool,
        IDirect3DVertexBuffer8** buffer) override;
    HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
        IDirect3DIndexBuffer8** buffer) override;
    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer8* buffer, UINT stride) override;
    HRESULT SetIndices(IDirect3DIndexBuffer8* buffer, UINT baseVertex) override;
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) override;
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount, UINT startIndex,
        UINT primitiveCount) override;

    // The effective state.
    DWORD renderState(D3DRENDERSTATETYPE state) const;
    DWORD stageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type) const;
    // The identity for a transform never set.
    D3DMATRIX transform(D3DTRANSFORMSTATETYPE state) const;
    // The name of the texture bound on the stage; empty for none.
    std::string textureName(DWORD stage) const;
    std::array<float, 4> constant(DWORD reg) const;
    // A live shader's program text (empty for none), its declaration and its usage; false for no such shader.
    bool vertexShaderOf(DWORD handle, std::string& text, std::vector<DWORD>& declaration, DWORD& usage) const;
    bool pixelShaderOf(DWORD handle, std::string& text) const;
    // A texture the tests give to drawing code as the device form of one of theirs (kept by the device).
    IDirect3DTexture8* namedTexture(const std::string& name);
    // The log lines since the last clearLog that start with prefix (all with an empty prefix).
    std::vector<std::string> log(const std::string& prefix = "") const;
    void clearLog() { mLog.clear(); }
    // Benchmarks switch the log off: every call keeps its effect on the device's state, only no line is written.
    bool logCalls = true;

    // What the next resetFailures Resets answer instead of changing the presentation (-1: every one), what
    // Present and TestCooperativeLevel answer.
    HRESULT resetFailure = D3D_OK;
    int resetFailures = 0;
    HRESULT presentAnswer = D3D_OK;
    HRESULT cooperativeLevel = D3D_OK;
    // Texture creation of every kind fails while set.
    bool refuseTextures = false;
    D3DMATERIAL8 material{};
    // Lights by index ("SetLight 0 3" logs the type), and whether each is on ("LightEnable 0 1"). As on the
    // emulated device: its number of lights, a light never set is refused, and at most its few are on at once.
    std::map<DWORD, D3DLIGHT8> lights;
    std::map<DWORD, BOOL> lightsEnabled;
    DWORD vertexShader = 0;
    // The levels open at each applyStack of the render-state stack over it.
    std::vector<int> applies;
    UINT currentPalette = 0;
    std::map<UINT, std::array<PALETTEENTRY, 256>> palettes;
    // What the device tells the renderer's vendor rules.
    DWORD family = kRendererFamilyUnknown;
    // What the Get calls of the device's description answer.
    D3DCAPS8 caps{};
    UINT textureMemory = 64u << 20;
    // What GetDirect3D answers (with a reference); none: not available.
    IDirect3D8* direct3d = nullptr;
    D3DDEVICE_CREATION_PARAMETERS creation{};
    // The presentation (Reset keeps the new one; the back buffer follows its size).
    D3DPRESENT_PARAMETERS presentation{};
    D3DVIEWPORT8 viewport{};
    D3DGAMMARAMP gammaRamp{};
    D3DCLIPSTATUS8 clipStatus{};
    // The first coefficient, one for every plane (as the emulated device keeps it).
    float clipPlane = 0;
    BOOL cursorShown = FALSE;
    POINT cursorPosition{};
    DWORD pixelShader = 0;
    // Inside BeginScene / EndScene; inside BeginStateBlock / EndStateBlock.
    bool inScene = false;
    bool recordingBlock = false;
    std::map<DWORD, D3DSTATEBLOCKTYPE> stateBlocks;

private:
    struct Shader {
        std::vector<DWORD> declaration;
        std::vector<DWORD> function;
        std::string text;
        DWORD usage = 0;
    };
    struct Stream {
        IDirect3DVertexBuffer8* buffer = nullptr;
        UINT stride = 0;
    };
    // One log line of the call's name and its numbers.
    template <class... Numbers>
    void note(const char* call, Numbers... numbers) {
        if (!logCalls)
            return;
        std::string line = call;
        ((line += " " + std::to_string(numbers)), ...);
        mLog.push_back(std::move(line));
    }
    // One log line that buildLine makes (names of states and textures cost a lookup): only while the log is on.
    template <class BuildLine>
    void noteLine(BuildLine buildLine) {
        if (logCalls)
            mLog.push_back(buildLine());
    }
    HRESULT answerSurface(RecordingSurface* surface, IDirect3DSurface8** out);
    HRESULT makeSurface(UINT width, UINT height, D3DFORMAT format, DWORD usage, IDirect3DSurface8** out);
    void holdSurface(RecordingSurface*& slot, IDirect3DSurface8* surface);
    DWORD nextHandle();
    // Forgets a shader; the current one becomes none when it was that one.
    HRESULT deleteShader(std::map<DWORD, Shader>& shaders, DWORD& current, DWORD handle);
    template <class Buffer, class Itf, class Format>
    HRESULT makeBuffer(UINT length, DWORD usage, Format format, D3DPOOL pool, Itf** out) {
        if (!out)
            return D3DERR_INVALIDCALL;
        auto* made = new Buffer(length);
        made->usage = usage;
        made->format = format;
        made->pool = pool;
        made->owner = this;
        *out = made;
        return D3D_OK;
    }
    // count registers of four floats from the register.
    static void keepConstants(std::map<DWORD, std::array<float, 4>>& table, DWORD reg, const void* data, DWORD count);

    std::map<DWORD, DWORD> mRenderStates;
    dx8::RenderStateAnswers mAnswers;
    std::map<std::pair<DWORD, DWORD>, DWORD> mStageStates;
    std::map<DWORD, D3DMATRIX> mTransforms;
    std::map<DWORD, std::array<float, 4>> mConstants;
    IDirect3DBaseTexture8* mTextures[dx8::kStages] = {};
    std::map<std::string, RecordingTexture*> mNamed;
    std::vector<std::string> mLog;
    std::map<DWORD, std::array<float, 4>> mPixelConstants;
    std::map<DWORD, Shader> mVertexShaders;
    std::map<DWORD, Shader> mPixelShaders;
    std::map<UINT, Stream> mStreams;
    IDirect3DIndexBuffer8* mIndices = nullptr;
    UINT mBaseVertex = 0;
    RecordingSurface* mBackBuffer = nullptr;
    RecordingSurface* mRenderTarget = nullptr;
    RecordingSurface* mDepthStencil = nullptr;
    DWORD mLastHandle = 0;
};

// The log name of a render state, texture-stage state or transform ("ZWRITEENABLE", "COLOROP", "WORLD").
std::string renderStateName(DWORD state);
std::string stageStateName(DWORD type);
std::string transformName(DWORD type);

}  // namespace tarvos::test
