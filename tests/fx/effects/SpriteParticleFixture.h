#pragma once
// Sprite particle templates and objects: the effect templates' world with the particle systems' pools and
// the sprite objects' pool open, a texture manager that loads every name, and a template "fire" made
// through the console (the active template). Objects made are deleted after each case.
#include "core/Random.h"
#include "fx/effects/SpriteParticleNew.h"
#include "fx/effects/SpriteParticleNewTemplate.h"
#include "geom/particle/ParticleSystem.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fx/EffectTemplateTest.h"
#include "tests/support/ScopedSlot.h"

namespace tarvos::test {

class SpriteParticleFixture : public EffectTemplateTest {
protected:
    SpriteParticleFixture() {
        mSavedRand = Rand;
        quor::tal2::geom::ParticleSystem::initMemory();
        quor::tal2::geom::ParticleSystem::initParticleSystemMemory();
        SpriteParticleNew::initMemory();
        mTemplate = makeSprite("fire");
    }
    ~SpriteParticleFixture() override {
        manager().deleteAllRegisteredObjects();
        quor::tal2::geom::ParticleSystem::closeMemory();
        quor::tal2::geom::ParticleSystem::closeParticleSystemMemory();
        Rand = mSavedRand;
    }

    SpriteParticleNewTemplate* makeSprite(const std::string& name) {
        run("ObjectTemplate.create SpriteParticle " + name);
        return static_cast<SpriteParticleNewTemplate*>(templates().getTemplate(name));
    }
    quor::tal2::geom::ParticleSystemTemplate& systemTemplate() { return *mTemplate->particleSystemTemplate(); }

    quor::tal2::SmartPtr<FakeRenderer> mRenderer{new FakeRenderer()};
    ScopedSlot<quor::tal2::rend::IRenderer*> mRendererSlot{quor::tal2::rend::renderer, mRenderer.get()};
    quor::tal2::SmartPtr<FakeTextureManager> mTextures{new FakeTextureManager()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> mTexturesSlot{quor::tal2::rend::textureManager, mTextures.get()};
    SpriteParticleNewTemplate* mTemplate = nullptr;

private:
    quor::tal2::Random mSavedRand;
};

}  // namespace tarvos::test
