#pragma once
// The reasons the game server closes a client's connection with, of its own.
namespace quor::gw::serverReason {

inline constexpr unsigned int kKicked = 21;
inline constexpr unsigned int kRelaunch = 25;
inline constexpr unsigned int kContentCheck = 27;
inline constexpr unsigned int kConnectionFailed = 28;
inline constexpr unsigned int kStreamRefused = 29;

}  // namespace quor::gw::serverReason
