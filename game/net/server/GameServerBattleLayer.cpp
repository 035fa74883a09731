// The one-line definitions of the battlefield's share of the game server's interface.
#include "game/net/server/GameServerBattleLayer.h"

#include "game/api/IGWSpawnPointManager.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IObjectTemplateManager.h"

namespace quor::gw {

using namespace quor::tal2;

// The part does not look the player up itself: the id is resolved here, and the server passes
// itself as the host through which the part calls back. The other forwards that pass *this work
// the same way.
bool GameServerBattleLayer::killPlayer(int id) { return ServerDeaths::killIfThere(*this, asGWPlayer(getPlayer(id))); }
// The Game:: prefix is needed: without it the call would pick this same override and recurse
// without end. Spawning by id takes the base's path, while spawning by pointer gathers the spawn
// rules below.
bool GameServerBattleLayer::spawnPlayer(int id) { return Game::spawnPlayer(id); }
bool GameServerBattleLayer::spawnPlayer(GWPlayer* player) {
    // The rules are gathered anew for each spawn, so a changed kick limit, skin or kit setting
    // counts from the next spawn on.
    return ServerPlayerSpawns::spawn(*this, spawnRules(player), player);
}
bool GameServerBattleLayer::reSpawnPlayer(GWPlayer* player) { return ServerPlayerSpawns::reSpawn(*this, player); }
bool GameServerBattleLayer::suicide(int id) { return ServerDeaths::suicide(*this, id, asGWPlayer(getPlayer(id))); }
Vec3 GameServerBattleLayer::spawnOrientation(const Mat4& transformation) {
    return ServerPlayerSpawns::spawnOrientation(transformation);
}
float GameServerBattleLayer::respawnDelay(const GameServerRoundSettings& round, float waveCountdown,
    float penaltyFactor, int pendingTeamKills) {
    // The result rests on the arguments and not on this server's state, so the caller must supply
    // the current wave countdown and penalties.
    return ServerDeaths::respawnDelay(round, waveCountdown, penaltyFactor, pendingTeamKills);
}
void GameServerBattleLayer::addPendingDestroy(GWPlayer* player) { mDeaths.addPendingDestroy(player); }

IObject* GameServerBattleLayer::createObjectOnAllClients(const IObjectTemplate* objectTemplate, const Pos3& position,
    const Vec3& rotation, bool joinedOnly, int networkId) {
    // The connections are passed in with each call; the part is used through static functions and
    // holds no list of its own here.
    return ServerObjects::create(getConnections(), objectTemplate, position, rotation, joinedOnly, networkId);
}
IObject* GameServerBattleLayer::createObjectOnAllClients(const std::string& templateName, const Pos3& position,
    const Vec3& rotation) {
    // Without a template manager a null template goes down the same path as a found one. The last
    // two arguments choose joined clients only and a new network id.
    return createObjectOnAllClients(world::objectTemplateManager
                                        ? world::objectTemplateManager->getTemplate(templateName)
                                        : nullptr,
        position, rotation, true, 0);
}
IObject* GameServerBattleLayer::spawnObject(const IObjectTemplate* objectTemplate, const Pos3& position,
    const Vec3& rotation) {
    return createObjectOnAllClients(objectTemplate, position, rotation, true, 0);
}
bool GameServerBattleLayer::spawnObject(const std::string& templateName) {
    Mat4 camera;
    // When localCamera fails, the && stops before the matrix is read and nothing is spawned.
    return ServerPlayerSpawns::localCamera(camera) &&
           Game::spawnObject(templateName, Pos3(camera.at(3)), spawnOrientation(camera));
}
std::vector<unsigned int>& GameServerBattleLayer::spawnMultipleObjects(const IObjectTemplate* objectTemplate,
    int count) {
    // The base is called with nothing to spawn just to obtain its list, which createMany then
    // fills with the ids.
    std::vector<unsigned int>& listed = Game::spawnMultipleObjects(nullptr, 0);
    ServerObjects::createMany(getConnections(), listed, objectTemplate, count);
    return listed;
}
bool GameServerBattleLayer::destroyObjectOnAllClients(IObject* object) {
    // Destroying by pointer and by network id both end here, so a change to how clients are told
    // belongs in this path.
    return ServerObjects::destroy(*this, getConnections(), object);
}
// The result is dropped, so a caller who must know whether the object was still there should use
// destroyObjectOnAllClients.
void GameServerBattleLayer::destroyObject(IObject* object) { destroyObjectOnAllClients(object); }
bool GameServerBattleLayer::destroyObject(unsigned short networkId) {
    IObject* object = ServerObjects::withNetworkId(networkId);
    // An id that matches no object gives false before any destroy is tried; otherwise the answer
    // is that of the destroy itself.
    return object && destroyObjectOnAllClients(object);
}

void GameServerBattleLayer::giveDamage(IObject* target, float damage, int attacker, int attackerTeam, int weapon,
    const Pos3& position, int killDetail, bool kickBackAllowed, bool canTeamKill) {
    // This entry has no splash argument. Code that must state whether damage is splash uses
    // _giveDamage, which goes to a separate method of the same part.
    mCombat.giveDamage(combatScene(), target, damage, attacker, attackerTeam, weapon, position, killDetail,
        kickBackAllowed, canTeamKill);
}
float GameServerBattleLayer::calcDamage(IObject* target, float damage, int attackerTeam, bool splash) {
    return ServerCombat::calcDamage(mSettings, target, damage, attackerTeam, splash);
}
int GameServerBattleLayer::hitSector(const Mat4& target, const Pos3& from) {
    return ServerCombat::hitSector(target, from);
}
int GameServerBattleLayer::hitStrength(float damage, float maxHitPoints) {
    return ServerCombat::hitStrength(damage, maxHitPoints);
}
// Entries go into the same mExplosions that handleExplosion uses, and they wait there until
// applyDeferredDamage.
void GameServerBattleLayer::queueDamage(const DeferredDamage& entry) { mExplosions.queueDamage(entry); }
void GameServerBattleLayer::handleCollisionForProjectile(IObject* projectile, IObject* target, const Vec3& velocity,
    const Vec3& normal, const Vec3& offset, int materialA, int materialB) {
    // A projectile's contact also gets mExplosions, which a plain collision below does not, so its
    // part can reach the explosion queue.
    mContacts.handleCollisionForProjectile(combatScene(), mExplosions, projectile, target, velocity, normal, offset,
        materialA, materialB);
}
void GameServerBattleLayer::handleCollision(IObject* first, IObject* second, const Vec3& velocity, const Vec3& normal,
    const Vec3& offset, int materialA, int materialB) {
    mContacts.handleCollision(combatScene(), first, second, velocity, normal, offset, materialA, materialB);
}
void GameServerBattleLayer::handleExplosion(const Pos3& position, float radius, int material, float damage, int shooter,
    world::IArmor* hitComponent, int shooterTeam, int weapon, float force, IObject* projectile, float yMod, bool,
    bool directHitCounted) {
    // The unnamed bool between yMod and directHitCounted is ignored. The two flags are neighbours
    // of the same type, so swapping them in a call compiles without complaint and loses the direct
    // hit flag.
    mExplosions.handleExplosion(combatScene(), position, radius, material, damage, shooter, hitComponent, shooterTeam,
        weapon, force, projectile, yMod, directHitCounted);
}
float GameServerBattleLayer::checkForHitOnSoldier(const Pos3& position, float, IObject* soldier, IObject* projectile) {
    // The unnamed float has no effect on the result; only the position, the soldier and the
    // projectile are passed on.
    return ServerExplosions::checkForHitOnSoldier(position, soldier, projectile);
}
IObject* GameServerBattleLayer::playCollisionEffect(const Pos3& position, const IObjectTemplate* objectTemplate,
    const Vec3& direction, float first, float second) {
    return Game::playCollisionEffect(position, objectTemplate, direction, first, second);
}

bool GameServerBattleLayer::enterVehicle(GWPlayer* player, IPlayerObject* object, bool asDefault, bool fake) {
    return ServerSpawning::enterVehicle(*this, display(), player, object, asDefault, fake);
}
bool GameServerBattleLayer::exitVehicle(GWPlayer* player, bool fake) {
    return ServerSpawning::exitVehicle(*this, display(), player, fake);
}
void GameServerBattleLayer::toggleEntryPoint(GWPlayer* player, bool onSpawn) {
    ServerSpawning::toggleEntryPoint(*this, player, onSpawn);
}
void GameServerBattleLayer::checkPlayerTriggers(GWPlayer* player, const io::PlayerInput& input) {
    ServerTriggers::checkPlayerTriggers(*this, mSettings, player, input);
}
void GameServerBattleLayer::switchSeat(GWPlayer* player, int seatId) {
    ServerTriggers::switchSeat(*this, player, seatId);
}
void GameServerBattleLayer::handlePickup(IPlayerObject* item, world::IPlayer* player, IPlayerObject* holder, bool) {
    // The trailing bool is ignored here, as it is in handleDrop.
    ServerTriggers::handlePickup(*this, item, player, holder);
}
void GameServerBattleLayer::handleDrop(IPlayerObject* item, world::IPlayer* player, IPlayerObject* holder, bool) {
    ServerTriggers::handleDrop(*this, item, player, holder);
}

bool GameServerBattleLayer::simulatePlayersUpdate(float dt) {
    // The pass over the players and the update of a single player take the same input index, so
    // both refer to the same input slot. The physics and collision passes need neither the index
    // nor the host.
    return ServerPlayerTicks::updateAll(*this, mCurrentInputIndex, dt);
}
bool GameServerBattleLayer::simulatePlayerUpdate(GWPlayer* player, float dt) {
    return ServerPlayerTicks::update(*this, player, mCurrentInputIndex, dt);
}
void GameServerBattleLayer::simulatePlayersPhysics(float dt) { ServerPlayerTicks::physicsAll(dt); }
void GameServerBattleLayer::simulatePlayerPhysics(GWPlayer* player, float dt) {
    ServerPlayerTicks::physics(player, dt);
}
void GameServerBattleLayer::simulatePlayersCollisions(float dt) { ServerPlayerTicks::collisionsAll(dt); }
void GameServerBattleLayer::simulatePlayerCollisions(GWPlayer* player, float dt) {
    ServerPlayerTicks::collisions(player, dt);
}

void GameServerBattleLayer::killPlayer(GWPlayer* player, bool noMessage) {
    // The death rules are put together at the moment of the kill, so they carry the play mode and
    // player limit in force then.
    ServerDeaths::kill(*this, deathRules(), player, noMessage);
}
void GameServerBattleLayer::_giveDamage(IObject* target, float damage, int attacker, int attackerTeam, int weapon,
    const Pos3& position, int killDetail, bool splash, bool kickBackAllowed, bool canTeamKill) {
    mCombat._giveDamage(combatScene(), target, damage, attacker, attackerTeam, weapon, position, killDetail, splash,
        kickBackAllowed, canTeamKill);
}
world::ISpawnPoint* GameServerBattleLayer::chooseSpawnPoint(GWPlayer& player, bool ai) {
    return ServerPlayerSpawns::chooseSpawnPoint(getGWSpawnPointManager(), player, ai);
}
// The server passes itself as host, since the damage held back in mExplosions has to be dealt
// through the game. Until this runs, queued damage has not touched its targets.
void GameServerBattleLayer::applyDeferredDamage() { mExplosions.applyDeferredDamage(*this); }
// This works on the players handed to addPendingDestroy; both calls must go to the same mDeaths,
// which keeps them in between.
void GameServerBattleLayer::destroyPendingPlayers() { mDeaths.destroyPendingPlayers(*this); }

ServerCombat::Scene GameServerBattleLayer::combatScene() {
    // The braces fill the scene by position, so this order must follow its declaration. A scene is
    // built for each call and not kept.
    return {*this, mSettings, getConnections(), mutableDebugLines()};
}
ServerDeaths::Rules GameServerBattleLayer::deathRules() {
    return {getGamePlayMode(), getMaxNrOfPlayers(), mSettings, mRound, mServerRound};
}
ServerPlayerSpawns::Rules GameServerBattleLayer::spawnRules(GWPlayer* player) {
    // A null player has no team to ask, so the skin is then an empty string; the check also keeps
    // getTeam from being called through a null pointer. The other rules do not depend on the
    // player.
    return {getGamePlayMode(), mSettings.nrOfTKToKick, getSpawnAtCameraPosition(),
        player ? getTeamSkin(player->getTeam()) : std::string(), getKits()};
}

// The call names the community layer outright; unqualified, it would come back to this override
// and never end.
void GameServerBattleLayer::kickPlayer(int id, bool flag) { GameServerCommunityLayer::kickPlayer(id, flag); }

}  // namespace quor::gw
