// The default profile's "SinglePlayerSettings.con": what the single-player pages of a new profile save, with no
// level chosen yet.
#include "game/menu/SinglePlayerSettings.h"
#include "tools/demo/DemoParts.h"

namespace quor::tal2::tool {

bool DemoParts::addSinglePlayerSettings() {
    using namespace gw::menu;
    return addFile("Mods/TARVOS/Settings/Default/SinglePlayerSettings.con",
        singlePlayerSettingsText(skirmishDefaults(), kDefaultSinglePlayerTeam, nullptr, campaignDefaults()));
}

}  // namespace quor::tal2::tool
