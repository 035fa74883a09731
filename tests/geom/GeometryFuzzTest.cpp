// Damaged binary forms of every geometry reader: BSP trees, simple, grid and portal meshes, height files.
// Every prefix of a sound form is refused; then a bounded, deterministic mutation loop over small sound
// forms. Whatever the bytes, a reader accepts or refuses; what it accepts must answer queries inside its
// data (ASan watches) and save to a form that loads again to the same bytes.
#include "geom/collision/Bsp.h"
#include "geom/collision/GridCollisionMesh.h"
#include "geom/collision/PortalMesh.h"
#include "geom/collision/SimpleCollisionMesh.h"
#include "geom/heightmap/HeightMap.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/geom/ByteDamage.h"
#include "tests/geom/GeomStreams.h"
#include "tools/content/CollisionWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GamePaths.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>
#include <random>

namespace quor::tal2::geom {
namespace {

using tarvos::test::streamOf;
using tarvos::test::damage;
using Random = tarvos::test::DamageRandom;

// Each coordinate is drawn on its own from -spread up to spread, so the points fill a cube around
// the origin.
Vec3 randomPoint(Random& random, float spread) {
    std::uniform_real_distribution<float> c(-spread, spread);
    return Vec3(c(random), c(random), c(random));
}

// Segments across the data, and a few that no geometry should meet sensibly.
std::vector<std::pair<Vec3, Vec3>> segments(Random& random) {
    // The second vector of a pair is a step for the trees and portals, which are asked about a to
    // a + b, while the colliders get a and b as they are.
    std::vector<std::pair<Vec3, Vec3>> list;
    for (int i = 0; i < 12; ++i)
        list.emplace_back(randomPoint(random, 6), randomPoint(random, 6));
    // A NaN makes every ordered comparison false, so a range check written the wrong way round
    // would let it through to an index.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    list.emplace_back(Vec3(nan, 0, 0), Vec3(1, 1, 1));
    // Taken as a step, this runs from -1e30 to 1e30 in x and z, far beyond what converts to a cell
    // number.
    list.emplace_back(Vec3(-1e30f, 0, -1e30f), Vec3(2e30f, 0, 2e30f));
    // Taken as a step, this drops straight down from y = 5 to y = -5 at x = 1, z = 1, within the
    // ground area of the small seed meshes.
    list.emplace_back(Vec3(1, 5, 1), Vec3(0, -10, 0));
    return list;
}

// Accepted forms save and load again to the same bytes.
template <class Reader>
void expectStableRoundTrip(Reader& reader) {
    // The two saves are compared with each other, not with the input, since an accepted damaged
    // form need not be what save() writes. The second load goes into the same reader, so it must
    // replace the old content completely. A failed ASSERT leaves just this helper; the caller goes
    // on to its queries.
    tarvos::test::ByteStream first;
    ASSERT_TRUE(reader.save(first));
    ASSERT_TRUE(reader.load(streamOf(first.bytes())));
    tarvos::test::ByteStream second;
    ASSERT_TRUE(reader.save(second));
    ASSERT_EQ(second.bytes(), first.bytes());
}

void exercise(Bsp& bsp, Random& random) {
    expectStableRoundTrip(bsp);
    // The faces come back as pointers; asking for their index checks that they belong to the
    // tree's own list.
    std::vector<const BspFace*> faces;
    for (const auto& [a, b] : segments(random))
        bsp.getCollidingFaces(faces, a, a + b);
    for (const BspFace* face : faces)
        ASSERT_LT(bsp.findFaceIndex(face), bsp.getFaces().size());
}

// The answers are not checked, because damaged geometry has no known right answer. The calls
// matter for the memory they read, once without a material pointer and once with one.
void exercise(IVectorCollider& collider, Random& random) {
    Vec3 normal, point;
    float facing, depth, distance;
    int material = 0;
    for (const auto& [a, b] : segments(random)) {
        collider.getDistanceToGeometry(true, Mat4::getIdentity(), a, b, normal, point, facing, depth, distance,
            nullptr);
        // The material is set anew to 0 or 1 before each call that receives its address.
        material = random() % 2;
        collider.getDistanceToGeometry(false, Mat4::getIdentity(), a, b, normal, point, facing, depth, distance,
            &material);
    }
}

void exercise(SimpleCollisionMesh& mesh, Random& random) {
    expectStableRoundTrip(mesh);
    // The cast selects the overload for the interface. Without it the call would pick this same
    // function again and never end.
    exercise(static_cast<IVectorCollider&>(mesh), random);
}

void exercise(GridCollisionMesh& mesh, Random& random) {
    expectStableRoundTrip(mesh);
    // Both ways of finding the normal run on the same mesh, each with fresh segments because the
    // generator moves on.
    for (bool smooth : {false, true}) {
        mesh.setUsePhongInterpolation(smooth);
        exercise(static_cast<IVectorCollider&>(mesh), random);
    }
}

void exercise(PortalMesh& mesh, Random& random) {
    expectStableRoundTrip(mesh);
    unsigned int portal;
    Vec3 normal, point;
    float depth;
    for (const auto& [a, b] : segments(random))
        for (bool forward : {false, true})
            if (mesh.getFirstPortalIntersection(portal, normal, point, depth, Mat4::getIdentity(), a, a + b, forward))
                ASSERT_LT(portal, mesh.getPortalCount());
    std::vector<Vec3> corners;
    // The loop goes one past the last portal on purpose: for that index, too, the corners
    // delivered must agree with the vertex count.
    for (unsigned int p = 0; p <= mesh.getPortalCount(); ++p) {
        mesh.getPortal(p, corners);
        ASSERT_EQ(corners.size(), mesh.getPortalVertexCount(p));
    }
}

// Sound forms, small, with trees of more than one node.
struct Seeds {
    std::vector<std::string> bsp, simple, grid, portal;
};

// Built on the first call and then shared by the tests, which take it as const; fuzz() damages
// copies.
const Seeds& seeds() {
    static const Seeds all = [] {
        Seeds s;
        std::vector<quor::tal2::tool::TestVertex> vertices;
        std::vector<quor::tal2::tool::TestFace> faces;
        // Twelve vertices in rows of four, with x = i % 4 and z = i / 4. A face starts at each
        // vertex outside the last column and last row, which gives six: i = 5, for example, gives
        // the corners 5, 6 and 9 and the value 90.
        for (std::uint16_t i = 0; i < 12; ++i) {
            const float x = float(i % 4), z = float(i / 4);
            vertices.push_back({Vec3(x, 0.5f * float(i % 3), z), i});
            if (i % 4 != 3 && i < 8)
                faces.push_back({{i, std::uint16_t(i + 1), std::uint16_t(i + 4)}, std::uint16_t(i % 2 ? 90 : 3)});
        }
        quor::tal2::tool::TestBsp tree;
        tree.faces = quor::tal2::tool::bspFacesOf(vertices, faces);
        tree.nodeCount = 2;
        tree.faceListTotal = 12;
        tree.nodes.resize(3);
        tree.nodes[0].point = Vec3(1.5f, 0, 0);
        tree.nodes[0].normal = Vec3(1, 0, 0);
        tree.nodes[0].front = 1;
        tree.nodes[0].back = 2;
        // The root splits at x = 1.5. Faces 1 and 4 reach from x = 1 to x = 2 and cross that
        // plane, so they stand in both children; 2 and 5 lie wholly in front, 0 and 3 wholly
        // behind.
        tree.nodes[1].faces = {1, 2, 4, 5};
        tree.nodes[2].faces = {0, 1, 3, 4};
        s.bsp.push_back(tree.bytes());
        s.simple.push_back(quor::tal2::tool::simpleMeshBytes(vertices, faces, tree.bytes()));

        using T = std::array<Vec3, 3>;
        const std::vector<T> triangles = {T{Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(0, 0, 4)},
            T{Vec3(1, 1, 1), Vec3(3, 1, 1), Vec3(1, 2, 3)}, T{Vec3(2, 0, 2), Vec3(2, 3, 2), Vec3(4, 0, 3)}};
        s.grid.push_back(quor::tal2::tool::buildTestGrid(triangles, -1, -1, 6, 2, 2, true).bytes());
        s.grid.push_back(quor::tal2::tool::buildTestGrid(triangles, 0, 0, 4, 1, 3, false).bytes());

        // The portals have four, five and one corner; the last encloses no area but is still a
        // form that must load.
        const std::vector<std::vector<Vec3>> portals = {{Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(0, 1, 0)},
            {Vec3(2, 0, 1), Vec3(2, 2, 1), Vec3(2, 2, 3), Vec3(2, 1, 4), Vec3(2, 0, 3)}, {Vec3(5, 5, 5)}};
        s.portal.push_back(quor::tal2::tool::portalMeshBytes(1, portals));
        // What PortalMesh itself saves joins the pool beside the forms made by the test's writer,
        // so both are damaged.
        SmartPtr<PortalMesh> built(new PortalMesh());
        built->load(streamOf(s.portal.back()));
        tarvos::test::ByteStream saved;
        built->save(saved);
        s.portal.push_back(saved.bytes());
        s.portal.push_back(quor::tal2::tool::portalMeshBytes(3, portals, tree.bytes()));
        return s;
    }();
    return all;
}

// Runs load on every proper prefix (all refused), then on mutated copies, exercising what loads.
template <class Reader, class Make>
void fuzz(const std::vector<std::string>& pool, Make make, unsigned int seed, int rounds) {
    // The fixed seed makes the sequence of changes repeat from run to run. The type of the
    // readers' pointer comes from make, so the unique_ptr of the trees and the SmartPtr of the
    // meshes both fit.
    tarvos::test::DebugCapture quiet;
    Random random(seed);
    for (const std::string& bytes : pool) {
        auto reader = make();
        ASSERT_TRUE(reader->load(streamOf(bytes)));
        exercise(*reader, random);
        // The lengths run from 0, the empty form, to one byte short of the whole. A format with an
        // optional tail would fail here.
        for (std::size_t n = 0; n < bytes.size(); ++n)
            ASSERT_FALSE(make()->load(streamOf(bytes.substr(0, n)))) << n;
    }
    // The count must end above a twentieth of the rounds: with 15000 rounds, more than 750. A
    // reader that grew much stricter would fail this even though nothing crashed.
    int accepted = 0;
    for (int round = 0; round < rounds; ++round) {
        std::string bytes = pool[random() % pool.size()];
        // One to three changes are laid over each other, so a later one may strike bytes that an
        // earlier one has moved.
        for (unsigned int changes = 1 + random() % 3; changes > 0; --changes)
            damage(bytes, random);
        auto reader = make();
        if (reader->load(streamOf(bytes))) {
            exercise(*reader, random);
            ++accepted;
        }
    }
    // Enough damaged forms still load for the queries on them to mean something.
    EXPECT_GT(accepted, rounds / 20);
}

TEST(GeometryFuzz, BspTrees) {
    fuzz<Bsp>(
        seeds().bsp, [] { return std::make_unique<Bsp>(); }, 1, 15000);
}

TEST(GeometryFuzz, SimpleCollisionMeshes) {
    fuzz<SimpleCollisionMesh>(
        seeds().simple, [] { return SmartPtr<SimpleCollisionMesh>(new SimpleCollisionMesh()); }, 2, 15000);
}

TEST(GeometryFuzz, GridCollisionMeshes) {
    fuzz<GridCollisionMesh>(
        seeds().grid, [] { return SmartPtr<GridCollisionMesh>(new GridCollisionMesh()); }, 3, 15000);
}

TEST(GeometryFuzz, PortalMeshes) {
    fuzz<PortalMesh>(
        seeds().portal, [] { return SmartPtr<PortalMesh>(new PortalMesh()); }, 4, 15000);
}

// Height files are headerless: their size decides. Sizes around the valid ones, with and without a detail
// plane of any size, and every sample query and ray inside or outside the map.
TEST(GeometryFuzz, HeightFiles) {
    SmartPtr<tarvos::test::WritableDisk> disk(new tarvos::test::WritableDisk());
    SmartPtr<io::FileManager> files(new io::FileManager());
    files->setBaseSystem(disk);
    tarvos::test::ScopedSlot<io::IFileManager*> slot(io::fileManager, files);
    tarvos::test::DebugCapture quiet;
    Random random(5);
    for (int round = 0; round < 400; ++round) {
        // The sides are the powers of two from 1 to 32, and the file has one or two bytes for each
        // sample.
        const int side = 1 << (random() % 6);
        std::size_t size = std::size_t(side) * side * (1 + random() % 2);
        if (random() % 3 == 0)
            size += random() % 5 - 2;
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        disk->add("h.raw", bytes);
        // Half of the rounds have a detail file, either of exactly side * side bytes or of 0 to
        // 299. The other rounds delete it, or the one from an earlier round would still be found.
        if (random() % 2)
            disk->add("h_d.raw", std::string(random() % 2 ? std::size_t(side) * side : random() % 300, '\x7'));
        else
            disk->deleteFile("h_d.raw");
        SmartPtr<HeightMap> map(new HeightMap());
        if (!map->load(tarvos::test::gamePath("h")))
            continue;
        // A refused size is a valid outcome; an accepted one must be explained completely by one
        // or two bytes per sample.
        const std::size_t samples = std::size_t(map->getSizeX()) * map->getSizeZ();
        ASSERT_TRUE(size == samples || size == 2 * samples) << size;
        Vec3 point;
        for (const auto& [a, b] : segments(random)) {
            map->intersectRay(a * 10.0f + Vec3(0, 40000, 0), a + b, b, point);
            map->getHeight(static_cast<int>(a.x * 1000), static_cast<int>(b.z * 1000));
        }
        // The map is passed to itself as the other map, and places up to 99, or 1e9, often lie
        // outside so small a map.
        map->smoothArea(random() % 100, random() % 100, map, 0.5f);
        map->addArea(-3.5f, 1e9f, map, 2.0f);
        map->setArea(1, 1, 1e9f, -5, 3);
    }
}

}  // namespace
}  // namespace quor::tal2::geom
