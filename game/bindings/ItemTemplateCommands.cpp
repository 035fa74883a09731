// The commands of item templates, which kit and flag templates answer too: the kind number, the spin, the
// team and whether objects may change team.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/item/Item.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_ItemTemplate;
using ItemT = tal2::world::ItemTemplate;

ItemT* item() { return activeTemplateOf<ItemT, CID_ItemTemplate>(); }
ConsoleRow onItem(const ConsoleRow& row) { return onActive<ItemT, CID_ItemTemplate>(row); }

}  // namespace

const ConsoleTable& itemTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onItem(property("itemType", on(item, &ItemT::getItemType), on(item, &ItemT::setItemType))),
        onItem(property("yawSpeed", on(item, &ItemT::getYawSpeed), on(item, &ItemT::setYawSpeed))),
        onItem(property("team", on(item, &ItemT::getTeam), on(item, &ItemT::setTeam))),
        onItem(property("teamChange", on(item, &ItemT::getTeamChange), on(item, &ItemT::setTeamChange))),
    };
    return table;
}

}  // namespace quor::gw::bindings
