// The commands of player control object templates (vehicles and their positions): identity and position
// kinds, exits, the HUD, the camera and the submarine values, in registration order.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::Vec3;
using tal2::world::CID_PlayerControlObjectTemplate;
using Pco = tal2::world::PlayerControlObjectTemplate;

using PcoSettings = tal2::world::PlayerControlObjectSettings;
using PcoRows = tal2::world::SettingConsole<Pco, CID_PlayerControlObjectTemplate,
    tal2::world::playerControlObjectSettingRows, &Pco::pcoSettings>;

// Passed by name to on, not called, while the table is built. The lookup therefore happens when a
// command runs and finds the vehicle or position template that is active at that moment.
Pco* vehicle() { return activeTemplateOf<Pco, CID_PlayerControlObjectTemplate>(); }
// Ties a hand-written row to the same template type and class id that vehicle looks up. The two
// must agree: a row let through for another class would have vehicle asked for a template of the
// wrong kind.
ConsoleRow onVehicle(const ConsoleRow& row) { return onActive<Pco, CID_PlayerControlObjectTemplate>(row); }

}  // namespace

// There are three ways to bind a command here. A plain setting needs only PcoRows::row with its
// field, since PcoRows already knows the class id, the settings rows and the pcoSettings member. A
// setting with its own getter and setter uses property inside onVehicle. A command that is no
// single setting, such as addPcoPosId or submarineData, uses method inside onVehicle.
const ConsoleTable& playerControlObjectTemplateCommands() {
    // The order of the rows is the order of registration, so a new row goes where its command
    // belongs in that order, not simply at the end. The flags row takes its name from the settings
    // rows through nameOf, which keeps the name in one place, but reads and writes through
    // getPcoFlags and setPcoFlags. A plain row in its stead would bypass the setter and with it
    // the adding of bits.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        PcoRows::row<&PcoSettings::mPcoId>(),
        // Each value adds its bits.
        onVehicle(property(PcoRows::nameOf<&PcoSettings::mPcoFlags>(), on(vehicle, &Pco::getPcoFlags),
            on(vehicle, &Pco::setPcoFlags))),
        onVehicle(method("setSoldierExitLocation", on(vehicle, &Pco::setSoldierExitLocation))),
        PcoRows::row<&PcoSettings::mGuiIndex>(),
        PcoRows::row<&PcoSettings::mVehicleIcon>(),
        PcoRows::row<&PcoSettings::mVehicleIconPos>(),
        PcoRows::row<&PcoSettings::mNumberOfWeaponIcons>(),
        PcoRows::row<&PcoSettings::mPrimaryAmmoIcon>(),
        PcoRows::row<&PcoSettings::mSecondaryAmmoIcon>(),
        PcoRows::row<&PcoSettings::mHasTurretIcon>(),
        PcoRows::row<&PcoSettings::mCrossHairIcon>(),
        PcoRows::row<&PcoSettings::mPrimaryAmmoBar>(),
        PcoRows::row<&PcoSettings::mSecondaryAmmoBar>(),
        PcoRows::row<&PcoSettings::mCrossHairType>(),
        PcoRows::row<&PcoSettings::mVehicleCategory>(),
        PcoRows::row<&PcoSettings::mVehicleType>(),
        PcoRows::row<&PcoSettings::mToolTipType>(),
        PcoRows::row<&PcoSettings::mMinimapIcon>(),
        PcoRows::row<&PcoSettings::mMinimapIconSize>(),
        PcoRows::row<&PcoSettings::mArtPos>(),
        PcoRows::row<&PcoSettings::mDirBarXScale>(),
        PcoRows::row<&PcoSettings::mDirBarYScaleAbove>(),
        PcoRows::row<&PcoSettings::mDirBarYScaleBelow>(),
        PcoRows::row<&PcoSettings::mDirBarRotate>(),
        PcoRows::row<&PcoSettings::mDirBarYScaleMin>(),
        PcoRows::row<&PcoSettings::mDirBarYScaleMax>(),
        PcoRows::row<&PcoSettings::mNameTagOffset>(),
        PcoRows::row<&PcoSettings::mHasRestrictedExit>(),
        PcoRows::row<&PcoSettings::mAltSoldierExitPosition>(),
        onVehicle(method("addPcoPosId", on(vehicle, &Pco::addPcoPosId))),
        PcoRows::row<&PcoSettings::mSubPos>(),
        PcoRows::row<&PcoSettings::mSonarPos>(),
        onVehicle(method("submarineData", on(vehicle, &Pco::submarineData))),
        PcoRows::row<&PcoSettings::mSubmarineHudDepthModifier>(),
        PcoRows::row<&PcoSettings::mSubmarineHudDirModifier>(),
        PcoRows::row<&PcoSettings::mExitSpeedMod>(),
        PcoRows::row<&PcoSettings::mDisableSpawnPointsOnEnter>(),
        PcoRows::row<&PcoSettings::mDontClearTeamOnExit>(),
        PcoRows::row<&PcoSettings::mDestroyOnExit>(),
        PcoRows::row<&PcoSettings::mDamageForBeingOutSideWorld>(),
        PcoRows::row<&PcoSettings::mVehicleCameraShake>(),
        PcoRows::row<&PcoSettings::mVehicleFov>(),
        PcoRows::row<&PcoSettings::mCameraDelayTime>(),
        PcoRows::row<&PcoSettings::mCameraDelayDistance>(),
        PcoRows::row<&PcoSettings::mForwardMod>(),
    };
    return table;
}

}  // namespace quor::gw::bindings
