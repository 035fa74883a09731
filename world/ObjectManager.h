/*
 * Keeps the world's objects in maps and plain pointer lists and offers them through two
 * interfaces, the wider one meant for the objects themselves. Registry, name index, update set and
 * grid are joined and left by separate calls, so membership in one says nothing about another.
 * Destruction requests and messages are held in the manager's own lists until they are carried
 * out. The inline getters hand out the live containers, not copies, and the overrides with an
 * empty body accept the call and do nothing.
 */
#pragma once
// The object manager: ids, the registry of all objects, the name index, the update passes, deferred
// destruction through two alternating lists, timed messages, the game's object kinds, the grids and
// the terrain light sampling.
#include "world/IObjectManager.h"
#include "world/NameIndex.h"

#include <list>
#include <string>
#include <vector>

namespace quor::tal2::world {

// A forward declaration is enough, as this header only holds and returns pointers to it.
class ICuller;

class ObjectManager : public IObjectManagerForImpl {
public:
    ObjectManager();

    static IBase* create(unsigned int iid, IBase* outer);

    int addRef() override;
    int release() override;
    IBase* queryInterface(unsigned int iid) override;

    IObject* getObjectFromNameHash(const std::string& name) override;
    void updateObjects(float timeStep, UpdateFreqencyType type, unsigned int pass) override;
    void handleFrameUpdates(float frameTime) override;
    void updateTweakingObjects() override {}
    IObject* getObjectFromGrid(unsigned int id) override;
    // Leaves the caller's vector as it was: nothing is added and nothing is cleared.
    void getAlwaysVisibleObjects(ObjectVector&) override {}
    IObject* getActiveObject() override { return mActiveObject; }
    // Stores the bare pointer and takes no reference, so it must not outlive the object.
    void setActiveObject(IObject* object) override { mActiveObject = object; }
    void destroyObjects() override;
    void refreshTerrainSampling() override;
    void refreshGridObject(IObject* object) override;
    IObject* getCamera() override;
    ObjectVector& getObjectTempVector() override;
    int addControlPoint(IObject* object) override;
    ObjectVector& getControlPointVector() override { return mControlPoints; }
    // Does not look for duplicates: an object added twice is listed twice. The push may also move
    // the vector's storage, which invalidates iterators a caller holds from getFlagVector.
    void addFlag(IObject* object) override { mFlagObjects.push_back(object); }
    ObjectVector& getFlagVector() override { return mFlagObjects; }
    void addPco(IObject* object) override;
    ObjectMap& getPcoMap() override { return mPcos; }
    void removePco(IObject* object) override;
    void addProjectile(IObject* object) override;
    ObjectMap& getProjectileMap() override { return mProjectiles; }
    void removeProjectile(IObject* object) override;
    int addObjectSpawner(IObject* object) override;
    ObjectMap& getObjectSpawnerMap() override { return mObjectSpawners; }
    void removeObjectSpawner(IObject* object) override;
    int addSupplyDepot(IObject* object) override;
    ObjectMap& getSupplyDepotMap() override { return mSupplyDepots; }
    IObject* getObjectSpawner(int id) override;
    void removeSupplyDepot(IObject* object) override;
    void addObjectToPreCache(const IObjectTemplate* objectTemplate) override;
    std::list<const IObjectTemplate*>& getObjectToPreCacheList() override { return mPreCacheTemplates; }
    const ObjectMap& getAllRegisteredObjects() override { return mRegisteredObjects; }
    void postMessage(IObject* object, TemplateMessage message, float delay) override;
    void removeAllMessagesTo(IObject* object) override;
    bool checkForMessage(IObject* object, TemplateMessage message) override;

