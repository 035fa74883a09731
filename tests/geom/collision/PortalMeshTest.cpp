// Portal meshes: their polygons and fan faces, the trees they build or read, the crossing query and
// damaged forms.
#include "geom/collision/PortalMesh.h"
#include "geom/collision/SegmentTriangle.h"
#include "tests/geom/GeomStreams.h"
#include "tools/content/CollisionWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

namespace quor::tal2::geom {
namespace {

using quor::tal2::tool::portalMeshBytes;
using tarvos::test::streamOf;
using quor::tal2::tool::TestBsp;
using Portals = std::vector<std::vector<Vec3>>;

// A square doorway in the plane z = at, facing -z (its front is where z < at).
std::vector<Vec3> door(float at, float x = 0, float half = 1) {
    // The corners run round the square in one direction, so both fan triangles, (0, 1, 2) and (0,
    // 2, 3), face the same way. Reversing the order would swap front and back.
    return {Vec3(x - half, -half, at), Vec3(x + half, -half, at), Vec3(x + half, half, at), Vec3(x - half, half, at)};
}

// A failed load is recorded but does not stop the caller, since a fatal assertion needs a function
// that returns void.
SmartPtr<PortalMesh> loaded(const std::string& bytes) {
    SmartPtr<PortalMesh> mesh(new PortalMesh());
    EXPECT_TRUE(mesh->load(streamOf(bytes)));
    return mesh;
}

// Gives each tree face as its three vertex indexes followed by its tag, the index of its portal.
// The vertex indexes run on through all portals, so the second portal of a mesh that begins with a
// door starts at 4.
std::vector<std::array<std::uint32_t, 4>> fanFaces(const PortalMesh& mesh) {
    std::vector<std::array<std::uint32_t, 4>> faces;
    for (const BspFace& f : mesh.getBsp().getFaces())
        faces.push_back({f.mVertex[0], f.mVertex[1], f.mVertex[2], f.mTag});
    return faces;
}

// A polygon of n corners gives n - 2 fan triangles: two for the door, one for the triangle and
// none for the portal with two corners. That last portal still counts for the box, which reaches
// its z = 9.
TEST(PortalMesh, OldFormsGetAFreshTreeOverTheFanTriangles) {
    const Portals portals = {door(0), {Vec3(0, 0, 5), Vec3(1, 0, 5), Vec3(0, 1, 5)}, {Vec3(0, 0, 9), Vec3(1, 0, 9)}};
    const std::vector<std::array<std::uint32_t, 4>> fans = {{0, 1, 2, 0}, {0, 2, 3, 0}, {4, 5, 6, 1}};
    // Version 3 carries a tree of its own (one stray face), which is read past and replaced.
    quor::tal2::tool::TestBspFace stray;
    // No portal has index 7, so this face would stand out among the fans if the stored tree were
    // kept.
    stray.tag = 7;
    const std::string marker = "next";
    for (std::uint32_t version : {0u, 1u, 3u}) {
        SCOPED_TRACE(version);
        const std::string stored = version >= 2 ? TestBsp::singleLeaf({stray}).bytes() : std::string();
        // The marker shows that loading stops right behind the mesh's own data, also when a stored
        // tree has to be read past.
        tarvos::test::ByteStream stream(portalMeshBytes(version, portals, stored) + marker);
        SmartPtr<PortalMesh> mesh(new PortalMesh());
        ASSERT_TRUE(mesh->load(stream));
        EXPECT_EQ(stream.position() + marker.size(), stream.bytes().size());
        EXPECT_EQ(fanFaces(*mesh), fans);
        EXPECT_FALSE(mesh->getBsp().isLoaded());
        tarvos::test::expectNear(mesh->getBox().mMin, Vec3(-1, -1, 0));
        tarvos::test::expectNear(mesh->getBox().mMax, Vec3(1, 1, 9));
    }
}

TEST(PortalMesh, AccessorsStayWithinThePortals) {
    SmartPtr<PortalMesh> mesh = loaded(portalMeshBytes(1, {door(0), door(2)}));
    IPortalMesh* portals = mesh.get();
    EXPECT_EQ(portals->getPortalCount(), 2u);
    EXPECT_EQ(portals->getPortalVertexCount(1), 4u);
    EXPECT_EQ(portals->getPortalVertexCount(2), 0u);
    // Starts with a corner in it to show that getPortal replaces the contents, and that an index
    // out of range empties them.
    std::vector<Vec3> corners = {Vec3(9, 9, 9)};
    portals->getPortal(1, corners);
    EXPECT_EQ(corners, door(2));
    portals->getPortal(5, corners);
    EXPECT_TRUE(corners.empty());
    ASSERT_NE(portals->getPortalVertex(1, 3), nullptr);
    EXPECT_EQ(*portals->getPortalVertex(1, 3), Vec3(-1, 1, 2));
    EXPECT_EQ(portals->getPortalVertex(1, 4), nullptr);
    EXPECT_EQ(portals->getPortalVertex(2, 0), nullptr);
}

struct Crossing {
    const char* what;
    Vec3 first, second;
    bool forward;
    bool hit;
    unsigned int portal;
    Vec3 point;
    float depth;
};

// Forward, a crossing must go against the portal's normal, and depth is the second point's signed
// distance from the plane. For z = -1 to 3 that is -3 at portal 0 and -1 at portal 1, so the
// lowest depth is nearest the first point. Backwards the ends change roles: depth belongs to the
// first point and the highest wins, -1 at portal 1 over -3 at portal 0. Within the box a miss
// leaves the starting extreme, FLT_MAX or -FLT_MAX; outside it depth keeps the caller's 7.
TEST(PortalMesh, CrossingTable) {
    // Two doorways facing -z, at z = 0 (portal 0) and z = 2 (portal 1).
    SmartPtr<PortalMesh> mesh = loaded(portalMeshBytes(1, {door(0), door(2)}));
    const Crossing cases[] = {
        {"through the front", Vec3(0.5f, 0, -1), Vec3(0.5f, 0, 1), true, true, 0, Vec3(0.5f, 0, 0), -1},
        {"through the back", Vec3(0.5f, 0, 1), Vec3(0.5f, 0, -1), true, false, 0, {}, FLT_MAX},
        {"backwards, from the back", Vec3(0.5f, 0, 1), Vec3(0.5f, 0, -1), false, true, 0, Vec3(0.5f, 0, 0), -1},
        {"backwards, from the front", Vec3(0.5f, 0, -1), Vec3(0.5f, 0, 1), false, false, 0, {}, -FLT_MAX},
        {"both: the one nearer the first point", Vec3(0, 0.5f, -1), Vec3(0, 0.5f, 3), true, true, 0, Vec3(0, 0.5f, 0),
            -3},
        {"both backwards: again the nearer", Vec3(0, 0.5f, 3), Vec3(0, 0.5f, -1), false, true, 1, Vec3(0, 0.5f, 2), -1},
        {"between them", Vec3(0, 0, 0.5f), Vec3(0, 0, 1.5f), true, false, 0, {}, FLT_MAX},
        {"beside the doorways", Vec3(3, 0, -1), Vec3(3, 0, 3), true, false, 0, {}, 7},
        {"outside the box", Vec3(0, 5, -1), Vec3(0, 5, 3), true, false, 0, {}, 7},
    };
    for (const Crossing& c : cases) {
        unsigned int portal = 99;
        Vec3 normal(7, 7, 7), point(7, 7, 7);
        float depth = 7;
        EXPECT_EQ(mesh->getFirstPortalIntersection(portal, normal, point, depth, Mat4::getIdentity(), c.first, c.second,
                      c.forward),
            c.hit)
            << c.what;
        // Depth is compared before the misses are sorted out, because a miss can change it too,
        // while the portal index must stay as it was.
        EXPECT_EQ(depth, c.depth) << c.what;
        if (!c.hit) {
            EXPECT_EQ(portal, 99u) << c.what;
            continue;
        }
        EXPECT_EQ(portal, c.portal) << c.what;
        tarvos::test::expectNear(point, c.point, 1e-6f, c.what);
        // The normal is that of the portal's front in both directions of the query.
        tarvos::test::expectNear(normal, Vec3(0, 0, -1), 1e-6f, c.what);
    }
}

TEST(PortalMesh, PlacedMeshesAnswerInTheWorld) {
    SmartPtr<PortalMesh> mesh = loaded(portalMeshBytes(1, {door(0)}));
    // The mesh's z axis is the world's x; moved by (5, 0, 0).
    Mat4 placed(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0));
    // The segment becomes local z = -1 to 1 at local x = -0.25 and y = 0.5, which is inside the
    // doorway. The local normal (0, 0, -1) turns into (-1, 0, 0), so here rotation counts as well
    // as translation.
    placed[3] = Mat4::Row(5, 0, 0, 1);
    unsigned int portal = 99;
    Vec3 normal, point;
    float depth;
    ASSERT_TRUE(mesh->getFirstPortalIntersection(portal, normal, point, depth, placed, Vec3(4, 0.5f, 0.25f),
        Vec3(6, 0.5f, 0.25f), true));
    tarvos::test::expectNear(point, Vec3(5, 0.5f, 0.25f));
    tarvos::test::expectNear(normal, Vec3(-1, 0, 0));
    EXPECT_EQ(portal, 0u);

