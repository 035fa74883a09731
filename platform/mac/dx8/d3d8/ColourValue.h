#pragma once
// The emulation's own colour value (clears, render states): 0xRRGGBBAA, red in the top byte. Read by its
// components, never by shifting at the call.
#include <cstdint>

namespace dx8 {

struct ColourValue {
    float red = 0, green = 0, blue = 0, alpha = 0;
    // Each byte over 255.
    static ColourValue fromRgba(std::uint32_t rgba) {
        auto byte = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; };
        return {byte(24), byte(16), byte(8), byte(0)};
    }
};

}  // namespace dx8
