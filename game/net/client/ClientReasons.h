#pragma once
// The reasons the game client gives the load menu when it leaves a server.
namespace quor::gw::clientReason {

inline constexpr int kDisconnected = 1;
inline constexpr int kKicked = 4;
inline constexpr int kBanned = 5;
inline constexpr int kRefused = 9;
inline constexpr int kDataDiffers = 10;
inline constexpr int kMapNotFound = 11;

}  // namespace quor::gw::clientReason
