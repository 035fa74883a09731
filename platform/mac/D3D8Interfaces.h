/*
 * Declares the abstract classes through which drawing code reaches Direct3D. An IDirect3D8 answers
 * questions about adapters and creates the device; the device creates textures, buffers and
 * surfaces, takes the drawing state and draws. Objects come back through pointer parameters with a
 * reference the caller must release. Most methods report failure in their HRESULT, so an output is
 * to be read only after success. The order of declaration sets the slots, so a method added, moved
 * or removed shifts those after it.
 */
#pragma once
// The Direct3D 8 interfaces, every method in its published slot order. Our own declarations; two
// implementations: the emulation over OpenGL and the recording device of the tests.
#include "platform/mac/D3D8Constants.h"

// Methods below name some of these before their definitions: GetDevice needs the device, which is
// defined last.
class IDirect3D8;
class IDirect3DDevice8;
class IDirect3DSurface8;
class IDirect3DVolume8;
class IDirect3DSwapChain8;

// What every Direct3D object shares: its interface query and its reference count.
class IDirect3DUnknown8 {
public:
    // On success the object has one more reference, which the caller owes a Release.
    virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    // Returns the count that is left; once it is 0 the pointer must not be used again.
    virtual ULONG Release() = 0;

protected:
    // Protected, so that delete through an interface pointer does not compile and Release stays
    // the way to end an object. Not virtual, because a virtual destructor would take slots of its
    // own and shift the methods of the derived interfaces. The classes below repeat this for the
    // same reasons.
    ~IDirect3DUnknown8() = default;
};

// The first slots every resource, surface and volume shares after the reference calls: its device and the
// private data callers leave on it. Our own grouping; the slot order stays the published one.
class IDirect3DDeviceChild8 : public IDirect3DUnknown8 {
public:
    // Adds a reference to the device; a caller that forgets to release it keeps the device alive.
    virtual HRESULT GetDevice(IDirect3DDevice8** device) = 0;
    virtual HRESULT SetPrivateData(REFGUID tag, const void* data, DWORD size, DWORD flags) = 0;
    // size goes both ways: the room in data on the way in, the bytes of the stored data on the way
    // out.
    virtual HRESULT GetPrivateData(REFGUID tag, void* data, DWORD* size) = 0;
    virtual HRESULT FreePrivateData(REFGUID tag) = 0;

protected:
    ~IDirect3DDeviceChild8() = default;
};

// With single inheritance the slots run on from the base: 0 to 2 for the reference calls, 3 to 6
// for the device child, 7 to 10 here.
class IDirect3DResource8 : public IDirect3DDeviceChild8 {
public:
    // Returns the priority it replaces, not an error code.
    virtual DWORD SetPriority(DWORD priority) = 0;
    virtual DWORD GetPriority() = 0;
    virtual void PreLoad() = 0;
    // Tells which derived interface stands behind a base pointer, as when GetTexture hands back a
    // base texture.
    virtual D3DRESOURCETYPE GetType() = 0;

protected:
    ~IDirect3DResource8() = default;
};

class IDirect3DBaseTexture8 : public IDirect3DResource8 {
public:
    // The most detailed level a managed texture may use; returns the former one, like SetPriority.
    virtual DWORD SetLOD(DWORD lod) = 0;
    virtual DWORD GetLOD() = 0;
    // Level 0 is the largest and each further one halves, down to 1: a full chain from 64x16 is
    // 32x8, 16x4, 8x2, 4x1, 2x1, 1x1, seven levels in all.
    virtual DWORD GetLevelCount() = 0;

protected:
    ~IDirect3DBaseTexture8() = default;
};

// Its own methods take slots 14 to 18, after the three of the base texture at 11 to 13.
class IDirect3DTexture8 : public IDirect3DBaseTexture8 {
public:
    virtual HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) = 0;
    // The surface shares the level's memory, so writing to it changes the texture.
    virtual HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface8** surface) = 0;
    // rect null: the whole level.
    virtual HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) = 0;
    // Must name the level that was locked; the pointer from LockRect is no longer valid
    // afterwards.
    virtual HRESULT UnlockRect(UINT level) = 0;
    // Marks part of level 0 as changed, so that a later update copies it; null marks the whole
    // texture.
    virtual HRESULT AddDirtyRect(const RECT* rect) = 0;

