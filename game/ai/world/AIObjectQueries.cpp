// What an AI object asks of the game objects around its world object: the soldier's pose and its eyes, and
// the object spawner that made its vehicle.
#include "core/Debug.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/WorldObjects.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectSpawner.h"
#include "world/api/ISoldierBlast.h"

namespace quor::gw::ai {

using namespace quor::tal2::world;

namespace {

// The spawner that made the player-control object at or above the object; null without either.
IObject* spawnerOf(IObject* object, IPlayerControlObject** controlled) {
    *controlled = asPlayerControlObject(playerControlObjectAbove(object));
    if (!*controlled || !objectManager)
        return nullptr;
    return objectManager->getObjectSpawner((*controlled)->getObjectSpawnerId());
}

}  // namespace

int AIObject::getSoldierPose() const {
    ISoldierBlast* soldier = mObject ? getSoldierBlast(mObject) : nullptr;
    if (!soldier)
        return 0;
    const int pose = soldier->getPose();
    return pose >= 0 && pose <= 2 ? pose + 1 : 0;
}

Vec3 AIObject::getSoldierPoseCameraPosition(int pose) const {
    if (pose < 1 || pose > 3) {
        quor::tal2::debugError() << "Unknown pose used";
        return Vec3(0.0f, 0.0f, 0.0f);
    }
    ISoldierBlast* soldier = mObject ? getSoldierBlast(mObject) : nullptr;
    return soldier ? soldier->getPoseCameraPosition(pose - 1) : Vec3(0.0f, 0.0f, 0.0f);
}

bool AIObject::getObjectSpawnerHolding() const {
    IPlayerControlObject* controlled = asPlayerControlObject(playerControlObjectAbove(mObject));
    return controlled && controlled->getObjectSpawnerHolding();
}

AIObject* AIObject::getObjectSpawner() const {
    IPlayerControlObject* controlled = nullptr;
    IObject* spawner = spawnerOf(mObject, &controlled);
    return spawner ? aiObjectOf(playerControlObjectAbove(spawner)) : nullptr;
}

void AIObject::releaseObjectFromSpawner() {
    IPlayerControlObject* controlled = nullptr;
    IObject* spawner = spawnerOf(mObject, &controlled);
    IObjectSpawner* made = spawner ? asObjectSpawner(spawner) : nullptr;
    if (made && mObject && made->getLastSpawned() == static_cast<int>(mObject->mId))
        made->dropSpawnedObject();
}

}  // namespace quor::gw::ai
