/*
 * Creates particles and saves their template. Saving writes the base template's lines first, then
 * passes the settings to one shared table of rows that ties each setting to its script name.
 * Particles read the same settings when they are made and at every update, so a curve changed
 * later also affects those already alive.
 */
#include "fx/effects/ParticleTemplate.h"

#include "core/IModule.h"
#include "fx/effects/Particle.h"
#include "world/object/ScriptText.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

// Sets the precache flag on every particle template from the start.
ParticleTemplate::ParticleTemplate() { updateFlags(TFPreCacheObject, 0); }

IBase* ParticleTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<ParticleTemplate>(iid, outer);
}

IObjectTemplate* ParticleTemplate::queryImplementation(unsigned int templateClassId) {
    return templateClassId == CID_ParticleTemplate ? this : ObjectTemplate::queryImplementation(templateClassId);
}

IObject* ParticleTemplate::createObject() { return Particle::create(this); }

bool ParticleTemplate::makeScript(io::IStream* stream) {
    // If the base lines fail, no particle setting is written.
    if (!ObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    fx::particleSettingRows().write(lines, mParticle);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

const world::SettingRows<ParticleSettings>& particleSettingRows() {
    using namespace world;
    using S = ParticleSettings;
    // Built once, on the first call. The row order is the order of the saved lines, and a setting
    // without a row here would not be saved by makeScript.
    static const SettingRows<S> rows{
        row<&S::geometryName>("geometry"),
        row<&S::hasCollisionPhysics>("hasCollisionPhysics"),
        row<&S::timeToLive>("timeToLive"),
        row<&S::size>("size"),
        row<&S::gravityModifier>("gravityModifier"),
        row<&S::drag>("drag"),
        row<&S::sizeModifier>("sizeModifier"),
        row<&S::sizeOverTime>("sizeOverTime"),
        row<&S::gravityModifierOverTime>("gravityModifierOverTime"),
        row<&S::dragOverTime>("dragOverTime"),
        row<&S::alphaOverTime>("alphaOverTime"),
    };
    return rows;
}

}  // namespace quor::tal2::fx
