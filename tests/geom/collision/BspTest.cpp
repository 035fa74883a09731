// Building, splitting, asking, storing and refusing BSP trees.
#include "geom/collision/Bsp.h"
#include "geom/collision/BspWalk.h"
#include "tests/geom/GeomStreams.h"
#include "tests/support/ArchiveWriter.h"
#include "tools/content/CollisionWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quor::tal2::geom {
namespace {

using tarvos::test::streamOf;
using quor::tal2::tool::TestBsp;

// Triangles for trees: each new one is a small upward-facing triangle at x (spanning x to x + width).
struct Soup {
    void add(float x, float width = 0.1f, unsigned int tag = 0) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({Vec3(x, 0, 0), 0});
        vertices.push_back({Vec3(x + width, 0, 0), 0});
        vertices.push_back({Vec3(x, 0, 0.1f), 0});
        BspFace face;
        face.mVertex[0] = base;
        face.mVertex[1] = base + 1;
        face.mVertex[2] = base + 2;
        face.mTag = tag;
        faces.push_back(face);
    }
    void add(int count, float x, float width = 0.1f) {
        for (int i = 0; i < count; ++i)
            add(x, width, static_cast<unsigned int>(faces.size()));
    }
    void build(Bsp& bsp) const { ASSERT_TRUE(bsp.addFaces(vertices.data(), vertices.size(), faces)); }

    std::vector<CollisionVertex> vertices;
    std::vector<BspFace> faces;
};

// Face indexes of a node's list.
std::vector<std::uint32_t> listOf(const Bsp& bsp, const BspNode& node) {
    return std::vector<std::uint32_t>(bsp.getFaceList(node), bsp.getFaceList(node) + node.mCount);
}

std::vector<std::uint32_t> range(std::uint32_t from, std::uint32_t to) {
    std::vector<std::uint32_t> r;
    for (std::uint32_t i = from; i < to; ++i)
        r.push_back(i);
    return r;
}

std::vector<std::uint32_t> collect(Bsp& bsp, const Vec3& start, const Vec3& end) {
    std::vector<const BspFace*> faces;
    EXPECT_TRUE(bsp.getCollidingFaces(faces, start, end));
    std::vector<std::uint32_t> indexes;
    for (const BspFace* face : faces)
        indexes.push_back(bsp.findFaceIndex(face));
    return indexes;
}

TEST(Bsp, AddFacesMakesNormalsAndTheRootListOnce) {
    Soup soup;
    soup.add(0);
    soup.vertices.push_back({Vec3(5, 0, 0), 0});
    soup.vertices.push_back({Vec3(5, 0, 1), 0});
    soup.vertices.push_back({Vec3(6, 0, 0), 0});
    BspFace down;  // wound the other way
    down.mVertex[0] = 3, down.mVertex[1] = 4, down.mVertex[2] = 5;
    BspFace flat;  // no area
    flat.mVertex[0] = flat.mVertex[1] = flat.mVertex[2] = 0;
    flat.mStamp = 99;
    soup.faces.push_back(down);
    soup.faces.push_back(flat);

    Bsp bsp;
    soup.build(bsp);
    ASSERT_EQ(bsp.getFaces().size(), 3u);
    tarvos::test::expectNear(bsp.getFaces()[0].mNormal, Vec3(0, 1, 0));
    tarvos::test::expectNear(bsp.getFaces()[1].mNormal, Vec3(0, -1, 0));
    tarvos::test::expectNear(bsp.getFaces()[2].mNormal, Vec3(0, 0, 0));
    EXPECT_EQ(bsp.getFaces()[2].mStamp, 0u);
    EXPECT_EQ(listOf(bsp, bsp.getNodes()[0]), range(0, 3));
    EXPECT_EQ(bsp.getFaceListTotal(), 3u);
    EXPECT_FALSE(bsp.isLoaded());

    // A root with a list keeps it; a vertex index beyond the vertices or a corner that is not finite is
    // refused.
    Soup other;
    other.add(1);
    other.build(bsp);
    EXPECT_EQ(bsp.getFaces().size(), 3u);
    Bsp empty;
    EXPECT_FALSE(empty.addFaces(soup.vertices.data(), 2, soup.faces));
    soup.vertices[4].mPosition.z = std::nanf("");
    EXPECT_FALSE(empty.addFaces(soup.vertices.data(), soup.vertices.size(), soup.faces));
    EXPECT_TRUE(empty.getFaces().empty());
}

