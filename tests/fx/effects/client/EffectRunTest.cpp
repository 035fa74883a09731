// A bundle of a sprite emitter and a particle emitter run by the object manager in steps of 0.25 s: the live
// sprites and particles after each step, with a frame drawn after every step and on the null renderer (whose
// frame count stays 0, so nothing emitted ages), and the world unloaded while the bundle runs, its emitters
// or its sprite object going first.
#include "tests/fx/effects/SpriteParticleFixture.h"

#include "fx/effects/EffectBundle.h"
#include "fx/effects/Emitter.h"
#include "fx/effects/Particle.h"
#include "rend/nulld/NullDRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvos::test {
namespace {

class EffectRunTest : public SpriteParticleFixture {
protected:
    EffectRunTest() {
        Emitter::maker = &Emitter::create;
        Rand.setSeed(171);
        // Sprites and particles that live one second and stay where they are put.
        for (const char* line : {"timeToLive CRD_NONE/1/0/0", "gravityModifier CRD_NONE/0/0/0"})
            run(std::string("ObjectTemplate.") + line);
        run("ObjectTemplate.create Particle spark");
        run("ObjectTemplate.timeToLive CRD_NONE/1/0/0");
        run("ObjectTemplate.create Emitter smoke");
        for (const char* line : {"template fire", "intensity CRD_NONE/4/0/0", "timeToLive CRD_NONE/2/0/0"})
            run(std::string("ObjectTemplate.") + line);
        run("ObjectTemplate.create Emitter sparks");
        for (const char* line : {"template spark", "intensity CRD_NONE/2/0/0", "timeToLive CRD_NONE/2/0/0"})
            run(std::string("ObjectTemplate.") + line);
        run("ObjectTemplate.create EffectBundle fireplace");
        for (const char* line : {"addTemplate smoke", "addTemplate sparks", "timeToLive CRD_NONE/0/0/0"})
            run(std::string("ObjectTemplate.") + line);
    }

    EffectBundle* startedBundle() {
        auto* bundle = static_cast<EffectBundle*>(templates().getTemplate("fireplace")->createObject());
        bundle->init();
        bundle->handleMessage(TemplateMessage{0}, nullptr);
        return bundle;
    }
    static Emitter* smokeOf(EffectBundle* bundle) { return static_cast<Emitter*>(bundle->getChild()); }
    static unsigned int liveSprites(EffectBundle* bundle) {
        SpriteParticleNew* sprites = smokeOf(bundle)->getSpriteParticleObject();
        return sprites ? sprites->getParticleSystem()->getNumParticlesInParticleSystem() : 0u;
    }
    // One simulation step of the world; a frame is drawn after it when frames count.
    void step(bool framesCount) {
        manager().updateObjects(0.25f, UpdateFreqencyType(0), 0);
        if (framesCount)
            ++mRenderer->frame;
    }
};

TEST_F(EffectRunTest, LiveSpritesAndParticlesStepByStep) {
    struct Run {
        const char* name;
        bool nullRenderer;
        // After steps 1 to 14. The smoke emits on steps 1 to 8 (age 0 to 1.75 at 4 a second), the sparks on
        // steps 1, 3, 5 and 7. A sprite does not age in the frame it was made in, so it is alive after four
        // steps; a particle is updated in the pass that makes it and is alive after three.
        std::vector<unsigned int> sprites, particles;
    };
    for (const Run& r : {Run{"a frame per step", false, {1, 2, 3, 4, 4, 4, 4, 4, 3, 2, 1, 0, 0, 0},
                             {1, 1, 2, 1, 2, 1, 2, 1, 1, 0, 0, 0, 0, 0}},
             Run{"null renderer", true, {1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8, 8, 8},
                 {1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4}}}) {
        SCOPED_TRACE(r.name);
        SmartPtr<quor::tal2::rend::NullDRenderer> nullRenderer(new quor::tal2::rend::NullDRenderer());
        ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot{quor::tal2::rend::renderer,
            r.nullRenderer ? static_cast<quor::tal2::rend::IRenderer*>(nullRenderer.get()) : mRenderer.get()};
        const int particlesBefore = Particle::mNoParticlesDebug;
        EffectBundle* bundle = startedBundle();
        std::vector<unsigned int> sprites, particles;
        for (std::size_t i = 0; i < r.sprites.size(); ++i) {
            step(!r.nullRenderer);
            sprites.push_back(liveSprites(bundle));
            particles.push_back(static_cast<unsigned int>(Particle::mNoParticlesDebug - particlesBefore));
        }
        EXPECT_EQ(sprites, r.sprites);
        EXPECT_EQ(particles, r.particles);
        manager().deleteAllRegisteredObjects();
        EXPECT_EQ(Particle::mNoParticlesDebug, particlesBefore);
    }
}

TEST_F(EffectRunTest, TheWorldUnloadsWhileTheBundleRunsWhicheverGoesFirst) {
    for (const bool spritesFirst : {false, true}) {
        SCOPED_TRACE(spritesFirst ? "sprite object first" : "emitters first");
        EffectBundle* bundle = startedBundle();
        for (int i = 0; i < 3; ++i)
            step(true);
        SpriteParticleNew* sprites = smokeOf(bundle)->getSpriteParticleObject();
        ASSERT_NE(sprites, nullptr);
        ASSERT_GT(sprites->getParticleSystem()->getNumParticlesInParticleSystem(), 0u);
        if (spritesFirst)
            sprites->immediateDestroy();
        else
            bundle->immediateDestroy();
        manager().deleteAllRegisteredObjects();
    }
}

}  // namespace
}  // namespace tarvos::test
