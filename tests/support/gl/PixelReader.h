#pragma once
// Reading a framebuffer back in the Direct3D way: (x, y) is a pixel's centre, row 0 on top.
#include "platform/host/gl/GlApi.h"

#include <array>
#include <cstdint>
#include <ostream>

namespace tarvos::test {

using Pixel = std::array<int, 4>;

// From the framebuffer bound for reading, of the given height.
Pixel readPixel(host::gl::GlApi& gl, int x, int y, int height);
// Every channel within tolerance of the expected one.
bool nearPixel(const Pixel& a, const Pixel& b, int tolerance = 2);

}  // namespace tarvos::test
