// The commands of flag and flag base templates: the flag's touch radius and time to go home, the base's
// flag template, radius, team and the flag's place on it.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/flag/Flag.h"
#include "world/game/flag/FlagBase.h"

#include <string>

namespace quor::gw::bindings {

namespace {

using tal2::Vec3;
using tal2::world::CID_FlagBaseTemplate;
using tal2::world::CID_FlagTemplate;
using FlagT = tal2::world::FlagTemplate;
using FlagBaseT = tal2::world::FlagBaseTemplate;

FlagT* flag() { return activeTemplateOf<FlagT, CID_FlagTemplate>(); }
FlagBaseT* flagBase() { return activeTemplateOf<FlagBaseT, CID_FlagBaseTemplate>(); }
ConsoleRow onFlag(const ConsoleRow& row) { return onActive<FlagT, CID_FlagTemplate>(row); }
ConsoleRow onFlagBase(const ConsoleRow& row) { return onActive<FlagBaseT, CID_FlagBaseTemplate>(row); }

}  // namespace

const ConsoleTable& flagTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onFlag(property("radius", [] { return flag()->getRadius(); }, [](float radius) { flag()->setRadius(radius); })),
        onFlag(property(
            "timeToReSpawn", [] { return flag()->getTimeToReSpawn(); },
            [](float seconds) { flag()->setTimeToReSpawn(seconds); })),
    };
    return table;
}

const ConsoleTable& flagBaseTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onFlagBase(property(
            "flagTemplate", [] { return flagBase()->getFlagTemplate(); },
            [](const std::string& name) { flagBase()->setFlagTemplate(name); })),
        onFlagBase(property(
            "radius", [] { return flagBase()->getRadius(); }, [](float radius) { flagBase()->setRadius(radius); })),
        onFlagBase(property("team", [] { return flagBase()->getTeam(); }, [](int team) { flagBase()->setTeam(team); })),
        onFlagBase(method("setFlagLocation",
            [](const Vec3& position, const Vec3& rotation) { flagBase()->setFlagLocation(position, rotation); })),
    };
    return table;
}

}  // namespace quor::gw::bindings
