/*
 * Walks an object tree level by level and collects cameras or player control objects from it. The
 * shared walk visits what is below the root but not the root itself, so each search handles the
 * root first and then passes in its own visitor. The results are plain pointers to the objects
 * found.
 */
#include "world/template/PositionSearch.h"

#include "world/api/ICompositeObject.h"
#include "world/api/IPlayerControlObject.h"
#include "world/template/Camera.h"

#include <algorithm>
#include <deque>

namespace quor::tal2::world {

namespace {

// The object's first child, or null for objects that are no tree.
ICompositeObject* firstChildOf(IObject* object) {
    ICompositeObject* tree = getCompositeObject(object);
    return tree ? tree->getChild() : nullptr;
}

// The camera of position pcoId that the object is, or null.
ICameraObject* cameraOfPosition(IObject* object, int pcoId) {
    // The query sorts out objects that are no cameras, and the cast then reaches getPcoId() on
    // Camera. Casting a null pointer gives null, so no test is needed between the two.
    auto* camera = static_cast<ICameraObject*>(object->queryInterface(IID_ICameraObject));
    auto* kind = dynamic_cast<Camera*>(camera);
    return kind && kind->getPcoId() == pcoId ? camera : nullptr;
}

// The breadth-first walk of both searches, root first; one queue for all calls.
template <class Visit>
void walkBreadthFirst(IObject* root, Visit visit) {
    static std::deque<IObject*> queue;
    // A visitor must not start another walk, which would empty this queue under the running one.
    queue.clear();
    queue.push_back(root);
    while (!queue.empty()) {
        IObject* object = queue.front();
        queue.pop_front();
        for (ICompositeObject* child = firstChildOf(object); child; child = child->getSibling()) {
            // Children are visited as they are queued, not when they are taken out, which still
            // gives level order.
            visit(child);
            queue.push_back(child);
        }
    }
}

}  // namespace

void findCameras(IObject* root, int pcoId, std::list<ICameraObject*>& cameras) {
    if (!root)
        return;
    if (ICameraObject* camera = cameraOfPosition(root, pcoId))
        cameras.push_back(camera);
    walkBreadthFirst(root, [&](IObject* object) {
        ICameraObject* camera = cameraOfPosition(object, pcoId);
        if (!camera)
            return;
        // Strictly greater, so equal ids keep the order in which they were found: a new 2 goes
        // into 1, 2, 3 after the 2 already there.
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
    // The root goes in first, so it keeps its position id against an object below it with the same
    // one.
    add(root);
    walkBreadthFirst(root, add);
}

}  // namespace quor::tal2::world
