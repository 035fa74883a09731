#pragma once
// How objects, templates and players appear on the console, as arguments and results:
// - a template by its name, null as "NoObjectTemplate"; read back through the template manager;
// - an object by its name, an unnamed one as "id" and its object id (id17), null as "NoObject"; read
//   back as an id when the word is "id" followed by digits only (any case), else by name;
// - a player by its name, null as "NoPlayer"; read back through the player manager.
// A word that names nothing reads as null.
#include "core/ConsoleValue.h"

#include <iosfwd>

namespace quor::tal2::world {

class IObject;
class IObjectTemplate;
class IPlayer;

std::ostream& operator<<(std::ostream& out, const IObjectTemplate* objectTemplate);
std::istream& operator>>(std::istream& in, const IObjectTemplate*& objectTemplate);
std::ostream& operator<<(std::ostream& out, const IObject* object);
std::istream& operator>>(std::istream& in, IObject*& object);
std::ostream& operator<<(std::ostream& out, const IPlayer* player);
std::istream& operator>>(std::istream& in, IPlayer*& player);

}  // namespace quor::tal2::world

namespace quor::tal2::console {

template <> struct TypeName<world::IObject*> { static constexpr const char* value = "IObject*"; };
template <> struct TypeName<world::IObjectTemplate*> { static constexpr const char* value = "IObjectTemplate*"; };
template <> struct TypeName<const world::IObjectTemplate*> {
    static constexpr const char* value = "const IObjectTemplate*";
};
template <> struct TypeName<world::IPlayer*> { static constexpr const char* value = "IPlayer*"; };

}  // namespace quor::tal2::console
