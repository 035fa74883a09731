// The local player's predicted triggers, and the server's correction of its control object: the actions the
// server applied leave the buffer and the rest are played again on the corrected state, tick by tick.
#include "game/net/client/ClientPrediction.h"

#include "game/net/CameraModeInput.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/ObjectTreeUpdates.h"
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

void ClientPrediction::setViewRules(bool externalViews, bool noseCamera) {
    mExternalViews = externalViews;
    mAllowNoseCam = noseCamera;
}

void ClientPrediction::restartActions() {
    mLastSentAction = 0;
    mLastCorrectedAction = -1;
}

void ClientPrediction::forgetActions() {
    mLastCorrectedAction = -1;
    mLastSentAction = -1;
}

void ClientPrediction::predictTriggers(GWPlayer* player, const io::PlayerInput& input, unsigned int flags) const {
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

void ClientPrediction::correct(GWPlayer* local, unsigned short networkId, int actionIndex, unsigned int tickCount,
    float tickLength, int& currentInputIndex, bool playing) {
    mLastCorrectedAction = actionIndex;
    ActionBuffer* buffer = local ? local->getActionBuffer() : nullptr;
    if (!buffer)
        return;
    buffer->removeOlderThanIndex(actionIndex);
    world::IObject* object = io::networkManager ? io::networkManager->getObject(networkId) : nullptr;
    if (!object || !mClientsidePrediction || buffer->empty())
        return;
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
        currentInputIndex = action.actionIndex;
        mSpecialPredict = specialPredictFor(local);
        predictTriggers(local, input, kReplay);
        local->handleInput(input, tickLength);
        performHandleUpdate(tickLength, object, kReplay, false);
        performMobilePhysicsUpdate(tickLength, object, false);
        if (world::objectManager)
            world::objectManager->updateObjectsInGrid();
        if (world::responsePhysicsManager)
            world::responsePhysicsManager->reset();
        performMobileCollisionUpdate(tickLength, object, false);
        if (playing)
            advanceWorldClock();
    }
}

}  // namespace quor::gw
