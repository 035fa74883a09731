/*
 * Holds the arithmetic behind the projected shadows, free of any state of its own: the light is
 * steepened, a view is placed along it, the result is mapped to texture coordinates, and colour
 * and fades are packed into one factor.
 */
#include "fx/shadow/client/ShadowMath.h"

#include <cfloat>
#include <cmath>

namespace quor::tal2::fx {

namespace {

constexpr float kSteepY = 0.8f;
constexpr float kRaisedY = 0.82f;

std::uint8_t saturatedByte(float value) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(value > 0.0f))
        return 0;
    return value >= 255.0f ? 255 : static_cast<std::uint8_t>(value);
}

bool parallel(float cosine) { return std::fabs(cosine - 1.0f) < FLT_EPSILON || std::fabs(cosine + 1.0f) < FLT_EPSILON; }

}  // namespace

Vec3 steepLight(const Vec3& direction) {
    Vec3 light = direction;
    // Scaling back to length 1 lowers y again, hence the loop: (1, 0, 0) gives y of about 0.634,
    // 0.727, 0.767, 0.788, 0.799 and then 0.807, which ends it.
    while (light.y < kSteepY) {
        light.y = kRaisedY;
        const float squared = light.getMagnitudeSqr();
        if (std::fabs(squared - 1.0f) >= FLT_EPSILON) {
            if (squared < FLT_EPSILON)
                light = Vec3(0, 0, 0);
            else
                light *= 1.0f / std::sqrt(squared);
        }
    }
    return light;
}

Mat4 shadowLookAt(const Vec3& eye, const Vec3& target) {
    Mat4 m;
    m.setIdentity();
    Vec3 forward = target - eye;
    const float length = forward.getMagnitude();
    if (length < FLT_EPSILON)
        return m;
    forward *= 1.0f / length;
    // Straight down the usual up axis gives no right row; the view's own up then runs along z.
    const Vec3 upAxis = parallel(forward.y) ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    Vec3 right;
    right.cross(upAxis, forward);
    right *= 1.0f / right.getMagnitude();
    Vec3 up;
    up.cross(forward, right);
    up *= 1.0f / up.getMagnitude();
    m.set(right, up, forward, eye);
    return m;
}

const Mat4& shadowTextureBias() {
    static const Mat4 bias = [] {
        Mat4 m;
        // Maps x from -1..1 to u 0..1 and turns y over, since v grows downward: y of 1 gives v 0.
        m.set(Vec3(0.5f, 0, 0), Vec3(0, -0.5f, 0), Vec3(0, 0, 0.5f), Vec3(0.5f, 0.5f, 0));
        return m;
    }();
    return bias;
}

rend::Color32 shadowFactor(const Vec4& colour, unsigned int intensity, unsigned int objectFade, float f) {
    const float i = static_cast<float>(intensity);
    // Full object fade, w of 0.5, intensity 127 and f of 1 give 63.5, stored as 63.
    const float alpha = static_cast<float>(objectFade) / 255.0f * colour.w * i * f;
    return rend::Color32(saturatedByte(colour.x * i), saturatedByte(colour.y * i), saturatedByte(colour.z * i),
        saturatedByte(alpha));
}

}  // namespace quor::tal2::fx
