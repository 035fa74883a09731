// The game server's frame: the local players' input, the datagrams received, the due ticks (the bots, every
// player's input, the objects, physics and collision, the death cameras and the rules, in that order), the
// changed state, and each connection's packet at the connection's rate.
#include "game/net/server/GameServer.h"

#include "core/Profiler.h"
#include "game/ai/api/IAIMain.h"
#include "game/api/GameStatus.h"
#include "game/api/ISetup.h"
#include "game/net/PlayerWalk.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsSystem.h"
#include "world/template/FreeCamera.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

void updateAI(float tickLength) {
    if (!ai::aiMain || !ai::aiMain->isInitialised())
        return;
    // Under the profiler's "AI" timer, the bots' share of the tick. The id is looked up by name each tick: a
    // profiler made anew numbers its timers anew.
    unsigned timer = Profiler::kNoId;
    if (profiler)
        profiler->startTimer(timer, "AI");
    ai::aiMain->tick(tickLength);
    ai::aiMain->action();
    if (profiler)
        profiler->stopTimer(timer);
}

// The dead humans' death cameras follow what they look at.
void updateDeathCameras() {
    forEachPlayer([](GWPlayer& player) {
        if (player.getIsAlive() || player.getIsAIPlayer())
            return;
        if (auto* camera = dynamic_cast<world::FreeCamera*>(player.getDefaultCamera()))
            camera->updateDeathCamera();
    });
}

}  // namespace

void GameServer::update(int ticks, float tickLength) {
    const int run = ticks > kMaxTicksPerFrame ? 1 : ticks;
    mParts.display.countFrameTicks(ticks, run);
    if (setup)
        mParts.network.shareName(setup->getServerSettings().serverName);
    mParts.ticks.processLocalPlayersInputs(run);
    mParts.packets.processReceived();
    mParts.relays.handleWaiting();
    for (int i = 0; i < run; ++i)
        simulateFrame(tickLength);
    // Only the ticks change the state the masks compare; a frame without one has nothing new for them.
    if (run > 0)
        mParts.scoping.updateStateMasks();
    mParts.votes.updateVoteSystem(tickLength);
    mParts.votes.updateHelper(tickLength);
    ServerBans::update(mParts.network.netServer(), tickLength);
    mParts.packets.sendPass();
    mParts.packets.clearPlayerActions();
    mParts.ticks.clearLocalInputs();
    mParts.deaths.destroyPendingPlayers();
}

bool GameServer::simulateFrame(float dt) {
    const int status = mParts.status.get();
    if (status == GSPlaying)
        updateAI(dt);
    mParts.ticks.simulatePlayersUpdate(dt);
    if (status == GSPaused) {
        if (world::objectManager)
            world::objectManager->destroyObjects();
    } else {
        updateWorldObjects(dt);
        ServerPlayerTicks::simulatePlayersPhysics(dt);
        if (world::physicsNodeManager)
            world::physicsNodeManager->update(dt, 0, nullptr);
        updateWorldCollisionUncached(dt);
        ServerPlayerTicks::simulatePlayersCollisions(dt);
        updateDeathCameras();
        mParts.rules.updateGameLogic(dt);
        updatePortals(dt);
    }
    mParts.ticks.countTick();
    return true;
}

}  // namespace quor::gw
