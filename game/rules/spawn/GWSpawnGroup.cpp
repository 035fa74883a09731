/*
 * Tells whether a spawn group can be used, picks one of its points and caches its mean position.
 * On the server both the test and the pick ask the points through GWSpawnPoint::getActive with the
 * group's team. Adding or removing a point only marks the position dirty, and the next getPos on
 * the server recomputes it.
 */
#include "game/rules/spawn/GWSpawnGroup.h"

#include "game/api/IGameServer.h"
#include "game/rules/spawn/GWSpawnPoint.h"
#include "platform/mac/CRuntime.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;
using world::ISpawnPoint;

bool GWSpawnGroup::getActive(bool ai) {
    if (!active)
        return false;
    if (!getGameServer())
        return true;
    if ((ai && onlyForHuman) || (!ai && onlyForAI))
        return false;
    for (ISpawnPoint* point : spawnPoints) {
        GWSpawnPoint* gwPoint = getGWSpawnPoint(point);
        if (gwPoint && gwPoint->getActive(ai, team))
            return true;
    }
    return false;
}

// The group's own flags are not consulted here: a caller that cares about active, onlyForAI or
// onlyForHuman asks getActive first.
ISpawnPoint* GWSpawnGroup::getSpawnPoint(bool ai) {
    std::vector<ISpawnPoint*> usable;
    for (ISpawnPoint* point : spawnPoints) {
        GWSpawnPoint* gwPoint = getGWSpawnPoint(point);
        if (gwPoint && gwPoint->getActive(ai, team))
            usable.push_back(point);
    }
    if (usable.empty())
        return nullptr;
    return usable[static_cast<unsigned int>(std::rand()) % usable.size()];
}

void GWSpawnGroup::addSpawnPoint(ISpawnPoint* point) {
    spawnPoints.push_back(point);
    positionDirty = true;
}

void GWSpawnGroup::removeSpawnPoint(ISpawnPoint* point) {
    auto found = std::find(spawnPoints.begin(), spawnPoints.end(), point);
    if (found != spawnPoints.end())
        spawnPoints.erase(found);
    positionDirty = true;
}

void GWSpawnGroup::calcNewPos() {
    Vec3 sum(0.0f, 0.0f, 0.0f);
    int count = 0;
    for (ISpawnPoint* point : spawnPoints) {
        GWSpawnPoint* gwPoint = getGWSpawnPoint(point);
        if (!gwPoint || !gwPoint->isArmorIntact())
            continue;
        sum = sum + Vec3(gwPoint->getAbsoluteTransformation().at(3));
        ++count;
    }
    // Two points at x 10 and 30 sum to 40 and give 20; a single point is its own mean.
    if (count > 1)
        sum = sum * (1.0f / static_cast<float>(count));
    position = sum;
    positionDirty = false;
}

const Vec3& GWSpawnGroup::getPos() {
    if (positionDirty && getGameServer())
        calcNewPos();
    return position;
}

}  // namespace quor::gw
