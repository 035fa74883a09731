#pragma once
// The registry and update driver of every world object. Everything in the system uses IObjectManager;
// objects themselves talk to the manager through IObjectManagerForImpl.
#include "core/IBase.h"
#include "world/api/IObject.h"

#include <list>
#include <map>
#include <vector>

namespace quor::tal2 {
class Frustum;
}

namespace quor::tal2::world {

class ObjectPredicator;

inline constexpr unsigned int IID_IObjectManager = 50010;
inline constexpr unsigned int IID_IObjectManagerForImpl = 50011;
inline constexpr unsigned int CID_ObjectManager = 50012;

using ObjectMap = std::map<unsigned int, IObject*>;
using ObjectVector = std::vector<IObject*>;

class IObjectManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IObjectManager;

    // Sets the quad trees of the moving objects up over the level's extent (x and z of the corners).
    virtual void initGrid(const Vec2& min, const Vec2& max, int cellCount, const Vec3& unused) = 0;
    virtual IObject* getObjectFromNameHash(const std::string& name) = 0;
    // The simulation pass: updates, then the removals asked for, message removal, destruction and
    // message delivery.
    virtual void updateObjects(float timeStep, UpdateFreqencyType type, unsigned int pass) = 0;
    virtual void handleFrameUpdates(float frameTime) = 0;
    virtual void updateTweakingObjects() = 0;

    // The grids: root objects in the grid by id, those with collision and those without.
    virtual IObject* getObjectFromGrid(unsigned int id) = 0;
    virtual IObject* getObjectFromNoCollisionGrid(unsigned int id) = 0;
    virtual ObjectMap& getAllObjectsFromGrid() = 0;
    virtual ObjectMap& getAllNoCollisionObjectsFromGrid() = 0;
    // Spatial queries over the cullers' entries, as of the last updateObjectsInGrid. Unless the
    // predicator asks for roots only (OFIsRoot), the objects below those found are added. The queries
    // share scratch lists: none may be started from inside a predicator or collider of another.
    // Objects whose spheres meet the sphere (colliding objects only); the result is emptied first.
    virtual void getObjectsFromGrid(const Pos3& position, float radius, ObjectVector& result,
        ObjectPredicator* predicator) = 0;
    // Appends, leaving out what earlier calls since clearGetObjectsFromGrid found. Not to be used:
    // the sphere trees report everything again.
    virtual void appendGetObjectsFromGrid(const Pos3& position, float radius, ObjectVector& result,
        ObjectPredicator* predicator) = 0;
    virtual void clearGetObjectsFromGrid() = 0;
    // Objects in view: exact tests the border objects' spheres against the planes; objects too small
    // for their distance, or beyond the view distance, are left out.
    virtual void getObjectsFromGrid(const Frustum& frustum, ObjectVector& result, ObjectPredicator* predicator,
        bool exact, float unused) = 0;
    virtual void getNoCollisionObjectsFromGrid(const Frustum& frustum, ObjectVector& result,
        ObjectPredicator* predicator, bool exact, float unused) = 0;
    // Objects along the line, nearest first; exact keeps only the nearest one the line really hits.
    virtual void getObjectsFromGrid(const Pos3& position, const Vec3& ray, ObjectVector& result,
        ObjectPredicator* predicator, bool exact) = 0;
    // The nearest hit of the line with the objects' collision geometry.
    virtual bool intersectLine(IObject*& hitObject, Vec3& hitPoint, Vec3& hitNormal, int& unused,
        const Pos3& start, const Vec3& ray, ObjectPredicator* predicator) = 0;
    // A hit by chance: the nearer the line passes an object's centre, the likelier (factor scales the
    // miss chance). The point and normal are approximate.
    virtual bool intersectLineWithSpheres(IObject*& hitObject, Vec3& hitPoint, Vec3& hitNormal, int& unused,
        const Pos3& start, const Vec3& ray, ObjectPredicator* predicator, ObjectPredicator* secondPredicator,
        float factor) = 0;
    // True when the line hits any collision mesh; lod, when given, is the collision level to test.
    virtual bool raycast(const Pos3& start, const Vec3& ray, ObjectPredicator* predicator,
        ObjectPredicator* secondPredicator, unsigned int* lod) = 0;
    virtual void getAlwaysVisibleObjects(ObjectVector& objects) = 0;
    virtual IObject* getActiveObject() = 0;
    virtual void setActiveObject(IObject* object) = 0;
    virtual void destroyObjects() = 0;
    virtual void refreshTerrainSampling() = 0;
    // Queues the object for the next updateObjectsInGrid.
    virtual void refreshGridObject(IObject* object) = 0;
    // Brings the cullers' entries up to date; once per simulated frame.
    virtual void updateObjectsInGrid() = 0;
    virtual IObject* getCamera() = 0;
    // A scratch list, emptied.
    virtual ObjectVector& getObjectTempVector() = 0;
    virtual int addControlPoint(IObject* object) = 0;
    virtual ObjectVector& getControlPointVector() = 0;
    virtual void addFlag(IObject* object) = 0;
    virtual ObjectVector& getFlagVector() = 0;
    virtual void addPco(IObject* object) = 0;
    virtual ObjectMap& getPcoMap() = 0;
    virtual void removePco(IObject* object) = 0;
    virtual void addProjectile(IObject* object) = 0;
    virtual ObjectMap& getProjectileMap() = 0;
    virtual void removeProjectile(IObject* object) = 0;
    virtual int addObjectSpawner(IObject* object) = 0;
    virtual ObjectMap& getObjectSpawnerMap() = 0;
    virtual void removeObjectSpawner(IObject* object) = 0;
    virtual int addSupplyDepot(IObject* object) = 0;
    virtual ObjectMap& getSupplyDepotMap() = 0;
    virtual IObject* getObjectSpawner(int id) = 0;
    virtual void removeSupplyDepot(IObject* object) = 0;
    virtual void addObjectToPreCache(const IObjectTemplate* objectTemplate) = 0;
    virtual std::list<const IObjectTemplate*>& getObjectToPreCacheList() = 0;
    virtual const ObjectMap& getAllRegisteredObjects() = 0;
    // Delivers the message after delay seconds of simulation.
    virtual void postMessage(IObject* object, TemplateMessage message, float delay) = 0;
    virtual void removeAllMessagesTo(IObject* object) = 0;
    // True when any message is pending for the object (the kind is not compared).
    virtual bool checkForMessage(IObject* object, TemplateMessage message) = 0;

protected:
    ~IObjectManager() = default;
};

