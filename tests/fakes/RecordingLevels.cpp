/*
 * Builds the byte storage of a texture's chain of levels and hands out pointers into it.
 * recordingChain sizes the levels once; locking and unlocking then work on that same vector, with
 * the lock state kept per face inside each level. A lock must be given the format the chain was
 * built with, because it works out its offsets from the format again.
 */
#include "tests/fakes/RecordingLevels.h"

#include "platform/mac/dx8/d3d8/DeviceRules.h"
#include "tests/fakes/RecordingResources.h"

namespace tarvos::test {

namespace {

// Per 4 x 4 block of a DXT format, else per texel.
UINT unitBytes(D3DFORMAT format) {
    return dx8::isBlockFormat(format) ? dx8::blockBytes(format) : recordingTexelBytes(format);
}

}  // namespace

std::vector<RecordingLevel> recordingChain(D3DFORMAT format, UINT width, UINT height, UINT depth, UINT levels,
    UINT faces) {
    std::vector<RecordingLevel> chain(levels ? levels : dx8::fullChainLevels(width, height, depth));
    for (UINT l = 0; l < chain.size(); ++l) {
        RecordingLevel& level = chain[l];
        level.width = dx8::levelExtent(width, l);
        level.height = dx8::levelExtent(height, l);
        level.depth = dx8::levelExtent(depth, l);
        const dx8::LevelLayout layout =
            dx8::levelLayout(dx8::isBlockFormat(format), unitBytes(format), level.width, level.height);
        level.pitch = layout.pitch;
        level.rows = layout.rows;
        // faceBytes() multiplies pitch, rows and depth, so those must be set before this; the
        // bytes start at zero.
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
    const bool blocks = dx8::isBlockFormat(format);
    // Block formats step by whole blocks: with 8-byte blocks and a pitch of 32, left 8 and top 4
    // give row 1, column 16 and so byte 48 of the face.
    const std::size_t row = blocks ? std::size_t(r.top) / 4 : std::size_t(r.top);
    const std::size_t column = (blocks ? std::size_t(r.left) / 4 : std::size_t(r.left)) * unitBytes(format);
    locked->Pitch = int(l.pitch);
    locked->pBits = l.bytes.data() + face * l.faceBytes() + row * l.pitch + column;
    l.locked[face] = true;
    l.lastLockFlags = flags;
    return D3D_OK;
}

HRESULT unlockRecordingLevel(std::vector<RecordingLevel>& chain, UINT level, UINT face) {
    // Unlocking a face that is not locked also succeeds.
    if (level >= chain.size() || face >= chain[level].locked.size())
        return D3DERR_INVALIDCALL;
    chain[level].locked[face] = false;
    return D3D_OK;
}

}  // namespace tarvos::test
