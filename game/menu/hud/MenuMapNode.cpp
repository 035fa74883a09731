/*
 * Drives the HUD's map between its small and fullscreen forms and supplies what its painting
 * needs. Each update() eases the blend, rotation, zoom and alpha towards their targets and derives
 * the node's position and size from the blend. paintView() turns that state into a view, and the
 * icon helpers keep offsets within range and find vehicle pictures. Setters change targets or
 * pictures, while the camera calls pass on to the camera choice if there is one.
 */
#include "game/menu/hud/MenuMapNode.h"

#include "game/menu/hud/ScoutCameraChoice.h"
#include "game/rules/GWPlayer.h"
#include "menu/System.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::gw {

namespace {

constexpr float kMapPi = std::numbers::pi_v<float>;
constexpr float kMapTwoPi = 2.0f * kMapPi;

// Into [-pi, pi).
float mapReducedAngle(float a) { return a - kMapTwoPi * std::floor(a / kMapTwoPi + 0.5f); }

// Eases towards the target by the factor, snapping within 0.01.
float mapEased(float value, float target, float factor) {
    // The snap makes the value reach its target exactly; getVehicleIcon() relies on this when it
    // compares the zoom with 1.5.
    if (std::fabs(value - target) < 0.01f)
        return target;
    return value + (target - value) * factor;
}

}  // namespace

MenuMapNode::MenuMapNode(vyne::System& system, GwMenu& root, const menu::HudReach& reach, MapNodeLinks links)
    : mMenu(root), mReach(reach), mSystem(system), mLinks(std::move(links)), mBuddies(mLinks.profile, reach.host) {
    // Level 1 always has ranges, so the pointer can be followed unchecked.
    mZoomRanges = *zoomRangesOf(1.0f);
    mPictures.load(system);
}

MenuMapNode::~MenuMapNode() {
    mSonarContacts.clear();
    mFlashList.clear();
    mBuddies.clear();
}

// Level 1 aims at zoom 1.5. A level without ranges still moves the target but keeps the previous
// limits.
void MenuMapNode::setZoom(float level) {
    mZoomTarget = level + 0.5f;
    if (const MapZoomRanges* ranges = zoomRangesOf(level))
        mZoomRanges = *ranges;
}

GWPlayer* MenuMapNode::localPlayer() const {
    return tal2::world::playerManager
               ? asGWPlayer(tal2::world::playerManager->getPlayerFromId(static_cast<int>(mLocalPlayerId)))
               : nullptr;
}

void MenuMapNode::update(float seconds) {
    // The exponential makes easing independent of the frame rate: 0.1 seconds closes about 59
    // percent of the gap, in one step or in two of 0.05.
    const float k = std::exp(-9.0f * seconds);
    mFullscreenBlend += ((mFullscreen ? 1.0f : 0.0f) - mFullscreenBlend) * (1.0f - k);
    const float t = mFullscreenBlend;
    updateRotation(t);
    mBlinkClock += seconds;
    mFlashClock += seconds;
    // Icons are lit up to the on time and dark until the period ends; then one flash cycle is
    // counted off and the clock restarts.
    if (mFlashClock > mPlayerBlinkOnTime) {
        mFlashOn = false;
        if (mFlashClock > mPlayerBlinkPeriod) {
            decreaseFlashTimeFlash();
            mFlashClock = 0.0f;
        }
    } else {
        mFlashOn = true;
    }
    mZoom = mapEased(mZoom, mZoomTarget, 1.0f - std::exp(-6.0f * seconds));
    mAlpha = mapEased(mAlpha, mAlphaTarget, 1.0f - k);
    // The small map stands at x 620 with a side of 175, the fullscreen one at x 280 with a side of
    // 512.
    position().x = 400.0f + 220.0f * (1.0f - t) - 120.0f * t;
    position().y = 30.0f;
    size().x = size().y = 175.0f * (1.0f - t) + 512.0f * t;
}

void MenuMapNode::updateRotation(float t) {
    // A static map stays where setStaticMap put it.
    if (mStaticMap)
        return;
    const float a = mapReducedAngle(mAngle);
    // The same direction reached the other way round. Scaled by the blend the two differ: 3 and
    // about -3.28 become 1.5 and -1.64 at half blend, and the target nearer to the current
    // rotation is taken, so the map doesn't spin the long way.
    const float other = a > 0.0f ? a - kMapTwoPi : a + kMapTwoPi;
    float d1 = mapReducedAngle(a * (1.0f - t) - mRotation);
    float d2 = mapReducedAngle(other * (1.0f - t) - mRotation);
    GWPlayer* player = localPlayer();
    // While the local player is dead the rotation holds still, until the blend has come to 0.8.
    if (player && !player->getIsAlive() && t < 0.8f)
        d1 = d2 = 0.0f;
    mRotation += std::fabs(d1) < std::fabs(d2) ? d1 : d2;
}

