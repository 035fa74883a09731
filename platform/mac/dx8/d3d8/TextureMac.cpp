// 2D textures: their level descriptions and surfaces, locks and uploads.
#include "platform/mac/dx8/d3d8/SurfaceMac.h"
#include "platform/mac/dx8/d3d8/TexturesMac.h"

namespace {

// The top level's description (2D textures also tell its size in bytes); 0x8876086C for a level out of range.
HRESULT describeLevel(const dx8::TextureStore& store, UINT level, D3DSURFACE_DESC* desc, bool withSize) {
    // The level is checked before the pointer, so a null description still tells whether the level
    // exists.
    if (!store.levelInRange(level))
        return D3DERR_INVALIDCALL;
    if (!desc)
        return D3D_OK;
    desc->Format = store.format();
    desc->Type = D3DRTYPE_TEXTURE;
    desc->Usage = store.usage();
    desc->Pool = store.pool();
    desc->MultiSampleType = D3DMULTISAMPLE_NONE;
    desc->Width = store.width();
    desc->Height = store.height();
    // Counted at four bytes a texel whatever the format: 256 x 128 gives 131072. Without withSize
    // the caller's Size field is left as it was.
    if (withSize)
        desc->Size = store.width() * store.height() * 4;
    return D3D_OK;
}

HRESULT lockLevel(dx8::TextureStore& store, UINT face, UINT level, DWORD flags, D3DLOCKED_RECT* locked,
    const RECT* rect) {
    if (!locked)
        return D3DERR_INVALIDCALL;
    dx8::TextureStore::Locked out;
    // The caller's structure is written only after the store has locked, so a failed lock leaves
    // it untouched.
    if (HRESULT made = store.lock(face, level, flags, out, rect); made != D3D_OK)
        return made;
    locked->Pitch = out.pitch;
    locked->pBits = out.bits;
    return D3D_OK;
}

}  // namespace

HRESULT IDirect3DTexture8_Mac::Create(IDirect3DDevice8_Mac* device, UINT width, UINT height, UINT levels, DWORD usage,
    D3DFORMAT format, D3DPOOL pool) {
    mStore.create(device, width, height, 1, levels, usage, format, pool);
    return D3D_OK;
}

HRESULT IDirect3DTexture8_Mac::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) {
    return describeLevel(mStore, level, desc, true);
}

HRESULT IDirect3DTexture8_Mac::GetSurfaceLevel(UINT level, IDirect3DSurface8** surface) {
    if (!mStore.levelInRange(level) || !surface)
        return D3DERR_INVALIDCALL;
    // A render target has one surface, shared by all callers; each call adds a reference to it,
    // and the level plays no further part.
    if (IDirect3DSurface8_Mac* target = mStore.renderTargetSurface()) {
        target->AddRef();
        *surface = target;
        return D3D_OK;
    }
    // Other textures get a new surface on each call, so two calls for the same level return
    // different objects. The surface points back at this texture without taking a reference to it.
    auto* made = new IDirect3DSurface8_Mac();
    made->AddRef();
    // The 0 x 0 size keeps Create from allocating pixels: the D3DRTYPE_TEXTURE type sends locks
    // back to this texture instead.
    made->Create(nullptr, D3DRTYPE_TEXTURE, mStore.usage(), this, mStore.format(), 0, 0);
    // Must follow Create, which clears the store and sets the level to 0; the other way round,
    // every surface would lock level 0.
    made->setContainerStore(&mStore, level);
    *surface = made;
    return D3D_OK;
}

HRESULT IDirect3DTexture8_Mac::LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) {
    // A 2D texture has a single face, numbered 0.
    return lockLevel(mStore, 0, level, flags, locked, rect);
}

HRESULT IDirect3DTexture8_Mac::UnlockRect(UINT level) { return mStore.unlock(0, level); }

