// The soldier's prediction on a client, every frame: standing on another object only his position follows
// the snapshots; otherwise he shows the newest snapshot (PMNone), is interpolated or extrapolated along a
// line (PMLinear) or a cubic curve through four snapshots (PMCubic), or is left to physics.
#include "world/replication/GWSoldierNetworkable.h"
#include "world/replication/GWSoldierWire.h"

#include "world/api/IPhysicsNode.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/replication/PredictionSupport.h"

namespace quor::tal2::world {

using namespace soldierwire;

// Picks the display time and the way of moving him. Nothing happens before the first update, as
// there is no received snapshot to show.
void GWSoldierNetworkable::predict(float now) {
    if (mFirstUpdate || !mSoldier)
        return;
    const PredictionSettings settings = predictionSettings();
    io::PredictionMode mode = predictionMode();
    // The global cubic setting upgrades soldiers whose own mode is linear; the other modes keep
    // what they ask for.
    if (mode == io::PMLinear && settings.globalMode == io::PMCubic)
        mode = io::PMCubic;
    const float display = now - settings.interpolationTime;
    // Standing on an object takes precedence over the mode, so this check must come before the
    // switch.
    if (newest().onObject) {
        predictOnObject(display, settings);
        return;
    }
    switch (mode) {
    case io::PMNone:
        predictNewest();
        break;
    case io::PMLinear:
        predictLinear(display, settings);
        break;
    case io::PMCubic:
        predictCubic(display, settings);
        break;
    default:  // physics moves him
        break;
    }
}

// Overwrites the newest snapshot's speed with one worked out from the last two positions, and
// returns the milliseconds between them, or 0 with fewer than two snapshots. Moving 0.3 units in
// 100 ms gives 3 units per second. A span that is not positive leaves the speed zero.
float GWSoldierNetworkable::estimateSpeed() {
    GWSoldierUpdate& last = newest();
    last.positionalSpeed = Vec3(0, 0, 0);
    if (mSnapshotCount < 2)
        return 0.0f;
    const GWSoldierUpdate& before = snapshot(mNewest - 1);
    const float span = last.time - before.time;
    if (span > 0.0f)
        last.positionalSpeed = (last.position - before.position) * 1000.0f * (1.0f / span);
    return span;
}

void GWSoldierNetworkable::showAngles(float pitch, float turn) const {
    mSoldier->body().setAimPitch(pitch);
    mSoldier->body().setAimYaw(turn);
}

// Moves only the position; rotation, aim angles and animation states are not touched here. The
// speed is refreshed even when he has a parent, but then his position is left alone.
void GWSoldierNetworkable::predictOnObject(float display, const PredictionSettings& settings) {
    if (node())
        estimateSpeed();
    const GWSoldierUpdate& last = newest();
    if (hasParent())
        return;
    int from = 0, to = 0;
    float u = 0.0f;
    // With the last snapshot at 1000, a limit of 200 and a speed of 3, a display time of 1100
    // shows him 0.3 units ahead, while 1300 falls through to the last position.
    if (display > last.time && display - last.time <= settings.extrapolationTime)
        mSoldier->setAbsolutePosition(last.position + last.positionalSpeed * ((display - last.time) / 1000.0f));
    else if (display <= last.time && findLinearSpan(display, from, to, u))
        mSoldier->setAbsolutePosition(lerp(snapshot(from).position, snapshot(to).position, u));
    else
        mSoldier->setAbsolutePosition(last.position);
}

void GWSoldierNetworkable::predictNewest() {
    const GWSoldierUpdate& last = newest();
    // A soldier with a parent keeps his pose, while his angles, states and state bits still follow
    // the snapshot.
    if (!hasParent())
        applyPose(mSoldier, last.position, last.rotation);
    showAngles(last.pitch, last.turn);
    mSoldier->body().layer(0).setCurrentState(last.firstState);
    mSoldier->body().layer(1).setCurrentState(last.secondState);
    mSoldier->setStateBits(last.stateBits);
    if (IPhysicsNode* body = node())
        clearPredictedMotion(body, true);
}

void GWSoldierNetworkable::predictLinear(float display, const PredictionSettings& settings) {
    // This must stay a reference: estimateSpeed below writes into the same snapshot, and a copy
    // would extrapolate with the old speed.
    const GWSoldierUpdate& last = newest();
    mSoldier->body().layer(0).setCurrentState(last.firstState);
    // The second layer follows the snapshot here only once he is dead; the cubic and newest modes
    // set it in either case.
    if (mSoldier->getIsDead())
        mSoldier->body().layer(1).setCurrentState(last.secondState);
    mSoldier->setStateBits(last.stateBits);
    // Narrowing through signed char keeps -1, no active item, the same bit pattern whether or not
    // plain char is signed.
    mSoldier->inventory().enableItemForceNetwork(static_cast<char>(static_cast<signed char>(last.activeItem)));
    if (IPhysicsNode* body = node()) {
        estimateSpeed();
        clearPredictedMotion(body, body->getIsMobile());
    }
    if (display > last.time && display - last.time <= settings.extrapolationTime) {
        if (!hasParent()) {
            applyPose(mSoldier, last.position + last.positionalSpeed * ((display - last.time) / 1000.0f),
                last.rotation);
            // The prediction state records the path taken: 1 extrapolated, 2 interpolated, 0
            // newest pose. With a parent it keeps its former value.
            mPredictionState = 1;
        }
        showAngles(last.pitch, last.turn);
        return;
    }
    int from = 0, to = 0;
    float u = 0.0f;
    if (display <= last.time && findLinearSpan(display, from, to, u)) {
        const GWSoldierUpdate& a = snapshot(from);
        const GWSoldierUpdate& b = snapshot(to);
        if (!hasParent()) {
            applyBetween(mSoldier, a, b, u);
            mPredictionState = 2;
        }
        // Angles blend with the same fraction as the pose: pitch 10 and 20 at u = 0.25 show 12.5.
        showAngles(a.pitch + (b.pitch - a.pitch) * u, a.turn + (b.turn - a.turn) * u);
        return;
    }
    if (!hasParent()) {
        applyPose(mSoldier, last.position, last.rotation);
        mPredictionState = 0;
    }
    showAngles(last.pitch, last.turn);
    // Reached only when he could be neither extrapolated nor interpolated; the paths above return
    // first and leave the kit part as it is.
    setKitPartState(ActiveKitPart::Passive);
}

void GWSoldierNetworkable::predictCubic(float display, const PredictionSettings& settings) {
    const GWSoldierUpdate& last = newest();
    mSoldier->body().layer(0).setCurrentState(last.firstState);
    mSoldier->body().layer(1).setCurrentState(last.secondState);
    if (IPhysicsNode* body = node())
        clearPredictedMotion(body, true);
    if (display > last.time) {
        const float ahead = display - last.time;
        // With a limit of 200, being 50 ms ahead adds a quarter of the speed vector. Past the
        // limit, control drops to the newest pose at the end.
        if (ahead <= settings.extrapolationTime) {
            // The received speed, scaled by the share of the extrapolation limit (not by seconds).
            if (!hasParent())
                applyPose(mSoldier, last.position + last.positionalSpeed * (ahead / settings.extrapolationTime),
                    last.rotation);
            showAngles(last.pitch, last.turn);
            return;
        }
    } else if (mSnapshotCount >= 4) {
        int from = 0, to = 0;
        // The curve also needs the snapshot before and the one after the span, so neither end may
        // lie at the edge of the ring. With times 0, 100, 200 and 300, a display time of 150 works
        // with u = 0.5, but 250 does not, because its span ends at the newest.
        if (findSpan(display, from, to) && to != mNewest && from != mOldest) {
            const GWSoldierUpdate& a = snapshot(from);
            const GWSoldierUpdate& b = snapshot(to);
            // Equal times (one time twice) span nothing: no fraction, the newest shows.
            const float span = b.time - a.time;
            if (span > 0.0f) {
                const float u = (display - a.time) / span;
                if (!hasParent())
                    applyPose(mSoldier,
                        hermite(snapshot(from - 1).position, a.position, b.position, snapshot(to + 1).position, u),
                        slerp(a.rotation, b.rotation, u));
                showAngles(a.pitch + (b.pitch - a.pitch) * u, a.turn + (b.turn - a.turn) * u);
                return;
            }
        }
    }
    // Too few snapshots, an unusable span and too long a wait for an update all end here, without
    // falling back to linear interpolation.
    if (!hasParent())
        applyPose(mSoldier, last.position, last.rotation);
    showAngles(last.pitch, last.turn);
    setKitPartState(ActiveKitPart::Passive);
}

}  // namespace quor::tal2::world
