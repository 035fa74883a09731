#pragma once
// A Direct3D 8 device for tests: it keeps the effective render, texture-stage and transform state, the
// material, palettes, textures per stage and vertex-shader constants, logs every call in order as one line
// ("SetRenderState ZWRITEENABLE 0", "SetTextureStageState 1 COLOROP 4", "SetTransform WORLD",
// "SetTexture 0 wall", "DrawIndexedPrimitive 4 0 3 0 1"), and holds buffers and textures in memory. A state
// never set reads as the device's defaults for the few states that have one here, else 0.
#include "platform/mac/D3D8.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

// Bytes in memory with a reference count; what the device's buffers and textures share.
template <class Itf>
class RecordingResource : public Itf {
public:
    explicit RecordingResource(std::size_t size) : bytes(size) {}
    virtual ~RecordingResource() = default;
    ULONG AddRef() override { return ++count; }
    ULONG Release() override {
        const ULONG left = --count;
        if (left == 0)
            delete this;
        return left;
    }
    std::vector<unsigned char> bytes;
    bool locked = false;
    ULONG count = 1;
};

class RecordingBuffer : public RecordingResource<IDirect3DVertexBuffer8> {
public:
    using RecordingResource::RecordingResource;
    ~RecordingBuffer() override;
    HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) override;
    HRESULT Unlock() override;
};

class RecordingIndexBuffer : public RecordingResource<IDirect3DIndexBuffer8> {
public:
    using RecordingResource::RecordingResource;
    ~RecordingIndexBuffer() override;
    HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) override;
    HRESULT Unlock() override;
};

class RecordingTexture : public RecordingResource<IDirect3DTexture8> {
public:
    RecordingTexture(std::string name, UINT width, UINT height, UINT bytesPerTexel);
    ~RecordingTexture() override;
    DWORD GetLevelCount() override { return 1; }
    HRESULT LockRect(UINT level, int* pitch, void** bits, DWORD flags) override;
    HRESULT UnlockRect(UINT level) override;

    std::string name;
    UINT width, height, bytesPerTexel;
};

class RecordingDevice : public IDirect3DDevice8 {
public:
    RecordingDevice();
    RecordingDevice(const RecordingDevice&) = delete;
    ~RecordingDevice();
    RecordingDevice& operator=(const RecordingDevice&) = delete;

    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }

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
    // A texture the tests give to drawing code as the device form of one of theirs (kept by the device).
    IDirect3DTexture8* namedTexture(const std::string& name);
    // The log lines since the last clearLog that start with prefix (all with an empty prefix).
    std::vector<std::string> log(const std::string& prefix = "") const;
    void clearLog() { mLog.clear(); }

    D3DMATERIAL8 material{};
    // Lights by index ("SetLight 0 3" logs the type), and whether each is on ("LightEnable 0 1").
    std::map<DWORD, D3DLIGHT8> lights;
    std::map<DWORD, BOOL> lightsEnabled;
    DWORD vertexShader = 0;
    // The levels open at each applyStack of the render-state stack over it.
    std::vector<int> applies;
    UINT currentPalette = 0;
    std::map<UINT, std::array<PALETTEENTRY, 256>> palettes;

private:
    std::map<DWORD, DWORD> mRenderStates;
    std::map<std::pair<DWORD, DWORD>, DWORD> mStageStates;
    std::map<DWORD, D3DMATRIX> mTransforms;
    std::map<DWORD, std::array<float, 4>> mConstants;
    IDirect3DBaseTexture8* mTextures[8] = {};
    std::map<std::string, RecordingTexture*> mNamed;
    std::vector<std::string> mLog;
};

// The log name of a render state, texture-stage state or transform ("ZWRITEENABLE", "COLOROP", "WORLD").
std::string renderStateName(DWORD state);
std::string stageStateName(DWORD type);
std::string transformName(DWORD type);

}  // namespace tarvos::test
