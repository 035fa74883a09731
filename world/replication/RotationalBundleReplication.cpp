/*
 * Carries a rotational bundle's axis angles, axis speeds and yaw excess input between two ends of
 * a connection. When sending, updateStateMask records a snapshot and reports the changed groups,
 * and getNetUpdate writes those that the send filter built in init lets through. When receiving,
 * setNetUpdate reads a snapshot through the same row table and puts it on the bundle at once on a
 * reset or when physics does the prediction; in the other modes predict later shows a pose worked
 * out from the stored snapshots. Both paths end in show, which needs a bundle.
 */
#include "world/replication/RotationalBundleNetworkable.h"

#include "world/api/IObject.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"
#include "world/replication/PredictionSupport.h"
#include "world/template/RotationalBundle.h"
#include "world/template/RotationalBundleTemplate.h"

#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr int kValueBits = 16;

// From a to b at u, the short way across the seam at 180 degrees; the result starts at a as given.
float acrossSeam(float a, float b, float u) {
    const float from = a;
    // Two values within -180..180 that lie more than 180 apart have opposite signs, so exactly one
    // of them is shifted by a full turn. From 170 to -170 at 0.5, b becomes 190 and the result is
    // 170 + 20 * 0.5 = 180.
    if (std::abs(b - a) > 180.0f) {
        if (a < 0.0f)
            a += 360.0f;
        if (b < 0.0f)
            b += 360.0f;
    }
    // Starts from the unshifted a: from -170 to 170 at 0.5, a becomes 190 for the difference, and
    // the result is -170 - 20 * 0.5 = -180. The result is not wrapped again, so 170 to -170 at
    // 0.75 gives 185.
    return from + (b - a) * u;
}

// The comparison is strict: 0.0005 and -0.0005 become 0, while a value of exactly kZeroBelow
// stays.
float zeroIfTiny(float v) { return std::abs(v) < RotationalBundleNetworkable::kZeroBelow ? 0.0f : v; }

using namespace rows;
using RBN = RotationalBundleNetworkable;
using RBU = RotationalBundleUpdate;

// 16 times the template's maximum speed about each axis.
struct BundleLimits {
    float speedX = 0.0f;
    float speedY = 0.0f;
    float speedZ = 0.0f;
};

// A template maximum of -3 gives a limit of 48, as the sign is dropped. Writer and reader each
// work the limits out from their own bundle's template, so the templates must agree for a speed to
// be decoded as it was sent. Without a bundle or template all limits are 0.
BundleLimits bundleLimits(const RotationalBundle* bundle) {
    const RotationalBundleTemplate* t = bundle ? bundle->getRotationalTemplate() : nullptr;
    if (!t)
        return {};
    return {16.0f * std::abs(t->mMaxSpeed[0]), 16.0f * std::abs(t->mMaxSpeed[1]), 16.0f * std::abs(t->mMaxSpeed[2])};
}

// Wrapped when written too: an angle unchanged since init may still lie outside the field.
struct WrappedAngle {
    template <class L>
    void write(io::BitStream& stream, float angle, const L&) const {
        writeRangedFloat(stream, wrapAngle(angle), kValueBits, RBN::kAngleRange);
    }
    template <class L>
    float read(io::BitStream& stream, bool&, const L&) const {
        return readRangedFloat(stream, kValueBits, RBN::kAngleRange);
    }
};

// Writing, reading and change detection share this table, which keeps the two ends in step. A
// change to a row's bit, width or range changes the format for both and has to reach both.
const Rows kBundleRows{RBN::kMaskBits, row(RBN::AngleX, &RBU::angles, 0, WrappedAngle{}),
    row(RBN::AngleY, &RBU::angles, 1, WrappedAngle{}), row(RBN::AngleZ, &RBU::angles, 2, WrappedAngle{}),
    row(RBN::SpeedX, &RBU::speeds, 0, RangedFloat{kValueBits, &BundleLimits::speedX}),
    row(RBN::SpeedY, &RBU::speeds, 1, RangedFloat{kValueBits, &BundleLimits::speedY}),
    row(RBN::SpeedZ, &RBU::speeds, 2, RangedFloat{kValueBits, &BundleLimits::speedZ}),
    row(RBN::ExcessInput, &RBU::excessInput, RangedFloat{kValueBits, RBN::kExcessInputRange})};

}  // namespace

bool RotationalBundleNetworkable::init(IObject* object) {
    if (!NetworkableKind::init(object))
        return false;
    // The object may turn out not to be a rotational bundle. init still succeeds then, with an
    // empty filter, and the other methods check mBundle before they touch it.
    mBundle = dynamic_cast<RotationalBundle*>(object);
    mSendFilter = 0;
    if (const RotationalBundleTemplate* t = mBundle ? mBundle->getRotationalTemplate() : nullptr) {
        for (int axis = 0; axis < 3; ++axis) {
            if (t->getInputOfAxis(axis) == io::PINone)
                continue;
            // The shifts rely on the three angle bits, and likewise the three speed bits, being
            // consecutive in x, y, z order. With axis 1 bound to an input and no automatic reset,
            // this adds AngleY (0x2) and SpeedY (0x10), 0x12 together.
            mSendFilter |= AngleX << axis;
            if (!t->mAutomaticReset)
                mSendFilter |= SpeedX << axis;
        }
        if (t->mRememberExcessInput)
            mSendFilter |= ExcessInput;
    }
    takeState(slot(0));
    return true;
}

