#pragma once
// What the single-player pages and the loading screen reach around them: the root's parts (the application's
// host, the root menu, the HUD manager) and the menu manager that makes them, with the profile, the loading
// screen and the pages' answers; the game server of a running game, and lexicon texts.
#include "game/api/MenuKinds.h"
#include "game/menu/frontend/PageParts.h"

#include <string>

namespace quor::gw {
class IGameServer;
class IMenuPages;
}  // namespace quor::gw

namespace quor::gw::menu {

class GwLoadMenu;
class MenuManager;

// Given by the menu manager to the pages it makes; each part is null when the maker gives none, and the page
// then behaves as without it.
class PageReach {
public:
    PageReach() = default;
    explicit PageReach(const PageParts& parts) : mParts(parts) {}

    FrontEndHost* host() const { return mParts.host; }
    GwMenu* root() const { return mParts.root; }
    IHudManager* hud() const { return mParts.hud; }
    const PageParts& parts() const { return mParts; }
    MenuManager* manager() const { return mParts.manager; }
    // The manager's answers to the application's game keys (saving and loading the general options).
    IMenuPages* pages() const;
    // The current profile's name; empty without a profile page.
    std::string currentProfile() const;
    GwLoadMenu* loadPage() const;
    // None while no game is being started.
    GameStart startingGame() const;
    // A start while another game loads asks first: the page's disconnect confirmation goes from 0 to 1 (true: the
    // start waits for the answer); an answered one (2) is cleared and the start goes on.
    bool asksToDisconnectFirst(int& disconnectConfirm) const;

private:
    PageParts mParts;
};

namespace reach {

// The root menu's music pieces.
constexpr int kMenuMusic = 1, kLoadMusic = 2, kWinMusic = 3, kCampaignLoseMusic = 4;

IGameServer* gameServer();
std::wstring lexicon(const std::string& key);
// A profile name may name a save folder and go on the command line: refused (with an error record naming the
// action) when empty or when it holds a separator, "..", a blank, a quote, a "+" or a control character.
bool usableProfile(const std::string& profile, const char* action);

}  // namespace reach

}  // namespace quor::gw::menu
