// The game application's game keys: one game-input sample per tick acts on the console, the chat, the menus,
// the score board, the pause, screenshots, tool tips and the quit flag.
#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IRenderSetup.h"
#include "game/api/IScoreManager.h"
#include "game/app/InputProcessing.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupRenderSettings.h"
#include "game/app/client/InputKeys.h"
#include "io/api/Console.h"
#include "io/console/InputHandler.h"
#include "tools/api/IToolHandler.h"

namespace quor::gw {

using namespace quor::tal2;
using io::GameInput;

namespace {

// The key that toggles the console, which closes a chat box as well.
constexpr int kConsoleKey = 0xA7;
constexpr int kGameEnded = 2;
constexpr int kPaused = 4;

void emptyConsoleRing() {
    io::InputHandler::mNumConsoleKeys = 0;
    io::InputHandler::mHead = io::InputHandler::mTail;
}

int gameStatus() { return game ? game->getGameStatus() : 0; }

bool menuSwitch(const char* name) { return gwMenu->getMenuSwitch(name); }

}  // namespace

void InputProcessing::processGameInput(GameInput& input) {
    if (mSuppressCount > 0) {
        input.clearAllInput();
        --mSuppressCount;
        return;
    }
    if (mRenderSettings.getConsoleOverlay()) {
        if (io::mainConsole)
            io::mainConsole->updateGameInput(input);
    } else if (mChatOpen) {
        if (mSayAllFresh || mSayTeamFresh) {
            input.clearAllInput();
            emptyConsoleRing();
        } else if (gwMenu && gwMenu->handleChatInput(input, kConsoleKey)) {
            input.clearAllInput();
            mSuppressCount = 5;
            return;
        }
        mSayAllFresh = mSayAllStamp == mInputTime;
        mSayTeamFresh = mSayTeamStamp == mInputTime;
        mInputTime += mMode.getTickLength();
    } else {
        gameKeys(input);
    }
    if (io::mainConsole)
        io::mainConsole->updateKeyMacros(input);
    const bool inGame = (gwMenu && gwMenu->isInGame()) || (game && mMode.getDedicated());
    if (input.testInput(io::GIToggleConsole) && inGame && (!menuPages || menuPages->isLoadPageIdle()))
        toggleConsole();
    if (gwMenu && gwMenu->menuInput(mMode.getTickLength(), static_cast<float>(mTicksDue), mMenuActive, input)) {
        input.clearAllInput();
        return;
    }
    if (input.testInput(io::GIQuit))
        mMode.setQuit(true);
}

void InputProcessing::gameKeys(GameInput& input) {
    const bool toolActive = tool::toolHandler && tool::toolHandler->isAnyToolActive();
    if (!mMenuActive && gwMenu && gwMenu->getLocalPlayer() && !keys::terrainEditorActive() && !toolActive)
        localPlayerKeys(input);
    if (mParts.worldLoaded() && gwMenu) {
        menuKey(input);
        IDebriefingMenu* debriefing = hudManager ? hudManager->getDebriefingMenu() : nullptr;
        if (gameStatus() == kGameEnded && world::scoreManager) {
            mRenderSettings.setConsoleOverlay(false);
            if (debriefing)
                debriefing->debriefing(world::scoreManager->getWinner());
        }
        if (input.testInput(io::GIInGameMenu) && keys::spawnInterface())
            keys::spawnInterface()->activateSpawnMenu(!keys::spawnMenuShown());
    }
    if (!mMenuActive && input.testInput(io::GITogglePause))
        mParts.toggleGamePause(true);
}

void InputProcessing::localPlayerKeys(GameInput& input) {
    IGWPlayer* player = getGWPlayer(gwMenu->getLocalPlayer());
    const bool dead = player && !player->getIsAlive();
    if (dead && gwMenu->getMenuSwitch("ShowIngameChat") && gwMenu->isMultiplayerGame()) {
        if (input.testInput(io::GISayAll)) {
            mSayAllStamp = mInputTime;
            mSayAllFresh = true;
            gwMenu->enableSayAllChatBox();
        }
        if (input.testInput(io::GISayTeam)) {
            mSayTeamStamp = mInputTime;
            mSayTeamFresh = true;
            gwMenu->enableSayTeamChatBox();
        }
    }
    if (keys::spawnMenuShown() && input.testInput(io::GIInGameMenu) && dead) {
        keys::spawnInterface()->doneSpawnInterface();
        input.setInput(io::GIInGameMenu, 0.0f);
    }
    const bool loading = keys::loadingTextShown();
    if (!loading) {
        if (input.testInput(io::GIShowScoreBoard)) {
            keys::showScoreboard(1);
        } else {
            keys::showScoreboard(0);
            keys::showMapVote(input.testInput(io::GIShowMapVote) ? 1 : 0);
        }
    }
    if (input.testInput(io::GIShowScoreBoard) && gameStatus() == kGameEnded && !loading) {
        mDebriefingStamp = mInputTime;
        IDebriefingMenu* debriefing = hudManager ? hudManager->getDebriefingMenu() : nullptr;
        if (!mDebriefingHeld && debriefing)
            debriefing->toggleDebriefing();
    }
    mDebriefingHeld = mDebriefingStamp == mInputTime;
    if (input.testInput(io::GIScreenShot) && mParts.renderSetup())
        mParts.renderSetup()->createBackBufferImage();
    if (input.testInput(io::GIToolTip) && keys::spawnMenuShown() && keys::toolTipShown()) {
        keys::toolTips()->disableToolTip();
        showToolTipText("TOOLTIP_ON", "TOOLTIP_TURN_OFF");
    }
}

void InputProcessing::menuKey(GameInput& input) {
    const bool controlsWait = menuPages && menuPages->isControlsWaitingForKey();
    const int videoCount = menuPages ? menuPages->getVideoOptionsCount() : 0;
    if (!input.testInput(io::GIMenu) || controlsWait || videoCount > 0 || gwMenu->getKeyDelay() > 0.0f)
        return;
    if (hudManager)
        hudManager->markMenuKeyPressed();
    if (gwMenu->gameStarted() && !menuSwitch("IsSplashscreen")) {
        if (!menuSwitch("IsMainMenu"))
            gwMenu->postShowEvent();
        const bool opening = !mMenuActive;
        if (mMode.getGameMode() == 0 && game) {
            if (opening) {
                mSavedGameStatus = gameStatus();
                if (mSavedGameStatus != kPaused)
                    mParts.toggleGamePause(false);
            } else if (gameStatus() != mSavedGameStatus) {
                mParts.toggleGamePause(false);
            }
        }
        if (opening)
            gwMenu->playMusic(1);
        else
            gwMenu->hideAllDialog();
        mMenuActive = !mMenuActive;
    } else if (menuSwitch("IsSplashscreen")) {
        gwMenu->exit();
    }
}

void InputProcessing::toggleConsole() {
    const bool shown = !mRenderSettings.getConsoleOverlay();
    mRenderSettings.setConsoleOverlay(shown);
    emptyConsoleRing();
    if (shown && hudManager)
        hudManager->scoreBoard(false);
}

void InputProcessing::showToolTipText(const char* title, const char* turn) {
    const std::wstring key = menuPages ? menuPages->getToolTipKey() : std::wstring();
    if (IToolTipManager* tips = keys::toolTips())
        tips->enableToolTipText(locale.getWideLocale(title), key + L": " + locale.getWideLocale(turn));
}

}  // namespace quor::gw
