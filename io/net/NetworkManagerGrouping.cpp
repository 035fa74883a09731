// Registering an object tree: its units, the grouping of each unit's networkables, and the descriptors.
#include "io/net/NetworkManager.h"

#include "core/Debug.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ICompositeObject.h"
#include "world/api/INetworkable.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/IPlayerObject.h"
#include "world/api/IRotationalBundleTemplate.h"

#include <new>

namespace quor::tal2::io {

namespace {

bool isPlayerControlObject(world::IObject* object) {
    return object->queryInterface(world::IID_IPlayerControlObject) != nullptr;
}

world::IPlayerObject* playerObjectOf(world::ICompositeObject* object) {
    return dynamic_cast<world::IPlayerObject*>(object);
}

// Expects a non-null object and goes on below a match, so a unit nested in another unit is found
// too. If A and C are children of the root, B is a child of A, and these three are player-control
// objects, the order is A, B, C.
void findPlayerControlObjects(world::ICompositeObject* object, std::vector<world::IPlayerObject*>& found) {
    if (world::IPlayerObject* player = playerObjectOf(object); player && isPlayerControlObject(player))
        found.push_back(player);
    for (world::ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        findPlayerControlObjects(child, found);
}

void findPlayerObjects(world::ICompositeObject* object, std::vector<world::IPlayerObject*>& found) {
    if (world::IPlayerObject* player = playerObjectOf(object))
        found.push_back(player);
    for (world::ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        findPlayerObjects(child, found);
}

// Groups store positions in this list, so the visiting order has to stay the same for a kept
// grouping to point at the same objects. An object without a networkable adds no entry, but its
// children are still visited.
void addWithDescendants(world::ICompositeObject* object, std::vector<NetworkManager::OBJECTINFO>& list) {
    world::IPlayerObject* player = playerObjectOf(object);
    if (player && player->mNetworkable) {
        const world::IObjectTemplate* objectTemplate = player->getTemplate();
        list.push_back({objectTemplate ? objectTemplate->getClassID() : 0u, player});
    }
    for (world::ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        if (!isPlayerControlObject(child))  // a unit of its own
            addWithDescendants(child, list);
}

// Asks for the implementation first, so a template of another class gives null even before its
// interface is queried. The cast drops const for the query calls; compareProperties only reads
// from the result.
world::IRotationalBundleTemplate* rotationalTemplateOf(const world::IObjectTemplate* objectTemplate) {
    auto* editable = const_cast<world::IObjectTemplate*>(objectTemplate);
    return editable->queryImplementation(world::CID_RotationalBundleTemplate)
               ? static_cast<world::IRotationalBundleTemplate*>(
                     editable->queryInterface(world::IID_IRotationalBundleTemplate))
               : nullptr;
}

// The comparison is exact: two bundles that differ only in maximum speed do not share a group.
bool sameTurning(const world::IRotationalBundleTemplate& a, const world::IRotationalBundleTemplate& b) {
    return a.getAutomaticReset() == b.getAutomaticReset() && a.getInputToYaw() == b.getInputToYaw() &&
           a.getInputToPitch() == b.getInputToPitch() && a.getInputToRoll() == b.getInputToRoll() &&
           a.getMaxRotation() == b.getMaxRotation() && a.getMinRotation() == b.getMinRotation() &&
           a.getMaxSpeed() == b.getMaxSpeed() && a.getAcceleration() == b.getAcceleration();
}

}  // namespace

void NetworkManager::getAllPlayerControlObjects(world::IPlayerObject* root, std::vector<world::IPlayerObject*>& found) {
    if (root)
        findPlayerControlObjects(root, found);
}

void NetworkManager::getAllPlayerObjects(world::IPlayerObject* root, std::vector<world::IPlayerObject*>& found) {
    if (root)
        findPlayerObjects(root, found);
}

void NetworkManager::collectNetworkables(world::IPlayerObject* unit, std::vector<OBJECTINFO>& list) {
    addWithDescendants(unit, list);
}

// One template on both sides, or none on either, is enough. Two different templates match only if
// they have the same class id and are both rotational bundles with equal turning. A looser test
// would be felt in readGroups, where each member of a group reads the same bits.
bool NetworkManager::compareProperties(const OBJECTINFO& a, const OBJECTINFO& b) {
    const world::IObjectTemplate* first = a.mObject->getTemplate();
    const world::IObjectTemplate* second = b.mObject->getTemplate();
    if (first == second)
        return true;
    if (!first || !second || a.mTemplateClassId != b.mTemplateClassId)
        return false;
    world::IRotationalBundleTemplate* turning = rotationalTemplateOf(first);
    world::IRotationalBundleTemplate* other = turning ? rotationalTemplateOf(second) : nullptr;
    return other && sameTurning(*turning, *other);
}

// Works greedily in list order and compares with the first entry of a group only. Three non-unique
// objects with templates A, B, A, where A and B do not match, give the groups {0, 2} and {1}.
// Entry 0 then writes for entry 2 as well.
NetworkManager::DescDescriptor NetworkManager::groupUnit(const world::IPlayerObject* root,
    const std::vector<OBJECTINFO>& list) {
    DescDescriptor unit;
    for (int entry = 0; entry < static_cast<int>(list.size()); ++entry) {
        const OBJECTINFO& info = list[entry];
        // Both exclusions below need a parent, so a projectile at the top of its tree is still
        // grouped.
        const bool hasParent = info.mObject->getParent() != nullptr;
        if (info.mTemplateClassId == world::CID_ProjectileTemplate && hasParent)
            continue;
        // May be null; such an object counts as neither forced nor unique.
        const INetworkableInfo* settings = info.mObject->mNetworkable->mInfo;
        // Registered on its own (addNetworkable).
        if (settings && settings->getForceNetworkableId() && info.mObject != root && hasParent)
            continue;
        bool joined = false;
        // A unique object skips the search and starts a new group.
        if (!(settings && settings->getIsUnique())) {
            for (std::vector<int>& group : unit.mGroups) {
                if (compareProperties(list[group.front()], info)) {
                    group.push_back(entry);
                    joined = true;
                    break;
                }
            }
        }
        if (!joined)
            unit.mGroups.push_back({entry});
    }
    return unit;
}

// The reference points into mGroupingCache or mUngrouped, and a later call may rebuild that entry,
// so the caller has to finish with it before grouping another tree.
const NetworkManager::ObjectDescriptor& NetworkManager::groupingFor(world::IPlayerObject* root,
    const std::vector<world::IPlayerObject*>& units, const std::vector<std::vector<OBJECTINFO>>& lists) {
    const world::IObjectTemplate* objectTemplate = root->getTemplate();
    if (objectTemplate) {
        // Kept per template; a tree that no longer matches it (another template took the id, or the tree
        // changed) is grouped anew.
        auto cached = mGroupingCache.find(objectTemplate->getId());
        // A kept grouping needs the same number of units, and each of its positions must lie
        // inside the new list. A kept position 2 against a list of two entries fails, and the tree
        // is grouped again; otherwise analyseObject would index past the end.
        bool fits = cached != mGroupingCache.end() && cached->second.mUnits.size() == lists.size();
        for (std::size_t i = 0; fits && i < lists.size(); ++i)
            for (const std::vector<int>& group : cached->second.mUnits[i].mGroups)
                for (int entry : group)
                    fits = fits && entry >= 0 && entry < static_cast<int>(lists[i].size());
        if (fits)
            return cached->second;
    }
    // Either entry may still hold an earlier grouping, so its units are cleared before the new
    // ones are added.
    ObjectDescriptor& grouping = objectTemplate ? mGroupingCache[objectTemplate->getId()] : mUngrouped;
    grouping.mUnits.clear();
    for (std::size_t i = 0; i < units.size(); ++i)
        grouping.mUnits.push_back(groupUnit(root, lists[i]));
    return grouping;
}

// Returns the id of the root's own networkable. When the units all lie below a root that is not a
// player-control object, they are filed and the result is still 0.
unsigned short NetworkManager::analyseObject(world::IPlayerObject* root, unsigned short wanted) {
    if (!root || !root->mNetworkable)
        return 0;
    std::vector<world::IPlayerObject*> units;
    getAllPlayerControlObjects(root, units);
    if (units.empty())
        units.push_back(root);
    std::vector<std::vector<OBJECTINFO>> lists(units.size());
    // A unit without a networkable keeps an empty list, so lists and units stay in step by index.
    // It ends up with no groups and gets no descriptor.
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i]->mNetworkable)
            collectNetworkables(units[i], lists[i]);
    const ObjectDescriptor& grouping = groupingFor(root, units, lists);
    // Checked before a descriptor is made or an id taken, so a refusal has nothing to undo.
    for (const DescDescriptor& unit : grouping.mUnits) {
        if (unit.mGroups.size() > NetworkableDescriptor::kMaxGroups) {
            debugError() << "Too many networkable groups (" << unit.mGroups.size() << ", at most "
                         << NetworkableDescriptor::kMaxGroups << ") in " << templateNameOf(root);
            return 0;
        }
    }

    // Every descriptor gets its id before any is filed: the tree registers whole or not at all.
    std::vector<NetworkableDescriptor*> made;
    std::vector<unsigned short> ids;
    std::vector<world::IPlayerObject*> madeFor;
    // Until the filing loop below, the descriptors in made belong to this method, and each early
    // return has to release them.
    auto dropMade = [&made]() {
        for (NetworkableDescriptor* descriptor : made)
            delete descriptor;
    };
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::vector<std::vector<int>>& groups = grouping.mUnits[i].mGroups;
        if (groups.empty())
            continue;
        auto* descriptor = new (std::nothrow) NetworkableDescriptor();
        if (!descriptor) {
            debugError() << "Failed to allocate memory for networkable descriptor";
            dropMade();
            return 0;
        }
        // Recorded at once, so dropMade also covers this descriptor if no id can be found for it.
        made.push_back(descriptor);
        for (const std::vector<int>& group : groups) {
            UniqueNetProperty property;
            for (int entry : group)
                property.mNetworkables.push_back(lists[i][entry].mObject->mNetworkable.get());
            descriptor->mGroups.push_back(std::move(property));
        }
        // The first descriptor made gets the wanted id, the others automatic ones. With 600
        // wanted, the counter at 513 and both ids free, two units get 600 and 601. The ids given
        // so far are passed along because mDescriptors does not know them yet.
        const unsigned short id = takeId(ids.empty() ? wanted : 0, ids);
        if (id == 0) {
            debugError() << "Failed to assign networkID";
            dropMade();
            return 0;
        }
        ids.push_back(id);
        madeFor.push_back(units[i]);
    }
    unsigned short rootId = 0;
    for (std::size_t k = 0; k < made.size(); ++k) {
        // On true the manager owns the descriptor; on false it is still owned here and is deleted,
        // and the loop goes on with the next one.
        if (!addDescriptor(made[k], ids[k])) {
            delete made[k];
            continue;
        }
        // Has to follow addDescriptor, which clears the flag.
        made[k]->mRoot = madeFor[k] == root;
        if (made[k]->getRootNetworkable() == root->mNetworkable.get())
            rootId = ids[k];
    }
    return rootId;
}

}  // namespace quor::tal2::io
