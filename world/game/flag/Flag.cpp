/*
 * Runs a flag's life away from its base. A pickup clears the base's at-base mark, which lets
 * handleUpdate work here and stops the base's own rules; reSpawn sets the mark again and turns
 * that round. The respawn timer is kept full while the flag has a parent and runs down only while
 * it lies free. Touches go through gw::game, not straight to handlePickup.
 */
#include "world/game/flag/Flag.h"

#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IScoreManager.h"
#include "geom/api/ITerrain.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/flag/FlagBase.h"
#include "world/game/flag/FlagPlayers.h"

namespace quor::tal2::world {

namespace {

// A dropped flag stands this high above the ground.
constexpr float kFlagHeightAboveGround = 1.5f;

bool playerAlive(IPlayer* player) {
    gw::IGWPlayer* gwPlayer = gw::getGWPlayer(player);
    return gwPlayer && gwPlayer->getIsAlive();
}

}  // namespace

Flag::Flag(const FlagTemplate* objectTemplate)
    : Item(objectTemplate), mRespawnTimer(objectTemplate->flagSettings().timeToReSpawn) {
    // Needed whatever the yaw speed: Item asks for updates only when it spins, but the timer and
    // the touches depend on them too.
    updateFlags(OFHasUpdate | OFIsDynamic, 0);
}

const FlagTemplate* Flag::getFlagTemplate() const { return static_cast<const FlagTemplate*>(mTemplate.get()); }

void Flag::init() {
    Item::init();
    if (objectManager)
        objectManager->addFlag(this);
}

void Flag::handleUpdate(float timeStep, unsigned int flags) {
    if ((flags & kStopItemUpdates) || !mFlagBase || mFlagBase->isFlagAtBase())
        return;
    Item::handleUpdate(timeStep, flags);
    const FlagSettings& s = getFlagTemplate()->flagSettings();
    if (getParent()) {
        // Refilled while carried, so the time on the ground counts from the drop. With a time of
        // 10 and steps of 0.5, the 20th free update leaves exactly 0 and the 21st sends the flag
        // home.
        mRespawnTimer = s.timeToReSpawn;
        return;
    }
    mRespawnTimer -= timeStep;
    if (mRespawnTimer < 0.0f) {
        reSpawn();
        return;
    }
    const Pos3 place = getAbsolutePosition();
    const int team = getTeam();
    // The flag's own team is asked first, so a defender in reach wins over an enemy who stands
    // nearer.
    if (IPlayer* defender = nearestFootSoldier(place, s.radius,
            [team](gw::IGWPlayer& p) { return p.getIsAlive() && p.getTeam() == team; })) {
        reSpawn();
        scoreFlagEvent(defender, SMDefence);
        return;
    }
    if (IPlayer* thief = nearestFootSoldier(place, s.radius,
            [team](gw::IGWPlayer& p) { return p.getIsAlive() && p.getTeam() != team; }))
        if (gw::game)
            gw::game->handlePickup(this, thief, dynamic_cast<IPlayerObject*>(thief->getVehicle()), true);
}

void Flag::handlePickup(IPlayer* player, IPlayerObject* carrier) {
    if (!playerAlive(player))
        return;
    Item::handlePickup(player, carrier);
    if (mFlagBase)
        mFlagBase->setFlagAtBase(false);
    // The playerAlive test above has already ruled out a null here.
    gw::getGWPlayer(player)->setCarriesFlag(true);
    scoreFlagEvent(player, SMAttack);
}

void Flag::handleDrop(IPlayer* player, IPlayerObject* carrier) {
    Item::handleDrop(player, carrier);
    gw::IGWPlayer* gwPlayer = gw::getGWPlayer(player);
    if (gwPlayer)
        gwPlayer->setCarriesFlag(false);
    enable();
    if (gwPlayer && gwPlayer->getIsAlive()) {
        scoreFlagEvent(player, SMFlagCapture);
        reSpawn();
        return;
    }
    if (IObject* fallen = player ? player->getVehicle() : nullptr)
        layDownAt(fallen);
}

void Flag::layDownAt(IObject* object) {
    const Pos3 at = object->getAbsolutePosition();
    Vec3 normal(0, 1, 0);
    // The height is the terrain's, not the object's: ground at 20 puts the flag at 21.5, and
    // without a terrain it stands upright at 1.5.
    const float height = geom::terrainBase ? geom::terrainBase->getHeightAndNormal(at.x, at.z, normal) : 0.0f;
    setAbsoluteTransformation(
        laidOnGround(object->getAbsoluteTransformation(), normal, Vec3(at.x, height + kFlagHeightAboveGround, at.z)));
}

void Flag::reSpawn() {
    if (mFlagBase)
        mFlagBase->reSpawnFlag();
    mRespawnTimer = getFlagTemplate()->flagSettings().timeToReSpawn;
    enable();
}

}  // namespace quor::tal2::world
