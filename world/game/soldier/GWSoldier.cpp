// The soldier's life cycle, its parts and the answers that need several of them: entering and leaving,
// taking a seat, and what the network reads and forces (the replicated state bits: zoom and alternate fire
// pass through to the weapon in hand, the parachute opens and closes with its bit, the recoil state
// travels in five bits; and the animation states forced from the server, which start and stop climbing).
#include "world/game/soldier/GWSoldier.h"

#include "anim/clip/BoneManager.h"
#include "anim/skeleton/Skeleton.h"
#include "core/Debug.h"
#include "core/Random.h"
#include "game/ai/api/IAIObject.h"
#include "game/api/IGWPlayer.h"
#include "geom/api/ICollision.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "world/api/IConsoleSaveable.h"
#include "world/api/IItemObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoldierBlast.h"
#include "world/api/ISoldierReplay.h"
#include "world/api/ISoldierSpeech.h"
#include "world/api/ISoundObject.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectTree.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/Camera.h"
#include "world/template/NetworkableComp.h"

#include <algorithm>
#include <new>

namespace quor::tal2::world {

namespace {

constexpr int kSeatHidesLegs = 0x1;
// This flag only picks between two lower-body states of the template, so it has no effect when the
// seat names a lower-body state of its own.
constexpr int kSeatStanding = 0x10;

// The nearest position at or above the object.
IPlayerControlObject* positionFrom(ICompositeObject* object) {
    // The search begins with the object itself, so a direct parent that is a position answers
    // before anything above it. A null object gives null.
    for (; object; object = object->getParent())
        if (auto* pco = static_cast<IPlayerControlObject*>(object->queryInterface(IID_IPlayerControlObject)))
            return pco;
    return nullptr;
}

}  // namespace

bool GWSoldier::poolExists() { return mObjectMemoryPool != nullptr; }

// Because this operator is noexcept, returning null makes the whole new-expression yield null
// without running the constructor. Code that creates a soldier therefore has to check the pointer.
void* GWSoldier::operator new(std::size_t size) noexcept {
    if (!poolExists()) {
        debugError() << "mem err";
        return nullptr;
    }
    // Larger than a block of the object pool: the soldiers have blocks of their own size.
    return ::operator new(size, std::nothrow);
}

void GWSoldier::operator delete(void* p) noexcept {
    // A missing pool is only reported here. The block is still freed, because it came from the
    // global heap and not from the pool.
    if (p && !poolExists())
        debugError() << "mem err";
    ::operator delete(p);
}

// The parts are built in the order the class declares them. Some are handed parts that do not
// exist yet, as the animator is given the inventory, so no part's constructor may use a part
// declared after its own.
GWSoldier::GWSoldier(const GWSoldierTemplate* t)
    : Bundle(t), mBody(t->getSkeleton()), mVoice(*this, mBody), mAnimator(*this, mBody, *t, mVoice, mInventory),
      mView(*this, mBody, *t, mInventory, mSeat), mSeat(*this), mInventory(*this, mBody, *t, mAnimator, mView, mSeat),
      mHealth(*this, mBody, *t, mAnimator, mView, mInventory, mSeat),
      mLocomotion(*this, mBody, *t, mAnimator, mHealth) {
    declarePlacedByCore<GWSoldier>();
    // The first argument holds the flags to set and the second the flags to clear.
    updateFlags(OFHasUpdate | OFHasFrameUpdate | OFHasVisualUpdate | OFIsDynamic | OFIsChanged, 0);
    bindSkeletons(t);
    mSeat.findCameras();
    // This runs for each soldier made from the template, so the template's init() has to bear
    // repeated calls. The cast is needed because the soldier is handed its template as const.
    const_cast<GWSoldierTemplate*>(t)->init();
    mAnimator.setDefaultAnimationStates();
    if (ISoundObject* sound = getSoundObject())
        sound->stop();
}

GWSoldier::~GWSoldier() {
    // destroy() and immediateDestroy() also take the soldier off the manager's list, so the
    // manager may be asked to remove one that is already gone.
    if (objectManager)
        objectManager->removePco(this);
}

const GWSoldierTemplate* GWSoldier::soldierTemplate() const {
    return static_cast<const GWSoldierTemplate*>(mTemplate.get());
}

void GWSoldier::bindSkeletons(const GWSoldierTemplate* t) {
    // Level by level down the first-child chain, each level's objects in sibling order.
    int level = 0;
    // Only the first object of each level leads further down, so whatever hangs below a second or
    // later sibling is not visited.
    for (ICompositeObject* first = this; first; first = first->getChild(), ++level) {
        int position = 0;
        // At level 0 the loop ends after the soldier itself, because its siblings belong to the
        // object it is built into. From level 1 on, position counts the siblings from 0.
        for (ICompositeObject* object = first; object; object = level ? object->getSibling() : nullptr, ++position) {
            if (IGeometry* geometry = object->getGeometry()) {
                // The collision mesh is asked for first, so a geometry that answers to both
                // interfaces follows the collision skeleton and not the drawn one.
                if (auto* mesh = static_cast<geom::ISkeletonCollisionMesh*>(
                        geometry->queryInterface(geom::IID_ISkeletonCollisionMesh))) {
                    mBody.setCollisionMesh(mesh);
                    mesh->setSkeleton(mBody.getCollisionSkeleton());
                } else if (auto* animated = static_cast<geom::IAnimatedMesh*>(
                               geometry->queryInterface(geom::IID_IAnimatedMesh))) {
                    animated->setSkeleton(mBody.getSkeleton());
                }
            }
            // Deeper objects only get their meshes bound. The parachute and the template's
            // bindings are looked for among the soldier's direct children alone.
            if (level != 1)
                continue;
            const IObjectTemplate* childTemplate = object->getTemplate();
            // The parachute is recognised by its template's exact name, and it starts out
            // disabled.
            if (childTemplate && childTemplate->getName() == "Parachute") {
                mLocomotion.parachute().setParachute(object);
                object->updateFlags(OFIsDisabled, 0);
            }
            // A binding names its child by place among the siblings: childIndex 2 means the third
            // child, with the parachute counted too. Reordering the children of the template
            // therefore moves the bindings. The first binding that matches wins.
            for (const ChildToSkeleton& binding : t->childToSkeleton)
                if (binding.childIndex == position) {
                    mBody.bindChild({binding.childIndex, object, binding.boneIndex, binding.boneCount});
                    break;
                }
        }
    }
}

// Each pointer is cast to the exact interface before it becomes void*, because with several base
// classes the interfaces lie at different addresses. The caller must cast back to that same
// interface type.
void* GWSoldier::answeringPart(const void* interfaceTag) {
    if (interfaceTag == partTag<ISoldierReplay>())
        return static_cast<ISoldierReplay*>(&mBody);
    if (interfaceTag == partTag<ISoldierSpeech>())
        return static_cast<ISoldierSpeech*>(&mVoice);
    if (interfaceTag == partTag<ISoldierBlast>())
        return static_cast<ISoldierBlast*>(&mLocomotion);
    if (interfaceTag == partTag<ISoldierView>())
        return static_cast<ISoldierView*>(this);
    if (interfaceTag == partTag<ISoldierLatency>())
        return static_cast<ISoldierLatency*>(this);
    if (interfaceTag == partTag<ISoldierWeapons>())
        return static_cast<ISoldierWeapons*>(this);
    if (interfaceTag == partTag<ISoldierKit>())
        return static_cast<ISoldierKit*>(this);
    if (interfaceTag == partTag<ISoldierHealth>())
        return static_cast<ISoldierHealth*>(this);
    if (interfaceTag == partTag<ISoldierProjectileHit>())
        return static_cast<ISoldierProjectileHit*>(this);
    if (interfaceTag == partTag<ISoldierSeat>())
        return static_cast<ISoldierSeat*>(this);
    return nullptr;
}

IBase* GWSoldier::queryInterface(unsigned int iid) {
    switch (iid) {
    case IID_IBase:
    case IID_IObject:
        return static_cast<IObject*>(this);
    case IID_IItemContainerObject:
        return static_cast<IItemContainerObject*>(this);
    case IID_IPlayerControlObject:
        // The answer is the seat part, so this pointer is not the soldier's own address.
        return static_cast<IPlayerControlObject*>(&mSeat);
    case IID_IConsoleSaveable:
        return Bundle::queryInterface(iid);
    // Ids not listed here are not passed on to the bundle, so a further interface needs its own
    // case.
    default:
        return nullptr;
    }
}

void GWSoldier::init() {
    Bundle::init();
    // A camera goes to a position only when it is a direct child of that position and carries the
    // same id.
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
        // Queued messages are dropped first, so that none is delivered to a soldier that is being
        // taken apart.
        objectManager->removeAllMessagesTo(this);
        objectManager->removePco(this);
    }
    Bundle::destroy();
}

