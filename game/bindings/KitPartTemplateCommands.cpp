// The commands of kit part templates, which active kit part templates take too: the bone the part hangs
// on, the bones it copies from there, and its geometry per team.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/kit/KitPart.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_KitPartTemplate;
using Part = tal2::world::KitPartTemplate;

Part* kitPart() { return activeTemplateOf<Part, CID_KitPartTemplate>(); }

ConsoleRow onKitPart(const ConsoleRow& row) { return onActive<Part, CID_KitPartTemplate>(row); }

}  // namespace

const ConsoleTable& kitPartTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onKitPart(property(
            "boneName", [] { return kitPart()->getBoneName(); },
            [](const std::string& name) { kitPart()->setBoneName(name); })),
        onKitPart(property(
            "copyLinksCount", [] { return kitPart()->getCopyLinksCount(); },
            [](int count) { kitPart()->setCopyLinksCount(count); })),
        onKitPart(method("setTeamGeometry",
            [](int team, const std::string& geometry) { kitPart()->setTeamGeometry(team, geometry); })),
    };
    return table;
}

}  // namespace quor::gw::bindings