    // Counts up before returning, so the first id is 1 and 0 is not handed out unless the counter
    // wraps around.
    unsigned int getNewID() override { return ++mLastId; }
    void registerObject(IObject* object) override;
    void unregisterObject(IObject* object) override;
    void deleteAllRegisteredObjects() override;
    void addObjectToNameHash(IObject* object) override;
    void removeObjectFromNameHash(IObject* object) override;
    void addObjectToUpdate(IObject* object) override;
    void removeObjectFromUpdate(IObject* object) override;
    void addObjectToGrid(IObject* object) override;
    void addAlwaysVisibleObject(IObject*) override {}
    void removeAlwaysVisibleObject(IObject*) override {}
    // Does nothing, so a caller cannot rely on it to bring an object's grid entry up to date;
    // refreshGridObject is a separate call.
    void updateObjectInGrid(IObject*) override {}
    void removeObjectFromGrid(IObject* object) override;
    void addObjectToTweaking(IObject*) override {}
    void removeObjectFromTweaking(IObject*) override {}
    void destroyObject(IObject* object) override;
    void addDynamicObject(IObject* object) override;
    void removeDynamicObject(IObject*) override {}

    // The brightness an object's geometry takes from the terrain.
    float getObjectIntensity(IObject* object);

protected:
    // Protected, so outside code can neither delete a manager nor put one on the stack; it has to
    // go through the reference count.
    virtual ~ObjectManager();

private:
    struct Message {
        // An absolute time, not a remaining delay: a message posted with a delay of 0.5 when the
        // clock stands at 12.0 is due at 12.5.
        float mDueTime;  // in the time of mMessageClock
        // A plain pointer, which by itself keeps nothing alive. The entry has to leave the list
        // before its target is freed.
        IObject* mTarget;
        TemplateMessage mMessage;
    };

    // Calls visit for each object of the update set in ascending id order. The walk finds the next
    // entry after each visit, so objects may join or leave the set (or be freed) during a visit.
    template <class Visit>
    void walkUpdateSet(Visit visit);
    void carryOutPendingUpdateRemovals();
    void destroyMessages();
    void checkMessages(float timeStep);
    void removeMessagesOfTree(IObject* object);
    // Drops every pointer to an object that is being freed.
    void forget(IObject* object);
    void removeObjectFromCuller(IObject* object);
    ICuller* cullerOf(const IObject* object) const;
    void sampleTree(IObject* object);
    void applyIntensity(IObject* object);

    AutoInit<int, 1> mRefCount;
    // This and the other three culler pointers start as null, so code that may run before they are
    // set has to check them.
    ICuller* mDynamicCuller = nullptr;
    bool mStaticCullerOptimized = false;
    ICuller* mStaticCuller = nullptr;
    ICuller* mNoCollisionStaticCuller = nullptr;
    ICuller* mNoCollisionDynamicCuller = nullptr;
    IObject* mActiveObject = nullptr;
    NameIndex<IObject> mNameHash;
    bool mUpdating = false;
    ObjectVector mPendingUpdateRemovals;
    // The map is ordered by its key, which is what lets walkUpdateSet go upwards by id and find
    // its next entry afresh after a visit.
    ObjectMap mUpdateObjects;
    ObjectMap mGridObjects;
    ObjectMap mGridDynamicObjects;
    ObjectMap mNoCollisionObjects;
    ObjectMap mNoCollisionDynamicObjects;
    std::vector<std::pair<float, IObject*>> mSortedHits;
    ObjectVector mGridRefreshList;
    bool mDeletingAll = false;
    ObjectMap mRegisteredObjects;
    ObjectVector mDestroyLists[2];
    // An index into mDestroyLists, so only 0 and 1 are in range.
    unsigned int mCurrentDestroyList = 0;
    ObjectVector mTempObjects;
    unsigned int mLastId = 0;
    IObject* mCamera = nullptr;
    ObjectVector mControlPoints;
    ObjectVector mFlagObjects;
    ObjectMap mObjectSpawners;
    ObjectMap mSupplyDepots;
    ObjectMap mPcos;
    ObjectMap mProjectiles;
    std::list<const IObjectTemplate*> mPreCacheTemplates;
    float mMessageClock = 0.0f;
    // The order puts the messages that are due first at the front. An insertion must keep it: with
    // entries due at 3.0 and 7.0, one due at 5.0 goes between them.
    std::list<Message> mMessages;  // ascending by due time
    ObjectVector mMessageRemovals;
};

}  // namespace quor::tal2::world
