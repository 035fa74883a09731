// A sprite particle object's particles drawn: the template's colour curve reaches the renderer's sprite
// as the bytes red, green, blue, alpha, and with a static colour at the carrier's damage.
#include "tests/fx/effects/SpriteParticleFixture.h"

#include "fx/effects/Emitter.h"
#include "fx/effects/EmitterSpawn.h"
#include "fx/effects/EmitterTemplate.h"
#include "geom/draw/ParticleSystemDrawer.h"
#include "tests/fakes/FakeRenderView.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

// Takes a sprite particle from its template's colour curve through an update and a draw to the
// colour the fake renderer records. One test adds the particle to the object directly, the other
// has an emitter on a damaged carrier spawn it. The drawer sits in its slot for the whole test,
// and the view looks from the origin along z, so a sprite has to lie ahead of it to be seen.
class SpriteParticleDrawTest : public SpriteParticleFixture {
protected:
    // The one sprite of the object, drawn.
    unsigned int drawnColour(SpriteParticleNew* object) {
        // Moves past the frame the particle was made in before updating and drawing it.
        ++mRenderer->frame;
        object->handleUpdate(0.1f, 0);
        FakeRenderView view;
        view.look(Vec3(0, 0, 0), Vec3(0, 0, 1));
        mRenderer->sprites.clear();
        object->getParticleSystem()->draw(&view, nullptr);
        // 0 stands for no sprite or more than one, so an expected colour must not be 0 itself.
        return mRenderer->sprites.size() == 1 ? mRenderer->sprites[0].mColor : 0u;
    }

    // Declared before its slot, so that it is destroyed after the slot that points to it.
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
    // Red is the highest byte: 255, 128, 64, 200 are FF, 80, 40, C8. Both keys hold the same
    // colour, so the particle's age cannot change the result.
    EXPECT_EQ(mRenderer->sprites[0].mColor, 0xFF8040C8u);
}

TEST_F(SpriteParticleDrawTest, AnEmittedSpriteShowsTheColourOfItsCarriersDamage) {
    run("ObjectTemplate.colorRGBAOverTime 0/0/0/0/255|100/200/0/0/255");
    run("ObjectTemplate.gravityModifier CRD_NONE/0/0/0");
    // With this set the curve is read at the carrier's damage; read at the start of the particle's
    // life it would give black, 0x000000FF.
    systemTemplate().mHasStaticColor = true;
    run("ObjectTemplate.create Emitter flames");
    auto* flames = static_cast<EmitterTemplate*>(templates().getTemplate("flames"));
    flames->emitterSettings().childTemplate = "fire";
    flames->emitterSettings().hasOverDamage = true;
    flames->emitterSettings().relativePositionInDof = fx::EffectDistribution(10.0f);
    PlayerObject* carrier = makeObject();
    hosts.damage[carrier] = 0.75f;
    auto* emitter = static_cast<Emitter*>(Emitter::create(flames));
    emitter->init();
    carrier->addChild(emitter);
    emitter->handleMessage(TemplateMessage{0}, nullptr);
    Mat4 w = Mat4::getIdentity();
    fx::spawnChild(*emitter, w, Vec3(0, 0, 0), Vec3(0, 0, 0), 0.0f, 0.1f);
    ASSERT_NE(emitter->getSpriteParticleObject(), nullptr);
    // 0.75 of the way from 0 to 200 is 150, which is 0x96.
    EXPECT_EQ(drawnColour(emitter->getSpriteParticleObject()), 0x960000FFu);  // red at 75 of 100
}

}  // namespace
}  // namespace tarvos::test
