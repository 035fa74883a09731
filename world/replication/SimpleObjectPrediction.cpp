/*
 * Moves the local copy of a simple object between network updates. predict sets the physics node's
 * sleep state, picks the mode and hands over to one of three methods, which pose the object from
 * the newest snapshot, by straight lines or by a curve through four snapshots. Both timed methods
 * show the object interpolationTime in the past, extrapolate up to a limit when the snapshots run
 * out, and otherwise fall back to the newest pose.
 */
#include "world/replication/SimpleObjectNetworkable.h"

#include "world/api/IObject.h"
#include "world/api/IPhysicsNode.h"
#include "world/replication/PredictionSupport.h"

#include <cmath>

namespace quor::tal2::world {

void SimpleObjectNetworkable::predict(float now) {
    if (mFirstUpdate || !mObject)
        return;
    IPhysicsNode* node = mobileNode();
    const SimpleObjectUpdate& last = newest();
    if (node) {
        // A distant object is put to sleep even if its snapshot says it is awake.
        if (last.sleeping || mDistant)
            node->setSleepiness(-1);
        else
            node->setIsAwake();
    }
    const PredictionSettings settings = predictionSettings();
    io::PredictionMode mode = predictionMode();
    // A global cubic setting lifts linear objects to cubic; objects with another mode keep it.
    if (mode == io::PMLinear && settings.globalMode == io::PMCubic)
        mode = io::PMCubic;
    switch (mode) {
    case io::PMNone:
        predictNewest(last, node);
        break;
    case io::PMLinear:
        predictLinear(now, settings, node);
        break;
    case io::PMCubic:
        predictCubic(now, settings, node);
        break;
    default:  // physics moves it
        break;
    }
}

void SimpleObjectNetworkable::predictNewest(const SimpleObjectUpdate& last, IPhysicsNode* node) {
    applyPose(mObject, last.position, last.rotation);
    if (node)
        clearPredictedMotion(node, false);
}

void SimpleObjectNetworkable::predictLinear(float now, const PredictionSettings& settings, IPhysicsNode* node) {
    // Linear prediction leaves an object without a mobile node where it is, whereas the newest and
    // cubic modes pose it anyway.
    if (!node)
        return;
    const float display = now - settings.interpolationTime;
    SimpleObjectUpdate& last = newest();
    // The speed between the two newest snapshots replaces the one received.
    Vec3 speed(0, 0, 0);
    // Times are in milliseconds and speeds per second: 2 units in 100 ms give 2 * (1 / 0.1) = 20.
    // A single snapshot, or two with the same time, gives speed 0, so extrapolation then holds the
    // newest position.
    if (mSnapshotCount > 1) {
        const SimpleObjectUpdate& before = snapshot(mNewest - 1);
        const float delta = last.time - before.time;
        if (delta > 0.0f)
            speed = (last.position - before.position) * (1.0f / (delta / 1000.0f));
    }
    // Written back into the stored snapshot, not just used here, so later readers of the newest
    // snapshot see the derived speed.
    last.positionalSpeed = speed;
    node->setPositionalSpeed(speed);
    clearPredictedMotion(node, false);
    if (display > last.time) {
        const double ahead = static_cast<double>(display) - last.time;
        if (ahead <= settings.extrapolationTime) {
            // At speed 20 and 50 ms past the newest snapshot, the object is shown 1 unit further
            // on. The rotation is not extrapolated.
            const Vec3 at(static_cast<float>(last.position.x + speed.x * ahead / 1000.0),
                static_cast<float>(last.position.y + speed.y * ahead / 1000.0),
                static_cast<float>(last.position.z + speed.z * ahead / 1000.0));
            applyPose(mObject, at, last.rotation);
            // mPredictionState records how the pose came about: 1 extrapolated, 2 interpolated, 0
            // newest held; applyReceived sets -1 when it poses the object itself.
            mPredictionState = 1;
            return;
        }
    } else {
        int from = 0, to = 0;
        float u = 0.0f;
        if (findLinearSpan(display, from, to, u)) {
            applyBetween(mObject, snapshot(from), snapshot(to), u);
            mPredictionState = 2;
            return;
        }
    }
    applyPose(mObject, last.position, last.rotation);
    mPredictionState = 0;
}

void SimpleObjectNetworkable::predictCubic(float now, const PredictionSettings& settings, IPhysicsNode* node) {
    // The display time is cut to whole milliseconds before it is compared with the snapshot times.
    const float display = std::trunc(now - settings.interpolationTime);
    if (node)
        clearPredictedMotion(node, false);
    const SimpleObjectUpdate& last = newest();
    if (display > last.time) {
        const float ahead = display - last.time;
        if (ahead <= settings.extrapolationTime) {
            // The received speed, scaled by the share of the extrapolation limit (not by seconds).
            const float share = settings.extrapolationTime > 0.0f ? ahead / settings.extrapolationTime : 0.0f;
            applyPose(mObject, last.position + last.positionalSpeed * share, last.rotation);
            return;
        }
    } else if (mSnapshotCount >= 4) {
        int from = 0, to = 0;
        // The curve needs a neighbour on either side of the span. With snapshots at 0, 100, 200
        // and 300, a display time of 150 works with u = 0.5, while 250 falls in the last span, has
        // no snapshot after it and shows the newest pose.
        if (findSpan(display, from, to) && to != mNewest && from != mOldest) {
            const SimpleObjectUpdate& a = snapshot(from);
            const SimpleObjectUpdate& b = snapshot(to);
            // Equal times (one time twice) span nothing: no fraction, the newest shows.
            const float span = b.time - a.time;
            if (span > 0.0f) {
                const float u = (display - a.time) / span;
                const Vec3 at =
                    hermite(snapshot(from - 1).position, a.position, b.position, snapshot(to + 1).position, u);
                // Position follows the curve through four snapshots; rotation turns between the
                // two inner ones alone.
                applyPose(mObject, at, slerp(a.rotation, b.rotation, u));
                return;
            }
        }
    }
    applyPose(mObject, last.position, last.rotation);
}

}  // namespace quor::tal2::world
