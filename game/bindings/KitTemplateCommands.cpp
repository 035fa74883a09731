// The commands of kit templates: the time a dropped kit lies, its kind and team, the HUD's icons and the
// spawn screen's icons and names per team.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/kit/Kit.h"

#include <string>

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
        onKit(property(
            "timeToLiveAftherDeath", [] { return kit()->getTimeToLiveAfterDeath(); },
            [](float seconds) { kit()->setTimeToLiveAfterDeath(seconds); })),
        onKit(property("type", [] { return kit()->getType(); }, [](KitType type) { kit()->setType(type); })),
        onKit(property("kitTeam", [] { return kit()->getKitTeam(); }, [](int team) { kit()->setKitTeam(team); })),
        onKit(property(
            "healthBarIcon", [] { return kit()->getHealthBarIcon(); },
            [](const std::string& name) { kit()->setHealthBarIcon(name); })),
        onKit(property(
            "healthBarFullIcon", [] { return kit()->getHealthBarFullIcon(); },
            [](const std::string& name) { kit()->setHealthBarFullIcon(name); })),
        onKit(method("addWeaponIcon", [](const std::string& name) { kit()->addWeaponIcon(name); })),
        onKit(method("setKitIcon", [](int team, const std::string& name) { kit()->setKitIcon(team, name); })),
        onKit(method("setKitName", [](int team, const std::string& name) { kit()->setKitName(team, name); })),
        onKit(method(
            "setKitActiveName", [](int team, const std::string& name) { kit()->setKitActiveName(team, name); })),
    };
    return table;
}

}  // namespace quor::gw::bindings
