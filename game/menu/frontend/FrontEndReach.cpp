/*
 * Answers what pages ask about their surroundings, mostly by handing the stored parts to the free
 * functions of the same names in the menu namespace. The reach functions need no PageReach: they
 * use the global game and locale, or just their arguments.
 */
#include "game/menu/frontend/FrontEndReach.h"

#include "core/Debug.h"
#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/frontend/MenuManager.h"

namespace quor::gw::menu {

IMenuPages* PageReach::pages() const { return mParts.pages; }

std::string PageReach::currentProfile() const { return menu::currentProfile(mParts); }

GwLoadMenu* PageReach::loadPage() const { return menu::loadPage(mParts); }

// Without a root menu the answer is the same as when no game is starting.
GameStart PageReach::startingGame() const { return root() ? root()->getStartingGame() : GameStart::None; }

bool PageReach::asksToDisconnectFirst(int& disconnectConfirm) const {
    return menu::asksToDisconnectFirst(mParts, disconnectConfirm);
}

namespace reach {

IGameServer* gameServer() { return game ? static_cast<IGameServer*>(game->queryInterface(IID_IGameServer)) : nullptr; }

std::wstring lexicon(const std::string& key) { return tal2::locale.getWideLocale(key); }

bool usableProfile(const std::string& profile, const char* action) {
    bool usable = !profile.empty() && profile.find("..") == std::string::npos;
    // The unsigned type matters: with a signed char, bytes from 0x80 up would be negative and
    // count as control characters. So "a.b" passes and "a b" is refused.
    for (unsigned char c : profile)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':' || c == ' ' || c == '"' || c == '\'' ||
            c == '+')
            usable = false;
    if (!usable)
        tal2::debugError() << action << " refused: the profile name '" << profile
                           << "' is empty or holds a separator, '..', a blank, a quote, a '+' or a control character";
    return usable;
}

}  // namespace reach

}  // namespace quor::gw::menu
