// The AILandingZone console object: the landing zones a level's AI script makes, and the corners and beach
// side of the active zone, whose commands are found only while a zone is active.
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"
#include "game/ai/strategic/AILandingZoneManager.h"

#include <string>

namespace quor::gw::ai {

namespace landing_zone_commands {

using namespace bindings;
using quor::tal2::Pos2;
using strategic::AILandingZone;
using strategic::AILandingZoneManager;

AILandingZoneManager& zones() { return *aiLandingZoneManagerImpl(); }
AILandingZone* activeZone() { return zones().getActiveZone(); }

// Without a name it reads the active zone's name; with one it selects the zone of that name.
std::string selectZone(const OptionalArgument<std::string>& name) {
    return name.given ? zones().activeZone(name.value) : zones().activeZone();
}

}  // namespace landing_zone_commands

const quor::tal2::ConsoleTable& aiLandingZoneCommands() {
    using namespace landing_zone_commands;
    static const ConsoleTable table{
        SetConsoleClassDefaults("AILandingZone", 2),
        method("activeZone", selectZone, OptionalArgument<std::string>()).dynamic().argType(0, "std::string"),
        method("createLandingZone",
            [](const std::string& name, const Pos2& first, const Pos2& second, LandingZoneDirection beach) {
                zones().createLandingZone(name, first, second, beach);
            })
            .dynamic()
            .argType(1, console_names::kPos2)
            .argType(2, console_names::kPos2),
        method("listZones", [] { return zones().listZones(); }).dynamic(),
        property("minCorner", on(&activeZone, &AILandingZone::getMinCorner),
            on(&activeZone, &AILandingZone::setMinCorner))
            .dynamic(),
        property("maxCorner", on(&activeZone, &AILandingZone::getMaxCorner),
            on(&activeZone, &AILandingZone::setMaxCorner))
            .dynamic(),
        property("beachDirection", on(&activeZone, &AILandingZone::getBeachDirection),
            on(&activeZone, &AILandingZone::setBeachDirection))
            .dynamic(),
    };
    return table;
}

}  // namespace quor::gw::ai
