#pragma once
// ParticleTemplate: what the particles an emitter throws out are made of (their mesh, four random values
// drawn once per particle, a size modifier and four curves over their life), scripted through the
// ObjectTemplate commands while it is the active template and written back as them.
#include "core/Vector.h"
#include "fx/api/EffectTemplateIds.h"
#include "fx/effects/EffectSettingTypes.h"
#include "world/template/ObjectTemplate.h"

#include <string>

namespace quor::tal2::geom {
class IGeometryTemplate;
}

namespace quor::tal2::world {

template <class S>
class SettingRows;

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

struct ParticleSettings {
    std::string geometryName;          // ObjectTemplate.geometry; ObjectTemplate.mesh adds "MRMMesh:"
    bool hasCollisionPhysics = false;  // kept and written; particles do not collide
    EffectDistribution timeToLive{10.0f};
    EffectDistribution size{1.0f};
    EffectDistribution gravityModifier{1.0f};
    EffectDistribution drag{0.0f};
    Vec3 sizeModifier{0.0f, 0.0f, 0.0f};  // (0, 0, 0): particles are never scaled
    EffectCurve sizeOverTime;
    EffectCurve gravityModifierOverTime;
    EffectCurve dragOverTime;
    EffectCurve alphaOverTime;
};

// In the order of the saved lines.
const world::SettingRows<ParticleSettings>& particleSettingRows();

}  // namespace quor::tal2::fx

namespace quor::tal2::world {

class ParticleTemplate final : public CountedTemplate<ObjectTemplate> {
public:
    ParticleTemplate();

    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_ParticleTemplate; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    // A particle of this template from the particles' pool, not initialised.
    IObject* createObject() override;
    // The base lines, then every setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    const fx::ParticleSettings& particleSettings() const { return mParticle; }
    fx::ParticleSettings& particleSettings() { return mParticle; }

    // The geometry template the first particle found for the name; kept when the name changes later.
    geom::IGeometryTemplate* getGeometryTemplate() const { return mGeometryTemplate; }
    void setGeometryTemplate(geom::IGeometryTemplate* geometryTemplate) const { mGeometryTemplate = geometryTemplate; }

private:
    ~ParticleTemplate() override = default;

    fx::ParticleSettings mParticle;
    mutable geom::IGeometryTemplate* mGeometryTemplate = nullptr;
};

}  // namespace quor::tal2::world
