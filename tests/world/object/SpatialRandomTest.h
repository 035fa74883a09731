#pragma once
// Brute-force geometry for the randomised comparisons of the cullers and the object manager's queries.
#include "rend/math/Frustum.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tarvos::test {

using quor::tal2::Frustum;
using quor::tal2::Vec3;

// Distance from c to the segment from a to b, in space or in the plane (x and z).
inline float segmentDistance(const Vec3& a, const Vec3& b, const Vec3& c, bool flat = false) {
    Vec3 d = b - a;
    Vec3 v = c - a;
    if (flat) {
        d.y = 0;
        v.y = 0;
    }
    const float q = d.getMagnitudeSqr();
    const float t = q > 0 ? std::clamp(v.dot(d) / q, 0.0f, 1.0f) : 0.0f;
    return (v - d * t).getMagnitude();
}

inline float flatDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The largest signed distance of the point to the planes (all six, or near, far, left and right).
inline float worstPlaneDistance(const Frustum& frustum, const Vec3& point, bool sidesOnly = false) {
    float worst = -1e30f;
    for (int plane = 0; plane < 6; ++plane) {
        if (sidesOnly && (plane == quor::tal2::FPTop || plane == quor::tal2::FPBottom))
            continue;
        worst = std::max(worst, frustum.getPlane(plane).distanceToPoint(point));
    }
    return worst;
}

// The first point at which the segment from start along ray enters the ball, as a fraction of the ray;
// negative when it misses. A start inside the ball gives 0.
inline float enterBall(const Vec3& start, const Vec3& ray, const Vec3& centre, float radius) {
    const Vec3 m = start - centre;
    const float c = m.getMagnitudeSqr() - radius * radius;
    if (c <= 0)
        return 0;
    const float a = ray.getMagnitudeSqr();
    const float b = 2 * m.dot(ray);
    const float disc = b * b - 4 * a * c;
    if (disc < 0)
        return -1;
    const float t = (-b - std::sqrt(disc)) / (2 * a);
    return t >= 0 && t <= 1 ? t : -1;
}

class Dice {
public:
    explicit Dice(unsigned int seed) : mEngine(seed) {}
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(mEngine); }
    bool chance(float p) { return uniform(0, 1) < p; }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(mEngine); }
    // A point of the level, never at height 0.
    Vec3 point(float margin = 60) {
        return Vec3(uniform(margin, 2048 - margin), uniform(1, 40), uniform(margin, 2048 - margin));
    }
    Vec3 direction() {
        const float yaw = uniform(0, 6.2831853f);
        return Vec3(std::sin(yaw), 0, std::cos(yaw));
    }
    // A move: a small one keeps the quad trees' registration, a large one remakes it.
    Vec3 move() {
        if (chance(0.5f))
            return Vec3(uniform(-0.5f, 0.5f), uniform(-0.4f, 0.4f), uniform(-0.5f, 0.5f));
        return Vec3(uniform(-30, 30), uniform(-3, 3), uniform(-30, 30));
    }
    float radius() { return chance(0.05f) ? uniform(20, 60) : uniform(0.3f, 5); }

private:
    std::mt19937 mEngine;
};

}  // namespace tarvos::test
