/*
 * Puts one flag into the world and runs the rules that hold while it rests here. Each update first
 * tries the spawn if that is still due, then, with the flag at base, looks for captures and after
 * them for a thief. The at-base mark is shared with the flag: its pickup clears the mark and
 * reSpawnFlag sets it, so base and flag take turns at running the rules.
 */
#include "world/game/flag/FlagBase.h"

#include "core/Debug.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "world/api/IAuthority.h"
#include "world/api/IItemContainer.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/game/flag/Flag.h"
#include "world/game/flag/FlagPlayers.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectTransform.h"

namespace quor::tal2::world {

// Checked when compiling: a member added to either class that takes it past the pool's block size
// stops the build.
static_assert(sizeof(FlagBase) <= kObjectBlockSize, "a flag base must fit a block of the object pool");
static_assert(sizeof(Flag) <= kObjectBlockSize, "a flag must fit a block of the object pool");

namespace {

// The carrier's slot for flags.
constexpr int kFlagSlot = 7;

}  // namespace

FlagBase::FlagBase(const FlagBaseTemplate* objectTemplate) : SimpleObject(objectTemplate) {
    updateFlags(OFHasUpdate, 0);
}

const FlagBaseTemplate* FlagBase::getFlagBaseTemplate() const {
    return static_cast<const FlagBaseTemplate*>(mTemplate.get());
}

void FlagBase::handleUpdate(float, unsigned int flags) {
    if (flags & kStopItemUpdates)
        return;
    // Without a game the attempt is put off, not used up, so a base updated early still gets its
    // flag later.
    if (!mSpawnTried && isAuthority() && gw::game)
        spawnFlag();
    if (!mFlagAtBase)
        return;
    // Captures come before the theft, so a carrier who arrives in the same update as a thief still
    // finds the flag at base.
    captureWithCarriers();
    stealFlag();
}

void FlagBase::spawnFlag() {
    // Set before anything can fail: a bad template name is reported once and not tried again at
    // each update.
    mSpawnTried = true;
    const FlagBaseSettings& s = getFlagBaseTemplate()->flagBaseSettings();
    IObjectTemplate* flagTemplate =
        objectTemplateManager ? objectTemplateManager->getTemplate(s.flagTemplate) : nullptr;
    if (!flagTemplate || flagTemplate->getClassID() != CID_FlagTemplate) {
        debugError() << "Unable to create FLAG!";
        return;
    }
    // The offset is added along the world's axes, so the base's own rotation does not turn it: a
    // base at (100, 20, 50) with offset (0, 2, 0) gives (100, 22, 50).
    IObject* spawned = gw::game->spawnObject(flagTemplate, getAbsolutePosition() + s.flagPosition, s.flagRotation);
    mFlag = dynamic_cast<Flag*>(spawned);
    if (!mFlag) {
        debugError() << "Unable to create FLAG!";
        return;
    }
    mFlag->setFlagBase(this);
    // Takes hold only if the flag's template allows a team change; otherwise the flag keeps its
    // template's team.
    mFlag->setTeam(s.team);
}

void FlagBase::captureWithCarriers() {
    if (!playerManager || !gw::game)
        return;
    const FlagBaseSettings& s = getFlagBaseTemplate()->flagBaseSettings();
    for (IPlayer* player : playerManager->getPlayers()) {
        gw::IGWPlayer* gwPlayer = gw::getGWPlayer(player);
        if (!gwPlayer || gwPlayer->getTeam() != s.team || !gwPlayer->getCarriesFlag() ||
            !footSoldierWithin(player, getAbsolutePosition(), s.radius))
            continue;
        // Not null here, since footSoldierWithin is true only for a player with a soldier.
        IObject* soldier = player->getVehicle();
        auto* slots = static_cast<IItemContainerObject*>(soldier->queryInterface(IID_IItemContainerObject));
        auto* carried = slots ? dynamic_cast<IPlayerObject*>(slots->getItem(kFlagSlot)) : nullptr;
        gw::game->handleDrop(carried, player, dynamic_cast<IPlayerObject*>(soldier), true);
    }
}

void FlagBase::stealFlag() {
    if (!mFlag || !gw::game)
        return;
    const int team = getFlagBaseTemplate()->flagBaseSettings().team;
    if (IPlayer* thief = nearestFootSoldier(getAbsolutePosition(), getFlagBaseTemplate()->flagBaseSettings().radius,
            [team](gw::IGWPlayer& p) { return p.getTeam() != team; }))
        gw::game->handlePickup(mFlag, thief, dynamic_cast<IPlayerObject*>(thief->getVehicle()), true);
}

void FlagBase::reSpawnFlag() {
    mFlagAtBase = true;
    placeFlag();
}

void FlagBase::setAbsolutePosition(const Pos3& position) {
    // The base must move first, because placeFlag reads its new position. A flag that is away is
    // left where it is.
    SimpleObject::setAbsolutePosition(position);
    if (mFlag && mFlagAtBase)
        placeFlag();
}

void FlagBase::placeFlag() {
    if (!mFlag)
        return;
    const FlagBaseSettings& s = getFlagBaseTemplate()->flagBaseSettings();
    mFlag->setAbsolutePosition(getAbsolutePosition() + s.flagPosition);
    // Read after the move above; a matrix taken earlier would carry the old position back when it
    // is written.
    Mat4 m = getTransformation(mFlag);
    setRotation(m, s.flagRotation);
    setTransformation(mFlag, m);
}

}  // namespace quor::tal2::world
