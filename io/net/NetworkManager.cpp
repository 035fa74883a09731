/*
 * Hands out 16-bit network ids and files descriptors under them, along with the world object
 * behind an id where there is one. A registration comes in through a player, an object or a bare
 * networkable, gets its id from takeId and ends in addDescriptor, which files the descriptor as
 * static or scopable and may announce it to networkHost. Removal ends in dropDescriptor, which
 * unfiles, tells the host and deletes. The maps, the id counter and the version number are shared
 * state, so filing and dropping have to change them together.
 */
#include "io/net/NetworkManager.h"

#include "core/Debug.h"
#include "io/api/NetworkHost.h"
#include "world/api/ICompositeObject.h"
#include "world/api/INetworkable.h"
#include "world/api/INetworkableObject.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/IPlayerObject.h"

#include <algorithm>
#include <new>

namespace quor::tal2::io {

namespace {

constexpr unsigned int kHighestId = 65535;

// A missing networkable, object part or object gives null, so callers need to test just the
// result.
world::IObject* worldObjectOf(const world::INetworkable* networkable) {
    const world::INetworkableObject* part = networkable ? networkable->getNetworkableObject() : nullptr;
    return part ? part->getObject() : nullptr;
}

world::IObject* rootOf(world::IObject* object) {
    while (object && object->getParent())
        object = object->getParent();
    return object;
}

}  // namespace

const std::string& NetworkManager::templateNameOf(const world::IObject* object) {
    // The function returns a reference, so the empty fallback has to outlive the call.
    static const std::string none;
    const world::IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    return objectTemplate ? objectTemplate->getName() : none;
}

INetworkManager* NetworkManager::make() { return new (std::nothrow) NetworkManager(); }

NetworkManager::~NetworkManager() {
    // Moves the filed descriptors into mForgotten, so the one loop below deletes them together
    // with those forgotten earlier.
    clear();
    for (NetworkableDescriptor* descriptor : mForgotten)
        delete descriptor;
}

// The pointers are saved before mDescriptors is emptied, because mForgotten is their owner from
// then on. The template ids in mPreCache and the kept groupings survive.
void NetworkManager::clear() {
    for (const auto& [id, descriptor] : mDescriptors)
        mForgotten.push_back(descriptor);
    mObjects.clear();
    mDescriptors.clear();
    mScopable.clear();
    mStatic.clear();
    changedDescriptors();
    mNextId = kFirstAutomaticId;
}

int NetworkManager::regressNetworkableIds() {
    // The map is ordered, so its last key is the highest id. With 700 the counter becomes 701;
    // with 7, with 65535 or with an empty map (-1) it becomes 512.
    const int highest = mDescriptors.empty() ? -1 : static_cast<int>(mDescriptors.rbegin()->first);
    mNextId = highest + 1 < kLowestAutomaticId || highest + 1 > static_cast<int>(kHighestId)
                  ? kLowestAutomaticId
                  : static_cast<unsigned int>(highest + 1);
    return highest;
}

// Id 0 counts as used, which keeps it free to mean failure.
bool NetworkManager::inUse(unsigned short id, const std::vector<unsigned short>& taken) const {
    return id == 0 || mDescriptors.count(id) != 0 || std::find(taken.begin(), taken.end(), id) != taken.end();
}

unsigned short NetworkManager::nextFreeId(const std::vector<unsigned short>& taken) {
    // Every automatic id once at most: past 65535 the counter goes on at 512.
    for (unsigned int tried = 0; tried <= kHighestId - kLowestAutomaticId; ++tried) {
        // The candidate is read before the counter moves on, so a skipped id does not come up
        // again until the counter has gone round.
        const auto candidate = static_cast<unsigned short>(mNextId);
        mNextId = mNextId >= kHighestId ? kLowestAutomaticId : mNextId + 1;
        if (!inUse(candidate, taken))
            return candidate;
    }
    return 0;
}

// The id is not reserved until addDescriptor files it: asking twice for the same free wanted id
// gives it twice.
unsigned short NetworkManager::assignId(unsigned short wanted) { return takeId(wanted, {}); }

unsigned short NetworkManager::takeId(unsigned short wanted, const std::vector<unsigned short>& taken) {
    if (wanted == 0)
        return nextFreeId(taken);
    if (inUse(wanted, taken)) {
        debugError() << "Duplicate descriptor detected error " << wanted;
        return 0;
    }
    // Moves the counter past a wanted id at or above it: wanted 600 with the counter at 513 leaves
    // 601. A player's id such as 7 lies below the counter and does not move it.
    if (wanted >= mNextId)
        mNextId = wanted >= kHighestId ? kLowestAutomaticId : wanted + 1u;
    return wanted;
}

unsigned short NetworkManager::addPlayerNetworkable(world::IPlayer* player) {
    auto* networkable =
        player ? static_cast<world::INetworkable*>(player->queryInterface(world::IID_INetworkable)) : nullptr;
    if (!networkable)
        return 0;
    // Player ids 0 to 255 give the odd ids 1 to 511, which no other registration takes.
    const int playerId = player->getId();
    if (playerId < 0 || playerId > 255) {
        debugError() << "Failed to assign networkID";
        return 0;
    }
    // If the player's networkable belongs to a world object, addNetworkable registers that
    // object's tree, and this id goes to the first descriptor made.
    return addNetworkable(networkable, static_cast<unsigned short>(2 * playerId + 1));
}

unsigned short NetworkManager::addObject(world::IObject* object, unsigned short wanted) {
    if (!object)
        return 0;
    // Noted before the registration is tried, so the template id stays in the set even when
    // analyseObject returns 0.
    if (const world::IObjectTemplate* objectTemplate = object->getTemplate())
        mPreCache.insert(objectTemplate->getId());
    return analyseObject(dynamic_cast<world::IPlayerObject*>(object), wanted);
}

unsigned short NetworkManager::addNetworkable(world::INetworkable* networkable, unsigned short wanted) {
    if (!networkable)
        return 0;
    // A networkable that is part of an object is registered through that object's tree; a bare one
    // gets a descriptor with one group of one member.
    auto* part = static_cast<world::INetworkableObject*>(networkable->queryInterface(world::IID_INetworkableObject));
    if (part && part->getObject())
        return addObject(part->getObject(), wanted);
    auto* descriptor = new (std::nothrow) NetworkableDescriptor();
    if (!descriptor) {
        debugError() << "Failed to allocate memory for networkable descriptor";
        return 0;
    }
    descriptor->mGroups.push_back(UniqueNetProperty{{networkable}});
    const unsigned short id = assignId(wanted);
    if (id == 0 || !addDescriptor(descriptor, id)) {
        if (id == 0)
            debugError() << "Failed to assign networkID";
        // The manager owns a descriptor once addDescriptor has returned true; until then it is
        // this method's to delete.
        delete descriptor;
        return 0;
    }
    // Set after filing, because addDescriptor resets mRoot to false.
    descriptor->mRoot = true;
    return id;
}

// Takes ownership only when it returns true. The checks come before the first write, so a refusal
// leaves the descriptor, its networkable and the maps as they were.
bool NetworkManager::addDescriptor(NetworkableDescriptor* descriptor, unsigned short id) {
    world::INetworkable* first = descriptor ? descriptor->getRootNetworkable() : nullptr;
    if (!first)
        return false;
    if (id == 0) {
        debugError() << "Failed to assign networkID";
        return false;
    }
    if (mDescriptors.count(id) != 0) {
        debugError() << "Duplicate descriptor " << id << " detected error";
        return false;
    }
    first->mNetworkId = id;
    descriptor->mNetworkId = id;
    descriptor->mRoot = false;
    descriptor->mPcoId = -1;
    if (world::IObject* object = worldObjectOf(first)) {
        mObjects.emplace(id, object);
        if (auto* pco =
                static_cast<world::IPlayerControlObject*>(object->queryInterface(world::IID_IPlayerControlObject))) {
            descriptor->mPcoId = pco->getPcoId();
        } else if (!(first->mInfo && first->mInfo->getForceNetworkableId()) && rootOf(object) != object) {
            // This is logged but not refused: the descriptor is still filed below.
            debugError() << "Descriptors can only be assigned to PCO:s or RootObjects. RootObject = "
                         << templateNameOf(rootOf(object)) << " Object = " << templateNameOf(object);
        }
    }
    mDescriptors[id] = descriptor;
    changedDescriptors();
    // No object part or a negative base priority means static. A priority of -1 goes to mStatic,
    // while 0 and 0.5 go to mScopable.
    if (!first->getNetworkableObject() || first->getBasePriority() < 0.0f) {
        mStatic[id] = descriptor;
        if (networkHost)
            networkHost->addStaticGhost(descriptor);
    } else {
        mScopable[id] = descriptor;
        // A base priority of exactly 0 is scoped but never announced.
        if (networkHost && first->getBasePriority() > 0.0f)
            networkHost->addScopableGhost(descriptor);
    }
    // Adds up the first members only, since one member writes for its whole group; writeGroups
    // uses the sum to turn away a stream that is too short.
    descriptor->mMinimumBitSize = 0;
    for (const UniqueNetProperty& group : descriptor->mGroups)
        descriptor->mMinimumBitSize += group.mNetworkables.front()->getMinimumBitSize();
    return true;
}

void NetworkManager::dropDescriptor(unsigned short id, NetworkableDescriptor* descriptor) {
    mObjects.erase(id);
    mDescriptors.erase(id);
    mStatic.erase(id);
    mScopable.erase(id);
    changedDescriptors();
    // The host is handed the pointer, so it has to be told before the delete.
    if (networkHost)
        networkHost->removeGhost(descriptor);
    delete descriptor;
}

void NetworkManager::removeObject(unsigned short id) {
    NetworkableDescriptor* descriptor = getDescriptor(id);
    if (!descriptor)
        return;
    if (auto* object = dynamic_cast<world::IPlayerObject*>(worldObjectOf(descriptor->getRootNetworkable())))
        removeDescriptors(object);
    // A descriptor its object's tree does not lead to goes on its own.
    if (getDescriptor(id) == descriptor)
        dropDescriptor(id, descriptor);
}

void NetworkManager::removeDescriptors(world::IPlayerObject* object) {
    if (!object)
        return;
    // Every object of the tree: besides its units, a member registered on its own (a forced id) has a
    // descriptor that must not outlive the object.
    std::vector<world::IPlayerObject*> units;
    getAllPlayerObjects(object, units);
    for (world::IPlayerObject* unit : units) {
        world::INetworkable* networkable = unit->mNetworkable.get();
        if (!networkable)
            continue;
        // A networkable with id 0 finds no descriptor, because addDescriptor refuses 0.
        const unsigned short id = networkable->mNetworkId;
        // Only the unit's own descriptor: an id the networkable kept from before a clear may name another's.
        NetworkableDescriptor* descriptor = getDescriptor(id);
        if (descriptor && descriptor->getRootNetworkable() == networkable)
            dropDescriptor(id, descriptor);
    }
}

world::IObject* NetworkManager::getObject(unsigned short id) {
    auto found = mObjects.find(id);
    return found == mObjects.end() ? nullptr : found->second;
}

NetworkableDescriptor* NetworkManager::getDescriptor(unsigned short id) {
    auto found = mDescriptors.find(id);
    return found == mDescriptors.end() ? nullptr : found->second;
}

}  // namespace quor::tal2::io