void GWSoldier::immediateDestroy() {
    for (ICompositeObject* above = getParent(); above; above = above->getParent())
        if (auto* pco = static_cast<IPlayerControlObject*>(above->queryInterface(IID_IPlayerControlObject))) {
            // A seated soldier leaves the nearest position above it, and only that one. This has
            // to happen while the parent chain can still be walked, so before the bundle is
            // destroyed.
            pco->exit(false);
            break;
        }
    if (objectManager)
        objectManager->removePco(this);
    Bundle::immediateDestroy();
}

// A template without networkable info gives a soldier without a network component, and the result
// is false.
bool GWSoldier::initNetworkableComp() {
    if (!mTemplate || mTemplate->getNetworkableInfo().empty())
        return false;
    return setNetworkableComp(this, CID_GWSoldierNetworkable);
}

void GWSoldier::enter(IPlayer* player, bool) {
    if (!player)
        return;
    mSeat.setOccupingPlayer(player);
    player->setVehicle(this, 0);
    setFirstPerson(true);
    // Bone turns left by an earlier pose are removed and the skeleton is transformed once without
    // them, so the new occupant does not start in the old aim.
    if (anim::Skeleton* skeleton = mBody.getSkeleton()) {
        skeleton->removeAllPostAbsoluteBoneTransforms();
        skeleton->transform(nullptr, -1);
        skeleton->clearAllIk();
    }
    mAnimator.setDefaultAnimationStates();
    mBody.setAimPitch(0.0f);
    mBody.setAimYaw(0.0f);
    mBody.setHeadPitch(0.0f);
    mBody.setHeadYaw(0.0f);
    mSeat.setOccupied(true);
    // A player who has no game player behind him counts as team 0.
    gw::IGWPlayer* gamePlayer = gw::getGWPlayer(player);
    mSeat.setTeam(gamePlayer ? gamePlayer->getTeam() : 0);
    if (IObject* root = getRootParent(static_cast<IObject*>(this)); root && root->mAIObject)
        root->mAIObject->setSide(mSeat.getTeam());
    // An AI soldier gets one of 32 speed factors between 0.7 and 1.0: step 0 gives 0.7, step 15
    // about 0.845 and step 31 gives 1.0. The inner limit keeps a draw of exactly 1.0 from making
    // step 32.
    if (player->getIsAIPlayer()) {
        const int step = std::min(31, static_cast<int>(Rand.getUniform() * 32.0f));
        mLocomotion.setSpeedFactor(std::min(1.0f, 0.7f + static_cast<float>(step) * 0.009677419f));
    }
    if (IItemObject* item = getItemObject(mInventory.itemInHand()))
        item->enable();
}

