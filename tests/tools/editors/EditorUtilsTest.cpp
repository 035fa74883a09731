// The editors' utilities: the pointer's camera-space point, an object's extent along a direction, hierarchy
// queries, the template class tables, random placement from a seeded generator, and (in the running engine)
// finding a template's script folder, running its scripts and deleting a bundle's members.
#include "tools/editors/EditorUtils.h"

#include "core/Random.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/game/view/ObjectWorld.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/RunningEngine.h"
#include "tools/editors/ObjectEdit.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/template/SimpleObjectTemplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quor::tal2::tool {
namespace {

using tarvos::test::expectNear;
using world::CompositeObject;

// The point sits at depth near + 10, here 2 + 10 = 12, and the field of view is halved before its
// tangent is taken: 1.2 gives tan(0.6), about 0.684. Pointer y scales by depth * t alone, while x
// is also divided by the aspect, so (1, -1) lands at about (10.95, -8.21, 12).
TEST(EditorPointer, TheCentreLiesTenBeyondTheNearPlaneAndACornerFollowsFovAndAspect) {
    SmartPtr<tarvos::test::FakeRenderView> view(new tarvos::test::FakeRenderView(1.2f, 500.0f, 0.75f));
    view->nearPlane = 2.0f;
    expectNear(get3DPos(0, 0, view.get()), Vec3(0, 0, 12));
    const float t = std::tan(0.6f);
    expectNear(get3DPos(1, -1, view.get()), Vec3(12 * (1 / 0.75f) * t, -12 * t, 12));
    expectNear(get3DPos(0.5f, 2, view.get()), Vec3(12 * (0.5f / 0.75f) * t, 24 * t, 12));  // unclamped
    // Without a view the result is the zero vector, not a point ten units ahead.
    expectNear(get3DPos(1, 1, nullptr), Vec3(0, 0, 0));
}

// The axes and the position (the fourth column is no part of an object's transformation).
void expectRows(const Mat4& actual, const Mat4& expected) {
    for (int row = 0; row < 4; ++row)
        expectNear(actual.at(row), expected.at(row), 1e-5f, "row " + std::to_string(row));
}

class EditorObjectsTest : public ::testing::Test {
protected:
    // The id is set by hand because getChildPos looks children up by id, so each test must give
    // its objects distinct ones.
    CompositeObject* make(const std::string& name, unsigned int id) {
        CompositeObject* object = mWorld.make(world::CID_SimpleObjectTemplate, name);
        object->mId = id;
        return object;
    }
    tarvos::test::ObjectWorld mWorld;
};

TEST_F(EditorObjectsTest, TheExtentAlongADirectionIsTakenInTheObjectsOwnAxes) {
    CompositeObject* object = make("box", 1);
    SmartPtr<tarvos::test::FakeTriangleMesh> mesh(new tarvos::test::FakeTriangleMesh());
    for (const Vec3& corner : {Vec3(2, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 4)})
        mesh->vertices.push_back({corner, 0});
    // The cast is unchecked: it holds only as long as the test world gives its objects a
    // FakeGeometry.
    auto* geometry = static_cast<tarvos::test::FakeGeometry*>(object->getGeometry());
    EXPECT_EQ(maxAlongAxis(object, Vec3(0, 0, -1)), 0.0f);  // no collision mesh
    geometry->collisionMesh = mesh.get();
    // Turned so that its x axis points along world -z and its z axis along world +x, away from the origin.
    Mat4 turned;
    // The direction is brought into the object's axes and the largest dot product with a vertex is
    // the extent. World (0, 0, -1) becomes local (1, 0, 0), so the vertices give 2, 0, 0 and the
    // answer is 2; world (1, 0, 0) becomes local (0, 0, 1) and gives 4. The position must stay out
    // of it: counted in, the second answer would be 54.
    turned.set(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(50, 0, 50));
    object->setAbsoluteTransformation(turned);
    EXPECT_FLOAT_EQ(maxAlongAxis(object, Vec3(0, 0, -1)), 2.0f);
    EXPECT_FLOAT_EQ(maxAlongAxis(object, Vec3(1, 0, 0)), 4.0f);
    // Local (0, -1, 0) gives 0, -1 and 0, so the largest is 0 and not the distance to the vertex
    // at y = 1.
    EXPECT_FLOAT_EQ(maxAlongAxis(object, Vec3(0, -1, 0)), 0.0f);
    // A mesh that is present but has no vertices gives the same 0 as no mesh at all.
    mesh->vertices.clear();
    EXPECT_EQ(maxAlongAxis(object, Vec3(1, 0, 0)), 0.0f);
}

// The position passed to getChildPos is both input and output: the count is added to whatever the
// caller put there, so turret, with one sibling before it, turns 5 into 6.
TEST_F(EditorObjectsTest, ChildPositionsCountSiblingsBeforeTheChildAndTheRootTopsTheChain) {
    CompositeObject* parent = make("tank", 1);
    CompositeObject* hull = make("hull", 2);
    CompositeObject* turret = make("turret", 3);
    CompositeObject* gun = make("gun", 4);
    mWorld.attach(parent, hull);
    mWorld.attach(parent, turret);
    mWorld.attach(turret, gun);

    struct Case {
        unsigned int id;
        unsigned int start;
        unsigned int expected;
    };
    // The return value does not tell a found child from an absent one. Id 99 still returns true
    // and moves the position past both direct children, from 1 to 3; gun, nested under turret, is
    // not counted, or the result would be 4.
    for (const Case& c : {Case{2, 0, 0}, Case{3, 0, 1}, Case{3, 5, 6}, Case{4, 0, 2}, Case{99, 1, 3}}) {
        unsigned int position = c.start;
        EXPECT_TRUE(getChildPos(parent, c.id, position));
        EXPECT_EQ(position, c.expected) << "child id " << c.id;
    }
    EXPECT_EQ(getRoot(gun), parent);
    EXPECT_EQ(getRoot(parent), parent);
    // A null object has a null root, so callers may pass an empty selection's object through.
    EXPECT_EQ(getRoot(nullptr), nullptr);
}

// The two predicates are separate tables, not opposites: 38005 is refused by both, 38001 and 38002
// are accepted by both, and 38014 is the one class here that the first accepts and the second
// refuses.
TEST_F(EditorObjectsTest, TheTemplateClassTablesSayWhatMayBeDeleted) {
    struct Case {
        unsigned int classId;
        bool deletable, deletable2;
    };
    const Case cases[] = {{38036, false, true}, {38041, false, true}, {38017, false, true}, {38006, false, true},
        {38037, false, true}, {38004, false, true}, {38005, false, false}, {38019, false, true},
        {38055, false, true}, {38014, true, false}, {38001, true, true}, {38002, true, true}};
    for (const Case& c : cases) {
        const world::IObjectTemplate* objectTemplate = mWorld.templateOf(c.classId);
        EXPECT_EQ(isTemplateDeletable(objectTemplate), c.deletable) << c.classId;
        EXPECT_EQ(isTemplateDeletable2(objectTemplate), c.deletable2) << c.classId;
    }
}

TEST_F(EditorObjectsTest, RandomPlacementDrawsScaleTiltYawAndColourInOrder) {
    CompositeObject* object = make("tree", 1);
    auto* geometry = new tarvos::test::FakeScaledGeometry();
    // The object's geometry is swapped for one that can be scaled, and the tree mesh is offered
    // through an extra interface, so that both the scale and the colour branch have something to
    // write to.
    object->mGeometry.reset(geometry);
    SmartPtr<tarvos::test::FakeTreeMesh> tree(new tarvos::test::FakeTreeMesh());
    geometry->extraInterfaces[geom::IID_ITreeMesh] = tree.get();
    Mat4 start;
    // This rotation must leave no trace in the result; only the position is carried over.
    setRotation(start, Vec3(30, 10, 5));
    start.at(3) = Vec3(7, 8, 9);
    object->setAbsoluteTransformation(start);

    RandParameters parameters;
    parameters.scaleEnabled = parameters.tiltEnabled = parameters.rotationEnabled = parameters.colorEnabled = true;
    parameters.minScale = Vec3(1, 2, 3);
    parameters.maxScale = Vec3(2, 4, 6);
    parameters.minColor = Vec3(0.1f, 0.2f, 0.3f);
    parameters.maxColor = Vec3(0.4f, 0.6f, 0.8f);
    parameters.maxTilt = 20.0f;

    // Rand is shared by the whole program, so its state is copied here and put back right after
    // the call, before any expectation can end the test.
    const Random saved = Rand;
    Rand.setSeed(12345);
    // A second generator with the same seed repeats the sequence, so the expected values match
    // only if randObject makes the same eight draws in the same order.
    Random expected;
    expected.setSeed(12345);
    ObjectEdit edit;
    randObject(edit, object, parameters);
    Rand = saved;

    // Separate declarators are evaluated left to right. Drawing inside the Vec3 constructor's
    // arguments would leave the order unspecified and could swap the values.
    const float sx = expected.getUniform(1, 2), sy = expected.getUniform(2, 4), sz = expected.getUniform(3, 6);
    const float tilt = expected.getUniform(-20, 20);
    const float turn = expected.getUniform(-180, 180);
    // Colour is drawn blue first and red last, the reverse of the vector's component order.
    const float blue = expected.getUniform(0.3f, 0.8f), green = expected.getUniform(0.2f, 0.6f),
                red = expected.getUniform(0.1f, 0.4f);
    expectNear(geometry->scale, Vec3(sx, sy, sz), 1e-6f, "scale");
    expectNear(tree->colour, Vec3(red, green, blue), 1e-6f, "colour");
    // The orientation is built from identity, pitch before yaw; swapping the two gives a different
    // matrix whenever both angles are nonzero.
    Mat4 placed = Mat4::getIdentity();
    pitch(placed, tilt);
    yaw(placed, turn);
    placed.at(3) = Vec3(7, 8, 9);
    expectRows(object->getAbsoluteTransformation(), placed);
}

TEST_F(EditorObjectsTest, RandomPlacementWithNothingEnabledOnlyStraightensTheObject) {
    CompositeObject* object = make("crate", 1);  // a plain geometry: neither scaleable nor a tree
    Mat4 start;
    setRotation(start, Vec3(45, 0, 0));
    start.at(3) = Vec3(1, 2, 3);
    object->setAbsoluteTransformation(start);
    RandParameters parameters;
    parameters.scaleEnabled = parameters.colorEnabled = true;  // no matching interfaces: no draws
    // An unchanged generator state shows that an enabled option without a matching interface uses
    // up no random numbers, which would otherwise shift the values of later placements.
    const int state = Rand.getState();
    ObjectEdit edit;
    randObject(edit, object, parameters);
    EXPECT_EQ(Rand.getState(), state);
    Mat4 straight = Mat4::getIdentity();
    straight.at(3) = Vec3(1, 2, 3);
    expectRows(object->getAbsoluteTransformation(), straight);
}

// The running engine with templates made by console lines.
class EditorTemplatesTest : public ::testing::Test {
protected:
    // The lines depend on their order: addTemplate and the property lines act on the template made
    // by the create line before them.
    void run(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            mEngine.run(line);
    }
    const world::IObjectTemplate* find(const std::string& name) {
        return world::objectTemplateManager->getTemplate(name);
    }
    // Names come in the manager's list order, which follows creation, so the tests can read from
    // it which script ran first.
    std::vector<std::string> templateNames() {
        std::vector<std::string> names;
        for (const auto& objectTemplate : world::objectTemplateManager->getTemplateList())
            names.push_back(objectTemplate->getName());
        return names;
    }

