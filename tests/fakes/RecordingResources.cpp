/*
 * Implements the in-memory buffers, surfaces and textures of the recording device. Buffers and
 * surfaces keep their contents in the inherited bytes; textures pass a size of 0 to that base and
 * keep theirs in levels, built by recordingChain and locked through lockRecordingLevel. Objects
 * start with one reference and delete themselves when Release drops the last. Usage and pool of
 * buffers and textures are plain fields with defaults, so descriptions report whatever they hold
 * at the time of the call.
 */
#include "tests/fakes/RecordingResources.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tarvos::test {

namespace {

// The GUID's raw bytes serve as the map key, which gives it an ordering; the explicit length keeps
// zero bytes inside the tag from ending the string early.
std::string tagKey(REFGUID tag) { return std::string(reinterpret_cast<const char*>(&tag), sizeof(GUID)); }

// A rectangle lock of a plane of width x height texels from its first byte.
HRESULT lockPlane(BYTE* plane, UINT width, UINT height, UINT texelBytes, D3DLOCKED_RECT* locked, const RECT* rect) {
    if (!locked)
        return D3DERR_INVALIDCALL;
    const RECT whole{0, 0, LONG(width), LONG(height)};
    const RECT r = rect ? *rect : whole;
    // Right and bottom are exclusive, so they may equal the width and height, and an empty
    // rectangle (left equal to right) is accepted.
    if (r.left < 0 || r.top < 0 || r.right > whole.right || r.bottom > whole.bottom || r.left > r.right ||
        r.top > r.bottom)
        return D3DERR_INVALIDCALL;
    locked->Pitch = int(width * texelBytes);
    // Rows are packed without padding: at 64 texels of 4 bytes the pitch is 256, and left 2, top 3
    // start at byte 3 * 256 + 8 = 776.
    locked->pBits = plane + std::size_t(r.top) * width * texelBytes + std::size_t(r.left) * texelBytes;
    return D3D_OK;
}

D3DSURFACE_DESC surfaceDesc(D3DFORMAT format, D3DRESOURCETYPE type, DWORD usage, UINT width, UINT height) {
    D3DSURFACE_DESC desc{};
    desc.Format = format;
    desc.Type = type;
    desc.Usage = usage;
    desc.Pool = D3DPOOL_DEFAULT;
    desc.Size = width * height * recordingTexelBytes(format);
    desc.Width = width;
    desc.Height = height;
    return desc;
}

}  // namespace

HRESULT RecordingPrivateData::set(REFGUID tag, const void* data, DWORD size) {
    // Null data is allowed with size 0 and stores an empty entry, which get then finds. Setting a
    // tag again replaces its old bytes.
    if (!data && size)
        return D3DERR_INVALIDCALL;
    const auto* bytes = static_cast<const unsigned char*>(data);
    mData[tagKey(tag)].assign(bytes, bytes + size);
    return D3D_OK;
}

HRESULT RecordingPrivateData::get(REFGUID tag, void* data, DWORD* size) const {
    auto found = mData.find(tagKey(tag));
    if (found == mData.end())
        return D3DERR_NOTFOUND;
    if (!size)
        return D3DERR_INVALIDCALL;
    const DWORD needed = DWORD(found->second.size());
    // size is read as the buffer's capacity and written as the length needed. With 12 bytes
    // stored, null data sets it to 12 and succeeds; a buffer of 8 also sets it to 12 but returns
    // D3DERR_MOREDATA and copies nothing.
    if (!data || *size < needed) {
        *size = needed;
        return data ? D3DERR_MOREDATA : D3D_OK;
    }
    std::memcpy(data, found->second.data(), needed);
    *size = needed;
    return D3D_OK;
}

HRESULT RecordingPrivateData::free(REFGUID tag) { return mData.erase(tagKey(tag)) ? D3D_OK : D3DERR_NOTFOUND; }

UINT recordingTexelBytes(D3DFORMAT format) {
    switch (format) {
    case D3DFMT_P8:
    case D3DFMT_A8:
    case D3DFMT_L8:
        return 1;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_D16:
    case D3DFMT_D16_LOCKABLE:
    case D3DFMT_INDEX16:
        return 2;
    case D3DFMT_R8G8B8:
        return 3;
    // DXT formats land here too, so their storage must be sized by blocks, as recordingChain does,
    // and not by this value.
    default:
        return 4;
    }
}

HRESULT RecordingBuffer::GetDesc(D3DVERTEXBUFFER_DESC* desc) {
    if (!desc)
        return D3DERR_INVALIDCALL;
    *desc = {D3DFMT_VERTEXDATA, D3DRTYPE_VERTEXBUFFER, usage, pool, UINT(bytes.size()), format};
    return D3D_OK;
}
RecordingBuffer::~RecordingBuffer() = default;