void GWSoldier::exit(bool) {
    if (!mSeat.getOccupingPlayer())
        return;
    // exitPlayer() returns the player to his camera and clears the occupant, but leaves the
    // occupied mark set. That is why the mark is cleared separately afterwards.
    exitPlayer();
    mSeat.setOccupied(false);
}

// Returns null when nobody occupies the soldier, otherwise the soldier itself.
IObject* GWSoldier::exitPlayer() {
    IPlayer* occupant = mSeat.getOccupingPlayer();
    if (!occupant)
        return nullptr;
    gw::IGWPlayer* gamePlayer = gw::getGWPlayer(occupant);
    // The player is given his default camera in place of the soldier, or nothing at all when he
    // has no game player.
    occupant->setVehicle(gamePlayer ? gamePlayer->getDefaultCamera() : nullptr, -1);
    mSeat.setOccupingPlayer(nullptr);
    setFirstPerson(false);
    if (IItemObject* item = getItemObject(mInventory.itemInHand()))
        item->disable();
    return this;
}

// Takes the seat's posture: parachute closed, legs hidden with flag 0x1, standing with flag 0x10.
void GWSoldier::setUseSeat(int seatFlags, const std::string& upperBodyState, const std::string& lowerBodyState) {
    mView.shake().setCameraShakeTransformation(Mat4::getIdentity());
    if (mLocomotion.ladder().getLadder())
        mLocomotion.ladder().stopClimbing();
    mLocomotion.parachute().setIsParachuting(false);
    if (ISoundObject* sound = getSoundObject())
        sound->stop();
    anim::Skeleton* skeleton = mBody.getSkeleton();
    // Bones hidden for an earlier seat come back first. Done after the legs are hidden below, this
    // would show them again.
    if (skeleton)
        skeleton->resetDisableBoneTree();
    const GWSoldierTemplate* t = soldierTemplate();
    if (upperBodyState.empty()) {
        // A negative number means the template has no such state, and the layer then keeps the one
        // it is in.
        if (t->sitInVehicleStates[1] >= 0)
            mAnimator.setAnimationState(1, t->sitInVehicleStates[1]);
    } else
        mAnimator.setAnimationState(1, upperBodyState, false);
    if (seatFlags & kSeatHidesLegs)
        if (const short pelvis = anim::BoneManager::getInstance().getBoneNameIndex("Bip01 Pelvis");
            pelvis >= 0 && skeleton)
            skeleton->disableBoneTree(pelvis);
    if (lowerBodyState.empty()) {
        // Entry 0 is the lower body sitting, entry 2 the lower body standing, and entry 1 above is
        // the upper body. Flags 0x11 thus hide the legs and still choose entry 2.
        if (const int lower = t->sitInVehicleStates[(seatFlags & kSeatStanding) ? 2 : 0]; lower >= 0)
            mAnimator.setAnimationState(0, lower);
    } else
        mAnimator.setAnimationState(0, lowerBodyState, false);
    if (IItemObject* item = getItemObject(mInventory.getItem(mInventory.getActiveItemIndex())))
        item->disable();
    IPlayerControlObject* position = positionFrom(getParent());
    // The view follows the position's first camera. Without a position or a camera it stays as it
    // was, so the soldier must already be attached to the seat when this is called.
    if (position && !position->getCameras().empty())
        setFirstPerson(position->getCameras().front()->getViewMode() == CVMInside);
}

