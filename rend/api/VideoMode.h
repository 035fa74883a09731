#pragma once
// A display mode: the size in pixels, the colour depth in bits per pixel (16, 24 or 32), the refresh rate (0:
// any when a mode is looked up, the display's own when one is applied) and whether it is shown in a window.
#include <cstdint>

namespace quor::tal2::rend {

struct VIDEOMODE {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitDepth = 0;
    std::uint32_t refreshRate = 0;
    std::uint8_t windowed = 0;
};

}  // namespace quor::tal2::rend