    // A mesh that has loaded nothing answers with a plain miss.
    SmartPtr<PortalMesh> empty(new PortalMesh());
    EXPECT_FALSE(
        empty->getFirstPortalIntersection(portal, normal, point, depth, placed, Vec3(4, 0, 0), Vec3(6, 0, 0), true));
}

// Many doorways over a wide area: the built tree splits, and every crossing it finds is the one a test of
// every fan face finds.
TEST(PortalMesh, TheBuiltTreeFindsWhatATestOfEveryFaceFinds) {
    Portals portals;
    for (int i = 0; i < 30; ++i)
        portals.push_back(door(float(i % 3) * 4, float(i) * 10, 2));
    SmartPtr<PortalMesh> mesh = loaded(portalMeshBytes(1, portals));
    // Makes sure the tree has really split; a tree of one leaf would test every face anyway and
    // prove nothing.
    EXPECT_GT(mesh->getBsp().getNodeCount(), 4u);

    // The fixed seed repeats the same segments from run to run. A segment moves at most 6.1 in x
    // while the doorways stand 10 apart, so it stays near a few of them.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-5, 305), y(-3, 3), z(-3, 11);
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        const Vec3 a(x(random), y(random), z(random));
        const Vec3 b = a + Vec3(x(random) * 0.02f, y(random), z(random));
        // Every fan face, as the query would choose among them.
        float bestDepth = FLT_MAX;
        int bestPortal = -1;
        for (std::size_t p = 0; p < portals.size(); ++p) {
            for (int fan = 1; fan <= 2; ++fan) {
                const Vec3& c0 = portals[p][0];
                const Vec3& c1 = portals[p][fan];
                const Vec3& c2 = portals[p][fan + 1];
                const Vec3 n = quor::tal2::tool::triangleNormal(c0, c1, c2);
                Vec3 hit;
                float depth, distance;
                // Only faces crossed from the front count, and the lowest depth wins, which is the
                // rule of a forward query.
                if (n.dot(b - a) < 0 && checkFaceAndEdgeCollision(c0, c1, c2, n, a, b, hit, depth, distance, false) &&
                    depth < bestDepth) {
                    bestDepth = depth;
                    bestPortal = static_cast<int>(p);
                }
            }
        }
        unsigned int portal = 99;
        Vec3 normal, point;
        float depth;
        const bool hit =
            mesh->getFirstPortalIntersection(portal, normal, point, depth, Mat4::getIdentity(), a, b, true);
        ASSERT_EQ(hit, bestPortal >= 0) << i;
        if (hit) {
            EXPECT_EQ(int(portal), bestPortal) << i;
            // The depths are compared exactly, so the query has to reach its value by the same
            // arithmetic as checkFaceAndEdgeCollision does here.
            EXPECT_EQ(depth, bestDepth) << i;
            ++hits;
        }
    }
    // Guards against a run in which nearly all segments miss and the comparison says little.
    EXPECT_GT(hits, 20);
}

