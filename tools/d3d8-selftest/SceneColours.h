#pragma once
// The self-test's colours, one per element, each with bytes that all differ, and the cells that hold them
// (the frame is a 4 x 4 grid of cells).
#include <array>
#include <cstdint>

namespace tarvos::selftest {

struct SceneColour {
    std::uint8_t red, green, blue;
    // As the emulation's colour value, 0xRRGGBBAA, opaque.
    constexpr std::uint32_t rgba() const {
        return std::uint32_t{red} << 24 | std::uint32_t{green} << 16 | std::uint32_t{blue} << 8 | 0xFF;
    }
    // As a host-order A8R8G8B8 texel, opaque.
    constexpr std::uint32_t argb() const {
        return 0xFF000000u | std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue;
    }
};

inline constexpr SceneColour kBackground{16, 32, 48};
inline constexpr SceneColour kRectangles{200, 60, 30};
inline constexpr SceneColour kLockedTexture{230, 120, 40};
// The DXT1 block's 5-6-5 colour (25, 40, 10), widened.
inline constexpr SceneColour kCompressedTexture{206, 162, 82};
inline constexpr std::uint16_t kCompressed565 = 25 << 11 | 40 << 5 | 10;
inline constexpr SceneColour kTriangle{250, 20, 120};
// Material diffuse (1, 0.5, 0.25) lit at N.L 0.8.
inline constexpr SceneColour kLitMesh{204, 102, 51};
// The pixel program's constant (0.3, 0.7, 0.9).
inline constexpr SceneColour kProgram{77, 179, 230};
inline constexpr SceneColour kStateBlock{90, 40, 160};
inline constexpr SceneColour kRenderTarget{60, 140, 20};

}  // namespace tarvos::selftest
