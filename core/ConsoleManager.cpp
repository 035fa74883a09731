/*
 * Looks names up in two maps and answers null for a name that is not found.
 */
#include "core/ConsoleManager.h"

namespace quor::tal2::console {

Manager* manager = new Manager();

// Registering a type again replaces its name. Only the pointer is kept, so the text must outlive
// its entry.
void Manager::registerNameForType(const std::string& typeName, const char* name) { mTypeNames[typeName] = name; }

const char* Manager::getNameForType(const std::string& typeName) const {
    auto it = mTypeNames.find(typeName);
    return it == mTypeNames.end() ? nullptr : it->second;
}

Object* Manager::getFunctionObjectProperty(const std::string& name) const { return getObjectProperty(name); }

Object* Manager::getObjectProperty(const std::string& name) const {
    auto it = mObjects.find(name);
    return it == mObjects.end() ? nullptr : it->second;
}

}  // namespace quor::tal2::console
