/*
 * Keeps the mobile nodes in a doubly linked list threaded through each node's own mListPosition,
 * and steps them after the physics system's own update. The mList pointer there marks membership:
 * adding needs it null and removing needs it to be this manager, so a repeated call does nothing.
 * As the list owns no node, one has to be removed before it is destroyed, or its neighbours keep
 * pointing at it.
 */
#include "world/physics/PhysicsNodeManager.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "geom/api/IGeometry.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IPhysicsNode.h"
#include "world/object/ObjectTree.h"
#include "world/physics/PhysicsNode.h"

#include <cstdio>

namespace quor::tal2::world {

namespace {

// A node without an object counts as not skipped, so its updatePhysics has to cope with a null
// object itself.
bool isNodeSkipped(IPhysicsNode* node) {
    ICompositeObject* object = node->getCompositeObject();
    return object && (object->getFlags() & OFIsDisabled);
}

}  // namespace

IBase* PhysicsNodeManager::create(unsigned int iid, IBase* outer) {
    return standardFactory<PhysicsNodeManager>(iid, outer);
}

void PhysicsNodeManager::addPhysicsNode(IPhysicsNode* node) {
    if (!node || !node->getIsMobile() || node->mListPosition.mList)
        return;
    PhysicsNodeListPosition& position = node->mListPosition;
    position.mList = this;
    position.mPrevious = nullptr;
    position.mNext = mFirst;
    // The old head must point back at the new node. Without that, in a list B, A the node A would
    // look like the head, and removing it would set mFirst to null and lose B.
    if (mFirst)
        mFirst->mListPosition.mPrevious = node;
    mFirst = node;
}

void PhysicsNodeManager::removePhysicsNode(IPhysicsNode* node) {
    // A node attached while no manager existed was never listed: it has no place to erase.
    if (!node || node->mListPosition.mList != this)
        return;
    PhysicsNodeListPosition& position = node->mListPosition;
    // No previous node means this one is the head, so mFirst moves on instead of a neighbour's
    // link.
    if (position.mPrevious)
        position.mPrevious->mListPosition.mNext = position.mNext;
    else
        mFirst = position.mNext;
    if (position.mNext)
        position.mNext->mListPosition.mPrevious = position.mPrevious;
    // Resetting the place clears the membership mark too, so the node can be listed again and a
    // second removal returns early.
    position = PhysicsNodeListPosition();
}

void PhysicsNodeManager::update(float timeStep, int, IPhysicsNode* node) {
    // The system goes first, so the nodes read its wind and gravity as they stand after its
    // update. This happens for a single-node call as well.
    if (basicPhysicsSystem)
        basicPhysicsSystem->update(timeStep);
    // A node passed in is stepped alone, listed or not, and its separate-update switch is not
    // asked: this is the way to step the nodes that the loop below leaves out.
    if (node) {
        if (!isNodeSkipped(node))
            node->updatePhysics(timeStep);
        return;
    }
    for (IPhysicsNode* current = mFirst; current;) {
        // The successor is read before the step, because a node that takes itself off the list
        // while stepping has its links cleared. Nodes added meanwhile go to the front and wait for
        // the next update.
        IPhysicsNode* next = current->mListPosition.mNext;
        if (!isNodeSkipped(current) && !current->getHasSeparatePhysicsUpdate())
            current->updatePhysics(timeStep);
        current = next;
    }
}

std::string PhysicsNodeManager::listProperties() {
    std::string text;
    for (IPhysicsNode* node = mFirst; node; node = node->mListPosition.mNext) {
        ICompositeObject* object = node->getCompositeObject();
        geom::IGeometry* geometry = object ? getGeometry(object) : nullptr;
        if (node->getParent() || !geometry)
            continue;
        const LocalBoundingBox& box = geometry->getBoundingBox();
        const Vec3 s = box.mMax - box.mMin;
        const float drag = node->getDrag();
        const Vec3& modifier = node->getInertiaModifier();
        const Vec3 inertia = PhysicsNode::getGeometryInertia(geometry);  // about z, y, x
        const float area = 3.14f / 4;
        const char* format =
            "size:    X:%-5f Y:%-5f Z:%-5f\ndrag:    X:%-5f Y:%-5f Z:%-5f (modifier but not mass included)\n"
            "inertia: X:%-5f Y:%-5f Z:%-5f (modifier included)\nmass:  %-7f\n";
        // The inertia is ordered z, y, x but the modifier x, y, z, so the X column pairs inertia.z
        // with modifier.x. Each drag value uses the ellipse that fits the box face across that
        // axis: a face of 2 by 4 gives 0.785 * 2 * 4 = 6.28, times the drag.
        const double values[] = {s.x, s.y, s.z, area * s.y * s.z * drag, area * s.x * s.z * drag,
            area * s.x * s.y * drag, inertia.z * modifier.x, inertia.y * modifier.y, inertia.x * modifier.z,
            node->getMass()};
        auto print = [&](char* out, std::size_t size) {
            return std::snprintf(out, size, format, values[0], values[1], values[2], values[3], values[4], values[5],
                values[6], values[7], values[8], values[9]);
        };
        // Huge values print long: the block is measured first.
        std::string block(static_cast<std::size_t>(print(nullptr, 0)) + 1, '\0');
        // The buffer had one extra character for the terminator that snprintf writes; resizing to
        // the returned length drops it.
        block.resize(static_cast<std::size_t>(print(block.data(), block.size())));
        const IObjectTemplate* objectTemplate = object->getTemplate();
        text += (objectTemplate ? objectTemplate->getName() : std::string()) + "\n" + block;
    }
    return text;
}

void addToNodeManager(IPhysicsNode* node) {
    // Without the manager the node stays attached and unlisted.
    if (physicsNodeManager)
        physicsNodeManager->addPhysicsNode(node);
    else
        debugError() << "No physicsNodeManager allocated.";
}

}  // namespace quor::tal2::world
