// The game application's game keys: one game-input sample per tick acts on the console, the chat, the menus,
// the score board, the pause, screenshots, tool tips and the quit flag.
#include "core/Locale.h"
#include "game/api/IMenuChat.h"
#include "game/api/IMenuFrame.h"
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
// Statuses compared with what gameStatus() returns. It answers 0 when there is no game, which
// matches neither of them.
constexpr int kGameEnded = 2;
constexpr int kPaused = 4;

// Setting the count to zero and moving the head to the tail belong together: the ring then reads
// as empty by either measure.
void emptyConsoleRing() {
    io::InputHandler::mNumConsoleKeys = 0;
    io::InputHandler::mHead = io::InputHandler::mTail;
}

int gameStatus() { return game ? game->getGameStatus() : 0; }

// Does not check the menu frame itself. Its caller menuKey runs only after gameKeys has found one.
bool menuSwitch(const char* name) { return menuFrame()->getMenuSwitch(name); }

}  // namespace

// The console, an open chat box and the game keys exclude each other, in that order. The console
// toggle, the menu and the quit flag then see what is left of the sample. Clearing the sample
// matters beyond this method, because updateInputs hands the same object on to the tools.
void InputProcessing::processGameInput(GameInput& input) {
    // processPlayerInput counts the same counter down. With one local player whose samples are
    // being read, the 5 set after a chat input covers that tick's player sample and both samples
    // of the next two ticks.
    if (mSuppressCount > 0) {
        input.clearAllInput();
        --mSuppressCount;
        return;
    }
    if (mRenderSettings.getConsoleOverlay()) {
        if (io::mainConsole)
            io::mainConsole->updateGameInput(input);
    } else if (mChatOpen) {
        // A freshly opened box must not receive the key press that opened it, so the sample and
        // the pending console keys are dropped first.
        if (mSayAllFresh || mSayTeamFresh) {
            input.clearAllInput();
            emptyConsoleRing();
        } else if (menuChat() && menuChat()->handleChatInput(input, kConsoleKey)) {
            input.clearAllInput();
            mSuppressCount = 5;
            return;
        }
        // A stamp equals the input time only until that time moves on. Opened at 2.0, the box is
        // fresh while the time is 2.0 and no longer fresh on the next step.
        mSayAllFresh = mSayAllStamp == mInputTime;
        mSayTeamFresh = mSayTeamStamp == mInputTime;
        // playerKeys also advances this time, but player samples can be skipped while a chat box
        // is open. The freshness could then last and keep swallowing the typed keys.
        mInputTime += mMode.getTickLength();
    } else {
        gameKeys(input);
    }
    if (io::mainConsole)
        io::mainConsole->updateKeyMacros(input);
    const bool inGame = (menuFrame() && menuFrame()->isInGame()) || (game && mMode.getDedicated());
    // A program without menu pages counts as having an idle load page, so there only the in-game
    // condition decides.
    if (input.testInput(io::GIToggleConsole) && inGame && (!menuPages || menuPages->isLoadPageIdle()))
        toggleConsole();
    IMenuFrame* menu = menuFrame();
    // When the menu takes the sample, the quit key in it is not acted on.
    if (menu && menu->menuInput(mMode.getTickLength(), static_cast<float>(mTicksDue), mMenuActive, input)) {
        input.clearAllInput();
        return;
    }
    if (input.testInput(io::GIQuit))
        mMode.setQuit(true);
}

// The player's keys need a closed menu, a local player and neither the terrain editor nor a tool
// active. The menu key needs just a loaded world and a menu frame, so it also works to close the
// menu again.
void InputProcessing::gameKeys(GameInput& input) {
    const bool toolActive = tool::toolHandler && tool::toolHandler->isAnyToolActive();
    if (!mMenuActive && menuFrame() && menuFrame()->getLocalPlayer() && !keys::terrainEditorActive() && !toolActive)
        localPlayerKeys(input);
    if (mParts.worldLoaded() && menuFrame()) {
        menuKey(input);
        IDebriefingMenu* debriefing = hudManager ? hudManager->getDebriefingMenu() : nullptr;
        // This repeats on each sample that gets here while the game stays ended, so the winner is
        // passed on many times, not once.
        if (gameStatus() == kGameEnded && world::scoreManager) {
            mRenderSettings.setConsoleOverlay(false);
            if (debriefing)
                debriefing->debriefing(world::scoreManager->getWinner());
        }
        if (input.testInput(io::GIInGameMenu) && keys::spawnInterface())
            keys::spawnInterface()->activateSpawnMenu(!keys::spawnMenuShown());
    }
    // While the menu is open, menuKey manages the pause by comparing the status with the one it
    // saved, so the pause key is left out.
    if (!mMenuActive && input.testInput(io::GITogglePause))
        mParts.toggleGamePause(true);
}