// A 276-byte mesh that used to hang the loader: the fan triangles of a star-shaped polygon all meet at its
// first corner in the middle, so every plane through the star has faces on both sides and a side that
// keeps every face. Split after split copied them all, the tree doubling with every call.
TEST(PortalMesh, AStarWhoseFanTrianglesAllMeetInTheMiddleBuildsASmallTree) {
    std::vector<Vec3> star = {Vec3(0, 0, 0)};
    // The rim points span angles 0 to 6 radians, just short of a full turn, so the fan triangles
    // do not overlap.
    for (int i = 0; i < 21; ++i) {
        const float angle = 0.3f * float(i);
        star.push_back(Vec3(4000 * std::cos(angle), 0, 4000 * std::sin(angle)));
    }
    const std::string bytes = portalMeshBytes(1, {star});
    ASSERT_EQ(bytes.size(), 276u);
    SmartPtr<PortalMesh> mesh = loaded(bytes);
    // The star has 22 corners, the middle and 21 on the rim, and so 20 fan triangles.
    EXPECT_LE(mesh->getBsp().getNodeCount(), Bsp::maxNodeCount(20));
    unsigned int portal = 99;
    Vec3 normal, point;
    float depth;
    // This point lies at about 0.29 radians, inside the first fan triangle, which ends at 0.3. The
    // segment comes from above, the side the star faces.
    EXPECT_TRUE(mesh->getFirstPortalIntersection(portal, normal, point, depth, Mat4::getIdentity(), Vec3(1000, 5, 300),
        Vec3(1000, -5, 300), true));
    EXPECT_EQ(portal, 0u);
}

