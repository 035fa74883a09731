/*
 * Builds the console table that hands server filter commands to the filter page. The rows reach
 * the page through a lookup function, so the table holds no page pointer that could outlive the
 * page. Construction happens on the first call of filterCommands.
 */
#include "game/menu/FilterCommands.h"

#include "game/api/IFilterPage.h"
#include "game/api/IMenuPages.h"

namespace quor::gw::menu {

using namespace quor::tal2;
using namespace quor::tal2::console;

namespace filterCommandRows {

// Null without menu pages or without a filter page; the rows need no separate test for the two.
IFilterPage* page() { return menuPages ? menuPages->getFilterPage() : nullptr; }

// Deduces the argument type from the setter, so a new one-argument filter needs just one more line
// in the table.
template <class A>
ConsoleRow row(const char* name, void (IFilterPage::*setter)(A)) {
    return method(name, on(&page, setter)).dynamic();
}

}  // namespace filterCommandRows

const ConsoleTable& filterCommands() {
    using filterCommandRows::row;
    // A function-local static, so the rows are entered once and the returned reference stays valid
    // for later callers.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Game", 2),
        row("setServerFilter", &IFilterPage::setServerFilter),
        row("setPlayersFilter", &IFilterPage::setPlayersFilter),
        row("setPingFilter", &IFilterPage::setPingFilter),
        row("setGameTypeFilter", &IFilterPage::setGameTypeFilter),
        row("setMapFilter", &IFilterPage::setMapFilter),
        row("setNonPasswordOnlyFilter", &IFilterPage::setNonPasswordOnlyFilter),
        row("setDedicatedOnlyFilter", &IFilterPage::setDedicatedOnlyFilter),
        row("setCustomGameFilter", &IFilterPage::setCustomGameFilter),
        // The file's lines for the other four flags read back too.
        row("setNonEmptyOnlyFilter", &IFilterPage::setNonEmptyOnlyFilter),
        row("setFavoritesOnlyFilter", &IFilterPage::setFavoritesOnlyFilter),
        row("setPureOnlyFilter", &IFilterPage::setPureOnlyFilter),
        row("setOfficialStatsOnlyFilter", &IFilterPage::setOfficialStatsOnlyFilter),
    };
    return table;
}

}  // namespace quor::gw::menu