unsigned short GWSoldier::getStateBits() {
    // The three results are dropped and only the body's word is returned, so anything these calls
    // store in that word has to be stored before it is read.
    mView.getIsZoomed();
    mView.getInhibtAltFire();
    mView.shake().getRecoilState();
    return mBody.getStateBits();
}

void GWSoldier::setStateBits(unsigned short bits) {
    mLocomotion.parachute().setIsParachuting((bits & SsbParachuteOpen) != 0);
    mView.setIsZoomed((bits & SsbZoomed) != 0);
    mView.setInhibtAltFire((bits & SsbInhibitAltFire) != 0);
    // The recoil state sits in bits 8 to 12 and ranges from 0 to 31: a word of 0x0500 gives 5.
    mView.shake().setRecoilState((bits >> 8) & 0x1F);
    // The whole word is stored last, so it is what the body is finally given, whatever the setters
    // above did to single bits.
    mBody.setStateBits(bits);
}

void GWSoldier::networkForceAnimationState(int layer, int state) {
    if (layer != 0 && layer != 1)
        return;
    // The flag is read before and after the change, and only a difference starts or stops the
    // climb. Going from one climbing state to another does neither.
    const bool wasClimbing = mBody.getLowerBodyFlags() & GWSoldierTemplate::IsClimbing;
    mAnimator.setAnimationState(layer, state);
    const bool climbing = mBody.getLowerBodyFlags() & GWSoldierTemplate::IsClimbing;
    if (!wasClimbing && climbing)
        mLocomotion.ladder().startClimbing();
    else if (wasClimbing && !climbing)
        mLocomotion.ladder().stopClimbing();
}

}  // namespace quor::tal2::world
