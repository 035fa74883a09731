/*
 * Makes, remakes and frees the particles of one weather layer, along with its vertex block and
 * textures. A change of count, radius or scale runs through setNumParticles, which drops the old
 * particles and scatters new ones from the current settings. The first new particle then calls
 * back into reserveVertices with the vertex layout of its kind. Type and random amplitude only
 * affect particles made afterwards, so they have to be set before the count.
 */
#include "fx/weather/WeatherParticleSystem.h"

#include "core/Debug.h"
#include "core/Random.h"
#include "core/StringHelpers.h"
#include "fx/weather/WParticle.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture.h"

#include <cmath>

namespace quor::tal2::fx {

SmartPtr<rend::IVertexShader> WeatherParticleSystem::m_snowVertexShader;
SmartPtr<rend::IVertexShader> WeatherParticleSystem::m_rainVertexShader;
SmartPtr<rend::IPixelShader> WeatherParticleSystem::m_snowPixelShader;

// Constructor and destructor are defined here because the header only declares WParticle, and
// destroying the particle vector needs the complete type.
WeatherParticleSystem::WeatherParticleSystem() = default;

WeatherParticleSystem::~WeatherParticleSystem() { close(); }

// Settings and textures stay, so a later setNumParticles can build the layer again from them.
void WeatherParticleSystem::removeAll() {
    mParticles.clear();
    mVertexBlock.reset();
    mVertexCount = 0;
    mVertexStride = 0;
    mParticleCount = 0;
}

void WeatherParticleSystem::close() {
    removeAll();
    mActive = false;
}

void WeatherParticleSystem::setType(int kind) {
    if (kind == 0 || kind == 1)
        mSettings.kind = kind;
}

void WeatherParticleSystem::setRadius(float radius) {
    // A negative radius would never end the loop that draws the positions.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        debugError() << "WPart.radius: " << radius << " is no radius (0 or more)";
        return;
    }
    mSettings.radius = radius;
    // The count goes in by value, so it survives removeAll setting the member to 0. As with any
    // accepted count, this also makes the layer active.
    setNumParticles(mParticleCount);
}

void WeatherParticleSystem::setScale(const Vec3& scale) {
    mSettings.scale = scale;
    setNumParticles(mParticleCount);
}

void WeatherParticleSystem::setNumParticles(int n) {
    if (n < 0 || n > kMaxParticles) {
        debugError() << "WPart.numParticles: " << n << " is not a particle count from 0 to " << kMaxParticles;
        return;
    }
    if (mParticleCount != 0)
        removeAll();
    // Has to follow removeAll, which zeroes the count.
    mParticleCount = n;
    setAmountParticles(n);
}

void WeatherParticleSystem::setAmountParticles(int n) {
    for (int i = 0; i < n; ++i)
        createParticle(mSettings.kind);
    // One virtual call sizes the block for the whole batch, which works because the loop above
    // gives every particle the same kind.
    if (n != 0 && !mParticles.empty())
        mParticles.front()->initVertexMem(n);
    mActive = true;
}

void WeatherParticleSystem::createParticle(int kind) {
    std::unique_ptr<WParticle> particle;
    if (kind == 0)
        particle = std::make_unique<SnowParticle>(*this);
    else if (kind == 1)
        particle = std::make_unique<RainParticle>(*this);
    else
        return;
    // The reference is to the particle on the heap, so it stays valid when the vector grows.
    WParticle& made = *mParticles.emplace_back(std::move(particle));
    Vec3 point(9999999.0f, 9999999.0f, 9999999.0f);
    // Draws from the cube around the sphere and rejects points outside the radius, which spreads
    // them evenly through the ball. A sphere fills about 52% of its cube, so two tries are usual.
    while (point.getMagnitude() > mSettings.radius) {
        point.x = Rand.getUniform(-mSettings.radius, mSettings.radius);
        point.y = Rand.getUniform(-mSettings.radius, mSettings.radius);
        point.z = Rand.getUniform(-mSettings.radius, mSettings.radius);
    }
    const Vec3& scale = mSettings.scale;
    // Scaling comes after the radius test: with radius 10 and scale (1, 0.5, 1) the layer is 20
    // wide and 10 high.
    made.position = Vec3(point.x * scale.x, point.y * scale.y, point.z * scale.z);
    made.setSpeed();
}

void WeatherParticleSystem::reserveVertices(unsigned int vertexFormat, int count, int stride) {
    rend::IVertexBlock* block = nullptr;
    if (rend::renderer) {
        rend::renderer->beginBlockCluster("", 0, 0, "");
        block = rend::renderer->createVertexBlock(rend::BF_DYNAMIC, vertexFormat, static_cast<unsigned int>(count));
    }
    mVertexBlock.reset(block);
    if (rend::renderer)
        rend::renderer->endBlockCluster();
    // Recorded without a renderer too; the block is then null.
    mVertexCount = count;
    mVertexStride = stride;
}

void WeatherParticleSystem::setPointSpriteMinSize(float size) {
    if (size >= 1.0f && size <= 64.0f)
        mSettings.pointSpriteMinSize = size;
}

void WeatherParticleSystem::setPointSpriteMaxSize(float size) {
    if (size >= 1.0f && size <= 64.0f)
        mSettings.pointSpriteMaxSize = size;
}

void WeatherParticleSystem::setTexture(unsigned int index, const std::string& name) {
    // The index is tested first, since the name comparison reads that slot.
    if (index >= kTextureSlots || equalsIgnoreCase(name, mTextureNames[index]) || !rend::textureManager)
        return;
    rend::ITexture* loaded = rend::textureManager->load("texture/" + name);
    if (!loaded)
        return;
    // Reached only after a successful load, so a failed one keeps the slot's former texture and
    // name and the same name can be tried again.
    mTextures[index].reset(loaded);
    mTextureNames[index] = name;
}

std::string WeatherParticleSystem::getTexture(unsigned int index) const {
    return index < kTextureSlots ? mTextureNames[index] : std::string("Wrong index!");
}

rend::ITexture* WeatherParticleSystem::getLoadedTexture(unsigned int index) const {
    return index < kTextureSlots ? mTextures[index].get() : nullptr;
}

}  // namespace quor::tal2::fx
