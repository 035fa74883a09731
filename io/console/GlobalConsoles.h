#pragma once
// What works on the two global consoles together: the main console's script folder as a confined path,
// and the constants every console knows.
#include "io/api/GamePath.h"

#include <optional>
#include <string>

namespace quor::tal2::io {

// A name the running script gives, taken from the script's folder (the main console's working path) and
// confined to the game's folders; nothing (reported on the error channel) when it leaves them.
std::optional<GamePath> confineFromWorkingPath(const std::string& name);

// Defines a global constant (name beginning "c_") on the main console and, when the main console took
// it, on the remote console; the result of the last definition made.
bool addConstantToAllConsoles(const std::string& name, const std::string& value);

// The same with the value as decimal text, or as a float's standard text ("0.001", "10000", "-1").
void addConstantHelper(const std::string& name, unsigned int value);
void addConstantFloatHelper(const std::string& name, float value);

}  // namespace quor::tal2::io