// Saving writes version 4 whatever version was loaded, with the tree behind the portals. Loading
// that form takes the stored tree over instead of building one, which isLoaded tells, and saving
// again gives the same bytes.
TEST(PortalMesh, SavesVersionFourWithItsTree) {
    SmartPtr<PortalMesh> mesh = loaded(portalMeshBytes(1, {door(0), door(2)}));
    tarvos::test::ByteStream saved;
    ASSERT_TRUE(mesh->save(saved));
    tarvos::test::ByteStream tree;
    ASSERT_TRUE(mesh->getBsp().save(tree));
    EXPECT_EQ(saved.bytes(), portalMeshBytes(4, {door(0), door(2)}, tree.bytes()));

    SmartPtr<PortalMesh> again = loaded(saved.bytes());
    EXPECT_TRUE(again->getBsp().isLoaded());
    tarvos::test::ByteStream resaved;
    ASSERT_TRUE(again->save(resaved));
    EXPECT_EQ(resaved.bytes(), saved.bytes());
    EXPECT_EQ(again->getClassID(), CID_PortalMesh);
    EXPECT_NE(static_cast<IPortalMesh*>(again.get())->queryInterface(IID_IPersist), nullptr);
}

TEST(PortalMesh, DamagedMeshesAreRefusedAndTheMeshKeepsWhatItHeld) {
    const Portals portals = {door(0), door(2)};
    // Starts from a valid tree over the two doors, lets the caller spoil one value and stores the
    // result as version 4, so each case fails for one reason. Corners 0 to 3 belong to portal 0
    // and 4 to 7 to portal 1. An index such as 4 in a face of portal 0 does exist in the mesh, but
    // is refused because it lies in another polygon.
    const auto withTree = [&](auto change) {
        std::vector<quor::tal2::tool::TestBspFace> faces(4);
        const std::uint32_t corners[4][4] = {{0, 1, 2, 0}, {0, 2, 3, 0}, {4, 5, 6, 1}, {4, 6, 7, 1}};
        for (int i = 0; i < 4; ++i) {
            faces[i].normal = Vec3(0, 0, -1);
            for (int v = 0; v < 3; ++v)
                faces[i].v[v] = corners[i][v];
            faces[i].tag = corners[i][3];
        }
        change(faces);
        return portalMeshBytes(4, portals, TestBsp::singleLeaf(faces).bytes());
    };
    std::string tooManyPortals = portalMeshBytes(1, portals);
    // This byte belongs to the portal count, so the mesh claims 50 portals but holds two.
    tooManyPortals[4] = 50;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a tree face of a portal that does not exist", withTree([](auto& f) { f[3].tag = 2; })},
        {"a corner beyond its polygon", withTree([](auto& f) { f[1].v[2] = 4; })},
        {"a corner before its polygon's first", withTree([](auto& f) { f[2].v[1] = 3; })},
        {"more portals than the data", tooManyPortals},
        {"a polygon cut short", portalMeshBytes(1, portals).substr(0, 40)},
        {"too wide to build a tree over", portalMeshBytes(1, {door(0), door(0, 20000)})},
        {"a corner that is not a number", portalMeshBytes(1, {door(0), door(0, std::nanf(""))})},
        {"version 2 with a damaged stored tree", portalMeshBytes(2, portals, "\x01")},
    };
    SmartPtr<PortalMesh> mesh = loaded(withTree([](auto&) {}));
    tarvos::test::DebugCapture log;
    for (const auto& c : cases) {
        // Each refusal has to log an error of its own, not rely on one left by the case before.
        log.clear();
        EXPECT_FALSE(mesh->load(streamOf(c.bytes))) << c.what;
        EXPECT_FALSE(log.errors().empty()) << c.what;
        EXPECT_EQ(mesh->getPortalCount(), 2u) << c.what;
        EXPECT_EQ(mesh->getBsp().getFaces().size(), 4u) << c.what;
    }
    // A stored tree needs no building, however wide the polygons.
    TestBsp emptyTree;
    // One node without faces is enough for a stored tree. The doors lie further apart than in the
    // case refused as too wide, so this load succeeds only because nothing is built.
    emptyTree.nodes.resize(1);
    EXPECT_TRUE(mesh->load(streamOf(portalMeshBytes(4, {door(0), door(0, 50000)}, emptyTree.bytes()))));
}

}  // namespace
}  // namespace quor::tal2::geom
