// The free camera as death camera: the view of the death place, and following living teammates.
#include "game/api/IGWPlayer.h"
#include "game/api/ISetup.h"
#include "game/api/SimulationRate.h"
#include "geom/api/ITerrain.h"
#include "world/template/FreeCamera.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayer.h"
#include "world/template/LookAt.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

using quor::gw::getGWPlayer;

// Value of mFollowedPlayerId while no teammate is followed; it has to equal the field's initial -1
// in the class.
constexpr int kNobody = -1;

// NaN compares unequal to everything, so a comparison with the origin alone would take a NaN
// position for a real place.
bool isNumber(const Vec3& v) { return !std::isnan(v.x) && !std::isnan(v.y) && !std::isnan(v.z); }

int teamOf(IPlayer* player) {
    quor::gw::IGWPlayer* gamePlayer = player ? getGWPlayer(player) : nullptr;
    return gamePlayer ? gamePlayer->getTeam() : 0;
}

}  // namespace

// One walk over the list finds the successor and the wrap-around together: first keeps the first
// eligible player met before the followed one, passed tells that the followed one has been seen.
// With eligible ids 3, 5, 8, following 5 leads to 8, and following 8 finds nobody after it and
// falls back to 3. When nobody else is eligible, mFollowedPlayerId stays as it was.
void FreeCamera::followNextPlayer(bool reverse) {
    if (!mPlayer || !playerManager)
        return;
    quor::gw::IGWPlayer* own = getGWPlayer(mPlayer);
    const int team = own ? own->getTeam() : 0;
    auto eligible = [&](IPlayer* p) {
        quor::gw::IGWPlayer* gamePlayer = getGWPlayer(p);
        return gamePlayer && gamePlayer->getTeam() == team && gamePlayer->getIsAlive() && !p->getIsAIPlayer() &&
               p->getId() != mPlayer->getId();
    };
    // Generic in its iterators, so that the same walk serves the forward and the reverse
    // direction.
    auto walk = [&](auto begin, auto end) {
        int first = kNobody;
        bool passed = false;
        for (auto it = begin; it != end; ++it) {
            IPlayer* p = *it;
            if (passed && eligible(p)) {
                mFollowedPlayerId = p->getId();
                return;
            }
            if (p->getId() == mFollowedPlayerId)
                passed = true;
            else if (first == kNobody && eligible(p))
                first = p->getId();
        }
        if (first != kNobody)
            mFollowedPlayerId = first;
    };
    PlayerList& players = playerManager->getPlayers();
    if (reverse)
        walk(players.rbegin(), players.rend());
    else
        walk(players.begin(), players.end());
}

void FreeCamera::setDeathCamera(bool on, IObject* object) {
    if (!on) {
        mDeathCameraOn = false;
        return;
    }
    mDeathCameraOn = true;
    mFollowedPlayerId = kNobody;
    mTraceObjectId = ~0u;
    if (!object) {
        mDeathTime = -1.0f;
        return;
    }
    mDeathTransformation = object->getAbsoluteTransformation();
    mDeathTime = 0.0f;
    const Vec3& place = mDeathTransformation.at(3);
    // A NaN place or one exactly at the origin counts as no place to show.
    if (isNumber(place) && !(place == Vec3(0, 0, 0)))
        return;
    // No place to show: a teammate, or where the team waits before it spawns.
    followNextPlayer(false);
    // The death time stays at 0 here: at -1 updateDeathCamera would return before it reaches the
    // follow view.
    if (mFollowedPlayerId != kNobody)
        return;
    setAbsoluteTransformation(Mat4::getIdentity());
    if (quor::gw::setup)
        setAbsolutePosition(quor::gw::setup->getBeforeSpawnCameraPosition(teamOf(mPlayer)));
    // Stopped, updateDeathCamera returns before its ground check, so it leaves the waiting
    // position untouched.
    mDeathTime = -1.0f;
}

// Each call first settles whom to follow, then places the camera, and last lifts it above ground
// and water. The lift also runs with the death view switched off, but not while it is stopped at
// -1.
void FreeCamera::updateDeathCamera() {
    if (m_enableFreeCamera)
        return;
    if (mDeathCameraOn) {
        if (mDeathTime == -1.0f)
            return;
        // While no teammate is eligible the id stays kNobody, so the search is repeated on each
        // call after the ten seconds.
        if (mDeathTime > 10.0f && mFollowedPlayerId == kNobody)
            followNextPlayer(false);
        if (mFollowedPlayerId != kNobody) {
            IPlayer* followed = playerManager ? playerManager->getPlayerFromId(mFollowedPlayerId) : nullptr;
            quor::gw::IGWPlayer* gamePlayer = followed ? getGWPlayer(followed) : nullptr;
            if (!followed) {
                followNextPlayer(false);
            } else if (gamePlayer && !gamePlayer->getIsAlive()) {
                // The teammate died too: show that death.
                setDeathCamera(true, followed->getVehicle());
                // The trace id is copied after setDeathCamera, which resets it; copied earlier it
                // would be lost and viewDeathPlace could not look up this teammate's killer.
                ICameraObject* camera = followed->getCamera();
                mTraceObjectId = camera ? camera->getTraceObjectId() : ~0u;
            }
        }
        // Looked up afresh, because the block above may have moved on to another player or back to
        // nobody.
        IPlayer* followed = mFollowedPlayerId != kNobody && playerManager
                                ? playerManager->getPlayerFromId(mFollowedPlayerId)
                                : nullptr;
        if (mFollowedPlayerId == kNobody)
            viewDeathPlace(mDeathTime);
        else if (followed)
            followView(followed);
    }
    if (geom::terrainBase) {
        const Pos3 position = getAbsolutePosition();
        keepAbove(std::max(geom::terrainBase->getHeight(position.x, position.z),
                      geom::terrainBase->getWaterLevel(position.x, position.z)) +
                  1.0f);
    }
}

