// Lens flare objects in the game: the sprites they take from their template's entries, the database of
// them and its sun, the entries kept alive through a level load, the draw of the sun's sprites (the states
// around them restored, the flare program or, when it is missing, none) and the Object commands.
#include "fx/sky/client/Sky.h"
#include "tests/fx/effects/client/LensFlareFixture.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/support/DebugCapture.h"

#include "geom/api/ITerrain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tarvos::test {
namespace {

class LensFlareTest : public LensFlareFixture {
protected:
    // Two flares and a corona, each with a texture of its own.
    void buildTextured() {
        build(2, 1);
        run("ObjectTemplate.setFlareTexture f0 0");
        run("ObjectTemplate.setFlareTexture f1 1");
        run("ObjectTemplate.setCoronaTexture c0 0");
    }
    bool registered(LensFlare* object) {
        const auto& all = gLensFlareDB.lensFlares();
        return std::find(all.begin(), all.end(), object) != all.end();
    }
};

TEST_F(LensFlareTest, AnObjectTakesTheTemplatesEntriesAsItsSprites) {
    LensFlare* bare = makeLensFlare();
    EXPECT_EQ(bare->getGeometry(), nullptr);
    EXPECT_FALSE(registered(bare));
    EXPECT_EQ(bare->getFlags() & LensFlare::kLensFlareFlag, 0u);

    build(2, 1);
    LensFlare* object = makeLensFlare();
    ASSERT_EQ(object->getTotSprites(), 3);
    ASSERT_NE(object->getGeometry(), nullptr);
    EXPECT_EQ(object->getGeometry()->getVertices().size(), 12u);
    EXPECT_TRUE(registered(object));
    EXPECT_NE(object->getFlags() & LensFlare::kLensFlareFlag, 0u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(object->getFlare(i), mTemplate->getEntry(i));
        EXPECT_EQ(mTemplate->getEntry(i)->mOwner, object);
        EXPECT_EQ(mTemplate->getEntry(i)->mIndex, i);
    }
    // A corona count set after the build reaches no entry.
    run("ObjectTemplate.create LensFlare late");
    build(2, 0);
    run("ObjectTemplate.setCoronaCount 3");
    LensFlare* late = makeLensFlare("", static_cast<LensFlareTemplate*>(templates().getTemplate("late")));
    EXPECT_EQ(late->getTotSprites(), 2);
}

TEST_F(LensFlareTest, TheLastSunRegisteredIsTheSunUntilItGoes) {
    build(1, 0);
    run("ObjectTemplate.setIsSun 1");
    LensFlare* first = makeLensFlare();
    LensFlare* second = makeLensFlare();
    run("ObjectTemplate.setIsSun 0");
    LensFlare* other = makeLensFlare();
    EXPECT_EQ(gLensFlareDB.mSunGeom, second->getGeometry());
    other->immediateDestroy();
    EXPECT_EQ(gLensFlareDB.mSunGeom, second->getGeometry());
    second->immediateDestroy();
    EXPECT_EQ(gLensFlareDB.mSunGeom, nullptr);
    EXPECT_TRUE(registered(first));
    EXPECT_FALSE(registered(second));
}

TEST_F(LensFlareTest, EntriesOutliveALevelLoadUntilTheirObjectsGo) {
    buildTextured();
    run("ObjectTemplate.setIsSun 1");
    LensFlare* object = makeLensFlare();
    templates().deleteAll();
    EXPECT_EQ(object->getFlare(2)->mName, "c0");
    object->getGeometry()->draw(nullptr, nullptr);
    ASSERT_EQ(mRenderer->draws.size(), 3u);
    EXPECT_EQ(mRenderer->draws[2].texture, "texture/c0");
    object->immediateDestroy();
}

TEST_F(LensFlareTest, OnlyTheSunDrawsItsSpritesInOrderInsideItsOwnStates) {
    buildTextured();
    mDevice.SetRenderState(D3DRS_ZWRITEENABLE, 1);
    struct Case {
        const char* name;
        bool sunFlag;
        bool drawn;
    };
    for (const Case c : {Case{"SUN", false, true}, Case{"lamp", true, true}, Case{"lamp", false, false}}) {
        SCOPED_TRACE(c.name);
        run(std::string("ObjectTemplate.setIsSun ") + (c.sunFlag ? "1" : "0"));
        LensFlare* object = makeLensFlare(c.name);
        mRenderer->draws.clear();
        mDevice.clearLog();
        object->getGeometry()->draw(nullptr, nullptr);
        // Each sprite a fan of two triangles from its four corners.
        const std::vector<DrawSeen> expected = {{6, 2, 0x12441, "texture/f0", true},
            {6, 2, 0x12441, "texture/f1", true}, {6, 2, 0x12441, "texture/c0", true}};
        ASSERT_EQ(mRenderer->draws.size(), c.drawn ? 3u : 0u);
        for (std::size_t i = 0; i < mRenderer->draws.size(); ++i) {
            EXPECT_EQ(mRenderer->draws[i].kind, expected[i].kind);
            EXPECT_EQ(mRenderer->draws[i].count, expected[i].count);
            EXPECT_EQ(mRenderer->draws[i].format, expected[i].format);
            EXPECT_EQ(mRenderer->draws[i].texture, expected[i].texture);
            EXPECT_TRUE(mRenderer->draws[i].vertexShader);
        }
        // Additive, alpha-tested, no depth writes.
        for (const char* set : {"SetRenderState ALPHABLENDENABLE 1", "SetRenderState SRCBLEND 5",
                 "SetRenderState DESTBLEND 2", "SetRenderState ALPHATESTENABLE 1", "SetRenderState ZWRITEENABLE 0"})
            EXPECT_FALSE(mDevice.log(set).empty()) << set;
        // Closed again: the device has what it had before.
        EXPECT_EQ(mDevice.renderState(D3DRS_ZWRITEENABLE), 1u);
        EXPECT_EQ(mDevice.renderState(D3DRS_ALPHABLENDENABLE), 0u);
        object->immediateDestroy();
    }
}

TEST_F(LensFlareTest, SwitchedOffNothingDrawsAndNoStateIsTouched) {
    buildTextured();
    run("ObjectTemplate.setIsSun 1");
    LensFlare* object = makeLensFlare();
    EXPECT_EQ(run("lensFlare.enable 0"), "");
    EXPECT_EQ(run("lensFlare.enable"), "0");
    mDevice.clearLog();
    object->getGeometry()->draw(nullptr, nullptr);
    EXPECT_TRUE(mRenderer->draws.empty());
    EXPECT_TRUE(mDevice.log().empty());
    run("LENSFLARE.Enable 1");
    object->getGeometry()->draw(nullptr, nullptr);
    EXPECT_EQ(mRenderer->draws.size(), 3u);
}

TEST_F(LensFlareTest, AMissingFlareProgramIsReportedAndTheSpritesDrawWithoutOne) {
    buildTextured();
    run("ObjectTemplate.setIsSun 1");
    mRenderer->refuseShaders = true;
    DebugCapture capture;
    LensFlare* object = makeLensFlare();
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"Error loading: Shaders/FlareShader vertex shader"}));
    EXPECT_EQ(object->getGeometry()->getVertexShader(), nullptr);
    object->getGeometry()->draw(nullptr, nullptr);
    ASSERT_EQ(mRenderer->draws.size(), 3u);
    EXPECT_FALSE(mRenderer->draws[0].vertexShader);
    mRenderer->refuseShaders = false;
    mRenderer->calls.clear();
    LensFlare* loaded = makeLensFlare();
    EXPECT_EQ(mRenderer->calls, (std::vector<std::string>{"createVertexShader Shaders/FlareShader 1"}));
    EXPECT_NE(loaded->getGeometry()->getVertexShader(), nullptr);
}