struct SplitCase {
    const char* what;
    std::vector<std::pair<int, float>> groups;  // count of faces at x
    Vec3 boxMin, boxMax;
    float plane;                             // x of the plane chosen
    std::vector<std::uint32_t> front, back;  // empty: no such child
};

TEST(Bsp, SplitTable) {
    const SplitCase cases[] = {
        {"nine faces stay a leaf", {{9, 6}}, Vec3(3.5f, 0, 0), Vec3(7, 2, 2), 0, {}, {}},
        {"ten are split at the balanced plane", {{5, 6}, {5, 7}}, Vec3(3.5f, 0, 0), Vec3(7, 2, 2), 6.5f, range(5, 10),
            range(0, 5)},
        {"planes stop at the box maximum: every face stays in front", {{5, 7}, {5, 7.6f}}, Vec3(3.5f, 0, 0),
            Vec3(7, 2, 2), 0, {}, {}},
        {"the last plane within the box", {{5, 7}, {5, 7.6f}}, Vec3(3.5f, 0, 0), Vec3(7.6f, 2, 2), 7.5f, range(5, 10),
            range(0, 5)},
        {"a y maximum below 0 stops after one plane", {{5, 7}, {5, 7.6f}}, Vec3(3.5f, 0, 0), Vec3(7.6f, -1, 2), 0, {},
            {}},
        {"faces that all span every plane stay a leaf", {{12, 4}}, Vec3(3.5f, 0, 0), Vec3(7, 2, 2), 0, {}, {}},
        {"spanning faces go to both sides", {{4, 6}, {2, 6.4f}, {4, 7}}, Vec3(3.5f, 0, 0), Vec3(7, 2, 2), 6.5f,
            range(4, 10), range(0, 6)},
    };
    for (const SplitCase& c : cases) {
        Soup soup;
        for (const auto& [count, x] : c.groups)
            soup.add(count, x, x == 6.4f ? 0.2f : x == 4 ? 3.0f : 0.1f);
        Bsp bsp;
        soup.build(bsp);
        // A leaf that is not split stays a leaf however often it is asked.
        for (int call = 0; call < 3; ++call)
            EXPECT_TRUE(bsp.autoAddSplitPlane(soup.vertices.data(), c.boxMin, c.boxMax, Vec3(1, 0, 0))) << c.what;
        const BspNode& root = bsp.getNodes()[0];
        if (c.front.empty() && c.back.empty()) {
            EXPECT_EQ(root.mCount, soup.faces.size()) << c.what;
            EXPECT_EQ(bsp.getNodeCount(), 0u) << c.what;
            continue;
        }
        EXPECT_EQ(root.mCount, 0u) << c.what;
        tarvos::test::expectNear(root.mPlanePoint, Vec3(c.plane, 0, 0), 1e-6f, c.what);
        tarvos::test::expectNear(root.mPlaneNormal, Vec3(1, 0, 0), 0, c.what);
        ASSERT_EQ(root.mFront >= 0, !c.front.empty()) << c.what;
        ASSERT_EQ(root.mBack >= 0, !c.back.empty()) << c.what;
        if (root.mFront >= 0)
            EXPECT_EQ(listOf(bsp, bsp.getNodes()[root.mFront]), c.front) << c.what;
        if (root.mBack >= 0)
            EXPECT_EQ(listOf(bsp, bsp.getNodes()[root.mBack]), c.back) << c.what;
    }
}

