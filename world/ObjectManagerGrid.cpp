// Grid membership of the object manager: which grid map an object is in and its culler entry.
#include "world/ObjectManager.h"

#include "core/Debug.h"
#include "world/ICuller.h"
#include "world/IObjectTemplate.h"

namespace quor::tal2::world {

// Files the object by id in the map its collision flag picks, and a dynamic object in a second map
// as well. emplace keeps an existing entry, so another object with the same id does not replace
// it.
void ObjectManager::addObjectToGrid(IObject* object) {
    const unsigned int flags = object->getFlags();
    if (!(flags & OFIsRoot)) {
        const IObjectTemplate* objectTemplate = object->getTemplate();
        debugError() << "Tried to add a non root parent object to the grid: "
                     << (objectTemplate ? objectTemplate->getName() : std::string());
    }
    const bool collides = flags & OFHasCollision;
    (collides ? mGridObjects : mNoCollisionObjects).emplace(object->mId, object);
    if (flags & OFIsDynamic)
        (collides ? mGridDynamicObjects : mNoCollisionDynamicObjects).emplace(object->mId, object);
}

// The maps are picked from the current flags, so OFHasCollision and OFIsDynamic must be as they
// were at the add, or the erase misses the entry.
void ObjectManager::removeObjectFromGrid(IObject* object) {
    removeObjectFromCuller(object);
    const unsigned int flags = object->getFlags();
    const bool collides = flags & OFHasCollision;
    (collides ? mGridObjects : mNoCollisionObjects).erase(object->mId);
    if (flags & OFIsDynamic)
        (collides ? mGridDynamicObjects : mNoCollisionDynamicObjects).erase(object->mId);
}

// Searches the colliding objects only; an id held in mNoCollisionObjects gives null.
IObject* ObjectManager::getObjectFromGrid(unsigned int id) {
    auto it = mGridObjects.find(id);
    return it == mGridObjects.end() ? nullptr : it->second;
}

void ObjectManager::refreshGridObject(IObject* object) { mGridRefreshList.push_back(object); }

ICuller* ObjectManager::cullerOf(const IObject* object) const {
    const bool collides = object->getFlags() & OFHasCollision;
    // Goes by OFInDynamicCuller, not OFIsDynamic, as removal clears that bit together with the
    // handle.
    const bool dynamic = object->getFlags() & OFInDynamicCuller;
    if (collides)
        return dynamic ? mDynamicCuller : mStaticCuller;
    return dynamic ? mNoCollisionDynamicCuller : mNoCollisionStaticCuller;
}

void ObjectManager::removeObjectFromCuller(IObject* object) {
    if (!object->mCullerHandle)
        return;
    // cullerOf reads OFInDynamicCuller, so the culler must be found before the flag is cleared
    // below.
    if (ICuller* culler = cullerOf(object))
        culler->destroyObject(object->mCullerHandle);
    object->mFlags &= ~OFInDynamicCuller;
    object->mCullerHandle = 0;
}

}  // namespace quor::tal2::world
