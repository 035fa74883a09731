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
        onItem(property("itemType", [] { return item()->getItemType(); }, [](int type) { item()->setItemType(type); })),
        onItem(property(
            "yawSpeed", [] { return item()->getYawSpeed(); }, [](float degrees) { item()->setYawSpeed(degrees); })),
        onItem(property("team", [] { return item()->getTeam(); }, [](int team) { item()->setTeam(team); })),
        onItem(property(
            "teamChange", [] { return item()->getTeamChange(); }, [](bool allowed) { item()->setTeamChange(allowed); })),
    };
    return table;
}

}  // namespace quor::gw::bindings
