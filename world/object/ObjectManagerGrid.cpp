// Grid membership of the object manager: which grid map an object is in, its culler entry, and the
// grid update that brings the entries up to date.
#include "world/object/ObjectManager.h"

#include "core/Debug.h"
#include "game/ai/api/IAIMain.h"
#include "geom/api/IGeometry.h"
#include "world/api/ICuller.h"
#include "world/api/IObjectTemplate.h"
#include "world/object/ObjectMapWalk.h"
#include "world/object/ObjectPosition.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

// Any of these makes the grid update look at a moving object's entry.
constexpr unsigned int kDynamicRefreshMask = OFIsVisible | OFBoundingRadiusChanged | OFHasMoved;

// An object with no geometry, or with geometry that is not scaleable, counts as unit scale, so
// only a real scale other than (1, 1, 1) gives false.
bool hasUnitScale(IObject* object) {
    IGeometry* geometry = object->getGeometry();
    IBase* part = geometry ? geometry->queryInterface(geom::IID_IScaleable) : nullptr;
    return !part || static_cast<geom::IScaleable*>(part)->getScale() == Vec3(1, 1, 1);
}

}  // namespace

// Only the two quad trees are set up here; the sphere trees take no bounds in this method, and the
// last two arguments are ignored.
void ObjectManager::initGrid(const Vec2& min, const Vec2& max, int, const Vec3&) {
    const float dx = max.x - min.x;
    const float dz = max.y - min.y;  // the corners' y is the world's z
    const float diagonal = std::sqrt(dx * dx + dz * dz);
    const Vec3 centre(min.x + dx / 2, 0, min.y + dz / 2);
    if (dx != dz)
        debugError() << "grid not sqr: " << dx << " by " << dz << ", built with the width as its size";
    // The radius is half the diagonal plus a margin of half the width, capped at 1000. Corners (0,
    // 0) and (4000, 4000) give a diagonal of about 5657 and a radius of about 2828 + 1000 = 3828;
    // a width of 1000 gives about 707 + 500 = 1207.
    const float radius = diagonal / 2 + std::min(dx / 2, 1000.0f);
    for (ICuller* culler : {mDynamicCuller.get(), mNoCollisionDynamicCuller.get()}) {
        if (culler)
            culler->initQuadTree(centre, 0.25f * dx, 32.0f, radius);
    }
}

// --- membership ---

void ObjectManager::addObjectToGrid(IObject* object) {
    const unsigned int flags = object->getFlags();
    // A non-root object is only reported, not refused: it still enters the maps, but the grid
    // update gives it no culler entry until it is a root.
    if (!(flags & OFIsRoot)) {
        const IObjectTemplate* objectTemplate = object->getTemplate();
        debugError() << "Tried to add a non root parent object to the grid: "
                     << (objectTemplate ? objectTemplate->getName() : std::string());
    }
    // The collision and dynamic flags pick the maps here and again in removeObjectFromGrid, so
    // they must be the same at both times or the erase looks in the wrong map. An id already
    // present keeps its old entry, since emplace does not overwrite.
    const bool collides = flags & OFHasCollision;
    (collides ? mGridObjects : mNoCollisionObjects).emplace(object->mId, object);
    if (flags & OFIsDynamic)
        (collides ? mGridDynamicObjects : mNoCollisionDynamicObjects).emplace(object->mId, object);
    // The next grid update makes the culler entry, also for a static object that never moves.
    mGridRefreshList.push_back(object);
}

void ObjectManager::removeObjectFromGrid(IObject* object) {
    removeObjectFromCuller(object);
    const unsigned int flags = object->getFlags();
    const bool collides = flags & OFHasCollision;
    (collides ? mGridObjects : mNoCollisionObjects).erase(object->mId);
    if (flags & OFIsDynamic)
        (collides ? mGridDynamicObjects : mNoCollisionDynamicObjects).erase(object->mId);
}

// Queuing an object twice is harmless: the first visit clears its changed bits, so the second
// finds a placed entry with nothing to do.
void ObjectManager::refreshGridObject(IObject* object) { mGridRefreshList.push_back(object); }

IObject* ObjectManager::getObjectFromGrid(unsigned int id) {
    auto it = mGridObjects.find(id);
    return it == mGridObjects.end() ? nullptr : it->second;
}

IObject* ObjectManager::getObjectFromNoCollisionGrid(unsigned int id) {
    auto it = mNoCollisionObjects.find(id);
    return it == mNoCollisionObjects.end() ? nullptr : it->second;
}

// --- culler entries ---

ICuller* ObjectManager::cullerOf(const IObject* object) const {
    // The choice goes by OFInDynamicCuller, not OFIsDynamic, because a static object can also sit
    // in a quad tree. The handle means something only to the culler that issued it, so this flag
    // must change together with mCullerHandle.
    const bool collides = object->getFlags() & OFHasCollision;
    const bool dynamic = object->getFlags() & OFInDynamicCuller;
    if (collides)
        return dynamic ? mDynamicCuller : mStaticCuller;
    return dynamic ? mNoCollisionDynamicCuller : mNoCollisionStaticCuller;
}

