/*
 * Lets a sonar list the armoured objects around it and ping for enemy sonars. Both jobs start with
 * the same grid query for root objects, then filter the result more strictly by height, distance
 * or team. Listening is driven by handleUpdate, where a scan timer spaces the passes and a ping
 * timer holds the wait until the next sound. The two timers meet in listenTo, which may shorten a
 * pending ping but never lengthens it. Sensing uses neither timer and works whenever
 * getSensedObjects is called.
 */
#include "world/game/sonar/SonarObject.h"

#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoundObject.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectTree.h"
#include "world/template/SettingRows.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

static_assert(sizeof(SonarObject) <= kObjectBlockSize, "a sonar must fit a block of the object pool");

namespace {

constexpr unsigned int kStopUpdates = 0x4;
constexpr float kScanInterval = 0.1f;
constexpr float kShortestPing = 0.4f;
constexpr float kLowestModifier = 0.1f;

// Leaves out height and the square root, so callers compare the result with the squared radius.
float horizontalDistanceSquared(const Pos3& a, const Pos3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Whether the player of this machine sits in a submarine or sonar station.
bool localPlayerAtSonarStation() {
    IPlayer* local = playerManager ? playerManager->getLocalHumanPlayer() : nullptr;
    IObject* vehicle = local ? local->getVehicle() : nullptr;
    if (!hasTemplateClass(vehicle, CID_PlayerControlObjectTemplate))
        return false;
    // The cast relies on the template class check just above.
    const auto* t = static_cast<const PlayerControlObjectTemplate*>(vehicle->getTemplate());
    return t->mSubPos || t->mSonarPos;
}

// Objects without a position above them get -1. Two such objects therefore count as the same side
// in listenTo and don't set off a ping.
int teamOf(IObject* object) {
    IPlayerControlObject* position = positionAbove(object);
    return position ? position->getTeam() : -1;
}

}  // namespace

const SettingRows<SonarSettings>& sonarSettingRows() {
    using S = SonarSettings;
    static const SettingRows<S> rows{
        row<&S::detectionRadius>("detectionRadius"),
        row<&S::scanForEnemySonars>("scanForEnemySonars"),
        row<&S::enableRadarMode>("enableRadarMode"),
    };
    return rows;
}

bool SonarObjectTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    sonarSettingRows().write(lines, mSonar);
    return lines.writeTo(stream);
}

// The starting object itself is not tested. A matching child is returned before its own children
// are looked at, and a child's whole subtree is searched before its next sibling.
IObject* findSonarObject(IObject* object) {
    for (ICompositeObject* child = object ? object->getChild() : nullptr; child; child = child->getSibling()) {
        if (hasTemplateClass(child, CID_SonarObjectTemplate))
            return child;
        if (IObject* below = findSonarObject(child))
            return below;
    }
    return nullptr;
}

SonarObject::SonarObject(const SonarObjectTemplate* objectTemplate) : Bundle(objectTemplate) {
    // listenTo reads OFHasUpdate on other sonars as the sign that they are manned, so a new sonar
    // stays unheard until that flag is set.
    updateFlags(0, OFHasUpdate | OFIsVisible);
    if (ISoundObject* sound = getSoundObject())
        sound->stop();
}

const SonarObjectTemplate* SonarObject::getSonarTemplate() const {
    return static_cast<const SonarObjectTemplate*>(mTemplate.get());
}

void SonarObject::handleUpdate(float timeStep, unsigned int flags) {
    if (flags & kStopUpdates)
        return;
    // Returning before the timers freezes them: a pending ping keeps its remaining time until the
    // local player is back at a station.
    if (!localPlayerAtSonarStation())
        return;
    if (mPingTimer > 0.0f) {
        mPingTimer -= timeStep;
        if (mPingTimer <= 0.0f) {
            // Exactly zero means no ping is pending, which lets the next listening pass accept a
            // sonar at any distance within the radius. This runs before the scan so that a scan in
            // the same update can already start the next interval.
            mPingTimer = 0.0f;
            if (ISoundObject* sound = getSoundObject())
                sound->play();
        }
    }
    if (getSonarTemplate()->sonarSettings().scanForEnemySonars) {
        // The timer starts at zero, so the first update that gets here scans at once; afterwards
        // scans are at least 0.1 s apart.
        mScanTimer -= timeStep;
        if (mScanTimer <= 0.0f) {
            scanForEnemySonars();
            mScanTimer = kScanInterval;
        }
    }
}