HRESULT RecordingIndexBuffer::GetDesc(D3DINDEXBUFFER_DESC* desc) {
    if (!desc)
        return D3DERR_INVALIDCALL;
    *desc = {format, D3DRTYPE_INDEXBUFFER, usage, pool, UINT(bytes.size())};
    return D3D_OK;
}
RecordingIndexBuffer::~RecordingIndexBuffer() = default;

// As on the emulated device, a depth-stencil surface holds four bytes a texel whatever its format.
static UINT surfaceTexelBytes(D3DFORMAT format, DWORD usage) {
    // The constructor and LockRect must both size texels through this function, or a lock's
    // offsets would not match the allocation.
    return usage == D3DUSAGE_DEPTHSTENCIL ? 4 : recordingTexelBytes(format);
}

// The base is initialised before desc, so the byte count comes from the parameters: a 640 x 480
// D3DFMT_D16 depth-stencil gets 640 * 480 * 4 = 1228800 bytes.
RecordingSurface::RecordingSurface(UINT width, UINT height, D3DFORMAT format, DWORD usage)
    : RecordingCounted(std::size_t(width) * height * surfaceTexelBytes(format, usage)),
      desc(surfaceDesc(format, D3DRTYPE_SURFACE, usage, width, height)) {}
RecordingSurface::~RecordingSurface() = default;

HRESULT RecordingSurface::GetContainer(REFIID, void** container) {
    if (!container)
        return D3DERR_INVALIDCALL;
    *container = nullptr;
    return D3DERR_NOTFOUND;
}
HRESULT RecordingSurface::GetDesc(D3DSURFACE_DESC* out) {
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = desc;
    return D3D_OK;
}
HRESULT RecordingSurface::LockRect(D3DLOCKED_RECT* lockedRect, const RECT* rect, DWORD flags) {
    if (locked)
        return D3DERR_INVALIDCALL;
    // Flags are recorded before the rectangle is checked, so a lock refused for its rectangle
    // still changes them; one refused because the surface is locked does not.
    lastLockFlags = flags;
    const HRESULT result =
        lockPlane(bytes.data(), desc.Width, desc.Height, surfaceTexelBytes(desc.Format, desc.Usage), lockedRect, rect);
    locked = result == D3D_OK;
    return result;
}
HRESULT RecordingSurface::UnlockRect() {
    locked = false;
    return D3D_OK;
}

RecordingTexture::RecordingTexture(std::string name, UINT width, UINT height, D3DFORMAT format, UINT levelCount)
    : RecordingTextureBase(0), name(std::move(name)), width(width), height(height), format(format) {
    levels = recordingChain(format, width, height, 1, levelCount, 1);
}
RecordingTexture::~RecordingTexture() = default;

HRESULT RecordingTexture::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) {
    if (level >= levels.size() || !desc)
        return D3DERR_INVALIDCALL;
    *desc = surfaceDesc(format, D3DRTYPE_SURFACE, usage, levels[level].width, levels[level].height);
    // surfaceDesc counts per texel, which does not fit block formats: an 8 x 8 level of 8-byte
    // blocks would be told as 8 * 8 * 4 = 256 bytes where the chain holds 4 * 8 = 32.
    desc->Size = UINT(levels[level].bytes.size());
    return D3D_OK;
}
HRESULT RecordingTexture::GetSurfaceLevel(UINT level, IDirect3DSurface8** surface) {
    // Cleared before the level is checked, so a refused call leaves the caller with null and not a
    // stale pointer.
    if (surface)
        *surface = nullptr;
    if (level >= levels.size() || !surface)
        return D3DERR_INVALIDCALL;
    // As the emulation's: a surface that tells the level's description, one reference for the caller.
    *surface = new RecordingSurface(levels[level].width, levels[level].height, format, usage);
    return D3D_OK;
}
HRESULT RecordingTexture::LockRect(UINT level, D3DLOCKED_RECT* lockedRect, const RECT* rect, DWORD flags) {
    return lockRecordingLevel(levels, format, level, 0, lockedRect, rect, flags);
}
HRESULT RecordingTexture::UnlockRect(UINT level) { return unlockRecordingLevel(levels, level, 0); }
HRESULT RecordingTexture::AddDirtyRect(const RECT* rect) {
    // Null stands for the whole top level. Rectangles are kept in call order, as given, with no
    // bounds check.
    dirtyRects.push_back(rect ? *rect : RECT{0, 0, LONG(width), LONG(height)});
    return D3D_OK;
}

