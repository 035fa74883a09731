#pragma once
// The object spawner (template class 38049) as its neighbours reach it: control points switch its team and
// activity, objectives and bots ask what it made last, the game server plays its spawn effect and resets it
// at a map restart. Spawner objects derive from it, so it is reached from the object by a cast.
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ObjectKindCast.h"

namespace quor::tal2::world {

class IObjectSpawner : public IObjectSpawnerHold {
public:
    // The current team; in the game's pre-game status also the team on start, and the timer waits.
    virtual void setTeam(int team) = 0;
    // Switches spawning on or off; a running timer draws a new delay.
    virtual void setActive(bool active) = 0;
    // The object id of the last object spawned, -1 when none.
    virtual int getLastSpawned() = 0;
    // Lets go of the held object (a bot takes it).
    virtual void dropSpawnedObject() = 0;
    // Back to the start state (map restart).
    virtual void reset() = 0;
    // Plays the spawner's spawn effect at its position, when it has one.
    virtual void playEffectOnObjectSpawner() = 0;

protected:
    ~IObjectSpawner() = default;
};

// The spawner behind the object (one of template class 38049), or null.
inline IObjectSpawner* asObjectSpawner(IObject* object) {
    return objectOfKind<IObjectSpawner>(object, CID_ObjectSpawnerTemplate);
}

}  // namespace quor::tal2::world
