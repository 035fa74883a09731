/*
 * Runs a particle from creation to its end. The constructor draws the particle's own values and
 * gives it a physics node; each update then multiplies those values by the template's curves at
 * the current point of its life. Looks are changed only while the simple physics flag is clear.
 * Memory comes from a pool that initMemory must create before the first particle.
 */
#include "fx/effects/Particle.h"

#include "core/Debug.h"
#include "core/MathScalar.h"
#include "core/MemoryPool.h"
#include "core/Random.h"
#include "fx/effects/ParticleTemplate.h"
#include "geom/api/IGeometry.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPhysicsSystem.h"
#include "world/physics/PointPhysicsNode.h"

namespace quor::tal2::world {

namespace {

constexpr int kBlocksPerArray = 4096;
// The object uses simple physics: its looks are left alone.
constexpr unsigned int kSimplePhysicsFlag = 0x4000000;

// A curve at the life position: sample index and the fraction towards the next, held at the last sample.
float curveAt(const OverTimeDistribution& curve, int index, float fraction) {
    // The last sample has no successor, so blending there would read past the array.
    if (index >= OverTimeDistribution::SAMPLE_COUNT - 1)
        return curve.mSamples[OverTimeDistribution::SAMPLE_COUNT - 1];
    // Linear blend: index 12 with fraction 0.7 takes 0.3 of sample 12 and 0.7 of sample 13.
    return curve.mSamples[index] * (1.0f - fraction) + curve.mSamples[index + 1] * fraction;
}

}  // namespace

IMemoryPool* Particle::mMemoryPool = nullptr;

IMemoryPool* Particle::initMemory() {
    if (!mMemoryPool)
        mMemoryPool = createMemoryPool(sizeof(Particle), kBlocksPerArray * sizeof(Particle), false, 0);
    return mMemoryPool;
}

// Being noexcept, a null result makes the new expression yield null without running the
// constructor, so create can return null.
void* Particle::operator new(std::size_t size) noexcept { return allocPoolBlock(mMemoryPool, size); }

void Particle::operator delete(void* p) noexcept { freePoolBlock(mMemoryPool, p); }

IObject* Particle::create(const ParticleTemplate* particleTemplate) { return new Particle(particleTemplate); }

// The four draws share one generator, so changing their order changes which particle values a
// given random sequence produces.
Particle::Particle(const ParticleTemplate* particleTemplate) : PlayerObject(particleTemplate) {
    ++mNoParticlesDebug;
    const fx::ParticleSettings& s = particleTemplate->particleSettings();
    mTimeToLive = fx::drawFromRand(s.timeToLive);
    mSize = fx::drawFromRand(s.size);
    mGravityModifier = fx::drawFromRand(s.gravityModifier);
    mDrag = fx::drawFromRand(s.drag);
    updateFlags(OFHasUpdate | OFIsDynamic, 0);
    mNode = new PointPhysicsNode();
    if (mNode) {
        mNode->setCompositeObject(this);
        setComponent(IID_IPhysicsNode, mNode);
        mNode->setDrag(mDrag);
        if (physicsNodeManager)
            physicsNodeManager->addPhysicsNode(mNode);
        else
            debugError() << "No physicsNodeManager allocated.";
    }
    // Done whatever the template's hasCollisionPhysics setting says.
    updateFlags(0, OFHasCollision);
    makeLooks(particleTemplate);
}

// The node is taken from the manager and from the component slot before the particle gives up its
// own reference, so neither is left holding a node that may be gone.
Particle::~Particle() {
    --mNoParticlesDebug;
    if (mNode) {
        if (physicsNodeManager)
            physicsNodeManager->removePhysicsNode(mNode);
        setComponent(IID_IPhysicsNode, nullptr);
        mNode->release();
    }
}

void Particle::handleUpdate(float timeStep, unsigned int) {
    const auto* t = static_cast<const ParticleTemplate*>(getTemplate());
    const fx::ParticleSettings& s = t->particleSettings();
    // The age before this step: the first update reads the curves at their start. A life of 0 (or less)
    // reads the start first and the end from then on; NaN reads the start.
    const float position = 100.0f * mAge / mTimeToLive;
    // Life is measured in hundredths: age 1.27 of a 10 second life is position 12.7, so index 12
    // and fraction 0.7.
    const int index = position >= 100.0f ? 100 : (position > 0.0f ? truncToInt(position) : 0);
    // The fraction is forced to 0 at both ends, which keeps an infinite or NaN position out of the
    // blend.
    const float fraction = index >= 100 || !(position > 0.0f) ? 0.0f : position - static_cast<float>(index);
    if (mNode) {
        // The curve scales the value drawn at creation, not the last one set, so the steps do not
        // build up: drawn 2 at curve 0.5 gives 1.
        mNode->setGravityModifier(mGravityModifier * curveAt(s.gravityModifierOverTime, index, fraction));
        mNode->setDrag(mDrag * curveAt(s.dragOverTime, index, fraction));
    }
    if (!(getFlags() & kSimplePhysicsFlag))
        applyLooks(t, index, fraction);
    mAge += timeStep;
    // Tested after the age has advanced, and last, so nothing here touches the particle once it is
    // destroyed.
    if (lifeIsOver())
        destroy();
}

void Particle::applyLooks(const ParticleTemplate* t, int index, float fraction) {
    const fx::ParticleSettings& s = t->particleSettings();
    IBase* geometry = queryComponent(geom::IID_IGeometry, geom::IID_IGeometry);
    const Vec3& modifier = s.sizeModifier;
    // An all-zero modifier leaves the mesh at its own scale and skips the curve.
    if (modifier.x != 0.0f || modifier.y != 0.0f || modifier.z != 0.0f) {
        const float size = mSize * curveAt(s.sizeOverTime, index, fraction);
        // The scaling interface is looked up once and kept for later updates.
        if (!mScaleable && geometry)
            mScaleable = static_cast<geom::IScaleable*>(geometry->queryInterface(geom::IID_IScaleable));
        if (mScaleable) {
            Vec3 scale;
            // An axis with a zero or negative modifier stays at 1: size 3 with modifier (1, 0, 2)
            // gives scale (3, 1, 6).
            for (int i = 0; i < 3; ++i)
                scale[i] = modifier[i] > 0.0f ? size * modifier[i] : 1.0f;
            mScaleable->setScale(scale);
        }
    }
    if (!s.alphaOverTime.isKey(0))
        return;
    const float alpha = curveAt(s.alphaOverTime, index, fraction);
    // Clamped before the conversion so it stays within a byte; alpha 0.5 gives 127.5, cut to 127.
    const unsigned char byte = truncToByte((alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha)) * 255.0f);
    if (byte == 255 || !geometry)
        return;
    if (auto* mesh = static_cast<geom::IStandardMesh*>(geometry->queryInterface(geom::IID_IStandardMesh)))
        mesh->setAlpha(byte);
}

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

float drawFromRand(const RandomDistribution& d) {
    // A constant draws nothing: the emitters' spawning step takes several per child.
    if (d.mType == CRD_NONE && !d.mRandomSign)
        return d.mParam1;
    if (!d.mRandomSign)
        return Rand.getContinuousRandom(d.mType, d.mParam1, d.mParam2);
    // The sign is drawn before the value, in separate statements, to fix the order of the draws. A
    // sign draw of 0.2 turns a value of 3 into -3, and exactly 0.5 also negates.
    const float sign = Rand.getUniform();
    const float value = Rand.getContinuousRandom(d.mType, d.mParam1, d.mParam2);
    return sign > 0.5f ? value : -value;
}

}  // namespace quor::tal2::fx
