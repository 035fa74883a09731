/*
 * Helpers through which a page reaches the loading screen, the current profile and the disconnect
 * question, each coping with parts left null.
 */
#include "game/menu/frontend/PageParts.h"

#include "game/api/GwMenu.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/frontend/MenuManager.h"

namespace quor::gw::menu {

GwLoadMenu* loadPage(const PageParts& parts) { return parts.manager ? parts.manager->getLoadPage() : nullptr; }

std::string currentProfile(const PageParts& parts) {
    return parts.manager ? parts.manager->getProfile() : std::string();
}

bool asksToDisconnectFirst(const PageParts& parts, int& disconnectConfirm) {
    GwLoadMenu* load = loadPage(parts);
    const bool starting = parts.root && parts.root->getStartingGame() != GameStart::None;
    // All four conditions are needed to ask; a start with no load page, or with load state 0, goes
    // on at once. The test of starting also guarantees that the root is not null below.
    if (starting && load && load->getLoadState() != 0 && disconnectConfirm == 0) {
        disconnectConfirm = 1;
        parts.root->playMenuCancel();
        return true;
    }
    // Clearing the answer makes the question come up again for a later start.
    if (disconnectConfirm == 2)
        disconnectConfirm = 0;
    return false;
}

}  // namespace quor::gw::menu
