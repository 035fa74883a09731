// The object administrator through its own interface: the layer table, what it asks of the object editor,
// deleting (the no-collision grid included), the camera and the ground, the content listings, the
// entry-point markers, and the commands without an administrator.
#include "tools/admin/ObjectTemplateAdm.h"

#include "core/ClassManager.h"
#include "tests/fakes/FakeEditors.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"

#include <gtest/gtest.h>

namespace quor::tal2::tool {
namespace {

using tarvos::test::kServerBuild;
using tarvos::test::ScopedSlot;
using world::IObject;

// Needs no engine: the layer table lives in the administrator itself. The steps below run in order
// on this one object, so each row's expected text builds on what the rows before it left, and a
// row put in between changes the rows after it.
TEST(ObjectTemplateAdmLayers, LayersAreNamedPlacesOfWhichOneIsActive) {
    ObjectTemplateAdm administrator;
    IObjectTemplateAdm& adm = administrator;
    // A new administrator already has the layer main at place 0, yet no layer is active, which
    // reads as the name None and the id -1.
    EXPECT_EQ(adm.listLayers(), "0 main \n");
    EXPECT_EQ(adm.getActiveLayer(), "None");
    EXPECT_EQ(adm.getActiveLayerId(), -1);

    struct Step {
        // A plain function pointer suffices because the lambdas below capture nothing; their auto
        // parameter becomes IObjectTemplateAdm in the conversion.
        void (*change)(IObjectTemplateAdm&);
        const char* layers;  // listLayers afterwards
        const char* active;  // "name id"
    };
    // Creating a layer makes it active, and so does setActiveLayer, which leaves a hidden layer
    // hidden. Refused changes leave the listing and the active layer as they were: with places 0
    // to 2 taken, the ids -1, 3 and 128 all keep "trees 2". Names are matched with their case, so
    // "Roads" does not find roads.
    const Step steps[] = {
        {[](auto& a) { a.createNewLayer("main"); }, "0 main \n", "None -1"},       // layer 0 has the name
        {[](auto& a) { a.removeLayer("main"); }, "0 main \n", "None -1"},          // nor is it removed
        {[](auto& a) { a.renameLayer("road", "main"); }, "0 main \n", "None -1"},  // or renamed
        {[](auto& a) { a.createNewLayer(""); }, "0 main \n", "None -1"},
        {[](auto& a) { a.createNewLayer("roads"); }, "0 main \n1 roads is active\n", "roads 1"},
        {[](auto& a) { a.createNewLayer("trees"); }, "0 main \n1 roads \n2 trees is active\n", "trees 2"},
        {[](auto& a) { a.hideLayer("roads"); }, "0 main \n1 roads is hidden \n2 trees is active\n", "trees 2"},
        {[](auto& a) { a.setActiveLayerId(128); }, "0 main \n1 roads is hidden \n2 trees is active\n", "trees 2"},
        {[](auto& a) { a.setActiveLayerId(-1); }, "0 main \n1 roads is hidden \n2 trees is active\n", "trees 2"},
        {[](auto& a) { a.setActiveLayerId(3); }, "0 main \n1 roads is hidden \n2 trees is active\n", "trees 2"},
        {[](auto& a) { a.setActiveLayer("Roads"); }, "0 main \n1 roads is hidden \n2 trees is active\n", "trees 2"},
        {[](auto& a) { a.setActiveLayer("roads"); }, "0 main \n1 roads is hidden is active\n2 trees \n", "roads 1"},
        {[](auto& a) { a.showLayer("roads"); }, "0 main \n1 roads is active\n2 trees \n", "roads 1"},
        // Renaming the active layer leaves the active name as it was.
        {[](auto& a) { a.renameLayer("streets", "roads"); }, "0 main \n1 streets is active\n2 trees \n", "roads 1"},
        {[](auto& a) { a.removeLayer("trees"); }, "0 main \n1 streets is active\n", "roads 1"},
        {[](auto& a) { a.hideLayer("main"); }, "0 main is hidden \n1 streets is active\n", "roads 1"},
        {[](auto& a) { a.createNewLayer("rivers"); }, "0 main is hidden \n1 streets \n2 rivers is active\n",
            "rivers 2"},
        // Emptied, the table fills from place 0 again.
        {[](auto& a) { a.deleteAllLayers(); }, "", "rivers 2"},
        {[](auto& a) { a.createNewLayer("fresh"); }, "0 fresh is active\n", "fresh 0"},
    };
    for (const Step& step : steps) {
        step.change(adm);
        EXPECT_EQ(adm.listLayers(), step.layers);
        // Name and id are joined into one text, such as "roads 1", because the two can part: after
        // the rename to streets the active name is still roads while the id stays 1. The expected
        // listing is printed on failure to tell which row it was.
        EXPECT_EQ(adm.getActiveLayer() + " " + std::to_string(adm.getActiveLayerId()), step.active) << step.layers;
    }
    // The last step left fresh alone at place 0. A name that is not in the table, here through its
    // capital letter, gives -1.
    EXPECT_EQ(adm.getLayerId("fresh"), 0);
    EXPECT_EQ(adm.getLayerId("Fresh"), -1);

    // A full table takes no more.
    for (int i = 1; i < 128; ++i)
        adm.createNewLayer("layer" + std::to_string(i));
    // With fresh at 0, the loop has taken places 1 to 127, so the table holds 128 layers and the
    // highest id is 127.
    EXPECT_EQ(adm.getLayerId("layer127"), 127);
    adm.createNewLayer("one too many");
    EXPECT_EQ(adm.getLayerId("one too many"), -1);
    // The refused layer does not become active either; the last one that found a place stays so.
    EXPECT_EQ(adm.getActiveLayer(), "layer127");
}

// The running engine with the fake geometry kinds, a grid, and the templates crate (colliding, with a
// geometry of radius 2) and decal (no collision, no geometry).
class ObjectTemplateAdmTest : public ::testing::Test {
protected:
    // The geometry classes are registered before the lines run, since GeometryTemplate.create has
    // to know the kind FakeMesh. The ObjectTemplate lines work on the template created last, so
    // their order matters: geometry and collision go to crate, and decal, created last, is left as
    // the active template, which the last test reads back.
    ObjectTemplateAdmTest() {
        classManager->registerServer(SmartPtr<IClassServer>(new tarvos::test::FakeGeometryClasses()));
        for (const char* line :
            {"Object.initGrid 0/0 2048/2048 16 0/0/1000", "GeometryTemplate.create FakeMesh crateMesh",
                "ObjectTemplate.create SimpleObject crate", "ObjectTemplate.geometry crateMesh",
                "ObjectTemplate.hasCollisionPhysics 1", "ObjectTemplate.create SimpleObject decal"})
            mEngine.run(line);
        mCrate = world::objectTemplateManager->getTemplate("crate");
        mDecal = world::objectTemplateManager->getTemplate("decal");
    }

