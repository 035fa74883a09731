#pragma once
// The ways into a skirmish (the briefing's Enter and the loading screen's button) each release the pause its start
// asked for. Both run in one start, so a blind toggle would pause the game again: only a paused game is toggled.
#include "game/api/GameStatus.h"
#include "game/api/IGame.h"
#include "game/api/ISetup.h"

namespace quor::gw {

inline void unpauseGame() {
    if (setup && game && game->getGameStatus() == GSPaused)
        setup->toggleGamePause(false);
}

}  // namespace quor::gw