    tarvos::test::RunningEngine mEngine;
};

// The shortened name is what finds the first folder: "tankM1A" less three characters is "tank".
TEST_F(EditorTemplatesTest, AScriptFolderIsFoundByTheNameOrTheNameLessItsLastThreeCharacters) {
    run({"ObjectTemplate.create SimpleObject tankM1A", "ObjectTemplate.create SimpleObject jeep",
        "ObjectTemplate.create SimpleObject ab"});
    mEngine.disk().add("Objects/Vehicles/Land/tank/Objects.con", "");
    mEngine.disk().add("Objects/Buildings/Common/jeep/Objects.con", "");
    mEngine.disk().add("Objects/Vehicles/Assembly/jeep/Geometries.con", "");  // no Objects.con: not this one
    std::string folder;
    EXPECT_TRUE(findObjectFile(&folder, find("tankM1A")));
    EXPECT_EQ(folder, "Objects/Vehicles/Land/tank/");
    EXPECT_TRUE(findObjectFile(&folder, find("jeep")));
    EXPECT_EQ(folder, "Objects/Buildings/Common/jeep/");
    EXPECT_FALSE(findObjectFile(&folder, find("ab")));  // too short to shorten, and nowhere
    // A failed search still writes to the output, replacing the folder left by the previous call,
    // so the return value must be checked to tell the fallback from a real find.
    EXPECT_EQ(folder, "Objects/MOVE_FILES/");
    // A null output gives false even though jeep's folder exists.
    EXPECT_FALSE(findObjectFile(nullptr, find("jeep")));
}

TEST_F(EditorTemplatesTest, TheSixScriptsRunInTheirOrder) {
    const char* files[] = {"Objects.con", "Weapons.con", "Physics.con", "Effects.con", "Network.con", "Geometries.con"};
    for (const char* file : files)  // each makes a template named after it, written in reverse order
        mEngine.disk().add(std::string("Objects/Vehicles/Land/jeep/") + file,
            std::string("ObjectTemplate.create SimpleObject ") + file + "\n");
    runConFilesFromPath("Objects/Vehicles/Land/jeep/", "unused");
    EXPECT_EQ(templateNames(), (std::vector<std::string>{"Geometries.con", "Network.con", "Effects.con",
                                   "Physics.con", "Weapons.con", "Objects.con"}));
}

TEST_F(EditorTemplatesTest, DeletingMembersVisitsEachOnceAndKeepsTheTemplatesOnThePath) {
    // Members are stored by name, so axle can list car before car is created and car can list a
    // template that never is. The second axle entry is met when axle has already been deleted.
    run({"ObjectTemplate.create SimpleObject wheel", "ObjectTemplate.create SimpleObject mirror",
        "ObjectTemplate.create Bundle axle", "ObjectTemplate.addTemplate wheel", "ObjectTemplate.addTemplate car",
        "ObjectTemplate.create Bundle door", "ObjectTemplate.addTemplate mirror",
        "ObjectTemplate.create Bundle trunk", "ObjectTemplate.saveInSeparateFile 1",
        "ObjectTemplate.create Bundle car", "ObjectTemplate.addTemplate car", "ObjectTemplate.addTemplate axle",
        "ObjectTemplate.addTemplate door", "ObjectTemplate.addTemplate trunk", "ObjectTemplate.addTemplate axle",
        "ObjectTemplate.addTemplate missing"});
    // car lists itself, and axle lists car back: neither is deleted while its members are read. Simple objects
    // (wheel, mirror) and templates saved in files of their own (trunk) stay.
    deleteAllTemplateChildren(find("car"));
    // Of the six templates created, only axle and door go; the rest keep their creation order.
    EXPECT_EQ(templateNames(), (std::vector<std::string>{"wheel", "mirror", "trunk", "car"}));
    deleteAllTemplateChildren(nullptr);
    deleteAllTemplateChildren(find("wheel"));  // no members
    EXPECT_EQ(templateNames().size(), 4u);
}

}  // namespace
}  // namespace quor::tal2::tool
