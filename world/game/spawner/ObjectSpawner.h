#pragma once
// ObjectSpawner: a fixed, invisible object that creates its team's object (a vehicle) on the game server,
// waits while that object stands on it, and creates the next a drawn delay after the object has left or
// been destroyed. It may hold a new object in place (on a moving carrier) until someone drives it. On a
// client it stays inert: it only plays the spawn effects the server announces by its id.
#include "core/Vector.h"
#include "world/api/IObjectSpawner.h"
#include "world/template/SimpleObject.h"

#include <map>
#include <vector>

namespace quor::tal2::world {

class ObjectSpawnerTemplate;
class ICompositeObject;

class ObjectSpawner : public SimpleObject, public IObjectSpawner {
public:
    explicit ObjectSpawner(const ObjectSpawnerTemplate* objectTemplate);
    ~ObjectSpawner() override;

    // Registers the spawner with the object manager.
    void init() override;
    // Unregisters the spawner and queues it for destruction like any object.
    void destroy() override;
    void handleFrameUpdate(float frameTime) override;
    // The object's lines, then its id and its team on start.
    bool makeScript(io::IStream* stream) override;

    void setTeam(int team) override;
    void setActive(bool active) override;
    int getLastSpawned() override { return mLastSpawnedId; }
    void dropSpawnedObject() override { mIsHolding = false; }
    void reset() override;
    void playEffectOnObjectSpawner() override;
    int getHoldObjectId() override { return mIsHolding ? mLastSpawnedId : -1; }

    // An id above 0 also registers the spawner under it with the game's spawn-point manager.
    void setOSId(int id);
    int getOSId() const { return mOSId; }
    void setTeamOnStart(unsigned int team);
    unsigned int getTeamOnStart() const { return static_cast<unsigned int>(mTeamOnStart); }
    void setSpawnOffset(const Vec3& offset) { mSpawnOffset = offset; }
    const Vec3& getSpawnOffset() const { return mSpawnOffset; }
    bool getHasUseButton() const;
    // A player asks a use-button spawner for its object; the request lasts until the end of the frame.
    void requestUse() { mUseRequested = true; }
    // Draws the time until the next object from the share of the server's places taken.
    void calcSpawnDelay();
    // Creates the next object of the current team's template; its object id, or -1.
    int spawnObject();

    const ObjectSpawnerTemplate* getSpawnerTemplate() const;

    int mOSId = -1;
    std::vector<int> mSpawnedIds;
    int mLastSpawnedId = -1;
    float mSpawnTimer = -1.0f;
    bool mIsActive = true;
    int mTeam = 0;
    int mTeamOnStart = 0;
    std::map<int, IObjectTemplate*> mTemplatesByTeam;  // not owned
    int mObjectsLeftToSpawn = -1;
    bool mUseRequested = false;
    Vec3 mSpawnOffset{0, 0, 0};
    IObjectTemplate* mEffectOnSpawn = nullptr;  // not owned
    bool mIsHolding = false;

private:
    // Leaves the object manager's and the spawn-point manager's lists and lets go of its objects.
    void unregister();
    // One slot of the frame update; first tells whether no empty slot was handled before in this frame.
    void updateSlot(int& slot, bool& first, float frameTime);
    // Holds the last object in place, or lets it go.
    void updateHolding();
    // The speed of the carrier under the spawner at the position.
    Vec3 carriedSpeed(const Pos3& position);
};

// The first object of the engine's template class at start, its later siblings or their children,
// depth first.
bool getEngineFromChildsAndSiblings(ICompositeObject* start, ICompositeObject*& found);

}  // namespace quor::tal2::world
