#pragma once
// Template class ids of the game rules' own object kinds that lower areas tell apart by class.
namespace quor::gw {

// The game's spawn point ("GWSpawnPoint").
inline constexpr unsigned int CID_GWSpawnPointTemplate = 38045;

}  // namespace quor::gw
