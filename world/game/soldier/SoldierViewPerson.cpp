// The soldier's view: first or third person, the field of view of his parts, the parts drawn by distance,
// the item in hand as the pose and a zoom show it, the first-person camera, and the weapon's zoom and
// alternate-fire switches mirrored into the state bits.
#include "world/game/soldier/SoldierView.h"

#include "anim/skeleton/Skeleton.h"
#include "geom/api/IGeometry.h"
#include "rend/api/IRenderView.h"
#include "world/api/ICameraObject.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/api/IEmitterTemplate.h"
#include "world/api/IFireArms.h"
#include "world/api/IFireArmsTemplate.h"
#include "world/api/IItemObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierInventory.h"
#include "world/game/soldier/SoldierSeat.h"
#include "world/template/Bundle.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
// Aim values become camera degrees through these factors, and the sign turns the camera against
// the aim value: an aim pitch of 4 gives -10 degrees, about -0.175 radians.
constexpr float kPitchPerAim = -2.5f;
constexpr float kYawPerAim = -3.0f;
// The share of the remaining way covered per placeCamera call, not per second: an eye height going
// from 1.0 to 2.0 passes 1.5, 1.75 and 1.875.
constexpr float kCameraApproach = 0.5f;

// Only a local human sees his soldier in first person.
bool mayBeFirstPerson(IPlayer* player) { return player && !player->getIsAIPlayer() && !player->getIsRemote(); }

// The part and everything below it, kit parts left out.
void setPartFov(ICompositeObject* part, float fov) {
    // Returning here also skips everything below the kit part, since the descent happens at the
    // end of this function.
    if (isKitPart(part))
        return;
    // Emitters take the value through an interface of their own, so an effect bundle hands it to
    // its direct children here; the descent below still visits those children for their geometry.
    const IObjectTemplate* partTemplate = part->getTemplate();
    if (partTemplate && partTemplate->getClassID() == CID_EffectBundleTemplate)
        for (ICompositeObject* child = part->getChild(); child; child = child->getSibling())
            if (auto* emitter = dynamic_cast<IEmitterFirstPersonFov*>(child))
                emitter->setFirstPersonFov(fov);
    if (IGeometry* geometry = part->getGeometry())
        if (auto* view = static_cast<geom::IViewModifier*>(geometry->queryInterface(geom::IID_IViewModifier)))
            view->setFieldOfView(fov);
    // The two functions recurse into each other: this one goes down a level, setFirstPersonFov
    // walks along the siblings there. A part without children passes null, which ends the descent.
    setFirstPersonFov(part->getChild(), fov);
}

float limitedAngle(float radians) { return std::clamp(radians, -1000.0f, 1000.0f); }

// The weapon's switch, mirrored into the bit; false without a weapon.
bool readSwitch(IFireArms* weapon, bool (IFireArms::*read)(), SoldierBody& body, unsigned int bit) {
    if (!weapon)
        return false;
    const bool on = (weapon->*read)();
    // Reading has a side effect: the state bit is refreshed from the weapon. Without a weapon the
    // bit keeps its last value, although the caller gets false.
    body.setStateBit(bit, on);
    return on;
}

// Switches the weapon and the bit; nothing without a weapon.
void writeSwitch(IFireArms* weapon, void (IFireArms::*write)(bool), bool on, SoldierBody& body, unsigned int bit) {
    if (!weapon)
        return;
    (weapon->*write)(on);
    body.setStateBit(bit, on);
}

}  // namespace

void setFirstPersonFov(ICompositeObject* o, float fov) {
    for (; o; o = o->getSibling())
        setPartFov(o, fov);
}

SoldierView::SoldierView(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t,
    const SoldierInventory& inventory, const SoldierSeat& seat)
    : mSoldier(soldier), mBody(body), mTemplate(t), mInventory(inventory), mSeat(seat),
      mShake(soldier, body, t, inventory) {}

