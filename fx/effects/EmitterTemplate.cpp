/*
 * Makes emitters from their settings, warms up the child template's resources and writes the
 * settings back as script. One table of rows, built by emitterSettingRows, names each setting and
 * fixes its place in the saved script; makeScript runs through it, and the console commands are
 * built on the same table. A new setting therefore needs a field in EmitterSettings and a row
 * here.
 */
#include "fx/effects/EmitterTemplate.h"

#include "core/IModule.h"
#include "fx/api/EffectTemplateIds.h"
#include "fx/effects/Emitter.h"
#include "fx/effects/SpriteParticleNew.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/ScriptText.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

using ES = fx::EmitterSettings;

// The scale only counts while the carrier's speed is added, so it follows that switch even at 1.
void addSpeedScaleLine(ScriptLines& lines, const ES& s, const ES& d) {
    // With addEmitterSpeed on, a scale of 1 is still written. With it off, 1 is left out but 2 is
    // written, so a changed scale is not lost while the switch is off.
    lines.addIf(s.addEmitterSpeed || s.emitterSpeedScale != d.emitterSpeedScale, "emitterSpeedScale",
        s.emitterSpeedScale);
}

}  // namespace

EmitterTemplate::EmitterTemplate() { updateFlags(TFPreCacheObject, 0); }

IBase* EmitterTemplate::create(unsigned int iid, IBase* outer) { return standardFactory<EmitterTemplate>(iid, outer); }

IObjectTemplate* EmitterTemplate::queryImplementation(unsigned int templateClassId) {
    return templateClassId == CID_EmitterTemplate ? this : SimpleObjectTemplate::queryImplementation(templateClassId);
}

IObject* EmitterTemplate::createObject() { return Emitter::maker ? Emitter::maker(this) : nullptr; }

void EmitterTemplate::preCache() const {
    if (mEmitter.childTemplate.empty() || !objectTemplateManager)
        return;
    IObjectTemplate* child = objectTemplateManager->getTemplate(mEmitter.childTemplate);
    // The child is made straight from its own template, without an emitter, so none of the
    // emitter's settings touch it. A template that makes no object ends the work here.
    IObject* object = child ? child->createObject() : nullptr;
    if (!object)
        return;
    object->init();
    // A sprite particle object has its particle system removed before it is destroyed. The flag is
    // set even when the cast finds no sprite interface.
    if (child->getClassID() == CID_SpriteParticleNewTemplate) {
        if (auto* sprite = dynamic_cast<fx::ISpriteParticleNew*>(object))
            sprite->removeParticleSystem();
        object->updateFlags(OFHasUpdate, 0);
    }
    object->destroy();
}

bool EmitterTemplate::makeScript(io::IStream* stream) {
    // The base class writes first; if it fails, none of the emitter's lines reach the stream.
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    fx::emitterSettingRows().write(lines, mEmitter);
    return lines.writeTo(stream);
}

void EmitterTemplate::setStartProbability(float probability) {
    // Out of range means the old value stays, with no clamping: 1.5 after 0.4 leaves 0.4. A NaN
    // fails both comparisons and is ignored too.
    if (probability >= 0.0f && probability <= 1.0f)
        mEmitter.startProbability = probability;
}

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

const world::SettingRows<EmitterSettings>& emitterSettingRows() {
    using namespace world;
    // Built on the first call and shared from then on. Moving a row moves its line in the saved
    // script. startProbability is a savedRow because its console command is added separately, with
    // a setter that checks the range. A savedAs name is the spelling used in the script, which may
    // differ in case from the row's own name.
    static const SettingRows<ES> rows{
        row<&ES::childTemplate>("template").always(),
        row<&ES::looping>("looping"),
        row<&ES::startAtCreation>("startAtCreation"),
        row<&ES::addEmitterSpeed>("addEmitterSpeed"),
        row<&ES::emitterSpeedScale>("emitterSpeedScale").writtenBy<addSpeedScaleLine>(),
        savedRow<&ES::startProbability>("startProbability"),
        row<&ES::lodDistance>("lodDistance"),
        row<&ES::delay>("delay"),
        row<&ES::timeToLive>("timeToLive"),
        row<&ES::intensity>("intensity"),
        row<&ES::intensityOverTime>("intensityOverTime"),
        row<&ES::intensityAtSpeed>("intensityAtSpeed").savedAs("IntensityAtSpeed"),
        row<&ES::useCameraOrientation>("useCameraOrientation"),
        row<&ES::relativePositionInDof>("relativePositionInDof"),
        row<&ES::relativePositionInUp>("relativePositionInUp"),
        row<&ES::relativePositionInRight>("relativePositionInRight"),
        row<&ES::positionalSpeedInDof>("positionalSpeedInDof"),
        row<&ES::positionalSpeedInUp>("positionalSpeedInUp"),
        row<&ES::positionalSpeedInRight>("positionalSpeedInRight"),
        row<&ES::rotationalSpeedInDof>("rotationalSpeedInDof"),
        row<&ES::rotationalSpeedInUp>("rotationalSpeedInUp"),
        row<&ES::rotationalSpeedInRight>("rotationalSpeedInRight"),
        row<&ES::startRotation>("startRotation").always(),
        row<&ES::hasOverDamage>("hasOverDamage"),
        row<&ES::noPhysics>("noPhysics"),
        row<&ES::addChild>("addChild"),
        row<&ES::showInFirstPerson>("showInFirstPerson"),
        row<&ES::showInThirdPerson>("showInThirdPerson"),
        row<&ES::moveToWaterSurface>("moveToWaterSurface"),
        row<&ES::isSpawnEffect>("isSpawnEffect").savedAs("IsSpawnEffect"),
    };
    return rows;
}

}  // namespace quor::tal2::fx