HRESULT IDirect3DCubeTexture8_Mac::Create(IDirect3DDevice8_Mac* device, UINT edge, UINT levels, DWORD usage,
    D3DFORMAT format, D3DPOOL pool) {
    mStore.create(device, edge, edge, 1, levels, usage, format, pool);
    return D3D_OK;
}

HRESULT IDirect3DCubeTexture8_Mac::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) {
    return describeLevel(mStore, level, desc, false);
}

HRESULT IDirect3DCubeTexture8_Mac::GetCubeMapSurface(D3DCUBEMAP_FACES face, UINT level, IDirect3DSurface8** surface) {
    // Cleared first, so the caller finds null both on failure and when a cube that is no render
    // target answers D3D_OK without a surface.
    if (surface)
        *surface = nullptr;
    if (!mStore.levelInRange(level) || face > D3DCUBEMAP_FACE_NEGATIVE_Z)
        return D3DERR_INVALIDCALL;
    IDirect3DSurface8_Mac* target = mStore.renderTargetSurface();
    if (!target || !surface)
        return D3D_OK;
    // Both interfaces number the faces in the same order, so adding the index is enough: face 3,
    // negative Y, becomes GL_TEXTURE_CUBE_MAP_NEGATIVE_Y. The faces share one surface, so asking
    // for another face also redirects the pointer handed out before.
    mStore.setFaceTarget(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face);
    target->AddRef();
    *surface = target;
    return D3D_OK;
}

HRESULT IDirect3DCubeTexture8_Mac::LockRect(D3DCUBEMAP_FACES face, UINT level, D3DLOCKED_RECT* locked, const RECT* rect,
    DWORD flags) {
    return lockLevel(mStore, face, level, flags, locked, rect);
}

HRESULT IDirect3DCubeTexture8_Mac::UnlockRect(D3DCUBEMAP_FACES face, UINT level) { return mStore.unlock(face, level); }

HRESULT IDirect3DVolumeTexture8_Mac::Create(IDirect3DDevice8_Mac* device, UINT width, UINT height, UINT depth,
    UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool) {
    mStore.create(device, width, height, depth, levels, usage, format, pool);
    return D3D_OK;
}

// A box's rows and columns are a lock rectangle's; its slices lie within the level's depth, the bits pointing at
// its front slice.
HRESULT IDirect3DVolumeTexture8_Mac::LockBox(UINT level, D3DLOCKED_BOX* locked, const D3DBOX* box, DWORD flags) {
    // Unlike lockLevel, a null result structure counts as success, and nothing is locked.
    if (!locked)
        return D3D_OK;
    // Back is exclusive: in a level 4 slices deep, Front 3 with Back 4 is the last slice. Right
    // and Bottom are unsigned here but signed in a RECT, where values above 0x7FFFFFFF would turn
    // negative.
    if (box && (box->Front >= box->Back || box->Back > mStore.levelDepth(level) || box->Right > 0x7FFFFFFF ||
                   box->Bottom > 0x7FFFFFFF))
        return D3DERR_INVALIDCALL;
    const RECT rect = box ? RECT{static_cast<LONG>(box->Left), static_cast<LONG>(box->Top),
                                static_cast<LONG>(box->Right), static_cast<LONG>(box->Bottom)}
                          : RECT{};
    dx8::TextureStore::Locked out;
    // Without a box the store gets a null rectangle for the whole level; the empty RECT above is
    // not passed on.
    if (HRESULT made = mStore.lock(0, level, flags, out, box ? &rect : nullptr); made != D3D_OK)
        return made;
    locked->RowPitch = out.pitch;
    locked->SlicePitch = out.slicePitch;
    // The rectangle carries no depth, so the front slice is added here: Front 2 with a slice pitch
    // of 4096 moves the bits on by 8192 bytes.
    locked->pBits = static_cast<BYTE*>(out.bits) + (box ? static_cast<std::size_t>(box->Front) * out.slicePitch : 0);
    return D3D_OK;
}
