#include "world/object/ObjectSearch.h"

#include "world/api/ILodObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayerControlObject.h"
#include "world/template/Camera.h"

#include <algorithm>
#include <deque>

namespace quor::tal2::world {

namespace {

ILodObject* asLodObject(ICompositeObject* object) {
    return object ? static_cast<ILodObject*>(object->queryInterface(IID_ILodObject)) : nullptr;
}

void appendWhenFlagged(ICompositeObject* object, unsigned int flags, std::vector<IObject*>& objects) {
    if ((object->getFlags() & flags) == flags)
        objects.push_back(object);
}

// The object's first child, or null for objects that are no tree (plain objects report the question).
ICompositeObject* firstChildOf(IObject* object) {
    ICompositeObject* tree = getCompositeObject(object);
    return tree ? tree->getChild() : nullptr;
}

// The camera of position pcoId that the object is, or null.
ICameraObject* cameraOfPosition(IObject* object, int pcoId) {
    auto* camera = static_cast<ICameraObject*>(object->queryInterface(IID_ICameraObject));
    auto* kind = dynamic_cast<Camera*>(camera);
    return kind && kind->getPcoId() == pcoId ? camera : nullptr;
}

// The breadth-first walk of both position searches, root first; one queue for all calls.
template <class Visit>
void walkBreadthFirst(IObject* root, Visit visit) {
    static std::deque<IObject*> queue;
    queue.clear();
    queue.push_back(root);
    while (!queue.empty()) {
        IObject* object = queue.front();
        queue.pop_front();
        for (ICompositeObject* child = firstChildOf(object); child; child = child->getSibling()) {
            visit(child);
            queue.push_back(child);
        }
    }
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
    if (id < 0 || !objectManager)
        return nullptr;
    IObject* object = objectManager->getObjectFromGrid(static_cast<unsigned int>(id));
    return object ? object : objectManager->getObjectFromNoCollisionGrid(static_cast<unsigned int>(id));
}

ICompositeObject* internalFindFirstChildOfCID(ICompositeObject* first, unsigned int classId, unsigned int stopClassId) {
    if (!first)
        return nullptr;
    const bool disabled = first->getFlags() & OFIsDisabled;
    if (!disabled) {
        if (hasTemplateClass(first, stopClassId))
            return nullptr;
        if (hasTemplateClass(first, classId))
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
    if (!first || hasTemplateClass(first, stopClassId))
        return nullptr;
    if (hasTemplateClass(first, classId)) {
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
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (ICompositeObject* child = (*it)->getChild()) {
            appendWhenFlagged(child, flags, objects);
            _getChilds(child, flags, objects);
        }
    }
}

void findCameras(IObject* root, int pcoId, std::list<ICameraObject*>& cameras) {
    if (!root)
        return;
    if (ICameraObject* camera = cameraOfPosition(root, pcoId))
        cameras.push_back(camera);
    walkBreadthFirst(root, [&](IObject* object) {
        ICameraObject* camera = cameraOfPosition(object, pcoId);
        if (!camera)
            return;
        auto later = std::find_if(cameras.begin(), cameras.end(),
            [id = camera->getCameraId()](ICameraObject* listed) { return listed->getCameraId() > id; });
        cameras.insert(later, camera);
    });
}

void findPlayerControlObjects(IObject* root, std::map<int, IPlayerControlObject*>& objects) {
    if (!root)
        return;
    auto add = [&](IObject* object) {
        if (auto* pco = static_cast<IPlayerControlObject*>(object->queryInterface(IID_IPlayerControlObject)))
            objects.emplace(pco->getPcoId(), pco);
    };
    add(root);
    walkBreadthFirst(root, add);
}

IObject* getPlayerControlObject(IObject* object) {
    for (IObject* o = object; o; o = o->getParent()) {
        if (o->queryInterface(IID_IPlayerControlObject))
            return o;
    }
    return nullptr;
}

}  // namespace quor::tal2::world
