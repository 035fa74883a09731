// Sprite particle objects: they follow their system, sleep while it is empty, and once asked to remove
// themselves go with their last particle, letting go of the system exactly once however they end.
#include "tests/fx/effects/SpriteParticleFixture.h"

#include "geom/api/IGeometry.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::tal2::SmartPtr;
using quor::tal2::geom::ParticleSystem;

class SpriteParticleTest : public SpriteParticleFixture {
protected:
    SpriteParticleTest() {
        // Particles that live one second and stay where they are put.
        run("ObjectTemplate.timeToLive CRD_NONE/1/0/0");
        run("ObjectTemplate.gravityModifier CRD_NONE/0/0/0");
    }

    SpriteParticleNew* makeObject() {
        IObject* object = mTemplate->createObject();
        if (object)
            object->init();
        return static_cast<SpriteParticleNew*>(object);
    }
    // Emits as an emitter does: wakes the object first.
    void emit(SpriteParticleNew* object, const Vec3& position) {
        object->updateFlags(0x3802, 0);
        object->addParticle(position, Vec3(), 0.0f);
        ++mRenderer->frame;
    }
    bool destroyed(IObject* object) {
        for (const ManagerCall& call : manager().calls)
            if (call.operation == std::string("destroyObject") && call.object == object)
                return true;
        return false;
    }
    // The references on the system besides the one the caller holds.
    static int othersHolding(ParticleSystem* system) {
        system->addRef();
        return system->release() - 1;
    }
};

TEST_F(SpriteParticleTest, FollowsItsParticlesAndSleepsOneUpdateAfterTheLastDies) {
    SpriteParticleNew* object = makeObject();
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->getParticleSystem(), nullptr);
    EXPECT_EQ(object->queryComponent(quor::tal2::geom::IID_IGeometry, quor::tal2::geom::IID_IGeometry),
        static_cast<quor::tal2::geom::IGeometry*>(object->getParticleSystem()));
    EXPECT_EQ(object->getBoundingRadius(), 1.0f);
    object->handleUpdate(0.1f, 0);  // no particles yet: the radius stays
    EXPECT_EQ(object->getBoundingRadius(), 1.0f);
    EXPECT_EQ(object->getFlags() & 0x1802u, 0u);

    emit(object, Vec3(10, 0, 0));
    emit(object, Vec3(14, 0, 0));
    object->handleUpdate(0.5f, 0);
    EXPECT_EQ(object->getBoundingRadius(), object->getParticleSystem()->getRadius());
    EXPECT_NE(object->getBoundingRadius(), 1.0f);
    EXPECT_EQ(object->getAbsolutePosition().x, 12.0f);
    EXPECT_EQ(object->getFlags() & 0x1802u, 0x1802u);

    object->handleUpdate(1.0f, 0);  // the last particles die in this update: it stays awake
    EXPECT_EQ(object->getParticleSystem()->getNumParticlesInParticleSystem(), 0u);
    EXPECT_EQ(object->getFlags() & 0x1802u, 0x1802u);
    object->handleUpdate(0.1f, 0);
    EXPECT_EQ(object->getFlags() & 0x1802u, 0u);
    EXPECT_EQ(object->getAbsolutePosition().x, 12.0f);  // keeps its last place
    EXPECT_FALSE(destroyed(object));
}

TEST_F(SpriteParticleTest, ARemovalWaitsForTheLastParticleAndReleasesTheSystemOnce) {
    struct Case {
        const char* name;
        bool asleep;  // the removal finds the object asleep, its particles gone
    };
    for (const Case c : {Case{"with particles left", false}, Case{"asleep", true}}) {
        SCOPED_TRACE(c.name);
        SpriteParticleNew* object = makeObject();
        SmartPtr<ParticleSystem> system(quor::tal2::addRefed(object->getParticleSystem()));
        emit(object, Vec3());
        object->handleUpdate(0.5f, 0);
        if (c.asleep) {
            object->handleUpdate(1.0f, 0);
            object->handleUpdate(0.1f, 0);
            ASSERT_EQ(object->getFlags() & 0x1000u, 0u);
        }
        object->removeParticleSystem();
        object->updateFlags(0x1000, 0);
        if (!c.asleep) {
            object->handleUpdate(0.1f, 0);  // a particle left: nothing visible changes
            EXPECT_FALSE(destroyed(object));
            EXPECT_NE(object->getParticleSystem(), nullptr);
            object->handleUpdate(1.0f, 0);  // the last one dies
        } else {
            object->handleUpdate(0.1f, 0);
            EXPECT_EQ(object->getFlags() & 0x1802u, 0u);
        }
        EXPECT_TRUE(destroyed(object));
        EXPECT_EQ(object->getParticleSystem(), nullptr);
        object->addParticle(Vec3(), Vec3(), 0.0f);  // ignored
        object->handleUpdate(0.1f, 0);
        EXPECT_EQ(othersHolding(system.get()), 1);  // the component's
        manager().deleteAllRegisteredObjects();
        EXPECT_EQ(othersHolding(system.get()), 0);
        EXPECT_EQ(system->getNumParticlesInParticleSystem(), 0u);
    }
}

TEST_F(SpriteParticleTest, OneDestroyedWithoutARemovalLeavesNoSystemAlive) {
    SpriteParticleNew* object = makeObject();
    SmartPtr<ParticleSystem> system(quor::tal2::addRefed(object->getParticleSystem()));
    emit(object, Vec3());
    object->handleUpdate(0.5f, 0);
    manager().deleteAllRegisteredObjects();  // as at world unload
    EXPECT_EQ(othersHolding(system.get()), 0);
}

TEST_F(SpriteParticleTest, ObjectsComeFromTheirPool) {
    IMemoryPool* pool = SpriteParticleNew::mMemoryPool;
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(SpriteParticleNew::initMemory(), pool);  // made once
}

}  // namespace
}  // namespace tarvos::test
