// Particles in both programs: what they draw from their template, their physics node, their pool, and the
// server's particles that live one update.
#include "tests/fx/effects/ParticleTest.h"

#include "core/MemoryPool.h"
#include "geom/api/IGeometry.h"
#include "tests/support/DebugCapture.h"

#include <algorithm>

namespace tarvos::test {

// Sets up the spark template that the cases below change by command before they make particles
// from it. The helpers create a particle, reach its physics node and search the object manager's
// recorded calls for its destruction. The cases then compare node values, node manager calls and
// the generator's state with what the template's settings should give.
ParticleTest::ParticleTest() {
    mSavedRand = Rand;
    run("ObjectTemplate.create Particle spark");
    mTemplate = static_cast<ParticleTemplate*>(templates().getTemplate("spark"));
}

ParticleTest::~ParticleTest() {
    // Runs before the base fixture is torn down, so the particles go while its managers still
    // exist.
    manager().deleteAllRegisteredObjects();
    Rand = mSavedRand;
}

// Returns null when createObject fails, and calls init only on a real object.
Particle* ParticleTest::makeParticle() {
    IObject* object = mTemplate->createObject();
    if (object)
        object->init();
    return static_cast<Particle*>(object);
}

IPhysicsNode* ParticleTest::nodeOf(Particle* particle) {
    return static_cast<IPhysicsNode*>(particle->queryComponent(IID_IPhysicsNode, IID_IPhysicsNode));
}

bool ParticleTest::destroyed(Particle* particle) {
    for (const ManagerCall& call : manager().calls)
        if (call.operation == std::string("destroyObject") && call.object == particle)
            return true;
    return false;
}

namespace {

TEST_F(ParticleTest, DrawsItsFourValuesInOrderTheSignFirst) {
    run("ObjectTemplate.timeToLive CRD_UNIFORM/1/2/1");
    run("ObjectTemplate.size CRD_UNIFORM/3/4/1");
    run("ObjectTemplate.gravityModifier CRD_UNIFORM/5/6/1");
    run("ObjectTemplate.drag CRD_UNIFORM/7/8/1");
    Rand.setSeed(12345);
    Random expected;
    expected.setSeed(12345);
    // Repeats the expected draws on a second generator with the same seed: first the sign, then
    // the value. For the range 1 to 2, a sign draw of 0.3 and a value of 1.4 give -1.4. Separate
    // statements keep the two draws in that order.
    auto signed_ = [&](float a, float b) {
        const float sign = expected.getUniform();
        const float value = expected.getUniform(a, b);
        return sign > 0.5f ? value : -value;
    };
    const float timeToLive = signed_(1, 2);
    // The size and gravity results are not compared, but they must be drawn here or the drag would
    // come from the wrong place in the sequence.
    signed_(3, 4);
    signed_(5, 6);
    const float drag = signed_(7, 8);
    Particle* particle = makeParticle();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getTimeToLive(), timeToLive);
    ASSERT_NE(nodeOf(particle), nullptr);
    EXPECT_EQ(nodeOf(particle)->getDrag(), drag);
    // Equal states show that the particle drew nothing beyond these four values.
    EXPECT_EQ(Rand.getState(), expected.getState());
    EXPECT_EQ(particle->getFlags() & (OFHasUpdate | OFIsDynamic | OFHasCollision), OFHasUpdate | OFIsDynamic);
}

TEST_F(ParticleTest, ItsNodeIsIntegratedAndItsCurvesSetTheNodesDrag) {
    run("ObjectTemplate.drag CRD_NONE/2/0/0");
    run("ObjectTemplate.dragOverTime 0/5|100/7");
    const int alive = Particle::mNoParticlesDebug;
    Particle* particle = makeParticle();
    IPhysicsNode* node = nodeOf(particle);
    using Calls = std::vector<std::pair<std::string, IPhysicsNode*>>;
    EXPECT_EQ(nodeManager.calls, (Calls{{"add", node}}));
    EXPECT_EQ(Particle::mNoParticlesDebug, alive + 1);
    EXPECT_EQ(node->getDrag(), 2.0f);
    particle->handleUpdate(1.0f, 0);
    // The drawn drag of 2 is multiplied by the curve's starting value 5; the curve's end value 7
    // would give 14.
    EXPECT_EQ(node->getDrag(), 10.0f);
    manager().deleteAllRegisteredObjects();
    EXPECT_EQ(Particle::mNoParticlesDebug, alive);
    // The node is gone by now, so its pointer is only compared and must not be followed.
    EXPECT_EQ(nodeManager.calls, (Calls{{"add", node}, {"remove", node}}));
}

TEST_F(ParticleTest, WithoutANodeManagerItLivesUnregistered) {
    ScopedSlot<IPhysicsNodeManager*> none(physicsNodeManager, nullptr);
    DebugCapture capture;
    Particle* particle = makeParticle();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"No physicsNodeManager allocated."}));
    EXPECT_NE(nodeOf(particle), nullptr);
    // The slot is still null here, so the particle is also deleted without a node manager.
    manager().deleteAllRegisteredObjects();
}

TEST_F(ParticleTest, FiveThousandParticlesChainASecondBlockArray) {
    std::vector<Particle*> particles;
    // These particles are made without init, and the test deletes them itself.
    for (int i = 0; i < 5000; ++i)
        particles.push_back(static_cast<Particle*>(mTemplate->createObject()));
    EXPECT_EQ(std::count(particles.begin(), particles.end(), nullptr), 0);
    for (Particle* particle : particles)
        delete particle;
}

TEST_F(ParticleTest, AServersParticleLivesOneUpdate) {
    if (!kServerBuild)
        GTEST_SKIP() << "the game's particles live their time";
    Particle* particle = makeParticle();
    EXPECT_EQ(particle->queryComponent(geom::IID_IGeometry, geom::IID_IGeometry), nullptr);
    particle->handleUpdate(0.01f, 0);
    EXPECT_TRUE(destroyed(particle));
}

}  // namespace
}  // namespace tarvos::test
