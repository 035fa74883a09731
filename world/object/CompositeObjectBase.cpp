/*
 * Keeps objects in a parent-child tree and decides when their matrices, bounding radius and grid
 * membership are recomputed. Children form a singly linked list that starts at mChild and
 * continues through mSibling. Setters write one matrix and then go through updateFlags, which
 * passes stale marks down to children and radius changes up to parents; the getters do the
 * arithmetic when somebody reads. Linking and unlinking both pass through setParent, which also
 * swaps the relative matrix between the shared identity and a pool block. Unlinking must fix the
 * absolute matrix before that block is given back.
 */
#include "world/object/CompositeObjectBase.h"

#include "core/Debug.h"
#include "geom/api/IGeometry.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/object/ObjectChanges.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectTree.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

// Bits the tree layer handles itself; the base layer never sees them.
constexpr unsigned int kTreeSetBits = 0x590818;
// Fewer bits than in kTreeSetBits: the bits of 0x580000 are withheld from the base layer when set
// but still reach it when cleared.
constexpr unsigned int kTreeClearBits = 0x10818;

// The parent's absolute matrix without its position.
Mat4 parentRotation(ICompositeObject& parent) {
    Mat4 rotation = parent.getAbsoluteTransformation();
    rotation.at(3).set(0.0f, 0.0f, 0.0f);
    return rotation;
}

// (matrix with its position taken relative to the parent's) x inverse(parent's rotation)
Mat4 toParentSpace(ICompositeObject& parent, Mat4 matrix) {
    // With an unrotated parent at (10, 0, 0), a matrix at (12, 0, 0) becomes a relative one at (2,
    // 0, 0). The offset is taken first, so the inverse only has to undo the parent's rotation
    // part.
    const Pos3 parentPosition = parent.getAbsolutePosition();
    matrix.at(3) -= parentPosition;
    Mat4 inverse;
    inverse.setFullInverse(parentRotation(parent));
    Mat4 relative;
    relative.mult(matrix, inverse);
    return relative;
}

void markCollisionStale(ICompositeObject& self, ICompositeObject* child) {
    if (ICompositeObject* root = getRootParent(&self)) {
        if (IResponsePhysics* response = root->mResponsePhysics) {
            response->setDirtyCollisionLodCache();
            response->setDirtyNextToCheck();
        }
    }
    if (child->mResponsePhysics)
        child->mResponsePhysics->setDirtyCollisionLodCache();
}

// The unlinked object keeps its place in the world and becomes a root again.
void detach(ICompositeObject& previous, ICompositeObject* object) {
    // Must come before setParent(nullptr): setting OFAbsoluteIsMaster derives the absolute matrix
    // from the parent and the relative block, and setParent drops both.
    object->updateFlags(OFAbsoluteIsMaster, OFInDynamicParent);
    object->setParent(nullptr);
    if (object->getFlags() & OFIsInGrid) {
        if (IObjectManagerForImpl* manager = getObjectManagerForImpl())
            manager->addObjectToGrid(object);
    }
    previous.updateFlags(kRadiusChanged, 0);
}

}  // namespace

void CompositeCore::destruct(CompositeData& tree) {
    // Pointing at identityTrans means that no block is owned. Resetting the pointer lets destroy,
    // setParent and the destructor each call this without freeing a block twice.
    if (tree.mRelativeTransformation != &identityTrans) {
        freeMatrixBlock(tree.mRelativeTransformation);
        tree.mRelativeTransformation = &identityTrans;
    }
}

void CompositeCore::destroy(ICompositeObject& self, ObjectData& data, CompositeData& tree) {
    if (data.mIsDestroyed)
        return;
    if (self.mParent)
        self.mParent->removeChild(&self);
    destruct(tree);
    ObjectCore::destroy(self, data);
}

void CompositeCore::immediateDestroy(ICompositeObject& self) {
    if (self.mParent)
        self.mParent->removeChild(&self);
    // Each child detaches itself from this object as it goes.
    while (self.mChild) {
        ICompositeObject* child = self.mChild;
        child->immediateDestroy();
        // Without this forced unlink the loop would pick the same first child again and never end.
        if (self.mChild == child) {
            debugError() << "A child did not leave its parent when it was destroyed";
            removeChild(self, child);
        }
    }
    ObjectCore::immediateDestroy(self);
}

