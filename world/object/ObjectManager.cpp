/*
 * Keeps track of the world's objects by id and name, runs their updates, delivers timed messages
 * and carries out deferred destruction. Work that would disturb a running loop is queued: update
 * removals wait for the end of the pass, destroyed objects go into one of two alternating lists,
 * and message removals wait for destroyMessages. updateObjects drains these queues in a fixed
 * order and then delivers the messages that are due. The containers hold raw pointers, so an
 * object must go through unregisterObject before its memory is freed.
 */
#include "world/object/ObjectManager.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "world/api/ICompositeObject.h"
#include "world/api/ICuller.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/ObjectMapWalk.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

// A failed creation is reported and gives an empty pointer, so users of the cullers have to test
// for null, as deleteAllRegisteredObjects does.
SmartPtr<ICuller> createCuller(unsigned int classId, const char* error) {
    IBase* culler = classManager->createInstance(classId, IID_ICuller, nullptr);
    if (!culler)
        debugError() << error;
    return SmartPtr<ICuller>(static_cast<ICuller*>(culler));
}

template <class Container>
void nullOut(Container& objects, const IObject* object) {
    // Entries are overwritten, not erased, so a loop that is indexing the list keeps its place;
    // such loops have to skip nulls. The const_cast only matches the element type, as the object
    // itself is not changed.
    std::replace(objects.begin(), objects.end(), const_cast<IObject*>(object), static_cast<IObject*>(nullptr));
}

// Erases the object's entry when the entry is this object.
bool eraseEntry(ObjectMap& objects, const IObject* object) {
    // The pointer is compared as well as the id, because ids start over after
    // deleteAllRegisteredObjects and registerObject overwrites an entry. The id alone could take
    // out another object.
    auto it = objects.find(object->mId);
    if (it == objects.end() || it->second != object)
        return false;
    objects.erase(it);
    return true;
}

}  // namespace

// Colliding and non-colliding objects each get a pair of cullers: a binary tree for static entries
// and a quad tree for moving ones.
ObjectManager::ObjectManager() {
    mPendingUpdateRemovals.reserve(64);
    mSortedHits.reserve(128);
    mGridRefreshList.reserve(512);
    mMessageRemovals.reserve(128);
    mStaticCuller = createCuller(CID_BinTreeCuller, "can't create static culler");
    mDynamicCuller = createCuller(CID_QuadTreeCuller, "can't create dynamic culler");
    mNoCollisionStaticCuller = createCuller(CID_BinTreeCuller, "can't create noCollisionCuller culler");
    mNoCollisionDynamicCuller = createCuller(CID_QuadTreeCuller, "can't create dynamic culler");
}

ObjectManager::~ObjectManager() {
    // Runs while the members still exist, because dying objects call back into unregisterObject
    // and its containers.
    deleteAllRegisteredObjects();
}

IBase* ObjectManager::create(unsigned int iid, IBase* outer) { return standardFactory<ObjectManager>(iid, outer); }

// --- registry ---

void ObjectManager::registerObject(IObject* object) { mRegisteredObjects[object->mId] = object; }

// Only pointers are compared and mId is read, so this must be called while the object is still in
// memory.
void ObjectManager::unregisterObject(IObject* object) {
    nullOut(mGridRefreshList, object);
    eraseEntry(mRegisteredObjects, object);
    forget(object);
}

void ObjectManager::forget(IObject* object) {
    // The object's memory is about to go: no list, pass or delivery may reach it afterwards.
    if (eraseEntry(mUpdateObjects, object))
        mUpdateWalk.noteErased(object->mId);
    nullOut(mPendingUpdateRemovals, object);
    nullOut(mDestroyLists[0], object);
    nullOut(mDestroyLists[1], object);
    mMessages.remove_if([object](const Message& m) { return m.mTarget == object; });
    // A pointer left here could match a new object at the same address, and destroyMessages would
    // then drop that object's messages.
    std::erase(mMessageRemovals, object);
    for (ObjectMap* grid : {&mGridObjects, &mGridDynamicObjects, &mNoCollisionObjects, &mNoCollisionDynamicObjects})
        eraseEntry(*grid, object);
    if (mActiveObject == object)
        mActiveObject = nullptr;
    if (mCamera == object)
        mCamera = nullptr;
    std::erase(mControlPoints, object);
    std::erase(mFlagObjects, object);
}

