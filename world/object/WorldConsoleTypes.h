#pragma once
// How objects, templates and players appear on the console, as arguments and results:
// - a template by its name, null as "NoObjectTemplate"; read back through the template manager;
// - an object by its name, an unnamed one as "id" and its object id (id17), null as "NoObject"; read
//   back as an id when the word is "id" followed by digits only (any case), else by name;
// - a player by its name, null as "NoPlayer"; read back through the player manager.
// A name that names nothing reads as null. The stream readers take one word; a command argument is
// the whole argument text (the console has split the line already, so a quoted name keeps its blanks),
// and an empty argument reads as null like any unknown name.
#include "core/ConsoleValue.h"

#include <iosfwd>
#include <string>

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

// What the whole text names, or null (also for an empty text).
const IObjectTemplate* templateNamed(const std::string& name);
IObject* objectNamed(const std::string& text);
IPlayer* playerNamed(const std::string& name);

}  // namespace quor::tal2::world

namespace quor::tal2::console {

template <> struct TypeName<world::IObject*> { static constexpr const char* value = "IObject*"; };
template <> struct TypeName<world::IObjectTemplate*> { static constexpr const char* value = "IObjectTemplate*"; };
template <> struct TypeName<const world::IObjectTemplate*> {
    static constexpr const char* value = "const IObjectTemplate*";
};
template <> struct TypeName<world::IPlayer*> { static constexpr const char* value = "IPlayer*"; };

// Reads as the whole argument names; never refuses (unknown and empty names are null).
template <class P, P (*Named)(const std::string&)>
struct NamedText {
    static bool read(const std::string& text, P& value) {
        value = Named(text);
        return true;
    }
    static void write(std::ostream& out, P value) { world::operator<<(out, value); }
};

template <>
struct Text<const world::IObjectTemplate*> : NamedText<const world::IObjectTemplate*, world::templateNamed> {};
template <> struct Text<world::IObject*> : NamedText<world::IObject*, world::objectNamed> {};
template <> struct Text<world::IPlayer*> : NamedText<world::IPlayer*, world::playerNamed> {};

}  // namespace quor::tal2::console