void CompositeCore::updateFlags(ICompositeObject& self, unsigned int set, unsigned int clear) {
    ObjectCore::updateFlags(self, set & ~kTreeSetBits, clear & ~kTreeClearBits);

    const unsigned int flags = self.mFlags;
    // Only real changes are kept: with flags 0101, set 0110 leaves toSet 0010. A request that
    // changes nothing returns below, which also ends the walks through the tree at objects that
    // already have the bit.
    unsigned int toSet = set & ~flags;
    unsigned int toClear = clear & flags;
    if (!toSet && !toClear)
        return;
    const bool hasParent = self.mParent != nullptr;

    if (toSet & OFTransformationDirty) {
        self.updateFlagsRecursive(OFTransformationDirty, 0);
        if (!hasParent)
            toSet &= ~OFTransformationDirty;  // a root's own transformations are never stale
    }
    if ((toSet & OFBoundingRadiusDirty) && hasParent)
        self.mParent->updateFlags(OFBoundingRadiusDirty, 0);
    if (toSet & OFHasMoved) {
        self.updateFlagsRecursive(OFHasMoved, 0);
        // A root that is already dynamic is not refreshed in the grid.
        if (!hasParent && !(flags & OFIsDynamic)) {
            if (IObjectManagerForImpl* manager = getObjectManagerForImpl())
                manager->refreshGridObject(&self);
        }
    }
    if (toSet & OFIsDynamic) {
        if (!(flags & OFIsChanged))
            toSet |= OFIsChanged;
        self.updateFlagsRecursive(OFInDynamicParent, 0);
    } else if (toClear & OFIsDynamic) {
        if (flags & OFIsChanged)
            toClear |= OFIsChanged;
        self.updateFlagsRecursive(0, OFInDynamicParent);
    }
    if (toSet & OFInDynamicParent) {
        if (!(flags & OFIsChanged))
            toSet |= OFIsChanged;
        self.updateFlagsRecursive(OFInDynamicParent, 0);
    } else if ((toClear & OFInDynamicParent) && !(flags & OFIsDynamic)) {
        // An object that is dynamic itself does not get here, so its children keep
        // OFInDynamicParent although its own parent is no longer dynamic.
        if (flags & OFIsChanged)
            toClear |= OFIsChanged;
        self.updateFlagsRecursive(0, OFInDynamicParent);
    }
    if (!hasParent) {
        // Only roots are in the grid; a child keeps the bit for when it is a root again.
        if (IObjectManagerForImpl* manager = getObjectManagerForImpl()) {
            if (toSet & OFIsInGrid)
                manager->addObjectToGrid(&self);
            else if (toClear & OFIsInGrid)
                manager->removeObjectFromGrid(&self);
        }
    }
    if (toClear & OFAbsoluteIsMaster) {
        if (!hasParent) {
            // A root has only the shared identity as its relative matrix, so its absolute matrix
            // has to stay the authoritative one.
            toClear &= ~OFAbsoluteIsMaster;
        } else {
            // Bring the relative matrix up to date before it becomes authoritative.
            self.mFlags |= OFTransformationDirty;
            // Has to run while mFlags still holds OFAbsoluteIsMaster, because
            // getRelativeTransformation recomputes only when both bits are present.
            self.getRelativeTransformation();
        }
    } else if (toSet & OFAbsoluteIsMaster) {
        // The reverse case: OFAbsoluteIsMaster is not stored yet, so the getter still derives the
        // absolute matrix from the parent.
        self.mFlags |= OFTransformationDirty;
        self.getAbsoluteTransformation();
    }
    // Starts from the current mFlags, not from the earlier copy, since the getters above may have
    // cleared OFTransformationDirty.
    self.mFlags = (self.mFlags | toSet) & ~toClear;
    countChange(self);
}

// Tells the direct children only; the updateFlags of each child carries the bits it forwards
// further down.
void CompositeCore::updateFlagsRecursive(ICompositeObject& self, unsigned int set, unsigned int clear) {
    for (ICompositeObject* child = self.mChild; child; child = child->getSibling())
        child->updateFlags(set, clear);
}

