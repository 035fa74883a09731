#include "game/app/MapListMod.h"

#include "core/StringHelpers.h"

#include <algorithm>
#include <sstream>

namespace quor::gw {

MapListMod readMapListMod(const std::string& text) {
    MapListMod mod;
    std::istringstream words(text);
    std::string word;
    // The word's start is taken before it is read: after the file's last word the stream has no position.
    while (words >> std::ws) {
        const auto at = static_cast<std::size_t>(words.tellg());
        if (!(words >> word))
            break;
        if (quor::tal2::equalsIgnoreCase(word, "game.setcurrentlevel")) {
            mod.line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
            words >> mod.level >> mod.gamePlayMode >> mod.modId;
            break;
        }
    }
    return mod;
}

}  // namespace quor::gw
