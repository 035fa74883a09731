#include "tests/fakes/RecordingLevels.h"

#include "tests/fakes/RecordingResources.h"

#include <algorithm>

namespace tarvos::test {

namespace {

UINT blockBytes(D3DFORMAT format) { return format == D3DFMT_DXT1 ? 8 : 16; }

UINT extent(UINT size, UINT level) { return level >= 32 ? 1 : std::max(1u, size >> level); }

UINT fullChain(UINT width, UINT height, UINT depth) {
    UINT levels = 1;
    for (UINT biggest = std::max({width, height, depth}); biggest > 1; biggest >>= 1)
        ++levels;
    return levels;
}

}  // namespace

bool isRecordingBlockFormat(D3DFORMAT format) {
    return format == D3DFMT_DXT1 || format == D3DFMT_DXT2 || format == D3DFMT_DXT3 || format == D3DFMT_DXT4 ||
           format == D3DFMT_DXT5;
}

std::vector<RecordingLevel> recordingChain(D3DFORMAT format, UINT width, UINT height, UINT depth, UINT levels,
    UINT faces) {
    std::vector<RecordingLevel> chain(levels ? levels : fullChain(width, height, depth));
    for (UINT l = 0; l < chain.size(); ++l) {
        RecordingLevel& level = chain[l];
        level.width = extent(width, l);
        level.height = extent(height, l);
        level.depth = extent(depth, l);
        const bool blocks = isRecordingBlockFormat(format);
        level.pitch = blocks ? (level.width + 3) / 4 * blockBytes(format) : level.width * recordingTexelBytes(format);
        level.rows = blocks ? (level.height + 3) / 4 : level.height;
        level.bytes.assign(level.faceBytes() * faces, 0);
        level.locked.assign(faces, false);
    }
    return chain;
}

HRESULT lockRecordingLevel(std::vector<RecordingLevel>& chain, D3DFORMAT format, UINT level, UINT face,
    D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) {
    if (!locked || level >= chain.size() || face >= chain[level].locked.size() || chain[level].locked[face])
        return D3DERR_INVALIDCALL;
    RecordingLevel& l = chain[level];
    const RECT whole{0, 0, LONG(l.width), LONG(l.height)};
    const RECT r = rect ? *rect : whole;
    if (r.left < 0 || r.top < 0 || r.right > whole.right || r.bottom > whole.bottom || r.left > r.right ||
        r.top > r.bottom)
        return D3DERR_INVALIDCALL;
    const bool blocks = isRecordingBlockFormat(format);
    const std::size_t row = blocks ? std::size_t(r.top) / 4 : std::size_t(r.top);
    const std::size_t column =
        blocks ? std::size_t(r.left) / 4 * blockBytes(format) : std::size_t(r.left) * recordingTexelBytes(format);
    locked->Pitch = int(l.pitch);
    locked->pBits = l.bytes.data() + face * l.faceBytes() + row * l.pitch + column;
    l.locked[face] = true;
    l.lastLockFlags = flags;
    return D3D_OK;
}

HRESULT unlockRecordingLevel(std::vector<RecordingLevel>& chain, UINT level, UINT face) {
    if (level >= chain.size() || face >= chain[level].locked.size())
        return D3DERR_INVALIDCALL;
    chain[level].locked[face] = false;
    return D3D_OK;
}

}  // namespace tarvos::test
