// The commands of player control object templates (vehicles and their positions): identity and position
// kinds, exits, the HUD, the camera and the submarine values, in registration order.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/template/BaseTemplateCommands.h"

namespace quor::gw::bindings {

namespace {

using tal2::Vec3;
using tal2::world::CID_PlayerControlObjectTemplate;
using Pco = tal2::world::PlayerControlObjectTemplate;

Pco* vehicle() { return activeTemplateOf<Pco, CID_PlayerControlObjectTemplate>(); }
ConsoleRow onVehicle(const ConsoleRow& row) { return onActive<Pco, CID_PlayerControlObjectTemplate>(row); }
template <auto Field>
ConsoleRow pcoField(const char* name) {
    return tal2::world::templateField<Pco, CID_PlayerControlObjectTemplate, Field>(name);
}

}  // namespace

const ConsoleTable& playerControlObjectTemplateCommands() {
    using namespace tal2::world;
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        pcoField<&Pco::mPcoId>("pcoId"),
        onVehicle(property("pcoFlags", on(vehicle, &Pco::getPcoFlags), on(vehicle, &Pco::setPcoFlags))),
        onVehicle(method("setSoldierExitLocation", on(vehicle, &Pco::setSoldierExitLocation))),
        pcoField<&Pco::mGuiIndex>("GUIIndex"),
        pcoField<&Pco::mVehicleIcon>("vehicleIcon"),
        pcoField<&Pco::mVehicleIconPos>("vehicleIconPos"),
        pcoField<&Pco::mNumberOfWeaponIcons>("numberOfWeaponIcons"),
        pcoField<&Pco::mPrimaryAmmoIcon>("primaryAmmoIcon"),
        pcoField<&Pco::mSecondaryAmmoIcon>("secondaryAmmoIcon"),
        pcoField<&Pco::mHasTurretIcon>("hasTurretIcon"),
        pcoField<&Pco::mCrossHairIcon>("crossHairIcon"),
        onVehicle(method("setPrimaryAmmoBar", [](AmmoBar bar) { vehicle()->mPrimaryAmmoBar = bar; })),
        onVehicle(method("setSecondaryAmmoBar", [](AmmoBar bar) { vehicle()->mSecondaryAmmoBar = bar; })),
        onVehicle(method("setCrossHairType", [](CrossHairType type) { vehicle()->mCrossHairType = type; })),
        onVehicle(
            method("setVehicleCategory", [](VehicleCategory category) { vehicle()->mVehicleCategory = category; })),
        onVehicle(method("setVehicleType", [](VehicleType type) { vehicle()->mVehicleType = type; })),
        onVehicle(method("setToolTipType", [](ToolTipType type) { vehicle()->mToolTipType = type; })),
        onVehicle(method("setMinimapIcon", [](const std::string& icon) { vehicle()->mMinimapIcon = icon; })),
        onVehicle(method("setMinimapIconSize", [](int size) { vehicle()->mMinimapIconSize = size; })),
        pcoField<&Pco::mArtPos>("artPos"),
        pcoField<&Pco::mDirBarXScale>("dirBarXScale"),
        pcoField<&Pco::mDirBarYScaleAbove>("dirBarYScaleAbove"),
        pcoField<&Pco::mDirBarYScaleBelow>("dirBarYScaleBelow"),
        pcoField<&Pco::mDirBarRotate>("dirBarRotate"),
        pcoField<&Pco::mDirBarYScaleMin>("dirBarYScaleMin"),
        pcoField<&Pco::mDirBarYScaleMax>("dirBarYScaleMax"),
        pcoField<&Pco::mNameTagOffset>("nameTagOffset"),
        pcoField<&Pco::mHasRestrictedExit>("hasRestrictedExit"),
        pcoField<&Pco::mAltSoldierExitPosition>("altSoldierExitPosition"),
        onVehicle(method("addPcoPosId", on(vehicle, &Pco::addPcoPosId))),
        pcoField<&Pco::mSubPos>("subPos"),
        pcoField<&Pco::mSonarPos>("sonarPos"),
        onVehicle(method("submarineData", on(vehicle, &Pco::submarineData))),
        pcoField<&Pco::mSubmarineHudDepthModifier>("submarineHudDepthModifier"),
        pcoField<&Pco::mSubmarineHudDirModifier>("submarineHudDirModifier"),
        pcoField<&Pco::mExitSpeedMod>("exitSpeedMod"),
        // The template keeps the switch behind a float.
        onVehicle(property(
            "disableSpawnPointsOnEnter", [] { return vehicle()->getDisableSpawnPointsOnEnter() != 0.0f; },
            [](bool disable) { vehicle()->setDisableSpawnPointsOnEnter(disable ? 1.0f : 0.0f); })),
        pcoField<&Pco::mDontClearTeamOnExit>("dontClearTeamOnExit"),
        pcoField<&Pco::mDestroyOnExit>("destroyOnExit"),
        pcoField<&Pco::mDamageForBeingOutSideWorld>("damageForBeingOutSideWorld"),
        pcoField<&Pco::mVehicleCameraShake>("vehicleCameraShake"),
        pcoField<&Pco::mVehicleFov>("vehicleFov"),
        pcoField<&Pco::mCameraDelayTime>("cameraDelayTime"),
        pcoField<&Pco::mCameraDelayDistance>("cameraDelayDistance"),
        pcoField<&Pco::mForwardMod>("forwardMod"),
    };
    return table;
}

}  // namespace quor::gw::bindings
