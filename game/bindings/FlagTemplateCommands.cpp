// The commands of flag and flag base templates: the flag's touch radius and time to go home, the base's
// flag template, radius, team and the flag's place on it.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/flag/Flag.h"
#include "world/game/flag/FlagBase.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_FlagBaseTemplate;
using tal2::world::CID_FlagTemplate;
using FlagT = tal2::world::FlagTemplate;
using FlagBaseT = tal2::world::FlagBaseTemplate;
using FlagSettings = tal2::world::FlagSettings;
using FlagBaseSettings = tal2::world::FlagBaseSettings;
using FlagRows =
    tal2::world::SettingConsole<FlagT, CID_FlagTemplate, tal2::world::flagSettingRows, &FlagT::flagSettings>;
using FlagBaseRows = tal2::world::SettingConsole<FlagBaseT, CID_FlagBaseTemplate, tal2::world::flagBaseSettingRows,
    &FlagBaseT::flagBaseSettings>;

// Needed only for the row that binds a method. The settings rows get their template class and
// lookup through FlagBaseRows, and flags have no method rows, so they have no such helper.
FlagBaseT* flagBase() { return activeTemplateOf<FlagBaseT, CID_FlagBaseTemplate>(); }
ConsoleRow onFlagBase(const ConsoleRow& row) { return onActive<FlagBaseT, CID_FlagBaseTemplate>(row); }

}  // namespace

const ConsoleTable& flagTemplateCommands() {
    // Flags and flag bases both have a radius setting. The rows do not clash, as each is tied to
    // its own template class and only the one matching the active template is found.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        FlagRows::row<&FlagSettings::radius>(),
        FlagRows::row<&FlagSettings::timeToReSpawn>(),
    };
    return table;
}

const ConsoleTable& flagBaseTemplateCommands() {
    // setFlagLocation goes through onFlagBase because a bare method row would lack the condition
    // that a flag base template is active. It states no argument types, so they come from the
    // method's signature.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        FlagBaseRows::row<&FlagBaseSettings::flagTemplate>(),
        FlagBaseRows::row<&FlagBaseSettings::radius>(),
        FlagBaseRows::row<&FlagBaseSettings::team>(),
        onFlagBase(method("setFlagLocation", on(flagBase, &FlagBaseT::setFlagLocation))),
    };
    return table;
}

}  // namespace quor::gw::bindings
