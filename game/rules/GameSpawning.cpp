// The game base's world operations: objects and effects made at run time, the scout cameras, and the
// tick steps server and client share.
#include "game/ai/api/IAIMain.h"
#include "game/api/IMenuWorld.h"
#include "game/rules/ControlObjectAbove.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/Effects.h"
#include "game/rules/Game.h"
#include "world/api/ICameraObject.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/IPortalManager.h"
#include "world/api/IProjectileOwner.h"
#include "world/api/IResponsePhysics.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;
using world::IObjectTemplate;

namespace {

// The update pass of the tick's object updates.
constexpr unsigned int kObjectUpdatePass = 3;
// Objects made while the game runs carry this flag.
constexpr unsigned int kSpawnedAtRunTime = 0x40000;
// The artillery view of a camera.
constexpr int kArtilleryView = 17;

}  // namespace

// A name without a template is not refused here: the null goes on to the overload, whose check of
// the active template decides the result.
bool Game::spawnObject(const std::string& name, const Pos3& position, const Vec3& rotation) {
    const IObjectTemplate* found =
        world::objectTemplateManager ? world::objectTemplateManager->getTemplate(name) : nullptr;
    return spawnObject(found, position, rotation) != nullptr;
}

// The object is made from the manager's active template, so the given one is made active first.
// The template that was active before is not put back, which matters to a caller that still relies
// on it.
IObject* Game::spawnObject(const IObjectTemplate* objectTemplate, const Pos3& position, const Vec3& rotation) {
    if (!world::objectTemplateManager)
        return nullptr;
    world::objectTemplateManager->setActiveObjectTemplate(const_cast<IObjectTemplate*>(objectTemplate));
    IObjectTemplate* active = world::objectTemplateManager->getActiveObjectTemplate();
    if (!active)
        return nullptr;
    IObject* object = active->createObject();
    if (!object)
        return nullptr;
    object->setAbsolutePosition(position);
    Mat4 current = object->getAbsoluteTransformation();
    setRotation(current, rotation);
    object->setAbsoluteTransformation(current);
    // Built from identity, so what is set last does not depend on the transformation the object
    // had. The rotation's x, y and z are applied as yaw, pitch and roll in that order; a rotation
    // with only x set is a pure yaw. The position is entered after the turns.
    Mat4 placed;
    placed.setIdentity();
    yaw(placed, rotation.x);
    pitch(placed, rotation.y);
    roll(placed, rotation.z);
    placed.at(3) = position;
    object->setAbsoluteTransformation(placed);
    // The flag and the final placement come before init(), so that initialising code which reads
    // them finds the values the object will keep.
    object->updateFlags(kSpawnedAtRunTime, 0);
    object->init();
    return object;
}

IObject* Game::playEffect(const Pos3& position, const IObjectTemplate* objectTemplate, const Vec3& direction) {
    return startEffect(position, objectTemplate, direction);
}

IObject* Game::playCollisionEffect(const Pos3& position, const IObjectTemplate* objectTemplate, const Vec3& direction,
    float first, float second) {
    return startCollisionEffect(position, objectTemplate, direction, first, second);
}

// Removing the camera before adding it keeps it in the list once, and placing it again moves it to
// the front. The front is therefore the camera placed last.
void Game::placeScoutCamera(IObject* camera) {
    mScoutCameras.remove(camera);
    mScoutCameras.push_front(camera);
    world::IPlayer* local = world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr;
    // The cast gives null for a camera that is not a projectile owner. Such a camera still enters
    // the list, but the menu hears only of cameras whose owner id is the local player's.
    auto* owner = dynamic_cast<world::IProjectileOwner*>(camera);
    if (local && owner && owner->getOwnerPlayerId() == local->getId() && menuWorld())
        menuWorld()->localPlayerPlacesScoutCamera();
}

// A camera that is not listed returns early, before its id is read. A listed one leaves the list
// before the view is checked, so the list no longer holds it when the scout view is toggled.
void Game::removeScoutCamera(IObject* camera) {
    auto entry = std::find(mScoutCameras.begin(), mScoutCameras.end(), camera);
    if (entry == mScoutCameras.end())
        return;
    mScoutCameras.erase(entry);
    checkIfLocalPlayersArtCameraIsRemoved(camera->mId);
}

void Game::checkIfLocalPlayersArtCameraIsRemoved(unsigned int objectId) {
    GWPlayer* local = asGWPlayer(world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr);
    if (!local)
        return;
    world::IPlayerControlObject* pco = controlObjectAbove(local->getVehicle());
    world::ICameraObject* camera = local->getCamera();
    // The view changes only when the local player mans an artillery position, his camera is in the
    // artillery view and the removed camera is the one shown. Removing another camera leaves his
    // view alone.
    if (pco && camera && pco->getArtPos() && camera->getViewMode() == kArtilleryView &&
        objectId == mScoutView.cameraId())
        toggleScoutCamera(ScoutView::kNone);
}

// The object grid is refreshed before the physics are reset and stepped, so whatever they look up
// in it belongs to this tick.
void Game::updateWorldCollision(float timeStep) {
    if (world::objectManager)
        world::objectManager->updateObjectsInGrid();
    if (world::responsePhysicsManager) {
        world::responsePhysicsManager->reset();
        world::responsePhysicsManager->update(timeStep, nullptr);
    }
}

void Game::updateWorldObjects(float timeStep) {
    if (!world::objectManager)
        return;
    world::objectManager->updateTweakingObjects();
    world::objectManager->updateObjects(timeStep, static_cast<world::UpdateFreqencyType>(0), kObjectUpdatePass);
}

// The cached collision objects are dropped on both sides of the pass: before it, so that it does
// not work from earlier entries, and after it, so that a later pass does not pick up the entries
// made here.
void Game::updateWorldCollisionUncached(float timeStep) {
    if (world::responsePhysicsManager)
        world::responsePhysicsManager->resetCachedCollisionObjects();
    updateWorldCollision(timeStep);
    if (world::responsePhysicsManager)
        world::responsePhysicsManager->resetCachedCollisionObjects();
}

// Until the AI is initialised the portals stand still, and the time steps of those ticks are
// dropped, not saved up.
void Game::updatePortals(float timeStep) {
    if (ai::aiMain && ai::aiMain->isInitialised() && world::portalManager)
        world::portalManager->update(timeStep);
}

}  // namespace quor::gw