// The seat's occupant must be set before this call, because he decides whether the request for
// first person is granted. A disabled soldier keeps the view he has.
void SoldierView::setFirstPerson(bool on, IObject* parachute) {
    if (mSoldier.getFlags() & OFIsDisabled)
        return;
    const bool firstPerson = on && mayBeFirstPerson(mSeat.getOccupingPlayer());
    // An unchanged view stops here, so repeated calls neither restart the animations nor recentre
    // the aim.
    if (firstPerson == mIsFirstPerson)
        return;
    // Only the bones both skeletons have are copied, so differing bone counts cannot run past
    // either end.
    if (anim::Skeleton* skeleton = mBody.getSkeleton()) {
        skeleton->removeAllPostAbsoluteBoneTransforms();
        if (const anim::Skeleton* bindPose = mTemplate.getSkeleton())
            for (int i = 0; i < std::min(bindPose->getBoneCount(), skeleton->getBoneCount()); ++i)
                skeleton->getBone(i).mLocal = bindPose->getBone(i).mLocal;
        skeleton->transform(nullptr, -1);
    }
    // Both body layers restart in the state they are already in; the shake layer, index 2, is left
    // alone.
    for (int layer = 0; layer < 2; ++layer)
        mBody.layer(layer).reset(mBody.layer(layer).getCurrentState());
    if (IObject* camera = mSeat.getActiveCameraObject())
        camera->setRelativePosition(Vec3{0, 0, 0});
    mBody.setAimPitch(0.0f);
    mBody.setAimYaw(0.0f);
    // The flags have to change before updateVisibleSets below, which chooses parts by
    // mIsFirstPerson.
    setIsFirstPerson(firstPerson);
    for (ICompositeObject* part = mSoldier.getChild(); part; part = part->getSibling()) {
        if (isKitPart(part))
            firstPerson ? part->updateFlags(OFIsDisabled, 0) : part->updateFlags(0, OFIsDisabled);
        else
            setPartFov(part, firstPerson ? mTemplate.firstPersonFov : -1.0f);
    }
    // Scopes and weapon-hiding poses clear the soldier's visible flag in first person only, so
    // leaving that view has to restore it here.
    if (!firstPerson)
        mSoldier.updateFlags(OFIsVisible, OFIsDisabled);
    if (IItemObject* item = getItemObject(mInventory.itemInHand())) {
        item->disable();
        item->enable();
    }
    // This runs after the kit parts were switched, so for a child with an entry in the part table
    // its choice is the one that stays.
    updateVisibleSets(parachute);
    if (firstPerson)
        if (ICameraObject* camera = mSeat.getActiveCamera())
            camera->setViewMode(CameraViewMode(3), nullptr, false);
}

void SoldierView::applyFovModifier(float factor) {
    // The factor always multiplies the template's value, not the last result, so repeated calls do
    // not accumulate.
    const float fov = mIsFirstPerson ? mTemplate.firstPersonFov * factor : -1.0f;
    for (ICompositeObject* child = mSoldier.getChild(); child; child = child->getSibling())
        setPartFov(child, fov);
}

void SoldierView::easeZoom() {
    if (!mIsFirstPerson)
        return;
    if (mHandsOffset != mHandsOffsetTarget)
        mHandsOffset = mHandsOffset + (mHandsOffsetTarget - mHandsOffset) * 0.25f;
    if (mFovModifier != mFovModifierTarget) {
        // Each call keeps 70% of the old factor: from 1.0 towards 0.5 it goes 0.85, 0.745, 0.6715.
        // Within 0.001 it snaps to the target, so the comparison above turns false and the parts
        // are no longer rewritten.
        mFovModifier = std::fabs(mFovModifier - mFovModifierTarget) > 0.001f
                           ? 0.7f * mFovModifier + 0.3f * mFovModifierTarget
                           : mFovModifierTarget;
        applyFovModifier(mFovModifier);
    }
}

float SoldierView::getLevelOfDetail() {
    IObject* camera = objectManager ? objectManager->getCamera() : nullptr;
    const float d = camera ? (mSoldier.getAbsolutePosition() - camera->getAbsolutePosition()).getMagnitude() : 0.0f;
    const float z = rend::renderView ? rend::renderView->getFieldOfView() : 1.0f;
    mViewDistance = d * z;
    const float lodDistance = mTemplate.lodDistance;
    // With a lodDistance of 50, a camera 30 away and a field of view of 1.0 give 0.6; narrowing
    // the view to 0.5 gives 0.3, as if the soldier were nearer. A template without a distance
    // yields 1.
    const float lod = lodDistance > 0.0f ? mViewDistance / lodDistance : 1.0f;
    return std::clamp(lod, 0.0f, 1.0f);
}