void ObjectManager::deleteAllRegisteredObjects() {
    // The objects leave their manager through the slot. While this one deletes its own, the slot names it, even
    // when a newer manager holds it (a second world started in the process): that one's cullers and pools must
    // not be handed this one's entries.
    IObjectManager* const slotHolder = objectManager;
    objectManager = this;
    mDeletingAll = true;
    mFlagObjects.clear();
    mControlPoints.clear();
    mNextControlPointIndex = 0;
    // Objects already queued for destruction go first, so the steps below meet only what is left.
    destroyObjects();

    // Every object becomes a root. Ids, not pointers, are kept across the calls.
    std::vector<unsigned int> ids;
    for (const auto& [id, object] : mRegisteredObjects)
        ids.push_back(id);
    // Detaching a child may free objects and change the registry, so each id is looked up again
    // and one that has vanished is skipped.
    for (unsigned int id : ids) {
        auto it = mRegisteredObjects.find(id);
        if (it == mRegisteredObjects.end() || !it->second->getParent())
            continue;
        IObject* object = it->second;
        object->getParent()->removeChild(getCompositeObject(object));
    }
    ids.clear();
    for (const auto& [id, object] : mRegisteredObjects) {
        if (object->getParent())
            debugError() << "should not hold any non root parents here";
        ids.push_back(id);
    }
    // Destroying one object can take others with it, so again each id is looked up afresh, and
    // only objects still alive are destroyed.
    for (unsigned int id : ids) {
        auto it = mRegisteredObjects.find(id);
        if (it != mRegisteredObjects.end() && (it->second->getFlags() & OFIsAlive))
            it->second->immediateDestroy();
    }

    mNameHash.clear();
    for (ICuller* culler : {mStaticCuller.get(), mDynamicCuller.get(), mNoCollisionStaticCuller.get(),
             mNoCollisionDynamicCuller.get()})
        if (culler)
            culler->clear();
    mGridObjects.clear();
    mGridDynamicObjects.clear();
    mNoCollisionObjects.clear();
    mNoCollisionDynamicObjects.clear();
    mUpdateObjects.clear();
    // The walk keeps its own place in mUpdateObjects, so it has to be told that the map was
    // emptied.
    mUpdateWalk.noteCleared();
    mMessages.clear();
    mMessageRemovals.clear();
    mDeletingAll = false;
    // getNewID increments first, so the next object gets id 1. The message clock is not reset: due
    // times are relative to it and no message is left.
    mLastId = 0;
    mCamera = nullptr;
    mActiveObject = nullptr;
    objectManager = slotHolder;
}

// --- name index ---

void ObjectManager::addObjectToNameHash(IObject* object) {
    const std::string& name = object->getName();
    if (!mNameHash.find(name))
        mNameHash.add(name, object);  // the first object under a name keeps it
}

void ObjectManager::removeObjectFromNameHash(IObject* object) { mNameHash.remove(object->getName(), object); }

IObject* ObjectManager::getObjectFromNameHash(const std::string& name) { return mNameHash.find(name); }

// --- update passes ---

void ObjectManager::addObjectToUpdate(IObject* object) { mUpdateObjects[object->mId] = object; }

void ObjectManager::removeObjectFromUpdate(IObject* object) {
    // During a pass the removal is only noted, and carryOutPendingUpdateRemovals settles it once
    // the pass is over.
    if (mUpdating)
        mPendingUpdateRemovals.push_back(object);  // it stays in the set for the rest of the pass
    else
        eraseEntry(mUpdateObjects, object);
}

void ObjectManager::carryOutPendingUpdateRemovals() {
    // mUpdating must already be false here. Otherwise removeObjectFromUpdate would append to this
    // same list instead of erasing, and the loop would never end. Null entries belong to objects
    // freed during the pass.
    for (std::size_t i = 0; i < mPendingUpdateRemovals.size(); ++i) {
        IObject* object = mPendingUpdateRemovals[i];
        // An object that joined the set again later in the pass stays in it.
        if (object && !(object->getFlags() & OFHasUpdate))
            removeObjectFromUpdate(object);
    }
    mPendingUpdateRemovals.clear();
}

// Runs one pass for a single frequency type. Disabled objects and those of another type stay in
// the set and are passed over. The message clock advances by timeStep on each call, whatever the
// type.
void ObjectManager::updateObjects(float timeStep, UpdateFreqencyType type, unsigned int pass) {
    mUpdating = true;
    mUpdateWalk.walk(mUpdateObjects, [&](IObject* object) {
        if (!(object->getFlags() & OFIsDisabled) && object->getUpdateFrequencyType() == type)
            object->handleUpdate(timeStep, pass);
    });
    mUpdating = false;
    // The order matters: messages to doomed objects are dropped and the objects destroyed before
    // checkMessages delivers, so a queued object gets nothing more. Destruction also waits until
    // the walk is over.
    carryOutPendingUpdateRemovals();
    destroyMessages();
    destroyObjects();
    checkMessages(timeStep);
}

