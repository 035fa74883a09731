#pragma once
// A colour of four 8-bit channels, red, green, blue, alpha. The device's colour value (render states such as
// the texture factor and the ambient colour) is red in the highest byte down to alpha in the lowest.
#include "core/Vector.h"

#include <cstdint>

namespace quor::tal2::rend {

struct Color32 {
    std::uint8_t red = 255, green = 255, blue = 255, alpha = 255;

    Color32() = default;
    Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : red(r), green(g), blue(b), alpha(a) {}
    // Each component clamped to 0..1 (NaN as 0), times 255, truncated; alpha 255.
    explicit Color32(const Vec3& colour)
        : red(channel(colour.x)), green(channel(colour.y)), blue(channel(colour.z)), alpha(255) {}
    // The same with alpha from w.
    explicit Color32(const Vec4& colour)
        : red(channel(colour.x)), green(channel(colour.y)), blue(channel(colour.z)), alpha(channel(colour.w)) {}

    // Components in 0..1, each clamped (NaN as 0), times 255, truncated.
    static Color32 fromUnit(float r, float g, float b, float a) {
        return Color32(channel(r), channel(g), channel(b), channel(a));
    }

    Vec3 getVec3() const { return Vec3(red / 255.0f, green / 255.0f, blue / 255.0f); }
    Vec4 getVec4() const { return Vec4(red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f); }
    std::uint32_t deviceValue() const {
        return std::uint32_t(red) << 24 | std::uint32_t(green) << 16 | std::uint32_t(blue) << 8 | alpha;
    }
    static Color32 fromDeviceValue(std::uint32_t value) {
        return Color32(std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8),
            std::uint8_t(value));
    }
    // The engine's colour numbers: 0xAARRGGBB.
    static Color32 fromArgb(std::uint32_t value) {
        return Color32(std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value),
            std::uint8_t(value >> 24));
    }
    std::uint32_t argb() const {
        return std::uint32_t(alpha) << 24 | std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | blue;
    }
    bool operator==(const Color32&) const = default;

private:
    static std::uint8_t channel(float component) {
        const float unit = component > 1.0f ? 1.0f : component > 0.0f ? component : 0.0f;
        return static_cast<std::uint8_t>(unit * 255.0f);
    }
};

}  // namespace quor::tal2::rend
