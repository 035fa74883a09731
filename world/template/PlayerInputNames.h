#pragma once
// The text forms of player-input ids in template scripts: written as their console constant ("c_" and
// the name), read as the bare name.
#include "io/api/Input.h"

#include <iosfwd>
#include <string>

namespace quor::tal2::world {

// The name of the id ("PIMouseLookX" for 4), or null for an id that has none here.
const char* getPlayerInputName(int id);

// The id as a script line's argument: its console constant, or its number when it has no name (which
// reads back the same).
std::string playerInputScriptText(io::PlayerInputMap id);

// "c_" and the id's name; nothing for an id without a name.
std::ostream& operator<<(std::ostream& out, io::PlayerInputMap id);
// One word: the id whose name it is exactly (letter case included, no "c_"); any other word gives -1.
std::istream& operator>>(std::istream& in, io::PlayerInputMap& id);

}  // namespace quor::tal2::world
