// The commands of flag and flag base templates: the flag's touch radius and time to go home, the base's
// flag template, radius, team and the flag's place on it.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/flag/Flag.h"
#include "world/game/flag/FlagBase.h"

namespace quor::gw::bindings {

namespace {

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
        onFlag(property("radius", on(flag, &FlagT::getRadius), on(flag, &FlagT::setRadius))),
        onFlag(property("timeToReSpawn", on(flag, &FlagT::getTimeToReSpawn), on(flag, &FlagT::setTimeToReSpawn))),
    };
    return table;
}

const ConsoleTable& flagBaseTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onFlagBase(property("flagTemplate", on(flagBase, &FlagBaseT::getFlagTemplate),
            on(flagBase, &FlagBaseT::setFlagTemplate))),
        onFlagBase(property("radius", on(flagBase, &FlagBaseT::getRadius), on(flagBase, &FlagBaseT::setRadius))),
        onFlagBase(property("team", on(flagBase, &FlagBaseT::getTeam), on(flagBase, &FlagBaseT::setTeam))),
        onFlagBase(method("setFlagLocation", on(flagBase, &FlagBaseT::setFlagLocation))),
    };
    return table;
}

}  // namespace quor::gw::bindings
