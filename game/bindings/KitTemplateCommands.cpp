// The commands of kit templates: the time a dropped kit lies, its kind and team, the HUD's icons and the
// spawn screen's icons and names per team.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/kit/Kit.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_KitTemplate;
using KitT = tal2::world::KitTemplate;

KitT* kit() { return activeTemplateOf<KitT, CID_KitTemplate>(); }
ConsoleRow onKit(const ConsoleRow& row) { return onActive<KitT, CID_KitTemplate>(row); }

}  // namespace

const ConsoleTable& kitTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onKit(property("timeToLiveAftherDeath", on(kit, &KitT::getTimeToLiveAfterDeath),
            on(kit, &KitT::setTimeToLiveAfterDeath))),
        onKit(property("type", on(kit, &KitT::getType), on(kit, &KitT::setType))),
        onKit(property("kitTeam", on(kit, &KitT::getKitTeam), on(kit, &KitT::setKitTeam))),
        onKit(property("healthBarIcon", on(kit, &KitT::getHealthBarIcon), on(kit, &KitT::setHealthBarIcon))),
        onKit(
            property("healthBarFullIcon", on(kit, &KitT::getHealthBarFullIcon), on(kit, &KitT::setHealthBarFullIcon))),
        onKit(method("addWeaponIcon", on(kit, &KitT::addWeaponIcon))),
        onKit(method("setKitIcon", on(kit, &KitT::setKitIcon))),
        onKit(method("setKitName", on(kit, &KitT::setKitName))),
        onKit(method("setKitActiveName", on(kit, &KitT::setKitActiveName))),
    };
    return table;
}

}  // namespace quor::gw::bindings
