// The soldier's occupant and view: entering and leaving, first or third person, the parts drawn by
// distance, and the per-frame work around the pose.
#include "anim/machine/AnimationStateMachine.h"
#include "anim/skeleton/Skeleton.h"
#include "core/Random.h"
#include "game/api/IGWPlayer.h"
#include "geom/api/IGeometry.h"
#include "io/api/IInputDevice.h"
#include "io/api/IInputDeviceManager.h"
#include "rend/api/IRenderView.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/api/IEmitterTemplate.h"
#include "world/api/IItemObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectTree.h"
#include "world/template/Camera.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

// Puts a player into the soldier and resets what the last occupant left: view, pose, aim and head
// angles. A null player changes nothing.
void GWSoldier::enter(IPlayer* player, bool) {
    if (!player)
        return;
    mSeat.setOccupingPlayer(player);
    player->setVehicle(this, 0);
    setFirstPerson(true);
    // Bone transforms and IK from earlier use are dropped, so the new occupant does not start with
    // a bent pose.
    if (mBody.mSkeleton) {
        mBody.mSkeleton->removeAllPostAbsoluteBoneTransforms();
        mBody.mSkeleton->transform(nullptr, -1);
        mBody.mSkeleton->clearAllIk();
    }
    mAnimator.setDefaultAnimationStates();
    mBody.mAimPitch = mBody.mAimYaw = mBody.mHeadPitch = mBody.mHeadYaw = 0.0f;
    mSeat.setOccupied(true);
    gw::IGWPlayer* gamePlayer = gw::getGWPlayer(player);
    // Team 0 stands in for a player that has no game player. The AI side below reads this value
    // back, so it must be set first.
    mSeat.setTeam(gamePlayer ? gamePlayer->getTeam() : 0);
    if (IObject* root = getRootParent(static_cast<IObject*>(this)); root && root->mAIObject)
        root->mAIObject->setSide(mSeat.getTeam());
    if (player->getIsAIPlayer()) {
        // Picks one of 32 steps, 0 to 31; the limit covers a random value of exactly 1.
        const int step = std::min(31, static_cast<int>(Rand.getUniform() * 32.0f));
        // Step 0 gives 0.7, step 10 about 0.797 and step 31 about 1.0, with the outer limit
        // absorbing rounding. Human players keep the factor they had.
        mLocomotion.mSpeedFactor = std::min(1.0f, 0.7f + static_cast<float>(step) * 0.009677419f);
    }
    if (IItemObject* item = getItemObject(mInventory.itemInHand()))
        item->enable();
}

// The soldier stays marked occupied until exitPlayer has finished. Without an occupant nothing
// happens.
void GWSoldier::exit(bool) {
    if (!mSeat.getOccupingPlayer())
        return;
    exitPlayer();
    mSeat.setOccupied(false);
}

// Hands the player back to its own camera and returns this soldier, or null if nobody was inside.
IObject* GWSoldier::exitPlayer() {
    if (!mSeat.getOccupingPlayer())
        return nullptr;
    // Looked up while the seat still holds the player, since the seat is emptied two steps further
    // on.
    gw::IGWPlayer* gamePlayer = gw::getGWPlayer(mSeat.getOccupingPlayer());
    // Without a game player there is no default camera, and the player is left with no vehicle.
    mSeat.getOccupingPlayer()->setVehicle(gamePlayer ? gamePlayer->getDefaultCamera() : nullptr, -1);
    mSeat.setOccupingPlayer(nullptr);
    setFirstPerson(false);
    // The counterpart of enter, which enables the item in hand.
    if (IItemObject* item = getItemObject(mInventory.itemInHand()))
        item->disable();
    return this;
}

// Eases the zoom before posing, so the animator works with this frame's view.
void GWSoldier::handleVisualUpdate(float timeStep, float) {
    mView.easeZoom();
    mAnimator.updateAnimations(timeStep, mView, mSeat.getActiveCameraObject());
}

void GWSoldier::handleFrameUpdate(float timeStep) {
    if (mView.isFirstPerson())
        mView.updateCameraShake(timeStep);
    // Comes before the disabled test, so tweaking also works on a disabled soldier.
    mAnimator.tweakAnimationSpeeds(timeStep, mView.isFirstPerson());
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    if ((getFlags() & OFIsDisabled) || !machine)
        return;
    mVoice.updateSpeech(timeStep);
    mAnimator.updateUpperBodyBaseState(*machine, mLocomotion.ladder().getLadder() != nullptr);
    int faceState = -1;
    // A visible first-person soldier skips the layer states, which leaves the face state at -1 and
    // so plays no face animation.
    if (!mView.isFirstPerson() || !(getFlags() & OFIsVisible))
        faceState = mAnimator.updateLayerStates(timeStep, mView.isFirstPerson());
    if (faceState >= 0 && !mVoice.isSpeaking())
        mVoice.playFaceAnimation(faceState);
    mView.updateVisibleSets(mLocomotion.parachute().getParachute());
    mView.presentItemInHand();
    // Only a soldier without a parent has its disabled bones reset here, once the visible sets and
    // the item in hand are done.
    if (!getParent() && mBody.getSkeleton())
        mBody.getSkeleton()->resetDisableBoneTree();
}

}  // namespace quor::tal2::world