const Mat4& CompositeCore::getAbsoluteTransformation(ICompositeObject& self, ObjectData& data, CompositeData& tree) {
    // Reading the parent through its own getter refreshes stale ancestors first. A relative
    // position (2, 0, 0) under an unrotated parent at (10, 0, 0) gives (12, 0, 0). When the
    // absolute matrix is the master, the dirty bit is left for getRelativeTransformation.
    if ((self.mFlags & OFTransformationDirty) && !(self.mFlags & OFAbsoluteIsMaster)) {
        if (self.mParent)
            data.mAbsoluteTransformation.mult(*tree.mRelativeTransformation, self.mParent->getAbsoluteTransformation());
        self.mFlags &= ~OFTransformationDirty;
    }
    return data.mAbsoluteTransformation;
}

const Mat4& CompositeCore::getRelativeTransformation(ICompositeObject& self, ObjectData& data, CompositeData& tree) {
    const unsigned int stale = OFAbsoluteIsMaster | OFTransformationDirty;
    // The parent check also keeps the result from being written into the shared identityTrans.
    if (self.mParent && (self.mFlags & stale) == stale) {
        Mat4 inverse;
        inverse.setFullInverse(self.mParent->getAbsoluteTransformation());
        tree.mRelativeTransformation->mult(data.mAbsoluteTransformation, inverse);
        self.mFlags &= ~OFTransformationDirty;
    }
    return *tree.mRelativeTransformation;
}

void CompositeCore::setAbsoluteTransformation(ICompositeObject& self, ObjectData& data, CompositeData& tree,
    const Mat4& transformation) {
    if (!self.mParent)
        data.mAbsoluteTransformation = transformation;
    else
        *tree.mRelativeTransformation = toParentSpace(*self.mParent, transformation);
    self.updateFlags(kMoved, 0);
    // The hook is empty in BCompositeObject, so it has an effect only where a derived class
    // overrides it.
    if (self.mParent)
        self.parentBoundingRadiusWasUpdated();
}

void CompositeCore::setAbsolutePosition(ICompositeObject& self, ObjectData& data, CompositeData& tree,
    const Pos3& position) {
    if (!self.mParent) {
        data.mAbsoluteTransformation.at(3) = position;
    } else {
        Mat4 matrix = self.getAbsoluteTransformation();
        matrix.at(3) = position;
        // Only the position row is taken over, so the relative rotation stays exactly as it was.
        tree.mRelativeTransformation->at(3) = toParentSpace(*self.mParent, matrix).at(3);
    }
    self.updateFlags(kMoved, 0);
    if (self.mParent)
        self.parentBoundingRadiusWasUpdated();
}

// Ignored for a root, whose pointer leads to the identity shared by all objects without a parent;
// setRelativePosition returns early for the same reason.
void CompositeCore::setRelativeTransformation(ICompositeObject& self, CompositeData& tree, const Mat4& transformation) {
    if (!self.mParent)
        return;
    *tree.mRelativeTransformation = transformation;
    self.updateFlags(kMoved, 0);
    self.parentBoundingRadiusWasUpdated();
}

void CompositeCore::setRelativePosition(ICompositeObject& self, CompositeData& tree, const Vec3& position) {
    if (!self.mParent)
        return;
    tree.mRelativeTransformation->at(3) = position;
    self.updateFlags(kMoved, 0);
    self.parentBoundingRadiusWasUpdated();
}

float CompositeCore::getBoundingRadius(ICompositeObject& self, ObjectData& data) {
    if (self.mFlags & OFIsDisabled)
        return 0.0f;
    if (!(self.mFlags & OFBoundingRadiusDirty))
        return data.mBoundingRadius;
    // The radius is measured from this object's origin: geometry of radius 2 and a child 3 away
    // with radius 1.5 give max(2, 4.5) = 4.5.
    float radius = self.mGeometry ? self.mGeometry->getRadius() : 0.0f;
    for (ICompositeObject* child = self.mChild; child; child = child->getSibling())
        radius = std::max(radius, child->getRelativePosition().getMagnitude() + child->getBoundingRadius());
    return ObjectCore::storeBoundingRadius(self, data, radius);
}

