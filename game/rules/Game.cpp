/*
 * Implements the part of the game that server and client have in common, mostly thin steps that
 * pass a call on to the player, item or level loader concerned. Calls that carry a player id go
 * through getPlayer, and those needing the game's own player type narrow the result with
 * asGWPlayer. Level settings such as kits and the combat area land in mState, which the getters
 * read back. Several virtual operations here only log an error and return a fixed value, so a
 * derived class has to override them before they are used.
 */
#include "game/rules/Game.h"

#include "core/Debug.h"
#include "game/api/ISetup.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IItemObject.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"

#include <cstring>

namespace quor::gw {

using namespace quor::tal2;

// Static, so one switch serves all Game objects.
bool Game::sEnableConFileCache = true;

// The array form of new leaves the bytes unset, so the tally is zeroed here before anyone can read
// it.
Game::Game() : mMapVotes(new unsigned char[kMapVoteCount]) { std::memset(mMapVotes.get(), 0, kMapVoteCount); }

Game::~Game() = default;

bool Game::init() {
    if (setup)
        setup->loadAdminSettings();
    return true;
}

// Takes the players out of their vehicles with a null vehicle and seat -1. Without a player
// manager there is nothing to do, and that still counts as success.
bool Game::unload() {
    if (world::playerManager)
        for (world::IPlayer* player : world::playerManager->getPlayers())
            player->setVehicle(nullptr, -1);
    return true;
}

bool Game::load(const std::string& levelPath, const std::string& gameModeScript, const std::string& argument) {
    return mLevelLoader.load(levelPath, gameModeScript, argument);
}

int Game::createPlayer(const std::string&, int, rend::IRenderView*, const Pos3&, bool) {
    debugError() << "createPlayer in Game are not in use any more, use client or Server version!";
    return -1;
}

world::IPlayer* Game::getPlayer(int id) {
    return world::playerManager ? world::playerManager->getPlayerFromId(id) : nullptr;
}

void Game::update(int, float) { debugError() << "Game::update should NOT be called!"; }

// Input is appended in order of arrival, and only to a queue that already exists. For an id
// without one it is dropped, so a queue has to be added before its player's input counts.
void Game::addPlayerInput(int id, const io::PlayerInput& input) {
    auto queue = mInputQueues.find(id);
    if (queue != mInputQueues.end())
        queue->second.push_back(input);
}

void Game::handleCollisionForProjectile(IObject*, IObject*, const Vec3&, const Vec3&, const Vec3&, int, int) {
    debugError() << "old handleCollision";
}

void Game::handleCollision(IObject*, IObject*, const Vec3&, const Vec3&, const Vec3&, int, int) {
    debugError() << "old handleCollision";
}

namespace {

// Asks the object for its item interface; the result is null for a null object, and handlePickup
// and handleDrop then do nothing.
world::IItemObject* itemOf(world::IPlayerObject* object) {
    return object ? static_cast<world::IItemObject*>(object->queryInterface(world::IID_IItemObject)) : nullptr;
}

}  // namespace

void Game::handlePickup(world::IPlayerObject* item, world::IPlayer* player, world::IPlayerObject* picker, bool) {
    if (world::IItemObject* itemObject = itemOf(item))
        itemObject->handlePickup(player, picker);
}

void Game::handleDrop(world::IPlayerObject* item, world::IPlayer* player, world::IPlayerObject* dropper, bool) {
    if (world::IItemObject* itemObject = itemOf(item))
        itemObject->handleDrop(player, dropper);
}

// The base spawns nothing and hands back its own emptied list. The reference points at a member,
// so its contents last only until the next call.
std::vector<unsigned int>& Game::spawnMultipleObjects(const world::IObjectTemplate*, int) {
    mSpawnedObjects.clear();
    return mSpawnedObjects;
}

void Game::destroyObject(IObject*) { debugError() << "game::destroyObjects Should never get here "; }

void Game::setSpawnGroup(GWPlayer* player, int group) {
    if (player)
        player->setSpawnGroup(group);
}

std::string Game::getTeamSkin(int team) { return mState.teamSkinOf(team); }

void Game::toggleScoutCamera(unsigned int) { debugError() << "Not in use any more!"; }

// Setting the area also switches its use on; setUseActiveCombatArea(false) has to come afterwards
// to keep it off.
void Game::setActiveCombatArea(float x0, float z0, float width, float depth) {
    mState.activeCombatArea = {x0, z0, width, depth};
    mState.useActiveCombatArea = true;
}

// Copies the stored area whether or not it is in use, and writes through all four pointers, so
// none may be null.
void Game::getActiveCombatArea(float* x0, float* z0, float* width, float* depth) {
    *x0 = mState.activeCombatArea[0];
    *z0 = mState.activeCombatArea[1];
    *width = mState.activeCombatArea[2];
    *depth = mState.activeCombatArea[3];
}

void Game::changeKit(GWPlayer*, unsigned char) { debugError() << "Not in use!"; }

int Game::createAIPlayer(const std::string&, int, KitType, const Pos3&) {
    debugError() << "This function is outdated, look in GameServer instead.";
    return -1;
}

int Game::createUnspawnedAIPlayer(const std::string&, int) {
    debugError() << "This function is outdated, look in GameServer instead.";
    return -1;
}

bool Game::simulateFrame(float) {
    debugError() << "simulateFram in Game are not in use any more, use client or Server version!";
    return true;
}

// True means that the player was found: the result of the overload called below is not passed on.
// That overload is virtual, so a derived class's version does the spawning.
bool Game::spawnPlayer(int id) {
    GWPlayer* player = asGWPlayer(getPlayer(id));
    if (!player)
        return false;
    spawnPlayer(player);
    return true;
}

bool Game::spawnTemplateName(int id, const std::string& name) {
    GWPlayer* player = asGWPlayer(getPlayer(id));
    if (!player)
        return false;
    player->setSpawnTemplateName(name);
    return true;
}

// Team 2 with kit 5 gets key 517. A kit must stay within 0 to 255, since team 1 with kit 256 would
// share key 512 with team 2, kit 0.
void Game::setKit(int team, int kit, const std::string& name) {
    mState.kits.emplace(static_cast<unsigned int>(team * 256 + kit), name);
}

bool Game::spawnPlayer(GWPlayer*) {
    debugError() << "spawnPlayer in Game are not in use any more, use client or Server version!";
    return false;
}

void Game::killPlayer(GWPlayer*) {
    debugError() << "killPlayer in Game are not in use any more, use client or Server version!";
}

}  // namespace quor::gw