TEST(Bsp, EachCallSplitsTheLeavesOfItsTimeOnce) {
    Soup soup;
    soup.add(10, 1);
    soup.add(10, 3);
    soup.add(10, 5);
    soup.add(10, 7);
    Bsp bsp;
    soup.build(bsp);
    const Vec3 lo(0, 0, 0), hi(8, 1, 1);
    bsp.autoAddSplitPlane(soup.vertices.data(), lo, hi, Vec3(1, 0, 0));
    EXPECT_EQ(bsp.getNodeCount(), 2u);
    bsp.autoAddSplitPlane(soup.vertices.data(), lo, hi, Vec3(1, 0, 0));
    EXPECT_EQ(bsp.getNodeCount(), 6u);
    // Lists allocated: the root's, then 20 + 20, then 10 four times.
    EXPECT_EQ(bsp.getFaceListTotal(), 40u + 40u + 40u);
}

// Ten faces split at x = 6.5: 0-4 at x = 6 (back), 5-9 at x = 7 (front), and face 10 spanning both.
class BspQuery : public ::testing::Test {
protected:
    void SetUp() override {
        soup.add(5, 6);
        soup.add(5, 7);
        soup.add(6.4f, 0.2f, 10);
        soup.build(bsp);
        bsp.autoAddSplitPlane(soup.vertices.data(), Vec3(3.5f, 0, 0), Vec3(7, 2, 2), Vec3(1, 0, 0));
    }
    Soup soup;
    Bsp bsp;
};

TEST_F(BspQuery, SegmentsCollectTheFacesTheyRunAgainstInTheLeavesTheyReach) {
    const std::vector<std::uint32_t> front = {5, 6, 7, 8, 9, 10}, back = {0, 1, 2, 3, 4, 10};
    EXPECT_EQ(collect(bsp, Vec3(7, 1, 0), Vec3(7, -1, 0)), front);
    EXPECT_EQ(collect(bsp, Vec3(6, 1, 0), Vec3(6, -1, 0)), back);
    // Across the plane: front leaf first, and the spanning face once.
    EXPECT_EQ(collect(bsp, Vec3(6, 1, 0), Vec3(7, -1, 0)),
        (std::vector<std::uint32_t>{5, 6, 7, 8, 9, 10, 0, 1, 2, 3, 4}));
    // The same query again collects the same faces.
    EXPECT_EQ(collect(bsp, Vec3(7, 1, 0), Vec3(7, -1, 0)), front);
    // Upward, and level in the faces' plane (n . D = 0): nothing.
    EXPECT_TRUE(collect(bsp, Vec3(7, -1, 0), Vec3(7, 1, 0)).empty());
    EXPECT_TRUE(collect(bsp, Vec3(6, 0, 0), Vec3(7, 0, 0)).empty());
    const std::uint64_t before = Bsp::getTotalCheckedFaces();
    collect(bsp, Vec3(7, 1, 0), Vec3(7, -1, 0));
    EXPECT_EQ(Bsp::getTotalCheckedFaces() - before, front.size());
}

// Records the faces a first-hit walk hands over and answers a fixed nearest hit.
struct WalkRecord {
    float testFace(const BspFace& face) {
        faces.push_back(bsp->findFaceIndex(&face));
        return nearest;
    }
    const Bsp* bsp;
    float nearest;
    std::vector<std::uint32_t> faces;
};

