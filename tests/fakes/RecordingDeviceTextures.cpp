// The recording device's texture calls: textures of every kind with their chains of levels, and UpdateTexture
// copying the source's levels as the emulated device does.
#include "tests/fakes/RecordingDevice.h"

namespace tarvos::test {

namespace {

// Common last step of the three create calls: fills in what the constructors are not given and
// hands the texture out as its interface. It does not check the out pointer, so callers must do
// that before they allocate.
template <class Made, class Itf>
HRESULT hand(Made* made, RecordingDevice* owner, DWORD usage, D3DPOOL pool, Itf** out) {
    made->owner = owner;
    made->usage = usage;
    made->pool = pool;
    *out = made;
    return D3D_OK;
}

}  // namespace

HRESULT RecordingDevice::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
    D3DPOOL pool, IDirect3DTexture8** texture) {
    if (!texture)
        return D3DERR_INVALIDCALL;
    *texture = nullptr;
    // Refusal is tested after the out pointer is cleared, so a refused caller finds null there.
    // refuseTextures makes creation fail for all three kinds of texture.
    if (refuseTextures || format == D3DFMT_UNKNOWN)
        return D3DERR_INVALIDCALL;
    return hand(new RecordingTexture("", width, height, format, levels), this, usage, pool, texture);
}

HRESULT RecordingDevice::CreateVolumeTexture(UINT width, UINT height, UINT depth, UINT levels, DWORD usage,
    D3DFORMAT format, D3DPOOL pool, IDirect3DVolumeTexture8** texture) {
    if (!texture)
        return D3DERR_INVALIDCALL;
    *texture = nullptr;
    if (refuseTextures || format == D3DFMT_UNKNOWN)
        return D3DERR_INVALIDCALL;
    return hand(new RecordingVolumeTexture(width, height, depth, format, levels), this, usage, pool, texture);
}

HRESULT RecordingDevice::CreateCubeTexture(UINT edgeLength, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
    IDirect3DCubeTexture8** texture) {
    if (!texture)
        return D3DERR_INVALIDCALL;
    *texture = nullptr;
    if (refuseTextures || format == D3DFMT_UNKNOWN)
        return D3DERR_INVALIDCALL;
    return hand(new RecordingCubeTexture(edgeLength, format, levels), this, usage, pool, texture);
}

HRESULT RecordingDevice::UpdateTexture(IDirect3DBaseTexture8* source, IDirect3DBaseTexture8* destination) {
    // Noted before any check, so refused updates are recorded as well.
    note("UpdateTexture");
    auto* from = dynamic_cast<RecordingTexture*>(source);
    auto* to = dynamic_cast<RecordingTexture*>(destination);
    // Null or another kind of texture fails the casts. Equal format and size mean that levels with
    // the same number match.
    if (!from || !to || from == to || from->format != to->format || from->width != to->width ||
        from->height != to->height)
        return D3DERR_INVALIDCALL;
    // Stops at the shorter chain: with four levels in the source and one in the destination, only
    // level 0 is copied.
    for (std::size_t level = 0; level < from->levels.size() && level < to->levels.size(); ++level)
        to->levels[level].bytes = from->levels[level].bytes;
    return D3D_OK;
}

}  // namespace tarvos::test
