#pragma once
// What the single-player pages reach around them: the menu manager with the profile and the loading screen,
// the root menu's game being started, the game server of a running game, and lexicon texts.
#include "game/api/MenuKinds.h"

#include <string>

namespace quor::gw {
class IGameServer;
}

namespace quor::gw::menu {

class GwLoadMenu;
class MenuManager;

namespace reach {

// The root menu's music pieces.
constexpr int kMenuMusic = 1, kLoadMusic = 2, kWinMusic = 3, kCampaignLoseMusic = 4;

// Null while no menu manager of the front end exists.
MenuManager* frontEndManager();
// The current profile's name; empty without a profile page.
std::string currentProfile();
GwLoadMenu* loadPage();
// None while no game is being started.
GameStart startingGame();
IGameServer* gameServer();
// A start while another game loads asks first: the page's disconnect confirmation goes from 0 to 1 (true: the
// start waits for the answer); an answered one (2) is cleared and the start goes on.
bool asksToDisconnectFirst(int& disconnectConfirm);
std::wstring lexicon(const std::string& key);
// A profile name may name a save folder and go on the command line: refused (with an error record naming the
// action) when empty or when it holds a separator, "..", a blank, a quote, a "+" or a control character.
bool usableProfile(const std::string& profile, const char* action);

}  // namespace reach

}  // namespace quor::gw::menu