protected:
    ~IDirect3DTexture8() = default;
};

class IDirect3DVolumeTexture8 : public IDirect3DBaseTexture8 {
public:
    virtual HRESULT GetLevelDesc(UINT level, D3DVOLUME_DESC* desc) = 0;
    virtual HRESULT GetVolumeLevel(UINT level, IDirect3DVolume8** volume) = 0;
    // Two steps lead through the memory: RowPitch from row to row and SlicePitch from slice to
    // slice. Either can be larger than the texels need, so compute addresses from them and not
    // from the width.
    virtual HRESULT LockBox(UINT level, D3DLOCKED_BOX* locked, const D3DBOX* box, DWORD flags) = 0;
    virtual HRESULT UnlockBox(UINT level) = 0;
    virtual HRESULT AddDirtyBox(const D3DBOX* box) = 0;

protected:
    ~IDirect3DVolumeTexture8() = default;
};

class IDirect3DCubeTexture8 : public IDirect3DBaseTexture8 {
public:
    virtual HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) = 0;
    // The six faces have a level chain each, so a surface is picked by face and level together.
    virtual HRESULT GetCubeMapSurface(D3DCUBEMAP_FACES face, UINT level, IDirect3DSurface8** surface) = 0;
    virtual HRESULT LockRect(D3DCUBEMAP_FACES face, UINT level, D3DLOCKED_RECT* locked, const RECT* rect,
        DWORD flags) = 0;
    // Face and level must both be those of the matching LockRect.
    virtual HRESULT UnlockRect(D3DCUBEMAP_FACES face, UINT level) = 0;
    virtual HRESULT AddDirtyRect(D3DCUBEMAP_FACES face, const RECT* rect) = 0;

protected:
    ~IDirect3DCubeTexture8() = default;
};

class IDirect3DVertexBuffer8 : public IDirect3DResource8 {
public:
    // size 0: from offset to the end.
    virtual HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) = 0;
    // Ends the use of the pointer from Lock; the buffer should be unlocked before it is drawn
    // from.
    virtual HRESULT Unlock() = 0;
    virtual HRESULT GetDesc(D3DVERTEXBUFFER_DESC* desc) = 0;

protected:
    ~IDirect3DVertexBuffer8() = default;
};

class IDirect3DIndexBuffer8 : public IDirect3DResource8 {
public:
    // offset and size count bytes, not indices: with 16-bit indices, index 10 starts at offset 20.
    virtual HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) = 0;
    virtual HRESULT Unlock() = 0;
    // The description's format tells whether the indices have 16 or 32 bits.
    virtual HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) = 0;

protected:
    ~IDirect3DIndexBuffer8() = default;
};

class IDirect3DSurface8 : public IDirect3DDeviceChild8 {
public:
    // What the surface belongs to, a texture or the device, asked for by interface id; it comes
    // with a reference.
    virtual HRESULT GetContainer(REFIID riid, void** container) = 0;
    virtual HRESULT GetDesc(D3DSURFACE_DESC* desc) = 0;
    virtual HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) = 0;
    // Takes no level, unlike the texture's call, since a surface is a single image.
    virtual HRESULT UnlockRect() = 0;

protected:
    ~IDirect3DSurface8() = default;
};

class IDirect3DVolume8 : public IDirect3DDeviceChild8 {
public:
    virtual HRESULT GetContainer(REFIID riid, void** container) = 0;
    virtual HRESULT GetDesc(D3DVOLUME_DESC* desc) = 0;
    virtual HRESULT LockBox(D3DLOCKED_BOX* locked, const D3DBOX* box, DWORD flags) = 0;
    virtual HRESULT UnlockBox() = 0;

protected:
    ~IDirect3DVolume8() = default;
};

class IDirect3DSwapChain8 : public IDirect3DUnknown8 {
public:
    // Null rectangles mean the whole source and the whole window.
    virtual HRESULT Present(const RECT* source, const RECT* dest, HWND destWindow, const RGNDATA* dirtyRegion) = 0;
    // index counts from 0, and the surface comes with a reference to release.
    virtual HRESULT GetBackBuffer(UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface8** backBuffer) = 0;

protected:
    ~IDirect3DSwapChain8() = default;
};

