#pragma once
// EmitterTemplate: the settings of one kind of emitter (which template it spawns, how often, for how long,
// where and how fast), scripted through the ObjectTemplate commands while it is the active template and
// written back as them.
#include "fx/effects/EffectSettingTypes.h"
#include "world/api/IEmitterTemplate.h"
#include "world/template/SimpleObjectTemplate.h"

#include <string>

namespace quor::tal2::fx {

struct EmitterSettings {
    std::string childTemplate;  // ObjectTemplate.template
    bool looping = false;
    bool startAtCreation = false;
    bool addEmitterSpeed = false;
    float emitterSpeedScale = 1.0f;
    float startProbability = 1.0f;  // 0 to 1
    float lodDistance = 300.0f;
    EffectDistribution delay{0.0f};
    EffectDistribution timeToLive{10.0f};
    EffectDistribution intensity{1.0f};
    EffectCurve intensityOverTime;
    float intensityAtSpeed = 0.0f;
    bool useCameraOrientation = false;
    EffectDistribution relativePositionInDof{0.0f};
    EffectDistribution relativePositionInUp{0.0f};
    EffectDistribution relativePositionInRight{0.0f};
    EffectDistribution positionalSpeedInDof{0.0f};
    EffectDistribution positionalSpeedInUp{0.0f};
    EffectDistribution positionalSpeedInRight{0.0f};
    EffectDistribution rotationalSpeedInDof{1.0f};
    EffectDistribution rotationalSpeedInUp{1.0f};
    EffectDistribution rotationalSpeedInRight{1.0f};
    EffectDistribution startRotation{1.0f};
    bool hasOverDamage = false;
    bool noPhysics = false;
    bool addChild = false;
    bool showInFirstPerson = false;
    bool showInThirdPerson = false;
    bool moveToWaterSurface = false;
    bool isSpawnEffect = false;
};

// In the order of the saved lines.
const world::SettingRows<EmitterSettings>& emitterSettingRows();

}  // namespace quor::tal2::fx

namespace quor::tal2::world {

class EmitterTemplate final : public RefCountedExtends<SimpleObjectTemplate, IEmitterTemplate> {
public:
    EmitterTemplate();

    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_EmitterTemplate; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    // An emitter of this template (Emitter::maker); null without one.
    IObject* createObject() override;
    // Loads the child template's resources: one object of it made, initialised and destroyed; nothing when
    // the name is empty or names no template.
    void preCache() const override;
    // The simple object's lines, then the emitter's: the template line and startRotation always, every other
    // setting when it differs from its default (emitterSpeedScale also whenever addEmitterSpeed is on).
    bool makeScript(io::IStream* stream) override;

    const std::string& getTemplate() override { return mEmitter.childTemplate; }
    // Values outside 0 to 1 are ignored.
    void setStartProbability(float probability);
    float getStartProbability() const { return mEmitter.startProbability; }

    const fx::EmitterSettings& emitterSettings() const { return mEmitter; }
    fx::EmitterSettings& emitterSettings() { return mEmitter; }

private:
    ~EmitterTemplate() override = default;

    fx::EmitterSettings mEmitter;
};

}  // namespace quor::tal2::world