void CompositeCore::addChild(ICompositeObject& self, ICompositeObject* child) {
    if (!child || child == &self)
        return;
    IPhysicsNode* node = self.mPhysicsNode;
    if (!node)
        reportNoPhysicsNode(self);
    if (child->mPhysicsNode)
        child->mPhysicsNode->setParent(node);
    else
        reportNoPhysicsNode(*child);
    if (responsePhysicsManager)
        responsePhysicsManager->removeObject(child);  // a child collides as part of its root
    // Needed before the linking below, because it clears mSibling and takes the child out of an
    // earlier parent's list. It also allocates the block that the relative matrix is written to.
    child->setParent(&self);
    if (!self.mChild) {
        self.mChild = child;
        self.mFlags |= OFHasChildren;
    } else {
        self.mChild->addSibling(child);
    }
    if (self.mFlags & OFIsDynamic)
        child->updateFlags(OFInDynamicParent, 0);
    // The manager is called directly, so the child keeps OFIsInGrid and detach can put it back
    // into the grid later.
    if (child->getFlags() & OFIsInGrid) {
        if (IObjectManagerForImpl* manager = getObjectManagerForImpl())
            manager->removeObjectFromGrid(child);
    }
    // Works only now that the parent is set, as a root refuses to drop this bit. The identity then
    // places the child exactly on its parent, whatever its place in the world was before.
    child->updateFlags(0, OFAbsoluteIsMaster);
    child->setRelativeTransformation(identityTrans);
    self.updateFlags(kRadiusChanged, 0);
    markCollisionStale(self, child);
}

void CompositeCore::removeChild(ICompositeObject& self, ICompositeObject* child) {
    // A child of another object is handed to its real parent; null or an object without a parent
    // is ignored.
    if (!child || child->mParent != &self) {
        if (child && child->mParent)
            child->mParent->removeChild(child);
        return;
    }
    markCollisionStale(self, child);
    if (child->mPhysicsNode)
        child->mPhysicsNode->setParent(nullptr);
    else
        reportNoPhysicsNode(*child);
    if (child == self.mChild) {
        // The next sibling must be read before detach, where setParent clears mSibling.
        self.mChild = child->getSibling();
        detach(self, child);
        if (!self.mChild)
            self.mFlags &= ~OFHasChildren;
    } else if (self.mChild) {
        self.mChild->removeSibling(child);
    }
    if (responsePhysicsManager)
        responsePhysicsManager->addObject(child);
}

void CompositeCore::addSibling(ICompositeObject& self, ICompositeObject* sibling) {
    ICompositeObject* last = &self;
    while (last->mSibling)
        last = last->mSibling;
    last->mSibling = sibling;
}

// Compares only the objects after self, so the first child of a list cannot be found here;
// removeChild unlinks that one itself.
void CompositeCore::removeSibling(ICompositeObject& self, ICompositeObject* sibling) {
    for (ICompositeObject* previous = &self; previous && sibling; previous = previous->mSibling) {
        if (previous->mSibling == sibling) {
            previous->mSibling = sibling->getSibling();
            detach(*previous, sibling);
            return;
        }
    }
    const IObjectTemplate* objectTemplate = sibling ? sibling->getTemplate() : nullptr;
    debugError() << "RemoveChild/Sibling: The child or sibling can not be find:"
                 << (objectTemplate ? objectTemplate->getName() : std::string());
}

void CompositeCore::setParent(ICompositeObject& self, CompositeData& tree, ICompositeObject* parent) {
    if (parent == self.mParent)
        return;
    // A stale transformation is computed from the parent's.
    countChange(self);
    // The old parent's removeChild calls back with null through detach. With a null parent this
    // step is skipped, or the two would call each other again.
    if (self.mParent && parent)
        self.mParent->removeChild(&self);
    self.mParent = parent;
    self.mSibling = nullptr;
    if (parent) {
        destruct(tree);
        tree.mRelativeTransformation = allocMatrixBlock();
        self.mFlags &= ~OFIsRoot;
    } else {
        // A child owns a block from the moment it is linked, so finding the identity here is
        // reported; destruct then frees nothing.
        if (tree.mRelativeTransformation == &identityTrans)
            debugError() << "Should not free &identyTrans to mMat4MemoryPool";
        destruct(tree);
        self.mFlags |= OFIsRoot;
    }
    self.resetCachedRootParents();
}

void CompositeCore::resetCachedRootParents(ICompositeObject& self) {
    if (self.mSibling)
        self.mSibling->resetCachedRootParents();
    // Descends only where a cached root exists, relying on no descendant holding one otherwise.
    // From setParent the sibling is already null, so only the moved subtree is visited.
    if (self.mCachedRootParent) {
        self.mCachedRootParent = nullptr;
        if (self.mChild)
            self.mChild->resetCachedRootParents();
    }
}

}  // namespace quor::tal2::world
