/*
 * Runs a small state machine that gets a vehicle facing its goal when there may be no room for a
 * plain turn. Each call builds a fresh Decision from the vehicle's reading, and the handler for
 * the current status asks for the free box, finds where a ray leaves it, and either keeps driving
 * its leg or picks another status. Only the caller's status carries over between ticks. A tick
 * that changes the status leaves drive at 0, so the new leg starts moving on the next call. The
 * circle test at the end is a separate helper that measures a free run.
 */
#include "game/ai/entry/ManoeuvreDecision.h"

#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/util/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kThirtyDegrees = 0.5235988f;
constexpr float kSeventyTwoDegrees = 1.2566371f;

float dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
// One tick's reading of the vehicle and its box.
class Decision {
public:
    Decision(const ManoeuvreVehicle& vehicle, ManoeuvreRoom& room, const Vec2& wanted)
        : mRoom(room), P(vehicle.position), F(vehicle.facing), D(wanted), T(vehicle.turnRadius), rho(vehicle.radius) {
        N = normalisedXZ(Vec2(F.y, -F.x));
        if (D.x == 0.0f && D.y == 0.0f) {
            // A zero wanted direction counts as ahead but, at 1 rad, not as close, so it does not
            // end a leg through aheadAndClose.
            A = 1.0f;
            phi = 1.0f;
            ray = F;
        } else {
            phi = dot(F, D);
            A = aim(D);
            ray = D;
        }
        sigma = signOf(A);
        motion = signOf(vehicle.facing3d.dot(vehicle.velocity));
        v = vehicle.speed * motion;
        // W is the direction of actual motion: the facing when standing, its opposite when rolling
        // backward.
        W = motion == 0.0f ? F : F * motion;
    }

    // Signed angle off the facing, positive toward N and folded into -90 to 90 degrees, so a goal
    // behind gives the same value as its mirror image ahead.
    float aim(const Vec2& u) const { return kHalfPi - std::acos(std::clamp(dot(N, u), -1.0f, 1.0f)); }
    // Unfolds the angle of a goal behind. Facing (0, 1) with D = (0.5, -0.866) gives A = 0.524 and
    // phi < 0, so the result is 3.142 - 0.524 = 2.618, or 150 degrees.
    float behind(float angle) const { return phi < 0.0f ? kPi * sigma - angle : angle; }
    bool aheadAndClose() const { return phi > 0.0f && std::fabs(A) < kThirtyDegrees; }

    bool box() {
        // getBox may move the point it is given, so it works on a copy and P stays the real
        // position. This must run before exitAlong, which fails while mBox is false.
        Pp = P;
        mBox = mRoom.getBox(Pp, lo, hi, C);
        return mBox;
    }
    // Where the vehicle leaves the box along x, cut short by obstacles.
    bool exitAlong(const Vec2& x, Pos2& X, float& e) {
        Pos2 hit;
        Vec2 R;
        // The ray starts at the possibly moved Pp, but the run is measured from P, so it can
        // differ a little from x.
        if (!mBox || !quor::gw::ai::getIntersection(lo, hi, x, Pp, hit) || !mRoom.getFreeDistance(hit - P, R, e))
            return false;
        X = P + R;
        return true;
    }
    // A squared length, to be compared with squares. With T = 10, a point 8 away and e = 3 this is
    // min(64, 25) + 9 = 34; the speed test (1 + v)^2 then passes at v = 4 (25) and fails at v = 5
    // (36).
    float clearance(const Vec2& to, float e) const { return std::min(to.getMagnitudeSqr(), T * T / 4.0f) + e * e; }

    ManoeuvreRoom& mRoom;
    Pos2 P, Pp, lo, hi, C;
    Vec2 F, N, D, W, ray;
    float T, rho, A = 0.0f, phi = 0.0f, sigma = 0.0f, motion = 0.0f, v = 0.0f;
    bool mBox = false;
};

void settle(const Decision& d, int& status, float& angle) {
    status = MSDrive;
    angle = d.behind(angle);
}