RecordingCubeTexture::RecordingCubeTexture(UINT edge, D3DFORMAT format, UINT levelCount)
    : RecordingTextureBase(0), edge(edge), format(format) {
    // The last argument makes six faces per level, which LockRect and UnlockRect index directly
    // with the D3DCUBEMAP_FACES value, 0 to 5.
    levels = recordingChain(format, edge, edge, 1, levelCount, 6);
}
RecordingCubeTexture::~RecordingCubeTexture() = default;

HRESULT RecordingCubeTexture::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) {
    if (level >= levels.size() || !desc)
        return D3DERR_INVALIDCALL;
    *desc = surfaceDesc(format, D3DRTYPE_SURFACE, usage, levels[level].width, levels[level].height);
    return D3D_OK;
}
HRESULT RecordingCubeTexture::GetCubeMapSurface(D3DCUBEMAP_FACES, UINT, IDirect3DSurface8** surface) {
    if (surface)
        *surface = nullptr;
    return D3DERR_NOTAVAILABLE;
}
HRESULT RecordingCubeTexture::LockRect(D3DCUBEMAP_FACES face, UINT level, D3DLOCKED_RECT* lockedRect, const RECT* rect,
    DWORD flags) {
    return lockRecordingLevel(levels, format, level, UINT(face), lockedRect, rect, flags);
}
HRESULT RecordingCubeTexture::UnlockRect(D3DCUBEMAP_FACES face, UINT level) {
    return unlockRecordingLevel(levels, level, UINT(face));
}
HRESULT RecordingCubeTexture::AddDirtyRect(D3DCUBEMAP_FACES, const RECT*) { return D3D_OK; }

RecordingVolumeTexture::RecordingVolumeTexture(UINT width, UINT height, UINT depth, D3DFORMAT format, UINT levelCount)
    : RecordingTextureBase(0), width(width), height(height), depth(depth), format(format) {
    levels = recordingChain(format, width, height, depth, levelCount, 1);
}
RecordingVolumeTexture::~RecordingVolumeTexture() = default;

HRESULT RecordingVolumeTexture::GetLevelDesc(UINT level, D3DVOLUME_DESC* desc) {
    if (level >= levels.size() || !desc)
        return D3DERR_INVALIDCALL;
    const RecordingLevel& l = levels[level];
    *desc = {format, D3DRTYPE_VOLUME, usage, pool, UINT(l.bytes.size()), l.width, l.height, l.depth};
    return D3D_OK;
}
HRESULT RecordingVolumeTexture::GetVolumeLevel(UINT, IDirect3DVolume8** volume) {
    if (volume)
        *volume = nullptr;
    return D3DERR_NOTAVAILABLE;
}
HRESULT RecordingVolumeTexture::LockBox(UINT level, D3DLOCKED_BOX* lockedBox, const D3DBOX* box, DWORD flags) {
    // A volume has one face, so one lock holds all slices of the level. These checks cover what
    // lockRecordingLevel would refuse, so the call below fills plane before its pointer is used.
    if (level >= levels.size() || levels[level].locked[0] || !lockedBox)
        return D3DERR_INVALIDCALL;
    RecordingLevel& l = levels[level];
    const D3DBOX b = box ? *box : D3DBOX{0, 0, l.width, l.height, 0, l.depth};
    if (b.Left > b.Right || b.Top > b.Bottom || b.Front > b.Back || b.Right > l.width || b.Bottom > l.height ||
        b.Back > l.depth)
        return D3DERR_INVALIDCALL;
    D3DLOCKED_RECT plane{};
    const RECT rect{LONG(b.Left), LONG(b.Top), LONG(b.Right), LONG(b.Bottom)};
    const HRESULT result = lockRecordingLevel(levels, format, level, 0, &plane, &rect, flags);
    lockedBox->RowPitch = plane.Pitch;
    lockedBox->SlicePitch = int(l.sliceBytes());
    // The plane lock points into slice 0, and Front then skips whole slices: at pitch 32 and 8
    // rows, byte 68 of slice 3 lies at 3 * 256 + 68 = 836.
    lockedBox->pBits = static_cast<BYTE*>(plane.pBits) + std::size_t(b.Front) * l.sliceBytes();
    return result;
}
HRESULT RecordingVolumeTexture::UnlockBox(UINT level) { return unlockRecordingLevel(levels, level, 0); }
// Accepted but not recorded, unlike RecordingTexture::AddDirtyRect.
HRESULT RecordingVolumeTexture::AddDirtyBox(const D3DBOX*) { return D3D_OK; }

}  // namespace tarvos::test
