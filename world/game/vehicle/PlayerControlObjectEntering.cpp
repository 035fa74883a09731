// Entering and leaving a position: the occupant's soldier goes into the position's seat or hides inside
// it, leaves normal physics and the bots' grid, and gives the vehicle its team; leaving puts it back out
// at the exit placement.
#include "core/Debug.h"
#include "game/ai/api/IAIObject.h"
#include "game/api/IArmor.h"
#include "game/api/IGWPlayer.h"
#include "geom/api/ITerrain.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IFireArms.h"
#include "world/api/ILodObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayer.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/ISeatObject.h"
#include "world/api/ISoldierSeat.h"
#include "world/api/ISpawnPointManager.h"
#include "world/api/ObjectKindCast.h"
#include "world/api/WorldPref.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"
#include "world/object/SoldierPhysics.h"
#include "world/physics/VehiclePartIds.h"
#include "world/template/RotationalBundle.h"

namespace quor::tal2::world {

namespace {

// setOccupantRiding adds and removes this same value, so entering and leaving must keep sharing
// it; otherwise a soldier would stay in a group after getting out.
constexpr unsigned int kRidingGroups = 3;
constexpr float kExitTestRaise = 0.5f;

IResponsePhysics* responseOf(IObject* object) {
    return static_cast<IResponsePhysics*>(object->queryComponent(IID_IResponsePhysics, IID_IResponsePhysics));
}

void setChildrenRiding(ICompositeObject* object, bool riding) {
    for (ICompositeObject* child = object->getChild(); child; child = child->getSibling()) {
        auto* part = dynamic_cast<IPlayerObject*>(child);
        if (riding)
            disablePhysicsOnSoldier(part);
        else
            reenablePhysicsOnSoldier(part);
    }
}

// The player's game team; 0 for a player that is not the game's.
int teamOf(IPlayer* player) {
    gw::IGWPlayer* gwPlayer = gw::getGWPlayer(player);
    return gwPlayer ? gwPlayer->getTeam() : 0;
}

}  // namespace

// One switch for both directions: enter passes true once the player has been accepted, exit passes
// false once the soldier is placed outside. A missing physics node or response component is
// skipped, and the soldier's direct children follow the same state.
void setOccupantRiding(ICompositeObject* occupant, bool riding) {
    if (IPhysicsNode* node = getPhysicsNodeComp(occupant))
        node->setHasSeparatePhysicsUpdate(riding);
    if (IResponsePhysics* response = responseOf(occupant)) {
        if (riding)
            response->addToCollisionGroup(kRidingGroups);
        else
            response->removeFromCollisionGroup(kRidingGroups);
    }
    setChildrenRiding(occupant, riding);
}

// Chooses what may block the way out. The vehicle's own tree, found by its root, and soldiers do
// not count; anything else needs every bit of kFlags, so an object with only some of them is
// ignored.
bool PCOPredicator::predicate(IObject* object) {
    if (getRootParent(static_cast<const IObject*>(object)) == mRoot)
        return false;
    if (hasTemplateClass(object, CID_GWSoldierTemplate))
        return false;
    return (object->getFlags() & kFlags) == kFlags;
}

// Turns a point in the position's own axes into a world placement. Vectors are rows here: the
// translation sits in row 3, and local stands first in the product so that the exit rotation and
// offset apply before the position's own transformation.
Mat4 PlayerControlObject::exitTransformation(const Vec3& localPoint) {
    const PlayerControlObjectTemplate* t = getPcoTemplate();
    Mat4 local;
    local.setIdentity();
    const Vec3 rotation = t ? t->mSoldierExitRotation : Vec3(0, 0, 0);
    yaw(local, rotation.x);
    pitch(local, rotation.y);
    roll(local, rotation.z);
    local(3, 0) = localPoint.x;
    local(3, 1) = localPoint.y;
    local(3, 2) = localPoint.z;
    Mat4 world;
    world.mult(local, getAbsoluteTransformation());
    return world;
}

// Null means there is no seat, and this answer selects the way of hiding. hideOccupant and
// releaseOccupant must be given the same answer, or the soldier would be taken out by another way
// than it went in.
ISeatObject* PlayerControlObject::seatBelow() {
    ICompositeObject* found = findFirstChildOfCID(this, CID_SeatObjectTemplate, CID_PlayerControlObjectTemplate);
    return found ? static_cast<ISeatObject*>(found->queryInterface(IID_ISeatObject)) : nullptr;
}

// Entering sets 1 and leaving sets 0, both only for a player that is not remote. A position
// without such a selector is left alone.
void PlayerControlObject::setLodCompareValue(float value) {
    ILodObject* lod = findChildOfLodSelectorCID(this, CID_LodObjectTemplate, CID_DistCompareLodSelector,
        CID_PlayerControlObjectTemplate);
    if (ILodSelector* selector = lod ? lod->getLodSelector() : nullptr)
        selector->setLodSelectorCompareValue(value);
}

void PlayerControlObject::setSonarUpdates(bool on) {
    if (ICompositeObject* sonar = findFirstChildOfCID(this, CID_SonarObjectTemplate, CID_PlayerControlObjectTemplate))
        sonar->updateFlags(on ? OFHasUpdate : 0u, on ? 0u : OFHasUpdate);
}

void PlayerControlObject::switchSpawnPoints(bool on) {
    const PlayerControlObjectTemplate* t = getPcoTemplate();
    if (!t || !t->mDisableSpawnPointsOnEnter)
        return;
    // init fills this list only on an object without a parent, so on a nested position the loop
    // finds nothing from there to switch.
    for (IObject* object : mSpawnPoints)
        if (auto* point = static_cast<ISpawnPoint*>(object->queryInterface(IID_ISpawnPoint)))
            point->setActive(on);
}

// Taking the soldier into the seat or the position's children, and back out.
void PlayerControlObject::hideOccupant(ISeatObject* seat, IPlayer* player) {
    if (seat) {
        seat->enter(player);
        return;
    }
    ICompositeObject* occupant = getCompositeObject(mOccupingObject);
    if (!occupant)
        return;
    // As a child the soldier moves along with the vehicle. releaseOccupant undoes the same two
    // things, the parent link and OFIsDisabled.
    addChild(occupant);
    if (ISoldierSeat* soldier = objectOfKind<ISoldierSeat>(occupant, CID_GWSoldierTemplate))
        soldier->setUseSeat(0, std::string(), std::string());
    occupant->updateFlags(OFIsDisabled, 0);
}

void PlayerControlObject::releaseOccupant(ISeatObject* seat) {
    if (seat) {
        seat->exit();
        return;
    }
    if (ICompositeObject* occupant = getCompositeObject(mOccupingObject)) {
        removeChild(occupant);
        occupant->updateFlags(0, OFIsDisabled);
    }
}

void PlayerControlObject::enter(IPlayer* player, bool fake) {
    // A fake entry gets through on an occupied position. It is the counterpart of exit(true),
    // which leaves mOccupied set and so keeps normal entries out.
    if (!player || (mOccupied && !fake))
        return;
    mOccupingPlayer = player;
    // Taken before setVehicle makes this position the player's vehicle; afterwards the soldier
    // could not be found this way.
    mOccupingObject = player->getVehicle();
    const PlayerControlObjectTemplate* t = getPcoTemplate();
    // Row 2 of the root's matrix is its z axis: with an unscaled root and mForwardMod 5 the
    // vehicle gets a speed of 5 along it. The default of -1, like 0, leaves the speed alone.
    if (t && t->mForwardMod > 0.0f && mPhysicsNode) {
        const Mat4& root = getRootParent(static_cast<const IObject*>(this))->getAbsoluteTransformation();
        mPhysicsNode->setPositionalSpeed(Vec3(root(2, 0), root(2, 1), root(2, 2)) * t->mForwardMod);
    }
    ISeatObject* seat = seatBelow();
    hideOccupant(seat, player);
    if (!player->getIsRemote())
        setLodCompareValue(1.0f);
    setSonarUpdates(true);
    // The soldier is already hidden when the player is asked to switch, so the refusal branch has
    // to take it out again. mOccupied and the riding state are set only after acceptance and need
    // no undoing there.
    if (!player->setVehicle(this, mPcoId)) {
        // Refused: nothing of the entry stays behind.
        if (seat) {
            seat->exit();
            if (ISoldierSeat* soldier = objectOfKind<ISoldierSeat>(mOccupingObject, CID_GWSoldierTemplate))
                soldier->setUseSeat(0, std::string(), std::string());
        } else {
            releaseOccupant(nullptr);
        }
        if (!player->getIsRemote())
            setLodCompareValue(0.0f);
        setSonarUpdates(false);
        mOccupingPlayer = nullptr;
        mOccupingObject = nullptr;
        return;
    }
    mOccupied = true;
    if (ICompositeObject* occupant = getCompositeObject(mOccupingObject))
        setOccupantRiding(occupant, true);
    IObject* root = getRootParent(static_cast<const IObject*>(this));
    if (gw::ai::IAIObject* ai = root ? root->mAIObject.get() : nullptr) {
        // Side and team go on the root, so taking a nested position marks the whole vehicle.
        ai->setSide(teamOf(player));
        if (mPhysicsNode && mPhysicsNode->isSleeping())
            mPhysicsNode->setIsAwake();
    }
    if (gw::ai::IAIObject* ai = mOccupingObject ? mOccupingObject->mAIObject.get() : nullptr)
        ai->removeFromGrid();
    IPlayerControlObject* rootPosition =
        root ? static_cast<IPlayerControlObject*>(root->queryInterface(IID_IPlayerControlObject)) : nullptr;
    if (rootPosition)
        rootPosition->setTeam(teamOf(player));
    else
        debugError() << "rootObject is not a pco!!!";
    switchSpawnPoints(false);
    for (IObject* weapon : mWeapons)
        if (IFireArms* fireArms = getFireArms(weapon))
            fireArms->setFakeFire(false);
}

bool PlayerControlObject::isAllowedToExit() {
    const PlayerControlObjectTemplate* t = getPcoTemplate();
    if (!t)
        return true;
    const Vec3 raised = t->mSoldierExitPosition + Vec3(0, kExitTestRaise, 0);
    const Mat4 exitPlace = exitTransformation(raised);
    const Pos3 here = getAbsolutePosition();
    // The water is measured at the position's own x and z, but compared with the height of the
    // raised exit point. In an upright vehicle with water at 10, an exit point at 9.4 is tested as
    // 9.9 and refused, while one at 9.6 is tested as 10.1 and passes.
    if (t->mSubPos && geom::terrainBase && geom::terrainBase->getWaterLevel(here.x, here.z) > exitPlace(3, 1))
        return false;
    if (!t->mHasRestrictedExit)
        return true;
    if (!lineBlocked(exitPlace))
        return true;
    // The second test goes where the soldier would be put: the mirrored point (stored as the alternative,
    // already raised), or the template's alternative raised like the first test.
    const Vec3 mirrored(-t->mSoldierExitPosition.x, t->mSoldierExitPosition.y + kExitTestRaise,
        t->mSoldierExitPosition.z);
    // Kept on the object because exit places the soldier from this same field. An exit position of
    // (2, 1, 0) is stored as (-2, 1.5, 0), with the raise included.
    if (mAltSoldierExitPosition == Vec3(0, 0, 0))
        mAltSoldierExitPosition = mirrored;
    const bool fromTemplate = !(t->mAltSoldierExitPosition == Vec3(0, 0, 0));
    const Vec3 second = fromTemplate ? mAltSoldierExitPosition + Vec3(0, kExitTestRaise, 0) : mAltSoldierExitPosition;
    if (lineBlocked(exitTransformation(second)))
        return false;
    // exit reads this flag to choose the alternative point and then clears it, so the choice
    // serves one exit.
    mUseAltExit = true;
    return true;
}

// Tests the straight line from the position to the exit point; the ray carries the full distance
// and is not a unit direction. Only the yes or no is used, and without an object manager nothing
// counts as blocking.
bool PlayerControlObject::lineBlocked(const Mat4& exitPlace) {
    if (!objectManager)
        return false;
    const Pos3 start = getAbsolutePosition();
    const Vec3 ray(exitPlace(3, 0) - start.x, exitPlace(3, 1) - start.y, exitPlace(3, 2) - start.z);
    PCOPredicator filter(getRootParent(static_cast<const IObject*>(this)));
    IObject* hit = nullptr;
    Vec3 point, normal;
    int unused = 0;
    return objectManager->intersectLine(hit, point, normal, unused, start, ray, &filter);
}

}  // namespace quor::tal2::world
