// The soldier taking a seat (the seat's posture, legs hidden where the seat hides them, the view of the
// position's camera) and the memory of the vehicle just left.
#include "anim/clip/BoneManager.h"
#include "anim/skeleton/Skeleton.h"
#include "world/api/IItemObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/ISoundObject.h"
#include "world/game/soldier/GWSoldier.h"

namespace quor::tal2::world {

namespace {

// These bits are tested separately, so 0x11 both hides the legs and picks the standing state.
constexpr int kSeatHidesLegs = 0x1;
constexpr int kSeatStanding = 0x10;

// The nearest position at or above the object.
IPlayerControlObject* positionFrom(ICompositeObject* object) {
    // The search starts at the object itself, so a parent that is a position wins over the ones
    // above it; a null object ends the loop at once and gives null.
    for (; object; object = object->getParent())
        if (auto* pco = static_cast<IPlayerControlObject*>(object->queryInterface(IID_IPlayerControlObject)))
            return pco;
    return nullptr;
}

}  // namespace

void GWSoldier::setUseSeat(int seatFlags, const std::string& upperBodyState, const std::string& lowerBodyState) {
    mView.setCameraShakeTransformation(Mat4::getIdentity());
    if (mLocomotion.mLadder.mLadder)
        stopClimbing();
    mLocomotion.parachute().setIsParachuting(false);
    if (ISoundObject* sound = getSoundObject())
        sound->stop();
    // Clears what an earlier seat disabled before the flags are looked at; without it, legs hidden
    // by one seat would stay hidden in the next that shows them.
    if (mBody.mSkeleton)
        mBody.mSkeleton->resetDisableBoneTree();
    const GWSoldierTemplate* t = soldierTemplate();
    if (upperBodyState.empty()) {
        // A negative id is a state the template never resolved; the layer then keeps the state it
        // has.
        if (t->sitInVehicleStates[1] >= 0)
            mAnimator.setAnimationState(1, t->sitInVehicleStates[1]);
    } else
        mAnimator.setAnimationState(1, upperBodyState, false);
    if (seatFlags & kSeatHidesLegs)
        if (const short pelvis = anim::BoneManager::getInstance().getBoneNameIndex("Bip01 Pelvis");
            pelvis >= 0 && mBody.mSkeleton)
            mBody.mSkeleton->disableBoneTree(pelvis);
    if (lowerBodyState.empty()) {
        // Index 2 is the standing lower body and 0 the sitting one; index 1 belongs to the upper
        // body above.
        if (const int lower = t->sitInVehicleStates[(seatFlags & kSeatStanding) ? 2 : 0]; lower >= 0)
            mAnimator.setAnimationState(0, lower);
    } else
        mAnimator.setAnimationState(0, lowerBodyState, false);
    if (IItemObject* item = getItemObject(mInventory.getItem(mInventory.getActiveItemIndex())))
        item->disable();
    // Only the position's first camera decides the view. Without a position or a camera the view
    // stays as it was.
    IPlayerControlObject* position = positionFrom(getParent());
    if (position && !position->getCameras().empty())
        setFirstPerson(position->getCameras().front()->getViewMode() == CVMInside);
}

}  // namespace quor::tal2::world
