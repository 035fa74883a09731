// How the ground aim statements learn from the bot's misses: a short shot raises the aim by a tenth of the
// horizontal distance it fell short; a shot that passed the target moves the aim by most of the gap between
// the target and the point where the projectile passed abreast of it; not firing for a while lets the
// correction fade.
#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPAAimAt.h"
#include "game/ai/world/InformationPlugIn.h"

#include <cmath>

namespace quor::gw::ai {

namespace {

constexpr float kFadeAfter = 10.0f;
constexpr float kFade = 0.99f;
constexpr float kShortGain = 0.1f;
constexpr float kPassedGain = 0.8f;

// The horizontal normalisation: nearly unit vectors stay, tiny ones become zero.
void normaliseHorizontal(float& x, float& z) {
    const float q = x * x + z * z;
    if (std::fabs(q - 1.0f) < 1.1920929e-07f)
        return;
    if (q < 1.4210855e-14f) {
        x = z = 0.0f;
        return;
    }
    const float inverse = 1.0f / std::sqrt(q);
    x *= inverse;
    z *= inverse;
}

bool isFiniteVector(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The correction a shot that passed the target asks for; false when the shot never came abreast of the
// target in front of the shooter (its horizontal course at a right angle to the target or turned away).
bool passedCorrection(const Bot::ShotRecord& shot, Vec3& step) {
    const Vec3 a = shot.pointAfter - shot.firingPosition;
    const Vec3 e = shot.targetPoint - shot.firingPosition;
    float ex = e.x, ez = e.z;
    normaliseHorizontal(ex, ez);
    float cosine = ex * a.x + ez * a.z;
    float sine = ex * a.z - ez * a.x;
    normaliseHorizontal(cosine, sine);
    if (!(cosine > 0.0f))
        return false;
    const float range = e.getMagnitude() / cosine;
    Vec3 course = a;
    course.normalize();
    step = (shot.targetPoint - (shot.firingPosition + course * range)) * kPassedGain;
    return isFiniteVector(step);
}

}  // namespace

Vec3* BAPAAimAt::correctAim(Bot* bot) {
    Bot::ShotRecord* shot = bot ? bot->getShotRecord() : nullptr;
    if (!shot)
        return nullptr;
    if (!shot->pendingMiss) {
        if (aiGameTime() - shot->lastFiringTime > kFadeAfter)
            shot->correction *= kFade;
        return &shot->correction;
    }
    Vec3 step(0.0f, 0.0f, 0.0f);
    if (!shot->passedTarget) {
        const float dx = shot->pointBefore.x - shot->targetPoint.x, dz = shot->pointBefore.z - shot->targetPoint.z;
        step.y = kShortGain * std::sqrt(dx * dx + dz * dz);
    } else if (!passedCorrection(*shot, step)) {
        step = Vec3(0.0f, 0.0f, 0.0f);
    }
    const Vec3 corrected = shot->correction + step;
    if (isFiniteVector(corrected))
        shot->correction = corrected;
    shot->pendingMiss = false;
    return &shot->correction;
}

}  // namespace quor::gw::ai
