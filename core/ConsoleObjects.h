#pragma once
// The registry of console bindings. Object and member names match without regard to case; of several
// active bindings under one key the first registered answers. A property is also reached as "get" or
// "set" followed by its name.
#include "core/StringHash.h"
#include "core/StringHelpers.h"

#include <map>
#include <string>
#include <vector>

namespace quor::tal2 {

class ConsoleObject;

using ConsoleObjectList = std::vector<ConsoleObject*>;

// The lookup key of a binding: object name and member name joined with nothing between them.
std::string createHashString(const std::string& objectName, const std::string& memberName);

class ConsoleObjects {
public:
    // Registers every binding of the list, in list order; true.
    bool registerConsoleObjects(const ConsoleObjectList& objects);
    // Does nothing and returns false: bindings stay registered until the process ends.
    bool unregisterConsoleObjects(const ConsoleObjectList& objects);
    // Every registered binding in registration order.
    const ConsoleObjectList& getConsoleObjects() const { return mAllObjects; }
    // The first active binding under the key (ignoring case), or null.
    ConsoleObject* findInMultiMap(const std::string& key) const;
    // The binding a command line names, with the "get"/"set" forms of properties; null when none.
    ConsoleObject* getConsoleObject(const std::string& objectName, const std::string& memberName) const;
    // Adds a display name for a type name; false (and the first kept) when it has one.
    bool registerTypeConversion(const std::string& typeName, const std::string& displayName);
    // The display name of a type name, or the type name itself.
    std::string typeAsString(const std::string& typeName) const;

private:
    StringHash mTypeNames;
    std::multimap<std::string, ConsoleObject*, NoCaseStringCompare> mObjects;
    ConsoleObjectList mAllObjects;
};

extern ConsoleObjects mainConsoleObjects;

}  // namespace quor::tal2