TEST_F(LensFlareTest, TheGeometryAnswersAsASimpleGeometry) {
    build(1, 0);
    LensFlareGeom& geometry = *makeLensFlare()->getGeometry();
    for (unsigned int iid : {1u, 0x492fe0feu, 0xadcbf4fcu})
        EXPECT_EQ(geometry.queryInterface(iid), static_cast<quor::tal2::geom::IGeometry*>(&geometry)) << iid;
    EXPECT_EQ(geometry.queryInterface(0x12345), nullptr);
    EXPECT_EQ(geometry.getSortMode(), 1);
    EXPECT_EQ(geometry.getTemplate(), nullptr);
    EXPECT_EQ(geometry.getRadius(), 100.0f);
    EXPECT_EQ(geometry.getBoundingBox().getMin().x, -100.0f);
    EXPECT_EQ(geometry.getBoundingBox().getMax().z, 100.0f);
    EXPECT_TRUE(geometry.isSupported(nullptr));
}

TEST_F(LensFlareTest, ObjectCommandsReachOnlyTheActiveLensFlaresGeometry) {
    build(1, 0);
    LensFlare* object = makeLensFlare("glow");
    run("ObjectTemplate.create SimpleObject crate");
    IObject* crate = templates().getTemplate("crate")->createObject();
    crate->init();
    manager().setActiveObject(crate);
    EXPECT_NE(run("Object.occlusionQuadVisible 1"), "");
    EXPECT_FALSE(object->getGeometry()->getOcclusionQuadVisible());
    manager().setActiveObject(object);
    EXPECT_EQ(run("Object.occlusionQuadVisible"), "0");
    EXPECT_EQ(run("object.occlusionQuadVisible 1"), "");
    EXPECT_EQ(run("Object.occlusionQuadVisible"), "1");
    EXPECT_EQ(object->getGeometry()->getOcclusionQuadWidth(), 30.0f);
    EXPECT_EQ(run("Object.setOcclusionQuadWidthHeight 12 8"), "");
    EXPECT_EQ(object->getGeometry()->getOcclusionQuadWidth(), 12.0f);
    EXPECT_EQ(object->getGeometry()->getOcclusionQuadHeight(), 8.0f);
    manager().setActiveObject(nullptr);
}

}  // namespace
}  // namespace tarvos::test

