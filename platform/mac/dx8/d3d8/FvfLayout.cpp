/*
 * Turns a vertex format code into byte offsets by walking the vertex's parts in memory order and
 * adding each present part's bytes to a running offset.
 */
#include "platform/mac/dx8/d3d8/FvfLayout.h"

namespace dx8 {

namespace {

int positionBytes(DWORD fvf) {
    switch (fvf & D3DFVF_POSITION_MASK) {
    case D3DFVF_XYZ:
        return 12;
    case D3DFVF_XYZRHW:
    case D3DFVF_XYZB1:
        return 16;
    case D3DFVF_XYZB2:
        return 20;
    case D3DFVF_XYZB3:
        return 24;
    case D3DFVF_XYZB4:
        return 28;
    default:
        return 0;
    }
}

// Each set has two bits, from bit 16 up; two floats is the format whose bits are 0, hence the
// default.
int setFloats(DWORD fvf, int set) {
    switch ((fvf >> (16 + 2 * set)) & 3) {
    case D3DFVF_TEXTUREFORMAT3:
        return 3;
    case D3DFVF_TEXTUREFORMAT4:
        return 4;
    case D3DFVF_TEXTUREFORMAT1:
        return 1;
    default:
        return 2;
    }
}

}  // namespace

FvfLayout makeFvfLayout(DWORD fvf) {
    FvfLayout layout;
    int at = positionBytes(fvf);
    auto take = [&](DWORD bit, int& offset, int bytes) {
        if (fvf & bit) {
            offset = at;
            at += bytes;
        }
    };
    // The order of these calls is the order in memory, since each moves the running offset: 0x142
    // puts the diffuse colour at 12, one set of two floats at 16 and ends at 24.
    take(D3DFVF_NORMAL, layout.normal, 12);
    take(D3DFVF_PSIZE, layout.pointSize, 4);
    take(D3DFVF_DIFFUSE, layout.diffuse, 4);
    take(D3DFVF_SPECULAR, layout.specular, 4);
    const int sets = static_cast<int>((fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT);
    for (int set = 0; set < sets && set < FvfLayout::kSets; ++set) {
        layout.texOffset[set] = at;
        layout.texSize[set] = setFloats(fvf, set);
        at += 4 * layout.texSize[set];
    }
    layout.size = at;
    return layout;
}

}  // namespace dx8
