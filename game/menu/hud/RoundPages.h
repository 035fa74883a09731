#pragma once
// What the pages around a round (briefing and debriefing) read of the root menu they are given and of the locale:
// the game being started (-1 none, 0 skirmish, 1 campaign, 2 join, 3 host, 4 a campaign continued) and lexicon texts.
#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/menu/hud/HudReach.h"

#include <string>

namespace quor::gw::menu {

inline GameStart startingGame(const HudReach& reach) {
    return reach.root ? reach.root->getStartingGame() : GameStart::None;
}
inline std::wstring lexicon(const std::string& key) { return tal2::locale.getWideLocale(key); }

}  // namespace quor::gw::menu
