#pragma once
// What the Console object tells scripts about the registered commands. Bindings are looked up in the
// main registry as a command line finds them (so "get"/"set" forms of properties resolve too); an
// unknown or inactive binding gives kInvalidBindingText.
#include <string>

namespace quor::tal2::io {

inline constexpr const char* kInvalidBindingText = "ERROR: Objectname or/and functionname are invalide";

// The argument type names as registered ("std::string", not its display name), separated by blanks.
std::string Console_getArgumentTypes(const std::string& objectName, const std::string& memberName);
// The result type name, "void" for none.
std::string Console_getReturnType(const std::string& objectName, const std::string& memberName);
// "1" for a binding of an object's active instance, "0" for a static object's.
std::string Console_isDynamic(const std::string& objectName, const std::string& memberName);
// The member names of the active bindings of the object (name without regard to case), each followed
// by "\n", in registration order.
std::string Console_getActiveMethods(const std::string& objectName);

}  // namespace quor::tal2::io
