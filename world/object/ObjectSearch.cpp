#include "world/object/ObjectSearch.h"

#include "world/api/ILodObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayerControlObject.h"

namespace quor::tal2::world {

namespace {

bool hasClass(const IObject* object, unsigned int classId) {
    const IObjectTemplate* objectTemplate = object->getTemplate();
    return objectTemplate && objectTemplate->getClassID() == classId;
}

ILodObject* asLodObject(ICompositeObject* object) {
    return object ? static_cast<ILodObject*>(object->queryInterface(IID_ILodObject)) : nullptr;
}

}  // namespace

ICompositeObject* internalFindFirstChildOfCID(ICompositeObject* first, unsigned int classId, unsigned int stopClassId) {
    if (!first)
        return nullptr;
    const bool disabled = first->getFlags() & OFIsDisabled;
    if (!disabled) {
        if (hasClass(first, stopClassId))
            return nullptr;
        if (hasClass(first, classId))
            return first;
    }
    if (ICompositeObject* found = internalFindFirstChildOfCID(first->getSibling(), classId, stopClassId))
        return found;
    if (disabled)
        return nullptr;
    return internalFindFirstChildOfCID(first->getChild(), classId, stopClassId);
}

ICompositeObject* findFirstChildOfCID(ICompositeObject* root, unsigned int classId, unsigned int stopClassId) {
    return root ? internalFindFirstChildOfCID(root->getChild(), classId, stopClassId) : nullptr;
}

ICompositeObject* internalFindChildOfLodSelectorCID(ICompositeObject* first, unsigned int classId,
    unsigned int selectorClassId, unsigned int stopClassId) {
    if (!first || hasClass(first, stopClassId))
        return nullptr;
    if (hasClass(first, classId)) {
        ILodObject* lod = asLodObject(first);
        ILodSelector* selector = lod ? lod->getLodSelector() : nullptr;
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

IObject* getPlayerControlObject(IObject* object) {
    for (IObject* o = object; o; o = o->getParent()) {
        if (o->queryInterface(IID_IPlayerControlObject))
            return o;
    }
    return nullptr;
}

}  // namespace quor::tal2::world
