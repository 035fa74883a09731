#pragma once
// One snow or rain particle of a weather layer: where it was put and its own speed, both drawn when it is
// made. Nothing moves or draws the particles yet; a layer's first particle reserves the layer's vertex block.
#include "core/Vector.h"

namespace quor::tal2::fx {

class WeatherParticleSystem;

class WParticle {
public:
    explicit WParticle(WeatherParticleSystem& owner) : mOwner(owner) {}
    virtual ~WParticle() = default;
    WParticle(const WParticle&) = delete;
    WParticle& operator=(const WParticle&) = delete;

    // Draws the particle's own speed from the layer's random amplitude.
    virtual void setSpeed() = 0;
    virtual void update(float) = 0;
    virtual void draw() = 0;
    // Reserves the layer's vertex block for n particles of this kind.
    virtual void initVertexMem(int n) = 0;

    Vec3 position = Vec3(0.0f, 0.0f, 0.0f);
    Vec3 speed = Vec3(0.0f, 0.0f, 0.0f);

protected:
    WeatherParticleSystem& mOwner;
};

// One vertex a snow particle: position, diffuse colour, one texture coordinate.
struct PointSpriteVertex {
    static constexpr unsigned int m_format = 0x241;
    static constexpr unsigned int kStride = 20;
};

// Four vertices a rain particle: position, diffuse colour, two sets of three texture coordinates.
struct RainVertex {
    static constexpr unsigned int m_format = 0x4841;
    static constexpr unsigned int kStride = 40;
};

class SnowParticle final : public WParticle {
public:
    using WParticle::WParticle;
    void setSpeed() override;
    void update(float) override {}
    void draw() override {}
    void initVertexMem(int n) override;
};

class RainParticle final : public WParticle {
public:
    using WParticle::WParticle;
    void setSpeed() override;
    void update(float) override {}
    void draw() override {}
    void initVertexMem(int n) override;
};

}  // namespace quor::tal2::fx
