// The cover template measures the first object of its kind that has a geometry: the ground outline in the
// object's own frame and the height of its box, the cover value when asked for (volume per hit point, or a
// large one without armour), each portal's centre, normal and side extents, and the triangles of the AI
// mesh's triangle file named after the mesh file.
#include "game/ai/templates/AITemplateCover.h"
#include "game/ai/util/PlanePolygon.h"
#include "game/ai/world/AIObjectCover.h"
#include "geom/mesh/StandardMesh.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "tests/support/AimFile.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Mat4;
using quor::tal2::SmartPtr;
using quor::tal2::Vec3;

// Lets cover templates measure a fake box, fake portals and triangle files on a fake disk, then
// reads the results back. The environment serves the fixture's one geometry for any object, so a
// test shapes the geometry, portals, armour and mesh name first and measures afterwards. A
// template that has measured successfully is finished, which is why the tables that vary the input
// make a new template per case. The objects come from the base fixture and outlive this class's
// members, so they must be detached from them at the end.
class CoverTemplate : public AIWorldTest {
protected:
    CoverTemplate() {
        geometry.box.mMin = Vec3(-1, 0, -2);
        geometry.box.mMax = Vec3(1, 3, 2);
        geometry.portalMesh = &portals;
        environment.geometry = &geometry;
    }
    // This class's members are destroyed before the base fixture, which still has the objects.
    // Without the detaching, those objects would hold components whose geometry, or whose effects
    // and log, are already gone.
    ~CoverTemplate() override {
        for (CompositeObject* object : mCovers) {
            object->setComponent(quor::tal2::geom::IID_IGeometry, nullptr);
            object->setComponent(quor::tal2::world::IID_IArmor, nullptr);
        }
    }

    // An object placed by the transformation, the test's geometry (and portals) its own.
    CompositeObject* coverObject(const Mat4& at = Mat4::getIdentity()) {
        CompositeObject* object = worldObject();
        object->setAbsoluteTransformation(at);
        object->setComponent(quor::tal2::geom::IID_IGeometry, geometry.asBase());
        mCovers.push_back(object);
        return object;
    }
    // The AI object exists only during the call, so the template can't go back to it later for a
    // value it didn't copy.
    void measure(AITemplateCover& kind, quor::tal2::world::IObject* object) {
        FakeSoldierAIObject ai;
        ai.object = object;
        kind.initFromObject(&ai);
    }
    // The geometry's template: a standard mesh of the file.
    void meshFile(const std::string& name) {
        // There is one mesh template for the whole fixture. Each call renames it, so call this
        // before measuring and not between measuring and a check that depends on the name. The
        // confined path is used unchecked, so the name must be one that is accepted.
        mesh->setFile(*quor::tal2::io::GamePath::confine(name));
        geometry.geometryTemplate = mesh.get();
    }

    FakeGeometry geometry;
    FakePortalMesh portals;
    SmartPtr<quor::tal2::geom::StandardMeshTemplate> mesh{new quor::tal2::geom::StandardMeshTemplate()};
    SmartPtr<AITemplateCover> cover{new AITemplateCover()};
    quor::tal2::world::DamageEffectMap effects;
    CallLog log;

private:
    std::vector<CompositeObject*> mCovers;
};

TEST_F(CoverTemplate, TheFirstObjectWithAGeometryGivesItsOutlineAndHeight) {
    // The object below still gets its geometry component. That it isn't measured shows the
    // template asks the environment for the geometry.
    environment.geometry = nullptr;
    measure(*cover, coverObject());
    measure(*cover, nullptr);
    EXPECT_FALSE(cover->isInitialised()) << "no geometry: left for the next object";
    EXPECT_EQ(cover->getPolygon(), nullptr);

    environment.geometry = &geometry;
    Mat4 placed;
    // A quarter turn about y plus a shift. An outline taken in world space would run from 98 to
    // 102 in x, while the object's own frame gives -1 to 1.
    placed.set(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(100, 5, 50));
    measure(*cover, coverObject(placed));
    ASSERT_TRUE(cover->isInitialised());
    EXPECT_FLOAT_EQ(cover->getHeight(), 3.0f);
    EXPECT_FLOAT_EQ(cover->getCoverValue(), 1.0f) << "a value of its own is not recomputed";
    ASSERT_NE(cover->getPolygon(), nullptr);
    // The polygon may start at any corner and run either way, so the corners are rounded to
    // thousandths and sorted before comparing. The second coordinate of the outline is the
    // object's z.
    std::vector<std::pair<float, float>> corners;
    for (const quor::tal2::Vec2& v : cover->getPolygon()->getVertices())
        corners.emplace_back(std::round(v.x * 1000) / 1000, std::round(v.y * 1000) / 1000);
    std::sort(corners.begin(), corners.end());
    const std::vector<std::pair<float, float>> footprint{{-1, -2}, {-1, 2}, {1, -2}, {1, 2}};
    EXPECT_EQ(corners, footprint) << "the box's footprint in the object's own frame";

    cover->setTransparency(0.4f);
    const IAICoverTemplate& asRead = *cover;
    EXPECT_FLOAT_EQ(asRead.getTransparency(), 0.4f);
}

