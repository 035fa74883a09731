#pragma once
// Bindings as the golden lists of the registration order write them, one line each: name, kind, access,
// argument counts, argument types, result type, and whether the binding acts on an active instance.
#include "core/ConsoleObject.h"
#include "core/ConsoleObjects.h"

#include <sstream>
#include <string>

namespace tarvos::test {

inline std::string bindingLine(const quor::tal2::ConsoleObject& b) {
    std::ostringstream out;
    out << b.getObjectName() << "." << b.getFunctionName() << (b.getType() == 1 ? " property" : " method") << " access "
        << b.getAccess() << " args " << b.getMinNoArgs() << "-" << b.getMaxNoArgs() << " (";
    for (int i = 0; i < b.getMaxNoArgs(); ++i)
        out << (i ? " " : "") << b.getArgType(i);
    out << ") -> " << b.getReturnType() << (b.isDynamic() ? " dynamic" : " static");
    return out.str();
}

inline std::string dumpBindings(const quor::tal2::ConsoleObjectList& bindings) {
    std::string out;
    for (const quor::tal2::ConsoleObject* b : bindings)
        out += bindingLine(*b) + "\n";
    return out;
}

// How many times the main registry holds the binding (each start of the engine registers its module's list).
inline long timesRegistered(const quor::tal2::ConsoleObject* binding) {
    const quor::tal2::ConsoleObjectList& all = quor::tal2::mainConsoleObjects.getConsoleObjects();
    long count = 0;
    for (const quor::tal2::ConsoleObject* registered : all)
        count += registered == binding;
    return count;
}

}  // namespace tarvos::test
