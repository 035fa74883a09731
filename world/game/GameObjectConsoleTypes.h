#pragma once
// How the game objects' enumerations and player-input ids appear on the console: their type names, read
// through their word readers (world/game/GameObjectTypes.h, world/template/PlayerInputNames.h) and written
// through their writers. Like numbers, an argument must be one word and nothing after it.
#include "core/ConsoleValue.h"
#include "io/api/Input.h"
#include "world/game/GameObjectTypes.h"
#include "world/template/PlayerInputNames.h"

namespace quor::tal2::console {

template <> struct TypeName<gw::KitType> { static constexpr const char* value = "gw::KitType"; };
template <> struct TypeName<world::AmmoType> { static constexpr const char* value = "quor::tal2::world::AmmoType"; };
template <> struct TypeName<world::AmmoBar> { static constexpr const char* value = "quor::tal2::world::AmmoBar"; };
template <> struct TypeName<world::CrossHairType> {
    static constexpr const char* value = "quor::tal2::world::CrossHairType";
};
template <> struct TypeName<world::VehicleCategory> {
    static constexpr const char* value = "quor::tal2::world::VehicleCategory";
};
template <> struct TypeName<world::VehicleType> {
    static constexpr const char* value = "quor::tal2::world::VehicleType";
};
template <> struct TypeName<world::ToolTipType> {
    static constexpr const char* value = "quor::tal2::world::ToolTipType";
};
template <> struct TypeName<world::AsmFlags> { static constexpr const char* value = "GWSoldierTemplate::AsmFlags"; };
template <> struct TypeName<world::CameraShakeTriggers> { static constexpr const char* value = "CameraShakeTriggers"; };
template <> struct TypeName<io::PlayerInputMap> { static constexpr const char* value = "io::PlayerInputMap"; };

// The id's reader and writer live with the template framework, outside the id's own namespace.
template <>
struct Text<io::PlayerInputMap> {
    static bool read(const std::string& text, io::PlayerInputMap& value) {
        InputText input(text);
        std::istream& in = input.stream();
        world::operator>>(in, value);
        return !in.fail() && (in >> std::ws).eof();
    }
    static void write(std::ostream& out, io::PlayerInputMap value) { world::operator<<(out, value); }
};

}  // namespace quor::tal2::console
