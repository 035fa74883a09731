// The commands of kit part templates, which active kit part templates take too: the bone the part hangs
// on, the bones it copies from there, and its geometry per team.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/kit/KitPart.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_KitPartTemplate;
using Part = tal2::world::KitPartTemplate;
using PartSettings = tal2::world::KitPartSettings;
using PartRows =
    tal2::world::SettingConsole<Part, CID_KitPartTemplate, tal2::world::kitPartSettingRows, &Part::kitPartSettings>;

Part* kitPart() { return activeTemplateOf<Part, CID_KitPartTemplate>(); }

ConsoleRow onKitPart(const ConsoleRow& row) { return onActive<Part, CID_KitPartTemplate>(row); }

}  // namespace

const ConsoleTable& kitPartTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onKitPart(property(PartRows::nameOf<&PartSettings::boneNameIndex>(), on(kitPart, &Part::getBoneName),
            on(kitPart, &Part::setBoneName))),
        PartRows::row<&PartSettings::copyLinksCount>(),
        onKitPart(method("setTeamGeometry", on(kitPart, &Part::setTeamGeometry))),
    };
    return table;
}

}  // namespace quor::gw::bindings
