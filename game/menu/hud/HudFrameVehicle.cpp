// The HUD frame's steps in a vehicle: its hit points, the mouse and radio icon of its kind, the turret icon and
// the look rotation, and the direction bar of an artillery piece aimed through a placed scout camera.
#include "core/Matrix4.h"
#include "game/api/IArmor.h"
#include "game/api/IMenuPages.h"
#include "game/menu/hud/CrossHair.h"
#include "game/menu/hud/DebriefingMenu.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/Radio.h"
#include "game/menu/hud/Score.h"
#include "game/menu/hud/SpawnInterface.h"
#include "game/menu/hud/Vehicle.h"
#include "game/rules/GWPlayer.h"
#include "game/menu/hud/HudFrameParts.h"
#include "world/api/ICameraObject.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <cmath>

namespace quor::gw {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kDegrees = 57.295776f;
// It is compared with squared lengths in flatUnit, not with lengths.
constexpr float kUnitTolerance = 1.1920929e-07f;

// Zero gives 0, not 1, so the fold in foldedAngle turns an angle of exactly 0 into 0.
float sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

// The angle of a cosine from the perpendicular, folded over when the second axis points backwards.
float foldedAngle(float cosine, bool backwards) {
    // The clamp matters because rounding can push the dot product of two unit vectors just past 1,
    // where acos gives NaN. The result runs from -pi/2 for a cosine of 1 to pi/2 for -1; a cosine
    // of 0.5 gives 1.047 - 1.571 = -0.524, or -30 degrees.
    float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f)) - kHalfPi;
    // The cosine alone can't tell front from back, so the fold extends the range to a full turn:
    // -30 degrees becomes -180 + 30 = -150.
    if (backwards)
        angle = sign(angle) * kPi - angle;
    return angle;
}

// Flat on the ground and of unit length; nearly unit stays, nearly zero becomes zero.
tal2::Vec3 flatUnit(tal2::Vec3 v) {
    v.y = 0.0f;
    // The length is taken after y is dropped, so a vector pointing straight up or down counts as
    // zero and never reaches the division by its length.
    const float squared = v.dot(v);
    if (squared < kUnitTolerance)
        return tal2::Vec3(0.0f, 0.0f, 0.0f);
    if (std::fabs(squared - 1.0f) < kUnitTolerance)
        return v;
    return v * (1.0f / std::sqrt(squared));
}

tal2::Mat4 withoutTranslationColumn(tal2::Mat4 m) {
    for (int row = 0; row < 3; ++row)
        m(row, 3) = 0.0f;
    m(3, 3) = 1.0f;
    return m;
}

}  // namespace

// Elevation comes in radians and bearing in degrees. The offsets of 256 cancel out, and each axis
// maps its template range linearly onto 0 to 256. Nothing is clamped, so angles outside the range
// give values outside 0 to 256.
DirectionBarValues directionBarValues(
    const tal2::world::PlayerControlObjectTemplate& vehicle, float elevation, float bearingDegrees) {
    DirectionBarValues bar;
    const float lo = vehicle.mDirBarYScaleMin + 256.0f;
    const float hi = vehicle.mDirBarYScaleMax + 256.0f;
    // A template of no span on an axis puts the marker at 0 on it.
    if (hi != lo) {
        // With a range of -10 to 30 degrees k is 256 / 40 = 6.4, so an elevation of 10 degrees
        // gives y = 6.4 * 20 = 128.
        const float k = 256.0f / (hi - lo);
        bar.y = k * ((elevation * kDegrees + 256.0f) - lo);
        bar.z = k * vehicle.mDirBarYScaleBelow;
    }
    // The X range is symmetric, from -s to s. With s = 90 a bearing of 0 lands on 128 and one of
    // 45 on 256 / 180 * 135 = 192.
    const float s = vehicle.mDirBarXScale;
    if (s != 0.0f)
        bar.x = 256.0f / ((s + 256.0f) - (256.0f - s)) * ((bearingDegrees + 256.0f) - (256.0f - s));
    return bar;
}