    // Read from the slot at each call, so a test that empties the slot must not go through this.
    IObjectTemplateAdm& adm() { return *objectTemplateAdm; }
    // Ids of the objects of the grid or the no-collision grid, after the pending destructions.
    std::vector<unsigned int> idsIn(world::ObjectMap& (world::IObjectManager::*grid)()) {
        // Deleting an object only marks it, and it leaves its grid here. Without this call the
        // tests would still find deleted objects listed. It also means that pointers to deleted
        // objects must not be used after idsIn; the tests take the ids they need beforehand.
        world::objectManager->destroyObjects();
        std::vector<unsigned int> ids;
        for (const auto& [id, object] : (world::objectManager->*grid)())
            ids.push_back(id);
        // The ids come in the order of the map. The tests compare whole lists and expect them in
        // the order of creation.
        return ids;
    }

    // Members are built in this order and destroyed in reverse: the engine is running before the
    // fake editor enters its slot, and the slot's guard goes before the editor it points to.
    tarvos::test::RunningEngine mEngine;
    tarvos::test::FakeObjectEditor mEditor;
    ScopedSlot<IObjectEditor*> mEditorSlot{objectEditor, &mEditor};
    // Borrowed from the template manager. After deleteTemplate the pointer must not be used again;
    // look the name up instead.
    world::IObjectTemplate* mCrate = nullptr;
    world::IObjectTemplate* mDecal = nullptr;
};

TEST_F(ObjectTemplateAdmTest, TheObjectEditorFollowsTheTemplateAndLetsGoOfWhatIsDeleted) {
    IObject* a = adm().createObject(mCrate, Pos3(1, 0, 1), Vec3(0, 0, 0));
    IObject* b = adm().createObject(mCrate, Pos3(2, 0, 2), Vec3(0, 0, 0));
    ASSERT_TRUE(a && b);
    adm().deleteObject(a);  // not the active one
    // Creating an object makes it the active one, so b took over from a, and deleting a leaves b
    // active.
    EXPECT_EQ(world::objectManager->getActiveObject(), b);
    adm().deleteObject(b);  // the active one
    adm().deleteObject(nullptr);
    adm().deleteAllObjects();
    adm().quickReloadTemplate(mCrate);
    adm().setActiveObjectTemplate(mDecal);
    adm().deleteTemplate(mDecal);
    // The log is not cleared before the test's own calls, so the lists are complete: the fixture's
    // console lines leave no entry, while each createObject announces its template. Deleting the
    // active template ends in a call with null.
    const std::vector<std::string> game = {"setActiveObjectTemplate crate", "setActiveObjectTemplate crate",
        "deactivateTabObject", "deactivateAllObjects", "deactivateTabObject", "deactivateAllObjects",
        "deactivateTabObject", "quickReload crate keep", "setActiveObjectTemplate decal",
        "setActiveObjectTemplate null"};
    // The server deletes no objects (and has no editor: the fake here hears only of the templates).
    const std::vector<std::string> server = {"setActiveObjectTemplate crate", "setActiveObjectTemplate crate",
        "quickReload crate keep", "setActiveObjectTemplate decal", "setActiveObjectTemplate null"};
    EXPECT_EQ(mEditor.calls, kServerBuild ? server : game);
    EXPECT_EQ(world::objectManager->getActiveObject(), kServerBuild ? b : nullptr);
    // Templates are deleted in both builds, unlike objects, so nothing is active here on the
    // server either.
    EXPECT_EQ(world::objectTemplateManager->getActiveObjectTemplate(), nullptr);
}

TEST_F(ObjectTemplateAdmTest, DeletingAllObjectsTakesTheAdministratorsNoCollisionObjectsToo) {
    IObject* crate = adm().createObject(mCrate, Pos3(1, 0, 1), Vec3(0, 0, 0));
    IObject* decal = adm().createObject(mDecal, Pos3(2, 0, 2), Vec3(0, 0, 0));
    // One not made by the administrator: saving leaves it out, so deleting does too.
    IObject* loose = mDecal->createObject();
    // After init the object stands in the no-collision grid like the administrator's decal, but it
    // does not become the active object.
    loose->init();
    ASSERT_TRUE(crate && decal);
    // The template's collision setting decides the grid: crate has hasCollisionPhysics 1 and goes
    // to the first, decal does not and goes to the other.
    EXPECT_EQ(idsIn(&world::IObjectManager::getAllObjectsFromGrid), std::vector<unsigned int>{crate->mId});
    EXPECT_EQ(idsIn(&world::IObjectManager::getAllNoCollisionObjectsFromGrid),
        (std::vector<unsigned int>{decal->mId, loose->mId}));
    const unsigned int looseId = loose->mId;
    adm().deleteAllObjects();
    if (kServerBuild) {  // the server deletes nothing
        EXPECT_EQ(world::objectManager->getActiveObject(), decal);
        EXPECT_EQ(idsIn(&world::IObjectManager::getAllObjectsFromGrid).size(), 1u);
        return;
    }
    EXPECT_EQ(world::objectManager->getActiveObject(), nullptr);
    EXPECT_EQ(idsIn(&world::IObjectManager::getAllObjectsFromGrid), std::vector<unsigned int>{});
    EXPECT_EQ(idsIn(&world::IObjectManager::getAllNoCollisionObjectsFromGrid), std::vector<unsigned int>{looseId});
}

// A player's vehicle stays: the player, and the game's ticks through it, would hold a freed object. So does
// one of the no-collision grid.
TEST_F(ObjectTemplateAdmTest, DeletingAllObjectsLeavesWhatThePlayersAreIn) {
    // One ridden and one free object for each grid, so that both grids show what stays and what
    // goes.
    IObject* ridden = adm().createObject(mCrate, Pos3(1, 0, 1), Vec3(0, 0, 0));
    IObject* other = adm().createObject(mCrate, Pos3(2, 0, 2), Vec3(0, 0, 0));
    IObject* riddenDecal = adm().createObject(mDecal, Pos3(3, 0, 3), Vec3(0, 0, 0));
    IObject* otherDecal = adm().createObject(mDecal, Pos3(4, 0, 4), Vec3(0, 0, 0));
    ASSERT_TRUE(ridden && other && riddenDecal && otherDecal);
    tarvos::test::FakePlayerManager players;
    ScopedSlot<world::IPlayerManager*> playersSlot{world::playerManager, &players};
    tarvos::test::FakePlayer driver("driver"), walker("walker"), watcher("watcher");
    driver.vehicle = ridden;
    walker.vehicle = riddenDecal;
    for (tarvos::test::FakePlayer* player : {&driver, &walker, &watcher})  // the watcher is in nothing
        players.add(*player);
    // Taken before the deletion, because in the game's build the free objects are gone once idsIn
    // has run.
    const std::vector<unsigned int> grid = {ridden->mId, other->mId}, noCollision = {riddenDecal->mId, otherDecal->mId};
    adm().deleteAllObjects();
    // The server deletes nothing.
    EXPECT_EQ(idsIn(&world::IObjectManager::getAllObjectsFromGrid),
        kServerBuild ? grid : std::vector<unsigned int>{grid[0]});
    EXPECT_EQ(idsIn(&world::IObjectManager::getAllNoCollisionObjectsFromGrid),
        kServerBuild ? noCollision : std::vector<unsigned int>{noCollision[0]});
}

// An object a player is in, or one holding it, stays with an error naming it; a part beside it goes.
TEST_F(ObjectTemplateAdmTest, DeletingAnObjectAPlayerIsInIsRefusedByName) {
    IObject* ridden = adm().createObject(mCrate, Pos3(1, 0, 1), Vec3(0, 0, 0));
    IObject* other = adm().createObject(mCrate, Pos3(2, 0, 2), Vec3(0, 0, 0));
    ASSERT_TRUE(ridden && other);
    tarvos::test::FakePlayerManager players;
    ScopedSlot<world::IPlayerManager*> playersSlot{world::playerManager, &players};
    tarvos::test::FakePlayer driver("driver");
    driver.vehicle = ridden;
    players.add(driver);
    // Kept as numbers, since other is destroyed in the game's build before the lists are compared.
    const unsigned int riddenId = ridden->mId, otherId = other->mId;
    tarvos::test::DebugCapture capture;
    adm().deleteObject(ridden);
    adm().deleteObject(other);
    EXPECT_EQ(idsIn(&world::IObjectManager::getAllObjectsFromGrid),
        kServerBuild ? (std::vector<unsigned int>{riddenId, otherId}) : std::vector<unsigned int>{riddenId});
    if (!kServerBuild) {
        // Exactly one error: the refusal for ridden. Deleting other reports nothing. With an id of
        // 7 the text would hold "a player is in crate 7".
        ASSERT_EQ(capture.errors().size(), 1u);
        EXPECT_NE(capture.errors()[0].find("a player is in crate " + std::to_string(riddenId)), std::string::npos)
            << capture.errors()[0];
    }
}

TEST_F(ObjectTemplateAdmTest, DeletingATemplateDestroysItsObjectsInBothGrids) {
    IObject* colliding = adm().createObject(mDecal, Pos3(1, 0, 1), Vec3(0, 0, 0));
    // The first argument sets flags and the second clears them. With the collision flag set, this
    // decal belongs to the colliding grid although its template has no collision, so the
    // template's objects are spread over both grids.
    colliding->updateFlags(world::OFHasCollision, 0);
    adm().createObject(mDecal, Pos3(2, 0, 2), Vec3(0, 0, 0));
    IObject* crate = adm().createObject(mCrate, Pos3(3, 0, 3), Vec3(0, 0, 0));
    adm().setActiveObjectTemplate(mDecal);
    adm().deleteTemplate(mDecal);
    EXPECT_EQ(world::objectTemplateManager->getTemplate("decal"), nullptr);
    EXPECT_EQ(world::objectTemplateManager->getActiveObjectTemplate(), nullptr);
    // No case for the server here: deleting a template destroys its objects in both builds,
    // although the server's deleteObject and deleteAllObjects leave objects alone. The crate, of
    // another template, stays.
    EXPECT_EQ(idsIn(&world::IObjectManager::getAllObjectsFromGrid), std::vector<unsigned int>{crate->mId});
    EXPECT_TRUE(idsIn(&world::IObjectManager::getAllNoCollisionObjectsFromGrid).empty());
}

TEST_F(ObjectTemplateAdmTest, ObjectsAndTheCameraMoveByThreeBoundingRadii) {
    IObject* camera = world::objectManager->getCamera();
    Mat4 view;
    view.setIdentity();
    view.at(2) = Vec3(0, 0, 2);  // an unnormalised forward direction counts as its unit direction
    view.at(3) = Vec3(100, 5, 200);
    camera->setAbsoluteTransformation(view);
    IObject* crate = adm().createObject(mCrate, Pos3(10, 0, 20), Vec3(90, 0, 0));
    adm().moveCameraToActiveObject();
    // The crate's mesh has radius 2, so the distance is 3 * 2 = 6 along the unit forward
    // direction: z is 20 - 6 = 14. Taking the forward vector's length of 2 into account would give
    // 8 instead.
    EXPECT_EQ(camera->getAbsolutePosition(), Pos3(10, 0, 14));
    EXPECT_EQ(camera->getAbsoluteTransformation().at(2), Vec3(0, 0, 2));  // the camera keeps its orientation
    view.at(3) = Vec3(100, 5, 200);
    view.at(2) = Vec3(0, 0, 1);
    camera->setAbsoluteTransformation(view);
    adm().moveActiveObjectToCamera();
    // The same 6 in front of the camera: z is 200 + 6 = 206, with x and y taken from the camera.
    EXPECT_EQ(crate->getAbsolutePosition(), Pos3(100, 5, 206));
    // The crate was created with the rotation 90/0/0; the move drops it.
    EXPECT_EQ(crate->getAbsoluteTransformation().at(0), Vec3(1, 0, 0));  // axis-aligned
    adm().setActiveObject(nullptr);
    adm().moveActiveObjectToCamera();  // nothing active: nothing moves
    adm().moveCameraToActiveObject();
    EXPECT_EQ(camera->getAbsolutePosition(), Pos3(100, 5, 200));
}

TEST_F(ObjectTemplateAdmTest, TheGroundIsTheTerrainsHeight) {
    IObject* crate = adm().createObject(mCrate, Pos3(10, 50, 20), Vec3(0, 0, 0));
    EXPECT_EQ(adm().setObjectToGround(crate), Vec3(10, 50, 20));  // no terrain: where it is
    tarvos::test::FakeTerrain terrain;
    // The height depends on both coordinates, so swapped or missing ones would show: at 10 and 20
    // the ground is 30, which replaces the crate's 50.
    terrain.height = [](float x, float z) { return x + z; };
    ScopedSlot<geom::ITerrain*> terrainSlot{geom::terrainBase, &terrain};
    EXPECT_EQ(adm().setObjectToGround(crate), Vec3(10, 30, 20));
    EXPECT_EQ(crate->getAbsolutePosition(), Pos3(10, 30, 20));
    EXPECT_EQ(adm().setObjectToGround(nullptr), Vec3(0, 0, 0));
    // The height passed in does not count: 99 becomes 1 + 2 = 3.
    EXPECT_EQ(adm().getGroundPos(Vec3(1, 99, 2)), Vec3(1, 3, 2));
}

TEST_F(ObjectTemplateAdmTest, MeshesAndTexturesAreListedFromTheirFolders) {
    mEngine.disk().add("mesh/tank.msh", "");
    mEngine.disk().add("mesh/boats/dinghy.msh", "");
    mEngine.disk().add("texture/grass.dds", "");
    mEngine.disk().add("sound/bang.wav", "");
    // Meshes lose their folder and extension but keep the subfolder, while textures keep the
    // extension. Names come sorted, one to a line, and the sound is in neither list.
    EXPECT_EQ(adm().listMeshes(), "boats/dinghy\ntank\n");
    EXPECT_EQ(adm().listTextures(), "grass.dds\n");
}

TEST_F(ObjectTemplateAdmTest, EntryPointsShowAsMarkerSpheresOfTheirEntryRadius) {
    struct Case {
        const char* radius;  // the entry point template's
        Vec3 scale;          // the marker's before
        Vec3 marker;         // and after
    };
    // The change is 2 * radius - 0.6, added to each axis. Radius 3 gives 5.4, so 1 becomes 6.4.
    // Radius 0 gives -0.6: 1 becomes 0.4 and 2 becomes 1.4, but 0.5 would fall to -0.1 and is held
    // at 0.5 / 20 = 0.025. Radius 0.3 gives 0 and changes nothing.
    const Case cases[] = {
        {"3", Vec3(1, 1, 1), Vec3(6.4f, 6.4f, 6.4f)},       // grown by twice the radius less 0.6
        {"0", Vec3(0.5f, 1, 2), Vec3(0.025f, 0.4f, 1.4f)},  // never below a twentieth
        {"0.3", Vec3(0, 1, 1), Vec3(0, 1, 1)},              // a zero stays zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        // Clears the sphere of the round before, so that dummySphere can be created anew with this
        // case's scale.
        mEngine.run("GeometryTemplate.deleteAll");
        mEngine.run("GeometryTemplate.create FakeMesh dummySphere");
        auto* sphere = static_cast<tarvos::test::FakeMeshTemplate*>(geom::geometryTemplateManager->getActive());
        sphere->scale = c.scale;
        // The radius is part of the name, as in door3, because the object templates of earlier
        // rounds are still there. The next line sets the radius on this newly created, active
        // template.
        mEngine.run(std::string("ObjectTemplate.create EntryPoint door") + c.radius);
        mEngine.run(std::string("ObjectTemplate.setEntryRadius ") + c.radius);
        IObject* door =
            adm().createObject(world::objectTemplateManager->getActiveObjectTemplate(), Pos3(1, 0, 1), Vec3(0, 0, 0));
        ASSERT_NE(door, nullptr);
        // Made invisible first, so that the flag found set below must come from
        // setShowEntryPoints.
        door->updateFlags(0, world::OFIsVisible);

        EXPECT_TRUE(adm().setShowEntryPoints(true));
        // The template was given no geometry; the sphere found here was put on the door by showing
        // the entry points.
        auto* marker = static_cast<geom::IScaleable*>(door->queryComponent(geom::IID_IGeometry, geom::IID_IScaleable));
        ASSERT_NE(marker, nullptr);
        tarvos::test::expectNear(marker->getScale(), c.marker);
        EXPECT_TRUE(door->getFlags() & world::OFIsVisible);
        EXPECT_FALSE(adm().setShowEntryPoints(false));
        EXPECT_FALSE(door->getFlags() & world::OFIsVisible);
        EXPECT_FALSE(adm().getShowEntryPoints());
        door->destroy();
        // Carries out the destroy above now, so that the next round does not begin with this door
        // still in the world.
        world::objectManager->destroyObjects();
    }
}

TEST_F(ObjectTemplateAdmTest, WithoutAnAdministratorTheCommandsReportAndDoNothing) {
    ScopedSlot<IObjectTemplateAdm*> slot(objectTemplateAdm, nullptr);
    tarvos::test::DebugCapture debug;
    EXPECT_EQ(mEngine.run("Object.create crate 1/2/3"), "NoObject");
    EXPECT_EQ(mEngine.run("Object.active id7"), "");
    EXPECT_EQ(mEngine.run("ObjectTemplate.list"), "");
    EXPECT_EQ(debug.errors(),
        (std::vector<std::string>{"Object.create: no object administrator", "Object.active: no object administrator",
            "ObjectTemplate.list: no object administrator"}));
    // The crate template exists here, so it is the empty slot alone that keeps Object.create from
    // making an object.
    EXPECT_TRUE(world::objectManager->getAllObjectsFromGrid().empty());
    // Reading needs no administrator.
    EXPECT_EQ(mEngine.run("Object.active"), "NoObject");
    // The template the fixture created last is still the active one.
    EXPECT_EQ(mEngine.run("ObjectTemplate.active"), "decal");
}

}  // namespace
}  // namespace quor::tal2::tool
