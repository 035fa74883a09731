// The game's menu module commands, in registration order around the level-information commands.
#include "game/menu/FilterCommands.h"
#include "game/menu/LevelCommands.h"
#include "game/menu/MenuModuleCommands.h"
#include "game/menu/client/ControlsCommands.h"
#include "game/menu/client/CrossHairCommands.h"
#include "game/menu/client/OptionsCommands.h"
#include "game/menu/client/ProfileCommands.h"
#include "game/menu/client/SinglePlayerCommands.h"

namespace quor::gw::menu {

// The position of an entry decides where its rows are registered, so entries should not be
// reordered casually.
const tal2::ConsoleObjectList& menuModuleCommands() {
    // The list is joined once from table addresses, which works because the accessors return
    // references to lasting tables. The font ratio has a table apart from the other video rows so
    // that it can follow the filter rows.
    static const tal2::ConsoleObjectList list = tal2::console::joinedObjects({
        &crossHairCommands(),
        &levelInformationCommands(),
        &generalCommands(),
        &soundCommands(),
        &videoCommands(),
        &controlsCommands(),
        &profileCommands(),
        &skirmishCommands(),
        &campaignCommands(),
        &filterCommands(),
        &fontRatioCommands(),
    });
    return list;
}

}  // namespace quor::gw::menu
