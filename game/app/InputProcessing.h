#pragma once
// The application's input step: each frame it takes the samples that the threaded input made due, one game
// tick each, applies the application's game keys (console, menus, chat, score board, pause, screenshots,
// tool tips, quit) and each local player's keys (kits, items, radio, votes, map, chat), and hands every
// local player's sample to the game. The server program has no threaded input: its step only counts the
// ticks due (game/app/server/).
#include "game/app/ThreadedInput.h"
#include "io/api/Input.h"

#include <memory>
#include <string>

namespace quor::gw {

class LocalPlayers;
class SetupMode;
class SetupPartsInUse;
class SetupRenderSettings;

class InputProcessing {
public:
    // The parts in use (the world, the pause, screenshots), the program's mode with its tick and quit flag, the
    // console overlay's switch and the local players whose samples go to the game.
    InputProcessing(const SetupPartsInUse& parts, SetupMode& mode, SetupRenderSettings& renderSettings,
        const LocalPlayers& players);
    ~InputProcessing();
    InputProcessing(const InputProcessing&) = delete;
    InputProcessing& operator=(const InputProcessing&) = delete;

    // One frame's input; true.
    bool updateInputs();
    int getTicksDue() const { return mTicksDue; }

    void processGameInput(quor::tal2::io::GameInput& input);
    void processPlayerInput(quor::tal2::io::PlayerInput& input, int playerId);
    // Keeps the motion (mouse look, camera) and the throttle stored when the chat box opened.
    void clearAllInputExceptMotion(quor::tal2::io::PlayerInput& input);
    // The first local player's samples for the editor tools and the bots' debugging tools.
    void processToolsInput(quor::tal2::io::GameInput& gameInput, quor::tal2::io::PlayerInput& playerInput);

    // The sampler: made by engine start-up in the game application; null in the server program.
    bool createThreadedInput(float rate, int ringSize);
    void deleteThreadedInput() { mThreadedInput.reset(); }
    ThreadedInput* getThreadedInput() const { return mThreadedInput.get(); }
    // The threaded input's time, when it runs.
    bool getThreadedInputTime(float& time) const;
    bool setPlayerControlMap(const std::string& name, int playerIndex);
    void catchUp();

    // Set by the menu while a chat box is open.
    void setChatOpen(bool open) { mChatOpen = open; }
    bool getChatOpen() const { return mChatOpen; }
    // A menu instead of the game: the front end, or the in-game menu of the Menu key.
    void setMenuActive(bool active) { mMenuActive = active; }
    bool getMenuActive() const { return mMenuActive; }
    void setMouseLook(bool on) { mMouseLook = on; }
    bool getMouseLook() const { return mMouseLook; }
    void setAIPathfindingDebug(bool on) { mAIPathfindingDebug = on; }
    void setAISensingDebug(bool on) { mAISensingDebug = on; }
    float getInputTime() const { return mInputTime; }
    int getSuppressCount() const { return mSuppressCount; }

private:
    // The steps of processGameInput without console or chat.
    void gameKeys(quor::tal2::io::GameInput& input);
    void localPlayerKeys(quor::tal2::io::GameInput& input);
    void menuKey(quor::tal2::io::GameInput& input);
    void toggleConsole();
    // The steps of processPlayerInput before the mouse look; false when the sample is dropped.
    bool playerKeys(quor::tal2::io::PlayerInput& input);
    bool mouseGuardDrops();
    void scoreBoardAndVoteKeys(quor::tal2::io::PlayerInput& input);
    void kitKeys(quor::tal2::io::PlayerInput& input);
    void toolTipKey();
    void chatKeys(quor::tal2::io::PlayerInput& input);
    void itemKeys(quor::tal2::io::PlayerInput& input);
    void fireKeys(quor::tal2::io::PlayerInput& input);
    void radioKeys(quor::tal2::io::PlayerInput& input);
    void mouseLook(quor::tal2::io::PlayerInput& input, int playerId);
    void terrainEditorInputs();
    void showToolTipText(const char* title, const char* turn);

    const SetupPartsInUse& mParts;
    SetupMode& mMode;
    SetupRenderSettings& mRenderSettings;
    const LocalPlayers& mPlayers;
    std::unique_ptr<ThreadedInput> mThreadedInput;
    int mTicksDue = 0;
    // The server program's tick clock.
    double mLastTickTime = 0.0;

    float mInputTime = 0.0f;
    int mSuppressCount = 0;
    bool mChatOpen = false;
    float mSayAllStamp = 0.0f;
    bool mSayAllFresh = false;
    float mSayTeamStamp = 0.0f;
    bool mSayTeamFresh = false;
    float mStoredThrottle = 0.0f;
    bool mMenuActive = false;
    int mSavedGameStatus = 0;
    float mDebriefingStamp = 0.0f;
    bool mDebriefingHeld = false;
    int mMouseGuard = 0;
    float mMouseGuardStamp = 0.0f;
    float mAltFireStamp = 0.0f;
    bool mAltFireHeld = false;
    float mItemStamp = 0.0f;
    float mRadioStamps[8] = {};
    bool mRadioHeld[8] = {};
    bool mMouseLook = true;
    bool mAIPathfindingDebug = false;
    bool mAISensingDebug = false;
};

}  // namespace quor::gw
