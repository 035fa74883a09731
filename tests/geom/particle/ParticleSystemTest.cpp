// Particle systems: emitting, ageing and moving particles under gravity, wind and drag, the box around
// them, nothing drawn without the drawing, and the template's texture animation and lifetime.
#include "tests/fakes/FakeRenderView.h"
#include "tests/geom/particle/ParticleFixture.h"
#include "world/api/IPhysicsSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quor::tal2::geom {
namespace {

using tarvos::test::ScopedSlot;

using ParticleSystemTest = tarvos::test::ParticleFixture;

// The expected velocity change is (gravity * modifier + drag * (wind - velocity)) * dt. In the
// last case that is (-4.91 - 4) * 0.5 = -4.455.
TEST_F(ParticleSystemTest, OneStepMovesAParticleUnderGravityWindAndDrag) {
    struct Case {
        const char* name;
        float gravityModifier, drag;
        Vec3 wind, velocity;
        Vec3 expectedVelocity;
    };
    const float dt = 0.5f;
    const Case cases[] = {
        {"gravity alone", 1, 0, Vec3(), Vec3(), Vec3(0, -9.82f * dt, 0)},
        {"drag towards the wind", 0, 1, Vec3(1, 0, 0), Vec3(), Vec3(dt, 0, 0)},
        {"drag against the velocity", 0, 1, Vec3(), Vec3(0, 0, 4), Vec3(0, 0, 4 - 4 * dt)},
        {"half gravity and drag upwards", 0.5f, 2, Vec3(), Vec3(0, 2, 0), Vec3(0, 2 + (-4.91f - 4) * dt, 0)},
    };
    for (const Case& c : cases) {
        // The template is shared by all cases, so each one sets gravity, drag and wind anew before
        // making its system.
        mTemplate->mGravityModifier.mParam1 = c.gravityModifier;
        mTemplate->mDrag.mParam1 = c.drag;
        mPhysics->wind = c.wind;
        SmartPtr<ParticleSystem> system = makeSystem();
        mRenderer->frame = 1;
        system->addParticle(Vec3(1, 2, 3), c.velocity, 0);
        mRenderer->frame = 2;  // a later frame: the particle ages
        system->update(dt);
        const Vec3 change = c.expectedVelocity - c.velocity;
        // The particle moves by the mean of its old and new velocity, not by either alone. In the
        // last case that is 2 - 2.2275 = -0.2275, so after half a second y goes from 2 to 1.88625.
        const Vec3 expectedPosition = Vec3(1, 2, 3) + (c.velocity + change * 0.5f) * dt;
        // A single particle: the system sits on it.
        const Vec3 position = system->getAbsoluteTransformation().at(3);
        EXPECT_NEAR(position.x, expectedPosition.x, 1e-5f) << c.name;
        EXPECT_NEAR(position.y, expectedPosition.y, 1e-5f) << c.name;
        EXPECT_NEAR(position.z, expectedPosition.z, 1e-5f) << c.name;
    }
}

// The 4 seconds of the emission frame do not count. After that the age is 9, then 9.5, then 10,
// and a particle whose age equals its time to live is already gone.
TEST_F(ParticleSystemTest, ParticlesLiveTheirTimeFromTheFirstFrameAfterTheirEmission) {
    SmartPtr<ParticleSystem> system = makeSystem();
    mRenderer->frame = 7;
    system->addParticle(Vec3(), Vec3(), 0);  // time to live 10
    // Read after the particle is added, so its death must bring the count to one less than this.
    const unsigned int before = ParticleSystem::getNumParticles();
    struct Step {
        unsigned int frame;
        float dt;
        unsigned int alive;
    };
    const Step steps[] = {
        {7, 4.0f, 1},  // the frame it was emitted in: its life moves on with the clock
        {8, 9.0f, 1},  // 9 of its 10 seconds
        {9, 0.5f, 1},
        {10, 0.5f, 0},  // exactly at its death
    };
    for (const Step& step : steps) {
        // The frame has to move on before update(), since a step in the emission frame does not
        // age the particle.
        mRenderer->frame = step.frame;
        system->update(step.dt);
        EXPECT_EQ(system->getNumParticlesInParticleSystem(), step.alive) << "frame " << step.frame;
    }
    EXPECT_EQ(ParticleSystem::getNumParticles(), before - 1);
}

TEST_F(ParticleSystemTest, TheBoxFitsTheParticlesAndStaysWhenTheLastOneGoes) {
    // Without gravity the particles stay where they were added, so the box follows from the
    // positions and the size alone.
    mTemplate->mGravityModifier.mParam1 = 0;
    mTemplate->mSize.mParam1 = 2;
    mTemplate->mTimeToLive.mParam1 = 1;
    SmartPtr<ParticleSystem> system = makeSystem();
    mRenderer->frame = 1;
    system->addParticle(Vec3(0, 0, 0), Vec3(), 0);
    system->addParticle(Vec3(10, 4, 0), Vec3(), 0);
    mRenderer->frame = 2;
    system->update(0.5f);
    // The positions widened by half the largest sprite (2 high, 2 wide) on each side.
    EXPECT_EQ(system->getAbsoluteTransformation().at(3), Vec3(5, 2, 0));
    // The box is relative to the system's position. In the world it runs from (-1, -1, -1) to (11,
    // 5, 1); taking away the centre (5, 2, 0) gives these corners. The radius is the distance from
    // the centre to a corner.
    EXPECT_EQ(system->getBoundingBox().mMin, Vec3(-6, -3, -1));
    EXPECT_EQ(system->getBoundingBox().mMax, Vec3(6, 3, 1));
    EXPECT_NEAR(system->getRadius(), std::sqrt(36.0f + 9.0f + 1.0f), 1e-5f);

    // The second half second brings the age to 1, the time to live. With no particles left to
    // measure, the system keeps its last position and radius.
    system->update(0.5f);  // both expire
    EXPECT_EQ(system->getNumParticlesInParticleSystem(), 0u);
    EXPECT_EQ(system->getAbsoluteTransformation().at(3), Vec3(5, 2, 0));
    EXPECT_NEAR(system->getRadius(), std::sqrt(46.0f), 1e-5f);
}

// Without the drawing (the server has none) a system hands the renderer nothing.
TEST_F(ParticleSystemTest, WithoutADrawerNothingIsDrawn) {
    tarvos::test::FakeRenderView view;
    // The view looks along z and the particle lies ahead of it at z = 10, so an empty sprite list
    // cannot come from the particle being out of sight.
    view.look(Vec3(0, 0, 0), Vec3(0, 0, 1));
    SmartPtr<ParticleSystem> system = makeSystem();
    system->addParticle(Vec3(0, 0, 10), Vec3(), 0);
    system->draw(&view, nullptr);
    EXPECT_TRUE(mRenderer->sprites.empty());
}

TEST_F(ParticleSystemTest, ClearAndReleaseGiveTheParticlesBack) {
    SmartPtr<ParticleSystem> system = makeSystem();
    // The count covers the particles of all systems, so the test compares with the number at its
    // start.
    const unsigned int before = ParticleSystem::getNumParticles();
    for (int i = 0; i < 3; ++i)
        system->addParticle(Vec3(), Vec3(), 0);
    EXPECT_EQ(ParticleSystem::getNumParticles(), before + 3);
    system->clear();
    EXPECT_EQ(ParticleSystem::getNumParticles(), before);
    system->addParticle(Vec3(), Vec3(), 0);
    // Drops the only reference while one particle is still alive, so the system's destruction has
    // to give that particle back.
    system.reset();
    EXPECT_EQ(ParticleSystem::getNumParticles(), before);
}

// A system holds its template: releasing the template first leaves the system working on it.
TEST_F(ParticleSystemTest, ASystemKeepsItsTemplateAlive) {
    SmartPtr<ParticleSystem> system = makeSystem();
    // The system now holds the only reference to the template, and addParticle() and update()
    // below still need its parameters.
    mTemplate.reset();
    system->addParticle(Vec3(), Vec3(), 0);
    mRenderer->frame = 1;
    // One second is well within the default time to live of 10, so the particle must still be
    // there.
    system->update(1.0f);
    EXPECT_EQ(system->getNumParticlesInParticleSystem(), 1u);
    EXPECT_NE(system->getTemplate(), nullptr);
    EXPECT_EQ(system->getTemplate()->getClassID(), CID_ParticleSystemTemplate);
}

TEST_F(ParticleSystemTest, TheTextureDecidesTheAnimation) {
    SmartPtr<tarvos::test::FakeTextureManager> textures(new tarvos::test::FakeTextureManager());
    ScopedSlot<rend::ITextureManager*> slot(rend::textureManager, textures.get());
    // The manager is asked for the name with "texture/" in front. The depth of 16 becomes the
    // number of animation frames, with no frame grid needed.
    textures->volumes["texture/smoke3d"] = SmartPtr<tarvos::test::FakeTexture3D>(new tarvos::test::FakeTexture3D(16));

    mTemplate->setTexture("smoke3d");
    // The skip setting is changed just around the load: 0 before it, and afterwards 4294967295,
    // which is -1 as an unsigned number.
    EXPECT_EQ(textures->calls, (std::vector<std::string>{"setSkipMipmapsTemp 0", "load texture/smoke3d",
                                   "setSkipMipmapsTemp 4294967295"}));
    EXPECT_EQ(mTemplate->getTexture(), "smoke3d");
    EXPECT_TRUE(mTemplate->isAnimated());
    EXPECT_FALSE(mTemplate->hasFrameGrid());
    EXPECT_EQ(mTemplate->getNumAnimationFrames(), 16);
    EXPECT_NE(mTemplate->getSpriteState()->mTexture, nullptr);

    // After a failed load the name and the texture no longer agree: the name still says "smoke3d",
    // but the sprite state has lost its texture.
    textures->refuseLoads = true;
    mTemplate->setTexture("missing");
    EXPECT_EQ(mTemplate->getTexture(), "smoke3d");  // the old name stays
    EXPECT_EQ(mTemplate->getSpriteState()->mTexture, nullptr);
}

TEST_F(ParticleSystemTest, ATextureThatDoesNotLoadMakesNoSystem) {
    SmartPtr<tarvos::test::FakeTextureManager> textures(new tarvos::test::FakeTextureManager());
    ScopedSlot<rend::ITextureManager*> slot(rend::textureManager, textures.get());
    mTemplate->setTexture("fire");
    mTemplate->setNumAnimationFrames(0);
    // Makes the next createGeometry() build the template again and so load the texture again;
    // otherwise the earlier successful load would hide the refusal.
    mTemplate->unbuild();
    textures->refuseLoads = true;
    EXPECT_EQ(mTemplate->createGeometry(), nullptr);
    // A failed build is not remembered: once loading works, the same template makes a system
    // without being set up again.
    textures->refuseLoads = false;
    SmartPtr<ParticleSystem> system = makeSystem();
    EXPECT_NE(system, nullptr);
    EXPECT_FALSE(mTemplate->isAnimated());
}

TEST_F(ParticleSystemTest, BlendModesAndUVRotationGoToTheSpriteState) {
    mTemplate->setSrcBlendMode(rend::BMOne);
    mTemplate->setDestBlendMode(rend::BMOne);
    mTemplate->setUseUVRotation(true);
    // Held by reference across the later setter call, so the last check also shows that the setter
    // changes this same state object.
    const rend::SpriteStateData& state = *mTemplate->getSpriteState();
    EXPECT_EQ(state.mShaderKind, 2);
    EXPECT_EQ(state.mSrcBlend, rend::BMOne);
    EXPECT_EQ(state.mDestBlend, rend::BMOne);
    EXPECT_EQ(state.mUVRotationMode, 2);
    // No system has been made here, yet the template is already built after its sprite state was
    // asked for.
    EXPECT_TRUE(mTemplate->isBuilt());
    mTemplate->setUseUVRotation(false);
    EXPECT_EQ(state.mUVRotationMode, 0);
}

}  // namespace
}  // namespace quor::tal2::geom
