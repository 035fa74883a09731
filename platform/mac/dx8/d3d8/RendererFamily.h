#pragma once
// The renderer family the engine's vendor rules read, from the OpenGL renderer's name.
#include <cstdint>
#include <string_view>

namespace dx8 {

inline constexpr std::uint32_t kFamilyUnknown = 0xFFFF;
inline constexpr std::uint32_t kFamilyNvidia = 1;
inline constexpr std::uint32_t kFamilyAti = 2;

// 2 when the name holds "ATI", 1 for "NVIDIA" (both case-sensitive), else 0xFFFF.
inline std::uint32_t rendererFamily(std::string_view renderer) {
    if (renderer.find("ATI") != std::string_view::npos)
        return kFamilyAti;
    if (renderer.find("NVIDIA") != std::string_view::npos)
        return kFamilyNvidia;
    return kFamilyUnknown;
}

}  // namespace dx8
