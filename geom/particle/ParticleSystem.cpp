/*
 * Keeps the particles of a system in a singly linked list, each with birth and death times on the
 * system's own clock. Emitting draws a particle's values from the template's distributions and
 * appends it; each update then advances the clock, unlinks the dead, sizes and moves the rest and
 * fits the bounding box around them. The template's curves over age scale the drawn values at
 * every step. A count per system and one shared by all systems must both follow every particle
 * added or deleted.
 */
#include "geom/particle/ParticleSystem.h"

#include "core/MathScalar.h"
#include "geom/base/GeometryDrawers.h"
#include "rend/api/IRenderer.h"
#include "world/api/IPhysicsSystem.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {

namespace {

constexpr float kDegreesToRadians = 0.01745329f;
constexpr float kGravity = 9.82f;

unsigned int currentFrame() { return rend::renderer ? rend::renderer->getFrame() : 0; }

}  // namespace

ParticleSystem::ParticleSystem(ParticleSystemTemplate& particleTemplate) : mTemplate(addRefed(&particleTemplate)) {
    mTransformation.setIdentity();
}

// The particles are owned through bare pointers, so they have to be deleted here; this also takes
// them off the count shared by all systems.
ParticleSystem::~ParticleSystem() { clear(); }

void ParticleSystem::addParticle(const Vec3& position, const Vec3& velocity, float staticColorPosition) {
    ParticleSystemTemplate& settings = *mTemplate;
    auto* particle = new Particle();
    // Tested before anything is drawn, so a particle that could not be made uses up no random
    // numbers.
    if (!particle) {
        reportMissingPool();
        return;
    }
    // Drawn in this order, so that a seeded generator gives the same particles everywhere.
    const float timeToLive = settings.mTimeToLive.draw();
    particle->mGravityModifier = settings.mGravityModifier.draw();
    particle->mDrag = settings.mDrag.draw();
    const float initRotation = settings.mInitRotation.draw();
    particle->mRotationSpeed = settings.mRotationSpeed.draw();
    const float initAnimationFrame = settings.mInitAnimationFrame.draw();
    particle->mAnimationSpeed = settings.mAnimationSpeed.draw();
    particle->mSize = settings.mSize.draw();
    particle->mXYSizeRatio = settings.mXYSizeRatio.draw();

    particle->mVelocity = velocity;
    particle->mBirth = mTime;
    // Death is fixed at birth on the system's clock, so update has only to compare two times;
    // later changes to the template's time to live do not reach this particle.
    particle->mDeath = mTime + timeToLive;
    particle->mPosition = position;
    particle->mSprite.mRotation = initRotation * kDegreesToRadians;
    particle->mSprite.mAnimationPosition = initAnimationFrame;
    particle->mSprite.mState = settings.getSpriteState();
    particle->mTurnsInMovingDirection = settings.mTurnsInMovingDirection;
    particle->mStaticColorPosition = staticColorPosition;
    particle->mCreationFrame = currentFrame();

    // Appending keeps the list in order of emission. mLast is null exactly when the list is empty,
    // and then the head must be set as well.
    if (mLast)
        mLast->mNext = particle;
    else
        mFirst = particle;
    mLast = particle;
    ++mCount;
    ++mNumParticles;
}

// A particle born at 2 that dies at 6 is 25 percent old at time 3. The negated test also catches a
// life that is not a number, and keeps the division away from zero.
float ParticleSystem::agePercent(const Particle& particle) const {
    const auto life = static_cast<float>(particle.mDeath - particle.mBirth);
    if (!(life > 0.0f))
        return 100.0f;
    return static_cast<float>(mTime - particle.mBirth) / life * 100.0f;
}