void SoldierView::updateVisibleSets(IObject* parachute) {
    mVisibleSetLod = getLevelOfDetail();
    if (parachute && mBody.hasStateBit(SsbParachuteOpen))
        mIsFirstPerson ? parachute->updateFlags(0, OFIsVisible) : parachute->updateFlags(OFIsVisible, 0);
    const std::vector<SoldierPartInfo>& infos = mTemplate.partInfos;
    const bool inVehicle = mSoldier.getParent() != nullptr;
    int i = 0;
    // The index pairs each child with its partInfos entry by position, so it advances even for the
    // parachute and other skipped children. Changing the order of the children changes which entry
    // applies.
    for (ICompositeObject* child = mSoldier.getChild(); child; child = child->getSibling(), ++i) {
        if (child == parachute)
            continue;
        const IObjectTemplate* childTemplate = child->getTemplate();
        if (childTemplate && (childTemplate->getFlags() & 0x20))
            inVehicle || mIsFirstPerson ? child->updateFlags(0, OFHasDynamicShadow)
                                        : child->updateFlags(OFHasDynamicShadow, 0);
        if (i >= static_cast<int>(infos.size()))
            continue;
        // A negative lodValue marks a part for far away, a positive one for near. With 0.3 and
        // -0.3, a level of 0.2 or exactly 0.3 draws the first part and 0.5 the second, never both.
        const SoldierPartInfo& p = infos[i];
        bool visible;
        if (mIsFirstPerson)
            visible = p.isFirstPersonPart == 1 && !inVehicle;
        else if (p.lodValue < 0.0f)
            visible = mVisibleSetLod > -p.lodValue;
        else
            visible = p.isFirstPersonPart == 0 && mVisibleSetLod <= p.lodValue;
        visible ? child->updateFlags(OFBoundingRadiusDirty, OFIsDisabled) : child->updateFlags(OFIsDisabled, 0);
    }
}

void SoldierView::presentItemInHand() {
    IObject* item = mInventory.itemInHand();
    if (!item)
        return;
    auto* itemObject = static_cast<IItemObject*>(item->queryInterface(IID_IItemObject));
    if (!(mBody.getLowerBodyFlags() & GWSoldierTemplate::HideWeapon)) {
        if (itemObject)
            itemObject->enable();
        if (mIsFirstPerson) {
            // The soldier is made visible first because presentZoomedWeapon may hide him again for
            // a scope.
            mSoldier.updateFlags(OFIsVisible, 0);
            presentZoomedWeapon(item);
        }
    } else {
        if (itemObject)
            itemObject->disable();
        if (mIsFirstPerson)
            mSoldier.updateFlags(0, OFIsVisible);
    }
}

void SoldierView::presentZoomedWeapon(IObject* item) {
    IFireArmsTemplate* weaponTemplate = SoldierViewShake::fireArmsTemplate(item);
    if (!weaponTemplate)
        return;
    IFireArms* fireArms = getFireArms(item);
    if (fireArms && fireArms->isZoomed() && weaponTemplate->getUseScope()) {
        // The scope replaces arms and weapon.
        mSoldier.updateFlags(0, OFIsVisible);
        item->updateFlags(0, OFIsVisible);
    } else if (weaponTemplate->getZoomFov() > 0.0f) {
        // When a scoped weapon leaves its zoom, this branch brings back the item hidden above. A
        // weapon with no zoom field of view leaves both flags as they are.
        mSoldier.updateFlags(OFIsVisible, 0);
        item->updateFlags(OFIsVisible, 0);
    }
}

void SoldierView::placeCamera(IObject* camera) {
    if (!camera)
        return;
    const float a = limitedAngle(mBody.getAimPitch() * kPitchPerAim * kRadiansPerDegree);
    const float b = limitedAngle(mBody.getAimYaw() * kYawPerAim * kRadiansPerDegree);
    const Mat4 rx(Vec3(1, 0, 0), Vec3(0, std::cos(a), std::sin(a)), Vec3(0, -std::sin(a), std::cos(a)));
    const Mat4 ry(Vec3(std::cos(b), 0, -std::sin(b)), Vec3(0, 1, 0), Vec3(std::sin(b), 0, std::cos(b)));
    Mat4 p;
    p.mult(rx, ry);
    const Vec3 current = camera->getRelativePosition();
    const Vec3& target = mTemplate.getPoseCameraPos(mBody.getPose());
    // The product of the two rotations carries no position, so the eased one is written in before
    // the whole transformation replaces the camera's.
    p.at(3) = current + (target - current) * kCameraApproach;
    camera->setRelativeTransformation(p);
}

bool SoldierView::getIsZoomed() {
    return readSwitch(getFireArms(mInventory.itemInHand()), &IFireArms::isZoomed, mBody, SsbZoomed);
}

void SoldierView::setIsZoomed(bool zoomed) {
    writeSwitch(getFireArms(mInventory.itemInHand()), &IFireArms::setZoom, zoomed, mBody, SsbZoomed);
}

bool SoldierView::getInhibtAltFire() {
    return readSwitch(getFireArms(mInventory.itemInHand()), &IFireArms::getInhibtAltFire, mBody, SsbInhibitAltFire);
}

void SoldierView::setInhibtAltFire(bool inhibit) {
    writeSwitch(getFireArms(mInventory.itemInHand()), &IFireArms::setInhibtAltFire, inhibit, mBody, SsbInhibitAltFire);
}

}  // namespace quor::tal2::world