TEST_F(BspQuery, FirstHitWalksFromTheStartAndStopsBeyondTheNearestHit) {
    const std::vector<std::uint32_t> front = {5, 6, 7, 8, 9, 10}, back = {0, 1, 2, 3, 4};
    const auto walk = [&](const Vec3& start, const Vec3& end, float nearest) {
        WalkRecord record{&bsp, nearest, {}};
        bsp.findFirstHit(start, end, record);
        return record.faces;
    };
    const auto join = [](std::vector<std::uint32_t> a, const std::vector<std::uint32_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Across the plane at the segment's middle, from either side: the start's side first.
    EXPECT_EQ(walk(Vec3(7, 1, 0), Vec3(6, -1, 0), 2), join(front, back));
    EXPECT_EQ(walk(Vec3(6, 1, 0), Vec3(7, -1, 0), 2), join({0, 1, 2, 3, 4, 10}, {5, 6, 7, 8, 9}));
    // A hit before the plane ends the walk; one at or after it (less than the slack before it) does not.
    EXPECT_EQ(walk(Vec3(7, 1, 0), Vec3(6, -1, 0), 0.4f), front);
    EXPECT_EQ(walk(Vec3(7, 1, 0), Vec3(6, -1, 0), 0.5f), join(front, back));
    EXPECT_EQ(walk(Vec3(7, 1, 0), Vec3(6, -1, 0), 0.49999f), join(front, back));
    // One side only, upward (no face runs against it), and level in the plane of the faces.
    EXPECT_EQ(walk(Vec3(6, 1, 0), Vec3(6, -1, 0), 2), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 10}));
    EXPECT_TRUE(walk(Vec3(6, -1, 0), Vec3(7, 1, 0), 2).empty());
    EXPECT_TRUE(walk(Vec3(6, 0, 0), Vec3(7, 0, 0), 2).empty());
    // An end that is not a number: the walk ends, and no face runs against such a segment.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(walk(Vec3(7, 1, 0), Vec3(nan, -1, 0), 2).empty());
}

TEST_F(BspQuery, SavedTreesLoadIntoPooledStorageAndSaveTheSameBytes) {
    tarvos::test::ByteStream saved;
    ASSERT_TRUE(bsp.save(saved));
    const std::string bytes = saved.bytes();

    // The stream form, written independently: counts, faces, then the nodes depth first.
    TestBsp expected;
    expected.faceListTotal = 11 + 6 + 6;
    expected.nodeCount = 2;
    for (const BspFace& face : soup.faces) {
        quor::tal2::tool::TestBspFace f;
        f.normal = quor::tal2::tool::triangleNormal(soup.vertices[face.mVertex[0]].mPosition,
            soup.vertices[face.mVertex[1]].mPosition, soup.vertices[face.mVertex[2]].mPosition);
        f.v[0] = face.mVertex[0], f.v[1] = face.mVertex[1], f.v[2] = face.mVertex[2];
        f.tag = face.mTag;
        expected.faces.push_back(f);
    }
    expected.nodes.resize(3);
    expected.nodes[0].point = Vec3(6.5f, 0, 0);
    expected.nodes[0].normal = Vec3(1, 0, 0);
    expected.nodes[0].front = 1;
    expected.nodes[0].back = 2;
    expected.nodes[1].faces = {5, 6, 7, 8, 9, 10};
    expected.nodes[2].faces = {0, 1, 2, 3, 4, 10};
    EXPECT_EQ(bytes, expected.bytes());

    Bsp loaded;
    ASSERT_TRUE(loaded.load(streamOf(bytes)));
    EXPECT_TRUE(loaded.isLoaded());
    ASSERT_EQ(loaded.getNodes().size(), bsp.getNodes().size());
    for (std::size_t i = 0; i < bsp.getNodes().size(); ++i) {
        EXPECT_EQ(listOf(loaded, loaded.getNodes()[i]), listOf(bsp, bsp.getNodes()[i])) << i;
        EXPECT_EQ(loaded.getNodes()[i].mFront, bsp.getNodes()[i].mFront) << i;
        EXPECT_EQ(loaded.getNodes()[i].mBack, bsp.getNodes()[i].mBack) << i;
    }
    tarvos::test::ByteStream again;
    ASSERT_TRUE(loaded.save(again));
    EXPECT_EQ(again.bytes(), bytes);
    EXPECT_EQ(collect(loaded, Vec3(6, 1, 0), Vec3(7, -1, 0)), collect(bsp, Vec3(6, 1, 0), Vec3(7, -1, 0)));

    loaded.destroy();
    EXPECT_FALSE(loaded.isLoaded());
    EXPECT_TRUE(loaded.getFaces().empty());
    EXPECT_EQ(loaded.getNodeCount(), 0u);
}

