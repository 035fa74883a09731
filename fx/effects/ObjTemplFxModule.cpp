// The effect template module: the effect template kinds and the decal manager for the class registry; at init
// the effect objects' pools, the effect commands (fx/effects/EffectCommandSlots.h) and the six effect template
// kinds named to the template manager.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"
#include "fx/api/FxModules.h"
#include "fx/effects/DecalEmitter.h"
#include "fx/effects/EffectBundle.h"
#include "fx/effects/EffectBundleTemplate.h"
#include "fx/effects/EffectCommandSlots.h"
#include "fx/effects/EffectKinds.h"
#include "fx/effects/Emitter.h"
#include "fx/effects/EmitterTemplate.h"
#include "fx/effects/LensFlare.h"
#include "fx/effects/LensFlareTemplate.h"
#include "fx/effects/LightTemplate.h"
#include "fx/effects/Particle.h"
#include "fx/effects/ParticleTemplate.h"
#include "fx/effects/SpriteParticleNew.h"
#include "fx/effects/SpriteParticleNewTemplate.h"
#include "world/api/IObjectTemplateManager.h"

namespace quor::tal2 {

namespace {

// The module's behaviour as static functions, which ModuleOf turns into the IModule that
// newObjTemplFxModule returns.
struct ObjTemplFxParts : ModuleParts {
    // Appends to the caller's list, pairing each class id with its registered name and factory
    // function. The decal manager is listed here too, though it is not a template.
    static void classes(std::vector<ClassRegInfo>& classes) {
        using namespace world;
        classes.insert(classes.end(),
            {{CID_EffectBundleTemplate, "quor.tal2.world.ObjectTemplate.EffectBundle", &EffectBundleTemplate::create},
                {CID_EmitterTemplate, "quor.tal2.world.ObjectTemplate.Emitter", &EmitterTemplate::create},
                {CID_LightTemplate, "quor.tal2.world.ObjectTemplate.Light", &LightTemplate::create},
                {CID_ParticleTemplate, "quor.tal2.world.ObjectTemplate.Particle", &ParticleTemplate::create},
                {CID_SpriteParticleNewTemplate, "quor.tal2.world.ObjectTemplate.SpriteParticleNew",
                    &SpriteParticleNewTemplate::create},
                {CID_LensFlareTemplate, "quor.tal2.world.ObjectTemplate.LensFlare", &LensFlareTemplate::create},
                {CID_DecalManager, "quor.tal2.world.DecalManager", &DecalManager::create}});
    }
    static const ConsoleObjectList& commands() { return fx::effectCommands(); }
    // The pools come first because particles, for one, are allocated from theirs and cannot be
    // made without it. Particle::initMemory keeps a pool that already exists, so a second init
    // does not replace it.
    static bool init() {
        using namespace world;
        Particle::initMemory();
        Emitter::initMemory();
        SpriteParticleNew::initMemory();
        EffectBundle::initMemory();
        // Publishes the sun flare drawer through a shared pointer, which close sets back to null.
        fx::sunFlare = sunFlareDrawer();
        // Without a template manager the kinds are left unregistered, yet init still reports
        // success.
        if (objectTemplateManager)
            for (const fx::EffectKind& kind : fx::effectKinds())
                objectTemplateManager->registerTemplateClass(kind.classId, kind.name);
        return true;
    }
    // Undoes only the sun flare pointer; the pools and the registered template kinds are left as
    // they are.
    static bool close() {
        fx::sunFlare = nullptr;
        return true;
    }
};

}  // namespace

IModule* fx::newObjTemplFxModule() { return new ModuleOf<ObjTemplFxParts>(); }

}  // namespace quor::tal2
