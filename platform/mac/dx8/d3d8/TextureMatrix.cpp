#include "platform/mac/dx8/d3d8/TextureMatrix.h"

namespace dx8 {

namespace {

using Rows = std::array<std::array<float, 4>, 4>;

Rows times(const Rows& a, const Rows& b) {
    Rows m{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                m[r][c] += a[r][k] * b[k][c];
    return m;
}

}  // namespace

// In row vectors: OpenGL's coordinates x padding (to Direct3D's) x the matrix x the outputs used, plus q = 1
// from OpenGL's own padding when nothing is projected.
std::array<float, 16> glTextureMatrix(const D3DMATRIX& matrix, DWORD flags, int inputs, bool eyeSpace) {
    const int count = static_cast<int>(flags & 0xFF);
    std::array<float, 16> out{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Without a transform the coordinates pass unchanged.
    if (count == 0) {
        if (eyeSpace)
            out[10] = -1;
        return out;
    }
    Rows padding{};
    if (inputs == 1) {
        padding[0][0] = padding[3][1] = 1;
    } else if (inputs == 2) {
        padding[0][0] = padding[1][1] = padding[3][2] = 1;
    } else {
        for (int i = 0; i < 4; ++i)
            padding[i][i] = 1;
        if (eyeSpace)
            padding[2][2] = -1;
    }
    const bool projected = (flags & D3DTTFF_PROJECTED) != 0 && count > 1;
    Rows transform{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            transform[r][c] = matrix.m[r][c];
    Rows outputs{};
    for (int i = 0; i < 3 && i < count; ++i)
        outputs[i][i] = 1;
    if (projected)
        outputs[count - 1][3] = 1;
    Rows g = times(times(padding, transform), outputs);
    if (!projected)
        g[3][3] += 1;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out[static_cast<std::size_t>(r * 4 + c)] = g[r][c];
    return out;
}

}  // namespace dx8
