// Views rather than projectiles: the zoom, whose field of view the frame update eases, and the scout
// camera a weapon of magazine type 2 places looking down from above at the point it aims at.
#include "game/api/IGWPlayer.h"
#include "game/api/IGamePlayPage.h"
#include "game/api/IGame.h"
#include "rend/api/IRenderView.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/ISoldierWeapons.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/firearms/FireArmsTemplate.h"
#include "world/game/projectile/Projectile.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectSearch.h"

#include <cmath>

namespace quor::tal2::world {

namespace {

// The field of view kept for a zoom asked for while the soldier looks from outside.
constexpr float kThirdPersonZoom = 10000.0f;
// Field-of-view units per second: a frame of 0.02 seconds moves the view by 0.1.
constexpr float kFovSpeed = 5.0f;
constexpr float kFovSnap = 0.001f;
constexpr float kScoutRange = 10000.0f;
constexpr float kScoutEyeHeight = 30.0f;
constexpr float kEpsilon = 1.0f / 8388608.0f;  // 2^-23

void enableScope(bool on) {
    if (gw::gamePlayPage)
        gw::gamePlayPage->enableScope(on);
}

float viewFov() { return rend::renderView ? rend::renderView->getFieldOfView() : 0.0f; }

void setViewFov(float fov) {
    if (rend::renderView)
        rend::renderView->setFieldOfView(fov);
}

}  // namespace

// Two fields hold the zoom state. mZoomRestoreFov is -1 when not zoomed and otherwise the view to
// return to; mTargetFov is -1 when no easing runs and otherwise the view handleFrameUpdate moves
// towards. A negative zoomFov turns the whole method off.
void FireArms::setZoom(bool on) {
    const FireArmsSettings& s = armsSettings();
    if (s.zoomFov < 0.0f)
        return;
    ISoldierWeapons* soldier = getSoldierWeapons(getParent());
    mZoomDelay = -1.0f;
    if (!on) {
        if (mZoomRestoreFov > 0.0f && mZoomRestoreFov < kThirdPersonZoom) {
            enableScope(false);
            // An enabled weapon eases back over the coming frames. A disabled one starts no easing
            // and sets the view at once, so callers that put a weapon away must set OFIsDisabled
            // before calling this.
            if (!(getFlags() & OFIsDisabled)) {
                mTargetFov = mZoomRestoreFov;
                updateFlags(OFHasFrameUpdate | OFHasUpdate, 0);
            } else {
                mTargetFov = -1.0f;
                setViewFov(mZoomRestoreFov);
            }
            if (soldier)
                soldier->setZoomTargets(1.0f, s.soldierCameraPosition);
        }
        // Already zoomed out but still easing: a second call jumps to the end of the movement, so
        // the view is not left halfway.
        if (mZoomRestoreFov < 0.0f && mTargetFov > 0.0f) {
            setViewFov(mTargetFov);
            mTargetFov = -1.0f;
        }
        mZoomRestoreFov = -1.0f;
    } else {
        if (mZoomRestoreFov != -1.0f)
            return;
        if (soldier && !soldier->isInFirstPerson()) {
            mZoomRestoreFov = kThirdPersonZoom;
            return;
        }
        if (s.useScope)
            enableScope(true);
        // While the view is still easing back, its goal is stored rather than its present value.
        // If it is returning to 1.0 and has reached 0.6, a new zoom keeps 1.0; storing 0.6 would
        // leave the player partly zoomed afterwards.
        mZoomRestoreFov = mTargetFov == -1.0f ? viewFov() : mTargetFov;
        mTargetFov = s.zoomFov;
        updateFlags(OFHasFrameUpdate | OFHasUpdate, 0);
        if (s.soldierZoomFov > 0.0f && soldier)
            soldier->setZoomTargets(s.soldierZoomFov, s.soldierZoomPosition);
    }
    mZoomed = mZoomRestoreFov >= 0.0f;
}

// Moves the view a limited step towards mTargetFov and stops within kFovSnap of it. The flag is
// dropped one frame after arrival, when the target is found to be -1.
void FireArms::handleFrameUpdate(float timeStep) {
    if (mTargetFov == -1.0f) {
        updateFlags(0, OFHasFrameUpdate);
        return;
    }
    const float fov = viewFov();
    if (std::fabs(fov - mTargetFov) <= kFovSnap) {
        setViewFov(mTargetFov);
        mTargetFov = -1.0f;
        return;
    }
    const float step = kFovSpeed * timeStep;
    // The min and max keep a long frame from overshooting: at 0.35 with a target of 0.3 and a step
    // of 0.1, the view lands on 0.3 and not 0.25.
    setViewFov(fov < mTargetFov ? std::min(fov + step, mTargetFov) : std::max(fov - step, mTargetFov));
}

// The hit of the line from one unit in front of the weapon, with objects that collide and with the
// terrain; false when nothing lies within range.
static bool scoutAimPoint(const Mat4& m, Vec3& hit) {
    const Vec3 forward = m.at(2);
    const Vec3 ray = forward * kScoutRange;
    float distance = kScoutRange;
    bool found = false;
    if (objectManager) {
        ObjectFlagPredicator colliding(OFHasCollision);
        IObject* hitObject = nullptr;
        Vec3 point, normal;
        int unused = 0;
        if (objectManager->intersectLine(hitObject, point, normal, unused, m.at(3) + forward, ray, &colliding)) {
            const Vec3 toHit = point - m.at(3);
            // Measured from the weapon itself, although the line starts one unit ahead, so it can
            // be compared with the terrain distance below. A hit near the far end can therefore
            // exceed the range and is not counted.
            distance = std::sqrt(toHit.dot(toHit));
            hit = point;
            found = distance < kScoutRange;
        }
    }
    geom::IVectorCollider* ground =
        responsePhysicsManager ? responsePhysicsManager->getTerrainVectorCollider() : nullptr;
    Vec3 normal, point;
    float facing = 0, depth = 0, lineDistance = 0;
    if (ground && ground->getDistanceToGeometry(true, Mat4::getIdentity(), m.at(3), ray, normal, point, facing, depth,
                      lineDistance, nullptr)) {
        const Vec3 toHit = point - m.at(3);
        const float terrainDistance = std::sqrt(toHit.dot(toHit));
        // The nearer hit wins: an object at 120 and terrain at 80 give the terrain point.
        if (terrainDistance < distance) {
            hit = point;
            found = terrainDistance < kScoutRange;
        }
    }
    return found;
}

void FireArms::placeScoutCamera(IPlayer* player) {
    if (isGameClientMachine() || !player)
        return;
    // A weapon keeps one camera at a time. The class is checked because the stored id may no
    // longer lead to a projectile.
    IObject* old = objectFromAnyGrid(mScoutCameraId);
    if (mScoutCameraId != -1 && hasTemplateClass(old, CID_ProjectileTemplate))
        static_cast<Projectile*>(old)->detonate();
    IObject* camera = createProjectile(mProjectileTemplate);
    if (!camera)
        return;
    // Stored before aiming, so a camera that finds nothing to look at is still the one the next
    // call removes.
    mScoutCameraId = static_cast<int>(camera->mId);
    const Mat4 m = getFireArmsTransformation();
    camera->setAbsoluteTransformation(m);
    Vec3 hit;
    // Without a target the camera stays at the weapon's transformation, gets no owner and is not
    // handed to the game.
    if (!scoutAimPoint(m, hit))
        return;
    const Vec3 eye = m.at(3) + Vec3(0, kScoutEyeHeight, 0);
    Mat4 view;
    view.setIdentity();
    Vec3 sight = hit - eye;
    const float length = std::sqrt(sight.dot(sight));
    // With the eye on the hit point there is no direction to normalise, and the view stays the
    // identity.
    if (length >= kEpsilon) {
        sight = sight * (1.0f / length);
        view.at(2) = sight;
        // A vertical line of sight keeps the eye as its place too; only its sideways axes are unknown.
        view.at(3) = eye;
        const Vec3 up(0, 1, 0);
        const float along = sight.dot(up);
        // Looking straight up or down makes the cross product with up zero, and normalising it
        // would divide by zero. Otherwise a sight of (0, 0, 1) gives right (1, 0, 0) and upward
        // (0, 1, 0).
        if (std::fabs(along - 1.0f) > kEpsilon && std::fabs(along + 1.0f) > kEpsilon) {
            Vec3 right;
            right.cross(up, sight);
            right = right * (1.0f / std::sqrt(right.dot(right)));
            Vec3 upward;
            upward.cross(sight, right);
            upward = upward * (1.0f / std::sqrt(upward.dot(upward)));
            view.at(0) = right;
            view.at(1) = upward;
        }
    }
    camera->setAbsoluteTransformation(view);
    if (hasTemplateClass(camera, CID_ProjectileTemplate)) {
        auto* shot = static_cast<Projectile*>(camera);
        // The fire position of this projectile is the point looked at, not the place it was
        // launched from.
        shot->mFirePosition = hit;
        shot->mOwnerPlayerId = player->getId();
        gw::IGWPlayer* gamePlayer = gw::getGWPlayer(player);
        shot->mOwnerTeam = gamePlayer ? gamePlayer->getTeam() : 0;
    }
    if (gw::game)
        gw::game->placeScoutCamera(camera);
}

}  // namespace quor::tal2::world
