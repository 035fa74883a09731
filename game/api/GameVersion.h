#pragma once
// The game's version number: the network protocol's, and the one the version text shows.

namespace quor::gw {

inline constexpr unsigned int GWGameVersionNumber = 1610;

}  // namespace quor::gw
