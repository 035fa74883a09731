// The LOD a mesh is drawn at for a view: by the distance from the camera, cut off for small meshes past the
// last distance, and fixed by a forced LOD or an own field of view.
#include "geom/meshdraw/MeshDrawing.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/geom/mesh/MeshFixture.h"

#include <cmath>

namespace quor::tal2::geom {
namespace {

using tarvos::test::meshWithLods;
using tarvos::test::MeshFileDescription;
using tarvos::test::ScopedSlot;

using MeshLodTest = tarvos::test::MeshFixture;

TEST_F(MeshLodTest, TheLodFollowsTheDistanceFromTheCamera) {
    MeshFileDescription mesh = meshWithLods({200, 200, 200});
    mesh.boxMin = mesh.boxMax = Vec3(0, 0, 0);  // radius 0: the measure is the squared distance
    StandardMeshTemplateBase* point = meshTemplate("point", mesh);
    point->setLodDistance(1, 50);
    point->setLodDistance(2, 100);
    mesh.boxMax = Vec3(1, 0, 0);  // radius 1
    StandardMeshTemplateBase* small = meshTemplate("small", mesh);
    small->setLodDistance(1, 50);
    small->setLodDistance(2, 100);
    small->setCullFactor(1);
    SmartPtr<tarvos::test::FakeRenderView> view(new tarvos::test::FakeRenderView());
    struct Case {
        StandardMeshTemplateBase* meshTemplate;
        float lodRadius;  // the renderer's: a mesh below it is small
        Vec3 camera;
        int lod;
    };
    const Case cases[] = {
        {point, 0, Vec3(50, 10, 0), 1},  // 2600
        {point, 0, Vec3(100, 1, 0), 2},  // 10001
        {point, 0, Vec3(50, 0, 0), 0},   // 2500: the test is strict
        {point, 0, Vec3(0, 0, 0), 0},    // inside the bounding sphere
        // k = radius / (cull factor * scale factor) = 1
        {small, 2, Vec3(111, 10, 9), -1},  // 12502 - 1: past the last distance squared plus 2500
        {small, 2, Vec3(111, 12, 6), 2},   // 12501 - 1
        {small, 1, Vec3(111, 10, 9), 2},   // not small: never cut off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera.x + c.camera.y + c.camera.z);
        renderer->lodRadius = c.lodRadius;
        auto geometry = instance(c.meshTemplate);
        Mat4 at;
        at.setIdentity();
        geometry->setTransformation(at);
        view->transformation.at(3) = c.camera;
        float distance = -1;
        EXPECT_EQ(MeshDrawing::getLod(*geometry, view.get(), &distance), c.lod);
        EXPECT_EQ(distance, c.camera.getMagnitudeSqr() - c.meshTemplate->getRadius() * c.meshTemplate->getRadius());
    }
    // A forced LOD and an own field of view answer at once.
    auto geometry = instance(small);
    geometry->setForcedLod(1);
    float untouched = -1;
    EXPECT_EQ(MeshDrawing::getLod(*geometry, view.get(), &untouched), 1);
    geometry->setForcedLod(-1);
    ScopedSlot<rend::IRenderView*> viewSlot(rend::renderView, view.get());
    geometry->setFieldOfView(0.5f);
    EXPECT_EQ(MeshDrawing::getLod(*geometry, view.get(), &untouched), 0);
    EXPECT_EQ(untouched, -1);
    EXPECT_EQ(view->getFieldOfView(), 1.0f);
    EXPECT_FLOAT_EQ(geometry->getProjection()(0, 0), 1.0f / std::tan(0.25f));
    geometry->setFieldOfView(-1);
    EXPECT_EQ(MeshDrawing::getLod(*geometry, view.get(), &untouched), 2);
}

TEST_F(MeshInstanceTest, ObjectLightmapsAreNamedAfterThePosition) {
    tarvos::test::CallLog log;
    SmartPtr<tarvos::test::FakeGame> game(new tarvos::test::FakeGame(log));
    game->levelPath = "Levels/Test/";
    ScopedSlot<quor::gw::IGame*> gameSlot(quor::gw::game, game.get());
    MeshFileDescription lit = meshWithLods({200});
    lit.hasObjectLightmaps = true;
    auto plain = instance(house());
    auto mesh = instance(meshTemplate("lit", lit));
    Mat4 at;
    at.setIdentity();
    at.at(3) = Vec3(1203.7f, 40.2f, -88.9f);
    mesh->setTransformation(at);
    EXPECT_EQ(mesh->getLightmapName(), "Levels/Test/ObjectLightmaps/lit_1203-40--88.tga");
    EXPECT_TRUE(mesh->isActive());
    plain->loadLightmap();
    mesh->loadLightmap();
    mesh->loadLightmap();
    mesh->unloadLightmap();
    mesh->unloadLightmap();
    const std::string name = "Levels/Test/ObjectLightmaps/lit_1203-40--88.tga";
    EXPECT_EQ(textures->calls, (std::vector<std::string>{"load " + name, "reload " + name, "unload " + name}));
    // A template lightmap of its own serves every instance.
    engine.disk().add("Texture/ObjectLightmaps/shared.tga", "x");
    auto shared = instance(meshTemplate("shared", lit));
    textures->calls.clear();
    shared->loadLightmap();
    EXPECT_TRUE(textures->calls.empty());
}

}  // namespace
}  // namespace quor::tal2::geom
