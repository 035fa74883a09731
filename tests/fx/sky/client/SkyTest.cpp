// The sky's level life: its layer list and their heights, the sky box's turn, the sun, and what survives a
// closed sky into the next level.
#include "tests/fx/sky/client/SkyFixture.h"

#include "rend/view/RenderView.h"

#include <cmath>

namespace tarvos::test {
namespace {

using SkyTest = SkyFixture;

TEST_F(SkyTest, BeforeAnyScriptTheSkyIsEmptyAndSavesNothing) {
    EXPECT_EQ(run("Sky.getNClouds"), "0");
    EXPECT_EQ(run("Sky.sunLightDirectionVec"), "0/0.707/0.707");
    // Until Sky.initSky has run, saving answers 0 and creates no file.
    EXPECT_EQ(run("Sky.saveAll sky/sky.con"), "0");
    EXPECT_FALSE(disk->has("sky/sky.con"));
}

TEST_F(SkyTest, LayersStackDownwardNewestFirstAndKeepTheirHeightsWhenOneGoes) {
    run("Sky.initSky");
    for (int i = 0; i < 3; ++i)
        run("Sky.addCloud");
    // Each layer lies 333 below the one before it: 2500, 2500 - 333 = 2167 and 2500 - 666 = 1834.
    EXPECT_EQ(layers(), (std::vector<std::string>{"cloud_2@1834", "cloud_1@2167", "cloud_0@2500"}));
    EXPECT_EQ(sky->currentCloud()->getName(), "cloud_2");
    // A new distance spaces the existing layers again, from the oldest down: 2500, 2400, 2300.
    run("Sky.changeOfsCloudDist 100");
    EXPECT_EQ(layers(), (std::vector<std::string>{"cloud_2@2300", "cloud_1@2400", "cloud_0@2500"}));
    run("Sky.getCloudbyName cloud_1");
    EXPECT_EQ(sky->currentCloud()->getName(), "cloud_1");
    // Takes out the middle layer. The others are not moved into the gap, and the newest layer
    // becomes current.
    run("Sky.removeCloud");
    EXPECT_EQ(layers(), (std::vector<std::string>{"cloud_2@2300", "cloud_0@2500"}));
    EXPECT_EQ(sky->currentCloud()->getName(), "cloud_2");
    // Name and height follow from the number of layers present, not from a running counter. With
    // two left, the new one is cloud_2 at 2500 - 2 * 100 = 2300, the same as an existing layer, so
    // names need not be unique.
    run("Sky.addCloud");
    EXPECT_EQ(layers(), (std::vector<std::string>{"cloud_2@2300", "cloud_2@2300", "cloud_0@2500"}));
    // Names are compared with their letter case.
    run("Sky.getCloudbyName CLOUD_0");
    // CLOUD_0 matches no layer, and the current one stays the layer just added, which heads the
    // list.
    EXPECT_EQ(sky->currentCloud(), sky->firstCloud());
    run("Sky.removeAll");
    EXPECT_EQ(run("Sky.getNClouds"), "0");
    EXPECT_EQ(sky->currentCloud(), nullptr);
    // With no layer left the command does nothing, yet still counts as accepted.
    EXPECT_FALSE(refused("Sky.removeCloud"));
}

TEST_F(SkyTest, ALayerAddedBeforeInitSkyLiesWhereInitSkyWouldPutIt) {
    run("Sky.addCloud");
    run("Sky.addCloud");
    // The default offsets already apply without Sky.initSky, giving 2500 and 2500 - 333 = 2167.
    EXPECT_EQ(layers(), (std::vector<std::string>{"cloud_1@2167", "cloud_0@2500"}));
}

TEST_F(SkyTest, EachLayerHasACloudMeshAndARandomPositionInItsRange) {
    run("Sky.initSky");
    run("Sky.addCloud");
    run("Sky.addCloud");
    ASSERT_EQ(meshes->made.size(), 3u) << "the sky box and two layers";
    // Index 0 is the sky box and 1 the older layer, so the head of the list owns the third mesh.
    EXPECT_EQ(sky->firstCloud()->getGeometry(), meshes->made[2].get());
    // Gives the existing layers new positions between 0 and the range; the upper bound below is 2
    // * 0.999 = 1.998, just short of the full 2.
    run("Sky.changeOfsRndTexPos 2");
    for (fx::CloudLayer* layer = sky->firstCloud(); layer; layer = layer->next()) {
        for (int column : {0, 1}) {
            EXPECT_GE(layer->getTexMatrix()(2, column), 0.0f);
            EXPECT_LE(layer->getTexMatrix()(2, column), 1.998f);
        }
    }
}

TEST_F(SkyTest, TheSkyBoxTurnsAboutTheVerticalAndFollowsTheCamera) {
    SmartPtr<rend::RenderView> view(new rend::RenderView());
    Mat4 camera;
    camera.setIdentity();
    camera.at(3) = Vec3(10, 20, 30);
    view->setTransformation(camera);
    // The matrix depends on the settings and the view alone, so neither Sky.initSky nor a sky box
    // is needed here.
    run("Sky.setRotAngle 90");
    run("Sky.changeOfsSkyHeight 5");
    const Mat4 m = sky->skyBoxMatrix(view);
    // Pi rounded to float leaves the cosine of 90 degrees at about -4.37e-8 instead of 0.
    // Computing it the same way here lets the rows be compared exactly.
    const float c = std::cos(90.0f * static_cast<float>(M_PI / 180.0));
    EXPECT_NEAR(c, -4.37e-8f, 1e-9f);
    EXPECT_EQ(m[0], Mat4::Row(c, 0, -1, 0));
    EXPECT_EQ(m[2], Mat4::Row(1, 0, c, 0));
    // The camera's position with the sky height added to y: 20 + 5 = 25.
    EXPECT_EQ(m[3], Mat4::Row(10, 25, 30, 1));
    // Beyond 1000 radians the angle stops turning.
    run("Sky.setRotAngle 60000");
    // 60000 degrees are about 1047 radians, so the matrix is built from 1000 instead.
    const Mat4 far = sky->skyBoxMatrix(view);
    EXPECT_FLOAT_EQ(far(0, 0), std::cos(1000.0f));
}

TEST_F(SkyTest, TheSunIsBoundOncePerLevelAndKeptFarAlongItsDirection) {
    PlayerObject* first = makeObject();
    first->setName("sun");
    PlayerObject* second = makeObject();
    second->setName("otherSun");
    run("Sky.initSky");
    // A name that no object bears leaves the sky without a sun.
    run("Sky.setSun nothing");
    EXPECT_EQ(sky->sun(), nullptr);
    run("Sky.setSun SUN");
    ASSERT_EQ(sky->sun(), first) << "object names are found without regard to case";
    EXPECT_NE(first->getFlags() & 8u, 0u);
    // While a sun is bound, a second Sky.setSun changes nothing.
    run("Sky.setSun otherSun");
    EXPECT_EQ(sky->sun(), first);
    run("Sky.sunLightDirectionVec 0/2/0");
    SmartPtr<rend::RenderView> view(new rend::RenderView());
    Mat4 camera;
    camera.setIdentity();
    camera.at(3) = Vec3(1, 2, 3);
    view->setTransformation(camera);
    sky->updateSun(view);
    // The sun is placed relative to the camera: direction 0/2/0 lifts it by 8192, so y is 2 + 8192
    // = 8194, while x and z stay the camera's.
    EXPECT_EQ(Vec3(first->getAbsolutePosition()), Vec3(1, 8194, 3));
    // Closing the sky destroys the bound object and ends the binding, which lets the next
    // Sky.setSun take effect.
    run("Sky.closeSky");
    EXPECT_TRUE(first->isObjectDestroyed());
    run("Sky.setSun otherSun");
    EXPECT_EQ(sky->sun(), second);
}

// The editor's "delete all objects" takes the sun too: the sky lets go of it, and the level's objects made
// again may give it a new one.
TEST_F(SkyTest, ASunDestroyedElsewhereIsLetGoAndAnotherMayBeBound) {
    PlayerObject* first = makeObject();
    first->setName("sun");
    run("Sky.initSky");
    run("Sky.setSun sun");
    ASSERT_EQ(sky->sun(), first);
    // The object goes through the object manager without the sky being told by a command, so the
    // sky has to drop its pointer by itself.
    first->destroy();
    objectManager->destroyObjects();
    EXPECT_EQ(sky->sun(), nullptr);
    SmartPtr<rend::RenderView> view(new rend::RenderView());
    sky->updateSun(view);  // reaches no freed object
    run("Sky.changeOfsSkyHeight 5");
    run("Sky.saveAll sky/sky.con");
    ASSERT_TRUE(disk->has("sky/sky.con"));
    // No line for the lost sun is written, so a reloaded script does not ask for an object that is
    // gone.
    EXPECT_EQ(disk->content("sky/sky.con").find("Sky.setSun"), std::string::npos);
    PlayerObject* again = makeObject();
    again->setName("sun");
    // Binding works without a Sky.closeSky in between, because the earlier sun no longer occupies
    // the place.
    run("Sky.setSun sun");
    EXPECT_EQ(sky->sun(), again);
    run("Sky.closeSky");
    EXPECT_TRUE(again->isObjectDestroyed());
}

TEST_F(SkyTest, TheSunLightDirectionCanBeTakenFromWhereTheCameraLooks) {
    IObject* camera = objectManager->getCamera();
    ASSERT_NE(camera, nullptr);
    Mat4 looking;
    // The rows are right, up, forward and position. The direction comes from the forward row,
    // (0.6, 0, 0.8); the position has no part in it.
    looking.set(Vec3(0.8f, 0, -0.6f), Vec3(0, 1, 0), Vec3(0.6f, 0, 0.8f), Vec3(5, 6, 7));
    camera->setAbsoluteTransformation(looking);
    run("Sky.setSunLightDirection");
    EXPECT_EQ(run("Sky.sunLightDirectionVec"), "0.6/0/0.8");
}

TEST_F(SkyTest, AClosedSkyKeepsItsTurnHeightAndSunDirectionForTheNextLevel) {
    run("Sky.initSky");
    run("Sky.addCloud");
    run("Sky.setRotAngle 30");
    run("Sky.changeOfsSkyHeight 12");
    run("Sky.sunLightDirectionVec 1/2/3");
    run("Sky.setCloudFog 4");
    // Drops the layers, the sky box, the sky view and the cloud fog; the turn, the height and the
    // sun direction stay.
    run("Sky.closeSky");
    EXPECT_EQ(run("Sky.getNClouds"), "0");
    EXPECT_EQ(sky->skyBox(), nullptr);
    EXPECT_EQ(sky->skyView(), nullptr);
    EXPECT_EQ(sky->cloudFog(), 0);
    // A closed sky counts as not initialised, so saving answers 0 again although it was open
    // before.
    EXPECT_EQ(run("Sky.saveAll sky/sky.con"), "0");
    run("Sky.initSky");
    EXPECT_EQ(sky->rotAngle(), 30.0f);
    EXPECT_EQ(sky->ofsSkyHeight(), 12.0f);
    EXPECT_EQ(run("Sky.sunLightDirectionVec"), "1/2/3");
    EXPECT_NE(sky->skyView(), nullptr);
    EXPECT_EQ(sky->skyView()->getViewDistance(), 40000.0f);
}

TEST_F(SkyTest, FaceTexturesLoadAtTheNextInitSkyAndTheOldOnesAreGivenBack) {
    run("Sky.setSkyTextures up.tga \"\" front.tga back.tga left.tga right.tga");
    run("Sky.initSky");
    ASSERT_NE(sky->faceTextures().at("up"), nullptr);
    EXPECT_EQ(sky->faceTextures().at("down"), nullptr) << "an empty name loads nothing";
    // A reference of the test's own keeps the first texture alive after the sky lets go. Without
    // it the new texture might reuse the address, and the comparison of pointers below would mean
    // nothing.
    SmartPtr<rend::ITexture> firstUp(addRefed(sky->faceTextures().at("up")));
    const std::size_t loads = textures->calls.size();
    run("Sky.setSkyTextures sky.tga a b c d e");
    EXPECT_EQ(textures->calls.size(), loads) << "nothing loads before the next initSky";
    EXPECT_EQ(sky->faceTextures().at("up"), firstUp.get());
    run("Sky.initSky");
    EXPECT_NE(sky->faceTextures().at("up"), firstUp.get());
    // addRef returns the new count: the test's reference plus this one make 2, and a reference
    // still held by the sky would make it 3. The release below balances this call.
    EXPECT_EQ(firstUp->addRef(), 2) << "the sky gave its reference back";
    firstUp->release();
}

TEST_F(SkyTest, WithoutTheSkyBoxLayersAreStillMadeAndSaved) {
    meshes->names = {"Cloud"};
    run("Sky.initSky");
    run("Sky.addCloud");
    EXPECT_EQ(sky->skyBox(), nullptr);
    EXPECT_EQ(sky->skyView(), nullptr);
    // Without a sky box the draw returns before it reaches the layers, so a null view does no harm
    // and the layer's mesh counts 0 draws.
    sky->draw(nullptr);
    ASSERT_NE(sky->firstCloud()->getGeometry(), nullptr);
    EXPECT_EQ(static_cast<FakeGeometry*>(sky->firstCloud()->getGeometry())->draws, 0);
    EXPECT_EQ(run("Sky.saveAll sky/sky.con"), "1");
    EXPECT_TRUE(disk->has("sky/sky.con"));
}

TEST_F(SkyTest, ALayerWithoutTheCloudMeshIsListedAndSaved) {
    meshes->names = {"SkyBox"};
    run("Sky.initSky");
    run("Sky.addCloud");
    // A layer may thus have no geometry at all, and code that walks the list has to expect null
    // here.
    EXPECT_EQ(sky->firstCloud()->getGeometry(), nullptr);
    EXPECT_EQ(run("Sky.getNClouds"), "1");
    EXPECT_EQ(run("Sky.saveAll sky/sky.con"), "1");
}

}  // namespace
}  // namespace tarvos::test
