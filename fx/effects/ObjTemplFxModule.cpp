#include "fx/effects/ObjTemplFxModule.h"

#include "core/ConsoleObjects.h"
#include "fx/api/FxModules.h"
#include "fx/effects/DecalEmitter.h"
#include "fx/effects/EffectBundle.h"
#include "fx/effects/EffectBundleTemplate.h"
#include "fx/effects/EffectCommandSlots.h"
#include "fx/effects/EffectKinds.h"
#include "fx/effects/Emitter.h"
#include "fx/effects/EmitterTemplate.h"
#include "fx/effects/LensFlareTemplate.h"
#include "fx/effects/LightTemplate.h"
#include "fx/effects/Particle.h"
#include "fx/effects/ParticleTemplate.h"
#include "fx/effects/SpriteParticleNew.h"
#include "fx/effects/SpriteParticleNewTemplate.h"
#include "world/api/IObjectTemplateManager.h"

namespace quor::tal2 {

IModule* fx::newObjTemplFxModule() { return new world::ObjTemplFxModule(); }

namespace world {

void ObjTemplFxModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_EffectBundleTemplate, "quor.tal2.world.ObjectTemplate.EffectBundle",
        &EffectBundleTemplate::create);
    classes.emplace_back(CID_EmitterTemplate, "quor.tal2.world.ObjectTemplate.Emitter", &EmitterTemplate::create);
    classes.emplace_back(CID_LightTemplate, "quor.tal2.world.ObjectTemplate.Light", &LightTemplate::create);
    classes.emplace_back(CID_ParticleTemplate, "quor.tal2.world.ObjectTemplate.Particle", &ParticleTemplate::create);
    classes.emplace_back(CID_SpriteParticleNewTemplate, "quor.tal2.world.ObjectTemplate.SpriteParticleNew",
        &SpriteParticleNewTemplate::create);
    classes.emplace_back(CID_LensFlareTemplate, "quor.tal2.world.ObjectTemplate.LensFlare", &LensFlareTemplate::create);
    classes.emplace_back(CID_DecalManager, "quor.tal2.world.DecalManager", &DecalManager::create);
}

bool ObjTemplFxModule::init() {
    Particle::initMemory();
    Emitter::initMemory();
    SpriteParticleNew::initMemory();
    EffectBundle::initMemory();
    mainConsoleObjects.registerConsoleObjects(fx::effectCommands());
    if (objectTemplateManager)
        for (const fx::EffectKind& kind : fx::effectKinds())
            objectTemplateManager->registerTemplateClass(kind.classId, kind.name);
    return true;
}

bool ObjTemplFxModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(fx::effectCommands());
    return true;
}

}  // namespace world
}  // namespace quor::tal2
