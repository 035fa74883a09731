#pragma once
// The particle systems' drawing: each particle in front of the camera and not nearly transparent becomes a
// sprite the renderer draws, coloured by its age, turned and animated by the time since the last update.
#include "geom/base/GeometryDrawers.h"
#include "geom/particle/ParticleSystem.h"

#include <cstdint>

namespace quor::tal2::geom {

class ParticleSystemDrawer final : public IParticleSystemDrawer {
public:
    void draw(ParticleSystem& system, rend::IRenderView* view, rend::IRenderContext* context) override;

private:
    using Particle = ParticleSystem::Particle;

    // The particle's colour at its age, or at its static colour position.
    static std::uint32_t colorAt(const ParticleSystem& system, const Particle& particle, float age, bool& visible);
    static void rotate(ParticleSystem& system, Particle& particle, const Vec3& eye, const Mat4& view, float age);
    static void animate(ParticleSystem& system, Particle& particle, float age);
};

}  // namespace quor::tal2::geom
