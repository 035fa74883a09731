#pragma once
// The device calls the state setters make, on the stack's device (none: nothing is written).
#include "platform/mac/D3D8.h"
#include "rend/states/States.h"

#include <cstring>

namespace quor::tal2::rend::devicewrites {

inline void renderState(D3DRENDERSTATETYPE state, DWORD value) {
    if (IDirect3DDevice8* device = States::getDevice())
        device->SetRenderState(state, value);
}

// A float goes as its bit pattern.
inline DWORD bitsOf(float value) {
    DWORD bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

inline void stageState(unsigned int stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
    if (IDirect3DDevice8* device = States::getDevice())
        device->SetTextureStageState(stage, type, value);
}

// The sixteen floats row after row.
inline void transform(DWORD type, const Mat4& m) {
    D3DMATRIX matrix;
    static_assert(sizeof matrix == sizeof m);
    std::memcpy(&matrix, &m, sizeof matrix);
    if (IDirect3DDevice8* device = States::getDevice())
        device->SetTransform(D3DTRANSFORMSTATETYPE(type), &matrix);
}

}  // namespace quor::tal2::rend::devicewrites
