// What a draw's vertices need besides their arrays: fog coordinates from their specular alpha, and the lights
// whose range they lie beyond left out.
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"

#include <algorithm>
#include <array>
#include <cstring>

// Direct3D's fog factor from the vertices' specular alpha, where the draw's fog takes it, and the lights whose
// range the vertices lie beyond left out.
void IDirect3DDevice8_Mac::prepareVertices(const dx8::FvfLayout& layout, const BYTE* vertices, UINT stride,
    UINT count) {
    if (mStates.fogFromSpecular())
        mArrays.fogFromSpecular(layout, vertices, stride, count);
    keepToLightRanges(vertices, stride, count);
}

// The vertices' box in world space: the box of their positions, its corners through the world matrix.
void IDirect3DDevice8_Mac::keepToLightRanges(const BYTE* vertices, UINT stride, UINT count) {
    if (!mStates.cached().glLighting || mLitProgram || count == 0 || !mLights.limitsRange())
        return;
    std::array<float, 3> low{}, high{};
    for (UINT i = 0; i < count; ++i) {
        float p[3];
        std::memcpy(p, vertices + static_cast<std::size_t>(i) * stride, sizeof p);
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = i ? std::min(low[axis], p[axis]) : p[axis];
            high[axis] = i ? std::max(high[axis], p[axis]) : p[axis];
        }
    }
    const D3DMATRIX& world = mTransforms.world();
    std::array<float, 3> worldLow{}, worldHigh{};
    for (int corner = 0; corner < 8; ++corner) {
        const float x = corner & 1 ? high[0] : low[0], y = corner & 2 ? high[1] : low[1],
                    z = corner & 4 ? high[2] : low[2];
        for (int axis = 0; axis < 3; ++axis) {
            const float at = x * world.m[0][axis] + y * world.m[1][axis] + z * world.m[2][axis] + world.m[3][axis];
            worldLow[axis] = corner ? std::min(worldLow[axis], at) : at;
            worldHigh[axis] = corner ? std::max(worldHigh[axis], at) : at;
        }
    }
    mLights.leaveOutOfRange(worldLow, worldHigh);
}

void IDirect3DDevice8_Mac::verticesDone() {
    mArrays.fogDone();
    mLights.rangeDone();
}