TEST(Bsp, StoredStampsDoNotHideFacesFromLaterQueries) {
    quor::tal2::tool::TestBspFace face;
    face.normal = Vec3(0, 1, 0);
    face.stamp = Bsp::getQueryNumber() + 5;
    Bsp bsp;
    ASSERT_TRUE(bsp.load(streamOf(TestBsp::singleLeaf({face}).bytes())));
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(collect(bsp, Vec3(0, 1, 0), Vec3(0, -1, 0)).size(), 1u) << i;
}

// The tree of the query fixture as the writer makes it, to be damaged field by field.
TestBsp storedTree() {
    TestBsp tree;
    tree.faceListTotal = 10;
    tree.nodeCount = 2;
    for (std::uint32_t i = 0; i < 6; ++i) {
        quor::tal2::tool::TestBspFace f;
        f.normal = Vec3(0, 1, 0);
        f.v[0] = 3 * i, f.v[1] = 3 * i + 1, f.v[2] = 3 * i + 2;
        tree.faces.push_back(f);
    }
    tree.nodes.resize(3);
    tree.nodes[0].normal = Vec3(1, 0, 0);
    tree.nodes[0].front = 1;
    tree.nodes[0].back = 2;
    tree.nodes[1].faces = {0, 1, 2};
    tree.nodes[2].faces = {3, 4, 5};
    return tree;
}

TEST(Bsp, DamagedStreamsAreRefusedAndTheTreeStaysAsItWas) {
    struct Damage {
        const char* what;
        std::string bytes;
    };
    const auto damaged = [](auto change) {
        TestBsp tree = storedTree();
        change(tree);
        return tree.bytes();
    };
    const auto withFaceCount = [](std::uint32_t count) {
        std::string bytes = storedTree().bytes();
        tarvos::test::putU32(bytes, 8, count);
        return bytes;
    };
    std::string badFlag = storedTree().bytes();
    badFlag[12 + 6 * 32 + 28] = 2;  // the root's front flag
    const Damage cases[] = {
        {"a face index beyond the faces", damaged([](TestBsp& t) { t.nodes[2].faces[1] = 6; })},
        {"too few nodes for the children", damaged([](TestBsp& t) { t.nodeCount = 1; })},
        {"lists beyond the stored total", damaged([](TestBsp& t) { t.faceListTotal = 5; })},
        {"more faces than the data holds", withFaceCount(1000)},
        {"a node count beyond the data", damaged([](TestBsp& t) { t.nodeCount = 1u << 30; })},
        {"more nodes than six faces may need", damaged([](TestBsp& t) { t.nodeCount = 49; })},
        {"a child flag of 2", badFlag},
        {"cut in a node", storedTree().bytes().substr(0, 12 + 6 * 32 + 40)},
    };
    Bsp bsp;
    ASSERT_TRUE(bsp.load(streamOf(storedTree().bytes())));
    tarvos::test::DebugCapture log;
    for (const Damage& d : cases) {
        log.clear();
        EXPECT_FALSE(bsp.load(streamOf(d.bytes))) << d.what;
        EXPECT_FALSE(log.errors().empty()) << d.what;
        EXPECT_EQ(bsp.getFaces().size(), 6u) << d.what;
        EXPECT_EQ(bsp.getNodeCount(), 2u) << d.what;
    }
    // A larger stored total than the lists take is fine (a built tree counts its freed lists too).
    EXPECT_TRUE(bsp.load(streamOf(damaged([](TestBsp& t) { t.faceListTotal = 50; }))));
    EXPECT_EQ(bsp.getFaceListTotal(), 50u);
}

}  // namespace
}  // namespace quor::tal2::geom
