#include "io/console/ConsoleQueries.h"

#include "core/ConsoleObject.h"
#include "core/ConsoleObjects.h"
#include "core/StringHelpers.h"

namespace quor::tal2::io {

namespace {
template <class Describe>
std::string describe(const std::string& objectName, const std::string& memberName, Describe what) {
    const ConsoleObject* binding = mainConsoleObjects.getConsoleObject(objectName, memberName);
    return binding ? what(*binding) : std::string(kInvalidBindingText);
}
}  // namespace

std::string Console_getArgumentTypes(const std::string& objectName, const std::string& memberName) {
    return describe(objectName, memberName, [](const ConsoleObject& binding) {
        std::string types;
        for (int i = 0; i < binding.getMaxNoArgs(); ++i) {
            if (i > 0)
                types += ' ';
            types += binding.getArgType(i);
        }
        return types;
    });
}

std::string Console_getReturnType(const std::string& objectName, const std::string& memberName) {
    return describe(objectName, memberName,
        [](const ConsoleObject& binding) { return std::string(binding.getReturnType()); });
}

std::string Console_isDynamic(const std::string& objectName, const std::string& memberName) {
    return describe(objectName, memberName,
        [](const ConsoleObject& binding) { return std::string(binding.isDynamic() ? "1" : "0"); });
}

std::string Console_getActiveMethods(const std::string& objectName) {
    // A copy: a command run while listing could register more.
    const ConsoleObjectList bindings = mainConsoleObjects.getConsoleObjects();
    std::string members;
    for (const ConsoleObject* binding : bindings) {
        if (binding->isActive() && equalsIgnoreCase(binding->getObjectName(), objectName)) {
            members += binding->getFunctionName();
            members += '\n';
        }
    }
    return members;
}

}  // namespace quor::tal2::io
