#include "tests/fx/EffectTemplateTest.h"

#include "core/ClassManager.h"
#include "fx/effects/EffectBundle.h"
#include "fx/effects/EffectCommandSlots.h"
#include "fx/effects/EffectKinds.h"
#include "fx/effects/Emitter.h"
#include "fx/api/FxModules.h"
#include "fx/effects/Particle.h"
#include "fx/effects/SpriteParticleNew.h"

namespace tarvos::test {

namespace {

// The module's class list, without the module's init (its commands are registered once per program).
class EffectTemplateClasses final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        SmartPtr<IModule> module(quor::tal2::fx::newObjTemplFxModule());
        module->getClassList(classes);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

}  // namespace

EffectTemplateTest::EffectTemplateTest() : mEffectCommands(fx::effectCommands()) {
    SmartPtr<EffectTemplateClasses> classes(new EffectTemplateClasses());
    classManager->registerServer(classes);
    for (const fx::EffectKind& kind : fx::effectKinds())
        templates().registerTemplateClass(kind.classId, kind.name);
    // Effect objects take their storage from their pools, as the module's init makes them.
    Particle::initMemory();
    Emitter::initMemory();
    SpriteParticleNew::initMemory();
    EffectBundle::initMemory();
}

}  // namespace tarvos::test
