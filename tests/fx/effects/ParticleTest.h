#pragma once
// A particle template "spark" made through the console (the active template), the shared generator kept
// as it was, and the particles made deleted after each case.
#include "core/Random.h"
#include "fx/effects/Particle.h"
#include "fx/effects/ParticleTemplate.h"
#include "tests/fx/EffectTemplateTest.h"
#include "world/api/IPhysicsNode.h"

namespace tarvos::test {

class ParticleTest : public EffectTemplateTest {
protected:
    ParticleTest();
    ~ParticleTest() override;

    // A particle of the template, initialised.
    Particle* makeParticle();
    static IPhysicsNode* nodeOf(Particle* particle);
    // Whether the particle was queued for deletion.
    bool destroyed(Particle* particle);

    ParticleTemplate* mTemplate = nullptr;

private:
    Random mSavedRand;
};

}  // namespace tarvos::test
