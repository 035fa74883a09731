/*
 * Replicates a pooled projectile's pose and life cycle. The sender compares snapshots in
 * updateStateMask and writes the changed fields that the send filter lets through. The receiver
 * decodes a snapshot in setNetUpdate, and driveProjectile turns it into activate, detonate and
 * reset calls. Between updates, predict moves an active copy by blending received snapshots or by
 * extending the newest one with a velocity worked out from the last two.
 */
#include "world/replication/ProjectileNetworkable.h"

#include "game/api/IGame.h"
#include "world/api/IObject.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/projectile/ProjectileTemplate.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"
#include "world/replication/PredictionSupport.h"

namespace quor::tal2::world {

namespace {

constexpr float kProjectilePositionScale = 0.01f;
constexpr int kProjectileQuaternionBits = 12;

using namespace rows;
using PN = ProjectileNetworkable;
using PU = ProjectileUpdate;

// The activation count's 4 bits hold 0 to 15, which matches the modulo 16 in takeState; change
// both together.
const Rows kProjectileRows{PN::kMaskBits, row(PN::Position, &PU::position, CompressedVector{kProjectilePositionScale}),
    row(PN::Rotation, &PU::rotation, UnitQuat{kProjectileQuaternionBits}), row(PN::Inactive, &PU::inactive, Flag{}),
    row(PN::Detonated, &PU::detonated, Flag{}),
    row(PN::StartPosition, &PU::startPosition, CompressedVector{kProjectilePositionScale}),
    row(PN::ActivationCount, &PU::activationCount, Bits{4}), row(PN::FiringPlayer, &PU::firingPlayer, Bits{8}),
    row(PN::Team, &PU::team, Bits{2})};

void stopPhysics(IObject* object) {
    if (IPhysicsNode* node = object->getPhysicsNode())
        clearPredictedMotion(node, true);
}

}  // namespace

bool ProjectileNetworkable::init(IObject* object) {
    if (!NetworkableKind::init(object))
        return false;
    mProjectile = dynamic_cast<Projectile*>(object);
    // Decided once here, so the projectile must already have its template when init runs.
    mSendFilter = placesScoutCamera() ? 0xFFFFFFFFu : kOrdinaryFilter;
    ProjectileUpdate& first = slot(0);
    if (object)
        takeState(first);
    // These values replace what takeState has just read, so a projectile activated before init
    // differs from the first snapshot: a count of 3 against 0 marks ActivationCount as changed.
    first.startPosition = first.position;
    first.activationCount = 0;
    first.firingPlayer = -1;
    first.team = 0;
    return true;
}

bool ProjectileNetworkable::placesScoutCamera() const {
    const ProjectileTemplate* t = mProjectile ? mProjectile->getProjectileTemplate() : nullptr;
    return t && t->projectileSettings().damageType == kScoutCameraDamageType;
}

void ProjectileNetworkable::takeState(ProjectileUpdate& update) const {
    readPose(mObject, update.position, update.rotation);
    if (!mProjectile)
        return;
    update.inactive = !mProjectile->mIsActive;
    update.detonated = mProjectile->mIsDetonated;
    update.startPosition = mProjectile->mFirePosition;
    // The receiver tests the count only for a difference, so wrapping does no harm: the step from
    // 15 to 16 activations is sent as 15 to 0.
    update.activationCount = static_cast<unsigned char>(mProjectile->mActivationCount % 16);
    update.firingPlayer = mProjectile->mOwnerPlayerId;
    update.team = static_cast<unsigned char>(mProjectile->mOwnerTeam);
}

void ProjectileNetworkable::updateStateMask(unsigned int* masks) {
    if (!mObject)
        return;
    const ProjectileUpdate& previous = snapshot(mNewest);
    ProjectileUpdate& now = takeSnapshot();
    now = previous;
    takeState(now);
    *masks |= kProjectileRows.changedBits(now, previous);
}

bool ProjectileNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    startWrite(stream);
    // updateStateMask may mark filtered fields as changed; they are dropped here.
    kProjectileRows.write(stream, newest(), mask & mSendFilter);
    return finishWrite(stream, m_bitsWrittenThisFrame);
}

