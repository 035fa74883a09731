#pragma once
// The recording device's buffers, textures and surfaces: bytes in memory with a reference count, the format
// and size they were made with, and what SetPrivateData left on them. Locks hand out the bytes (a texture's
// levels each hold their faces and slices, laid out as the emulated device lays them out); a second lock
// before the unlock is refused.
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/InterfaceIds.h"
#include "tests/fakes/RecordingLevels.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

// A resource's private data by tag.
class RecordingPrivateData {
public:
    HRESULT set(REFGUID tag, const void* data, DWORD size);
    HRESULT get(REFGUID tag, void* data, DWORD* size) const;
    HRESULT free(REFGUID tag);

private:
    std::map<std::string, std::vector<unsigned char>> mData;
};

// The count and the bytes; QueryInterface answers the interface's ids, as the emulation's does.
template <class Itf>
class RecordingCounted : public Itf {
public:
    explicit RecordingCounted(std::size_t size) : bytes(size) {}
    virtual ~RecordingCounted() = default;
    HRESULT QueryInterface(REFIID id, void** object) override { return dx8::queryInterface<Itf>(this, id, object); }
    ULONG AddRef() override { return ++count; }
    ULONG Release() override {
        const ULONG left = --count;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT GetDevice(IDirect3DDevice8** device) override {
        if (!device)
            return D3DERR_INVALIDCALL;
        *device = owner;
        return D3D_OK;
    }
    HRESULT SetPrivateData(REFGUID tag, const void* data, DWORD size, DWORD) override {
        return privateData.set(tag, data, size);
    }
    HRESULT GetPrivateData(REFGUID tag, void* data, DWORD* size) override { return privateData.get(tag, data, size); }
    HRESULT FreePrivateData(REFGUID tag) override { return privateData.free(tag); }

    std::vector<unsigned char> bytes;
    bool locked = false;
    ULONG count = 1;
    IDirect3DDevice8* owner = nullptr;
    RecordingPrivateData privateData;
};

// A resource: its type, priority and level of detail.
template <class Itf, D3DRESOURCETYPE kType>
class RecordingResource : public RecordingCounted<Itf> {
public:
    using RecordingCounted<Itf>::RecordingCounted;
    DWORD SetPriority(DWORD value) override {
        const DWORD old = priority;
        priority = value;
        return old;
    }
    DWORD GetPriority() override { return priority; }
    void PreLoad() override {}
    D3DRESOURCETYPE GetType() override { return kType; }
    DWORD priority = 0;
};

// A texture's levels of detail.
template <class Itf, D3DRESOURCETYPE kType>
class RecordingTextureBase : public RecordingResource<Itf, kType> {
public:
    using RecordingResource<Itf, kType>::RecordingResource;
    DWORD SetLOD(DWORD value) override {
        const DWORD old = lod;
        lod = value;
        return old;
    }
    DWORD GetLOD() override { return lod; }
    DWORD GetLevelCount() override { return DWORD(levels.size()); }
    DWORD lod = 0;
    std::vector<RecordingLevel> levels;
    // What the texture was made with.
    DWORD usage = 0;
    D3DPOOL pool = D3DPOOL_DEFAULT;
};

// A vertex or index buffer: Lock with size 0 takes from the offset to the end.
template <class Itf, D3DRESOURCETYPE kType>
class RecordingBufferOf : public RecordingResource<Itf, kType> {
public:
    using RecordingResource<Itf, kType>::RecordingResource;
    HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) override {
        ++locks;
        if (!data)
            return D3DERR_INVALIDCALL;
        const std::size_t whole = this->bytes.size();
        const std::size_t length = size ? size : whole - std::min<std::size_t>(offset, whole);
        if (this->locked || offset > whole || length > whole - offset) {
            *data = nullptr;
            return D3DERR_INVALIDCALL;
        }
        this->locked = true;
        *data = this->bytes.data() + offset;
        lockFlags = flags;
        lockOffset = offset;
        return D3D_OK;
    }
    HRESULT Unlock() override {
        this->locked = false;
        return D3D_OK;
    }
    DWORD usage = 0;
    D3DPOOL pool = D3DPOOL_DEFAULT;
    // The offset and flags of the last lock, and the Lock calls so far (refused ones too).
    UINT lockOffset = 0;
    DWORD lockFlags = 0;
    int locks = 0;
};

