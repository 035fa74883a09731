/*
 * Gives each test open particle pools, a fresh template, and a recording renderer and fake physics
 * system in the engine's global slots. Tests adjust the template, get systems from makeSystem()
 * and step them with update(). The renderer's frame number is part of the input: particles age
 * only in frames after the one they were emitted in.
 */
#pragma once
// Particle system tests: the particle pools open, a template of the test's own, and the recording renderer
// and a physics system (the wind) in their slots.
#include "core/SmartPtr.h"
#include "geom/particle/ParticleSystem.h"
#include "geom/particle/ParticleSystemTemplate.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/IPhysicsSystem.h"

#include <gtest/gtest.h>

namespace tarvos::test {

class ParticleFixture : public ::testing::Test {
protected:
    using ParticleSystem = quor::tal2::geom::ParticleSystem;
    using ParticleSystemTemplate = quor::tal2::geom::ParticleSystemTemplate;

    ParticleFixture() {
        ParticleSystem::initMemory();
        ParticleSystem::initParticleSystemMemory();
        mTemplate.reset(static_cast<ParticleSystemTemplate*>(static_cast<quor::tal2::geom::IGeometryTemplate*>(
            ParticleSystemTemplate::create(quor::tal2::geom::IID_IGeometryTemplate, nullptr))));
    }
    // The template is released by hand because members are destroyed only after this body, when
    // the pools are already closed.
    ~ParticleFixture() override {
        mTemplate.reset();
        ParticleSystem::closeMemory();
        ParticleSystem::closeParticleSystemMemory();
    }

    quor::tal2::SmartPtr<ParticleSystem> makeSystem() {
        // createGeometry() returns null when the template cannot load its texture, and the result
        // is then an empty pointer.
        return quor::tal2::SmartPtr<ParticleSystem>(static_cast<ParticleSystem*>(mTemplate->createGeometry()));
    }

    quor::tal2::SmartPtr<FakeRenderer> mRenderer{new FakeRenderer()};
    ScopedSlot<quor::tal2::rend::IRenderer*> mRendererSlot{quor::tal2::rend::renderer, mRenderer.get()};
    quor::tal2::SmartPtr<FakePhysicsSystem> mPhysics{new FakePhysicsSystem()};
    ScopedSlot<quor::tal2::world::IPhysicsSystem*> mPhysicsSlot{quor::tal2::world::basicPhysicsSystem, mPhysics.get()};
    quor::tal2::SmartPtr<ParticleSystemTemplate> mTemplate;
};

}  // namespace tarvos::test
