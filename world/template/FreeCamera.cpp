/*
 * Runs a camera that is its own vehicle and seat: a player enters it, and the input then either
 * flies it or, with the death camera on, steps through the players to follow. handlePlayerInput
 * chooses between the two, with m_enableFreeCamera going before the death camera. handleUpdate
 * keeps the camera at least 1 above the terrain and runs the death time. The enter and exit
 * methods share mPlayer, which is null while nobody is in.
 */
#include "world/template/FreeCamera.h"

#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "geom/api/ITerrain.h"
#include "io/api/Input.h"
#include "world/api/IAuthority.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/NetworkableComp.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectTree.h"
#include "world/template/SimpleObjectTemplate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quor::tal2::world {

static_assert(sizeof(FreeCamera) <= kObjectBlockSize, "a free camera must fit a block of the object pool");

float FreeCameraTemplate::m_freeCameraBaseSpeed = 1.0f;
float FreeCameraTemplate::m_freeCameraSlowSpeed = 0.1f;
float FreeCameraTemplate::m_freeCameraFastSpeed = 10.0f;
bool FreeCamera::m_enableFreeCamera = false;

IBase* FreeCameraTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<FreeCameraTemplate>(iid, outer);
}

IObjectTemplate* FreeCameraTemplate::queryImplementation(unsigned int templateClassId) {
    return templateClassId == CID_FreeCameraTemplate ? this : BundleTemplate::queryImplementation(templateClassId);
}

IObject* FreeCameraTemplate::createObject() { return new FreeCamera(this); }

bool FreeCameraPredicator::predicate(IObject* object) {
    if (getRootParent(getCompositeObject(object)) == mIgnoredRoot)
        return false;
    const IObjectTemplate* objectTemplate = object->getTemplate();
    if (objectTemplate && objectTemplate->getClassID() == CID_GWSoldierTemplate)
        return false;
    // Every bit of mFlags has to be set on the object: with 0x5 wanted, an object with only 0x4 is
    // refused.
    return (object->getFlags() & mFlags) == mFlags;
}

FreeCamera::FreeCamera(const FreeCameraTemplate* objectTemplate) : RefCountedExtends(objectTemplate) {
    mDeathTransformation.setIdentity();
    updateFlags(OFIsDynamic | OFIsInGrid, 0);
    updateFlags(OFHasUpdate, 0);
}

void FreeCamera::init() {
    Bundle::init();
    // Nothing below this bundle needs to supply a camera or a seat: it registers itself as both,
    // the seat under index 0.
    mCameras.push_back(this);
    mPcos[0] = this;
}

bool FreeCamera::initNetworkableComp() {
    if (!mTemplate || mTemplate->getNetworkableInfo().empty())
        return false;
    return setNetworkableComp(this, CID_FreeCameraNetworkable);
}

bool FreeCamera::getTransformation(float, Mat4& transformation) {
    transformation = getAbsoluteTransformation();
    return true;
}

bool FreeCamera::setViewMode(CameraViewMode mode, IObject*, bool) {
    // There is just the one mode: asking for another returns false, yet still leaves 0 set.
    mViewMode = 0;
    return mode == 0;
}

bool FreeCamera::enter(IPlayer* player, int& inputId) {
    // This overload refuses a second player and does not touch the player's vehicle; the one with
    // a bool sets the vehicle too.
    if (mPlayer)
        return false;
    mPlayer = player;
    inputId = getInputId();
    return true;
}

bool FreeCamera::exit(IPlayer*) {
    if (!mPlayer)
        return false;
    mPlayer = nullptr;
    return true;
}

void FreeCamera::enter(IPlayer* player, bool) {
    if (!player)
        return;
    mPlayer = player;
    player->setVehicle(this, getPcoId());
}

void FreeCamera::exit(bool) {
    if (!mPlayer)
        return;
    mPlayer->setVehicle(nullptr, -1);
    mPlayer = nullptr;
    mViewMode = 0;
}

IObject* FreeCamera::exitPlayer() {
    if (mPlayer) {
        mPlayer->setVehicle(nullptr, -1);
        mPlayer = nullptr;
    }
    return nullptr;
}

