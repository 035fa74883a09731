/*
 * Builds the console table for the general options page, plus one row for the internet page's
 * default address. Most rows are bound to the address of the global generalSettings pointer, not
 * to its value, so they follow the page when it is created or removed. The default address goes to
 * the menu pages object itself, with hasInternetPage deciding whether that row has a target.
 */
#include "game/api/IMenuPages.h"
#include "game/api/IOptionsSettings.h"
#include "game/menu/client/OptionsCommands.h"

namespace quor::gw::menu {

namespace general_commands {

// Stands in for the null test that binding through the pointer gives the other rows; the crosshair
// colour row is a plain lambda and has no target of its own.
bool hasPage() { return generalSettings != nullptr; }

// The internet page's default server, while the page exists.
IMenuPages* internetPage() { return menuPages && menuPages->hasInternetPage() ? menuPages : nullptr; }

}  // namespace general_commands

const tal2::console::ConsoleTable& generalCommands() {
    using namespace tal2::console;
    using G = IGeneralSettings;
    static const ConsoleTable table{
        tal2::SetConsoleClassDefaults("Game", 2),
        method("setToolTip", on(&generalSettings, &G::setToolTip)).dynamic(),
        method("setRadioToolTip", on(&generalSettings, &G::setRadioToolTip)).dynamic(),
        // The page keeps whole numbers: each value truncated toward zero.
        method("setCrossHairColor",
            [](float red, float green, float blue) {
                // Dereferences generalSettings without a test and relies on the activeWhen
                // condition below, so the two must stay together. A red of 127.9 arrives as 127.
                generalSettings->setCrossHairColor(static_cast<int>(red), static_cast<int>(green),
                    static_cast<int>(blue));
            })
            .activeWhen(&general_commands::hasPage)
            .dynamic(),
        method("setStaticMinimap", on(&generalSettings, &G::setStaticMinimap)).dynamic(),
        method("setMinimapTransparency", on(&generalSettings, &G::setMinimapTransparency)).dynamic(),
        method("setRadioToolTipColor", on(&generalSettings, &G::setRadioToolTipColor)).dynamic(),
        method("setPlayerName", on(&generalSettings, &G::setPlayerName)).dynamic(),
        method("setConnection", on(&generalSettings, &G::setConnection)).dynamic(),
        method("setSkirmishPercentageOfBots", on(&generalSettings, &G::setSkirmishPercentageOfBots)).dynamic(),
        method("setSkirmishPercentageOfCpu", on(&generalSettings, &G::setSkirmishPercentageOfCpu)).dynamic(),
        method("setCampaignPercentageOfBots", on(&generalSettings, &G::setCampaignPercentageOfBots)).dynamic(),
        method("setCampaignPercentageOfCpu", on(&generalSettings, &G::setCampaignPercentageOfCpu)).dynamic(),
        method("setDefaultIp", on(&general_commands::internetPage, &IMenuPages::setDefaultIp)).dynamic(),
    };
    return table;
}

}  // namespace quor::gw::menu
