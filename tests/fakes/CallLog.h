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

// A wide text as a log line holds it: UTF-8, so that a test sees what was widened ("Ren\xC3\xA9").
inline std::string logText(const std::wstring& text) {
    std::string out;
    for (const wchar_t wide : text) {
        const auto c = static_cast<unsigned int>(wide);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | c >> 6));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12 & 0x0F)));
            out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace tarvos::test
