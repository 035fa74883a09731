/*
 * Gives new weather particles their random speed and sizes the layer's vertex block by particle
 * kind. The layer calls setSpeed on each particle it makes, then initVertexMem on the first one
 * alone.
 */
#include "fx/weather/WParticle.h"

#include "core/Random.h"
#include "fx/weather/WeatherParticleSystem.h"

namespace quor::tal2::fx {

void SnowParticle::setSpeed() {
    const float random = mOwner.getRandom();
    // Leaves the speed at zero and takes nothing from Rand, so later draws are unaffected.
    if (random == 0.0f)
        return;
    const float x = Rand.getUniform(-1.0f, 1.0f);
    const float y = Rand.getUniform(-1.0f, 1.0f);
    const float z = Rand.getUniform(-1.0f, 1.0f);
    speed = Vec3(x, y, z) * random;
}

// Rain never rises on its own: the upward draw is from 0 only.
void RainParticle::setSpeed() {
    const float random = mOwner.getRandom();
    if (random == 0.0f)
        return;
    const float x = Rand.getUniform(-1.0f, 1.0f);
    const float y = Rand.getUniform(0.0f, 1.0f);
    const float z = Rand.getUniform(-1.0f, 1.0f);
    speed = Vec3(x, y, z) * random;
}

void SnowParticle::initVertexMem(int n) {
    mOwner.reserveVertices(PointSpriteVertex::m_format, n, PointSpriteVertex::kStride);
}

// Four vertices a particle: 100 particles reserve 400 vertices with a stride of 40, 16000 bytes.
void RainParticle::initVertexMem(int n) { mOwner.reserveVertices(RainVertex::m_format, 4 * n, RainVertex::kStride); }

}  // namespace quor::tal2::fx