TEST_F(CoverTemplate, ACoverValueOfMinusOneIsTheVolumePerHitPoint) {
    struct Case {
        float set;
        float hitPoints;  // < 0: no armour
        float expected;
    };
    // The box holds 2 x 3 x 4 = 24.
    for (const Case& c : {Case{-1, -1, 2400000}, Case{-1, 48, 0.5f}, Case{-1, 0, 2400000}, Case{5, 48, 5}}) {
        // A used template would ignore the next case's object, so each case starts with a new one.
        SmartPtr<AITemplateCover> kind(new AITemplateCover());
        kind->setCoverValue(c.set);
        CompositeObject* object = coverObject();
        SmartPtr<FakeArmor> armor(new FakeArmor(effects, log));
        armor->setHitPoints(c.hitPoints);
        // A negative number in the table means that the armour is made but never attached, so the
        // template finds none.
        if (c.hitPoints >= 0)
            object->setComponent(quor::tal2::world::IID_IArmor, armor.get());
        measure(*kind, object);
        EXPECT_FLOAT_EQ(kind->getCoverValue(), c.expected) << c.set << " " << c.hitPoints;
        object->setComponent(quor::tal2::world::IID_IArmor, nullptr);
    }
}

TEST_F(CoverTemplate, EachPortalGetsItsCentreNormalAndSideExtents) {
    struct Case {
        std::vector<Vec3> corners;
        Vec3 centre, normal;
        float right, left;
        const char* what;
    };
    // The centre is the average of the corners: the triangle's is ((0 + 0 + 4) / 3, (0 + 3 + 3) /
    // 3) = (4/3, 2). Its extents are measured from there, 4 - 4/3 = 8/3 to one side and -4/3 to
    // the other. The normal follows the corner order: (third - first) x (second - first), scaled
    // to length 1. Corners in a line or fewer than three span no plane, so normal and extents stay
    // zero while the centre is still averaged.
    const std::vector<Case> cases{
        {{Vec3(0, 0, 0), Vec3(0, 2, 0), Vec3(2, 2, 0), Vec3(2, 0, 0)}, Vec3(1, 1, 0), Vec3(0, 0, 1), 1, -1, "square"},
        {{Vec3(0, 0, 0), Vec3(0, 0, 2), Vec3(0, 2, 2), Vec3(0, 2, 0)}, Vec3(0, 1, 1), Vec3(1, 0, 0), 1, -1, "facing x"},
        {{Vec3(0, 0, 0), Vec3(0, 3, 0), Vec3(4, 3, 0)}, Vec3(4.0f / 3, 2, 0), Vec3(0, 0, 1), 8.0f / 3, -4.0f / 3,
            "triangle, off its centre"},
        {{Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0)}, Vec3(1, 0, 0), Vec3(0, 0, 0), 0, 0, "in a line"},
        {{Vec3(2, 0, 0), Vec3(4, 2, 0)}, Vec3(3, 1, 0), Vec3(0, 0, 0), 0, 0, "two corners"},
        {{}, Vec3(0, 0, 0), Vec3(0, 0, 0), 0, 0, "no corners"},
    };
    for (const Case& c : cases)
        portals.corners.push_back(c.corners);
    // The count is kept apart from the corner lists and must match them, and both must be complete
    // before the one measurement.
    portals.portals = static_cast<unsigned int>(cases.size());
    CompositeObject* object = coverObject();
    measure(*cover, object);
    // The loop uses the portal number as an index, so a wrong count has to stop the test here.
    ASSERT_EQ(cover->getPortalCount(), cases.size());
    for (unsigned int i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        expectNear(cover->getPortalCenter(i), c.centre, 1e-5f, c.what);
        expectNear(cover->getPortalNormal(i), c.normal, 1e-6f, c.what);
        EXPECT_NEAR(cover->getPortalXZExtentR(i), c.right, 1e-5f) << c.what;
        EXPECT_NEAR(cover->getPortalXZExtentL(i), c.left, 1e-5f) << c.what;
    }
    // An index past the end yields zeros instead of reading outside the measured portals.
    EXPECT_EQ(cover->getPortalNormal(99), Vec3(0, 0, 0)) << "a portal it did not measure";
    EXPECT_EQ(cover->getPortalXZExtentR(99), 0.0f);

    AIObject* ai = aiObject(make<FakeAITemplate>(), object, 1);
    AIObjectCover part(ai, cover.get());
    EXPECT_EQ(part.getPortalNormal(1), Vec3(1, 0, 0)) << "the cover part answers from its template";
    EXPECT_FLOAT_EQ(part.getPortalXZExtentL(0), -1.0f);
}

