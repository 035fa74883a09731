#pragma once
// The levels of a recording texture as the emulated device lays them out (its rules: rows of texels, or rows of
// 4 x 4 blocks for the DXT formats); a level holds its faces (six for a cube) and slices one after another. Each
// level remembers whether it is locked and the flags of its last lock.
#include "platform/mac/D3D8.h"

#include <vector>

namespace tarvos::test {

struct RecordingLevel {
    UINT width = 1, height = 1, depth = 1;
    UINT pitch = 0;  // bytes from one row (of texels or of blocks) to the next
    UINT rows = 0;   // rows of one slice
    std::vector<unsigned char> bytes;
    std::vector<bool> locked;  // per face
    DWORD lastLockFlags = 0;
    std::size_t sliceBytes() const { return std::size_t(pitch) * rows; }
    std::size_t faceBytes() const { return sliceBytes() * depth; }
};

// The chain of levels (0: the full chain down to 1 x 1 x 1) of faces faces each.
std::vector<RecordingLevel> recordingChain(D3DFORMAT format, UINT width, UINT height, UINT depth, UINT levels,
    UINT faces);
// Locks face of the level over rect (null: the whole level); refused for a level beyond the chain, a face
// already locked or a rectangle outside the level.
HRESULT lockRecordingLevel(std::vector<RecordingLevel>& chain, D3DFORMAT format, UINT level, UINT face,
    D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags);
HRESULT unlockRecordingLevel(std::vector<RecordingLevel>& chain, UINT level, UINT face);

}  // namespace tarvos::test
