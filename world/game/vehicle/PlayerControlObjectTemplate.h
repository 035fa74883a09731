#pragma once
// PlayerControlObjectTemplate: the template of a vehicle and of every position inside it that a player can
// take. It holds the position id, the exit placement, the HUD presentation, the camera settings of the
// occupant's view and the submarine values; its objects are PlayerControlObjects.
#include "core/RefCounted.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/GameObjectTypes.h"
#include "world/template/BundleTemplate.h"
#include "world/template/TemplateKind.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

class PlayerControlObject;
template <class S>
class SettingRows;

// The seven values of submarineData, in argument order; maxDepth -1 means "no submarine data".
struct SubmarineData {
    float oxygenUsagerate = 0.0f;
    float oxygenFillrate = 0.0f;
    float oxygenDamageRate = 0.0f;
    float periscopeMinDepth = 0.0f;
    float periscopeMaxDepth = 0.0f;
    float maxDepth = -1.0f;
    float maxDepthDamageRate = 0.0f;
};

// The settings of a vehicle or position template, each with its default; the vehicle's objects, the HUD and
// the soldier read them by name.
struct PlayerControlObjectSettings {
    int mPcoId = -1;
    int mPcoFlags = 0;
    Vec3 mSoldierExitPosition{0, 0, 0};
    Vec3 mSoldierExitRotation{0, 0, 0};  // yaw, pitch, roll
    Vec3 mNameTagOffset{0, 0, 0};
    Vec3 mRidingWithOffset{0, 0, 0};
    float mRidingWithDistMod = 1.0f;
    float mDamageForBeingOutSideWorld = 999999.0f;
    bool mDontClearTeamOnExit = false;
    bool mDestroyOnExit = false;
    bool mHasRestrictedExit = false;
    // (0, 0, 0): mirror the first exit position.
    Vec3 mAltSoldierExitPosition{0, 0, 0};
    int mGuiIndex = 0;
    int mNumberOfWeaponIcons = 0;
    std::string mPrimaryAmmoIcon;
    std::string mSecondaryAmmoIcon;
    AmmoBar mPrimaryAmmoBar = ABNone;
    AmmoBar mSecondaryAmmoBar = ABNone;
    bool mHasTurretIcon = false;
    CrossHairType mCrossHairType = CHTNone;
    std::string mCrossHairIcon = "hk.tga";
    std::string mVehicleIcon;
    Vec2 mVehicleIconPos{0, 0};
    VehicleCategory mVehicleCategory = VCLand;
    VehicleType mVehicleType = VTNoType;
    ToolTipType mToolTipType = TTNoToolTip;
    std::string mMinimapIcon = "Minimap/minimap_icon_common_16x16.tga";
    int mMinimapIconSize = 16;
    bool mArtPos = false;
    bool mSubPos = false;
    bool mSonarPos = false;
    std::vector<int> mPcoPosIds;
    float mDirBarXScale = 100.0f;
    float mDirBarYScaleAbove = 100.0f;
    float mDirBarYScaleBelow = 100.0f;
    float mDirBarRotate = 0.0f;
    float mDirBarYScaleMax = 0.0f;
    float mDirBarYScaleMin = 0.0f;
    SubmarineData mSubmarine;
    float mSubmarineHudDepthModifier = 0.0f;
    float mSubmarineHudDirModifier = 0.0f;
    float mExitSpeedMod = 1.0f;
    bool mDisableSpawnPointsOnEnter = false;
    CameraShakeTriggers mVehicleCameraShake = CstNoShake;
    float mVehicleFov = 0.0f;
    float mCameraDelayDistance = 0.0f;
    float mCameraDelayTime = 0.0f;
    float mForwardMod = -1.0f;
};
// In the order of the saved lines.
const SettingRows<PlayerControlObjectSettings>& playerControlObjectSettingRows();

class PlayerControlObjectTemplate
    : public TemplateKind<PlayerControlObjectTemplate, PlayerControlObject, CID_PlayerControlObjectTemplate,
          RefCountedExtends<BundleTemplate, IPlayerControlObjectTemplate>>,
      public PlayerControlObjectSettings {
public:
    // The bundle's lines, then the position's own, then every other setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    const PlayerControlObjectSettings& pcoSettings() const { return *this; }
    PlayerControlObjectSettings& pcoSettings() { return *this; }

    // Adds the bits; nothing clears them.
    void setPcoFlags(int flags) { mPcoFlags |= flags; }
    int getPcoFlags() const { return mPcoFlags; }
    void setSoldierExitLocation(const Vec3& position, const Vec3& rotation) {
        mSoldierExitPosition = position;
        mSoldierExitRotation = rotation;
    }
    void addPcoPosId(int id) { mPcoPosIds.push_back(id); }
    void submarineData(float usage, float fill, float damage, float periscopeMin, float periscopeMax, float maxDepth,
        float maxDepthDamage) {
        mSubmarine = {usage, fill, damage, periscopeMin, periscopeMax, maxDepth, maxDepthDamage};
    }

protected:
    ~PlayerControlObjectTemplate() override = default;
};

}  // namespace quor::tal2::world
