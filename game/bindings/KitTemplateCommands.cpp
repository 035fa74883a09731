// The commands of kit templates: the time a dropped kit lies, its kind and team, the HUD's icons and the
// spawn screen's icons and names per team.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/kit/Kit.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_KitTemplate;
using KitT = tal2::world::KitTemplate;
using KitSettings = tal2::world::KitSettings;
using KitRows = tal2::world::SettingConsole<KitT, CID_KitTemplate, tal2::world::kitSettingRows, &KitT::kitSettings>;

KitT* kit() { return activeTemplateOf<KitT, CID_KitTemplate>(); }
ConsoleRow onKit(const ConsoleRow& row) { return onActive<KitT, CID_KitTemplate>(row); }

}  // namespace

const ConsoleTable& kitTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        KitRows::row<&KitSettings::timeToLiveAfterDeath>(),
        KitRows::row<&KitSettings::type>(),
        KitRows::row<&KitSettings::kitTeam>(),
        KitRows::row<&KitSettings::healthBarIcon>(),
        KitRows::row<&KitSettings::healthBarFullIcon>(),
        onKit(method("addWeaponIcon", on(kit, &KitT::addWeaponIcon))),
        onKit(method("setKitIcon", on(kit, &KitT::setKitIcon))),
        onKit(method("setKitName", on(kit, &KitT::setKitName))),
        onKit(method("setKitActiveName", on(kit, &KitT::setKitActiveName))),
    };
    return table;
}

}  // namespace quor::gw::bindings
