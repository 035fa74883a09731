// The commands of item templates, which kit and flag templates answer too: the kind number, the spin, the
// team and whether objects may change team.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/item/Item.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_ItemTemplate;
using ItemT = tal2::world::ItemTemplate;
using ItemSettings = tal2::world::ItemSettings;
using ItemRows =
    tal2::world::SettingConsole<ItemT, CID_ItemTemplate, tal2::world::itemSettingRows, &ItemT::itemSettings>;

}  // namespace

const ConsoleTable& itemTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        ItemRows::row<&ItemSettings::itemType>(),
        ItemRows::row<&ItemSettings::yawSpeed>(),
        ItemRows::row<&ItemSettings::team>(),
        ItemRows::row<&ItemSettings::teamChange>(),
    };
    return table;
}

}  // namespace quor::gw::bindings
