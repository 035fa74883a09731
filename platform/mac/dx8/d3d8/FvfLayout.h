#pragma once
// Where each part of a vertex lies for a flexible vertex format code: the position's bytes, then the normal,
// the point size, the diffuse and specular colours and up to 8 texture-coordinate sets.
#include "platform/mac/D3D8.h"

#include <array>

namespace dx8 {

struct FvfLayout {
    static constexpr int kSets = 8;
    // -1 when absent.
    int normal = -1;
    int pointSize = -1;
    int diffuse = -1;
    int specular = -1;
    std::array<int, kSets> texOffset{-1, -1, -1, -1, -1, -1, -1, -1};
    // In floats.
    std::array<int, kSets> texSize{};
    int size = 0;
};

FvfLayout makeFvfLayout(DWORD fvf);

}  // namespace dx8
