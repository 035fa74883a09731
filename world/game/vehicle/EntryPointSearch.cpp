/*
 * Finds a vehicle position by way of its entry point, or an entry point from its position.
 * findEntryPoint gathers living objects from the grid into the object manager's vector, and
 * pickEntryPoint chooses among them in one pass; findEntryPointObject wraps the pair and hands
 * back plain objects. validateGWEntryPoint goes the other way: it starts from one vehicle, lets
 * getEntryPoint walk the tree below its position and then measures the distance.
 */
#include "world/game/vehicle/EntryPointSearch.h"

#include "tools/api/IObjectEditor.h"
#include "world/api/IEntryPointObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/GameObjectQueries.h"
#include "world/object/ObjectPredicator.h"
#include "world/template/EntryPoint.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace quor::tal2::world {

namespace {

constexpr float kNoFreeYet = 100000.0f;

bool editorActive() { return tool::objectEditor && tool::objectEditor->isActive(); }

// The entry point behind an object of the entry-point kind, or null.
EntryPoint* entryPointOf(IObject* object) {
    // The class test matters beyond this cast: entryRadiusOf casts the template statically and
    // relies on it.
    if (!object || !object->queryInterface(IID_IEntryPointObject) || !hasTemplateClass(object, CID_EntryPointTemplate))
        return nullptr;
    return dynamic_cast<EntryPoint*>(object);
}

float entryRadiusOf(const EntryPoint* entry) {
    return static_cast<const EntryPointTemplate*>(entry->getTemplate())->entrySettings().entryRadius;
}

IObject* objectOf(IPlayerControlObject* position) {
    return position ? static_cast<IObject*>(position->queryInterface(IID_IObject)) : nullptr;
}

}  // namespace

IPlayerControlObject* findEntryPoint(const Pos3& position, float radius, int team, bool useEntryRadius,
    IPlayerControlObject** occupied, bool) {
    if (editorActive())
        return nullptr;
    // Written before the remaining exits, but not when the editor is active, so a caller should
    // set its own pointer to null first, as findEntryPointObject does.
    if (occupied)
        *occupied = nullptr;
    if (!objectManager)
        return nullptr;
    ObjectVector& found = objectManager->getObjectTempVector();
    found.clear();
    ObjectFlagPredicator alive(OFIsAlive);
    // With the entry radius, an entry point counts up to the radius squared away (below): the grid is asked that
    // far, or a vehicle whose bounds lie beyond the radius never offers its larger entry radius.
    const float gathered = useEntryRadius ? std::max(radius, radius * radius) : radius;
    objectManager->getObjectsFromGrid(position, gathered, found, &alive);
    return pickEntryPoint(found, position, radius, team, useEntryRadius, occupied);
}

IPlayerControlObject* pickEntryPoint(const std::vector<IObject*>& found, const Pos3& position, float radius, int team,
    bool useEntryRadius, IPlayerControlObject** occupied) {
    const float reach = radius * radius;
    float bestFree = kNoFreeYet;
    bool bestPreferred = false;
    IPlayerControlObject* result = nullptr;
    float bestOccupied = std::numeric_limits<float>::max();
    for (IObject* object : found) {
        EntryPoint* entry = entryPointOf(object);
        if (!entry)
            continue;
        IPlayerControlObject* linked = entry->getLinkedPlayerControlObject();
        IObject* linkedObject = objectOf(linked);
        if (!linkedObject)
            continue;
        if (!linked->isOccupied()) {
            if (isArmourDestroyed(entry))
                continue;
            // Cut to hundredths: 2.349 and 2.342 both become 2.34 and tie.
            const float d =
                static_cast<float>(static_cast<int>(distance(entry->getAbsolutePosition(), position) * 100.0f)) /
                100.0f;
            if (useEntryRadius ? !(entryRadiusOf(entry) > d) : !(d < radius))
                continue;
            if (d > reach || d > bestFree)
                continue;
            // On a tie the later object wins unless the current best is preferred, so the first
            // preferred one stays.
            if (d == bestFree && bestPreferred)
                continue;
            // Tested before anything is stored, so that a nearer vehicle of another team cannot
            // shut out a farther usable one.
            IPlayerControlObject* root = rootPositionOf(linkedObject);
            if (!root || (root->getTeam() != team && root->getTeam() != 0))
                continue;
            bestFree = d;
            const IObjectTemplate* linkedTemplate = linkedObject->getTemplate();
            bestPreferred = linkedTemplate && (linkedTemplate->getFlags() & 1u);
            result = linked;
        } else if (occupied) {
            if (isArmourDestroyed(entry))
                continue;
            // The exact distance is used here, and there is no team test: the nearest occupied
            // position may belong to another team, and of equally near ones the first stays.
            const float d = distance(entry->getAbsolutePosition(), position);
            if (useEntryRadius && !(entryRadiusOf(entry) > d))
                continue;
            if (d > reach || !(d < bestOccupied))
                continue;
            bestOccupied = d;
            *occupied = linked;
        }
    }
    return result;
}

IPlayerControlObject* validateGWEntryPoint(IObject* candidate, const Pos3& position, float radius,
    bool useEntryRadius) {
    if (editorActive())
        return nullptr;
    IPlayerControlObject* linked = positionAbove(candidate);
    if (!linked || linked->isOccupied())
        return nullptr;
    if (!armourAbove(candidate) || isArmourDestroyed(candidate))
        return nullptr;
    // Only the first entry point below the position is considered; if its template is of another
    // class, no further one is tried.
    EntryPoint* entry = entryPointOf(getEntryPoint(linked));
    if (!entry)
        return nullptr;
    if (useEntryRadius)
        radius = entryRadiusOf(entry);
    const Pos3 from = candidate->getAbsolutePosition();
    const float dx = from.x - position.x, dy = from.y - position.y, dz = from.z - position.z;
    // Squares are compared and the edge counts: at distance 5 and radius 5, 25 <= 25 passes.
    return dx * dx + dy * dy + dz * dz <= radius * radius ? linked : nullptr;
}

IObject* getEntryPoint(IPlayerControlObject* position) {
    if (editorActive())
        return nullptr;
    IObject* start = objectOf(position);
    std::deque<ICompositeObject*> work;
    ICompositeObject* current = start ? start->getChild() : nullptr;
    // The queue holds first children, so a whole row of siblings is looked at before any deeper
    // one. A null position leaves both current and the queue empty and ends in null.
    for (;;) {
        for (; current; current = current->getSibling()) {
            if (current->queryInterface(IID_IEntryPointObject))
                return current;
            // A nested position keeps its own entry points.
            if (!current->queryInterface(IID_IPlayerControlObject) && current->getChild())
                work.push_back(current->getChild());
        }
        if (work.empty())
            return nullptr;
        current = work.front();
        work.pop_front();
    }
}

IObject* findEntryPointObject(const Pos3& position, float radius, int team, bool useEntryRadius, IObject** occupied,
    bool unused) {
    if (editorActive())
        return nullptr;
    IPlayerControlObject* nearestOccupied = nullptr;
    // Passing null when the caller wants no occupied position makes pickEntryPoint skip that half
    // of its work.
    IPlayerControlObject* found =
        findEntryPoint(position, radius, team, useEntryRadius, occupied ? &nearestOccupied : nullptr, unused);
    if (occupied)
        *occupied = objectOf(nearestOccupied);
    return objectOf(found);
}

}  // namespace quor::tal2::world
