// Skins: which influences a vertex keeps, binding to a skeleton, rigid and weighted blending, and the
// files that are refused.
#include "anim/skin/Skin.h"

#include "anim/clip/BoneManager.h"
#include "tests/anim/AnimTest.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GamePaths.h"

namespace quor::anim::test {
namespace {

using quor::tal2::tool::SkinInfluence;
using quor::tal2::tool::SkinVertex;
using quor::tal2::tool::skinBytes;

// Each test here builds a skin from bytes in memory, stores them under one mesh path and lets the
// Skin constructor read that path back, so the parser and the blending are tested together.
class SkinTest : public AnimFilesTest {
protected:
    // Stores the bytes, constructs the skin and checks the outcome flag. The skin is returned even
    // when a refusal was expected, and callers of that kind drop it.
    std::unique_ptr<Skin> load(const std::string& bytes, bool expectOk = true) {
        addFile("Meshes/body.skin", bytes);
        // Starts as the opposite of the expected result, so a constructor that never writes the
        // flag fails the check.
        bool ok = !expectOk;
        auto skin = std::make_unique<Skin>(tarvos::test::gamePath("Meshes/body.skin"), &ok);
        EXPECT_EQ(ok, expectOk);
        return skin;
    }
};

TEST_F(SkinTest, AVertexKeepsItsTwoHeaviestInfluencesWeightedToOne) {
    struct Case {
        const char* what;
        std::vector<float> weights;
        std::vector<unsigned short> keptBones;  // skin bone i has weight weights[i]
        std::vector<float> keptWeights;
    };
    const Case cases[] = {
        {"three", {0.5f, 0.3f, 0.2f}, {0, 1}, {0.7f, 0.3f}},
        {"two light ones", {0.005f, 0.004f}, {0, 1}, {0.5f, 0.5f}},
        {"five equal", {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, {0, 1}, {0.8f, 0.2f}},
        {"out of order", {0.1f, 0.6f, 0.3f}, {1, 2}, {0.7f, 0.3f}},
        {"two kept as they are", {0.3f, 0.6f}, {1, 0}, {0.6f, 0.3f}},
        {"a light one beside heavy ones", {0.001f, 0.9f}, {1}, {0.9f}},
        {"one", {1.0f}, {0}, {1.0f}},
        {"none", {}, {}, {}},
    };
    // One vertex per case in the same order, so the index v below addresses both the result and
    // its case.
    std::vector<SkinVertex> vertices;
    for (const Case& c : cases) {
        SkinVertex vertex;
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            vertex.influences.push_back({static_cast<unsigned short>(i), c.weights[i], Vec3(0, 0, 0)});
        vertices.push_back(vertex);
    }
    std::unique_ptr<Skin> skin = load(skinBytes(vertices, {"s0", "s1", "s2", "s3", "s4"}, 2));
    EXPECT_EQ(skin->getVersion(), 2);
    // No skeleton is given and none was bound before, so the bone numbers are still the positions
    // in the file's name list.
    const std::vector<VerBlend>& kept = skin->getVertexInformation(nullptr);
    ASSERT_EQ(kept.size(), std::size(cases));
    for (std::size_t v = 0; v < kept.size(); ++v) {
        const Case& c = cases[v];
        ASSERT_EQ(kept[v].influences.size(), c.keptBones.size()) << c.what;
        for (std::size_t k = 0; k < c.keptBones.size(); ++k) {
            EXPECT_EQ(kept[v].influences[k].bone, c.keptBones[k]) << c.what;
            EXPECT_NEAR(kept[v].influences[k].weight, c.keptWeights[k], 1e-6f) << c.what;
        }
    }
    // Only the case without influences is reported; the light and the dropped ones pass silently.
    EXPECT_EQ(errors(),
        std::vector<std::string>{"Skin Meshes/body.skin contains a vertex that doesn't connect to any bone."});
}

TEST_F(SkinTest, BlendingPosesTheListedVerticesWithTheSkeleton) {
    // Two bones: "pelvis" at 0/1/0, "thigh" 2 further along x; "tail" is not in the skeleton.
    auto skeleton = skeletonOf({{"SkinPelvis", -1, translation(0, 1, 0)}, {"SkinThigh", 0, translation(2, 0, 0)}});
    // Makes the name known to the bone manager while the skeleton still lacks such a bone, which
    // is what the third vertex needs.
    BoneManager::getInstance().addBoneName("skintail");
    const std::vector<SkinVertex> vertices = {
        {Vec3(), {{1, 0.75f, Vec3(1, 0, 0)}, {0, 0.25f, Vec3(0, 0, 4)}}},  // both bones
        {Vec3(), {{0, 1.0f, Vec3(0, 1, 0)}}},                              // one influence: its weight is unused
        {Vec3(), {{2, 0.6f, Vec3(5, 5, 5)}, {1, 0.4f, Vec3(0, 0, 1)}}},    // the heavier bone is missing
        {Vec3(), {}},                                                      // no influence
    };
    // The skin's names are lower case and the skeleton's are mixed, so the positions expected
    // below also need a match that ignores case.
    std::unique_ptr<Skin> skin = load(skinBytes(vertices, {"skinpelvis", "skinthigh", "skintail"}));
    const std::vector<int> all = {0, 1, 2, 3};
    std::vector<Vec3> out;
    ASSERT_TRUE(skin->getBlendedVertices(*skeleton, out, &all, false));
    ASSERT_EQ(out.size(), 4u);
    // The thigh stands at (2,1,0), so its offset (1,0,0) lands on (3,1,0). With the pelvis's
    // (0,1,4) the blend is (2.25,1,1).
    tarvos::test::expectNear(out[0], Vec3(3, 1, 0) * 0.75f + Vec3(0, 1, 4) * 0.25f, 1e-6f, "weighted");
    tarvos::test::expectNear(out[1], Vec3(0, 2, 0), 1e-6f, "one influence");
    // The remaining weight is not scaled up to one: (2,1,1) times 0.4 gives (0.8,0.4,0.4).
    tarvos::test::expectNear(out[2], Vec3(2, 1, 1) * 0.4f, 1e-6f, "a missing bone adds nothing");
    tarvos::test::expectNear(out[3], Vec3(0, 0, 0), 0.0f, "no influence");

    // The output follows the order of the list, not the vertex numbers: out[0] is vertex 2 and
    // out[1] is vertex 0. The vector also shrinks from four entries to three.
    const std::vector<int> some = {2, 0, 3};
    ASSERT_TRUE(skin->getBlendedVertices(*skeleton, out, &some, true));
    ASSERT_EQ(out.size(), 3u);
    // Rigid mode does not fall back to the lighter thigh influence when the heaviest bone is
    // missing.
    tarvos::test::expectNear(out[0], Vec3(0, 0, 0), 0.0f, "rigid on a missing bone");
    tarvos::test::expectNear(out[1], Vec3(3, 1, 0), 1e-6f, "rigid: the heaviest only");
    tarvos::test::expectNear(out[2], Vec3(0, 0, 0), 0.0f, "rigid without influences");
    EXPECT_TRUE(skin->isBound());
    EXPECT_EQ(skin->getVertexInformation(nullptr)[2].influences[0].bone, Skin::kMissing);
}

TEST_F(SkinTest, WithoutAUsableIndexListNothingIsBlended) {
    auto skeleton = skeletonOf({{"SkinPelvis", -1, translation(0, 1, 0)}});
    std::unique_ptr<Skin> skin = load(skinBytes({{Vec3(), {{0, 1.0f, Vec3(1, 1, 1)}}}}, {"skinpelvis"}));
    std::vector<Vec3> out = {Vec3(9, 9, 9)};
    const std::vector<int> empty, outside = {0, 1}, negative = {-1};
    // The cast gives the braced list one element type; a bare nullptr beside the pointers would
    // not deduce.
    for (const std::vector<int>* list : {static_cast<const std::vector<int>*>(nullptr), &empty, &outside, &negative}) {
        // In the list {0, 1} the first index is valid, yet nothing is written for it: one bad
        // index refuses the whole list.
        EXPECT_FALSE(skin->getBlendedVertices(*skeleton, out, list, false));
        ASSERT_EQ(out.size(), 1u);
        tarvos::test::expectNear(out[0], Vec3(9, 9, 9), 0.0f, "left alone");
    }
    EXPECT_EQ(errors().size(), 3u);  // no list and the two indexes outside; an empty list says nothing
}

TEST_F(SkinTest, DamagedFilesAreRefused) {
    const std::vector<SkinVertex> vertices = {{Vec3(1, 2, 3), {{1, 1.0f, Vec3(0, 0, 0)}}}};
    std::string nan = skinBytes({{Vec3(1, 2, 3), {{0, std::nanf(""), Vec3(0, 0, 0)}}}}, {"a"});
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // The vertex uses bone 1, so a file with a single name is refused as "bone 1 of 1". The last
    // case overwrites only the vertex count, and the file must then be refused for its length.
    const Case cases[] = {
        {"version 3", skinBytes(vertices, {"a", "b"}, 3), "Skin file Meshes/body.skinwrong file version 3\n"},
        {"a bone past the names", skinBytes(vertices, {"a"}), "bone 1 of 1"},
        {"a long name", skinBytes(vertices, {"a", std::string(300, 'b')}), "a bone name over 256 bytes"},
        {"not finite", nan, "not finite at vertex 0"},
        {"cut", skinBytes(vertices, {"a", "b"}).substr(0, 20), "too short"},
        {"many vertices claimed", skinBytes(vertices, {"a", "b"}).replace(4, 4, "\xff\xff\xff\x0f"), "too short"},
    };
    for (const Case& c : cases) {
        // Drops the previous case's message, because exactly one error is expected per file.
        mCapture.clear();
        load(c.bytes, false);
        expectOneError(errors(), c.message, c.what);
    }
    mCapture.clear();
    // Starts as true so that the constructor has to clear it. A file that does not exist fails
    // without a message, unlike a damaged one.
    bool ok = true;
    Skin missing(tarvos::test::gamePath("Meshes/missing.skin"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace quor::anim::test
