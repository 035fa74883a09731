// Leaving a position: with the soldier (put out at the exit placement, back in normal physics, the player
// handed back to it), or only the player's control (a dead occupant stays inside).
#include "game/ai/api/IAIObject.h"
#include "game/api/IArmor.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IAuthority.h"
#include "world/api/IPlayer.h"
#include "world/api/ISeatObject.h"
#include "world/api/ISoldierSeat.h"
#include "world/api/ObjectKindCast.h"
#include "world/api/WorldPref.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/object/ObjectTree.h"
#include "world/physics/VehiclePartIds.h"
#include "world/template/RotationalBundle.h"

namespace quor::tal2::world {

namespace {

constexpr float kDestroyDamage = 1.0e10f;

}  // namespace

// enter sets the team on the root, so it is cleared there as well. Nothing happens when the root
// is not a position.
void PlayerControlObject::clearRootTeam() {
    if (IPlayerControlObject* root = asPosition(getRootParent(static_cast<const IObject*>(this))))
        root->clearTeam();
}

void PlayerControlObject::resetFloatingBundles() {
    const PlayerControlObjectTemplate* t = getPcoTemplate();
    if (!t || !t->mSubPos || !isAuthority())
        return;
    // Only direct children are looked at, and only in a submarine position on the side that has
    // authority.
    for (ICompositeObject* child = getChild(); child; child = child->getSibling())
        if (hasTemplateClass(child, CID_FloatingBundleTemplate))
            if (auto* bundle = dynamic_cast<RotationalBundle*>(child))
                bundle->mRotation = Vec3(0, 0, 0);
}

void PlayerControlObject::exit(bool fake) {
    IPlayer* player = mOccupingPlayer;
    IPlayerControlObject* soldierPosition = asPosition(mOccupingObject);
    // The soldier is a position of its own, so the player can be handed back to it under its
    // position id. Its enter follows further down, once the soldier is outside and placed.
    if (player && mOccupingObject && soldierPosition)
        player->setVehicle(mOccupingObject, soldierPosition->getPcoId());
    releaseOccupant(seatBelow());
    if (player && !player->getIsRemote())
        setLodCompareValue(0.0f);
    setSonarUpdates(false);

    const PlayerControlObjectTemplate* t = getPcoTemplate();
    // The flag is copied before it is cleared, so a choice made by isAllowedToExit lasts for one
    // exit. A mirrored point is used as stored, with its raise. Without a template the soldier
    // comes out at the position's origin.
    const bool alternative = t && t->mHasRestrictedExit && mUseAltExit;
    mUseAltExit = false;
    Mat4 exitPlace =
        exitTransformation(alternative ? mAltSoldierExitPosition : (t ? t->mSoldierExitPosition : Vec3(0, 0, 0)));
    // With translations in row 3, the last column of a placement has to be 0, 0, 0, 1; it is set
    // outright so that no rounding from the product remains.
    exitPlace(0, 3) = 0.0f;
    exitPlace(1, 3) = 0.0f;
    exitPlace(2, 3) = 0.0f;
    exitPlace(3, 3) = 1.0f;

    if (ICompositeObject* occupant = getCompositeObject(mOccupingObject)) {
        // The soldier is placed before normal physics and the bots' grid take it back, so both
        // start from the exit point and not from the place inside.
        occupant->setAbsoluteTransformation(exitPlace);
        setOccupantRiding(occupant, false);
        IObject* occupantRoot = getRootParent(static_cast<const IObject*>(occupant));
        if (gw::ai::IAIObject* ai = occupantRoot ? occupantRoot->mAIObject.get() : nullptr)
            ai->reInsertInGrid();
    }
    if (player)
        clearRootTeam();
    if (player) {
        mLastOccupidePlayer = player->getId();
        mLastOccupideTime = WorldPref::mWorldTime;
        if (soldierPosition)
            soldierPosition->enter(player, false);
        if (!fake)
            mOccupingPlayer = nullptr;
    }
    if (ISoldierSeat* soldier = objectOfKind<ISoldierSeat>(mOccupingObject, CID_GWSoldierTemplate)) {
        soldier->setExitedFromVehicle(getRootParent(static_cast<const IObject*>(this)));
        if (IArmor* armour = armourAbove(mOccupingObject))
            armour->setLastCollisionHeight(exitPlace(3, 1));
    }
    mOccupingObject = nullptr;
    // After a fake exit the position stays occupied and keeps its player, so only another fake
    // entry gets through.
    mOccupied = fake;
    switchSpawnPoints(true);
    resetFloatingBundles();
    // Comes last, when the soldier is out and the position's state is settled, so the damage meets
    // a vehicle this occupant has already left.
    if (t && t->mDestroyOnExit)
        if (authority)
            authority->giveDamage(this, kDestroyDamage, Pos3(0, 0, 0));
}

// Takes away only the player's control: mOccupingObject is kept and returned, and the soldier is
// neither moved nor released. Without a player nothing changes.
IObject* PlayerControlObject::exitPlayer() {
    IPlayer* player = mOccupingPlayer;
    if (!player)
        return mOccupingObject;
    if (!player->getIsRemote())
        setLodCompareValue(0.0f);
    // The soldier is a position too and gives up the player first, through its own exitPlayer.
    if (IPlayerControlObject* soldierPosition = asPosition(mOccupingObject))
        soldierPosition->exitPlayer();
    mLastOccupidePlayer = player->getId();
    mLastOccupideTime = WorldPref::mWorldTime;
    mOccupingPlayer = nullptr;
    mOccupied = false;
    clearRootTeam();
    if (mOccupingObject)
        mOccupingObject->setUpdateFrequencyType(UpdateFreqencyType{0});
    switchSpawnPoints(true);
    resetFloatingBundles();
    return mOccupingObject;
}

}  // namespace quor::tal2::world