void ParticleSystem::update(float dt) {
    mTime += dt;
    mLastStep = dt;
    const ParticleSystemTemplate& settings = *mTemplate;
    const unsigned int frame = currentFrame();
    const Vec3 wind = world::basicPhysicsSystem ? world::basicPhysicsSystem->getWind() : Vec3();
    // Starting values beyond any expected position, so that the first particle replaces both
    // corners.
    Vec3 low(999999.0f, 999999.0f, 999999.0f);
    Vec3 high(-999999.0f, -999999.0f, -999999.0f);
    float largestSize = -1.0f;

    Particle* previous = nullptr;
    for (Particle* particle = mFirst; particle;) {
        // A particle does not age in the frame it was emitted in.
        if (particle->mCreationFrame == frame) {
            // Moving both times along with the clock keeps the age as it was: born at 5.0, with a
            // step of 0.1, the particle is now born at 5.1 and the clock reads 5.1. It is still
            // moved in this step.
            particle->mBirth += dt;
            particle->mDeath += dt;
        }
        if (mTime >= particle->mDeath) {
            // The link is read before the particle is deleted. previous stays where it is, since
            // the next particle now follows it directly.
            Particle* next = particle->mNext;
            (previous ? previous->mNext : mFirst) = next;
            if (mLast == particle)
                mLast = previous;
            delete particle;
            --mCount;
            --mNumParticles;
            particle = next;
            continue;
        }
        const float age = agePercent(*particle);
        const float height = particle->mSize * settings.mSizeOverTime.getValue(age);
        // Width derives from the height already scaled by age: with both curves at 1, a size of 2
        // and a ratio of 0.5 give a height of 2 and a width of 1.
        const float width = height * particle->mXYSizeRatio * settings.mXYSizeRatioOverTime.getValue(age);
        particle->mSprite.mHeight = height;
        particle->mSprite.mWidth = width;
        largestSize = std::max({largestSize, width, height});

        // Drag works on the velocity relative to the wind, so a particle drifting exactly with the
        // wind is not slowed, and one at rest is carried along.
        const Vec3 relative = particle->mVelocity - wind;
        const float drag = particle->mDrag * settings.mDragOverTime.getValue(age);
        const float gravity = kGravity * particle->mGravityModifier * settings.mGravityModifierOverTime.getValue(age);
        const Vec3 change =
            Vec3(-relative.x * drag, -gravity - relative.y * drag, -relative.z * drag) * dt;
        // Moves by the mean of the old and new velocity, so it must come before the velocity is
        // updated. Falling from rest at 9.82 with a step of 0.1, the change is -0.982 and the
        // particle drops 0.0491.
        particle->mPosition += (particle->mVelocity + change * 0.5f) * dt;
        particle->mVelocity += change;
        low.set(std::min(low.x, particle->mPosition.x), std::min(low.y, particle->mPosition.y),
            std::min(low.z, particle->mPosition.z));
        high.set(std::max(high.x, particle->mPosition.x), std::max(high.y, particle->mPosition.y),
            std::max(high.z, particle->mPosition.z));
        previous = particle;
        particle = particle->mNext;
    }
    // With no particle left the box stays where it was.
    if (!mFirst)
        return;
    // Only centres went into the box, so it grows on every side by half of the largest sprite's
    // longer side.
    const Vec3 margin(largestSize * 0.5f, largestSize * 0.5f, largestSize * 0.5f);
    low -= margin;
    high += margin;
    // The box is stored around its own centre and the centre goes into the transformation: an
    // extent from 2 to 6 becomes a position of 4 and a box from -2 to 2.
    const Vec3 center = (low + high) * 0.5f;
    mTransformation.setIdentity();
    mTransformation.at(3) = center;
    mBoundingBox.mMin = low - center;
    mBoundingBox.mMax = high - center;
    mBoundingBox.calcRadius();
    mRadius = mBoundingBox.mRadius;
}

void ParticleSystem::draw(rend::IRenderView* view, rend::IRenderContext* context) {
    if (particleSystemDrawer)
        particleSystemDrawer->draw(*this, view, context);
}

void ParticleSystem::clear() {
    for (Particle* particle = mFirst; particle;) {
        Particle* next = particle->mNext;
        delete particle;
        // Counted down one by one because other systems' particles are in this total too; the
        // system's own count can simply be zeroed. The clock is not reset.
        --mNumParticles;
        particle = next;
    }
    mFirst = mLast = nullptr;
    mCount = 0;
}

}  // namespace quor::tal2::geom