void MenuMapNode::setPicture(const std::string& name) {
    // A new level: its templates are new.
    mVehicleIcons.clear();
    mPictures.map = mSystem.pictureHandle(name.c_str());
}
void MenuMapNode::setAxisMap(const std::string& name) { mPictures.emblem[0] = mSystem.pictureHandle(name.c_str()); }
void MenuMapNode::setAlliedMap(const std::string& name) { mPictures.emblem[1] = mSystem.pictureHandle(name.c_str()); }

void MenuMapNode::setAxisControlPoint(const std::string& name) {
    mPictures.controlPoint[0] = mSystem.pictureHandle(name.c_str());
    mPictures.baseFlag[0] = mSystem.pictureHandle(("Baseflag_" + name).c_str());
}

void MenuMapNode::setAlliedControlPoint(const std::string& name) {
    mPictures.controlPoint[1] = mSystem.pictureHandle(name.c_str());
    mPictures.baseFlag[1] = mSystem.pictureHandle(("baseflag_" + name).c_str());
}

MapView MenuMapNode::paintView(const vyne::Rectangle& rectangle) const {
    MapView view = MapView::of(mFullscreenBlend, mZoom, mPosX, mPosZ, mRotation);
    if (!mFullscreen)
        view.clampCentre(mZoomRanges);
    view.place(rectangle.position.x, rectangle.position.y, rectangle.size.x, rectangle.size.y);
    return view;
}

void MenuMapNode::getIconPos(float* u, float* v, float, float) const {
    if (!mFullscreen)
        return;
    *v = std::clamp(*v, mFullscreenIconRange[0], mFullscreenIconRange[1]);
    *u = std::clamp(*u, mFullscreenIconRange[2], mFullscreenIconRange[3]);
}

void MenuMapNode::translateIconPos(float centreU, float centreV, float* u, float* v) const {
    if (mFullscreen) {
        getIconPos(u, v, centreU, centreV);
        return;
    }
    *v = std::clamp(*v, mZoomRanges.iconV[0], mZoomRanges.iconV[1]);
    *u = std::clamp(*u, mZoomRanges.iconU[0], mZoomRanges.iconU[1]);
}

// Without a vehicle template the picture is 0 and the size is left untouched, so the caller must
// have set it.
void MenuMapNode::getVehicleIcon(tal2::world::IObject* object, int* picture, float* size) {
    if (!object) {
        *picture = 0;
        return;
    }
    // The system's look-up goes by name, and the template's kind is a cast: each template's answer is kept.
    const void* kind = object->getTemplate();
    auto known = std::find_if(mVehicleIcons.begin(), mVehicleIcons.end(),
        [kind](const VehicleIcon& entry) { return entry.kind == kind; });
    if (known == mVehicleIcons.end()) {
        const auto* pco = dynamic_cast<const tal2::world::PlayerControlObjectTemplate*>(object->getTemplate());
        mVehicleIcons.push_back({kind, pco, pco ? mSystem.pictureHandle(pco->mMinimapIcon.c_str()) : 0});
        // Adding an entry may move the vector's storage, so the iterator is taken anew.
        known = mVehicleIcons.end() - 1;
    }
    if (!known->vehicle) {
        *picture = 0;
        return;
    }
    *picture = known->picture;
    *size = static_cast<float>(known->vehicle->mMinimapIconSize);
    // On the small map, away from zoom 1.5, the size grows with the target and is cut to whole
    // pixels: 16 at target 2.5 gives 40.
    if (mZoom != 1.5f && !mFullscreen)
        *size = static_cast<float>(static_cast<int>(*size * mZoomTarget));
}

void MenuMapNode::nextCamera() {
    if (mLinks.cameras)
        mLinks.cameras->nextCamera();
}

void MenuMapNode::prevCamera() {
    if (mLinks.cameras)
        mLinks.cameras->prevCamera();
}

bool MenuMapNode::selectCamera() { return mLinks.cameras && mLinks.cameras->selectCamera(true); }

// Returns the node's own marker, which the next call overwrites; null when no camera is current.
const MapCameraMarker* MenuMapNode::getCurrentMarker() {
    tal2::world::IObject* camera = mLinks.cameras ? mLinks.cameras->getCurrentMarker() : nullptr;
    if (!camera)
        return nullptr;
    // The camera stands on the point it watches.
    mMarker.position = mMarker.target = camera->getAbsoluteTransformation().at(3);
    return &mMarker;
}

}  // namespace quor::gw
