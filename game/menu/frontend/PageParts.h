#pragma once
// What the root menu gives the front end's pages of itself: its own interface, the HUD manager and the
// application's host; the menu manager adds itself and its answers for the pages. The root's parts fill it
// (game/menu/hud/root/); a test gives what its page needs and leaves the rest null, as a page without them
// behaves.
#include <string>

namespace quor::gw {

class GwMenu;
class IHudManager;
class IMenuPages;

namespace menu {

class FrontEndHost;
class GwLoadMenu;
class MenuManager;

struct PageParts {
    FrontEndHost* host = nullptr;
    GwMenu* root = nullptr;
    IHudManager* hud = nullptr;
    // The menu manager's: its pages' answers and itself (the pages it made after the one given it).
    IMenuPages* pages = nullptr;
    MenuManager* manager = nullptr;
};

// The menu manager's loading screen; null without a manager.
GwLoadMenu* loadPage(const PageParts& parts);
// The menu manager's current profile; empty without a manager.
std::string currentProfile(const PageParts& parts);
// A start while the root starts another game whose load has begun asks first: the page's confirmation goes from 0
// to 1 with the root's cancel sound (true: the start waits for the answer); an answered one (2) is cleared and the
// start goes on.
bool asksToDisconnectFirst(const PageParts& parts, int& disconnectConfirm);

}  // namespace menu

}  // namespace quor::gw
