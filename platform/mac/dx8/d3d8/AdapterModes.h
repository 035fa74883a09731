#pragma once
// What the Direct3D object's adapters stand on: the displays it lists (one renderer each) and their modes.
#include <cstdint>
#include <vector>

namespace dx8 {

struct MacDisplayMode {
    std::uint32_t index = 0;  // in its source list
    int width = 0;
    int height = 0;
    std::int32_t refresh = 0;  // 16.16 hertz; 0: unknown
    std::uint32_t formatFlags = 0;
};

inline constexpr std::uint32_t kMode16Bit = 1;
inline constexpr std::uint32_t kMode32Bit = 2;

// The display ids the adapters lie on: the preferred display alone when it is valid, else every display with
// the main one first.
std::vector<unsigned long> adapterDisplays(unsigned long preferredDisplay);
// In full screen the display's 32-bit modes in the host's order; in a window the built-in resolutions that
// fit on the display, at refresh 0.
std::vector<MacDisplayMode> displayModes(unsigned long displayId, bool fullScreen);

}  // namespace dx8
