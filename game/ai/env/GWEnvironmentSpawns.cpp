// The environment's spawn-group operations, answered by the game's spawn-point manager, which the bots
// reach only through its interface.
#include "game/ai/env/GWEnvironment.h"
#include "game/ai/world/AIObject.h"
#include "game/api/IGWSpawnPointManager.h"
#include "world/api/IObject.h"

namespace quor::gw::ai {

namespace {

// Group 0 is no group for the bots.
IGWSpawnPointManager* managerFor(int group) { return group == 0 ? nullptr : getGWSpawnPointManager(); }

}  // namespace

std::vector<int> GWEnvironment::getSpawnPointList(int team) {
    // There is no group to check yet, so this asks for the manager directly and not through
    // managerFor.
    IGWSpawnPointManager* manager = getGWSpawnPointManager();
    return manager ? manager->getGroupsForTeam(team) : std::vector<int>();
}

IAIEnvironment::Pos3 GWEnvironment::getSpawnPointPosition(int group) {
    // Stays at the origin when there is no manager. Group 0 is not filtered out here, unlike in
    // the queries below.
    Vec3 position(0.0f, 0.0f, 0.0f);
    if (IGWSpawnPointManager* manager = getGWSpawnPointManager())
        manager->getSpawnGroupPos(group, position);
    return Pos3(position.x, position.y, position.z);
}

bool GWEnvironment::isEligibleSpawnpoint(int side, int group) {
    IGWSpawnPointManager* manager = managerFor(group);
    // The manager takes the group first and the side second, the reverse of this method. Both are
    // ints, so the compiler would not notice a swap.
    return manager && manager->isSpawnGroupOpenToAI(group, side);
}

bool GWEnvironment::isEnterOnSpawnSpawnpoint(int group) {
    IGWSpawnPointManager* manager = managerFor(group);
    // The group must be known to the manager before its spawn point is asked about.
    return manager && manager->getSpawnGroup(group) && manager->aiSpawnPointEntersOnSpawn(group);
}

unsigned int GWEnvironment::getEnterOnSpawnSpawnpointObject(int group, int side) {
    IGWSpawnPointManager* manager = managerFor(group);
    if (!manager || !manager->getSpawnGroup(group))
        return 0;
    AIObject* entered = aiObjectOf(manager->getAISpawnPointObjectToEnter(group, side));
    // The number is the record that the given side holds of the object, so it differs from the
    // object's own id and is meant for that side.
    return entered ? entered->getInformation(side) : 0xFFFFFFFFu;
}

}  // namespace quor::gw::ai