void ObjectManager::handleFrameUpdates(float frameTime) {
    mUpdating = true;
    mUpdateWalk.walk(mUpdateObjects, [&](IObject* object) {
        // Tests two flags in one comparison: the masked value equals OFHasFrameUpdate only if that
        // bit is set and OFIsDisabled is clear.
        if ((object->getFlags() & (OFIsDisabled | OFHasFrameUpdate)) == OFHasFrameUpdate)
            object->handleFrameUpdate(frameTime);
    });
    mUpdating = false;
    // Frame updates settle only the set itself. Queued destructions and messages wait for the next
    // updateObjects.
    carryOutPendingUpdateRemovals();
}

// --- deferred destruction ---

void ObjectManager::destroyObject(IObject* object) {
    // Destruction is only queued, so the object stays usable for the rest of the current pass.
    // Null is ignored.
    if (!object)
        return;
    mDestroyLists[mCurrentDestroyList].push_back(object);
    removeMessagesOfTree(object);
}

// Children are included because they go down with their parent and must not be sent messages
// either.
void ObjectManager::removeMessagesOfTree(IObject* object) {
    removeAllMessagesTo(object);
    for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        removeMessagesOfTree(child);
}

void ObjectManager::destroyObjects() {
    if (mDestroyLists[mCurrentDestroyList].empty())
        return;
    const unsigned int old = mCurrentDestroyList;
    // Switching lists first sends anything queued by the destructions below to the other list, so
    // this one does not grow while it is being walked. If destroying A queues B, B lands in the
    // other list and the recursive call at the end handles it.
    mCurrentDestroyList = (old + 1) % 2;
    ObjectVector& objects = mDestroyLists[old];
    // Objects freed during the loop are nulled out of the list by unregisterObject.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        IObject* object = objects[i];
        if (!object)
            continue;
        // An entry that has lost its alive flag since it was queued is not destroyed again.
        if (object->getFlags() & OFIsAlive)
            object->immediateDestroy();
        // The object may be freed by now, so only the pointer value is compared and nothing is
        // read through it.
        if (object == mActiveObject)
            mActiveObject = nullptr;
    }
    // Has to be empty before the recursion, which switches back to this list for new entries.
    objects.clear();
    // Objects queued by the destruction of others get no more messages either.
    destroyMessages();
    if (!mDestroyLists[mCurrentDestroyList].empty())
        destroyObjects();
}

// --- messages ---

void ObjectManager::postMessage(IObject* object, TemplateMessage message, float delay) {
    // The message is filed under the pointer that the IID_IObject query returns, because the
    // removal functions match targets by pointer.
    IObject* target = object ? static_cast<IObject*>(object->queryInterface(IID_IObject)) : nullptr;
    if (!target) {
        debugError() << "trying to postMessage to NULL object";
        return;
    }
    if (target->isObjectDestroyed())
        return;
    const double due = mMessageClock + delay;
    // Stops at the first message due later, so the list stays ascending and equal due times keep
    // their posting order. With 1, 2 and 3 waiting, a new 2 goes between the old 2 and the 3.
    auto it = std::find_if(mMessages.begin(), mMessages.end(), [due](const Message& m) { return m.mDueTime > due; });
    mMessages.insert(it, Message{due, target, message});
}

void ObjectManager::removeAllMessagesTo(IObject* object) {
    // With no message waiting there is nothing to remove, and a request left standing would hit
    // messages posted afterwards.
    if (mMessages.empty()) {
        mMessageRemovals.clear();
        return;
    }
    // Only recorded, once per object; the messages themselves go in destroyMessages. Until then,
    // new messages to the object fall under the request too.
    if (std::find(mMessageRemovals.begin(), mMessageRemovals.end(), object) == mMessageRemovals.end())
        mMessageRemovals.push_back(object);
}

void ObjectManager::destroyMessages() {
    if (!mMessageRemovals.empty() && !mMessages.empty()) {
        mMessages.remove_if([this](const Message& m) {
            return std::find(mMessageRemovals.begin(), mMessageRemovals.end(), m.mTarget) != mMessageRemovals.end();
        });
    }
    // Cleared even when no message matched, so a request never outlives this call.
    mMessageRemovals.clear();
}

