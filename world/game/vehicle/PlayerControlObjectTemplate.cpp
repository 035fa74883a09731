/*
 * Writes the settings of a vehicle or position template as script lines. One table ties command
 * names to settings members and fixes the order of the lines; makeScript lets the bundle write its
 * part first, then runs the table over the template's settings into a line buffer and sends that
 * to the stream. Settings that do not fit one name with one value, such as the id list, the exit
 * placement and the submarine values, go through small functions that the table calls at their
 * place in the order.
 */
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/GameObjectConsoleTypes.h"
#include "world/template/SettingRows.h"

#include <sstream>

namespace quor::tal2::world {

namespace {

using PcoSettings = PlayerControlObjectSettings;

// Compares exactly, without a tolerance: the values are checked against untouched defaults, so
// even a tiny change counts as a difference and gets saved.
bool sameSubmarineData(const SubmarineData& a, const SubmarineData& b) {
    return a.oxygenUsagerate == b.oxygenUsagerate && a.oxygenFillrate == b.oxygenFillrate &&
           a.oxygenDamageRate == b.oxygenDamageRate && a.periscopeMinDepth == b.periscopeMinDepth &&
           a.periscopeMaxDepth == b.periscopeMaxDepth && a.maxDepth == b.maxDepth &&
           a.maxDepthDamageRate == b.maxDepthDamageRate;
}

// Writes one line for each id, in the order they were added and with repeats kept, since
// addPcoPosId takes a single id and appends it. An empty list writes nothing.
void addPcoPosIdLines(ScriptLines& lines, const PcoSettings& s, const PcoSettings&) {
    for (int id : s.mPcoPosIds)
        lines.add("addPcoPosId", id);
}

// Position and rotation share one command, so they are written together, and without a comparison
// with the defaults: the line appears even when both are zero.
void addExitLine(ScriptLines& lines, const PcoSettings& s, const PcoSettings&) {
    lines.add("setSoldierExitLocation", s.mSoldierExitPosition, s.mSoldierExitRotation);
}

// The values also as a remark, which older readers of the line show.
void addSubmarineLines(ScriptLines& lines, const PcoSettings& s, const PcoSettings& d) {
    const SubmarineData& sub = s.mSubmarine;
    // The command takes all seven values at once, so a single difference writes them all. If only
    // maxDepth was changed to 50, the line still carries the six defaults around it.
    if (sameSubmarineData(sub, d.mSubmarine))
        return;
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

}  // namespace

const SettingRows<PlayerControlObjectSettings>& playerControlObjectSettingRows() {
    using S = PlayerControlObjectSettings;
    // Built once, on the first call, and shared by all templates, so a row must not depend on one
    // template's values. The order of the rows is the order of the saved lines; moving a row moves
    // its line in the script.
    static const SettingRows<S> rows{
        row<&S::mPcoId>("pcoId").savedAs("setPcoId"),
        extraLines<S, addPcoPosIdLines>(),
        row<&S::mArtPos>("artPos"),
        row<&S::mSubPos>("subPos"),
        row<&S::mSonarPos>("sonarPos"),
        extraLines<S, addExitLine>(),
        row<&S::mGuiIndex>("GUIIndex").always(),
        row<&S::mVehicleCategory>("setVehicleCategory").command().always(),
        // Type 20 has no word, and the command needs its one argument.
        row<&S::mVehicleType>("setVehicleType").command(),
        extraLines<S, addSubmarineLines>(),
        row<&S::mDisableSpawnPointsOnEnter>("disableSpawnPointsOnEnter").always(),
        row<&S::mDestroyOnExit>("destroyOnExit").savedAs("DestroyOnExit"),
        row<&S::mCameraDelayTime>("cameraDelayTime"),
        row<&S::mCameraDelayDistance>("cameraDelayDistance"),
        row<&S::mVehicleCameraShake>("vehicleCameraShake"),
        row<&S::mVehicleFov>("vehicleFov"),
        row<&S::mForwardMod>("forwardMod"),

        // Every other setting that differs from its default, as the line of its command.
        savedRow<&S::mPcoFlags>("pcoFlags"),
        row<&S::mVehicleIcon>("vehicleIcon"),
        row<&S::mVehicleIconPos>("vehicleIconPos"),
        row<&S::mNumberOfWeaponIcons>("numberOfWeaponIcons"),
        row<&S::mPrimaryAmmoIcon>("primaryAmmoIcon"),
        row<&S::mSecondaryAmmoIcon>("secondaryAmmoIcon"),
        row<&S::mHasTurretIcon>("hasTurretIcon"),
        row<&S::mCrossHairIcon>("crossHairIcon"),
        row<&S::mPrimaryAmmoBar>("setPrimaryAmmoBar").command(),
        row<&S::mSecondaryAmmoBar>("setSecondaryAmmoBar").command(),
        row<&S::mCrossHairType>("setCrossHairType").command(),
        row<&S::mToolTipType>("setToolTipType").command(),
        row<&S::mMinimapIcon>("setMinimapIcon").command(),
        row<&S::mMinimapIconSize>("setMinimapIconSize").command(),
        row<&S::mDirBarXScale>("dirBarXScale"),
        row<&S::mDirBarYScaleAbove>("dirBarYScaleAbove"),
        row<&S::mDirBarYScaleBelow>("dirBarYScaleBelow"),
        row<&S::mDirBarRotate>("dirBarRotate"),
        row<&S::mDirBarYScaleMin>("dirBarYScaleMin"),
        row<&S::mDirBarYScaleMax>("dirBarYScaleMax"),
        row<&S::mNameTagOffset>("nameTagOffset"),
        row<&S::mHasRestrictedExit>("hasRestrictedExit"),
        row<&S::mAltSoldierExitPosition>("altSoldierExitPosition"),
        row<&S::mSubmarineHudDepthModifier>("submarineHudDepthModifier"),
        row<&S::mSubmarineHudDirModifier>("submarineHudDirModifier"),
        row<&S::mExitSpeedMod>("exitSpeedMod"),
        row<&S::mDontClearTeamOnExit>("dontClearTeamOnExit"),
        row<&S::mDamageForBeingOutSideWorld>("damageForBeingOutSideWorld"),
    };
    // A reference to the static table, so it stays valid after the call.
    return rows;
}

bool PlayerControlObjectTemplate::makeScript(io::IStream* stream) {
    // When the bundle's part fails, none of the position's lines are written. Otherwise they are
    // gathered in memory first and go to the stream in one step, whose result becomes the answer.
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    playerControlObjectSettingRows().write(lines, pcoSettings());
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
