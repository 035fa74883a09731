#pragma once
// The console's type-name registry: the math module registers the names of its vector types here.
// Nothing registers console::Object properties, so the property look-ups answer null.
#include "core/StringHelpers.h"

#include <map>
#include <string>

namespace quor::tal2::console {

class Object;

class Manager {
public:
    void registerNameForType(const std::string& typeName, const char* name);
    // The console's name of the run-time type name; null when none was registered.
    const char* getNameForType(const std::string& typeName) const;
    Object* getFunctionObjectProperty(const std::string& name) const;
    Object* getObjectProperty(const std::string& name) const;

private:
    std::map<std::string, const char*, NoCaseStringCompare> mTypeNames;
    std::map<std::string, Object*> mObjects;
};

extern Manager* manager;

}  // namespace quor::tal2::console
