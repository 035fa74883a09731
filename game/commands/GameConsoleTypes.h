#pragma once
// How the game's enumerations appear on the game module's console: their type names, read and written by
// their word readers (game/rules/GameWords.h). Those readers map every word to a value, so such an argument
// is never refused for its word: an unknown game play mode word reads as conquest (with an error record),
// an unknown connection type word as CTNumTypes, an unknown game mode word as GMInvalid.
#include "core/ConsoleValue.h"
#include "game/rules/GameWords.h"

namespace quor::tal2::console {

template <>
struct TypeName<gw::GamePlayMode> {
    static constexpr const char* value = "GamePlayMode";
};
template <>
struct TypeName<gw::ConnectionType> {
    static constexpr const char* value = "ConnectionType";
};
template <>
struct TypeName<gw::GWGameMode> {
    static constexpr const char* value = "GWGameMode";
};

}  // namespace quor::tal2::console
