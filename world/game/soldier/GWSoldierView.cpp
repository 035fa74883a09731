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

namespace {

// Only a local human sees his soldier in first person.
bool mayBeFirstPerson(IPlayer* player) { return player && !player->getIsAIPlayer() && !player->getIsRemote(); }

// Keys F5 to F8: the speed change per second they ask for, the last held in that order.
float tweakRate() {
#ifdef TARVOS_DEDICATED
    return 0.0f;
#else
    io::IInputDevice* device = io::inputDeviceManager ? io::inputDeviceManager->getInputDevice(io::IDFKeyboard) : nullptr;
    auto* keyboard = device ? static_cast<io::IKeyboardDevice*>(device->queryInterface(io::IID_IKeyboardDevice)) : nullptr;
    if (!keyboard)
        return 0.0f;
    constexpr std::pair<int, float> kKeys[] = {{0x3F, -1.0f}, {0x40, 1.0f}, {0x41, -3.0f}, {0x42, 3.0f}};
    float rate = 0.0f;
    for (const auto& [key, keyRate] : kKeys)
        if (keyboard->isKeyDown(key))
            rate = keyRate;
    return rate;
#endif
}

// The part and everything below it, kit parts left out.
void setPartFov(ICompositeObject* part, float fov) {
    if (isKitPart(part))
        return;
    const IObjectTemplate* partTemplate = part->getTemplate();
    if (partTemplate && partTemplate->getClassID() == CID_EffectBundleTemplate)
        for (ICompositeObject* child = part->getChild(); child; child = child->getSibling())
            if (auto* emitter = dynamic_cast<IEmitterFirstPersonFov*>(child))
                emitter->setFirstPersonFov(fov);
    if (IGeometry* geometry = part->getGeometry())
        if (auto* view = static_cast<geom::IViewModifier*>(geometry->queryInterface(geom::IID_IViewModifier)))
            view->setFieldOfView(fov);
    setFirstPersonFov(part->getChild(), fov);
}

}  // namespace

void setFirstPersonFov(ICompositeObject* o, float fov) {
    for (; o; o = o->getSibling())
        setPartFov(o, fov);
}

void GWSoldier::enter(IPlayer* player, bool) {
    if (!player)
        return;
    mSeat.setOccupingPlayer(player);
    player->setVehicle(this, 0);
    setFirstPerson(true);
    if (mBody.mSkeleton) {
        mBody.mSkeleton->removeAllPostAbsoluteBoneTransforms();
        mBody.mSkeleton->transform(nullptr, -1);
        mBody.mSkeleton->clearAllIk();
    }
    mAnimator.setDefaultAnimationStates();
    mBody.mAimPitch = mBody.mAimYaw = mBody.mHeadPitch = mBody.mHeadYaw = 0.0f;
    mSeat.setOccupied(true);
    gw::IGWPlayer* gamePlayer = gw::getGWPlayer(player);
    mSeat.setTeam(gamePlayer ? gamePlayer->getTeam() : 0);
    if (IObject* root = getRootParent(static_cast<IObject*>(this)); root && root->mAIObject)
        root->mAIObject->setSide(mSeat.getTeam());
    if (player->getIsAIPlayer()) {
        const int step = std::min(31, static_cast<int>(Rand.getUniform() * 32.0f));
        mLocomotion.mSpeedFactor = std::min(1.0f, 0.7f + static_cast<float>(step) * 0.009677419f);
    }
    if (IItemObject* item = getItemObject(mInventory.itemInHand()))
        item->enable();
}

void GWSoldier::exit(bool) {
    if (!mSeat.getOccupingPlayer())
        return;
    exitPlayer();
    mSeat.setOccupied(false);
}

IObject* GWSoldier::exitPlayer() {
    if (!mSeat.getOccupingPlayer())
        return nullptr;
    gw::IGWPlayer* gamePlayer = gw::getGWPlayer(mSeat.getOccupingPlayer());
    mSeat.getOccupingPlayer()->setVehicle(gamePlayer ? gamePlayer->getDefaultCamera() : nullptr, -1);
    mSeat.setOccupingPlayer(nullptr);
    setFirstPerson(false);
    if (IItemObject* item = getItemObject(mInventory.itemInHand()))
        item->disable();
    return this;
}