class IDirect3D8 : public IDirect3DUnknown8 {
public:
    virtual HRESULT RegisterSoftwareDevice(void* initializeFunction) = 0;
    // Adapter arguments run from 0 to one below this count.
    virtual UINT GetAdapterCount() = 0;
    virtual HRESULT GetAdapterIdentifier(UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER8* identifier) = 0;
    // Bounds the mode argument of EnumAdapterModes in the same way.
    virtual UINT GetAdapterModeCount(UINT adapter) = 0;
    virtual HRESULT EnumAdapterModes(UINT adapter, UINT mode, D3DDISPLAYMODE* displayMode) = 0;
    virtual HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* displayMode) = 0;
    // This and the next three checks answer through the result code alone and create nothing, so
    // they can be asked before CreateDevice.
    virtual HRESULT CheckDeviceType(UINT adapter, D3DDEVTYPE checkType, D3DFORMAT displayFormat,
        D3DFORMAT backBufferFormat, BOOL windowed) = 0;
    virtual HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat, DWORD usage,
        D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) = 0;
    virtual HRESULT CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT surfaceFormat,
        BOOL windowed, D3DMULTISAMPLE_TYPE type) = 0;
    // A depth format can be supported and still not work with a given render target, so the pair
    // needs its own question.
    virtual HRESULT CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat,
        D3DFORMAT renderTargetFormat, D3DFORMAT depthStencilFormat) = 0;
    virtual HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE deviceType, D3DCAPS8* caps) = 0;
    virtual HMONITOR GetAdapterMonitor(UINT adapter) = 0;
    // parameters is not const: the call can write back the values it settled on.
    virtual HRESULT CreateDevice(UINT adapter, D3DDEVTYPE deviceType, HWND focusWindow, DWORD behaviorFlags,
        D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice8** device) = 0;

protected:
    ~IDirect3D8() = default;
};

