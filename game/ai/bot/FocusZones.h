#pragma once
// The vision's focus zones: the field of view of each (degrees), for a normal and for an obstructed view. The
// vision cycle's frustums and the sensing quads both follow them.

namespace quor::gw::ai {

inline constexpr float kFocusZoneDegrees[2][3] = {{100.0f, 60.0f, 30.0f}, {75.0f, 45.0f, 15.0f}};

}  // namespace quor::gw::ai