bool ProjectileNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) {
    RingMark mark;
    ProjectileUpdate& next = receiveSnapshot(stream, time, reset, &mark);
    bool valid = true;
    const unsigned int mask = kProjectileRows.read(stream, next, valid);
    if (!endReceive(stream, valid, mark, "error READING data"))
        return false;
    // predict does nothing under PMUsePhysics, so in that mode each update is handled as a reset
    // and puts the copy at the received pose.
    driveProjectile(next, snapshot(mNewest - 1), mask, reset || predictionMode() == io::PMUsePhysics);
    return true;
}

void ProjectileNetworkable::driveProjectile(const ProjectileUpdate& update, const ProjectileUpdate& previous,
    unsigned int mask, bool reset) {
    if (!mProjectile)
        return;
    bool activated = false;
    // Leaves an active copy alone. The activated flag is set only if activate() really took
    // effect, and the scout camera below depends on it.
    auto start = [&] {
        if (!mProjectile->mIsActive) {
            mProjectile->activate();
            activated = mProjectile->mIsActive;
        }
    };
    if (reset) {
        applyPose(mObject, update.position, update.rotation);
        stopPhysics(mObject);
        if (update.inactive)
            mProjectile->resetProjectile();
        else
            start();
    } else {
        // Fired again from the pool since the last update: a new flight even if the copy still flies.
        if (update.activationCount != previous.activationCount)
            mProjectile->resetProjectile();
        // An inactive update does not stop the copy on this path; only a changed count or a reset
        // calls resetProjectile.
        if (!update.inactive)
            start();
    }
    mProjectile->mFirePosition = update.startPosition;
    // Testing the mask as well keeps later updates, which still carry the flag in their snapshot,
    // from detonating the copy again. The pose goes first so that it detonates at the received
    // place.
    if ((mask & Detonated) && update.detonated) {
        applyPose(mObject, update.position, update.rotation);
        mProjectile->detonate();
    }
    mProjectile->mOwnerPlayerId = update.firingPlayer;
    mProjectile->mOwnerTeam = update.team;
    // Runs once per activation, after the fire position, owner and team have been set.
    if (activated && placesScoutCamera() && gw::game)
        gw::game->placeScoutCamera(mObject);
}

void ProjectileNetworkable::predict(float now) {
    if (mFirstUpdate || !mProjectile || !mProjectile->mIsActive)
        return;
    const io::PredictionMode mode = predictionMode();
    ProjectileUpdate& last = slot(mNewest);
    if (mode == io::PMNone) {
        applyPose(mObject, last.position, last.rotation);
        stopPhysics(mObject);
        return;
    }
    // Modes other than PMNone and PMLinear leave the movement to physics.
    if (mode != io::PMLinear)
        return;
    const PredictionSettings settings = predictionSettings();
    // Remote objects are shown in the past: with now = 1000 and an interpolation time of 100, the
    // display time is 900.
    const float display = now - settings.interpolationTime;
    float delta = 0.0f;
    IPhysicsNode* node = mObject->getPhysicsNode();
    if (node && node->getIsMobile()) {
        const ProjectileUpdate& before = snapshot(mNewest - 1);
        if (mSnapshotCount > 1)
            delta = last.time - before.time;
        // Times are in milliseconds and speed is per second: 0.5 units in 50 ms gives 10. A delta
        // of 0, as with a single snapshot, gives no velocity and avoids the division.
        last.velocity = delta > 0.0f ? (last.position - before.position) * (1.0f / (delta / 1000.0f)) : Vec3(0, 0, 0);
        stopPhysics(mObject);
        // Must follow stopPhysics, which clears the positional speed too.
        node->setPositionalSpeed(last.velocity);
    }
    // Past the newest snapshot the copy flies on along its velocity: 50 ms ahead at speed 10 adds
    // 0.5 units. Beyond the extrapolation limit it falls through to the newest pose.
    if (display > last.time) {
        const float ahead = display - last.time;
        if (ahead <= settings.extrapolationTime) {
            applyPose(mObject, last.position + last.velocity * (ahead / 1000.0f), last.rotation);
            return;
        }
    } else if (delta < kLongestInterpolatedSpan) {
        int from = 0, to = 0;
        float u = 0.0f;
        if (findLinearSpan(display, from, to, u)) {
            applyBetween(mObject, snapshot(from), snapshot(to), u);
            return;
        }
    }
    // Also reached when the last two snapshots lie too far apart to blend, or no span contains the
    // display time.
    applyPose(mObject, last.position, last.rotation);
}

}  // namespace quor::tal2::world
