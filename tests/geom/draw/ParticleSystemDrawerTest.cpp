// Particle systems drawn: the particles behind the eye or nearly transparent skipped, colours clamped, the
// distance factor, rotation and animation advancing once per update, frames per row, and no division by zero.
#include "geom/draw/ParticleSystemDrawer.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/geom/particle/ParticleFixture.h"

#include <cmath>

namespace quor::tal2::geom {
namespace {

using tarvos::test::ScopedSlot;

// Updates and draws small particle systems through a real drawer and reads back the sprites that
// the fixture's recording renderer received. A test sets the template's parameters first, then
// makes a system, adds particles, and draws with a view at the origin looking along +z. Updating
// moves time on, while drawing only turns the present state into sprites, so a system can be drawn
// twice or before its first update. The recorded sprites pile up until a test clears them.
class ParticleSystemDrawerTest : public tarvos::test::ParticleFixture {
protected:
    ParticleSystemDrawer mDrawer;
    // Declared after the drawer whose address it takes, so it is also destroyed before that
    // drawer.
    ScopedSlot<IParticleSystemDrawer*> mDrawerSlot{particleSystemDrawer, &mDrawer};
};

TEST_F(ParticleSystemDrawerTest, DrawingSkipsParticlesBehindTheEyeOrNearlyTransparentAndClampsColours) {
    tarvos::test::FakeRenderView view;
    view.look(Vec3(0, 0, 0), Vec3(0, 0, 1));
    // Without gravity and with a zero velocity the particle stays 10 in front of the eye, which
    // the depth and the distance factor below rely on.
    mTemplate->mGravityModifier.mParam1 = 0;
    mTemplate->mColorRGBAOverTime = OverTimeVec4Distribution(Vec4(300, 128, 16, 200));
    SmartPtr<ParticleSystem> system = makeSystem();
    system->addParticle(Vec3(0, 0, 10), Vec3(), 0);   // in front
    system->addParticle(Vec3(0, 0, -10), Vec3(), 0);  // behind
    mRenderer->frame = 1;
    system->update(0.1f);
    system->draw(&view, nullptr);
    ASSERT_EQ(mRenderer->sprites.size(), 1u);
    const rend::SpriteInfo& sprite = mRenderer->sprites[0];
    EXPECT_NEAR(sprite.mDepth, 10.0f, 1e-5f);
    // From the high byte down: 300 clamped to 0xFF, 128 = 0x80, 16 = 0x10, and the alpha of 200 =
    // 0xC8 in the lowest byte.
    EXPECT_EQ(sprite.mColor, 0xFF8010C8u);  // red clamped to 255
    EXPECT_EQ(sprite.mState, mTemplate->getSpriteState());
    EXPECT_EQ(mRenderer->spriteViewDistance, view.viewDistance);
    // 10 away: 100 / 250000; reset after the particles.
    EXPECT_EQ(mRenderer->distanceFactors, (std::vector<float>{100.0f / 250000.0f, -1.0f}));

    mRenderer->sprites.clear();
    // An alpha of 8 out of 255 is low enough to skip the particle. No update comes between, so the
    // draw must take the colour from the template as it now stands.
    mTemplate->mColorRGBAOverTime = OverTimeVec4Distribution(Vec4(255, 255, 255, 8));
    system->draw(&view, nullptr);
    EXPECT_TRUE(mRenderer->sprites.empty());
}

// One update of half a second, then two draws: both sprites must carry the same values, or drawing
// would be moving time on. 90 degrees a second gives 45 degrees, about 0.785 in radians; 8 frames
// a second gives 4 of 16 frames, a position of 0.25.
TEST_F(ParticleSystemDrawerTest, RotationAndAnimationAdvanceOncePerUpdate) {
    tarvos::test::FakeRenderView view;
    view.look(Vec3(0, 0, 0), Vec3(0, 0, 1));
    mTemplate->mGravityModifier.mParam1 = 0;
    // Rotation and frame start at zero, so the expected values come from the speeds alone.
    mTemplate->mInitRotation.mParam1 = 0;
    mTemplate->mRotationSpeed.mParam1 = 90;
    mTemplate->mInitAnimationFrame.mParam1 = 0;
    mTemplate->mAnimationSpeed.mParam1 = 8;
    mTemplate->setNumAnimationFrames(16);
    SmartPtr<ParticleSystem> system = makeSystem();
    system->addParticle(Vec3(0, 0, 10), Vec3(), 0);
    mRenderer->frame = 1;
    system->update(0.5f);
    system->draw(&view, nullptr);
    system->draw(&view, nullptr);
    ASSERT_EQ(mRenderer->sprites.size(), 2u);
    for (const rend::SpriteInfo& sprite : mRenderer->sprites) {
        EXPECT_NEAR(sprite.mRotation, 0.01745329f * 90 * 0.5f, 1e-6f);
        EXPECT_NEAR(sprite.mAnimationPosition, 8 * 0.5f / 16, 1e-6f);
        EXPECT_EQ(sprite.mFramesPerRow, 4u);
        EXPECT_EQ(sprite.mFrameStep, 0.25f);
    }
}

// The square root of the frame count, one more when it does not divide the count.
TEST_F(ParticleSystemDrawerTest, FramesPerRowFollowTheFrameCount) {
    // The root is cut to a whole number and then tried as a divisor: 8 gives 2, which divides 8,
    // so 2 stays; 5 and 7 also give 2, which leaves a remainder, so they take 3.
    struct Case {
        int frames;
        unsigned int perRow;
    };
    const Case cases[] = {{16, 4}, {8, 2}, {5, 3}, {7, 3}, {1, 1}};
    tarvos::test::FakeRenderView view;
    view.look(Vec3(0, 0, 0), Vec3(0, 0, 1));
    for (const Case& c : cases) {
        mTemplate->setNumAnimationFrames(c.frames);
        SmartPtr<ParticleSystem> system = makeSystem();
        system->addParticle(Vec3(0, 0, 10), Vec3(), 0);
        // The renderer is shared by the cases, and the count below expects this draw's sprite
        // alone.
        mRenderer->sprites.clear();
        system->draw(&view, nullptr);
        ASSERT_EQ(mRenderer->sprites.size(), 1u);
        EXPECT_EQ(mRenderer->sprites[0].mFramesPerRow, c.perRow) << c.frames << " frames";
    }
}

TEST_F(ParticleSystemDrawerTest, NoFramesAndNoLifeDrawWithoutDividingByZero) {
    tarvos::test::FakeRenderView view;
    view.look(Vec3(0, 0, 0), Vec3(0, 0, 1));
    mTemplate->mInitAnimationFrame.mParam1 = 0;
    // A count above zero has to come first, as it is what switches the animation on; going
    // straight to 0 would not reach the division by the frame count.
    mTemplate->setNumAnimationFrames(4);
    mTemplate->setNumAnimationFrames(0);  // the animation flags stay on
    mTemplate->mTimeToLive.mParam1 = 0;
    SmartPtr<ParticleSystem> system = makeSystem();
    system->addParticle(Vec3(0, 0, 10), Vec3(), 0);  // a life of no length, drawn before it is updated
    system->draw(&view, nullptr);
    ASSERT_EQ(mRenderer->sprites.size(), 1u);
    // Both the position in the animation and the frames per row fall back to 0 when there are no
    // frames.
    EXPECT_EQ(mRenderer->sprites[0].mAnimationPosition, 0.0f);
    EXPECT_EQ(mRenderer->sprites[0].mFramesPerRow, 0u);
    EXPECT_EQ(mRenderer->sprites[0].mColor, 0xFFFFFFFFu);  // the curve's end
}

}  // namespace
}  // namespace quor::tal2::geom
