/*
 * Keeps the numbered groups and the lists of points and object spawners, and answers questions
 * about them by team and group number. Points enter in two steps: setGroup selects or creates a
 * group, then add files the point there and in the list of all points. The map owns its groups,
 * but points and spawners are plain pointers that must be removed before their objects go. Team
 * queries read the groups' fields, while the AI queries go down to the points.
 */
#include "game/rules/spawn/GWSpawnPointManager.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "game/rules/spawn/GWSpawnPoint.h"
#include "game/rules/spawn/GWSpawnPointTemplate.h"
#include "rend/api/IDebugRenderers.h"
#include "world/api/IObject.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;
using world::IObject;
using world::ISpawnPoint;

IBase* GWSpawnPointManager::create(unsigned int iid, IBase* outer) {
    return standardFactory<GWSpawnPointManager>(iid, outer);
}

GWSpawnPointManager::GWSpawnPointManager() = default;

GWSpawnPointManager::~GWSpawnPointManager() = default;

// A number above 127 is reported but still gets its group. A template's -1 is filed under
// 4294967295, and getSpawnGroup(-1) finds it again through the same cast.
void GWSpawnPointManager::setGroup(unsigned int group) {
    if (group > static_cast<unsigned int>(kLargestGroup))
        debugError() << "group nr out of range!";
    auto found = mGroups.find(group);
    if (found == mGroups.end()) {
        mGroups.emplace(group, std::make_unique<GWSpawnGroup>());
        // Replication has one mask word: the groups above the 32 lowest numbers stay on the machine.
        if (mGroups.size() > static_cast<std::size_t>(kReplicatedGroups))
            debugError() << "More than " << kReplicatedGroups << " spawn groups, only the " << kReplicatedGroups
                         << " lowest numbers are sent to clients (group " << group << ")";
    }
    mCurrentGroup = group;
    mGroupSelected = true;
}

GWSpawnGroup* GWSpawnPointManager::getGroupPtr() {
    // Zero is a valid group number, so a separate flag tells whether a group was selected.
    if (!mGroupSelected)
        return nullptr;
    auto found = mGroups.find(mCurrentGroup);
    return found == mGroups.end() ? nullptr : found->second.get();
}

GWSpawnGroup* GWSpawnPointManager::getSpawnGroup(int group) {
    auto found = mGroups.find(static_cast<unsigned int>(group));
    return found == mGroups.end() ? nullptr : found->second.get();
}

bool GWSpawnPointManager::setSpawnGroupTeam(int group, int team) {
    GWSpawnGroup* found = getSpawnGroup(group);
    if (!found || !found->enableToChangeTeam)
        return false;
    found->team = team;
    return true;
}

// A point that is no object, or that comes while no group is selected, enters neither list.
bool GWSpawnPointManager::add(ISpawnPoint* point) {
    if (!point || !point->queryInterface(world::IID_IObject))
        return false;
    GWSpawnGroup* group = getGroupPtr();
    if (!group)
        return false;
    mAllPoints.push_back(point);
    group->addSpawnPoint(point);
    return true;
}

// The group comes from the point's template, not from mCurrentGroup, which may have changed since
// the point joined. Null means the point was not in the list of all points.
ISpawnPoint* GWSpawnPointManager::remove(const ISpawnPoint* point) {
    auto* mutablePoint = const_cast<ISpawnPoint*>(point);
    if (GWSpawnPoint* gwPoint = getGWSpawnPoint(mutablePoint))
        if (GWSpawnGroup* group = getSpawnGroup(gwPoint->getGroup()))
            group->removeSpawnPoint(mutablePoint);
    auto found = std::find(mAllPoints.begin(), mAllPoints.end(), point);
    if (found == mAllPoints.end())
        return nullptr;
    mAllPoints.erase(found);
    return mutablePoint;
}

