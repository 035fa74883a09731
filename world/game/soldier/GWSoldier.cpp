// The soldier's construction, destruction and fixed answers.
#include "world/game/soldier/GWSoldier.h"

#include "anim/skeleton/Skeleton.h"
#include "core/Debug.h"
#include "geom/api/ICollision.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "world/api/IConsoleSaveable.h"
#include "world/api/IObjectManager.h"
#include "world/api/ISoundObject.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectTree.h"
#include "world/template/Camera.h"
#include "world/template/ObjTemplBaseModule.h"

#include <algorithm>
#include <new>

namespace quor::tal2::world {

namespace {

constexpr unsigned int CID_GWSoldierNetworkable = 39003;

}  // namespace

bool GWSoldier::poolExists() { return mObjectMemoryPool != nullptr; }

void* GWSoldier::operator new(std::size_t size) noexcept {
    if (!poolExists()) {
        debugError() << "mem err";
        return nullptr;
    }
    // Larger than a block of the object pool: the soldiers have blocks of their own size.
    return ::operator new(size, std::nothrow);
}

void GWSoldier::operator delete(void* p) noexcept {
    if (p && !poolExists())
        debugError() << "mem err";
    ::operator delete(p);
}

GWSoldier::GWSoldier(const GWSoldierTemplate* t)
    : Bundle(t), mBody(t->getSkeleton()), mVoice(*this, mBody), mAnimator(*this, mBody, *t, mVoice, mInventory),
      mView(*this, mBody, *t, mInventory, mSeat), mSeat(*this), mInventory(*this, mBody, *t, mAnimator, mView, mSeat),
      mHealth(*this, mBody, *t, mAnimator, mView, mInventory, mSeat), mLocomotion(*this, mBody, *t, mAnimator) {
    updateFlags(OFHasUpdate | OFHasFrameUpdate | OFHasVisualUpdate | OFIsDynamic | OFIsChanged, 0);
    bindSkeletons(t);
    mSeat.findCameras();
    const_cast<GWSoldierTemplate*>(t)->init();
    mAnimator.setDefaultAnimationStates();
    if (ISoundObject* sound = getSoundObject())
        sound->stop();
}

GWSoldier::~GWSoldier() {
    if (objectManager)
        objectManager->removePco(this);
}

const GWSoldierTemplate* GWSoldier::soldierTemplate() const {
    return static_cast<const GWSoldierTemplate*>(mTemplate.get());
}

void GWSoldier::bindSkeletons(const GWSoldierTemplate* t) {
    // Level by level down the first-child chain, each level's objects in sibling order.
    int level = 0;
    for (ICompositeObject* first = this; first; first = first->getChild(), ++level) {
        int position = 0;
        for (ICompositeObject* object = first; object; object = level ? object->getSibling() : nullptr, ++position) {
            if (IGeometry* geometry = object->getGeometry()) {
                if (auto* mesh = static_cast<geom::ISkeletonCollisionMesh*>(
                        geometry->queryInterface(geom::IID_ISkeletonCollisionMesh))) {
                    mBody.mCollisionMesh = mesh;
                    mesh->setSkeleton(mBody.mCollisionSkeleton.get());
                } else if (auto* animated = static_cast<geom::IAnimatedMesh*>(
                               geometry->queryInterface(geom::IID_IAnimatedMesh))) {
                    animated->setSkeleton(mBody.mSkeleton.get());
                }
            }
            if (level != 1)
                continue;
            const IObjectTemplate* childTemplate = object->getTemplate();
            if (childTemplate && childTemplate->getName() == "Parachute") {
                mLocomotion.mParachute.mParachute = object;
                object->updateFlags(OFIsDisabled, 0);
            }
            for (const ChildToSkeleton& binding : t->childToSkeleton)
                if (binding.childIndex == position) {
                    mBody.mBoundChildren.push_back({binding.childIndex, object, binding.boneIndex, binding.boneCount});
                    break;
                }
        }
    }
}

IBase* GWSoldier::queryInterface(unsigned int iid) {
    switch (iid) {
    case IID_IBase:
    case IID_IObject:
        return static_cast<IObject*>(this);
    case IID_IItemContainerObject:
        return static_cast<IItemContainerObject*>(this);
    case IID_IPlayerControlObject:
        return static_cast<IPlayerControlObject*>(&mSeat);
    case IID_IConsoleSaveable:
        return Bundle::queryInterface(iid);
    default:
        return nullptr;
    }
}

void GWSoldier::init() {
    Bundle::init();
    if (getParent()) {
        // A soldier built into something: the player-control objects below it get their cameras.
        for (ICompositeObject* child = getChild(); child; child = child->getSibling())
            if (auto* pco = static_cast<IPlayerControlObject*>(child->queryInterface(IID_IPlayerControlObject)))
                for (ICompositeObject* part = child->getChild(); part; part = part->getSibling())
                    if (auto* camera = dynamic_cast<Camera*>(part); camera && camera->getPcoId() == pco->getPcoId())
                        pco->getCameras().push_back(camera);
    }
    if (IObject* root = getRootParent(static_cast<IObject*>(this)); root && root->mAIObject)
        root->mAIObject->init();
    if (objectManager)
        objectManager->addPco(this);
}

void GWSoldier::destroy() {
    if (objectManager) {
        objectManager->removeAllMessagesTo(this);
        objectManager->removePco(this);
    }
    Bundle::destroy();
}

void GWSoldier::immediateDestroy() {
    for (ICompositeObject* above = getParent(); above; above = above->getParent())
        if (auto* pco = static_cast<IPlayerControlObject*>(above->queryInterface(IID_IPlayerControlObject))) {
            pco->exit(false);
            break;
        }
    if (objectManager)
        objectManager->removePco(this);
    Bundle::immediateDestroy();
}

bool GWSoldier::initNetworkableComp() {
    if (!mTemplate || mTemplate->getNetworkableInfo().empty())
        return false;
    return setNetworkableComp(this, CID_GWSoldierNetworkable);
}

}  // namespace quor::tal2::world