// Runs the HUD's steps for one vehicle. An object without the vehicle template or the control
// interface returns before anything on the HUD or the mouse is touched.
void HudFrame::inVehicle(GWPlayer& player, tal2::world::IObject& vehicle, const tal2::Vec3& view) {
    const auto* t = dynamic_cast<const tal2::world::PlayerControlObjectTemplate*>(vehicle.getTemplate());
    auto* control = static_cast<tal2::world::IPlayerControlObject*>(
        vehicle.queryInterface(tal2::world::IID_IPlayerControlObject));
    if (!t || !control)
        return;
    // A part without armour of its own shows that of its root object. If neither has any,
    // setHitPoints isn't called.
    tal2::world::IArmor* armor = frameArmor(&vehicle);
    if (!armor)
        armor = frameArmor(tal2::world::getRootParent(&vehicle));
    menu::Vehicle& display = *mHud.getVehicleDisplay();
    // Critical damage is taken off both values, so the display is empty once the hit points fall
    // to it: 60 of 100 with a critical damage of 20 shows as 40 of 80.
    if (armor)
        display.setHitPoints(armor->getHitPoints() - armor->getCriticalDamage(),
            armor->getMaxHitPoints() - armor->getCriticalDamage());
    // The submarine display updates with the vehicle display, in this view.
    display.setViewDirection(view);

    // These values hold for a vehicle category other than 0, 1 and 2.
    float sensitivity = 0.5f;
    bool invert = false;
    const bool pageOpen = mHud.getSpawnInterface()->isSpawnMenuShown() ||
                          mHud.getDebriefingMenu()->getShowDebriefing() > 0 || mHud.getShowScoreboard() ||
                          mHud.getShowMapVote();
    // An open page comes before the vehicle's kind: it takes the common sensitivity without
    // inversion and leaves the radio icon type as it was.
    if (pageOpen && mReach.pages) {
        sensitivity = mReach.pages->getCommonMouseSensitivity();
    } else if (mReach.pages && (t->mVehicleCategory == 0 || t->mVehicleCategory == 1)) {
        sensitivity = mReach.pages->getLandSeaMouseSensitivity();
        invert = mReach.pages->getLandSeaMouseInvert();
        mHud.getRadio()->RadioIconType = t->mVehicleCategory == 1 ? 3 : 1;
    } else if (mReach.pages && t->mVehicleCategory == 2) {
        sensitivity = mReach.pages->getAirMouseSensitivity();
        invert = mReach.pages->getAirMouseInvert();
        mHud.getRadio()->RadioIconType = 2;
    }

    const int viewMode = cameraViewMode(player);
    display.setShowTurretIcon(viewMode == 3 && t->mHasTurretIcon);
    const tal2::Mat4& at = vehicle.getAbsoluteTransformation();
    // The angle is in radians around the vehicle's own axes: 0 when the view follows its third
    // axis, pi/2 when it follows its first.
    IconLookRotation = -std::atan2(-view.dot(at.at(0)), view.dot(at.at(2)));
    if (player.getIsAlive() && mReach.pages)
        mReach.pages->setMouse(invert, sensitivity);

    menu::DirectionBar& bar = *mHud.getDirectionBar();
    tal2::world::IObject* weapon = control->getNWeapons() > 0 ? control->getWeapons().front() : nullptr;
    // The bar needs both the placed camera and view mode 17. This branch leaves the crosshair
    // switch alone, while the two below turn it on.
    if (!mHud.getScore()->getCameraPlaced() || viewMode != 17) {
        bar.hide();
    } else if (!weapon) {
        mHud.setShowCrossHair(true);
        bar.hide();
    } else {
        mHud.setShowCrossHair(true);
        bar.show();
        artillery(vehicle, *weapon, *control, *t);
    }
    // The update comes last, after this frame's hit points, view direction and turret icon have
    // been handed over.
    display.update(&vehicle);
}

void HudFrame::artillery(tal2::world::IObject& vehicle, tal2::world::IObject& weapon,
    tal2::world::IPlayerControlObject& control, const tal2::world::PlayerControlObjectTemplate& t) {
    const tal2::Mat4& w = weapon.getAbsoluteTransformation();
    auto* camera = dynamic_cast<tal2::world::IObject*>(control.getActiveCamera());
    tal2::Mat4 inverse;
    inverse.setFullInverse(vehicle.getAbsoluteTransformation());
    tal2::Mat4 g;
    // Without an active camera the identity takes its place, so the matrix is still defined.
    g.mult(inverse, camera ? camera->getAbsoluteTransformation() : tal2::Mat4::getIdentity());
    g = withoutTranslationColumn(g);
    tal2::Mat4 l;
    l.mult(w, g);
    l = withoutTranslationColumn(l);

    tal2::world::IObject* root = tal2::world::getRootParent(&vehicle);
    const tal2::Vec3 up = root->getAbsoluteTransformation().at(1);
    // A weapon level with the root object gives -90 degrees, not 0, because the cosine of the two
    // up axes is then 1. Raised by 30 degrees it gives -60, and lowered by 10 the fold gives -100,
    // so the angle runs on through level. The template's Y range has to be given on this scale.
    const float elevation = foldedAngle(up.dot(w.at(1)), up.dot(w.at(2)) < 0.0f);
    float bearing = foldedAngle(l.at(0).dot(w.at(2)), l.at(2).dot(w.at(2)) < 0.0f) * kDegrees;
    // The shift goes towards the other side of zero, so with a value of 180 a bearing of -30
    // becomes 150, 30 becomes -150 and the result stays within a half turn. Zero or less leaves
    // the bearing alone.
    if (t.mDirBarRotate > 0.0f)
        bearing = bearing <= 0.0f ? bearing + t.mDirBarRotate : bearing - t.mDirBarRotate;
    const DirectionBarValues values = directionBarValues(t, elevation, bearing);
    menu::DirectionBar* bar = mHud.getDirectionBar();
    bar->setDirectionBar(values.x, values.y, values.z);

    IMenuMapNode* map = mRoot.getMapPictureNode();
    const MapCameraMarker* marker = map ? map->getCurrentMarker() : nullptr;
    // The bar's values are already set by now; without a marker only the artillery angle is left
    // unset.
    if (!marker)
        return;
    const tal2::Vec3 to = vehicle.getAbsoluteTransformation().at(3) - marker->position;
    // The direction runs from the marker to the vehicle: a vehicle due +x of the marker gives
    // -pi/2.
    const float heading = -std::atan2(to.x, to.z);
    // All three directions are flattened, so a height difference between weapon and target doesn't
    // change the angle.
    const tal2::Vec3 d = flatUnit(marker->target - w.at(3));
    const tal2::Vec3 f = flatUnit(w.at(2));
    const tal2::Vec3 s = flatUnit(w.at(0));
    const float angle = std::acos(std::clamp(f.dot(d), -1.0f, 1.0f));
    // acos gives only the size of the angle, so the weapon's first axis supplies the sign:
    // positive when the target lies on that axis's side.
    bar->setArtAngle(s.dot(d) > 0.0f ? angle : -angle, heading);
}

}  // namespace quor::gw
