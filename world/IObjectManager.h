#pragma once
// The registry and update driver of every world object. Everything in the system uses IObjectManager;
// objects themselves talk to the manager through IObjectManagerForImpl.
#include "core/IBase.h"
#include "world/IObject.h"

#include <list>
#include <map>
#include <vector>

namespace quor::tal2::world {

inline constexpr unsigned int IID_IObjectManager = 50010;
inline constexpr unsigned int IID_IObjectManagerForImpl = 50011;
inline constexpr unsigned int CID_ObjectManager = 50012;

using ObjectMap = std::map<unsigned int, IObject*>;
using ObjectVector = std::vector<IObject*>;

class IObjectManager : public IBase {
public:
    virtual IObject* getObjectFromNameHash(const std::string& name) = 0;
    // The simulation pass: updates, then the removals asked for, message removal, destruction and
    // message delivery.
    virtual void updateObjects(float timeStep, UpdateFreqencyType type, unsigned int pass) = 0;
    virtual void handleFrameUpdates(float frameTime) = 0;
    virtual void updateTweakingObjects() = 0;
    // The object of that id among the colliding objects in the grid, or null.
    virtual IObject* getObjectFromGrid(unsigned int id) = 0;
    virtual void getAlwaysVisibleObjects(ObjectVector& objects) = 0;
    virtual IObject* getActiveObject() = 0;
    virtual void setActiveObject(IObject* object) = 0;
    virtual void destroyObjects() = 0;
    virtual void refreshTerrainSampling() = 0;
    virtual void refreshGridObject(IObject* object) = 0;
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
    virtual unsigned int getNewID() = 0;
    virtual void registerObject(IObject* object) = 0;
    virtual void unregisterObject(IObject* object) = 0;
    virtual void deleteAllRegisteredObjects() = 0;
    virtual void addObjectToNameHash(IObject* object) = 0;
    virtual void removeObjectFromNameHash(IObject* object) = 0;
    virtual void addObjectToUpdate(IObject* object) = 0;
    virtual void removeObjectFromUpdate(IObject* object) = 0;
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

}  // namespace quor::tal2::world
