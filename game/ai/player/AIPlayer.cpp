/*
 * Gives the AI one face for a player that is reached through two interfaces: mPlayer for name,
 * ids, vehicle and camera, mGamePlayer for team, spawn choices, view and input. setPlayer sets
 * both together, and the other methods read them. Without the interface it needs, a getter answers
 * with a neutral value and a setter does nothing, so callers need no test of their own.
 */
#include "game/ai/player/AIPlayer.h"

#include "game/ai/api/IAIObject.h"
#include "game/ai/templates/Weapon.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "rend/api/IRenderView.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"

namespace quor::gw::ai {

namespace world = quor::tal2::world;
using quor::tal2::Mat4;

namespace {

// A null object gives null, so callers can pass a vehicle that may be missing.
IAIObject* aiObjectIn(world::IObject* object) {
    return object ? static_cast<IAIObject*>(object->queryComponent(IID_IAIObject, IID_IAIObject)) : nullptr;
}

}  // namespace

void AIPlayer::setPlayer(IPlayer* player) {
    mPlayer = player;
    // The qualified name is needed: inside the class, plain getGWPlayer finds the member, which
    // takes no argument.
    mGamePlayer = quor::gw::getGWPlayer(player);
}

GWPlayer* AIPlayer::getGWPlayer() const { return mGamePlayer ? mGamePlayer->asGWPlayer() : nullptr; }

const std::string& AIPlayer::getName() const {
    // The result is a reference, so the empty name must outlive the call.
    static const std::string none;
    return mPlayer ? mPlayer->getName() : none;
}

void AIPlayer::setName(const std::string& name) {
    if (mPlayer)
        mPlayer->setName(name);
}

int AIPlayer::getId() const { return mPlayer ? mPlayer->getId() : -1; }

int AIPlayer::getInputId() const { return mPlayer ? mPlayer->getInputId() : -1; }

bool AIPlayer::getIsAlive() const { return mGamePlayer && mGamePlayer->getIsAlive(); }

int AIPlayer::getSide() const { return mGamePlayer ? mGamePlayer->getTeam() : 0; }

void AIPlayer::setSide(int side) {
    if (mGamePlayer)
        mGamePlayer->setTeam(side);
}

int AIPlayer::getSpawnGroup() const { return mGamePlayer ? mGamePlayer->getSpawnGroup() : 0; }

void AIPlayer::setSpawnGroup(int group) {
    if (mGamePlayer)
        mGamePlayer->setSpawnGroup(group);
}

int AIPlayer::getSpawnKit() const { return mGamePlayer ? mGamePlayer->getKit() : 0; }

void AIPlayer::setSpawnKit(int kit) {
    if (mGamePlayer)
        mGamePlayer->setKit(kit);
}

// Reads the default vehicle from the game player, whereas getCurrentVehicle asks mPlayer for the
// vehicle it is in now.
IAIObject* AIPlayer::getSoldier() const { return mGamePlayer ? aiObjectIn(mGamePlayer->getDefaultVehicle()) : nullptr; }

IAIObject* AIPlayer::getCurrentVehicle() const { return mPlayer ? aiObjectIn(mPlayer->getVehicle()) : nullptr; }

// Takes the transformation of the camera's world object; getCameraLookAtTransformation asks the
// camera itself instead.
Mat4 AIPlayer::getCameraTransformation() const {
    world::ICameraObject* camera = mPlayer ? mPlayer->getCamera() : nullptr;
    auto* object = camera ? static_cast<world::IObject*>(camera->queryInterface(world::IID_IObject)) : nullptr;
    return object ? object->getAbsoluteTransformation() : Mat4::getIdentity();
}

void AIPlayer::getCameraLookAtTransformation(Mat4& out) const {
    world::ICameraObject* camera = mPlayer ? mPlayer->getCamera() : nullptr;
    // A camera that reports failure also ends in identity, which replaces anything it may have
    // written to out.
    if (!camera || !camera->getTransformation(0.0f, out))
        out = Mat4::getIdentity();
}

float AIPlayer::getFieldOfViewModifier() const {
    quor::tal2::rend::IRenderView* view = mGamePlayer ? mGamePlayer->getRenderView() : nullptr;
    // 1 is the neutral modifier: it leaves a field of view multiplied by it unchanged.
    return view ? view->getFieldOfViewModifier() : 1.0f;
}

float AIPlayer::getViewDistance() const {
    quor::tal2::rend::IRenderView* view = mGamePlayer ? mGamePlayer->getRenderView() : nullptr;
    return view ? view->getViewDistance() : 0.0f;
}

void AIPlayer::setViewDistance(float distance) {
    if (quor::tal2::rend::IRenderView* view = mGamePlayer ? mGamePlayer->getRenderView() : nullptr)
        view->setViewDistance(distance);
}

// Counts by template id, not by weapon object, so two weapons of one template give the same
// number. A weapon without an object or template gives 0.
int AIPlayer::getNumShotsFired(const Weapon* weapon) const {
    world::IObject* object = weapon ? weapon->getObject() : nullptr;
    const world::IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    return mGamePlayer && objectTemplate ? mGamePlayer->getBulletsFiredCount(objectTemplate->getId()) : 0;
}

// Queues the input with the game player; without one the input is dropped.
void AIPlayer::addInput(const quor::tal2::io::PlayerInput& input) {
    if (mGamePlayer)
        mGamePlayer->queueInput(input);
}

// The order matters: the player leaves its vehicle and its default camera is destroyed while the
// player still exists, as both steps reach it through mGamePlayer, and the server destroys the
// player last. Without a game the first two steps are skipped, but the server is still asked.
void AIPlayer::removePlayerFromGame() {
    if (!mPlayer)
        return;
    if (game) {
        game->exitVehicle(getGWPlayer(), false);
        if (world::IPlayerObject* camera = mGamePlayer ? mGamePlayer->getDefaultCamera() : nullptr)
            game->destroyObject(camera);
    }
    if (IGameServer* server = getGameServer())
        server->destroyPlayer(getGWPlayer());
}

}  // namespace quor::gw::ai