void fromDrive(Decision& d, int& status, float& drive, float& angle) {
    // From here on the goal is behind, and A near 0 means straight behind.
    if (d.phi >= 0.0f) {
        drive = 1.0f;
        return;
    }
    Pos2 X;
    float e = 0.0f;
    const bool room = d.box() && d.exitAlong(d.F, X, e);
    angle = kPi * d.sigma - angle;
    // More than a turning radius free ahead is enough to swing round while driving forward.
    if (room && e > d.T) {
        // Reversing is chosen without a known exit, for a goal within 72 degrees of straight
        // behind, or in a box with a side shorter than half the turning radius.
        status = MSEscape;
    } else if (!room || std::fabs(d.A) <= kSeventyTwoDegrees ||
               0.5f * d.T > std::min(d.hi.x - d.lo.x, d.hi.y - d.lo.y)) {
        status = MSReverse;
    } else {
        const Vec2 K = X - d.C;
        const Vec2 Q = d.P - d.C;
        // Positive when the vehicle stands on the same side of the box centre as the exit point.
        if (dot(K, Q) > 0.0f) {
            const Pos2 q1 = d.C + Vec2(K.x, -K.y);
            const Pos2 q2 = d.C + Vec2(-K.x, K.y);
            status = std::fabs(dot(q1 - d.P, d.N)) >= std::fabs(dot(q2 - d.P, d.N)) ? MSTurnMirrorZ : MSTurnMirrorX;
        } else {
            status = MSDiagonal;
        }
    }
}

void fromEscape(Decision& d, int& status, float& drive, float& angle) {
    Pos2 X;
    float e = 0.0f;
    const bool room = d.box() && d.exitAlong(d.W, X, e);
    angle = d.behind(angle);
    // Once the goal is no longer behind, staying in this state gives the same drive and angle as
    // MSDrive.
    if (!room || e < d.T)
        status = MSDrive;
    else
        drive = 1.0f;
}

void fromTurn(Decision& d, int& status, float& drive, float& angle) {
    const bool mirrorX = status == MSTurnMirrorX;
    Pos2 X;
    float e = 0.0f;
    const bool boxed = d.box();
    const float H = (d.hi - d.C).getMagnitudeSqr();
    if (!boxed || !d.exitAlong(d.ray, X, e)) {
        settle(d, status, angle);
        return;
    }
    const Vec2 K = X - d.C;
    const Pos2 S = d.C + (mirrorX ? Vec2(K.x, -K.y) : Vec2(-K.x, K.y));
    Vec2 U = S - d.P;
    const float c = d.clearance(U, e);
    U = normalisedXZ(U);
    // The forward leg ends when its mirror point falls behind, or when the clearance is too small
    // for the box or the speed. This is tested before aheadAndClose, so lack of room wins over a
    // goal already in front.
    if (dot(U, d.F) < 0.0f || H > c || (1.0f + d.v) * (1.0f + d.v) > c) {
        status = mirrorX ? MSReverseAfterX : MSReverseAfterZ;
        angle = d.behind(angle);
    } else if (d.aheadAndClose()) {
        settle(d, status, angle);
    } else {
        drive = 1.0f;
        angle = d.aim(U);
    }
}

void fromReverseAfterTurn(Decision& d, int& status, float& drive, float& angle) {
    Pos2 X;
    float e = 0.0f;
    const bool boxed = d.box();
    const float G = (d.hi - d.lo).getMagnitudeSqr();
    const Pos2 M = d.lo + (d.hi - d.lo) * 0.5f;
    if (!boxed || !d.exitAlong(d.ray, X, e)) {
        settle(d, status, angle);
        return;
    }
    const Vec2 U = normalisedXZ(X - M);
    // Y lies one unit from the box's middle, on the side away from the exit.
    const Pos2 Y = M - U;
    const float c = d.clearance(Y - d.P, e);
    if (G > c || (1.0f + d.v) * (1.0f + d.v) > c || d.aheadAndClose()) {
        settle(d, status, angle);
        return;
    }
    drive = -1.0f;
    // Equals aim(-U): the steering angle is taken for the direction away from the exit, since the
    // vehicle backs up.
    angle = std::acos(std::clamp(dot(d.N, U), -1.0f, 1.0f)) - kHalfPi;
}

