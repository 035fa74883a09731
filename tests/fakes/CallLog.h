#pragma once
// The one log that fakes write their calls to, as short lines ("game.destroyObject tank"), so a test
// checks the order of calls across several neighbours.
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"

#include <string>
#include <vector>

namespace tarvos::test {

using CallLog = std::vector<std::string>;

// The name a log line gives an object: its template's name, "null" for none.
inline std::string logName(const quor::tal2::world::IObject* object) {
    if (!object)
        return "null";
    const quor::tal2::world::IObjectTemplate* objectTemplate = object->getTemplate();
    return objectTemplate ? objectTemplate->getName() : "?";
}

}  // namespace tarvos::test
