/*
 * Serves the collision passes from two lazily filled caches: the chain through the collidable
 * responses of one object tree, and the mesh and collider of a response's own geometry. Changes
 * only set dirty flags, and the next getter call does the lookup. The chain is rebuilt solely
 * through the response of a parentless object, so a walk has to start there.
 */
#include "world/physics/ResponsePhysicsBase.h"

#include "geom/api/IGeometry.h"
#include "world/api/ICompositeObject.h"
#include "world/api/ILodObject.h"
#include "world/object/ObjectTree.h"
#include "world/physics/PhysicsMath.h"

#include <vector>

namespace quor::tal2::world {

namespace {

// The components collected for one chain; shared by all components (main thread, not reentrant).
std::vector<IResponsePhysics*>& chainMembers() {
    static std::vector<IResponsePhysics*> members;
    return members;
}

// o, then its next sibling's subtree walk, then its first child's.
void collectChainMembers(ICompositeObject* object, std::vector<IResponsePhysics*>& members) {
    // With children A and B, and A1 below A, the order is A, B, A1.
    if (!object)
        return;
    IResponsePhysics* response = object->mResponsePhysics;
    // A response that fails the test is left out, yet its siblings and children are still walked.
    if (response && response->shouldCheckCollision())
        members.push_back(response);
    collectChainMembers(object->getSibling(), members);
    collectChainMembers(object->getChild(), members);
}

}  // namespace

void ResponsePhysicsBase::setDirtyNextToCheck() {
    if (mNextToCheckDirty)
        return;
    mNextToCheckDirty = true;
    for (IResponsePhysics* member = this; member;) {
        // The successor is read first because the reset clears it. Responses ahead of this one
        // keep their links, and only a stale root rebuilds, so a change in the tree has to be
        // marked at the root.
        IResponsePhysics* next = member->getSimpleNextToCheck();
        member->resetNextToCheck();
        member = next;
    }
}

IResponsePhysics* ResponsePhysicsBase::getNextToCheck() {
    if (mNextToCheckDirty && mObject && !mObject->getParent()) {
        mNextToCheckDirty = false;
        std::vector<IResponsePhysics*>& members = chainMembers();
        members.clear();
        LodObject::m_forceHighestLod = true;
        collectChainMembers(mObject->getChild(), members);
        LodObject::m_forceHighestLod = false;
        IResponsePhysics* previous = this;
        for (IResponsePhysics* member : members) {
            // Linking also clears the member's dirty flag; with the flag still set, a later
            // setDirtyNextToCheck on it would return at once and leave the links standing.
            previous->setNextToCheck(member);
            previous = member;
        }
        previous->setNextToCheck(nullptr);
    }
    return mNextToCheck;
}

void ResponsePhysicsBase::setNextToCheck(IResponsePhysics* next) {
    mNextToCheck = next;
    mNextToCheckDirty = false;
}

void ResponsePhysicsBase::resetNextToCheck() {
    mNextToCheckDirty = true;
    mNextToCheck = nullptr;
}

bool ResponsePhysicsBase::shouldCheckCollision() {
    if (!mObject || !(mObject->getFlags() & OFHasCollision) || !getGeometry(mObject))
        return false;
    // This leaves the mesh switched to level 1, or to level 0 if it has just one.
    geom::ICollisionMesh* mesh = getVertexCollision(1);
    return mesh && mesh->getVertexCount() > 0 && getFaceCollision(1);
}

void ResponsePhysicsBase::setDirtyCollisionLodCache() {
    mVertexCollisionDirty = true;
    mFaceCollisionDirty = true;
}

geom::ICollisionMesh* ResponsePhysicsBase::vertexCollision(unsigned char level, bool switchLevel) {
    if (mVertexCollisionDirty) {
        // A null result is cached as well and is not looked up again until
        // setDirtyCollisionLodCache.
        mCollisionMesh = getCollisionMesh(mObject);
        mVertexCollisionDirty = false;
    }
    if (switchLevel && mCollisionMesh) {
        // The switch is repeated on every call, cached or not, since the last caller may have
        // chosen another level. Level 1 of a one-level mesh becomes 0; with three levels it stays
        // 1.
        const unsigned int levels = mCollisionMesh->getNumCollisionLods();
        if (levels > 0)
            mCollisionMesh->setCollisionLod(level < levels ? level : 0);
    }
    return mCollisionMesh;
}

geom::IVectorCollider* ResponsePhysicsBase::faceCollision(unsigned char level, bool switchLevel) {
    vertexCollision(level, switchLevel);
    if (mFaceCollisionDirty) {
        mVectorCollider = getVectorCollider(mObject);
        mFaceCollisionDirty = false;
    }
    return mVectorCollider;
}

geom::ICollisionMesh* ResponsePhysicsBase::getVertexCollision(unsigned char level) {
    return vertexCollision(level, true);
}

geom::IVectorCollider* ResponsePhysicsBase::getFaceCollision(unsigned char level) { return faceCollision(level, true); }

IResponsePhysics* ResponsePhysicsBase::getRootResponse() {
    if (!mObject)
        return this;
    // Every contact asks: a root's own response and a part's root are found without a cast.
    const unsigned int flags = mObject->getFlags();
    if ((flags & OFIsRoot) && mObject->mResponsePhysics.get() == this)
        return this;
    if (!(flags & OFIsRoot) && mObject->getParent()) {
        IObject* root = getRootParent(static_cast<const IObject*>(mObject));
        return root ? root->mResponsePhysics.get() : nullptr;
    }
    // Left are a parentless object without the root flag and a flagged one that holds another
    // response. Null comes back when the root has no response.
    ICompositeObject* tree = getCompositeObject(static_cast<IBase*>(mObject));
    if (!tree)
        return this;
    ICompositeObject* root = getRootParent(tree);
    return root ? root->mResponsePhysics.get() : nullptr;
}

const Vec3& PassiveResponsePhysics::getSurfacePositionalSpeed() { return kPhysicsZero; }
const Vec3& PassiveResponsePhysics::getPositionalAdjusts() { return kPhysicsZero; }

}  // namespace quor::tal2::world
