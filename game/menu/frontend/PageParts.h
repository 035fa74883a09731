#pragma once
// What the root menu gives the front end's pages of itself: its own interface, the HUD manager and the
// application's host. The root's parts fill it (game/menu/hud/root/); a test gives what its page needs and
// leaves the rest null, as a page without them behaves.
namespace quor::gw {

class GwMenu;
class IHudManager;

namespace menu {

class FrontEndHost;

struct PageParts {
    FrontEndHost* host = nullptr;
    GwMenu* root = nullptr;
    IHudManager* hud = nullptr;
};

}  // namespace menu

}  // namespace quor::gw