class RecordingBuffer : public RecordingBufferOf<IDirect3DVertexBuffer8, D3DRTYPE_VERTEXBUFFER> {
public:
    using RecordingBufferOf::RecordingBufferOf;
    ~RecordingBuffer() override;
    HRESULT GetDesc(D3DVERTEXBUFFER_DESC* desc) override;
    // The vertex format.
    DWORD format = 0;
};

class RecordingIndexBuffer : public RecordingBufferOf<IDirect3DIndexBuffer8, D3DRTYPE_INDEXBUFFER> {
public:
    using RecordingBufferOf::RecordingBufferOf;
    ~RecordingIndexBuffer() override;
    HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) override;
    D3DFORMAT format = D3DFMT_INDEX16;
};

// The bytes per texel the recording device gives a format (4 for those it does not know).
UINT recordingTexelBytes(D3DFORMAT format);

// A surface: a back buffer, render target, depth-stencil or image surface.
class RecordingSurface : public RecordingCounted<IDirect3DSurface8> {
public:
    RecordingSurface(UINT width, UINT height, D3DFORMAT format, DWORD usage);
    ~RecordingSurface() override;
    HRESULT GetContainer(REFIID riid, void** container) override;
    HRESULT GetDesc(D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect() override;
    D3DSURFACE_DESC desc{};
    DWORD lastLockFlags = 0;
};

class RecordingTexture : public RecordingTextureBase<IDirect3DTexture8, D3DRTYPE_TEXTURE> {
public:
    // levels 0: the full chain.
    RecordingTexture(std::string name, UINT width, UINT height, D3DFORMAT format, UINT levels = 1);
    ~RecordingTexture() override;
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override;
    HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface8** surface) override;
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect(UINT level) override;
    HRESULT AddDirtyRect(const RECT* rect) override;

    std::string name;
    UINT width, height;
    D3DFORMAT format;
    std::vector<RECT> dirtyRects;
};

class RecordingCubeTexture : public RecordingTextureBase<IDirect3DCubeTexture8, D3DRTYPE_CUBETEXTURE> {
public:
    RecordingCubeTexture(UINT edge, D3DFORMAT format, UINT levels = 1);
    ~RecordingCubeTexture() override;
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override;
    HRESULT GetCubeMapSurface(D3DCUBEMAP_FACES face, UINT level, IDirect3DSurface8** surface) override;
    HRESULT LockRect(D3DCUBEMAP_FACES face, UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect(D3DCUBEMAP_FACES face, UINT level) override;
    HRESULT AddDirtyRect(D3DCUBEMAP_FACES face, const RECT* rect) override;

    UINT edge;
    D3DFORMAT format;
};

class RecordingVolumeTexture : public RecordingTextureBase<IDirect3DVolumeTexture8, D3DRTYPE_VOLUMETEXTURE> {
public:
    RecordingVolumeTexture(UINT width, UINT height, UINT depth, D3DFORMAT format, UINT levels = 1);
    ~RecordingVolumeTexture() override;
    HRESULT GetLevelDesc(UINT level, D3DVOLUME_DESC* desc) override;
    HRESULT GetVolumeLevel(UINT level, IDirect3DVolume8** volume) override;
    HRESULT LockBox(UINT level, D3DLOCKED_BOX* locked, const D3DBOX* box, DWORD flags) override;
    HRESULT UnlockBox(UINT level) override;
    HRESULT AddDirtyBox(const D3DBOX* box) override;

    UINT width, height, depth;
    D3DFORMAT format;
};

}  // namespace tarvos::test
