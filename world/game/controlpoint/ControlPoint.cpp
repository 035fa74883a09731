/*
 * Sets up a capturable point, shows its owner and hands its spawn groups and object spawners to
 * that owner. The owner and the enabled flag are separate: setTeam changes mTeam and the geometry
 * but not the spawns, which CPEnable and CPDisable switch. These two act when mEnabled changes and
 * otherwise call just a hook. Both the spawn groups and the spawners are given mTeam as it stands,
 * so the owner must be set before the point is enabled.
 */
#include "world/game/controlpoint/ControlPoint.h"

#include "core/Debug.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/api/IGame.h"
#include "game/api/IGamePlayPage.h"
#include "world/api/IAuthority.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectSpawner.h"
#include "world/game/controlpoint/ControlPointTemplate.h"
#include "world/object/ObjectPools.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/NetworkableComp.h"

namespace quor::tal2::world {

static_assert(sizeof(ControlPoint) <= kObjectBlockSize, "a control point must fit a block of the object pool");

namespace {

bool gamePlaying() { return gw::game && gw::game->getGameStatus() == 1; }

}  // namespace

ControlPoint::ControlPoint(const ControlPointTemplate* t)
    : AnimatedBundle(t), mLoseTimer(t->controlPointSettings().timeToLoseControl),
      mGetTimer(t->controlPointSettings().timeToGetControl), mTeam(t->controlPointSettings().team) {
    // The server runs the updates. A client starts with owner -1, meaning not yet known, unless
    // the template fixes the team, in which case the template's value already holds.
    if (isAuthority())
        updateFlags(OFHasUpdate | OFHasFrameUpdate, 0);
    else if (!t->controlPointSettings().unableToChangeTeam)
        mTeam = -1;
    updateFlags(0, OFIsVisible);
}

void ControlPoint::init() {
    AnimatedBundle::init();
    if (objectManager)
        mIndex = objectManager->addControlPoint(this);
    setTeamGeometry();
    // A point without an owner (team 0) stays as constructed, Lost and not enabled.
    if (isAuthority() && mTeam != 0)
        control(0);
}

bool ControlPoint::initNetworkableComp() {
    // False here means that the template has no networkable info, which is not an error and is not
    // reported.
    if (getPointTemplate()->getNetworkableInfo().empty())
        return false;
    if (!setNetworkableComp(this, CID_ControlPointNetworkable)) {
        debugError() << "Failed to create ControlPointNetworkable";
        return false;
    }
    return true;
}

const ControlPointTemplate* ControlPoint::getPointTemplate() const {
    return static_cast<const ControlPointTemplate*>(getTemplate());
}

const ControlPointSettings& ControlPoint::pointSettings() const { return getPointTemplate()->controlPointSettings(); }

float ControlPoint::getRadius() const { return pointSettings().radius; }

unsigned int ControlPoint::getAreaValueTeam1() const { return mEnabled ? pointSettings().areaValueTeam1 : 0; }

unsigned int ControlPoint::getAreaValueTeam2() const { return mEnabled ? pointSettings().areaValueTeam2 : 0; }

void ControlPoint::setTeam(unsigned int team) {
    if (pointSettings().unableToChangeTeam)
        return;
    // An owner of -1 is one a client has not yet learned, so the first team it receives is not
    // announced as a change. The announcement needs the old team and therefore comes before the
    // assignment.
    if (gamePlaying() && mTeam != -1 && gw::gamePlayPage)
        gw::gamePlayPage->controlPointChange(mTeam, static_cast<int>(team), mIndex);
    mTeam = static_cast<int>(team);
    setTeamGeometry();
}

void ControlPoint::setTeamGeometry() {
    IObject* child = getChild();
    IAnimatedBundle* shown = asAnimatedBundle(child);
    if (!shown)
        return;
    const auto& geometries = pointSettings().teamGeometry;
    // The map need not have an entry for each team; one without an entry gets an empty geometry
    // name.
    auto found = geometries.find(mTeam);
    shown->setGeometry(found == geometries.end() ? std::string() : found->second);
}

void ControlPoint::reset() {
    mCaptureStep.restart();
    restartTimers();
    mTeam = pointSettings().team;
    mGettingTeam = 0;
    setTeamGeometry();
    if (mTeam == 0) {
        mState = Lost;
        // The flag is first set to the opposite of what is wanted, because CPDisable and CPEnable
        // skip the spawns when it already matches. Without this, a point that was enabled for team
        // 2 and is reset to team 1 would leave its spawn groups with team 2.
        mEnabled = true;
        CPDisable();
    } else {
        mState = Controlled;
        mEnabled = false;
        CPEnable();
    }
}

int ControlPoint::spawnGroupIdOf(IObject* object) {
    const IObjectTemplate* t = object ? object->getTemplate() : nullptr;
    return t && t->getClassID() == CID_ControlPointTemplate
               ? static_cast<const ControlPointTemplate*>(t)->controlPointSettings().spawnGroupId
               : -1;
}

void ControlPoint::CPEnable() {
    if (mEnabled) {
        CPEnabled();
        return;
    }
    mEnabled = true;
    const int first = pointSettings().spawnGroupId;
    const int second = pointSettings().secondSpawnGroupId;
    if (first != -1) {
        // With groups 5 and 7, team 1 gets group 5 and team 2 gets group 7; without a second
        // group, the owner gets group 5 whichever team it is. The second group is not looked at
        // when the first is -1.
        if (second == -1 || mTeam == 1)
            setSpawnGroupTeam(first, mTeam);
        else if (mTeam == 2)
            setSpawnGroupTeam(second, mTeam);
    }
    switchObjectSpawners(true);
}

void ControlPoint::CPDisable() {
    if (!mEnabled) {
        CPDisabled();
        return;
    }
    mEnabled = false;
    // Both groups go back to team 0, whichever of them the owner held.
    for (int group : {pointSettings().spawnGroupId, pointSettings().secondSpawnGroupId})
        if (group != -1)
            setSpawnGroupTeam(group, 0);
    switchObjectSpawners(false);
}

void ControlPoint::setSpawnGroupTeam(int group, int team) {
    if (gw::IGWSpawnPointManager* manager = gw::getGWSpawnPointManager())
        manager->setSpawnGroupTeam(group, team);
}

void ControlPoint::switchObjectSpawners(bool active) {
    gw::IGWSpawnPointManager* manager = gw::getGWSpawnPointManager();
    const int id = pointSettings().objectSpawnerId;
    // Without a manager, a spawner id or a list for that id there is nothing to switch.
    gw::ObjectSpawnerList* spawners = manager && id != -1 ? manager->getObjectSpawner(id) : nullptr;
    if (!spawners)
        return;
    for (IObject* object : *spawners) {
        if (IObjectSpawner* spawner = asObjectSpawner(object)) {
            // The team is set before the switch, so a spawner being activated already has the
            // owner's team.
            spawner->setTeam(mTeam);
            spawner->setActive(active);
        }
    }
}

}  // namespace quor::tal2::world
