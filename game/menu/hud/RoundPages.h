#pragma once
// What the pages around a round (briefing and debriefing) read of the root menu and the locale: the game being
// started (-1 none, 0 skirmish, 1 campaign, 2 join, 3 host, 4 a campaign continued) and lexicon texts.
#include "core/Locale.h"
#include "game/api/GwMenu.h"

#include <string>

namespace quor::gw::menu {

inline GameStart startingGame() { return gwMenu ? gwMenu->getStartingGame() : GameStart::None; }
inline std::wstring lexicon(const std::string& key) { return tal2::locale.getWideLocale(key); }

}  // namespace quor::gw::menu