// Leaves the update untouched when there is no bundle, so the caller's copy of the previous
// snapshot stands and no change is reported.
void RotationalBundleNetworkable::takeState(RotationalBundleUpdate& update) const {
    if (!mBundle)
        return;
    update.speeds = mBundle->mRotationSpeed;
    update.angles = mBundle->mRotation;
    // The bundle keeps excess input per axis; the yaw's travels.
    update.excessInput = mBundle->mExcessInput.x;
}

void RotationalBundleNetworkable::updateStateMask(unsigned int* masks) {
    if (!mObject || (mObject->getFlags() & OFIsDisabled))
        return;
    const RotationalBundleUpdate& previous = snapshot(mNewest);
    RotationalBundleUpdate& now = takeSnapshot();
    now = previous;
    takeState(now);
    // The comparison runs on the angles as the bundle holds them, and wrapping follows for the
    // changed ones. An unchanged angle keeps the value taken in init, which is why WrappedAngle
    // wraps once more when writing.
    const unsigned int changed = kBundleRows.changedBits(now, previous, BundleLimits{});
    for (int axis = 0; axis < 3; ++axis)
        if (changed & (AngleX << axis))
            now.angles[axis] = wrapAngle(now.angles[axis]);
    *masks |= changed;
}

bool RotationalBundleNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    startWrite(stream);
    // updateStateMask reports changes on unbound axes too; the filter drops them here, so those
    // groups never go out.
    kBundleRows.write(stream, newest(), mask & mSendFilter, bundleLimits(mBundle));
    return finishWrite(stream, m_bitsWrittenThisFrame);
}

bool RotationalBundleNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) {
    RingMark mark;
    RotationalBundleUpdate& next = receiveSnapshot(stream, time, reset, &mark);
    bool valid = true;
    const unsigned int mask = kBundleRows.read(stream, next, valid, bundleLimits(mBundle));
    // Runs over all axes, including those that did not arrive, and before the snapshot is shown,
    // so that predict later works from the same cleaned values.
    for (int axis = 0; axis < 3; ++axis) {
        next.angles[axis] = zeroIfTiny(next.angles[axis]);
        next.speeds[axis] = zeroIfTiny(next.speeds[axis]);
    }
    next.excessInput = zeroIfTiny(next.excessInput);
    // A stream that failed to read ends here, before anything reaches the bundle.
    if (!endReceive(stream, valid, mark))
        return false;
    // In the other modes the snapshot is just stored, and predict moves the bundle.
    if (mBundle && (reset || predictionMode() == io::PMUsePhysics)) {
        if (mask & ExcessInput)
            mBundle->mExcessInput.x = next.excessInput;
        show(next.speeds, next.angles);
    }
    return true;
}

bool RotationalBundleNetworkable::getBaseLine(BaseLineData& baseline) {
    const RotationalBundleUpdate& now = newest();
    // Speeds come before angles, 24 bytes in all; the excess input is left out. Neither
    // getNetUpdate nor setNetUpdate here makes use of a baseline.
    const float record[6] = {now.speeds.x, now.speeds.y, now.speeds.z, now.angles.x, now.angles.y, now.angles.z};
    return baseline.append(record, sizeof(record));
}

// Callers must have checked mBundle. setState comes last because it rebuilds the transformation
// from the two values set before it.
void RotationalBundleNetworkable::show(const Vec3& speeds, const Vec3& angles) {
    mBundle->mRotationSpeed = speeds;
    mBundle->mRotation = angles;
    mBundle->setState();
}

void RotationalBundleNetworkable::predict(float now) {
    if (mFirstUpdate || !mBundle)
        return;
    const io::PredictionMode mode = predictionMode();
    const RotationalBundleUpdate& last = newest();
    if (mode == io::PMNone) {
        show(last.speeds, last.angles);
        return;
    }
    if (mode != io::PMLinear)
        return;
    const PredictionSettings settings = predictionSettings();
    // The bundle is shown interpolationTime behind now, so that there is usually a newer snapshot
    // to interpolate towards.
    const float display = now - settings.interpolationTime;
    const RotationalBundleUpdate& before = snapshot(mNewest - 1);
    const float delta = mSnapshotCount > 1 ? last.time - before.time : 0.0f;
    if (display > last.time) {
        const float ahead = display - last.time;
        if (ahead <= settings.extrapolationTime) {
            const float over = delta != 0.0f ? delta : settings.extrapolationTime;
            // With two snapshots the step between them is carried on: at times 900 and 1000 and a
            // display time of 1050, f is 0.5, and an angle that went from 10 to 20 shows as 25.
            // With a single snapshot f is the share of the extrapolation limit instead.
            const float f = over != 0.0f ? ahead / over : 0.0f;
            if (mSnapshotCount > 1)
                show(last.speeds + (last.speeds - before.speeds) * f, last.angles + (last.angles - before.angles) * f);
            else
                show(mBundle->mRotationSpeed, last.angles + last.speeds * f);
            return;
        }
    } else {
        int from = 0, to = 0;
        float u = 0.0f;
        if (findLinearSpan(display, from, to, u)) {
            const RotationalBundleUpdate& a = snapshot(from);
            const RotationalBundleUpdate& b = snapshot(to);
            Vec3 speeds, angles;
            for (int axis = 0; axis < 3; ++axis) {
                speeds[axis] = acrossSeam(a.speeds[axis], b.speeds[axis], u);
                angles[axis] = acrossSeam(a.angles[axis], b.angles[axis], u);
            }
            show(speeds, angles);
            return;
        }
    }
    // Reached when the display time is past the extrapolation limit or no span of snapshots holds
    // it; the newest snapshot is then held.
    show(last.speeds, last.angles);
}

}  // namespace quor::tal2::world
