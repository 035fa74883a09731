/*
 * Walks a particle system's linked list and hands each visible particle's sprite to the renderer.
 * The sprite lives inside the particle, so rotation and animation position carry over from one
 * draw to the next. Each draw sets position, depth and colour afresh, then advances rotation and
 * animation by the system's last step, which is zeroed at the end.
 */
#include "geom/draw/ParticleSystemDrawer.h"

#include "core/MathScalar.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {

namespace {

constexpr float kDegreesToRadians = 0.01745329f;
// The distance factor reaches 1 at 500.
constexpr float kDistanceFactorRange = 250000.0f;
// Nearly transparent particles are not drawn.
constexpr float kLeastAlpha = 8.0f;

// Clamping comes first because converting a float outside the byte's range is undefined; 300 gives
// 255 and 127.9 gives 127.
std::uint8_t colorChannel(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

}  // namespace

void ParticleSystemDrawer::draw(ParticleSystem& system, rend::IRenderView* view, rend::IRenderContext*) {
    if (!view || !rend::renderer)
        return;
    const Mat4& viewMatrix = view->getViewMatrix();
    const Vec3 eye = view->getTransformation().at(3);
    // The third column of the view matrix's rotation is the viewing axis in world space, so the
    // dot product below is the depth along it.
    const Vec3 forward(viewMatrix(0, 2), viewMatrix(1, 2), viewMatrix(2, 2));
    const float viewDistance = view->getViewDistance();
    for (Particle* particle = system.mFirst; particle; particle = particle->mNext) {
        rend::SpriteInfo& sprite = particle->mSprite;
        sprite.mPosition = particle->mPosition;
        const Vec3 fromEye = particle->mPosition - eye;
        sprite.mDepth = fromEye.dot(forward);
        // A particle skipped here or for its alpha also misses this update's rotation and
        // animation.
        if (sprite.mDepth <= 0.0f)
            continue;
        const float age = system.agePercent(*particle);
        bool visible = false;
        sprite.mColor = colorAt(system, *particle, age, visible);
        if (!visible)
            continue;
        // The factor grows with the squared distance: at 250 it is 62500 / 250000 = 0.25, not 0.5.
        rend::renderer->setDistanceFactor(std::min(fromEye.getMagnitudeSqr() / kDistanceFactorRange, 1.0f));
        rotate(system, *particle, eye, viewMatrix, age);
        animate(system, *particle, age);
        rend::renderer->drawSprite(&sprite, viewDistance, -1.0f);
    }
    // Rotation and animation advance once per update, however often the system is drawn.
    system.mLastStep = 0.0f;
    // Puts the factor back to -1, so the last particle's value does not stay set for later
    // drawing.
    rend::renderer->setDistanceFactor(-1.0f);
}

std::uint32_t ParticleSystemDrawer::colorAt(const ParticleSystem& system, const Particle& particle, float age,
    bool& visible) {
    const ParticleSystemTemplate& settings = *system.mTemplate;
    // Alpha follows the age even when the colour is static, so such particles can still fade.
    const float alpha = settings.mColorRGBAOverTime.mChannels[3].getValue(age);
    visible = alpha > kLeastAlpha;
    // The static position is a fraction and the curves run in percent: 0.25 reads the colour at
    // 25.
    const float colorAge = settings.mHasStaticColor ? particle.mStaticColorPosition * 100.0f : age;
    const Vec4 color = settings.mColorRGBAOverTime.getValue(colorAge);
    return rend::Color32(colorChannel(color.x), colorChannel(color.y), colorChannel(color.z), colorChannel(alpha))
        .deviceValue();
}

void ParticleSystemDrawer::rotate(ParticleSystem& system, Particle& particle, const Vec3& eye, const Mat4& view,
    float age) {
    rend::SpriteInfo& sprite = particle.mSprite;
    if (particle.mTurnsInMovingDirection) {
        Vec3 now, before;
        // Both positions are seen from the current eye, so camera movement does not count as the
        // particle's. The old position must be used before it is overwritten below.
        view.rotateVec(sprite.mPosition - eye, now);
        view.rotateVec(sprite.mPreviousPosition - eye, before);
        sprite.mPreviousPosition = sprite.mPosition;
        // The quarter turn makes movement straight up on the view a rotation of 0.
        sprite.mRotation = std::atan2(now.y - before.y, now.x - before.x) - 1.5707963f;
    } else {
        sprite.mRotation += kDegreesToRadians * particle.mRotationSpeed * system.mLastStep *
                            system.mTemplate->mRotationSpeedOverTime.getValue(age);
    }
}

void ParticleSystemDrawer::animate(ParticleSystem& system, Particle& particle, float age) {
    const ParticleSystemTemplate& settings = *system.mTemplate;
    const int frames = settings.getNumAnimationFrames();
    // Animation flags left on with no frames: nothing to step through.
    if (!settings.isAnimated() || frames <= 0)
        return;
    rend::SpriteInfo& sprite = particle.mSprite;
    if (settings.hasFrameGrid()) {
        // The root is cut to a whole number and raised by one if the frames do not divide evenly:
        // 16 frames give 4 per row, 10 give 4 (3 leaves a remainder). At least one frame is
        // certain here, so perRow is never 0.
        auto perRow = static_cast<unsigned int>(std::sqrt(static_cast<float>(frames)));
        if (static_cast<unsigned int>(frames) % perRow != 0)
            ++perRow;
        sprite.mFramesPerRow = perRow;
        sprite.mFrameStep = 1.0f / static_cast<float>(perRow);
    }
    // Dividing by the frame count makes the position a fraction of the whole cycle: speed 8, step
    // 0.5 and a curve value of 1 over 16 frames add 0.25, four frames' worth.
    sprite.mAnimationPosition += particle.mAnimationSpeed * system.mLastStep *
                                 settings.mAnimationSpeedOverTime.getValue(age) / static_cast<float>(frames);
}

}  // namespace quor::tal2::geom
