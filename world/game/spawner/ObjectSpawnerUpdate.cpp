// The spawner's frame: freeing the slots of objects that are gone, counting down while the last object has
// left, spawning when due, and holding the last object in place until it is driven away.
#include "game/api/IArmor.h"
#include "game/api/IGame.h"
#include "world/api/IAuthority.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/spawner/ObjectSpawner.h"
#include "world/game/spawner/ObjectSpawnerTemplate.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"
#include "world/physics/PhysicsEngine.h"
#include "world/physics/VehiclePartIds.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr float kSpawnDegreesPerRadian = 57.2957763671875f;
constexpr float kHeldEnginePower = 0.1f;

bool isWreck(IObject* object) {
    IArmor* armor = ownArmour(object);
    return armor && armor->isDestroyed();
}

void setCarrierByte(IObject* object, int team) {
    if (auto* simple = dynamic_cast<SimpleObject*>(object))
        simple->mSpawnTeam = static_cast<signed char>(team);
}

// Rounding can leave a dot product of unit vectors slightly beyond 1, for which acos returns NaN;
// the clamp prevents that.
float spawnAcosDegrees(float v) { return std::acos(std::clamp(v, -1.0f, 1.0f)) * kSpawnDegreesPerRadian; }

// Yaw, pitch and roll in degrees of a transformation whose rows are its right, up and forward vectors.
Vec3 spawnRotation(const Mat4& m) {
    const Vec3 right = m.at(0);
    const Vec3 up = m.at(1);
    const Vec3 forward = m.at(2);
    Vec3 level;
    // Forward crossed with world up points level to the left. An upright object facing +z gets
    // (-1, 0, 0), so its right vector (1, 0, 0) gives 180 degrees and the subtraction below makes
    // that roll 0.
    level.cross(forward, Vec3(0, 1, 0));
    level.normalize();
    float roll = 180.0f - spawnAcosDegrees(right.dot(level));
    if (right.y < 0.0f)
        roll = -roll;
    const float pitch = -std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * kSpawnDegreesPerRadian;
    float yaw;
    // Near the vertical the level part of forward is too short to give a heading, so the else
    // branch takes it from up. With the nose up, up leans backwards, hence the added 180: for
    // heading +x, up is near -x and 90 + 180 = 270 is mirrored to 90.
    if (std::fabs(forward.y) < 0.95f) {
        Vec3 v(forward.x, 0, forward.z);
        v.normalize();
        yaw = spawnAcosDegrees(v.z);
        if (v.x < 0.0f)
            yaw = 360.0f - yaw;
    } else {
        Vec3 v(up.x, 0, up.z);
        v.normalize();
        yaw = spawnAcosDegrees(v.z);
        if (pitch < 0.0f)
            yaw += 180.0f;
        if (v.x < 0.0f)
            yaw = 360.0f - yaw;
    }
    // Yaw lies between 0 and 360 here; facing -x arrives as 270 and leaves as -90.
    if (yaw > 180.0f)
        yaw -= 360.0f;
    else if (yaw < -180.0f)
        yaw += 360.0f;
    // No negative zeros in the angles handed on.
    return Vec3(yaw + 0.0f, pitch + 0.0f, roll + 0.0f);
}

}  // namespace

// Goes depth first, with a node's siblings before its children. The start's own later siblings
// count too, so the engine need not lie below the start. Without an engine, found stays as it was.
bool getEngineFromChildsAndSiblings(ICompositeObject* start, ICompositeObject*& found) {
    if (!start)
        return false;
    const IObjectTemplate* t = start->getTemplate();
    if (t && t->getClassID() == CID_EngineTemplate) {
        found = start;
        return true;
    }
    return getEngineFromChildsAndSiblings(start->getSibling(), found) ||
           getEngineFromChildsAndSiblings(start->getChild(), found);
}

void ObjectSpawner::handleFrameUpdate(float frameTime) {
    // spawnObject lowers only positive counts, so a negative one never reaches 0 and sets no
    // limit.
    if (isAuthority() && mIsActive && mObjectsLeftToSpawn != 0) {
        bool first = true;
        for (int& slot : mSpawnedIds)
            updateSlot(slot, first, frameTime);
        // Runs after the slots, so an object spawned in this frame is already put in place or
        // released in it.
        updateHolding();
    }
    // Cleared even when the block above is skipped, so a use request counts for one frame and does
    // not wait for the timer.
    mUseRequested = false;
}