void fromDiagonal(Decision& d, int& status, float& drive, float& angle) {
    Pos2 X;
    float e = 0.0f;
    if (!d.box() || !d.exitAlong(d.ray, X, e)) {
        settle(d, status, angle);
        return;
    }
    const Vec2 K = X - d.C;
    // The exit offset turned by 45 degrees and reversed: K = (10, 0) gives Z = C + (-7.07, -7.07).
    // The vehicle backs toward Z until it is no longer behind.
    const Pos2 Z = d.C - Vec2(K.x - K.y, K.x + K.y) * 0.7071f;
    const Vec2 toZ = Z - d.P;
    const float c = d.clearance(toZ, e);
    if (dot(toZ, d.F) > 0.0f || (1.0f + d.v) * (1.0f + d.v) > c || d.aheadAndClose()) {
        settle(d, status, angle);
        return;
    }
    drive = -1.0f;
    angle = d.aim(normalisedXZ(toZ));
}

void fromReverse(Decision& d, int& status, float& drive, float& angle) {
    Pos2 X;
    float forward = 0.0f, rear = 0.0f;
    const bool boxed = d.box();
    // A distance counts only when exitAlong succeeds; otherwise that way is taken as having no
    // room.
    if (!d.exitAlong(d.F, X, forward))
        forward = 0.0f;
    if (!d.exitAlong(d.F * -1.0f, X, rear))
        rear = 0.0f;
    // Backing ends once a forward turn fits or the rear runs short: with rho = 3, more than 3.3
    // must stay free behind.
    if (d.aheadAndClose() || !boxed || forward >= d.T || rear <= 1.1f * d.rho) {
        settle(d, status, angle);
        return;
    }
    drive = -1.0f;
    angle = -angle;
}

}  // namespace

void decideManoeuvre(const ManoeuvreVehicle& vehicle, ManoeuvreRoom& room, const Vec2& wanted, int& status,
    float& drive, float& angle, float& motion) {
    Decision d(vehicle, room, wanted);
    motion = d.motion;
    // These defaults stand for a status without a handler, which is also left unchanged.
    drive = 0.0f;
    angle = d.A;
    switch (status) {
    case MSDrive:
        fromDrive(d, status, drive, angle);
        break;
    case MSEscape:
        fromEscape(d, status, drive, angle);
        break;
    case MSTurnMirrorX:
    case MSTurnMirrorZ:
        fromTurn(d, status, drive, angle);
        break;
    case MSReverseAfterX:
    case MSReverseAfterZ:
        fromReverseAfterTurn(d, status, drive, angle);
        break;
    case MSDiagonalOther:
    case MSDiagonal:
        fromDiagonal(d, status, drive, angle);
        break;
    case MSReverse:
        fromReverse(d, status, drive, angle);
        break;
    default:
        break;  // 1 and above 9: no decision
    }
}

// Solves for where the line enters and leaves each circle. With origin (0, 0), u = (1, 0) and a
// circle of radius 2 at (10, 0), beta is -20, gamma 384 and the root 4, so it enters at 8 and
// leaves at 12. The vehicle's radius is a minimum run and is not added to the circles.
bool getFreeDistance(const Pos2& origin, float radius, const Vec2& v, const std::vector<ObstacleCircle>& obstacles,
    Vec2& free, float& distance) {
    float L = v.getMagnitude();
    if (L < radius)
        return false;
    const Vec2 u = v * (1.0f / L);
    for (const ObstacleCircle& obstacle : obstacles) {
        const Vec2 delta = origin - obstacle.centre;
        const float beta = 2.0f * dot(delta, u);
        const float gamma = 4.0f * (delta.getMagnitudeSqr() - obstacle.radius * obstacle.radius);
        const float disc = beta * beta - gamma;
        // The line misses the circle or only touches it.
        if (disc <= 0.0f)
            continue;
        const float root = std::sqrt(disc);
        const float leave = (root - beta) / 2.0f;
        const float enter = (-beta - root) / 2.0f;
        if (!(leave > 0.0f) || enter >= L)
            continue;
        if (enter < 0.0f) {
            // Inside the circle: at least as much of the chord ahead as behind means driving
            // deeper.
            if (leave >= std::fabs(enter))
                return false;
            continue;
        }
        if (enter < radius)
            return false;
        // L only shrinks and never drops below the radius, so the nearest circle decides whatever
        // the order of the list.
        L = enter;
    }
    free = u * L;
    distance = L;
    return true;
}

}  // namespace quor::gw::ai