// The caller has already found the menu frame and its local player.
void InputProcessing::localPlayerKeys(GameInput& input) {
    IMenuFrame* menu = menuFrame();
    IGWPlayer* player = getGWPlayer(menu->getLocalPlayer());
    const bool dead = player && !player->getIsAlive();
    if (dead && menu->getMenuSwitch("ShowIngameChat") && menu->isMultiplayerGame()) {
        if (input.testInput(io::GISayAll)) {
            mSayAllStamp = mInputTime;
            mSayAllFresh = true;
            menuChat()->enableSayAllChatBox();
        }
        if (input.testInput(io::GISayTeam)) {
            mSayTeamStamp = mInputTime;
            mSayTeamFresh = true;
            menuChat()->enableSayTeamChatBox();
        }
    }
    // The input is zeroed because gameKeys tests it again right after this method, and the same
    // press would toggle the spawn menu a second time.
    if (keys::spawnMenuShown() && input.testInput(io::GIInGameMenu) && dead) {
        keys::spawnInterface()->doneSpawnInterface();
        input.setInput(io::GIInGameMenu, 0.0f);
    }
    const bool loading = keys::loadingTextShown();
    // The map vote is tested only while the score board key is up, so the score board wins when
    // both are pressed. During the loading text both keep their last state.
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
        // Toggles once per press. Pressed at time 3.0 it toggles and counts as held; still pressed
        // at 3.1 the stamp is renewed and nothing happens; released at 3.2 the stamp falls behind
        // and the next press toggles again.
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
    IMenuFrame* menu = menuFrame();
    const bool controlsWait = menuPages && menuPages->isControlsWaitingForKey();
    const int videoCount = menuPages ? menuPages->getVideoOptionsCount() : 0;
    if (!input.testInput(io::GIMenu) || controlsWait || videoCount > 0 || menu->getKeyDelay() > 0.0f)
        return;
    if (hudManager)
        hudManager->markMenuKeyPressed();
    if (menu->gameStarted() && !menuSwitch("IsSplashscreen")) {
        if (!menuSwitch("IsMainMenu"))
            menu->postShowEvent();
        const bool opening = !mMenuActive;
        // Only game mode 0 pauses for the menu. A running game is toggled on opening, so on
        // closing its status differs from the saved one and it is toggled back. A game already at
        // status 4 is left alone both times and stays paused.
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
            menu->playMusic(1);
        else
            menu->hideAllDialog();
        // Flipped before updateInputs looks at it, so player samples are withheld from the very
        // tick that opens the menu.
        mMenuActive = !mMenuActive;
    } else if (menuSwitch("IsSplashscreen")) {
        menu->exit();
    }
}

// Keys pending from before the switch are discarded. The key steps that refresh the score board do
// not run while the console is shown, so it is put away here.
void InputProcessing::toggleConsole() {
    const bool shown = !mRenderSettings.getConsoleOverlay();
    mRenderSettings.setConsoleOverlay(shown);
    emptyConsoleRing();
    if (shown && hudManager)
        hudManager->scoreBoard(false);
}

void InputProcessing::showToolTipText(const char* title, const char* turn) {
    // The text reads as the key's name, a colon and the translated hint; without menu pages it
    // starts with the colon.
    const std::wstring key = menuPages ? menuPages->getToolTipKey() : std::wstring();
    if (IToolTipManager* tips = keys::toolTips())
        tips->enableToolTipText(locale.getWideLocale(title), key + L": " + locale.getWideLocale(turn));
}

}  // namespace quor::gw
