/*
 * Keeps track of the players, finds them by id or name, and creates, updates, saves and sets them
 * aside. A player in play is in the update list and normally in the id map; a deactivated one
 * moves to a map of its own. Its name stays indexed in both states, so it remains reserved.
 * Methods that move a player must keep these containers in step.
 */
#include "world/services/PlayerManager.h"

#include "core/ClassManager.h"
#include "core/StringHelpers.h"
#include "io/file/File.h"
#include "world/api/IConsoleSaveable.h"

#include <algorithm>

namespace quor::tal2::world {

IBase* PlayerManager::create(unsigned int iid, IBase* outer) { return standardFactory<PlayerManager>(iid, outer); }

// The first holder of a name keeps it, and a player is indexed under one name at a time. The name
// is remembered per player so that unindexName can remove the right entry even after setName has
// changed the player's own.
void PlayerManager::indexName(IPlayer* player, const std::string& name) {
    if (mNameIndex.find(name) || mIndexedNames.count(player))
        return;
    mNameIndex.add(name, player);
    mIndexedNames[player] = name;
}

void PlayerManager::unindexName(const IPlayer* player) {
    auto indexed = mIndexedNames.find(player);
    if (indexed == mIndexedNames.end())
        return;
    mNameIndex.remove(indexed->second, player);
    mIndexedNames.erase(indexed);
}

void PlayerManager::addPlayer(IPlayer* player) {
    if (!player)
        return;
    mPlayers.push_back(player);
    // emplace leaves an existing entry alone: a second player with the same id joins the list, but
    // lookups by id still find the first.
    mIdMap.emplace(player->getId(), player);
    indexName(player, player->getName());
    mActivePlayer = player;
}

void PlayerManager::removePlayer(IPlayer* player) {
    if (!player)
        return;
    unindexName(player);
    mPlayers.remove(player);
    // Only the entries that hold this player: another player may have been added under the same id.
    for (auto* ids : {&mIdMap, &mDeactivatedPlayers}) {
        auto entry = ids->find(player->getId());
        if (entry != ids->end() && entry->second == player)
            ids->erase(entry);
    }
    // Cleared whichever player is removed, not just when the active one goes.
    mActivePlayer = nullptr;
    if (mLocalHumanPlayer == player || mPlayers.empty())
        mLocalHumanPlayer = nullptr;
}

IPlayer* PlayerManager::createPlayer(unsigned int classId, const std::string& name, int id) {
    if (id < 0) {
        id = 0;
        // A negative id asks for the lowest free one: with 0, 1 and 3 taken, the player gets 2.
        while (idTaken(id))
            ++id;
    } else if (idTaken(id)) {
        return nullptr;
    }
    if (mNameIndex.find(name)) {
        mActivePlayer = nullptr;
        return nullptr;
    }
    auto* player =
        classManager ? static_cast<IPlayer*>(classManager->createInstance(classId, IID_IPlayer, nullptr)) : nullptr;
    if (!player) {
        mActivePlayer = nullptr;
        return nullptr;
    }
    // Name and id must be set before addPlayer, which files the player under both.
    player->setName(name);
    player->setId(id);
    addPlayer(player);
    return player;
}

IPlayer* PlayerManager::createPlayer(const std::string& className, const std::string& name, int id) {
    const int length = static_cast<int>(className.size());
    for (const auto& [classId, registered] : mPlayerClasses) {
        // The given name may be just the start of a registered one, so "Pla" can select "Player".
        // The first match decides, even if creation then fails.
        if (registered.size() >= className.size() && equalsIgnoreCase(registered, className, length))
            return createPlayer(classId, name, id);
    }
    return nullptr;
}

IPlayer* PlayerManager::getPlayerFromId(int id) {
    auto found = mIdMap.find(id);
    return found == mIdMap.end() ? nullptr : found->second;
}

IPlayer* PlayerManager::getNextPlayerFromId(int id) {
    if (!mIdMap.count(id))
        return nullptr;
    // Goes round in id order: with 1, 4 and 7, 4 leads to 7 and 7 back to 1. A lone player is its
    // own successor.
    auto next = mIdMap.upper_bound(id);
    return next == mIdMap.end() ? mIdMap.begin()->second : next->second;
}

void PlayerManager::updatePlayers(float timeStep, UpdateFreqencyType type, unsigned int flags) {
    // A player may leave the list during its own update.
    for (auto it = mPlayers.begin(); it != mPlayers.end();) {
        // Stepping on before the update keeps the iterator valid when the player removes itself;
        // the player after it must stay listed until its turn.
        IPlayer* player = *it++;
        if (player->getUpdateFrequencyType() == type)
            player->handleUpdate(timeStep, flags);
    }
}

void PlayerManager::registerPlayerClass(unsigned int classId, const std::string& className) {
    mPlayerClasses[classId] = className;
}

void PlayerManager::getPlayerClasses(PlayerClassList& classes) {
    // Appends to the caller's list without clearing it.
    classes.insert(classes.end(), mPlayerClasses.begin(), mPlayerClasses.end());
}

std::string PlayerManager::getClassNameFromPlayerClassID(unsigned int classId) {
    auto found = mPlayerClasses.find(classId);
    return found == mPlayerClasses.end() ? std::string("UnknownPlayerClass") : found->second;
}

bool PlayerManager::saveAllPlayers(const io::GamePath& fileName) {
    io::File file;
    if (!file.open(fileName, io::FM_CREATE, io::FA_WRITE))
        return false;
    // Deactivated players are not in this list, so they are not saved. A failed write stops the
    // loop and leaves the earlier players' lines written.
    for (IPlayer* player : mPlayers) {
        auto* saveable = static_cast<IConsoleSaveable*>(player->queryInterface(IID_IConsoleSaveable));
        if (saveable && !saveable->makeScript(file.getStream()))
            return false;
    }
    return true;
}

bool PlayerManager::deactivatePlayer(int id) {
    IPlayer* player = getPlayerFromId(id);
    // An id already set aside keeps its entry, and this player then stays registered.
    if (!player || mDeactivatedPlayers.count(id))
        return false;
    // Checked before anything is changed, so a refusal leaves every container as it was.
    auto listed = std::find(mPlayers.begin(), mPlayers.end(), player);
    if (listed == mPlayers.end())
        return false;
    mPlayers.erase(listed);
    mIdMap.erase(id);
    if (mLocalHumanPlayer == player)
        mLocalHumanPlayer = nullptr;
    mDeactivatedPlayers.emplace(id, player);
    return true;
}

bool PlayerManager::reactivatePlayer(int id) {
    auto found = mDeactivatedPlayers.find(id);
    if (found == mDeactivatedPlayers.end())
        return false;
    IPlayer* player = found->second;
    mDeactivatedPlayers.erase(found);
    // The player rejoins at the end of the list, so it is now updated and saved last.
    mPlayers.push_back(player);
    mIdMap.emplace(player->getId(), player);
    if (!player->getIsRemote() && !player->getIsAIPlayer())
        mLocalHumanPlayer = player;
    return true;
}

bool PlayerManager::renamePlayer(IPlayer* player, const std::string& newName) {
    // A name in use is refused, including the player's own current one, and so is a player that
    // was never indexed.
    if (!player || mNameIndex.find(newName) || !mIndexedNames.count(player))
        return false;
    // Has to come before indexName, which skips a player that is still indexed.
    unindexName(player);
    player->setName(newName);
    indexName(player, newName);
    return true;
}

}  // namespace quor::tal2::world
