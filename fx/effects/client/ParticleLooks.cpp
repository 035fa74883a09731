#include "fx/effects/Particle.h"
#include "fx/effects/ParticleTemplate.h"
#include "geom/api/IGeometry.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::world {

void Particle::makeLooks(const ParticleTemplate* t) {
    mCreationFrame = rend::renderer ? rend::renderer->getFrame() : 0;
    if (!t->getGeometryTemplate()) {
        const std::string& name = t->particleSettings().geometryName;
        if (name.empty() || !geom::geometryTemplateManager)
            return;
        t->setGeometryTemplate(geom::geometryTemplateManager->getTemplate(name));
        if (!t->getGeometryTemplate())
            return;
    }
    if (geom::IGeometry* geometry = t->getGeometryTemplate()->createGeometry()) {
        setComponent(geom::IID_IGeometry, geometry);
        geometry->release();
    }
}

// Every particle is drawn at least once: one whose time is up in its creation frame lives on.
bool Particle::lifeIsOver() const {
    return mAge >= mTimeToLive && (rend::renderer ? rend::renderer->getFrame() : 0) != mCreationFrame;
}

}  // namespace quor::tal2::world