class IObjectManagerForImpl : public IObjectManager {
public:
    static constexpr unsigned int IID = IID_IObjectManagerForImpl;
    using BaseInterface = IObjectManager;

    virtual unsigned int getNewID() = 0;
    virtual void registerObject(IObject* object) = 0;
    virtual void unregisterObject(IObject* object) = 0;
    virtual void deleteAllRegisteredObjects() = 0;
    virtual void addObjectToNameHash(IObject* object) = 0;
    virtual void removeObjectFromNameHash(IObject* object) = 0;
    virtual void addObjectToUpdate(IObject* object) = 0;
    virtual void removeObjectFromUpdate(IObject* object) = 0;
    // The object is found by id at once, by the spatial queries after the next updateObjectsInGrid.
    virtual void addObjectToGrid(IObject* object) = 0;
    virtual void addAlwaysVisibleObject(IObject* object) = 0;
    virtual void removeAlwaysVisibleObject(IObject* object) = 0;
    virtual void updateObjectInGrid(IObject* object) = 0;
    virtual void removeObjectFromGrid(IObject* object) = 0;
    virtual void addObjectToTweaking(IObject* object) = 0;
    virtual void removeObjectFromTweaking(IObject* object) = 0;
    // Queues the object for the next destroyObjects.
    virtual void destroyObject(IObject* object) = 0;
    // Withdrawn: reports an error.
    virtual void addDynamicObject(IObject* object) = 0;
    virtual void removeDynamicObject(IObject* object) = 0;

protected:
    ~IObjectManagerForImpl() = default;
};

// The world's object manager singleton; null while there is none.
extern IObjectManager* objectManager;

// The manager's implementation interface, or null without a manager.
IObjectManagerForImpl* getObjectManagerForImpl();

// The object of the id while it lives: null for 0, without a manager, for an id no longer registered or an
// object destroyed. Holders of an object they hold no reference of keep its id and ask this.
inline IObject* liveObject(unsigned int id) {
    if (!id || !objectManager)
        return nullptr;
    const ObjectMap& objects = objectManager->getAllRegisteredObjects();
    const auto found = objects.find(id);
    IObject* object = found == objects.end() ? nullptr : found->second;
    return object && !object->isObjectDestroyed() ? object : nullptr;
}

}  // namespace quor::tal2::world