std::vector<IObject*>* SonarObject::rootsAround() {
    if (!objectManager)
        return nullptr;
    // The vector is shared, so its content has to be used up before anything else fills it. Both
    // callers pass it straight on and keep no reference.
    ObjectVector& found = objectManager->getObjectTempVector();
    ObjectFlagPredicator roots(OFIsRoot);
    objectManager->getObjectsFromGrid(getAbsolutePosition(), getSonarTemplate()->sonarSettings().detectionRadius, found,
        &roots);
    return &found;
}

void SonarObject::scanForEnemySonars() {
    if (std::vector<IObject*>* found = rootsAround())
        listenTo(*found);
}

// Measures from sonar to sonar rather than between the roots, since a sonar may sit away from its
// vessel's origin. The grid result is only a first choice, and the distance is tested again here.
void SonarObject::listenTo(const std::vector<IObject*>& roots) {
    IObject* ownRoot = getRootParent(static_cast<const IObject*>(this));
    const int ownSide = teamOf(ownRoot);
    const float radius = getSonarTemplate()->sonarSettings().detectionRadius;
    const Pos3 here = getAbsolutePosition();
    for (IObject* vessel : roots) {
        if (!vessel || vessel == ownRoot || !ownArmour(vessel))
            continue;
        IObject* other = findSonarObject(vessel);
        if (!other)
            continue;
        // Nobody mans it, or it only listens.
        if ((other->getFlags() & OFIsDisabled) || !(other->getFlags() & OFHasUpdate))
            continue;
        if (static_cast<const SonarObjectTemplate*>(other->getTemplate())->sonarSettings().scanForEnemySonars)
            continue;
        if (teamOf(vessel) == ownSide)
            continue;
        const float d2 = horizontalDistanceSquared(here, other->getAbsolutePosition());
        if (d2 > radius * radius)
            continue;
        // The ratio runs from 0 beside the sonar to 1 at the edge. With a radius of 50, a sonar 25
        // away gives 0.5, an interval of 1 s and a modifier of 0.5; one 5 away gives 0.1, and the
        // interval is held at 0.4 s.
        const float r = std::sqrt(d2) / radius;
        const float interval = std::max(2.0f * r, kShortestPing);
        // Compares with the time left, not the interval first set. With 0.8 s left, a sonar worth
        // 0.6 s takes over and pings at once, while one worth 1 s waits. This makes the nearest
        // one win whatever the order of the roots.
        if (mPingTimer == 0.0f || interval < mPingTimer) {
            mPingTimer = interval;
            if (ISoundObject* sound = getSoundObject()) {
                // Set before playing so that this ping already carries the new distance.
                sound->setModifier(0, std::max(r, kLowestModifier));
                sound->play();
            }
        }
    }
}

void SonarObject::getSensedObjects(std::vector<std::pair<IObject*, float>>& out) {
    // Cleared here as well as in sense, so that without an object manager the caller gets an empty
    // list and not old entries.
    out.clear();
    if (std::vector<IObject*>* found = rootsAround())
        sense(*found, out);
}

void SonarObject::sense(const std::vector<IObject*>& roots, std::vector<std::pair<IObject*, float>>& out) {
    out.clear();
    const SonarObjectTemplate* t = getSonarTemplate();
    const float radius = t->sonarSettings().detectionRadius;
    const bool radar = t->sonarSettings().enableRadarMode;
    const Pos3 here = getAbsolutePosition();
    for (IObject* object : roots) {
        if (!object || !ownArmour(object))
            continue;
        const Pos3 there = object->getAbsolutePosition();
        // Positive when the object is lower than the sonar. Objects at exactly the same height
        // pass in both modes.
        const float dy = here.y - there.y;
        if (radar ? dy > 0.0f : dy < 0.0f)
            continue;
        if (horizontalDistanceSquared(here, there) > radius * radius)
            continue;
        // Height is limited separately from the horizontal distance, so the sensed space is an
        // upright cylinder rather than a sphere. Radar mode squares the difference because it is
        // negative there.
        if (radar ? dy * dy > radius * radius : dy > radius)
            continue;
        out.emplace_back(object, 1.0f - dy / radius);
    }
}

}  // namespace quor::tal2::world
