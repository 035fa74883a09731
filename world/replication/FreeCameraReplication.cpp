#include "world/replication/FreeCameraNetworkable.h"

#include "io/net/BitStream.h"
#include "world/api/IObject.h"
#include "world/replication/PredictionSupport.h"
#include "world/replication/ReplicatedValues.h"
#include "world/template/FreeCamera.h"

#include <cstring>

namespace quor::tal2::world {

namespace {

constexpr float kCameraPositionScale = 0.0005f;
constexpr int kCameraRotationBits = 32;

}  // namespace

bool FreeCameraNetworkable::init(IObject* object) {
    if (!NetworkableKind::init(object))
        return false;
    mCamera = dynamic_cast<FreeCamera*>(object);
    takeState(slot(0));
    return true;
}

void FreeCameraNetworkable::takeState(FreeCameraUpdate& update) const {
    if (!mCamera)
        return;
    readPose(mCamera, update.position, update.rotation);
    update.followedPlayer = mCamera->getFollowedPlayerId();
    update.freeCameraEnabled = FreeCamera::getEnableFreeCamera();
}

void FreeCameraNetworkable::updateStateMask(unsigned int* masks) {
    if (!mCamera || (mCamera->getFlags() & OFIsDisabled))
        return;
    const FreeCameraUpdate& previous = snapshot(mNewest);
    FreeCameraUpdate& now = takeSnapshot();
    now = previous;
    takeState(now);
    if (std::memcmp(&now.rotation, &previous.rotation, sizeof(Quat)) != 0)
        *masks |= Rotation;
    if (differs(now.position, previous.position))
        *masks |= Position;
    if (now.followedPlayer != previous.followedPlayer)
        *masks |= FollowedPlayer;
    if (now.freeCameraEnabled != previous.freeCameraEnabled)
        *masks |= FreeCameraEnabled;
}

bool FreeCameraNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    startWrite(stream);
    const FreeCameraUpdate& now = newest();
    stream.writeUnsigned(mask, kMaskBits);
    if (mask & Position)
        stream.writeCompressedVector(now.position, kCameraPositionScale);
    if (mask & Rotation)
        stream.writeUnitQuaternion(now.rotation, kCameraRotationBits);
    if (mask & FollowedPlayer) {
        // Low bits of a larger id would name another player: such an id follows nobody on the clients.
        const int id = now.followedPlayer;
        const bool fits = id >= -kMaxSentPlayerId && id <= kMaxSentPlayerId;
        stream.writeSigned(fits ? id : -1, kFollowedPlayerBits);
    }
    if (mask & FreeCameraEnabled)
        stream.writeBool(now.freeCameraEnabled);
    return finishWrite(stream, m_bitsWrittenThisFrame);
}

bool FreeCameraNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) {
    RingMark mark;
    FreeCameraUpdate& next = receiveSnapshot(stream, time, reset, &mark, false);
    bool valid = true;
    const unsigned int mask = stream.readUnsigned(kMaskBits);
    if (mask & Position)
        next.position = checked(stream.readCompressedVector(kCameraPositionScale), valid);
    if (mask & Rotation)
        next.rotation = stream.readUnitQuaternion(kCameraRotationBits);
    if (mask & FollowedPlayer)
        next.followedPlayer = stream.readSigned(kFollowedPlayerBits);
    if (mask & FreeCameraEnabled)
        next.freeCameraEnabled = stream.readBool();
    if (!endReceive(stream, valid, mark))
        return false;
    if (!mCamera)
        return true;
    if (reset)
        applyPose(mCamera, next.position, next.rotation);
    if (mask & FollowedPlayer)
        mCamera->setFollowedPlayerId(next.followedPlayer);
    if (mask & FreeCameraEnabled)
        FreeCamera::setEnableFreeCamera(next.freeCameraEnabled);
    return true;
}

void FreeCameraNetworkable::predict(float now) {
    if (mFirstUpdate || !mCamera)
        return;
    const PredictionSettings settings = predictionSettings();
    const float display = now - settings.interpolationTime;
    FreeCameraUpdate& last = newest();
    last.speed = Vec3(0, 0, 0);
    if (mSnapshotCount > 1) {
        const FreeCameraUpdate& before = snapshot(mNewest - 1);
        const float delta = last.time - before.time;
        if (delta > 0.0f)
            last.speed = (last.position - before.position) * (1000.0f / delta);
    }
    if (display > last.time) {
        const float ahead = display - last.time;
        const Vec3 at = ahead <= settings.extrapolationTime ? last.position + last.speed * (ahead / 1000.0f)
                                                            : last.position;
        applyPose(mCamera, at, last.rotation);
        return;
    }
    int from = 0, to = 0;
    float u = 0.0f;
    if (findLinearSpan(display, from, to, u))
        applyBetween(mCamera, snapshot(from), snapshot(to), u);
    else
        applyPose(mCamera, last.position, last.rotation);
}

}  // namespace quor::tal2::world
