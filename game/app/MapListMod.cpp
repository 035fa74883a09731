#include "game/app/MapListMod.h"

#include "core/StringHelpers.h"

#include <sstream>

namespace quor::gw {

MapListMod readMapListMod(const std::string& text) {
    MapListMod mod;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        if (quor::tal2::equalsIgnoreCase(word, "game.setcurrentlevel")) {
            words >> mod.level >> mod.gamePlayMode >> mod.modId;
            break;
        }
    }
    return mod;
}

}  // namespace quor::gw
