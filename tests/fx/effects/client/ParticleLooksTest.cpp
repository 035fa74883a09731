// The game's particles: their mesh, scaled and faded by their curves, and the frame rule by which every
// particle is drawn at least once.
#include "tests/fakes/FakeRenderer.h"
#include "tests/fx/effects/ParticleTest.h"

#include "geom/api/IGeometry.h"
#include "rend/api/IRenderer.h"

namespace tarvos::test {
namespace {

// Steps mesh particles by hand over a fake mesh source and a fake renderer, then reads back what
// reached the mesh or node and whether the particle was destroyed. The constructor names the mesh
// before a test makes its first particle, and meshes are looked up by the order the particles were
// made. Age moves only with handleUpdate and the frame only with ++renderer.frame, so a test can
// move one and hold the other.
class ParticleLooksTest : public ParticleTest {
protected:
    ParticleLooksTest() {
        meshes.names.insert("MRMMesh:spark");
        run("ObjectTemplate.mesh spark");
    }

    FakeParticleMeshes meshes;
    FakeRenderer renderer;

private:
    ScopedSlot<geom::IGeometryTemplateManager*> mMeshSlot{geom::geometryTemplateManager, &meshes};
    ScopedSlot<rend::IRenderer*> mRendererSlot{rend::renderer, &renderer};
};

TEST_F(ParticleLooksTest, ASizeModifierScalesThePositiveAxesOnly) {
    run("ObjectTemplate.size CRD_NONE/2/0/0");
    run("ObjectTemplate.sizeOverTime 0/3|100/3");
    Particle* still = makeParticle();
    still->handleUpdate(0.1f, 0);
    EXPECT_TRUE(meshes.mesh(0).scales().empty());
    run("ObjectTemplate.sizeModifier 2/0/-1");
    Particle* scaled = makeParticle();
    scaled->handleUpdate(0.1f, 0);
    // Size 2 times the curve's 3 is 6, doubled on x to 12; the axes with 0 and -1 keep a scale of
    // 1.
    EXPECT_EQ(meshes.mesh(1).scales(), (std::vector<Vec3>{Vec3(12, 1, 1)}));
}

struct AlphaCase {
    const char* curve;
    std::vector<int> alphas;  // after one update at the start of the life
};

TEST_F(ParticleLooksTest, TheAlphaCurveFadesTheMeshOnlyWithAKeyAtTheStart) {
    // An empty list means no alpha was set at all: the curve has no key at 0, or starts at 1 or
    // above. Otherwise the start value, held at 0 or more, is multiplied by 255 and truncated, so
    // 0.5 gives 127.
    const AlphaCase cases[] = {
        {"50/0|100/0", {}},
        {"0/1|100/0", {}},
        {"0/1.2", {}},
        {"0/0.999", {254}},
        {"0/-0.5", {0}},
        {"0/0.5|100/0", {127}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        run(std::string("ObjectTemplate.alphaOverTime ") + cases[i].curve);
        makeParticle()->handleUpdate(0.1f, 0);
        EXPECT_EQ(meshes.mesh(i).mesh.alphas, cases[i].alphas) << cases[i].curve;
    }
}

TEST_F(ParticleLooksTest, AParticleDueInItsCreationFrameLivesToALaterFrame) {
    run("ObjectTemplate.timeToLive CRD_NONE/0.5/0/0");
    Particle* particle = makeParticle();
    particle->handleUpdate(1.0f, 0);
    EXPECT_FALSE(destroyed(particle));
    ++renderer.frame;
    particle->handleUpdate(1.0f, 0);
    EXPECT_TRUE(destroyed(particle));
}

TEST_F(ParticleLooksTest, ALifeOfTenAtQuarterSecondsEndsAtTheFortiethUpdate) {
    Particle* particle = makeParticle();
    // Within the creation frame the particle would not end and the loop would run to its cap of
    // 100.
    ++renderer.frame;
    int updates = 0;
    while (!destroyed(particle) && updates < 100) {
        particle->handleUpdate(0.25f, 0);
        ++updates;
    }
    EXPECT_EQ(updates, 40);
}

TEST_F(ParticleLooksTest, ALifeOfZeroReadsTheStartThenTheEnd) {
    run("ObjectTemplate.timeToLive CRD_NONE/0/0/0");
    run("ObjectTemplate.drag CRD_NONE/1/0/0");
    run("ObjectTemplate.dragOverTime 0/5|100/7");
    Particle* particle = makeParticle();
    // The frame stays put, so the particle is still there for both readings.
    particle->handleUpdate(0.1f, 0);
    EXPECT_EQ(nodeOf(particle)->getDrag(), 5.0f);
    particle->handleUpdate(0.1f, 0);
    EXPECT_EQ(nodeOf(particle)->getDrag(), 7.0f);
}

}  // namespace
}  // namespace tarvos::test
