/*
 * Replicates the spectator camera's pose, followed player and free-flight switch, and moves the
 * remote camera between updates. The sender compares a fresh snapshot with the last one and writes
 * the marked groups through kFreeCameraRows, which the receiver also reads with. On receipt the
 * followed player and the switch take effect at once, while the pose waits for predict unless the
 * update is a reset. predict then works from the snapshots alone, showing the camera slightly in
 * the past.
 */
#include "world/replication/FreeCameraNetworkable.h"

#include "world/api/IObject.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"
#include "world/replication/PredictionSupport.h"
#include "world/template/FreeCamera.h"

namespace quor::tal2::world {

namespace {

constexpr float kCameraPositionScale = 0.0005f;
constexpr int kCameraRotationBits = 32;

using namespace rows;

// Low bits of a larger id would name another player: such an id follows nobody on the clients.
struct FollowedPlayerId {
    template <class L>
    void write(io::BitStream& stream, int id, const L&) const {
        constexpr int most = FreeCameraNetworkable::kMaxSentPlayerId;
        // Ids from -127 to 127 go out as they are; 300, for example, goes out as -1.
        const bool fits = id >= -most && id <= most;
        stream.writeSigned(fits ? id : -1, FreeCameraNetworkable::kFollowedPlayerBits);
    }
    template <class L>
    int read(io::BitStream& stream, bool&, const L&) const {
        return stream.readSigned(FreeCameraNetworkable::kFollowedPlayerBits);
    }
};

const Rows kFreeCameraRows{FreeCameraNetworkable::kMaskBits,
    row(FreeCameraNetworkable::Position, &FreeCameraUpdate::position, CompressedVector{kCameraPositionScale}),
    row(FreeCameraNetworkable::Rotation, &FreeCameraUpdate::rotation, UnitQuat{kCameraRotationBits}),
    row(FreeCameraNetworkable::FollowedPlayer, &FreeCameraUpdate::followedPlayer, FollowedPlayerId{}),
    row(FreeCameraNetworkable::FreeCameraEnabled, &FreeCameraUpdate::freeCameraEnabled, Flag{})};

}  // namespace

bool FreeCameraNetworkable::init(IObject* object) {
    if (!NetworkableKind::init(object))
        return false;
    mCamera = dynamic_cast<FreeCamera*>(object);
    // takeState reads through mCamera, so the cast has to come first; without a camera the slot is
    // left as it was.
    takeState(slot(0));
    return true;
}

void FreeCameraNetworkable::takeState(FreeCameraUpdate& update) const {
    if (!mCamera)
        return;
    readPose(mCamera, update.position, update.rotation);
    update.followedPlayer = mCamera->getFollowedPlayerId();
    // The switch is static and shared by all cameras, so flipping it changes the next snapshot of
    // every camera that takes one.
    update.freeCameraEnabled = FreeCamera::getEnableFreeCamera();
}

void FreeCameraNetworkable::updateStateMask(unsigned int* masks) {
    if (!mCamera || (mCamera->getFlags() & OFIsDisabled))
        return;
    const FreeCameraUpdate& previous = snapshot(mNewest);
    FreeCameraUpdate& now = takeSnapshot();
    // Carries over the fields takeState does not fill, such as speed.
    now = previous;
    takeState(now);
    *masks |= kFreeCameraRows.changedBits(now, previous);
}

bool FreeCameraNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    startWrite(stream);
    kFreeCameraRows.write(stream, newest(), mask);
    return finishWrite(stream, m_bitsWrittenThisFrame);
}

bool FreeCameraNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) {
    RingMark mark;
    FreeCameraUpdate& next = receiveSnapshot(stream, time, reset, &mark, false);
    bool valid = true;
    const unsigned int mask = kFreeCameraRows.read(stream, next, valid);
    if (!endReceive(stream, valid, mark))
        return false;
    // Without a camera the update still counts as received, since its bits have been read from the
    // stream.
    if (!mCamera)
        return true;
    // A reset places the camera immediately; otherwise predict would leave it at the old pose
    // until its next call.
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
    // Times are in milliseconds. Showing the past lets the camera usually move between two
    // received snapshots instead of guessing ahead.
    const float display = now - settings.interpolationTime;
    FreeCameraUpdate& last = newest();
    last.speed = Vec3(0, 0, 0);
    if (mSnapshotCount > 1) {
        const FreeCameraUpdate& before = snapshot(mNewest - 1);
        const float delta = last.time - before.time;
        // Units per second: 0.5 units in 50 ms gives 0.5 * (1000 / 50) = 10. With one snapshot, or
        // two of equal time, the speed stays zero and nothing is divided by zero.
        if (delta > 0.0f)
            last.speed = (last.position - before.position) * (1000.0f / delta);
    }
    if (display > last.time) {
        const float ahead = display - last.time;
        // At speed 10 and 100 ms ahead the camera is shown 1 unit further on. Beyond the
        // extrapolation limit it shows the last received position; the rotation is never
        // extrapolated.
        const Vec3 at = ahead <= settings.extrapolationTime ? last.position + last.speed * (ahead / 1000.0f)
                                                            : last.position;
        applyPose(mCamera, at, last.rotation);
        return;
    }
    int from = 0, to = 0;
    float u = 0.0f;
    // When no pair of snapshots encloses the display time, the newest pose is shown instead.
    if (findLinearSpan(display, from, to, u))
        applyBetween(mCamera, snapshot(from), snapshot(to), u);
    else
        applyPose(mCamera, last.position, last.rotation);
}

}  // namespace quor::tal2::world