class IDirect3DDevice8 : public IDirect3DUnknown8 {
public:
    // Tells whether a lost device must still wait or can be brought back by Reset.
    virtual HRESULT TestCooperativeLevel() = 0;
    virtual UINT GetAvailableTextureMem() = 0;
    virtual HRESULT ResourceManagerDiscardBytes(DWORD bytes) = 0;
    virtual HRESULT GetDirect3D(IDirect3D8** direct3d) = 0;
    virtual HRESULT GetDeviceCaps(D3DCAPS8* caps) = 0;
    virtual HRESULT GetDisplayMode(D3DDISPLAYMODE* mode) = 0;
    virtual HRESULT GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* parameters) = 0;
    virtual HRESULT SetCursorProperties(UINT hotSpotX, UINT hotSpotY, IDirect3DSurface8* cursorBitmap) = 0;
    virtual void SetCursorPosition(int x, int y, DWORD flags) = 0;
    // Returns whether the cursor was visible before, not a level as ShowCursor_Win32 does.
    virtual BOOL ShowCursor(BOOL show) = 0;
    virtual HRESULT CreateAdditionalSwapChain(D3DPRESENT_PARAMETERS* parameters, IDirect3DSwapChain8** swapChain) = 0;
    // Resources in the default pool must be released first or the call fails; after success they
    // are created again and the drawing state is set anew.
    virtual HRESULT Reset(D3DPRESENT_PARAMETERS* parameters) = 0;
    virtual HRESULT Present(const RECT* source, const RECT* dest, HWND destWindow, const RGNDATA* dirtyRegion) = 0;
    virtual HRESULT GetBackBuffer(UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface8** backBuffer) = 0;
    virtual HRESULT GetRasterStatus(D3DRASTER_STATUS* status) = 0;
    virtual void SetGammaRamp(DWORD flags, const D3DGAMMARAMP* ramp) = 0;
    virtual void GetGammaRamp(D3DGAMMARAMP* ramp) = 0;
    // levels 0 asks for the full chain down to 1x1.
    virtual HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
        IDirect3DTexture8** texture) = 0;
    virtual HRESULT CreateVolumeTexture(UINT width, UINT height, UINT depth, UINT levels, DWORD usage, D3DFORMAT format,
        D3DPOOL pool, IDirect3DVolumeTexture8** texture) = 0;
    virtual HRESULT CreateCubeTexture(UINT edgeLength, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
        IDirect3DCubeTexture8** texture) = 0;
    // format describes fixed-function vertices; it is 0 for a buffer whose layout a shader
    // declaration gives.
    virtual HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD format, D3DPOOL pool,
        IDirect3DVertexBuffer8** buffer) = 0;
    virtual HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
        IDirect3DIndexBuffer8** buffer) = 0;
    virtual HRESULT CreateRenderTarget(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE samples,
        BOOL lockable, IDirect3DSurface8** surface) = 0;
    virtual HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE samples,
        IDirect3DSurface8** surface) = 0;
    virtual HRESULT CreateImageSurface(UINT width, UINT height, D3DFORMAT format, IDirect3DSurface8** surface) = 0;
    // Copies without stretching or format conversion. Null sourceRects copies the whole surface,
    // and null destPoints keeps the source positions.
    virtual HRESULT CopyRects(IDirect3DSurface8* source, const RECT* sourceRects, UINT count,
        IDirect3DSurface8* destination, const POINT* destPoints) = 0;
    // Copies from a system-memory texture to one in the default pool, and only the parts marked
    // dirty.
    virtual HRESULT UpdateTexture(IDirect3DBaseTexture8* source, IDirect3DBaseTexture8* destination) = 0;
    virtual HRESULT GetFrontBuffer(IDirect3DSurface8* destination) = 0;
    // The two nulls differ: a null renderTarget keeps the current one, a null depthStencil leaves
    // none. A new target also resets the viewport to its full size.
    virtual HRESULT SetRenderTarget(IDirect3DSurface8* renderTarget, IDirect3DSurface8* depthStencil) = 0;
    virtual HRESULT GetRenderTarget(IDirect3DSurface8** renderTarget) = 0;
    virtual HRESULT GetDepthStencilSurface(IDirect3DSurface8** depthStencil) = 0;
    // Drawing belongs between BeginScene and EndScene, which must come in pairs.
    virtual HRESULT BeginScene() = 0;
    virtual HRESULT EndScene() = 0;
    // With count 0 and null rects the whole viewport is cleared; flags choose among colour, depth
    // and stencil.
    virtual HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil) = 0;
    virtual HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) = 0;
    virtual HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) = 0;
    // The given matrix goes on the left of the current one, so with row vectors it acts first.
    virtual HRESULT MultiplyTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) = 0;
    virtual HRESULT SetViewport(const D3DVIEWPORT8* viewport) = 0;
    virtual HRESULT GetViewport(D3DVIEWPORT8* viewport) = 0;
    virtual HRESULT SetMaterial(const D3DMATERIAL8* material) = 0;
    virtual HRESULT GetMaterial(D3DMATERIAL8* material) = 0;
    virtual HRESULT SetLight(DWORD index, const D3DLIGHT8* light) = 0;
    virtual HRESULT GetLight(DWORD index, D3DLIGHT8* light) = 0;
    virtual HRESULT LightEnable(DWORD index, BOOL enable) = 0;
    virtual HRESULT GetLightEnable(DWORD index, BOOL* enable) = 0;
    // Four floats a, b, c, d; points with ax + by + cz + dw of 0 or more are kept.
    virtual HRESULT SetClipPlane(DWORD index, const float* plane) = 0;
    virtual HRESULT GetClipPlane(DWORD index, float* plane) = 0;
    // States that are floats pass as their bits, not as a converted number: 1.0f goes in as
    // 0x3F800000.
    virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) = 0;
    virtual HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) = 0;
    // Until EndStateBlock, the state calls that follow are recorded instead of applied.
    virtual HRESULT BeginStateBlock() = 0;
    virtual HRESULT EndStateBlock(DWORD* token) = 0;
    virtual HRESULT ApplyStateBlock(DWORD token) = 0;
    // Refreshes the values of the states already in the block from the device; it adds no new
    // states.
    virtual HRESULT CaptureStateBlock(DWORD token) = 0;
    virtual HRESULT DeleteStateBlock(DWORD token) = 0;
    virtual HRESULT CreateStateBlock(D3DSTATEBLOCKTYPE type, DWORD* token) = 0;
    virtual HRESULT SetClipStatus(const D3DCLIPSTATUS8* status) = 0;
    virtual HRESULT GetClipStatus(D3DCLIPSTATUS8* status) = 0;
    virtual HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) = 0;
    // Null unbinds the stage. A bound texture is held by the device, so unbinding matters before a
    // Reset.
    virtual HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) = 0;
    virtual HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) = 0;
    virtual HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) = 0;
    virtual HRESULT ValidateDevice(DWORD* passes) = 0;
    virtual HRESULT GetInfo(DWORD infoId, void* info, DWORD infoSize) = 0;
    virtual HRESULT SetPaletteEntries(UINT palette, const PALETTEENTRY* entries) = 0;
    virtual HRESULT GetPaletteEntries(UINT palette, PALETTEENTRY* entries) = 0;
    virtual HRESULT SetCurrentTexturePalette(UINT palette) = 0;
    virtual HRESULT GetCurrentTexturePalette(UINT* palette) = 0;
    // Counts primitives, not vertices: 4 triangles read 12 vertices as a list but 6 as a strip.
    virtual HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) = 0;
    // minIndex and vertexCount give the range of vertices the indices touch, before the base
    // vertex from SetIndices is added.
    virtual HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount, UINT startIndex,
        UINT primitiveCount) = 0;
    // Draws from the caller's memory and leaves stream 0 unset, so SetStreamSource is needed
    // before the next draw from a buffer.
    virtual HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices, UINT stride) = 0;
    // Leaves the index buffer unset as well as stream 0.
    virtual HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount, UINT primitiveCount,
        const void* indices, D3DFORMAT indexFormat, const void* vertices, UINT stride) = 0;
    virtual HRESULT ProcessVertices(UINT sourceStart, UINT destIndex, UINT vertexCount,
        IDirect3DVertexBuffer8* destination, DWORD flags) = 0;
    // A null function gives a handle for fixed-function drawing with the declared layout.
    virtual HRESULT CreateVertexShader(const DWORD* declaration, const DWORD* function, DWORD* handle, DWORD usage) = 0;
    // handle 0: none; a fixed-function handle is a vertex format.
    virtual HRESULT SetVertexShader(DWORD handle) = 0;
    virtual HRESULT GetVertexShader(DWORD* handle) = 0;
    virtual HRESULT DeleteVertexShader(DWORD handle) = 0;
    // count registers of four floats from the register.
    virtual HRESULT SetVertexShaderConstant(DWORD reg, const void* data, DWORD count) = 0;
    virtual HRESULT GetVertexShaderConstant(DWORD reg, void* data, DWORD count) = 0;
    // With null data the call only reports the needed size, so a caller can ask, allocate and ask
    // again.
    virtual HRESULT GetVertexShaderDeclaration(DWORD handle, void* data, DWORD* size) = 0;
    virtual HRESULT GetVertexShaderFunction(DWORD handle, void* data, DWORD* size) = 0;
    // stride is the distance in bytes from one vertex to the next.
    virtual HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer8* buffer, UINT stride) = 0;
    virtual HRESULT GetStreamSource(UINT stream, IDirect3DVertexBuffer8** buffer, UINT* stride) = 0;
    // baseVertex is added to each index: with 100, index 5 reads vertex 105.
    virtual HRESULT SetIndices(IDirect3DIndexBuffer8* buffer, UINT baseVertex) = 0;
    virtual HRESULT GetIndices(IDirect3DIndexBuffer8** buffer, UINT* baseVertex) = 0;
    virtual HRESULT CreatePixelShader(const DWORD* function, DWORD* handle) = 0;
    virtual HRESULT SetPixelShader(DWORD handle) = 0;
    virtual HRESULT GetPixelShader(DWORD* handle) = 0;
    virtual HRESULT DeletePixelShader(DWORD handle) = 0;
    // count is in registers, as for vertex shaders: 4 registers read 16 floats, 64 bytes.
    virtual HRESULT SetPixelShaderConstant(DWORD reg, const void* data, DWORD count) = 0;
    virtual HRESULT GetPixelShaderConstant(DWORD reg, void* data, DWORD count) = 0;
    virtual HRESULT GetPixelShaderFunction(DWORD handle, void* data, DWORD* size) = 0;
    // A handle other than 0 keeps the computed patch for later draws, until DeletePatch frees it.
    virtual HRESULT DrawRectPatch(UINT handle, const float* segments, const D3DRECTPATCH_INFO* info) = 0;
    virtual HRESULT DrawTriPatch(UINT handle, const float* segments, const D3DTRIPATCH_INFO* info) = 0;
    virtual HRESULT DeletePatch(UINT handle) = 0;

protected:
    ~IDirect3DDevice8() = default;
};