void GWSoldier::setFirstPerson(bool on) {
    if (getFlags() & OFIsDisabled)
        return;
    const bool firstPerson = on && mayBeFirstPerson(mSeat.getOccupingPlayer());
    if (firstPerson == mView.mIsFirstPerson)
        return;
    const GWSoldierTemplate* t = soldierTemplate();
    if (mBody.mSkeleton) {
        mBody.mSkeleton->removeAllPostAbsoluteBoneTransforms();
        if (const anim::Skeleton* bindPose = t->getSkeleton())
            for (int i = 0; i < std::min(bindPose->getBoneCount(), mBody.mSkeleton->getBoneCount()); ++i)
                mBody.mSkeleton->getBone(i).mLocal = bindPose->getBone(i).mLocal;
        mBody.mSkeleton->transform(nullptr, -1);
    }
    for (int layer = 0; layer < 2; ++layer)
        mBody.mLayers[layer].reset(mBody.mLayers[layer].getCurrentState());
    if (auto* camera = mSeat.getActiveCameraObject())
        camera->setRelativePosition(Vec3{0, 0, 0});
    mBody.mAimPitch = mBody.mAimYaw = 0.0f;
    mView.mIsFirstPerson = firstPerson;
    mView.mIsThirdPerson = !firstPerson;
    for (ICompositeObject* part = getChild(); part; part = part->getSibling()) {
        if (isKitPart(part))
            firstPerson ? part->updateFlags(OFIsDisabled, 0) : part->updateFlags(0, OFIsDisabled);
        else
            setPartFov(part, firstPerson ? t->firstPersonFov : -1.0f);
    }
    if (!firstPerson)
        updateFlags(OFIsVisible, OFIsDisabled);
    if (IItemObject* item = getItemObject(mInventory.itemInHand())) {
        item->disable();
        item->enable();
    }
    updateVisibleSets();
    if (firstPerson)
        if (ICameraObject* camera = mSeat.getActiveCamera())
            camera->setViewMode(CameraViewMode(3), nullptr, false);
}

void GWSoldier::applyFovModifier(float factor) {
    const float fov = mView.mIsFirstPerson ? soldierTemplate()->firstPersonFov * factor : -1.0f;
    for (ICompositeObject* child = getChild(); child; child = child->getSibling())
        setPartFov(child, fov);
}

float GWSoldier::getLevelOfDetail() {
    IObject* camera = objectManager ? objectManager->getCamera() : nullptr;
    const float d = camera ? (getAbsolutePosition() - camera->getAbsolutePosition()).getMagnitude() : 0.0f;
    const float z = rend::renderView ? rend::renderView->getFieldOfView() : 1.0f;
    mView.mViewDistance = d * z;
    const float lodDistance = soldierTemplate()->lodDistance;
    const float lod = lodDistance > 0.0f ? mView.mViewDistance / lodDistance : 1.0f;
    return std::clamp(lod, 0.0f, 1.0f);
}

void GWSoldier::updateVisibleSets() {
    mView.mVisibleSetLod = getLevelOfDetail();
    if (mLocomotion.mParachute.mParachute && (mBody.mStateBits & SsbParachuteOpen))
        mView.mIsFirstPerson ? mLocomotion.mParachute.mParachute->updateFlags(0, OFIsVisible)
                             : mLocomotion.mParachute.mParachute->updateFlags(OFIsVisible, 0);
    const std::vector<SoldierPartInfo>& infos = soldierTemplate()->partInfos;
    const bool inVehicle = getParent() != nullptr;
    int i = 0;
    for (ICompositeObject* child = getChild(); child; child = child->getSibling(), ++i) {
        if (child == mLocomotion.mParachute.mParachute)
            continue;
        const IObjectTemplate* childTemplate = child->getTemplate();
        if (childTemplate && (childTemplate->getFlags() & 0x20))
            inVehicle || mView.mIsFirstPerson ? child->updateFlags(0, OFHasDynamicShadow)
                                              : child->updateFlags(OFHasDynamicShadow, 0);
        if (i >= static_cast<int>(infos.size()))
            continue;
        const SoldierPartInfo& p = infos[i];
        bool visible;
        if (mView.mIsFirstPerson)
            visible = p.isFirstPersonPart == 1 && !inVehicle;
        else if (p.lodValue < 0.0f)
            visible = mView.mVisibleSetLod > -p.lodValue;
        else
            visible = p.isFirstPersonPart == 0 && mView.mVisibleSetLod <= p.lodValue;
        visible ? child->updateFlags(OFBoundingRadiusDirty, OFIsDisabled) : child->updateFlags(OFIsDisabled, 0);
    }
}

void GWSoldier::handleVisualUpdate(float timeStep, float) {
    if (mView.mIsFirstPerson) {
        if (mView.mHandsOffset != mView.mHandsOffsetTarget)
            mView.mHandsOffset = mView.mHandsOffset + (mView.mHandsOffsetTarget - mView.mHandsOffset) * 0.25f;
        if (mView.mFovModifier != mView.mFovModifierTarget) {
            mView.mFovModifier = std::fabs(mView.mFovModifier - mView.mFovModifierTarget) > 0.001f
                                     ? 0.7f * mView.mFovModifier + 0.3f * mView.mFovModifierTarget
                                     : mView.mFovModifierTarget;
            applyFovModifier(mView.mFovModifier);
        }
    }
    updateAnimations(timeStep);
}

void GWSoldier::handleFrameUpdate(float timeStep) {
    if (mView.mIsFirstPerson)
        updateCameraShake(timeStep);
    if (g_soldierAnimationTweaking) {
        if (const float rate = tweakRate() * timeStep; rate != 0.0f) {
            if (mView.mIsFirstPerson) {
                mBody.mLayers[1].changeAnimationSpeed(0.0f, rate);
            } else {
                mBody.mLayers[0].changeAnimationSpeed(rate, 0.0f);
                mBody.mLayers[1].changeAnimationSpeed(rate, 0.0f);
            }
        }
    }
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    if ((getFlags() & OFIsDisabled) || !machine)
        return;
    mVoice.updateSpeech(timeStep);
    updateFrameStates(timeStep, *machine);
}

}  // namespace quor::tal2::world