namespace {

float groundBelow(const Pos3& at) {
    // Minus infinity stays below any height even with 1 added, so without terrain keepAbove never
    // moves the camera.
    return geom::terrainBase ? geom::terrainBase->getHeight(at.x, at.z) : -std::numeric_limits<float>::infinity();
}

}  // namespace

void FreeCamera::keepAbove(float height) {
    Pos3 position = getAbsolutePosition();
    if (position.y < height) {
        position.y = height;
        setAbsolutePosition(position);
    }
}

void FreeCamera::handleUpdate(float timeStep, unsigned int) {
    // A death time of -1 stays as it is; any other value grows here, on the authority only and
    // while the death camera is on.
    if (isAuthority() && mDeathCameraOn && mDeathTime != -1.0f)
        mDeathTime += timeStep;
    keepAbove(groundBelow(getAbsolutePosition()) + 1.0f);
}

void FreeCamera::handlePlayerInput(IPlayer*, const io::PlayerInput& input, float timeStep) {
    if (mParent)
        return;
    if (!m_enableFreeCamera && mDeathCameraOn) {
        if (!quor::gw::game || quor::gw::game->getGameStatus() == 4 || !isAuthority())
            return;
        if (!input.testInput(io::PIToggleCameraMode)) {
            mToggleReleased = true;
        } else if (mToggleReleased) {
            // One step per press: the flag falls here and rises only in a call without the input,
            // so holding the key does not run on through the players.
            followNextPlayer(false);
            if (mFollowedPlayerId != -1)
                mDeathTime = 10.0f;
            mToggleReleased = false;
        }
        return;
    }
    if (m_enableFreeCamera)
        flyFreely(input, timeStep);
}

void FreeCamera::flyFreely(const io::PlayerInput& input, float timeStep) {
    const float lookY = input.getInput(io::PIMouseLookY);
    const float lookX = input.getInput(io::PIMouseLookX);
    const float sideways = input.getInput(io::PIYaw);
    const float throttle = input.getInput(io::PIThrottle);
    auto small = [](float v) { return std::abs(v) < 0.01f; };
    // Nothing is done only when all four inputs are below 0.01; one larger input lets the small
    // ones through as well.
    if (small(lookY) && small(lookX) && small(sideways) && small(throttle))
        return;
    // The slow and fast values are factors on the base speed. With the defaults, a throttle of 1
    // for a step of 0.05 moves 1 unit, 0.1 walking and 10 running; with both held the factors
    // cancel out.
    float speed = FreeCameraTemplate::m_freeCameraBaseSpeed;
    if (input.testInput(io::PIWalk))
        speed *= FreeCameraTemplate::m_freeCameraSlowSpeed;
    if (input.testInput(io::PIRun))
        speed *= FreeCameraTemplate::m_freeCameraFastSpeed;

    setAbsolutePosition(getAbsolutePosition() + getAbsoluteTransformation().at(0) * (timeStep * 20.0f * sideways * speed));
    setAbsolutePosition(getAbsolutePosition() + getAbsoluteTransformation().at(2) * (timeStep * 20.0f * throttle * speed));

    Mat4 turned = getAbsoluteTransformation();
    yaw(turned, 100.0f * lookX * timeStep);
    setAbsoluteTransformation(turned);
    pitch(turned, 100.0f * lookY * timeStep);
    setAbsoluteTransformation(turned);

    // No roll: right stays level, up and forward follow from it.
    Vec3 right = turned.at(0);
    right.y = 0.0f;
    right.normalize();
    turned.at(0) = right;
    setAbsoluteTransformation(turned);
    Vec3 up;
    // Up comes from the pitched forward axis and the levelled right one, which keeps the pitch
    // while the roll goes; forward is then rebuilt so that all three axes stand at right angles.
    up.cross(turned.at(2), right);
    up.normalize();
    turned.at(1) = up;
    setAbsoluteTransformation(turned);
    Vec3 forward;
    forward.cross(right, up);
    forward.normalize();
    turned.at(2) = forward;
    setAbsoluteTransformation(turned);
}

}  // namespace quor::tal2::world
