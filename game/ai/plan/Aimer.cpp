/*
 * Solves the aim by trial: the target is extrapolated in a straight line from one stored sample,
 * and the elevation is stepped and then halved until the projectile's height meets the target's.
 * Ballistics and a sample have to be set first, since both the search and the closest-approach
 * query read them. The closest approach is solved algebraically instead, from the roots of a
 * polynomial of degree three or less.
 */
#include "game/ai/plan/Aimer.h"

#include "core/Polynom.h"
#include "core/PowFix.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <complex>

namespace quor::gw::ai {

using quor::tal2::Vec3;

namespace {

constexpr float kPi = 3.14159265358979f;
// 88.2 degrees; short of the vertical the cosine stays above zero, so the flight time in the
// search does not divide by zero.
constexpr float kElevationLimit = 0.49f * kPi;
constexpr int kMaxIterations = 1024;

float horizontal(const Vec3& p) { return std::sqrt(p.x * p.x + p.z * p.z); }

// Cut to an unsigned count: below 0 gives 0, past the range the largest count.
unsigned int stepBudget(float value) {
    // Written as a negation so that NaN also ends here; converting NaN or an out-of-range float to
    // an integer is undefined.
    if (!(value > 0.0f))
        return 0;
    if (value >= 4294967296.0f)
        return UINT_MAX;
    return static_cast<unsigned int>(value);
}

}  // namespace

bool Aimer::ballisticsHold() const {
    return std::isfinite(mDrag) && mDrag < 1.0f && std::isfinite(mGravity) && std::isfinite(mExitVelocity);
}

Vec3 Aimer::acceleration(const Vec3& launch) const {
    return (launch * mDrag + Vec3(0.0f, mGravity, 0.0f)) * (1.0f / (1.0f - mDrag));
}

bool Aimer::addTargetSample(const Vec3& position, const Vec3& velocity, float time) {
    // The first sample is taken whatever its time; later ones replace it only when newer, and a
    // NaN time is refused.
    if (mSampleCount != 0 && !(time > mSampleTime + 0.001f))
        return false;
    mTargetPosition = position;
    mTargetVelocity = velocity;
    mSampleTime = time;
    ++mSampleCount;
    return true;
}

void Aimer::getPredictedTargetPosition(float time, Vec3& out) const {
    out = mTargetPosition + mTargetVelocity * (time - mSampleTime);
}

bool Aimer::getFiringDirection(float now, float precision, bool highArc, Vec3& direction, Vec3& predicted,
    float* impactTime) {
    if (!ballisticsHold() || !std::isfinite(precision))
        return false;
    const float k = mDrag, g = mGravity, v = mExitVelocity;
    Vec3 p;
    getPredictedTargetPosition(now, p);
    float d = horizontal(p);
    float theta = std::atan2(p.y, d);
    // Starts halfway between the direct line and 86.4 degrees, so that the search settles on the
    // steep solution: a level target starts at 43.2 degrees.
    if (highArc)
        theta = (theta + 0.48f * kPi) / 2.0f;
    // Precision 1 gives a first step of pi / 65, about 2.8 degrees, and a budget of 10 halvings.
    float step = kPi / (60.0f * precision + 5.0f);
    const unsigned int budget = stepBudget(8.0f * precision + 2.0f);
    int way = 0;
    bool halving = false;
    bool stepped = false;  // a finite prediction was made
    float impact = now;
    const auto fail = [&] {
        if (stepped)
            predicted = p;
        return false;
    };
    for (unsigned int iterations = 0, halved = 0; halved < budget;) {
        // Flight time to the distance of the previous prediction; the target is then predicted
        // anew for that time, so time and distance converge together. With k = 0, g = -10, v = 50,
        // d = 100 and level aim, t is 2 s and y is -20, so a level target makes the aim rise.
        const float t = (1.0f - k) * d / (v * std::cos(theta));
        const float rise = v * std::sin(theta);
        const float y = rise * t + 0.5f * (g + k * rise) / (1.0f - k) * t * t;
        Vec3 next;
        getPredictedTargetPosition(now + t, next);
        const float nextD = horizontal(next);
        if (!std::isfinite(nextD) || !std::isfinite(next.y))
            return fail();
        mVerticalExtreme = 0.5f * t;
        p = next;
        d = nextD;
        impact = now + t;
        stepped = true;
        if (y - p.y < 0.0f) {
            if (theta >= kElevationLimit)
                return fail();
            if (way == 0)
                way = 1;
            else if (way < 0)
                halving = true;
            // Full steps continue until the aim has to turn back, which brackets the solution;
            // from then on every pass halves the step, and only these passes use up the budget.
            if (halving)
                step /= 2.0f;
            theta = std::fmin(theta + step, kElevationLimit);
        } else {
            if (theta <= -kElevationLimit)
                return fail();
            if (way == 0)
                way = -1;
            else if (way > 0)
                halving = true;
            if (halving)
                step /= 2.0f;
            theta = std::fmax(theta - step, -kElevationLimit);
        }
        // Also ends a search that never brackets the target, where the halving budget alone would
        // not stop the loop.
        if (++iterations > kMaxIterations)
            break;
        if (halving)
            ++halved;
    }
    // Never crossed the target, or it lies straight above or below (no horizontal direction to it).
    if (!halving || !(d > 0.0f))
        return fail();
    const float c = std::cos(theta);
    // The horizontal heading to the predicted target, scaled by the cosine: p = (3, 0, 4) at
    // elevation 0 gives (0.6, 0, 0.8).
    direction = Vec3(c * p.x / d, std::sin(theta), c * p.z / d);
    if (direction.getMagnitudeSqr() < 0.9f)
        return fail();
    predicted = p;
    if (impactTime)
        *impactTime = impact;
    return true;
}

void Aimer::getImpactPosition(Vec3& out, const Vec3& direction, float flightTime) const {
    if (!ballisticsHold()) {
        out = Vec3(0.0f, 0.0f, 0.0f);
        return;
    }
    const Vec3 launch = direction * mExitVelocity;
    out = launch * flightTime + acceleration(launch) * (0.5f * flightTime * flightTime);
}

int Aimer::candidateTimes(const Vec3& launch, float times[3]) const {
    const Vec3 w = launch - mTargetVelocity;
    const Vec3 a = acceleration(launch);
    const Vec3& p = mTargetPosition;
    // Coefficients, lowest first, of the derivative of |w t + a t^2 / 2 - p|^2, the squared gap
    // between projectile and target. With p = (0, 0, 100), w = (0, 0, 50) and no acceleration they
    // are -10000, 5000, 0, 0, which gives t = 2.
    const float c[4] = {-2.0f * p.dot(w), 2.0f * (w.dot(w) - p.dot(a)), 3.0f * w.dot(a), a.dot(a)};
    int degree = 3;
    while (degree > 0 && c[degree] == 0.0f)
        --degree;
    if (degree == 1) {
        times[0] = -c[0] / c[1];
        return 1;
    }
    if (degree == 2) {
        const float delta = c[1] * c[1] - 4.0f * c[2] * c[0];
        if (delta < 0.0f)
            return 0;
        if (delta < 0.00001f) {
            times[0] = -c[1] / (2.0f * c[2]);
            return 1;
        }
        times[0] = (-c[1] - std::sqrt(delta)) / (2.0f * c[2]);
        times[1] = (-c[1] + std::sqrt(delta)) / (2.0f * c[2]);
        return 2;
    }
    if (degree == 0)
        return 0;
    // x^3 + P x + Q with t = x - h.
    using quor::tal2::Polynom;
    using quor::tal2::powfix;
    // Shifting by h removes the squared term, the form Cardano's formula needs; h is taken off
    // every root again below.
    const float h = c[2] / (3.0f * c[3]);
    Polynom cubic(c[0], c[1]);
    cubic.mCoefficients.push_back(c[2]);
    cubic.mCoefficients.push_back(c[3]);
    const Polynom reduced = (1.0f / c[3]) * cubic.evaluate(Polynom(-h, 1.0f));
    const float pc = reduced.mCoefficients[1];
    const float qc = reduced.mCoefficients[0];
    const float delta = (qc / 2.0f) * (qc / 2.0f) + (pc / 3.0f) * (pc / 3.0f) * (pc / 3.0f);
    if (delta > 0.0000000001f) {
        const float root = std::sqrt(delta);
        times[0] = powfix(-qc / 2.0f + root, 1.0f / 3.0f) + powfix(-qc / 2.0f - root, 1.0f / 3.0f) - h;
        return 1;
    }
    using Complex = std::complex<float>;
    // Three real roots need complex intermediates. P = -1, Q = 0 with principal cube roots gives
    // sum 1 and turn -0.5, so the roots are 1, 0 and -1 before h is subtracted.
    const Complex root = std::sqrt(Complex(delta, 0.0f));
    const Complex u = powfix(Complex(-qc / 2.0f, 0.0f) + root, 1.0f / 3.0f);
    const Complex w3 = powfix(Complex(-qc / 2.0f, 0.0f) - root, 1.0f / 3.0f);
    const Complex sum = u + w3;
    const Complex turn = (u - w3) / 2.0f * Complex(0.0f, std::sqrt(3.0f));
    times[0] = sum.real() - h;
    times[1] = (-sum / 2.0f - turn).real() - h;
    times[2] = (-sum / 2.0f + turn).real() - h;
    return 3;
}

bool Aimer::getNearestImpactPoint(const Vec3& direction, Vec3& point, float& flightTime) const {
    if (!ballisticsHold())
        return false;
    float times[3];
    const int count = candidateTimes(direction * mExitVelocity, times);
    float best = FLT_MAX;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const float t = times[i];
        if (t < 0.0f)
            continue;
        Vec3 impact;
        getImpactPosition(impact, direction, t);
        const Vec3 target = mTargetPosition + mTargetVelocity * t;
        // A root can also be a farthest point, so the distances are compared; squared ones order
        // the same without a square root.
        const float distance = (target - impact).getMagnitudeSqr();
        if (distance < best) {
            best = distance;
            point = impact;
            flightTime = t;
            found = true;
        }
    }
    return found;
}

}  // namespace quor::gw::ai
