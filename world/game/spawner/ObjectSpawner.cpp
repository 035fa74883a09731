/*
 * Prepares a spawner from its template's settings, enters it with the managers that find it, and
 * restores its start state on reset. The constructor gives the templates per team and the update
 * flags only to the authority; other machines just precache the objects. Spawned objects are
 * remembered by id, with -1 for none, and looked up again when needed. A spawn timer of -1 means
 * that no delay is running, and setActive, setTeam and reset all keep to that meaning.
 */
#include "world/game/spawner/ObjectSpawner.h"

#include "game/api/IGWSpawnPointManager.h"
#include "game/api/IGame.h"
#include "world/api/IAuthority.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/spawner/ObjectSpawnerTemplate.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"
#include "world/object/ScriptText.h"
#include "world/template/SimpleObjectTemplate.h"

#include <algorithm>

namespace quor::tal2::world {

static_assert(sizeof(ObjectSpawner) <= kObjectBlockSize, "a spawner must fit a block of the object pool");

namespace {

constexpr int kSpawnerPreGame = 3;

}  // namespace

ObjectSpawner::ObjectSpawner(const ObjectSpawnerTemplate* t) : SimpleObject(t) {
    mIsActive = t->spawnerSettings().activeAtStart;
    mTeam = mTeamOnStart = static_cast<int>(t->spawnerSettings().team);
    mObjectsLeftToSpawn = t->spawnerSettings().nrOfObjectToSpawn;
    mSpawnOffset = t->spawnerSettings().spawnOffset;
    mIsHolding = t->spawnerSettings().holdObject;
    if (objectTemplateManager && !t->spawnerSettings().effectOnSpawn.empty())
        mEffectOnSpawn = objectTemplateManager->getTemplate(t->spawnerSettings().effectOnSpawn);
    // One slot for each object that may exist at the same time, -1 marking an empty one.
    mSpawnedIds.assign(t->spawnerSettings().maxNrOfObjectSpawned, -1);
    const bool server = isAuthority();
    for (const auto& [team, name] : t->spawnerSettings().objectTemplates) {
        IObjectTemplate* spawned = objectTemplateManager ? objectTemplateManager->getTemplate(name) : nullptr;
        if (!spawned)
            continue;
        // Precached before the authority check, so that clients prepare the objects too although
        // they never create them here.
        if (objectManager)
            objectManager->addObjectToPreCache(spawned);
        if (server)
            mTemplatesByTeam[static_cast<int>(team)] = spawned;
    }
    if (!server) {
        // Inert on a client, but still found by id for the spawn effects the server announces.
        unregister();
        return;
    }
    updateFlags(OFHasUpdate, OFIsVisible);
    updateFlags(OFHasFrameUpdate, OFIsVisible);
    // An inactive spawner keeps the timer's initial -1, the same value as an active one without a
    // start delay.
    if (mIsActive) {
        if (t->spawnerSettings().spawnDelayAtStart)
            calcSpawnDelay();
        else
            mSpawnTimer = -1.0f;
    }
    gw::IGWSpawnPointManager* spawnPoints = gw::getGWSpawnPointManager();
    if (spawnPoints && spawnPoints->getShowDummy())
        setGeometry(this, spawnPoints->getOSDummyGeometry());
}

// Also runs after destroy has already unregistered the spawner, so the removals have to bear being
// repeated.
ObjectSpawner::~ObjectSpawner() { unregister(); }

const ObjectSpawnerTemplate* ObjectSpawner::getSpawnerTemplate() const {
    return static_cast<const ObjectSpawnerTemplate*>(getTemplate());
}

void ObjectSpawner::init() {
    SimpleObject::init();
    if (objectManager)
        objectManager->addObjectSpawner(this);
}

// Takes the spawner off both lists first, then wakes the bodies of its objects and clears the
// holding mark on the last one. Going through ids means that an object which no longer exists is
// simply skipped.
void ObjectSpawner::unregister() {
    if (objectManager)
        objectManager->removeObjectSpawner(this);
    if (mOSId != -1)
        if (gw::IGWSpawnPointManager* spawnPoints = gw::getGWSpawnPointManager())
            spawnPoints->removeObjectSpawner(this);
    for (int id : mSpawnedIds)
        if (IObject* object = objectFromAnyGrid(id); object && object->getPhysicsNode())
            object->getPhysicsNode()->setIsAwake();
    if (IPlayerControlObject* pco = positionAbove(objectFromAnyGrid(mLastSpawnedId)))
        pco->setObjectSpawnerHolding(false);
}

void ObjectSpawner::destroy() {
    unregister();
    SimpleObject::destroy();
}

bool ObjectSpawner::makeScript(io::IStream* stream) {
    if (!SimpleObject::makeScript(stream))
        return false;
    ScriptLines lines("Object");
    // Saves the start team, not the current one, so a change of team during play doesn't reach the
    // script. An id of -1 and team 0 are the defaults and write no line.
    lines.addIf(mOSId != -1, "setOSId", mOSId);
    lines.addIf(mTeamOnStart != 0, "setTeam", mTeamOnStart);
    writeScriptText(stream, lines.str());
    return true;
}

void ObjectSpawner::setOSId(int id) {
    mOSId = id;
    // Zero and negative ids are stored but not entered with the spawn-point manager.
    if (id > 0)
        if (gw::IGWSpawnPointManager* spawnPoints = gw::getGWSpawnPointManager())
            spawnPoints->addObjectSpawner(static_cast<unsigned int>(id), this);
}

void ObjectSpawner::setTeam(int team) {
    mTeam = team;
    // In this game status the new team also becomes the start team and any running delay is
    // dropped. At other times only the current team changes, and reset brings the start team back.
    if (gw::game && gw::game->getGameStatus() == kSpawnerPreGame) {
        mTeamOnStart = team;
        mSpawnTimer = -1.0f;
    }
}

void ObjectSpawner::setTeamOnStart(unsigned int team) { mTeam = mTeamOnStart = static_cast<int>(team); }

void ObjectSpawner::setActive(bool active) {
    mIsActive = active;
    // Switching either way draws a running delay afresh in full; at -1 there is none to restart.
    if (mSpawnTimer != -1.0f)
        calcSpawnDelay();
}

// The fuller the server, the shorter the wait. With delays of 30 and 60 s, 16 players of 64 give a
// share of 0.25 and 30 + 0.75 * 30 = 52.5 s; a full server gives 30 s and an empty one 60 s.
void ObjectSpawner::calcSpawnDelay() {
    const ObjectSpawnerSettings& s = getSpawnerTemplate()->spawnerSettings();
    const int players = playerManager ? playerManager->getNumberOfPlayers() : 0;
    const int maxPlayers = gw::game ? gw::game->getMaxNrOfPlayers() : 0;
    // No maximum counts as an empty server; more players than places as a full one.
    const float share =
        maxPlayers > 0 ? std::min(1.0f, static_cast<float>(players) / static_cast<float>(maxPlayers)) : 0.0f;
    mSpawnTimer = s.minSpawnDelay + (1.0f - share) * (s.maxSpawnDelay - s.minSpawnDelay);
}

// Forgets the spawned objects without destroying them, so whoever resets the game has to clear
// them away. The team comes from the start team, which may differ from the template's, and the
// number of slots stays as constructed.
void ObjectSpawner::reset() {
    const ObjectSpawnerSettings& s = getSpawnerTemplate()->spawnerSettings();
    mIsActive = s.activeAtStart;
    mLastSpawnedId = -1;
    mObjectsLeftToSpawn = s.nrOfObjectToSpawn;
    mIsHolding = s.holdObject;
    mTeam = mTeamOnStart;
    std::fill(mSpawnedIds.begin(), mSpawnedIds.end(), -1);
    if (mIsActive && s.spawnDelayAtStart)
        calcSpawnDelay();
    else
        mSpawnTimer = -1.0f;
}

bool ObjectSpawner::getHasUseButton() const { return getSpawnerTemplate()->spawnerSettings().useButtonRadius > 0.0f; }

void ObjectSpawner::playEffectOnObjectSpawner() {
    // The effect is null when the template names none, and then nothing is played.
    if (mEffectOnSpawn && gw::game)
        gw::game->playEffect(getAbsolutePosition(), mEffectOnSpawn, Vec3(0, 1, 0));
}

}  // namespace quor::tal2::world
