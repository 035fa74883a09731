#pragma once
// The game's spawn-point manager, which takes the world's spawn-point-manager slot at start-up: its
// numbered spawn groups (the control points set their teams) and its index of object spawners by spawner id
// (the control points switch them, the spawners register themselves).
#include "core/Vector.h"
#include "world/api/INetworkable.h"
#include "world/api/ISpawnPointManager.h"

#include <string>
#include <vector>

namespace quor::gw {

inline constexpr unsigned int CID_GWSpawnPointManager = 50312;

class GWSpawnGroup;
using ObjectSpawnerList = std::vector<quor::tal2::world::IObject*>;

// The game's operations on the world's spawn-point manager; it answers the world's interface id.
class IGWSpawnPointManager : public quor::tal2::world::ISpawnPointManager {
public:
    using BaseInterface = quor::tal2::world::ISpawnPointManager;
    static constexpr unsigned int IID = quor::tal2::world::IID_ISpawnPointManager;

    // Selects the group, creating it on first use; numbers of 128 and more are reported and taken.
    virtual void setGroup(unsigned int group) = 0;
    virtual unsigned int getGroup() = 0;
    // The selected group; null before the first selection.
    virtual GWSpawnGroup* getGroupPtr() = 0;
    virtual GWSpawnGroup* getSpawnGroup(int group) = 0;
    // Gives the group the team when it exists and may change team (a control point's owner); false otherwise.
    virtual bool setSpawnGroupTeam(int group, int team) = 0;
    virtual void makeAverageGroupPositionDirty(int group) = 0;
    // The numbers of the team's groups that hold spawn points, ascending; the manager's own list, refilled
    // by the next call.
    virtual std::vector<int>& getGroupsForTeam(int team) = 0;
    // Whether some other team's group with points could still change hands.
    virtual bool canTeamGetAnySpawnGroup(int team) = 0;

    // What the bots ask of a group, which they cannot see themselves; false or null for an unknown group.
    virtual bool getSpawnGroupPos(int /*group*/, quor::tal2::Vec3& /*position*/) { return false; }
    // The side's group, not kept for human players, and active for computer players.
    virtual bool isSpawnGroupOpenToAI(int /*group*/, int /*side*/) { return false; }
    // The point a computer player would get in the group: whether its template enters a vehicle on spawn, and
    // what a soldier of the side would enter there (null for nothing).
    virtual bool aiSpawnPointEntersOnSpawn(int /*group*/) { return false; }
    virtual quor::tal2::world::IObject* getAISpawnPointObjectToEnter(int /*group*/, int /*side*/) { return nullptr; }

    virtual void addObjectSpawner(unsigned int id, quor::tal2::world::IObject* spawner) = 0;
    // The spawners of that id, or null.
    virtual ObjectSpawnerList* getObjectSpawner(unsigned int id) = 0;
    virtual void removeObjectSpawner(quor::tal2::world::IObject* spawner) = 0;

    // Draws the lines between the spawn points and what they spawn at (the editors' overlay).
    virtual void renderLines() {}

    // Placeholder geometry: shown while the flag is set, on spawn points and object spawners.
    virtual bool getShowDummy() = 0;
    virtual std::string getSPDummyGeometry() = 0;
    virtual std::string getOSDummyGeometry() = 0;

protected:
    ~IGWSpawnPointManager() override = default;
};

// The world's spawn-point manager as the game's: the application installs the game's class at start-up.
// Null while the engine's plain manager (which does not replicate) holds the slot.
inline IGWSpawnPointManager* getGWSpawnPointManager() {
    quor::tal2::world::ISpawnPointManager* manager = quor::tal2::world::spawnPointManager;
    if (!manager || !manager->queryInterface(quor::tal2::world::IID_INetworkable))
        return nullptr;
    return static_cast<IGWSpawnPointManager*>(manager);
}

}  // namespace quor::gw
