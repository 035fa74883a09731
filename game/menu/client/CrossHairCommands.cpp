/*
 * Offers two crosshair values as console properties that can be read and written. Getter and
 * setter of a property share the lookup in CrossHairTarget, so both reach the crosshair the HUD
 * holds at that moment and no pointer to it is kept in the table.
 */
#include "game/menu/client/CrossHairCommands.h"

#include "game/api/IHudManager.h"

namespace quor::gw::menu {

using namespace quor::tal2::console;

namespace {

struct CrossHairTarget {
    // Null without a HUD manager or when it gives no crosshair.
    static IHudCrossHair* active() { return hudManager ? hudManager->getHudCrossHair() : nullptr; }
};

}  // namespace

const ConsoleTable& crossHairCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Game", 2),
        property("crossHairRadius", on(&CrossHairTarget::active, &IHudCrossHair::getCrossHairRadius),
            on(&CrossHairTarget::active, &IHudCrossHair::setCrossHairRadius))
            .dynamic(),
        property("crossHairSize", on(&CrossHairTarget::active, &IHudCrossHair::getCrossHairSize),
            on(&CrossHairTarget::active, &IHudCrossHair::setCrossHairSize))
            .dynamic(),
    };
    return table;
}

}  // namespace quor::gw::menu