void ObjectSpawner::updateSlot(int& slot, bool& first, float frameTime) {
    if (slot != -1) {
        IObject* object = objectFromAnyGrid(slot);
        if (object && !isWreck(object))
            return;
        // Emptied: handled as an empty slot from now on.
        slot = -1;
    }
    if (!first)
        return;
    // The first empty slot claims the frame: with three empty slots the timer still falls by one
    // frameTime, not three, and at most one object is spawned.
    first = false;
    const float radius = getSpawnerTemplate()->spawnerSettings().radius;
    IObject* last = objectFromAnyGrid(mLastSpawnedId);
    const bool inRadius =
        last && (last->getAbsolutePosition() - getAbsolutePosition()).getMagnitudeSqr() <= radius * radius;
    if (mSpawnTimer <= 0.0f) {
        if (last && isWreck(last) && inRadius && gw::game)
            gw::game->destroyObject(last);
        // With a use button, a timer that has run out stays there until a frame brings a request.
        // A failed spawn returns -1, which leaves the slot empty for another try on a later frame.
        if (!getHasUseButton() || mUseRequested)
            slot = mLastSpawnedId = spawnObject();
        return;
    }
    if (!last && mLastSpawnedId != -1)
        mLastSpawnedId = -1;
    // The timer waits while the last object stands undestroyed on the spawner.
    if (!last || isWreck(last) || !inRadius)
        mSpawnTimer -= frameTime;
}

// The speed of the spawner's root at the given point, so that on a moving or turning carrier the
// object shares its motion; zero when the root has no physics node.
Vec3 ObjectSpawner::carriedSpeed(const Pos3& position) {
    IObject* root = getRootParent(static_cast<IObject*>(this));
    IPhysicsNode* node = root ? root->getPhysicsNode() : nullptr;
    return node ? node->getTangentSpeed(position) : Vec3(0, 0, 0);
}

void ObjectSpawner::updateHolding() {
    IObject* object = mIsHolding ? objectFromAnyGrid(mLastSpawnedId) : nullptr;
    if (!object)
        return;
    ICompositeObject* engine = nullptr;
    // Release is the default: a destroyed object, one without an engine, or one whose engine has
    // no PhysicsEngine node is let go at once. Otherwise it is held until the rpm reaches 0.1 in
    // either direction.
    bool release = true;
    if (!isArmourDestroyed(object) &&
        getEngineFromChildsAndSiblings(static_cast<ICompositeObject*>(object), engine)) {
        auto* power = dynamic_cast<PhysicsEngine*>(engine->getPhysicsNode());
        release = !power || std::fabs(power->getRpm()) >= kHeldEnginePower;
    }
    const Vec3 speed = carriedSpeed(object->getAbsolutePosition());
    IPhysicsNode* node = object->getPhysicsNode();
    IPlayerControlObject* carrier = positionAbove(getRootParent(static_cast<IObject*>(this)));
    if (release) {
        mIsHolding = false;
        if (node) {
            node->setPositionalSpeed(speed);
            node->setSleepiness(0);
        }
        if (IPlayerControlObject* pco = positionAbove(object))
            pco->setObjectSpawnerHolding(false);
        setCarrierByte(object, 0);
        return;
    }
    if (node) {
        // The speed is set after the reset, so that the reset cannot undo it.
        node->reset();
        node->setPositionalSpeed(speed);
    }
    Mat4 placed = getAbsoluteTransformation();
    // The offset is added in world axes, unturned, just as in spawnObject, so the held place and
    // the spawn place agree.
    placed.at(3) = placed.at(3) + mSpawnOffset;
    object->setAbsoluteTransformation(placed);
    if (carrier)
        setCarrierByte(object, carrier->getTeam());
}

// Returns the new object's id or -1. Both early exits come before the count and the delay are
// touched, so a failed attempt uses up nothing.
int ObjectSpawner::spawnObject() {
    auto found = mTemplatesByTeam.find(mTeam);
    if (found == mTemplatesByTeam.end() || !gw::game)
        return -1;
    const Mat4& m = getAbsoluteTransformation();
    const Pos3 position = getAbsolutePosition() + mSpawnOffset;
    IObject* object = gw::game->spawnObject(found->second, position, spawnRotation(m));
    if (!object)
        return -1;
    if (mObjectsLeftToSpawn > 0)
        --mObjectsLeftToSpawn;
    calcSpawnDelay();
    const ObjectSpawnerSettings& s = getSpawnerTemplate()->spawnerSettings();
    if (IPlayerControlObject* pco = positionAbove(object)) {
        pco->setObjectSpawnerId(static_cast<int>(mId));
        pco->setTimeToLiveUnused(s.timeToLive);
        if (s.teamOnVehicle) {
            pco->setTeam(mTeam);
            IObject* holder = getPlayerControlObject(object);
            if (holder && holder->mAIObject)
                holder->mAIObject->setSide(mTeam);
        }
        if (s.holdObject) {
            pco->setObjectSpawnerHolding(true);
            if (IPlayerControlObject* carrier = positionAbove(getRootParent(static_cast<IObject*>(this))))
                setCarrierByte(object, carrier->getTeam());
        }
    }
    if (getHasUseButton())
        if (authority)
            authority->triggerObjectSpawner(mId);
    mIsHolding = s.holdObject;
    return static_cast<int>(object->mId);
}

}  // namespace quor::tal2::world
