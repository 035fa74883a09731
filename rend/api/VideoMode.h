#pragma once
// A display mode: the size in pixels, the colour depth in bits per pixel, the refresh rate (0: the
// display's own) and whether it is shown in a window.
#include <cstdint>

namespace quor::tal2::rend {

struct VIDEOMODE {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t depth = 0;
    std::uint32_t refreshRate = 0;
    bool windowed = false;
};

}  // namespace quor::tal2::rend
