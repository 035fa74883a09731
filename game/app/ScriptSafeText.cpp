#include "game/app/ScriptSafeText.h"

#include <algorithm>

namespace quor::gw {

bool carriesInScript(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '"' || byte < 32 || byte == 127;
    });
}

bool carriesUnquoted(const std::string& text) { return carriesInScript(text) && text.find(' ') == std::string::npos; }

}  // namespace quor::gw
