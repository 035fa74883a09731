#include "core/ConsoleObjects.h"

#include "core/ConsoleObject.h"

namespace quor::tal2 {

ConsoleObjects mainConsoleObjects;

std::string createHashString(const std::string& objectName, const std::string& memberName) {
    return objectName + memberName;
}

bool ConsoleObjects::registerConsoleObjects(const ConsoleObjectList& objects) {
    for (ConsoleObject* object : objects) {
        // A multimap inserts after the bindings already under an equal key.
        mObjects.emplace(createHashString(object->getObjectName(), object->getFunctionName()), object);
        mAllObjects.push_back(object);
    }
    return true;
}

bool ConsoleObjects::unregisterConsoleObjects(const ConsoleObjectList&) { return false; }

ConsoleObject* ConsoleObjects::findInMultiMap(const std::string& key) const {
    auto [first, last] = mObjects.equal_range(key);
    for (auto it = first; it != last; ++it)
        if (it->second->isActive())
            return it->second;
    return nullptr;
}

ConsoleObject* ConsoleObjects::getConsoleObject(const std::string& objectName, const std::string& memberName) const {
    if (ConsoleObject* found = findInMultiMap(objectName + memberName))
        return found;
    if (memberName.size() < 3)
        return nullptr;
    bool getter = equalsIgnoreCase(memberName, "get", 3);
    if (!getter && !equalsIgnoreCase(memberName, "set", 3))
        return nullptr;
    ConsoleObject* property = findInMultiMap(objectName + memberName.substr(3));
    if (!property)
        return nullptr;
    int kind = property->getType();
    bool allowed = getter ? (kind == kConsoleProperty || kind == kConsoleReadOnlyProperty)
                          : (kind == kConsoleProperty || kind == kConsoleWriteOnlyProperty);
    return allowed ? property : nullptr;
}

bool ConsoleObjects::registerTypeConversion(const std::string& typeName, const std::string& displayName) {
    return mTypeNames.insert(typeName, displayName);
}

std::string ConsoleObjects::typeAsString(const std::string& typeName) const {
    const std::string* displayName = mTypeNames.find(typeName);
    return displayName ? *displayName : typeName;
}

}  // namespace quor::tal2
