/*
 * Maps between the ways an expansion is named: mod path, game id, product id and the id of the
 * running map, all compared without regard to case. The three lookups that return nothing leave
 * their output untouched when nothing matches, so callers set a default first.
 */
#include "game/rules/XpackUtils.h"

#include "core/StringHelpers.h"
#include "game/api/ISetup.h"
#include "io/api/ArchiveIds.h"

#include <algorithm>
#include <iterator>

namespace quor::gw {

using quor::tal2::equalsIgnoreCase;

void XpackUtils::getXpackGameIdFromPath(const std::string& path, std::string& gameId) {
    // The trailing slash is part of the match: "mods/RIrez1" without it is not recognized.
    if (equalsIgnoreCase(path, "mods/RIrez1/"))
        gameId = "RIrez1";
    else if (equalsIgnoreCase(path, "mods/RIrez2/"))
        gameId = "RIrez2";
}

void XpackUtils::getXpackGameId(std::string& gameId) {
    for (const char* expansion : {"RIrez1", "RIrez2"}) {
        // Brings the id to one spelling, so "RIREZ1" becomes "RIrez1".
        if (equalsIgnoreCase(gameId, expansion))
            gameId = expansion;
    }
}

void XpackUtils::getXpackProdId(const std::string& gameId, int& productId) {
    if (equalsIgnoreCase(gameId, "rirez1"))
        productId = 713;
    else if (equalsIgnoreCase(gameId, "rirez2"))
        productId = 783;
}

bool XpackUtils::getXpackStringFromMapModId(std::string& text) {
    // Without a setup the map id is empty, matches no expansion and ends in "tarvos" and false.
    const std::string mapId = setup ? setup->getMapId() : std::string();
    for (const char* expansion : {"rirez1", "rirez2"}) {
        if (equalsIgnoreCase(mapId, expansion)) {
            text = expansion;
            return true;
        }
    }
    text = "tarvos";
    return false;
}

bool XpackUtils::checkXpackArchive(std::uint32_t id) {
    using quor::tal2::io::kXpackArchiveIds;
    return std::find(std::begin(kXpackArchiveIds), std::end(kXpackArchiveIds), id) != std::end(kXpackArchiveIds);
}

}  // namespace quor::gw
