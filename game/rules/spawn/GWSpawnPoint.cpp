/*
 * Decides whether a spawn point can be used now, and finds the vehicle a player spawning there
 * would enter. A point joins its group through the manager in init and leaves it in
 * immediateDestroy; in between, moves and flag changes mark the group's mean position stale. The
 * usability test ends with a search for an entry point, and getObjectToEnter repeats that search
 * with the same radii to return the object itself. The group and the manager reach this class from
 * the world's interface through getGWSpawnPoint.
 */
#include "game/rules/spawn/GWSpawnPoint.h"

#include "game/api/IArmor.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/rules/spawn/GWSpawnPointTemplate.h"
#include "geom/api/ITerrain.h"
#include "world/api/SpawnNeighbours.h"
#include "world/api/WorldPref.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectTree.h"

namespace quor::gw {

using namespace quor::tal2;
using world::IObject;

static_assert(sizeof(GWSpawnPoint) <= world::kObjectBlockSize, "a spawn point must fit a block of the object pool");

namespace {

constexpr float kHumanEntryRadius = 5.0f;
constexpr float kBotEntryRadius = 15.0f;

// The search is a hook that may be unset: then nothing is found, and a point that needs a vehicle
// counts as unusable.
IObject* findEntryPoint(const Pos3& position, float radius, int team) {
    return world::GWfindEntryPoint ? world::GWfindEntryPoint(position, radius, team, false, nullptr, false) : nullptr;
}

}  // namespace

// The last spawn time starts one delay before zero. With a delay of 5 it is -5, so isOccupied
// compares the world time with 0 and a new point is free from the start.
GWSpawnPoint::GWSpawnPoint(const GWSpawnPointTemplate* objectTemplate)
    : RefCountedExtends(objectTemplate), mPreventionDelay(objectTemplate->spawnSettings().spawnPreventionDelay),
      mSpawnId(objectTemplate->spawnSettings().spawnId),
      mLastSpawnTime(-objectTemplate->spawnSettings().spawnPreventionDelay) {
    IGWSpawnPointManager* manager = getGWSpawnPointManager();
    if (manager && manager->getShowDummy())
        world::setGeometry(this, manager->getSPDummyGeometry());
}

const GWSpawnPointTemplate* GWSpawnPoint::getSpawnTemplate() const {
    return static_cast<const GWSpawnPointTemplate*>(getTemplate());
}

int GWSpawnPoint::getGroup() const { return getSpawnTemplate()->spawnSettings().group; }

void GWSpawnPoint::init() {
    RefCountedExtends::init();
    // The order matters: setGroup selects the group, creating it if needed, and add files the
    // point in whichever group is selected.
    if (IGWSpawnPointManager* manager = getGWSpawnPointManager()) {
        // A group of -1 is group 4294967295, as the template reported.
        manager->setGroup(static_cast<unsigned int>(getGroup()));
        manager->add(this);
    }
}

void GWSpawnPoint::immediateDestroy() {
    // The manager finds the group through this object's template, so the point leaves before the
    // base class destroys it.
    if (world::spawnPointManager)
        world::spawnPointManager->remove(this);
    RefCountedExtends::immediateDestroy();
}

void GWSpawnPoint::updateFlags(unsigned int set, unsigned int clear) {
    RefCountedExtends::updateFlags(set, clear);
    groupMoved();
}

void GWSpawnPoint::setAbsolutePosition(const Pos3& position) {
    RefCountedExtends::setAbsolutePosition(position);
    groupMoved();
}

// Only marks the mean as stale, so many moves in a row cost one recalculation at the next getPos.
void GWSpawnPoint::groupMoved() {
    if (IGWSpawnPointManager* manager = getGWSpawnPointManager())
        manager->makeAverageGroupPositionDirty(getGroup());
}

bool GWSpawnPoint::spawn(IObject* object, float) {
    if (!object)
        return false;
    object->setAbsolutePosition(getAbsolutePosition());
    return true;
}

bool GWSpawnPoint::isOccupied(float) {
    return WorldPref::mWorldTime < static_cast<double>(mLastSpawnTime + mPreventionDelay);
}

// The walk starts at the point itself and the first armour found decides: an intact part on a
// wrecked parent counts as intact. So does a chain without armour.
bool GWSpawnPoint::isArmorIntact() {
    for (IObject* object = this; object; object = object->getParent()) {
        auto* armor = static_cast<world::IArmor*>(object->queryComponent(world::IID_IArmor, world::IID_IArmor));
        if (armor)
            return !armor->isCriticalDamaged();
    }
    return true;
}

bool GWSpawnPoint::insideArea(float x, float z) const {
    float x0 = 0.0f, z0 = 0.0f, width = 0.0f, depth = 0.0f;
    if (game && game->getUseActiveCombatArea()) {
        game->getActiveCombatArea(&x0, &z0, &width, &depth);
    } else if (geom::terrainBase) {
        width = geom::terrainBase->getSizeX();
        depth = geom::terrainBase->getSizeZ();
    } else {
        return true;  // no level: nothing to stand outside of
    }
    // The edges belong to the area: with x0 = 100 and a width of 50, x = 150 is inside and 150.5
    // is not.
    return x >= x0 && x <= x0 + width && z >= z0 && z <= z0 + depth;
}

bool GWSpawnPoint::getActive(bool ai, int team) {
    if (!mActive || !isArmorIntact())
        return false;
    const Pos3 position = getAbsolutePosition();
    if (!insideArea(position.x, position.z))
        return false;
    const geom::ITerrain* terrain = geom::terrainBase;
    // Only the low eight bits of the server's value take part, so 259 matches material 3.
    if (IGameServer* server = getGameServer(); server && terrain) {
        if ((server->getMaterialToGiveDamage() & 0xFF) == terrain->getMaterial(position.x, position.z))
            return false;
    }
    const GWSpawnPointTemplate* spawnTemplate = getSpawnTemplate();
    const float minHeight = spawnTemplate->spawnSettings().minSpawnHeight;
    // A minimum of -1 turns this test off. Height counts from the ground or the water, whichever
    // is higher: at y = 12 over ground 4 and water 10 the clearance is 2, so a minimum of 3
    // refuses the point.
    if (minHeight != -1.0f && terrain) {
        const float ground = std::max(terrain->getHeight(position.x, position.z),
            terrain->getWaterLevel(position.x, position.z));
        if (position.y - ground < minHeight)
            return false;
    }
    // With aiEnterOnSpawn alone, a human falls through to the next test and needs no vehicle.
    if (spawnTemplate->spawnSettings().aiEnterOnSpawn && ai)
        return findEntryPoint(position, kBotEntryRadius, team) != nullptr;
    if (!spawnTemplate->spawnSettings().enterOnSpawn)
        return true;
    return findEntryPoint(position, ai ? kBotEntryRadius : kHumanEntryRadius, team) != nullptr;
}

// Null means that the template asks for no entry by this kind of player, or that nothing is within
// reach.
IObject* GWSpawnPoint::getObjectToEnter(bool ai, int team) {
    const GWSpawnPointTemplate* spawnTemplate = getSpawnTemplate();
    float radius = 0.0f;
    if (spawnTemplate->spawnSettings().enterOnSpawn)
        radius = ai ? kBotEntryRadius : kHumanEntryRadius;
    else if (spawnTemplate->spawnSettings().aiEnterOnSpawn && ai)
        radius = kBotEntryRadius;
    else
        return nullptr;
    IObject* entry = findEntryPoint(getAbsolutePosition(), radius, team);
    return entry ? world::getRootParent(entry) : nullptr;
}

// The template's class is tested before the cast, because static_cast checks nothing and another
// kind of point would be read as this class.
GWSpawnPoint* getGWSpawnPoint(world::ISpawnPoint* point) {
    auto* object = point ? static_cast<IObject*>(point->queryInterface(world::IID_IObject)) : nullptr;
    const world::IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    if (!objectTemplate || !const_cast<world::IObjectTemplate*>(objectTemplate)->queryImplementation(CID_GWSpawnPointTemplate))
        return nullptr;
    return static_cast<GWSpawnPoint*>(object);
}

}  // namespace quor::gw
