/*
 * Walks object trees along their child, sibling and parent links and picks objects by template
 * class, flags or interface. The two entry functions start their workers at root's first child,
 * and a worker handles a node together with its later siblings. The class searches return the
 * first hit in their own order, _getChilds gathers all hits, and getPlayerControlObject climbs the
 * parents instead.
 */
#include "world/object/ObjectSearch.h"

#include "world/api/GameObjectKinds.h"
#include "world/api/ILodObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayerControlObject.h"

namespace quor::tal2::world {

namespace {

ILodObject* asLodObject(ICompositeObject* object) {
    return object ? static_cast<ILodObject*>(object->queryInterface(IID_ILodObject)) : nullptr;
}

void appendWhenFlagged(ICompositeObject* object, unsigned int flags, std::vector<IObject*>& objects) {
    if ((object->getFlags() & flags) == flags)
        objects.push_back(object);
}

}  // namespace

bool hasTemplateClass(const IObject* object, unsigned int templateClassId) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    return objectTemplate && objectTemplate->getClassID() == templateClassId;
}

std::string templateNameOf(const IObject* object) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    return objectTemplate ? objectTemplate->getName() : std::string();
}

IObject* objectFromAnyGrid(int id) {
    // The sign is tested before the cast, since -1 would turn into a huge unsigned id.
    if (id < 0 || !objectManager)
        return nullptr;
    IObject* object = objectManager->getObjectFromGrid(static_cast<unsigned int>(id));
    return object ? object : objectManager->getObjectFromNoCollisionGrid(static_cast<unsigned int>(id));
}

ICompositeObject* internalFindFirstChildOfCID(ICompositeObject* first, unsigned int classId, unsigned int stopClassId) {
    if (!first)
        return nullptr;
    // A disabled object counts neither as a match nor as a stop; its children are skipped, but its
    // later siblings are still searched.
    const bool disabled = first->getFlags() & OFIsDisabled;
    if (!disabled) {
        if (hasTemplateClass(first, stopClassId))
            return nullptr;
        if (hasTemplateClass(first, classId))
            return first;
    }
    // Siblings come first: with A and B side by side, B and what lies below it are tried before
    // A's children. If B has the stop class, the call for B returns null and the search still goes
    // on below A.
    if (ICompositeObject* found = internalFindFirstChildOfCID(first->getSibling(), classId, stopClassId))
        return found;
    if (disabled)
        return nullptr;
    return internalFindFirstChildOfCID(first->getChild(), classId, stopClassId);
}

ICompositeObject* findFirstChildOfCID(ICompositeObject* root, unsigned int classId, unsigned int stopClassId) {
    return root ? internalFindFirstChildOfCID(root->getChild(), classId, stopClassId) : nullptr;
}

IObject* soldierOf(IObject* controlled) {
    if (!controlled || hasTemplateClass(controlled, CID_GWSoldierTemplate))
        return controlled;
    return internalFindFirstChildOfCID(controlled->getChild(), CID_GWSoldierTemplate, ~0u);
}

ICompositeObject* internalFindChildOfLodSelectorCID(ICompositeObject* first, unsigned int classId,
    unsigned int selectorClassId, unsigned int stopClassId) {
    // The stop test precedes the match, so an object of the stop class is never returned, even
    // when classId is the same. Disabled objects are not skipped here, unlike in
    // internalFindFirstChildOfCID.
    if (!first || hasTemplateClass(first, stopClassId))
        return nullptr;
    if (hasTemplateClass(first, classId)) {
        ILodObject* lod = asLodObject(first);
        ILodSelector* selector = lod ? lod->getLodSelector() : nullptr;
        // An object of the right class with another selector, or none, is no hit, but the search
        // still goes on below it.
        if (selector && selector->getClassID() == selectorClassId)
            return first;
    }
    if (ICompositeObject* found = internalFindChildOfLodSelectorCID(first->getChild(), classId, selectorClassId, stopClassId))
        return found;
    return internalFindChildOfLodSelectorCID(first->getSibling(), classId, selectorClassId, stopClassId);
}

ILodObject* findChildOfLodSelectorCID(ICompositeObject* root, unsigned int classId, unsigned int selectorClassId,
    unsigned int stopClassId) {
    if (!root)
        return nullptr;
    return asLodObject(internalFindChildOfLodSelectorCID(root->getChild(), classId, selectorClassId, stopClassId));
}

void _getChilds(ICompositeObject* start, unsigned int flags, std::vector<IObject*>& objects) {
    if (!start)
        return;
    // Each later sibling comes before every subtree; the subtrees follow from the last sibling back to
    // start's own. Only the depth of the tree recurses, not the length of a sibling chain.
    std::vector<ICompositeObject*> chain{start};
    for (ICompositeObject* sibling = start->getSibling(); sibling; sibling = sibling->getSibling()) {
        appendWhenFlagged(sibling, flags, objects);
        chain.push_back(sibling);
    }
    // Example: start S has the child a, and its sibling T has the child b. T was added above, then
    // the reverse walk adds b and last a, so the order is T, b, a.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (ICompositeObject* child = (*it)->getChild()) {
            // The recursive call leaves out its own start, so the child has to be added here.
            appendWhenFlagged(child, flags, objects);
            _getChilds(child, flags, objects);
        }
    }
}

IObject* getPlayerControlObject(IObject* object) {
    for (IObject* o = object; o; o = o->getParent()) {
        if (o->queryInterface(IID_IPlayerControlObject))
            return o;
    }
    return nullptr;
}

}  // namespace quor::tal2::world
