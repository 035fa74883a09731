// A sprite particle object's particles drawn: the template's colour curve reaches the renderer's sprite
// as the bytes red, green, blue, alpha.
#include "tests/fx/effects/SpriteParticleFixture.h"

#include "geom/draw/ParticleSystemDrawer.h"
#include "tests/fakes/FakeRenderView.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

class SpriteParticleDrawTest : public SpriteParticleFixture {
protected:
    quor::tal2::geom::ParticleSystemDrawer mDrawer;
    ScopedSlot<quor::tal2::geom::IParticleSystemDrawer*> mDrawerSlot{quor::tal2::geom::particleSystemDrawer, &mDrawer};
};

TEST_F(SpriteParticleDrawTest, TheColourCurveReachesTheSpriteAsRedGreenBlueAlpha) {
    run("ObjectTemplate.colorRGBAOverTime 0/255/128/64/200|100/255/128/64/200");
    run("ObjectTemplate.gravityModifier CRD_NONE/0/0/0");
    auto* object = static_cast<SpriteParticleNew*>(mTemplate->createObject());
    ASSERT_NE(object, nullptr);
    object->init();
    object->updateFlags(0x3802, 0);
    object->addParticle(Vec3(0, 0, 10), Vec3(), 0.0f);
    ++mRenderer->frame;
    object->handleUpdate(0.1f, 0);
    FakeRenderView view;
    view.look(Vec3(0, 0, 0), Vec3(0, 0, 1));
    object->getParticleSystem()->draw(&view, nullptr);
    ASSERT_EQ(mRenderer->sprites.size(), 1u);
    EXPECT_EQ(mRenderer->sprites[0].mColor, 0xFF8040C8u);
}

}  // namespace
}  // namespace tarvos::test