void GWSpawnPointManager::removeAll() {
    mGroups.clear();
    // From here add refuses points until setGroup is called again.
    mGroupSelected = false;
    // The lines name the level's objects: the next level's renderLines builds its own.
    mLines.clear();
    mLinesCreated = false;
}

void GWSpawnPointManager::makeAverageGroupPositionDirty(int group) {
    if (GWSpawnGroup* found = getSpawnGroup(group))
        found->positionDirty = true;
}

// The result is one shared buffer that the next call overwrites, so a caller that needs it longer
// copies it. Numbers ascend in the map's unsigned order, and groups without points are left out.
std::vector<int>& GWSpawnPointManager::getGroupsForTeam(int team) {
    mGroupsForTeam.clear();
    for (const auto& [number, group] : mGroups)
        if (group->team == team && !group->spawnPoints.empty())
            mGroupsForTeam.push_back(static_cast<int>(number));
    return mGroupsForTeam;
}

bool GWSpawnPointManager::getSpawnGroupPos(int group, Vec3& position) {
    GWSpawnGroup* found = getSpawnGroup(group);
    if (!found)
        return false;
    position = found->getPos();
    return true;
}

// The onlyForHuman test is needed here too: on a client getActive returns true before it looks at
// that flag.
bool GWSpawnPointManager::isSpawnGroupOpenToAI(int group, int side) {
    GWSpawnGroup* found = getSpawnGroup(group);
    return found && found->team == side && !found->onlyForHuman && found->getActive(true);
}

namespace {

// Each call makes a new random pick, so two queries on the same group may look at different
// points.
GWSpawnPoint* aiSpawnPointOf(GWSpawnGroup* group) {
    return group ? getGWSpawnPoint(group->getSpawnPoint(true)) : nullptr;
}

}  // namespace

bool GWSpawnPointManager::aiSpawnPointEntersOnSpawn(int group) {
    GWSpawnPoint* point = aiSpawnPointOf(getSpawnGroup(group));
    const GWSpawnPointTemplate* pointTemplate = point ? point->getSpawnTemplate() : nullptr;
    return pointTemplate &&
           (pointTemplate->spawnSettings().enterOnSpawn || pointTemplate->spawnSettings().aiEnterOnSpawn);
}

IObject* GWSpawnPointManager::getAISpawnPointObjectToEnter(int group, int side) {
    GWSpawnPoint* point = aiSpawnPointOf(getSpawnGroup(group));
    return point ? point->getObjectToEnter(true, side) : nullptr;
}

// Counts only what is left to take: a group with points, held by another side or by none, whose
// team may change.
bool GWSpawnPointManager::canTeamGetAnySpawnGroup(int team) {
    for (const auto& entry : mGroups) {
        const GWSpawnGroup& group = *entry.second;
        if (group.team != team && !group.spawnPoints.empty() && group.enableToChangeTeam)
            return true;
    }
    return false;
}

void GWSpawnPointManager::addObjectSpawner(unsigned int id, IObject* spawner) { mSpawners[id].push_back(spawner); }

// The pointer leads into the map and stays valid while spawners are added under other ids.
ObjectSpawnerList* GWSpawnPointManager::getObjectSpawner(unsigned int id) {
    auto found = mSpawners.find(id);
    return found == mSpawners.end() ? nullptr : &found->second;
}

void GWSpawnPointManager::removeObjectSpawner(IObject* spawner) {
    if (!spawner)
        return;
    // The spawner's id is its own business: its entry is found by object id in whichever list holds it.
    for (auto& entry : mSpawners) {
        ObjectSpawnerList& list = entry.second;
        auto found = std::find_if(list.begin(), list.end(), [&](IObject* o) { return o && o->mId == spawner->mId; });
        // Only the first match goes. An emptied list stays in the map, so getObjectSpawner then
        // returns an empty list, not null.
        if (found != list.end()) {
            list.erase(found);
            return;
        }
    }
}

}  // namespace quor::gw
