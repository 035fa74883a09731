// The game application's input step: the threaded input's due samples, one tick each, through the game keys
// and each local player's keys to the game, or to the terrain editor while it is active.
#include "core/Debug.h"
#include "game/ai/api/IAIDebugTool.h"
#include "game/api/IMenuChat.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/app/InputProcessing.h"
#include "game/app/LocalPlayers.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupRenderSettings.h"
#include "game/app/client/InputKeys.h"
#include "tools/api/ITerrainEditor.h"
#include "tools/api/IToolHandler.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

void readGameSample(ThreadedInput& input, io::GameInput& sample) {
    if (!input.getNewSample(sample))
        debugError() << "Failed to get gameInput";
}

// An editor that never had a camera (all of its matrix zero) takes the world camera over on its next update. Switched
// on before a frame was drawn (by a start-up script), that camera has no view yet: it gets the player's first.
void placeWorldCameraForANewEditor(world::IPlayer* player) {
    const Mat4 editorCamera = tool::terrainEditor->getCameraMatrix();
    for (int i = 0; i < 16; ++i)
        if (editorCamera(i) != 0.0f)
            return;
    world::ICameraObject* camera = player ? player->getCamera() : nullptr;
    world::IObject* worldCamera = world::objectManager ? world::objectManager->getCamera() : nullptr;
    Mat4 view;
    if (camera && worldCamera && camera->getTransformation(0.0f, view))
        worldCamera->setAbsoluteTransformation(view);
}

void readPlayerSample(ThreadedInput& input, io::PlayerInput& sample, int playerIndex) {
    if (!input.getNewSample(sample, playerIndex))
        debugError() << "Failed to get playerInput";
}

void operate(ai::IAIDebugTool* tool, float tickLength, io::GameInput& gameInput, io::PlayerInput& playerInput,
    world::IPlayer* player) {
    if (!tool)
        return;
    IGWPlayer* gamePlayer = getGWPlayer(player);
    tool->setOperator(player);
    tool->updateInput(tickLength, gameInput, playerInput, gamePlayer ? gamePlayer->getRenderView() : nullptr);
    tool->update(tickLength);
}

}  // namespace

bool InputProcessing::updateInputs() {
    float unused = 0.0f;
    mTicksDue = mThreadedInput ? mThreadedInput->getNumNewEntrys(unused) : 0;
    if (!mThreadedInput)
        return true;
    if (keys::terrainEditorActive()) {
        terrainEditorInputs();
        return true;
    }
    // A sample that cannot be read leaves the sample object as it was.
    io::GameInput gameInput;
    io::PlayerInput playerInput;
    const std::vector<int>& players = mPlayers.get();
    for (int tick = 0; tick < mTicksDue; ++tick) {
        readGameSample(*mThreadedInput, gameInput);
        processGameInput(gameInput);
        const bool playersIgnored =
            (menuChat() && menuChat()->ignorePlayerInput()) || mRenderSettings.getConsoleOverlay();
        if (!playersIgnored && !mMenuActive) {
            for (std::size_t index = 0; index < players.size(); ++index) {
                readPlayerSample(*mThreadedInput, playerInput, static_cast<int>(index));
                if (index == 0)
                    processToolsInput(gameInput, playerInput);
                processPlayerInput(playerInput, players[index]);
            }
        }
        mThreadedInput->advanceNextUnread();
    }
    return true;
}

void InputProcessing::terrainEditorInputs() {
    const std::vector<int>& players = mPlayers.get();
    io::GameInput gameInput;
    io::PlayerInput playerInput;
    if (!players.empty() && game)
        placeWorldCameraForANewEditor(game->getPlayer(players.front()));
    for (int tick = 0; tick < mTicksDue; ++tick) {
        if (!players.empty()) {
            readPlayerSample(*mThreadedInput, playerInput, 0);
            if (game)
                game->addPlayerInput(players.front(), io::PlayerInput());
        }
        readGameSample(*mThreadedInput, gameInput);
        processGameInput(gameInput);
        tool::terrainEditor->update(playerInput, gameInput, mMode.getTickLength());
        if (world::objectManager && world::objectManager->getCamera())
            world::objectManager->getCamera()->setAbsoluteTransformation(tool::terrainEditor->getCameraMatrix());
        mThreadedInput->advanceNextUnread();
    }
}

void InputProcessing::processToolsInput(io::GameInput& gameInput, io::PlayerInput& playerInput) {
    if (mRenderSettings.getConsoleOverlay())
        return;
    const std::vector<int>& players = mPlayers.get();
    world::IPlayer* player = game && !players.empty() ? game->getPlayer(players.front()) : nullptr;
    const float tick = mMode.getTickLength();
    if (tool::toolHandler)
        tool::toolHandler->updateActiveToolsInput(tick, gameInput, playerInput, player);
    if (mAIPathfindingDebug && player)
        operate(ai::toolDebugPathfinding, tick, gameInput, playerInput, player);
    if (mAISensingDebug && player)
        operate(ai::toolDebugSensing, tick, gameInput, playerInput, player);
}

}  // namespace quor::gw
