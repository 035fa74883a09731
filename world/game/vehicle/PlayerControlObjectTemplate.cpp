#include "world/game/vehicle/PlayerControlObjectTemplate.h"

#include "world/game/vehicle/PlayerControlObject.h"
#include "world/object/ScriptText.h"

#include <sstream>

namespace quor::tal2::world {

namespace {

bool isNull(const Vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

bool sameSubmarineData(const SubmarineData& a, const SubmarineData& b) {
    return a.oxygenUsagerate == b.oxygenUsagerate && a.oxygenFillrate == b.oxygenFillrate &&
           a.oxygenDamageRate == b.oxygenDamageRate && a.periscopeMinDepth == b.periscopeMinDepth &&
           a.periscopeMaxDepth == b.periscopeMaxDepth && a.maxDepth == b.maxDepth &&
           a.maxDepthDamageRate == b.maxDepthDamageRate;
}

}  // namespace

bool PlayerControlObjectTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.addIf(mPcoId != -1, "setPcoId", mPcoId);
    for (int id : mPcoPosIds)
        lines.add("addPcoPosId", id);
    lines.addIf(mArtPos, "artPos", 1);
    lines.addIf(mSubPos, "subPos", 1);
    lines.addIf(mSonarPos, "sonarPos", 1);
    lines.add("setSoldierExitLocation", mSoldierExitPosition, mSoldierExitRotation);
    lines.add("GUIIndex", mGuiIndex);
    lines.add("setVehicleCategory", mVehicleCategory);
    // Type 20 has no word, and the command needs its one argument.
    lines.addIf(mVehicleType != VTNoType, "setVehicleType", mVehicleType);
    const SubmarineData& sub = mSubmarine;
    if (!sameSubmarineData(sub, SubmarineData())) {
        std::ostringstream comment;
        comment << "rem ***";
        for (float value : {sub.oxygenUsagerate, sub.oxygenFillrate, sub.oxygenDamageRate, sub.periscopeMinDepth,
                 sub.periscopeMaxDepth, sub.maxDepth, sub.maxDepthDamageRate}) {
            comment << ' ';
            writeFloat(comment, value);
        }
        lines.addLine(comment.str());
        lines.add("submarineData", sub.oxygenUsagerate, sub.oxygenFillrate, sub.oxygenDamageRate, sub.periscopeMinDepth,
            sub.periscopeMaxDepth, sub.maxDepth, sub.maxDepthDamageRate);
    }
    lines.add("disableSpawnPointsOnEnter", mDisableSpawnPointsOnEnter ? 1 : 0);
    lines.addIf(mDestroyOnExit, "DestroyOnExit", 1);
    lines.addIf(mCameraDelayTime != 0.0f, "cameraDelayTime", mCameraDelayTime);
    lines.addIf(mCameraDelayDistance != 0.0f, "cameraDelayDistance", mCameraDelayDistance);
    lines.addIf(mVehicleCameraShake != CstNoShake, "vehicleCameraShake", mVehicleCameraShake);
    lines.addIf(mVehicleFov != 0.0f, "vehicleFov", mVehicleFov);
    lines.addIf(mForwardMod != -1.0f, "forwardMod", mForwardMod);

    // Every other setting that differs from its default, as the line of its command.
    lines.addIf(mPcoFlags != 0, "pcoFlags", mPcoFlags);
    lines.addIf(!mVehicleIcon.empty(), "vehicleIcon", mVehicleIcon);
    lines.addIf(mVehicleIconPos.x != 0.0f || mVehicleIconPos.y != 0.0f, "vehicleIconPos", mVehicleIconPos);
    lines.addIf(mNumberOfWeaponIcons != 0, "numberOfWeaponIcons", mNumberOfWeaponIcons);
    lines.addIf(!mPrimaryAmmoIcon.empty(), "primaryAmmoIcon", mPrimaryAmmoIcon);
    lines.addIf(!mSecondaryAmmoIcon.empty(), "secondaryAmmoIcon", mSecondaryAmmoIcon);
    lines.addIf(mHasTurretIcon, "hasTurretIcon", 1);
    lines.addIf(mCrossHairIcon != "hk.tga", "crossHairIcon", mCrossHairIcon);
    lines.addIf(mPrimaryAmmoBar != ABNone, "setPrimaryAmmoBar", mPrimaryAmmoBar);
    lines.addIf(mSecondaryAmmoBar != ABNone, "setSecondaryAmmoBar", mSecondaryAmmoBar);
    lines.addIf(mCrossHairType != CHTNone, "setCrossHairType", mCrossHairType);
    lines.addIf(mToolTipType != TTNoToolTip, "setToolTipType", mToolTipType);
    lines.addIf(mMinimapIcon != "Minimap/minimap_icon_common_16x16.tga", "setMinimapIcon", mMinimapIcon);
    lines.addIf(mMinimapIconSize != 16, "setMinimapIconSize", mMinimapIconSize);
    lines.addIf(mDirBarXScale != 100.0f, "dirBarXScale", mDirBarXScale);
    lines.addIf(mDirBarYScaleAbove != 100.0f, "dirBarYScaleAbove", mDirBarYScaleAbove);
    lines.addIf(mDirBarYScaleBelow != 100.0f, "dirBarYScaleBelow", mDirBarYScaleBelow);
    lines.addIf(mDirBarRotate != 0.0f, "dirBarRotate", mDirBarRotate);
    lines.addIf(mDirBarYScaleMin != 0.0f, "dirBarYScaleMin", mDirBarYScaleMin);
    lines.addIf(mDirBarYScaleMax != 0.0f, "dirBarYScaleMax", mDirBarYScaleMax);
    lines.addIf(!isNull(mNameTagOffset), "nameTagOffset", mNameTagOffset);
    lines.addIf(mHasRestrictedExit, "hasRestrictedExit", 1);
    lines.addIf(!isNull(mAltSoldierExitPosition), "altSoldierExitPosition", mAltSoldierExitPosition);
    lines.addIf(mSubmarineHudDepthModifier != 0.0f, "submarineHudDepthModifier", mSubmarineHudDepthModifier);
    lines.addIf(mSubmarineHudDirModifier != 0.0f, "submarineHudDirModifier", mSubmarineHudDirModifier);
    lines.addIf(mExitSpeedMod != 1.0f, "exitSpeedMod", mExitSpeedMod);
    lines.addIf(mDontClearTeamOnExit, "dontClearTeamOnExit", 1);
    lines.addIf(mDamageForBeingOutSideWorld != 999999.0f, "damageForBeingOutSideWorld", mDamageForBeingOutSideWorld);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