namespace tarvos::test {
namespace {

TEST_F(LensFlareTest, ALensFlareBoundAsTheSkysSunMarksItsTemplateAsTheSun) {
    build(1, 0);
    ASSERT_NE(makeLensFlare("glareSun"), nullptr);
    ASSERT_FALSE(mTemplate->getIsSun());
    quor::tal2::fx::Sky sky;
    sky.setSun("glareSun");
    ASSERT_NE(sky.sun(), nullptr);
    EXPECT_TRUE(mTemplate->getIsSun());
}

}  // namespace
}  // namespace tarvos::test

namespace tarvos::test {
namespace {

// The frame's sun flare: three flares and a corona of the sun placed from where the sun stands in the view.
class SunFlareTest : public LensFlareFixture {
protected:
    SunFlareTest() {
        build(3, 1);
        run("ObjectTemplate.setIsSun 1");
        run("ObjectTemplate.setFlareSize 3/3 0");
        run("ObjectTemplate.setFlareSize2 3/3 0");
        run("ObjectTemplate.setFlareColor 255/128/0/255 0");
        run("ObjectTemplate.setFlareColor2 255/128/0/255 0");
        run("ObjectTemplate.setFlareRot 0 0");
        run("ObjectTemplate.setFlareRot 1 1");
        sun = makeLensFlare();
    }
    // Sprite i's corner c as the renderer was handed it.
    LensFlareVertex corner(std::size_t sprite, std::size_t c) {
        LensFlareVertex vertex;
        std::memcpy(&vertex, mRenderer->draws.at(sprite).bytes.data() + c * sizeof vertex, sizeof vertex);
        return vertex;
    }
    std::size_t drawnAt(const quor::tal2::Vec3& place) {
        sun->setAbsolutePosition(place);
        mRenderer->draws.clear();
        gLensFlareDB.drawSunFlare(&view);
        return mRenderer->draws.size();
    }