void ObjectManager::checkMessages(float timeStep) {
    // A message posted during a pass at clock 10 with delay 0.5 is due at 10.5. With steps of 0.25
    // the check ending that pass reaches 10.25, and the next one delivers it.
    mMessageClock += timeStep;
    // The head is looked up again after each delivery: handlers may post, remove or free.
    while (!mMessages.empty() && mMessages.front().mDueTime <= mMessageClock) {
        // Copied and taken off the list before delivery, because the handler may free the target,
        // and forget would then erase the list node. A message posted by a handler with no delay
        // is delivered in this same loop.
        const Message message = mMessages.front();
        mMessages.pop_front();
        message.mTarget->handleMessage(message.mMessage, nullptr);
    }
}

bool ObjectManager::checkForMessage(IObject* object, TemplateMessage) {
    return std::any_of(mMessages.begin(), mMessages.end(), [object](const Message& m) { return m.mTarget == object; });
}

// --- the manager's camera ---

IObject* ObjectManager::getCamera() {
    // Created on first use and kept. When the camera object is freed, forget clears the pointer
    // and the next call makes a new one.
    if (mCamera)
        return mCamera;
    IObjectTemplate* cameraTemplate = nullptr;
    if (objectTemplateManager) {
        const std::string name = "ObjectManagerCamera";
        cameraTemplate = objectTemplateManager->getTemplate(name);
        if (!cameraTemplate) {
            // Making a template selects it; the scripts' active template stays what it was.
            IObjectTemplate* active = objectTemplateManager->getActiveObjectTemplate();
            cameraTemplate = objectTemplateManager->createTemplate("Camera", name);
            objectTemplateManager->setActiveObjectTemplate(active);
        }
    }
    // Also reached when there is no template manager. Failures are not remembered, so the next
    // call tries again.
    if (!cameraTemplate) {
        debugError() << "can't create camera object template!";
        return nullptr;
    }
    IObject* camera = cameraTemplate->createObject();
    if (!camera) {
        debugError() << "can't create camera object!";
        return nullptr;
    }
    camera->updateFlags(0, OFIsInGrid);
    camera->init();
    camera->setName("Camera");
    mCamera = camera;
    return camera;
}

// --- kinds of game objects ---

ObjectVector& ObjectManager::getObjectTempVector() {
    mTempObjects.clear();
    return mTempObjects;
}

int ObjectManager::addControlPoint(IObject* object) {
    mControlPoints.push_back(object);
    // Counted, not the place in the list: one that went leaves a gap, not a second point of its index.
    return mNextControlPointIndex++;
}

// An entry already filed under the id is kept, whereas registerObject replaces it. The other kind
// maps below fill in the same way, and their removals go by id alone.
void ObjectManager::addPco(IObject* object) { mPcos.emplace(object->mId, object); }

void ObjectManager::removePco(IObject* object) { mPcos.erase(object->mId); }

void ObjectManager::addProjectile(IObject* object) { mProjectiles.emplace(object->mId, object); }

void ObjectManager::removeProjectile(IObject* object) { mProjectiles.erase(object->mId); }

int ObjectManager::addObjectSpawner(IObject* object) {
    mObjectSpawners.emplace(object->mId, object);
    return static_cast<int>(mObjectSpawners.size()) - 1;
}

void ObjectManager::removeObjectSpawner(IObject* object) { mObjectSpawners.erase(object->mId); }

int ObjectManager::addSupplyDepot(IObject* object) {
    mSupplyDepots.emplace(object->mId, object);
    return static_cast<int>(mSupplyDepots.size()) - 1;
}

void ObjectManager::removeSupplyDepot(IObject* object) { mSupplyDepots.erase(object->mId); }

IObject* ObjectManager::getObjectSpawner(int id) {
    // The lookup is by mId, the key addObjectSpawner files under; an unknown id gives null.
    auto it = mObjectSpawners.find(static_cast<unsigned int>(id));
    return it == mObjectSpawners.end() ? nullptr : it->second;
}

void ObjectManager::addObjectToPreCache(const IObjectTemplate* objectTemplate) {
    mPreCacheTemplates.push_back(objectTemplate);
}

void ObjectManager::addDynamicObject(IObject*) {
    debugError() << "ObjectManager::addDynamicObject is withdrawn and must not be used";
}

}  // namespace quor::tal2::world
