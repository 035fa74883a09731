/*
 * Keeps the alternative detail levels of one object and answers which of them stands for it at the
 * moment. The selector, made from a named selector template, returns a level number that getChild
 * uses as an index into mLodChilds, so the order in which levels are added is their meaning.
 * Adding a level takes it out of the grid and out of collision response, and removing it undoes
 * this. Work that a bundle does on its child list is repeated here over the levels, since they are
 * kept apart from it.
 */
#include "world/services/LodObject.h"

#include "core/Debug.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/object/ObjectPools.h"
#include "world/services/LodObjectTemplate.h"

#include <algorithm>

namespace quor::tal2::world {

// New fields that push the class past the block size stop the build here.
static_assert(sizeof(LodObjectImpl) <= kObjectBlockSize, "a LOD object must fit a block of the object pool");

bool LodObject::m_forceHighestLod = false;
float LodObject::m_distanceLodFactor = 1.0f;
int DistCompareLodSelector2::m_comparisonLodSelectorValue = 0;

// Null means no manager, no active template, or an active template of another kind; callers cannot
// tell these apart.
IBase* queryActiveLodSelectorTemplate(unsigned int iid) {
    if (!lodSelectorTemplateManager)
        return nullptr;
    ILodSelectorTemplate* active = lodSelectorTemplateManager->getActive();
    return active ? active->queryInterface(iid) : nullptr;
}

namespace {

// The bits set when a bounding radius has changed.
constexpr unsigned int kLodRadiusChanged = OFBoundingRadiusChanged | OFBoundingRadiusDirty | OFIsChanged;

void reportNoPhysicsNodeComp() { debugError() << "No physicsNodeComp!"; }

}  // namespace

LodObjectImpl::LodObjectImpl(const LodObjectTemplate* objectTemplate) : RefCountedExtends(objectTemplate) {
    mLodChilds.reserve(2);
}

// Without a name the object has no selector, and getChild then answers null unless the highest
// level is forced.
void LodObjectImpl::initLodObject(const LodObjectTemplate* objectTemplate) {
    if (!objectTemplate->lodSelectorName().empty())
        setLodSelector(objectTemplate->lodSelectorName());
}

bool LodObjectImpl::setLodSelector(const std::string& selectorTemplateName) {
    // The lookup can create a template when the name is that of a kind, and the new template then
    // becomes the active one.
    ILodSelectorTemplate* selectorTemplate =
        lodSelectorTemplateManager ? lodSelectorTemplateManager->getTemplate(selectorTemplateName) : nullptr;
    if (!selectorTemplate)
        return false;
    // From here the old selector is gone, even when the template fails to make a new one.
    mLodSelector.reset(selectorTemplate->createLodSelector());
    return mLodSelector != nullptr;
}

ICompositeObject* LodObjectImpl::getChild() {
    if (mLodChilds.empty())
        return nullptr;
    // Tested before the selector, so a forced level 0 also works for an object that has none.
    if (m_forceHighestLod)
        return mLodChilds[0];
    // A path through "child" steps may lead back here while the selector is choosing: that step finds
    // nothing instead of asking again without end.
    if (!mLodSelector || mSelecting)
        return nullptr;
    mSelecting = true;
    const int level = mLodSelector->getLodLevel(this);
    mSelecting = false;
    // With two levels, 0 and 1 pass; -1 and 2 give null. The sign is tested first because the cast
    // would turn -1 into a huge index.
    if (level < 0 || static_cast<std::size_t>(level) >= mLodChilds.size())
        return nullptr;
    return mLodChilds[static_cast<std::size_t>(level)];
}

// Both this object and the child must look at their collision data again after a level comes or
// goes. Without response physics on this object nothing is marked, not even the child.
void LodObjectImpl::markLodCollisionStale(ICompositeObject* child) {
    if (!mResponsePhysics) {
        const IObjectTemplate* objectTemplate = getTemplate();
        debugError() << "No parent responseComp for:" << (objectTemplate ? objectTemplate->getName() : std::string());
        return;
    }
    mResponsePhysics->setDirtyCollisionLodCache();
    mResponsePhysics->setDirtyNextToCheck();
    if (child->mResponsePhysics) {
        child->mResponsePhysics->setDirtyCollisionLodCache();
        child->mResponsePhysics->setDirtyNextToCheck();
    }
}

void LodObjectImpl::addChild(ICompositeObject* child) {
    // A level is listed once: a second entry would shift the numbers of later levels and outlive a
    // single removeChild.
    if (!child || child == this || std::find(mLodChilds.begin(), mLodChilds.end(), child) != mLodChilds.end())
        return;
    if (!mPhysicsNode)
        reportNoPhysicsNodeComp();
    if (child->mPhysicsNode)
        child->mPhysicsNode->setParent(mPhysicsNode);
    else
        reportNoPhysicsNodeComp();
    markLodCollisionStale(child);
    // A level takes no part in collision response of its own.
    if (responsePhysicsManager)
        responsePhysicsManager->removeObject(child);
    child->setParent(this);
    mFlags |= OFHasChildren;
    mLodChilds.push_back(child);
    if (mFlags & OFIsDynamic)
        child->updateFlags(OFInDynamicParent, 0);
    if (child->getFlags() & OFIsInGrid) {
        if (IObjectManagerForImpl* manager = getObjectManagerForImpl())
            manager->removeObjectFromGrid(child);
    }
    // The child's place now follows from its parent, so its absolute transformation stops being
    // the master before the relative one is set to identity.
    child->updateFlags(0, OFAbsoluteIsMaster);
    child->setRelativeTransformation(identityTrans);
    updateFlags(kLodRadiusChanged, 0);
}

void LodObjectImpl::removeChild(ICompositeObject* child) {
    // The iterator is used again for the erase below, so nothing in between may add or remove
    // levels.
    auto listed = std::find(mLodChilds.begin(), mLodChilds.end(), child);
    if (!child || child->getParent() != this || listed == mLodChilds.end()) {
        debugError() << "tried to break a non child->parent relation";
        return;
    }
    // Reverses addChild: the absolute transformation becomes the master again before the parent is
    // taken away.
    child->updateFlags(OFAbsoluteIsMaster, OFInDynamicParent);
    child->setParent(nullptr);
    if (child->getFlags() & OFIsInGrid) {
        if (IObjectManagerForImpl* manager = getObjectManagerForImpl())
            manager->addObjectToGrid(child);
    }
    updateFlags(kLodRadiusChanged, 0);
    mLodChilds.erase(listed);
    if (mLodChilds.empty())
        mFlags &= ~OFHasChildren;
    if (child->mPhysicsNode)
        child->mPhysicsNode->setParent(nullptr);
    else
        reportNoPhysicsNodeComp();
    markLodCollisionStale(child);
    if (responsePhysicsManager)
        responsePhysicsManager->addObject(child);
}

void LodObjectImpl::immediateDestroy() {
    if (mParent)
        mParent->removeChild(this);
    // Takes the front level anew on each pass instead of iterating, because a child's destruction
    // can call removeChild and change the list. Every pass shortens the list by at least that
    // child, so the loop ends.
    while (!mLodChilds.empty()) {
        ICompositeObject* child = mLodChilds.front();
        child->immediateDestroy();
        // A level leaves through removeChild as it goes; one that did not is let go here.
        if (!mLodChilds.empty() && mLodChilds.front() == child)
            mLodChilds.erase(mLodChilds.begin());
    }
    Bundle::immediateDestroy();
}

void LodObjectImpl::resetCachedRootParents() {
    if (mSibling)
        mSibling->resetCachedRootParents();
    // An empty cache ends the walk here, so the levels are visited only when this object had a
    // cached root. The sibling above is asked in either case.
    if (mCachedRootParent) {
        mCachedRootParent = nullptr;
        for (ICompositeObject* child : mLodChilds)
            child->resetCachedRootParents();
    }
}

void LodObjectImpl::setInputId(signed char id) {
    Bundle::setInputId(id);
    const BundleTemplate* objectTemplate = getBundleTemplate();
    for (ICompositeObject* child : mLodChilds) {
        for (ICompositeObject* object = child; object; object = object->getSibling()) {
            const BundleTemplate::TemplateInfo* info =
                objectTemplate ? objectTemplate->member(object->getChildId()) : nullptr;
            // A member id of 0 or more wins, and a negative one inherits. With id 3, a member with
            // 5 gets 5 and a member with -1 gets 3. Objects that match no template member keep
            // their id.
            if (info)
                object->setInputId(info->inputId >= 0 ? static_cast<signed char>(info->inputId) : id);
        }
    }
}

void LodObjectImpl::updateFlagsRecursive(unsigned int set, unsigned int clear) {
    // Each level can head a chain of siblings, and the flags must reach all of them.
    for (ICompositeObject* child : mLodChilds)
        for (ICompositeObject* object = child; object; object = object->getSibling())
            object->updateFlags(set, clear);
}

}  // namespace quor::tal2::world