// Types 0 and 1 share the rise of the first three seconds; only type 1 goes on to turn towards the
// killer until second five. Outside these spans the camera keeps its last transformation.
void FreeCamera::viewDeathPlace(float t) {
    const int type = quor::gw::setup ? quor::gw::setup->getServerDeathCameraType() : -1;
    const Pos3 place = mDeathTransformation.at(3);
    if ((type == 0 || type == 1) && t < 3.0f) {
        // The height eases from 1 above the place at t = 0 over about 21.5 at t = 1.5 to about 30
        // at t = 3. The view points straight down, so up has to be horizontal; turning it by half
        // a radian per second spins the picture.
        const Pos3 eye = place + Vec3(0, 1.0f + 29.0f * sin(1.57f * t / 3.0f), 0);
        setAbsoluteTransformation(lookAt(eye, place, Vec3(cos(0.5f * t), 0, sin(0.5f * t))));
        return;
    }
    if (type != 1 || t < 3.0f || t >= 5.0f)
        return;
    IObject* killer = objectManager ? objectManager->getObjectFromGrid(mTraceObjectId) : nullptr;
    if (!killer)
        return;
    // s runs from 0 to 1 between seconds three and five; at t = 4 it is 0.5 and the target lies
    // halfway to the killer's present position. The eye at 30 and the start vector at angle 1.5
    // repeat the end of the rise, so the view does not jump.
    const float s = (t - 3.0f) * 0.5f;
    const Pos3 eye = place + Vec3(0, 30, 0);
    const Pos3 target = place + (killer->getAbsolutePosition() - place) * s;
    const Vec3 start(cos(1.5f), 0, sin(1.5f));
    Vec3 up = start + (Vec3(0, 1, 0) - start) * s;
    up.normalize();
    setAbsoluteTransformation(lookAt(eye, target, up));
}

// The eye is kept as an offset from the followed view and eased on each call towards a wished
// offset, behind and slightly above, scaled by the bounding radius of the whole vehicle tree.
// Without a camera object or a vehicle the camera stays where it is.
void FreeCamera::followView(IPlayer* followed) {
    ICameraObject* camera = followed->getCamera();
    auto* cameraObject = camera ? static_cast<IObject*>(camera->queryInterface(IID_IObject)) : nullptr;
    IObject* vehicle = followed->getVehicle();
    ICompositeObject* root = vehicle ? getRootParent(getCompositeObject(vehicle)) : nullptr;
    if (!cameraObject || !root)
        return;
    Mat4 view = cameraObject->getAbsoluteTransformation();
    float radius = root->getBoundingRadius();
    IObject* controlObject = getPlayerControlObject(vehicle);
    auto* pco = controlObject
                    ? static_cast<IPlayerControlObject*>(controlObject->queryInterface(IID_IPlayerControlObject))
                    : nullptr;
    if (pco) {
        radius *= pco->getRidingWithDistMod();
        const Vec3 offset = pco->getRidingWithOffset();
        // A zero offset keeps the centre at the followed camera itself; otherwise the centre moves
        // along that view's own axes, with x and z counted against right and forward.
        if (!(offset == Vec3(0, 0, 0)))
            view.at(3) = view.at(3) - view.at(0) * offset.x - view.at(2) * offset.z + view.at(1) * offset.y;
    }
    const Pos3 center = view.at(3);
    Vec3 correction = (view.at(1) * 0.3f - view.at(2)) * radius - mFollowOffset;
    // Shifting the wished offset against the velocity lets the eye fall further behind a fast
    // vehicle.
    if (IPhysicsNode* node = root->getPhysicsNode())
        correction -= node->getPositionalSpeed() * 0.6f;
    // Only a share of the correction is applied per call; at a rate of 30 it is 1 - exp(-2/30),
    // about 6.5 percent. The rate in the exponent keeps the chase equally quick at other rates,
    // given one call per simulation step.
    const Vec3 offset = mFollowOffset + correction * (1.0f - std::exp(-2.0f / quor::gw::g_simulationFps));
    Pos3 eye = center + offset;
    if (geom::terrainBase)
        eye.y = std::max(eye.y, geom::terrainBase->getHeight(eye.x, eye.z) + 1.0f);

    // Nothing solid between the view and the eye: the eye comes forward to just before it.
    IObject* hit = nullptr;
    Vec3 hitPoint, hitNormal;
    int unused = 0;
    FreeCameraPredicator blocking(root, OFHasCollision);
    if (objectManager &&
        objectManager->intersectLine(hit, hitPoint, hitNormal, unused, center, eye - center, &blocking)) {
        Vec3 direction = eye - center;
        direction.normalize();
        eye = hitPoint - direction * 0.1f;
    }
    setAbsoluteTransformation(lookAt(eye, center, Vec3(0, 1, 0)));
    // Stores the offset after the ground and obstacle corrections, so the next call eases on from
    // where the eye really was.
    mFollowOffset = eye - center;
}

}  // namespace quor::tal2::world
