#pragma once
// The template class ids of the vehicle parts, for code that tells parts apart without their classes.
namespace quor::tal2::world {

inline constexpr unsigned int CID_EngineTemplate = 38006;
inline constexpr unsigned int CID_FloatingBundleTemplate = 38008;
inline constexpr unsigned int CID_SpringTemplate = 38017;
inline constexpr unsigned int CID_WingTemplate = 38019;

}  // namespace quor::tal2::world
