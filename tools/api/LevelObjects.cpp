/*
 * Object ids are kept in one set, so adding an id twice changes nothing and an id never added
 * answers false.
 */
#include "tools/api/LevelObjects.h"

#include "core/StringHelpers.h"

#include <unordered_set>

namespace quor::tal2::tool {

namespace {

std::unordered_set<unsigned int>& levelObjects() {
    static std::unordered_set<unsigned int> objects;
    return objects;
}

}  // namespace

const char* const kLevelObjectsScript = "StaticObjects.con";

bool isLevelObjectsScript(const std::string& script) {
    // Both slash kinds end the folder part, so "a\b/staticobjects.con" is compared as
    // "staticobjects.con" and matches.
    const std::size_t slash = script.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? script : script.substr(slash + 1);
    return equalsIgnoreCase(name, kLevelObjectsScript);
}

void addLevelScriptObject(unsigned int objectId) { levelObjects().insert(objectId); }

bool isLevelScriptObject(unsigned int objectId) { return levelObjects().count(objectId) != 0; }

void forgetLevelScriptObjects() { levelObjects().clear(); }

}  // namespace quor::tal2::tool