void ObjectManager::addObjectToCuller(IObject* object) {
    const bool collides = object->getFlags() & OFHasCollision;
    ICuller* culler;
    // Once the sphere tree is balanced, every new entry goes to a quad tree.
    if (mStaticCullerOptimized || (object->getFlags() & OFIsDynamic)) {
        culler = collides ? mDynamicCuller : mNoCollisionDynamicCuller;
        object->mFlags |= OFInDynamicCuller;
    } else {
        culler = collides ? mStaticCuller : mNoCollisionStaticCuller;
        object->mFlags &= ~OFInDynamicCuller;
        if (!hasUnitScale(object))
            object->updateFlags(OFBoundingRadiusDirty, 0);
    }
    // A handle of 0 means there is no entry, and a later update that looks at the object will try
    // to add it again.
    if (culler)
        object->mCullerHandle = culler->createObject(positionOf(object), object->getBoundingRadius(), object);
}

void ObjectManager::updateObjectInCuller(IObject* object) {
    ICuller* culler = cullerOf(object);
    if (!culler)
        return;
    const CullerHandle handle = culler->updateObject(object->mCullerHandle, positionOf(object), object->getBoundingRadius());
    // The culler may answer with a new handle, which must replace the stored one; kCullerEntryKept
    // is a marker and must not be stored as a handle.
    if (handle != kCullerEntryKept)
        object->mCullerHandle = handle;
}

bool ObjectManager::moveToDynamicCuller(IObject* object) {
    // What moves in the balanced sphere tree goes over to a quad tree, which follows moves cheaply; an entry
    // the quad tree refuses (at height 0) stays where it is.
    const bool collides = object->getFlags() & OFHasCollision;
    ICuller* from = cullerOf(object);
    ICuller* to = collides ? mDynamicCuller : mNoCollisionDynamicCuller;
    // False tells updateObjectsInGrid that the entry is still where it was and has to be updated
    // in place.
    if (!mStaticCullerOptimized || (object->getFlags() & OFInDynamicCuller) || !from || !to)
        return false;
    // The new entry is made before the old one is destroyed, so a refusal loses nothing. The old
    // handle is needed for destroyObject and is overwritten only after that.
    const CullerHandle handle = to->createObject(positionOf(object), object->getBoundingRadius(), object);
    if (!handle)
        return false;
    from->destroyObject(object->mCullerHandle);
    object->mCullerHandle = handle;
    object->mFlags |= OFInDynamicCuller;
    return true;
}

void ObjectManager::removeObjectFromCuller(IObject* object) {
    if (!object->mCullerHandle)
        return;
    // The culler is looked up while OFInDynamicCuller still tells where the entry is; clearing the
    // flag first would send the handle to the wrong culler. Since the handle ends as 0, a second
    // call does nothing.
    if (ICuller* culler = cullerOf(object))
        culler->destroyObject(object->mCullerHandle);
    object->mFlags &= ~OFInDynamicCuller;
    object->mCullerHandle = 0;
}

// --- the grid update ---

void ObjectManager::tellAI(IObject* object) {
    if (object->mAIObject && gw::ai::aiMain)
        gw::ai::aiMain->updateAIObject(object->mAIObject);
}

void ObjectManager::updateDynamicObject(IObject* object) {
    // The flags are read afresh, so an object the refresh list has just handled is passed over
    // here unless it is visible. A disabled or non-root object loses its entry whatever its other
    // bits say.
    const unsigned int flags = object->getFlags();
    if ((flags & OFIsDisabled) || !(flags & OFIsRoot))
        removeObjectFromCuller(object);
    else if (!(flags & kDynamicRefreshMask))
        return;
    else if (object->mCullerHandle)
        updateObjectInCuller(object);
    else
        addObjectToCuller(object);
}

void ObjectManager::updateObjectsInGrid() {
    // Objects queued during the walk are handled in the same walk.
    for (std::size_t i = 0; i < mGridRefreshList.size(); ++i) {
        // The list is indexed rather than iterated because a push_back during the walk may move
        // its storage.
        IObject* object = mGridRefreshList[i];
        if (!object)
            continue;
        const unsigned int flags = object->getFlags();
        const bool placed = (flags & OFIsInGrid) && !(flags & OFIsDisabled) && (flags & OFIsRoot);
        if (!placed) {
            removeObjectFromCuller(object);
            continue;
        }
        if (object->mCullerHandle && !(flags & (OFBoundingRadiusChanged | OFHasMoved)))
            continue;
        // The bits are cleared before the entry is touched, so a change flagged during the calls
        // below is not wiped out. The copy in flags still holds the old OFHasMoved, which the move
        // to the quad tree depends on.
        object->mFlags &= ~(OFBoundingRadiusChanged | OFHasMoved);
        if (!object->mCullerHandle)
            addObjectToCuller(object);
        else if (!((flags & OFHasMoved) && moveToDynamicCuller(object)))
            updateObjectInCuller(object);
        tellAI(object);
    }
    // This happens once, after the first refresh list has filled the sphere tree. From then on
    // addObjectToCuller uses the quad trees and moveToDynamicCuller starts to act.
    if (!mStaticCullerOptimized) {
        mStaticCullerOptimized = true;
        if (mStaticCuller)
            mStaticCuller->optimize();
    }
    mGridRefreshList.clear();

    walkById(mGridDynamicObjects, [this](IObject* object) { updateDynamicObject(object); });
    // The AI is told in a second walk, when the entries of all colliding dynamic objects are up to
    // date. The first walk leaves the refresh bits set, so the same test works again here; the
    // walk over objects without collision has no such second pass.
    walkById(mGridDynamicObjects, [this](IObject* object) {
        const unsigned int flags = object->getFlags();
        if (!(flags & OFIsDisabled) && (flags & OFIsRoot) && (flags & kDynamicRefreshMask))
            tellAI(object);
    });
    walkById(mNoCollisionDynamicObjects, [this](IObject* object) { updateDynamicObject(object); });
}

}  // namespace quor::tal2::world
