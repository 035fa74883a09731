// The local player's predicted triggers, and the server's correction of its control object: the actions the
// server applied leave the buffer and the rest are played again on the corrected state, tick by tick.
#include "game/api/GameStatus.h"
#include "game/rules/ActionBuffer.h"
#include "game/net/CameraModeInput.h"
#include "game/rules/ObjectTreeUpdates.h"
#include "game/net/client/GameClient.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/WorldClock.h"
#include "io/api/INetworkManager.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/ISoldierReplay.h"

#include <deque>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr unsigned int kReplay = 4;
constexpr int kFirstItemMessage = 10;

void send(world::IObject* vehicle, int message, GWPlayer* player) {
    vehicle->handleMessage(world::TemplateMessage{message}, player);
}

// The soldier's replay flag for the length of a re-simulation.
class ReplayScope {
public:
    explicit ReplayScope(world::IObject* object) : mSoldier(world::getSoldierReplay(object)) {
        if (mSoldier)
            mSoldier->setIsReplaying(true);
    }
    ~ReplayScope() {
        if (mSoldier)
            mSoldier->setIsReplaying(false);
    }
    ReplayScope(const ReplayScope&) = delete;
    ReplayScope& operator=(const ReplayScope&) = delete;

private:
    world::ISoldierReplay* mSoldier;
};

}  // namespace

void GameClient::predictPlayerTriggers(GWPlayer* player, const io::PlayerInput& input, unsigned int flags) {
    world::IObject* vehicle = player->getVehicle();
    const bool onFoot = vehicle && vehicle == player->getDefaultVehicle();
    const bool replay = (flags & kReplay) != 0;
    if (!replay) {
        if (input.testInput(io::PIFire) && vehicle)
            send(vehicle, 6, player);
        if (input.testInput(io::PIReload) && vehicle)
            send(vehicle, 9, player);
    }
    if (input.testInput(io::PIAltFire) && vehicle && (!replay || onFoot))
        send(vehicle, 7, player);
    if (onFoot)
        for (int k = 0; k < 9; ++k)
            if (input.testInput(io::PIMenuSelect1 + k))
                send(vehicle, kFirstItemMessage + k, player);
    if (replay || !mExternalViews)
        return;
    if (world::ICameraObject* camera = player->getCamera())
        applyViewModeInputs(*camera, input, mAllowNoseCam);
}

bool GameClient::handleCorrection(io::BitStream*, unsigned short networkId, int actionIndex, unsigned int tickCount,
    float tickLength) {
    mLastCorrectedAction = actionIndex;
    ActionBuffer* buffer = mLocalPlayer ? mLocalPlayer->getActionBuffer() : nullptr;
    if (!buffer)
        return true;
    buffer->removeOlderThanIndex(actionIndex);
    world::IObject* object = io::networkManager ? io::networkManager->getObject(networkId) : nullptr;
    if (!object || !mClientsidePrediction || buffer->empty())
        return true;
    setWorldClock(tickCount);
    // A correction older than the buffer (one that arrived late) names an action already dropped: its state
    // lies before every kept action, so all of them replay.
    if (buffer->front().actionIndex == actionIndex)
        buffer->takeOldest();
    ReplayScope replaying(object);
    // A copy: what the replayed messages do must not reach the list being walked.
    const std::deque<PlayerAction> actions = buffer->actions();
    for (const PlayerAction& action : actions) {
        io::PlayerInput input;
        action.toPlayerInput(input);
        mCurrentInputIndex = action.actionIndex;
        mSpecialPredict = specialPredictFor(mLocalPlayer);
        predictPlayerTriggers(mLocalPlayer, input, kReplay);
        mLocalPlayer->handleInput(input, tickLength);
        performHandleUpdate(tickLength, object, kReplay, false);
        performMobilePhysicsUpdate(tickLength, object, false);
        if (world::objectManager)
            world::objectManager->updateObjectsInGrid();
        if (world::responsePhysicsManager)
            world::responsePhysicsManager->reset();
        performMobileCollisionUpdate(tickLength, object, false);
        if (getGameStatus() == GSPlaying)
            advanceWorldClock();
    }
    return true;
}

}  // namespace quor::gw