TEST_F(CoverTemplate, TheAIMeshTrianglesComeFromTheMeshFilesTriangleFile) {
    const AimTriangles two{{Vec3(1, 2, 3), Vec3(4, 5, 6), Vec3(7, 8, 9)},
        {Vec3(-1, 0, 0), Vec3(0, -1, 0), Vec3(0, 0, -1)}};
    const std::string file = aimFile(two);
    struct Case {
        const char* meshFile;
        const char* onDisk;
        std::string bytes;
        int triangles;
        bool error;
    };
    // The ending _m1 becomes _a1, and a name without it gets _a1 added, as 'crate' does; folders
    // are kept below AIMeshes. Extra bytes after the triangles are ignored, but a file one byte
    // short gives no triangles at all and one error. The last case looks for lone_a1.aim, which
    // isn't on the disk: a missing file is normal and reports nothing.
    for (const Case& c : {Case{"tank_hull_m1", "AIMeshes/tank_hull_a1.aim", file, 2, false},
             Case{"crate", "AIMeshes/crate_a1.aim", file, 2, false},
             Case{"vehicles/jeep_m1", "AIMeshes/vehicles/jeep_a1.aim", file, 2, false},
             Case{"tail_m1", "AIMeshes/tail_a1.aim", file + "more", 2, false},
             Case{"short_m1", "AIMeshes/short_a1.aim", file.substr(0, file.size() - 1), 0, true},
             Case{"lone_m1", "AIMeshes/other_a1.aim", file, 0, false}}) {
        // Files from earlier cases stay on the disk, so the names must differ for a case to find
        // only its own.
        disk->add(c.onDisk, c.bytes);
        meshFile(c.meshFile);
        SmartPtr<AITemplateCover> kind(new AITemplateCover());
        DebugCapture capture;
        measure(*kind, coverObject());
        // Triangles are optional: a broken or missing file still leaves the template measured, and
        // it won't try again with the next object.
        EXPECT_TRUE(kind->isInitialised()) << c.meshFile;
        ASSERT_EQ(kind->getTriangleCount(), c.triangles) << c.meshFile;
        EXPECT_EQ(capture.errors().size(), c.error ? 1u : 0u) << c.meshFile;
        if (c.triangles > 0) {
            // Triangles and their corners keep the order of the file.
            EXPECT_EQ(kind->getTriangles()[0].corners[2], Vec3(7, 8, 9));
            EXPECT_EQ(kind->getTriangles()[1].corners[1], Vec3(0, -1, 0));
        } else {
            // Without triangles the pointer is null, so readers must go by the count.
            EXPECT_EQ(kind->getTriangles(), nullptr);
        }
    }
    geometry.geometryTemplate = nullptr;
    SmartPtr<AITemplateCover> plain(new AITemplateCover());
    measure(*plain, coverObject());
    EXPECT_EQ(plain->getTriangleCount(), 0) << "a geometry that is no standard mesh has no triangle file";
}

}  // namespace
}  // namespace tarvos::test