    // At (0, 10, 0) looking along z; a perspective scale of 1 / tan(0.5) on x and y.
    FakeRenderView view;
    LensFlare* sun = nullptr;
};

TEST_F(SunFlareTest, TheFlaresLieOnTheLineFromTheSunThroughTheCentreAndTheCoronaOnTheSun) {
    mDevice.SetRenderState(D3DRS_ZENABLE, 1);
    ASSERT_EQ(drawnAt(quor::tal2::Vec3(2, 12, 10)), 4u);
    const float scale = 1.0f / std::tan(0.5f), onScreen = 0.2f * scale;
    const float along[4] = {1.0f, 0.0f, -1.0f, 1.0f};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mRenderer->draws[i].kind, 6);
        EXPECT_NEAR(corner(i, 0).position[0], onScreen * along[i], 1e-5f);
        EXPECT_NEAR(corner(i, 2).position[1], onScreen * along[i], 1e-5f);
    }
    // Flare 0 is 3 wide at the scale distance of 15, a fifth of the perspective scale either way of its centre,
    // its colour faded by how far from the centre the sun is (0.2 of the scale of the way to the corner).
    EXPECT_NEAR(corner(0, 0).offset[0], -0.2f * scale, 1e-5f);
    EXPECT_NEAR(corner(0, 2).offset[1], 0.2f * scale, 1e-5f);
    EXPECT_NEAR(corner(0, 0).uv[1] - corner(0, 2).uv[1], 1.0f, 1e-6f);
    // Flare 1 turns with the line it lies on (45 degrees here) before the aspect stretches it: its corner 0,
    // (-1, -1) of its square, lies straight below its centre, as far as the square's corner is from it.
    EXPECT_NEAR(corner(1, 0).offset[0], 0.0f, 1e-5f);
    EXPECT_LT(corner(1, 0).offset[1], 0.0f);
    EXPECT_EQ(corner(1, 0).rotation[1], 1.0f);
    const LensFlareVertex coloured = corner(0, 1);
    unsigned char colour[4];
    std::memcpy(colour, &coloured.colour, 4);
    EXPECT_EQ(colour[0], 255);
    EXPECT_EQ(colour[2], 0);
    EXPECT_NEAR(colour[3], 255.0f * (1.0f - onScreen), 1.5f);
    // Over everything while it draws, and the device's depth test back afterwards.
    EXPECT_FALSE(mDevice.log("SetRenderState ZENABLE 0").empty());
    EXPECT_EQ(mDevice.renderState(D3DRS_ZENABLE), 1u);
}

TEST_F(SunFlareTest, NothingDrawsBehindTheEyeOffTheScreenOrSwitchedOff) {
    EXPECT_EQ(drawnAt(quor::tal2::Vec3(0, 12, -10)), 0u);
    EXPECT_EQ(drawnAt(quor::tal2::Vec3(30, 10, 10)), 0u);
    run("lensFlare.enable 0");
    EXPECT_EQ(drawnAt(quor::tal2::Vec3(2, 12, 10)), 0u);
    run("lensFlare.enable 1");
    EXPECT_EQ(drawnAt(quor::tal2::Vec3(2, 12, 10)), 4u);
    sun->immediateDestroy();
    mRenderer->draws.clear();
    gLensFlareDB.drawSunFlare(&view);
    EXPECT_TRUE(mRenderer->draws.empty());
}

}  // namespace
}  // namespace tarvos::test
