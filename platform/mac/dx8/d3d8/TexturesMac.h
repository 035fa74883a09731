/*
 * Puts the Direct3D 8 texture interfaces over one shared store, with each class choosing the
 * store's kind in its constructor. Create has to precede locking, because the store refuses levels
 * until it is created. Locks and unlocks pass a level, and for cubes a face, while the 2D and
 * volume classes use face 0.
 */
#pragma once
// The emulated 2D, cube and volume textures: level buffers filled by locks and uploaded on unlock.
#include "platform/mac/dx8/d3d8/TextureResource.h"

class IDirect3DDevice8_Mac;

// One image per level, so the store's uploads can replace part of a level here, which they do not
// do for cubes and volumes.
class IDirect3DTexture8_Mac final : public TextureResource<IDirect3DTexture8> {
public:
    IDirect3DTexture8_Mac() : TextureResource(dx8::TextureStore::Kind::Plain, D3DRTYPE_TEXTURE) {}

    HRESULT Create(IDirect3DDevice8_Mac* device, UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
        D3DPOOL pool);
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override;
    HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface8** surface) override;
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect(UINT level) override;
    // Dirty regions are not recorded: what the store uploads on unlock follows from the lock's own
    // flags and rectangle.
    HRESULT AddDirtyRect(const RECT*) override { return D3D_OK; }
    // Bypasses the level buffer: the data goes straight to OpenGL, and a later lock does not see
    // it.
    void Download(UINT level, const void* data, bool subImage) { mStore.Download(0, level, data, subImage); }
};

// Six faces share one OpenGL name, and each has its own chain of level buffers.
class IDirect3DCubeTexture8_Mac final : public TextureResource<IDirect3DCubeTexture8> {
public:
    IDirect3DCubeTexture8_Mac() : TextureResource(dx8::TextureStore::Kind::Cube, D3DRTYPE_CUBETEXTURE) {}

    HRESULT Create(IDirect3DDevice8_Mac* device, UINT edge, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool);
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override;
    HRESULT GetCubeMapSurface(D3DCUBEMAP_FACES face, UINT level, IDirect3DSurface8** surface) override;
    HRESULT LockRect(D3DCUBEMAP_FACES face, UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect(D3DCUBEMAP_FACES face, UINT level) override;
    // Accepted without effect, as for the 2D texture.
    HRESULT AddDirtyRect(D3DCUBEMAP_FACES, const RECT*) override { return D3D_OK; }
};

class IDirect3DVolumeTexture8_Mac final : public TextureResource<IDirect3DVolumeTexture8> {
public:
    IDirect3DVolumeTexture8_Mac() : TextureResource(dx8::TextureStore::Kind::Volume, D3DRTYPE_TEXTURE) {}

    HRESULT Create(IDirect3DDevice8_Mac* device, UINT width, UINT height, UINT depth, UINT levels, DWORD usage,
        D3DFORMAT format, D3DPOOL pool);
    HRESULT GetLevelDesc(UINT, D3DVOLUME_DESC*) override { return D3D_OK; }
    HRESULT GetVolumeLevel(UINT, IDirect3DVolume8**) override { return D3D_OK; }
    HRESULT LockBox(UINT level, D3DLOCKED_BOX* locked, const D3DBOX* box, DWORD flags) override;
    // A volume level is a single buffer holding its slices one after another, so the whole level
    // is uploaded again whichever box was locked.
    HRESULT UnlockBox(UINT level) override { return mStore.unlock(0, level); }
    HRESULT AddDirtyBox(const D3DBOX*) override { return D3D_OK; }
};
