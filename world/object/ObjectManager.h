#pragma once
// The object manager: ids, the registry of all objects, the name index, the update passes, deferred
// destruction through two alternating lists, timed messages, the game's object kinds, the grids and
// the terrain light sampling.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "world/api/IObjectManager.h"
#include "world/object/NameIndex.h"
#include "world/object/ObjectMapWalk.h"

#include <list>
#include <string>
#include <vector>

namespace quor::tal2::world {

class ICuller;

class ObjectManager : public RefCounted<IObjectManagerForImpl> {
public:
    ObjectManager();

    static IBase* create(unsigned int iid, IBase* outer);

    void initGrid(const Vec2& min, const Vec2& max, int cellCount, const Vec3& unused) override;
    IObject* getObjectFromNameHash(const std::string& name) override;
    void updateObjects(float timeStep, UpdateFreqencyType type, unsigned int pass) override;
    void handleFrameUpdates(float frameTime) override;
    void updateTweakingObjects() override {}
    IObject* getObjectFromGrid(unsigned int id) override;
    IObject* getObjectFromNoCollisionGrid(unsigned int id) override;
    ObjectMap& getAllObjectsFromGrid() override { return mGridObjects; }
    ObjectMap& getAllNoCollisionObjectsFromGrid() override { return mNoCollisionObjects; }
    void getObjectsFromGrid(const Pos3& position, float radius, ObjectVector& result,
        ObjectPredicator* predicator) override;
    void appendGetObjectsFromGrid(const Pos3& position, float radius, ObjectVector& result,
        ObjectPredicator* predicator) override;
    void clearGetObjectsFromGrid() override;
    void getObjectsFromGrid(const Frustum& frustum, ObjectVector& result, ObjectPredicator* predicator, bool exact,
        float unused) override;
    void getNoCollisionObjectsFromGrid(const Frustum& frustum, ObjectVector& result, ObjectPredicator* predicator,
        bool exact, float unused) override;
    void getObjectsFromGrid(const Pos3& position, const Vec3& ray, ObjectVector& result, ObjectPredicator* predicator,
        bool exact) override;
    bool intersectLine(IObject*& hitObject, Vec3& hitPoint, Vec3& hitNormal, int& unused, const Pos3& start,
        const Vec3& ray, ObjectPredicator* predicator) override;
    bool intersectLineWithSpheres(IObject*& hitObject, Vec3& hitPoint, Vec3& hitNormal, int& unused,
        const Pos3& start, const Vec3& ray, ObjectPredicator* predicator, ObjectPredicator* secondPredicator,
        float factor) override;
    bool raycast(const Pos3& start, const Vec3& ray, ObjectPredicator* predicator,
        ObjectPredicator* secondPredicator, unsigned int* lod) override;
    void getAlwaysVisibleObjects(ObjectVector&) override {}
    IObject* getActiveObject() override { return mActiveObject; }
    void setActiveObject(IObject* object) override { mActiveObject = object; }
    void destroyObjects() override;
    void refreshTerrainSampling() override;
    void refreshGridObject(IObject* object) override;
    void updateObjectsInGrid() override;
    IObject* getCamera() override;
    ObjectVector& getObjectTempVector() override;
    int addControlPoint(IObject* object) override;
    ObjectVector& getControlPointVector() override { return mControlPoints; }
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
    void updateObjectInGrid(IObject*) override {}
    void removeObjectFromGrid(IObject* object) override;
    void addObjectToTweaking(IObject*) override {}
    void removeObjectFromTweaking(IObject*) override {}
    void destroyObject(IObject* object) override;
    void addDynamicObject(IObject* object) override;
    void removeDynamicObject(IObject*) override {}

    // The brightness an object's geometry takes from the terrain.
    float getObjectIntensity(IObject* object);
    // There is no cell grid: the grids are the id maps, searched through the cullers.
    virtual IBase* getObjectGrid() { return nullptr; }

protected:
    virtual ~ObjectManager();

private:
    struct Message {
        double mDueTime;  // in the time of mMessageClock
        IObject* mTarget;
        TemplateMessage mMessage;
    };

    void carryOutPendingUpdateRemovals();
    void destroyMessages();
    void checkMessages(float timeStep);
    void removeMessagesOfTree(IObject* object);
    // Drops every pointer to an object that is being freed.
    void forget(IObject* object);
    void addObjectToCuller(IObject* object);
    void updateObjectInCuller(IObject* object);
    void removeObjectFromCuller(IObject* object);
    // A moved entry of the balanced sphere tree goes over to the quad tree; false when it stays.
    bool moveToDynamicCuller(IObject* object);
    ICuller* cullerOf(const IObject* object) const;
    // Enters, moves or takes out the culler entry of a moving object.
    void updateDynamicObject(IObject* object);
    void tellAI(IObject* object);
    void frustumQuery(ICuller* staticCuller, ICuller* dynamicCuller, const Frustum& frustum, ObjectVector& result,
        ObjectPredicator* predicator, bool exact);
    // Fills mSortedHits from the colliding cullers; false when they found nothing.
    bool findAlongLine(const Pos3& start, const Vec3& ray);
    // Candidates of the line tests below one culler hit.
    void lineCandidates(IObject* object, ObjectVector& list, ObjectPredicator* predicator,
        ObjectPredicator* secondPredicator);
    void sampleTree(IObject* object);
    void applyIntensity(IObject* object);

    SmartPtr<ICuller> mDynamicCuller;
    bool mStaticCullerOptimized = false;
    SmartPtr<ICuller> mStaticCuller;
    SmartPtr<ICuller> mNoCollisionStaticCuller;
    SmartPtr<ICuller> mNoCollisionDynamicCuller;
    IObject* mActiveObject = nullptr;
    NameIndex<IObject> mNameHash;
    bool mUpdating = false;
    ObjectVector mPendingUpdateRemovals;
    ObjectMap mUpdateObjects;
    ObjectMapWalk mUpdateWalk;
    ObjectMap mGridObjects;
    ObjectMap mGridDynamicObjects;
    ObjectMap mNoCollisionObjects;
    ObjectMap mNoCollisionDynamicObjects;
    std::vector<std::pair<float, IObject*>> mSortedHits;
    ObjectVector mGridRefreshList;
    bool mDeletingAll = false;
    ObjectMap mRegisteredObjects;
    ObjectVector mDestroyLists[2];
    unsigned int mCurrentDestroyList = 0;
    ObjectVector mTempObjects;
    // The frustum query's lists of objects wholly inside and on the border.
    ObjectVector mFrustumInside;
    ObjectVector mFrustumBorder;
    ObjectVector mLineCandidates;
    unsigned int mLastId = 0;
    IObject* mCamera = nullptr;
    ObjectVector mControlPoints;
    int mNextControlPointIndex = 0;
    ObjectVector mFlagObjects;
    ObjectMap mObjectSpawners;
    ObjectMap mSupplyDepots;
    ObjectMap mPcos;
    ObjectMap mProjectiles;
    std::list<const IObjectTemplate*> mPreCacheTemplates;
    // A double: a float clock stops taking 1/30 s steps after about twelve days of uptime (and runs fast
    // from six), so delayed messages would never arrive.
    double mMessageClock = 0.0;
    std::list<Message> mMessages;  // ascending by due time
    ObjectVector mMessageRemovals;
};

}  // namespace quor::tal2::world
