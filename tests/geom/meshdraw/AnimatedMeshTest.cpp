// Skinning an arm fixture: software (the dynamic blocks' posed vertices, the shadow drawing) and hardware
// (the two-bone vertices, each level's bone slots and the constants of a draw), the bone and level limits,
// and the vertex data of a template without a skin.
#include "tests/support/GamePaths.h"
#include "tests/geom/meshdraw/MeshDrawFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/PosedSkeleton.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace tarvos::test {

using quor::tal2::tool::SkeletonBone;
using quor::tal2::tool::SkinVertex;
using quor::tal2::tool::skinBytes;
namespace {

using namespace quor::tal2;
using quor::anim::Skeleton;
using ::testing::Contains;
using ::testing::ElementsAre;

using Row = std::array<float, 4>;

// The tests share one order of calls. arm() writes the skin and mesh files and puts an instance in
// mesh; bindArm() then sets the skeleton, which triggers the template's skinning set-up, and poses
// it. Whatever decides between software and hardware, such as the renderer's vertex shader
// version, must be set before that.
class AnimatedMeshTest : public MeshDrawFixture {
protected:
    // A static member outlives the test that uses it, so it is put back here, however the test
    // ended.
    ~AnimatedMeshTest() override { geom::AnimatedMeshTemplateImpl::m_forceSwSkinning = false; }

    // An arm: "root" at the origin and "hand" above it. Level 0: vertex 0 follows the root, vertex 1 the
    // root by three quarters and the hand by one, vertex 2 the hand, vertex 3 is in no skin vertex's place.
    // Every further level holds the hand's vertex first, then the root's and the unmatched one, so its
    // bone slots run hand, root.
    geom::AnimatedMeshTemplateImpl* arm(unsigned int lods = 1, const std::string& name = "arm") {
        // Each skin vertex has its bind position, then for each bone an index, a weight and the
        // position seen from that bone. The hand sits at (0, 1, 0), so the shared vertex (1, 0, 0)
        // is (1, -1, 0) from the hand and (1, 0, 0) from the root.
        engine.disk().add("Skins/arm.skin",
            skinBytes({{Vec3(0, 0, 0), {{0, 1.0f, Vec3(0, 0, 0)}}},
                          {Vec3(1, 0, 0), {{0, 0.75f, Vec3(1, 0, 0)}, {1, 0.25f, Vec3(1, -1, 0)}}},
                          {Vec3(0, 2, 0), {{1, 1.0f, Vec3(0, 1, 0)}}}},
                {"root", "hand"}));
        // Mesh vertices find their skin vertex by position. (3, 3, 3) is in no skin vertex, so it
        // stays the unmatched one on every level.
        MeshFileDescription file;
        file.lods.push_back(
            {{block({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 2, 0), Vec3(3, 3, 3)}, {0, 1, 2, 1, 2, 3})}});
        for (unsigned int i = 1; i < lods; ++i)
            file.lods.push_back({{block({Vec3(0, 2, 0), Vec3(1, 0, 0), Vec3(3, 3, 3)}, {0, 1, 2})}});
        auto* made = meshTemplate(name, file, geom::CID_AnimatedMeshTemplate);
        auto* skinnedTemplate = dynamic_cast<geom::AnimatedMeshTemplateImpl*>(made);
        // The skin is named before the instance is made, so the template already knows it when it
        // builds.
        skinnedTemplate->setSkin(tarvos::test::gamePath("Skins/arm.skin"));
        // Null when the template refuses its file, as with eleven levels; skinned() and bindArm()
        // must not be called then.
        mesh = instance(made);
        return skinnedTemplate;
    }
    static MeshFileBlock block(std::initializer_list<Vec3> positions, std::vector<unsigned short> indexes) {
        MeshFileBlock made;
        made.name = "skin";
        // Eight floats a vertex: position, the normal (0, 0, 1), then u 0.5 and v 0.25. The tests
        // below read them back by these word numbers.
        for (const Vec3& p : positions)
            made.vertices.insert(made.vertices.end(), {p.x, p.y, p.z, 0, 0, 1, 0.5f, 0.25f});
        made.indexes = std::move(indexes);
        return made;
    }
    geom::IAnimatedMesh* skinned() {
        return static_cast<geom::IAnimatedMesh*>(mesh->queryInterface(geom::IID_IAnimatedMesh));
    }
    // The bind pose, then the root moved over by one and the hand up by two; a texture offset of 0.25.
    void bindArm() {
        // Set while the bones are still where posedSkeleton() put them; the pose changes only
        // afterwards.
        skinned()->setSkeleton(skeleton.get());
        skeleton->getBone(0).mLocal = translation(1, 0, 0);
        skeleton->getBone(1).mLocal = translation(0, 3, 0);
        // Changing mLocal does not move a bone until the skeleton is transformed. Afterwards the
        // root is at (1, 0, 0) and the hand, 3 above its parent, at (1, 3, 0).
        skeleton->transform(nullptr, -1);
        Mat4 shift = Mat4::getIdentity();
        shift(3, 0) = 0.25f;
        skinned()->setTextureTransform(shift);
    }
    // Returns the blocks in the order they were created, which the tests use as the level number.
    // The renderer still owns them.
    std::vector<FakeVertexBlock*> blocksOf(const std::string& cluster) {
        std::vector<FakeVertexBlock*> found;
        for (auto& made : renderer->vertexBlocks)
            if (made->cluster == cluster)
                found.push_back(made.get());
        return found;
    }
    static geom::VertexShader2BoneVertex skinnedVertex(const FakeVertexBlock& from, unsigned int v) {
        geom::VertexShader2BoneVertex vertex;
        // Copied out because the block is a plain byte array, which may not be aligned for the
        // vertex type. The index is not checked against the size of the block.
        std::memcpy(&vertex, from.bytes.data() + std::size_t(v) * sizeof(vertex), sizeof(vertex));
        return vertex;
    }
    static Vec3 position(const FakeVertexBlock& from, unsigned int v) {
        return Vec3(from.word(v, 0), from.word(v, 1), from.word(v, 2));
    }
    std::vector<Row> constants(unsigned int first, unsigned int count) const {
        std::vector<Row> rows;
        for (unsigned int r = first; r < first + count; ++r)
            rows.push_back(device.constant(r));
        return rows;
    }

    // Made before any skin is read, as a character's template loads its skeleton first: bone 0 is the
    // root, bone 1 the hand.
    std::unique_ptr<Skeleton> skeleton{
        posedSkeleton({{"root", -1, translation(0, 0, 0)}, {"hand", 0, translation(0, 1, 0)}})};
    // Declared after the skeleton and so released before it, because members are destroyed in
    // reverse order.
    SmartPtr<geom::BStandardMesh> mesh;
};

TEST_F(AnimatedMeshTest, SoftwareSkinningWritesPosedVerticesIntoTheDynamicBlock) {
    arm();
    bindArm();
    const std::vector<FakeVertexBlock*> dynamic = blocksOf("Dynamic:256");
    ASSERT_EQ(dynamic.size(), 1u) << "software set-up makes the shared dynamic block";
    renderer->calls.clear();
    geom::MeshDrawing::draw(*mesh, view.get(), nullptr);
    // All four vertices of the level are written: three posed by their bones (the mesh is near, so vertex 1
    // blends both), the unmatched one as stored.
    const Vec3 expected[] = {Vec3(1, 0, 0), Vec3(2, 0.5f, 0), Vec3(1, 4, 0), Vec3(3, 3, 3)};
    // Traced for vertex 1: three quarters of the root's (2, 0, 0) is (1.5, 0, 0), a quarter of the
    // hand's (2, 2, 0) is (0.5, 0.5, 0), and together they make (2, 0.5, 0). Vertex 2 follows the
    // hand alone: (1, 3, 0) + (0, 1, 0) = (1, 4, 0).
    for (unsigned int v = 0; v < 4; ++v) {
        EXPECT_EQ(position(*dynamic[0], v), expected[v]) << v;
        EXPECT_FLOAT_EQ(dynamic[0]->word(v, 6), 0.25f) << "u less the texture offset";
        EXPECT_FLOAT_EQ(dynamic[0]->word(v, 7), 0.25f);
        // The normal (0, 0, 1) turned into the skeleton's frame.
        EXPECT_EQ(Vec3(dynamic[0]->word(v, 3), dynamic[0]->word(v, 4), dynamic[0]->word(v, 5)), Vec3(-0.0f, 1, 0));
    }
    // A triangle list over 4 vertices, starting at index 0, with 2 triangles from the six indexes.
    EXPECT_THAT(device.log("Draw"), Contains("DrawIndexedPrimitive 4 0 4 0 2"));
    // The radius has to follow the pose, or the raised hand could be culled while it is in view.
    // It must reach at least the hand's vertex, about 4.12 from the origin.
    EXPECT_GE(mesh->getRadius(), Vec3(1, 4, 0).getMagnitude());
}

TEST_F(AnimatedMeshTest, SoftwareShadowSkinsTheLastLevelIntoTheShadowBlockWithItsOwnIndexes) {
    arm(2);
    bindArm();
    // Moves the instance, not its bones. The offset of 5 must show up in the world matrix and not
    // in the skinned vertices.
    const Mat4 placed = translation(5, 0, 0);
    mesh->setTransformation(placed);
    const std::vector<FakeVertexBlock*> shadowBlock = blocksOf("Dynamic:257");
    ASSERT_EQ(shadowBlock.size(), 1u);
    // A copy of the bytes, not a pointer, so that a write during the shadow draw would be noticed.
    const std::vector<unsigned char> untouched = blocksOf("Dynamic:256")[0]->bytes;
    // The interface id given here is what makes draw() take its shadow path.
    SmartPtr<FakeRenderContext> shadow(new FakeRenderContext(rend::IID_IShadowRenderContext));
    renderer->calls.clear();
    device.clearLog();
    mesh->draw(nullptr, shadow.get());
    // Level 1 only: the hand's vertex, the root's (its first bone alone) and the unmatched one.
    ASSERT_GE(shadowBlock[0]->bytes.size(), 3u * 32);
    EXPECT_EQ(position(*shadowBlock[0], 0), Vec3(1, 4, 0));
    // With its first bone at full weight the vertex lands at (2, 0, 0). The blend of both bones
    // used in the view would give (2, 0.5, 0).
    EXPECT_EQ(position(*shadowBlock[0], 1), Vec3(2, 0, 0));
    EXPECT_EQ(position(*shadowBlock[0], 2), Vec3(3, 3, 3));
    EXPECT_EQ(blocksOf("Dynamic:256")[0]->bytes, untouched) << "the view's block is not written";
    EXPECT_EQ(renderer->boundBlock, shadowBlock[0]);
    auto* indexes = static_cast<FakeIndexBlock*>(renderer->boundIndexBlock);
    ASSERT_TRUE(indexes);
    EXPECT_EQ(indexes->blockFormat, unsigned(rend::BF_SEMISTATIC)) << "the level's shadow index block";
    EXPECT_THAT(indexes->indexes(), ElementsAre(0, 1, 2));
    EXPECT_THAT(renderer->calls, ElementsAre("setVertexBlock 0", "drawIndexedBlock 4 0 0"));
    // The whole device log is compared: one world matrix and one draw of level 1's 3 vertices and
    // single triangle. Any further state change fails the test.
    EXPECT_THAT(device.log(), ElementsAre("SetTransform WORLD", "DrawIndexedPrimitive 4 0 3 0 1"));
    EXPECT_EQ(device.transform(D3DTS_WORLD).m[3][0], 5.0f);
    EXPECT_EQ(device.vertexShader, 0u) << "no skinning program in software";
}

TEST_F(AnimatedMeshTest, HardwareSetUpWritesTwoBoneVerticesWithEachLevelsOwnBoneSlots) {
    // Set before arm(), because the template chooses its path from the renderer's version during
    // set-up. With 0 here it would skin in software.
    renderer->vertexShaderVersion = 0x101;
    geom::AnimatedMeshTemplateImpl* made = arm(2);
    bindArm();
    ASSERT_TRUE(made->isHardwareSkinned());
    EXPECT_THAT(renderer->calls, Contains("createVertexShader Shaders/SkinningShadowGen 1"));
    const std::vector<FakeVertexBlock*> skinnedBlocks = blocksOf("AnimatedMeshHwShader/arm");
    ASSERT_EQ(skinnedBlocks.size(), 2u) << "one skinned block per block of every level";
    EXPECT_EQ(skinnedBlocks[0]->blockFormat, 17u);
    EXPECT_EQ(skinnedBlocks[0]->format, geom::VertexShader2BoneVertex::mFormat);
    const unsigned int root = 0, hand = 1;
    // A level hands out its slots in the order in which its vertices first use a bone. Level 0
    // starts with the root's vertex and level 1 with the hand's, so the same two bones swap
    // places.
    ASSERT_EQ(made->getBoneSlotCount(0), 2u);
    EXPECT_EQ(made->getBoneSlot(0, 0), root);
    EXPECT_EQ(made->getBoneSlot(0, 1), hand);
    ASSERT_EQ(made->getBoneSlotCount(1), 2u);
    EXPECT_EQ(made->getBoneSlot(1, 0), hand);
    EXPECT_EQ(made->getBoneSlot(1, 1), root);

    // A slot byte is the offset of a bone's rows in the palette. Three rows of identity come first
    // and each bone takes three, so slot 0 is byte 3 and slot 1 is byte 6. The root is therefore 3
    // on level 0 and 6 on level 1.
    struct Case {
        unsigned int level, vertex;
        Row weights;  // the three weights, then the first bone-space x
        std::array<unsigned char, 4> slots;
        Vec3 boneSpace0, boneSpace1;
    } cases[] = {
        {0, 0, {1, 0, 0}, {3, 0, 0, 0}, Vec3(0, 0, 0), Vec3(0, 0, 0)},
        {0, 1, {0.75f, 0.25f, 0}, {3, 6, 0, 0}, Vec3(1, 0, 0), Vec3(1, -1, 0)},
        {0, 2, {1, 0, 0}, {6, 0, 0, 0}, Vec3(0, 1, 0), Vec3(0, 0, 0)},
        // Rigid: slot byte 0 is the identity and its position is the stored one.
        {0, 3, {1, 0, 0}, {0, 0, 0, 0}, Vec3(3, 3, 3), Vec3(0, 0, 0)},
        // The same skin vertices on level 1 name the slots of level 1.
        {1, 0, {1, 0, 0}, {3, 0, 0, 0}, Vec3(0, 1, 0), Vec3(0, 0, 0)},
        {1, 1, {0.75f, 0.25f, 0}, {6, 3, 0, 0}, Vec3(1, 0, 0), Vec3(1, -1, 0)},
    };
    for (const Case& c : cases) {
        const geom::VertexShader2BoneVertex v = skinnedVertex(*skinnedBlocks[c.level], c.vertex);
        const std::string where = std::to_string(c.level) + "/" + std::to_string(c.vertex);
        EXPECT_THAT(v.weights, ElementsAre(c.weights[0], c.weights[1], c.weights[2])) << where;
        EXPECT_THAT(v.slots, ElementsAre(c.slots[0], c.slots[1], c.slots[2], c.slots[3])) << where;
        EXPECT_EQ(Vec3(v.bonePositions[0][0], v.bonePositions[0][1], v.bonePositions[0][2]), c.boneSpace0) << where;
        // A vertex with one bone leaves the second position at zero. Its second weight is zero
        // too, so the position adds nothing.
        EXPECT_EQ(Vec3(v.bonePositions[1][0], v.bonePositions[1][1], v.bonePositions[1][2]), c.boneSpace1) << where;
        EXPECT_EQ(v.u, 0.5f);
        EXPECT_EQ(v.v, 0.25f);
        EXPECT_THAT(v.normal, ElementsAre(-0.0f, 1.0f, 0.0f)) << where;
    }
}

TEST_F(AnimatedMeshTest, HardwareDrawUploadsTheViewConstantsAndTheDrawnLevelsBonePalette) {
    renderer->vertexShaderVersion = 0x101;
    arm(2);
    bindArm();
    // Posed: the root at (1, 0, 0), the hand at (1, 3, 0); a palette row is a column of the bone's matrix.
    const Row identity[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    // The fourth value of each row is the bone's translation along that axis: 1 in x for the root,
    // and 1 in x with 3 in y for the hand.
    const Row rootRows[] = {{1, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    const Row handRows[] = {{1, 0, 0, 1}, {0, 1, 0, 3}, {0, 0, 1, 0}};

    device.clearLog();
    geom::MeshDrawing::draw(*mesh, view.get(), nullptr);
    const std::vector<std::string> uploads = device.log("SetVertexShaderConstant");
    // Nine constants for the view, c0 to c8, then nine for the palette: three rows of identity and
    // three for each of the two bones.
    EXPECT_THAT(uploads, ElementsAre("SetVertexShaderConstant 0 9", "SetVertexShaderConstant 9 9"));
    EXPECT_THAT(constants(9, 9), ElementsAre(identity[0], identity[1], identity[2], rootRows[0], rootRows[1],
                                     rootRows[2], handRows[0], handRows[1], handRows[2]))
        << "level 0: the identity, then its slots root, hand";
    // The third value is the texture offset with its sign turned, so adding it to the stored u of
    // 0.5 gives 0.25, the same as the software path writes.
    EXPECT_EQ(device.constant(4), (Row{256, 1, -0.25f, 0}));
    // c0-c3 take a point of the mesh to clip space: (1, 2, 3) is (1, -8, 3) from the eye at (0, 10, 0), and w is
    // its view depth.
    const float scale = 1.0f / std::tan(view->fieldOfView * 0.5f);
    // x and y are scaled by the cotangent of half the field of view, so they come to scale and -8
    // times scale. The last two rows both give the depth of 3.
    const float clip[] = {scale, -8.0f * scale, 3.0f, 3.0f};
    for (unsigned int r = 0; r < 4; ++r) {
        const Row row = device.constant(r);
        EXPECT_NEAR(row[0] * 1 + row[1] * 2 + row[2] * 3 + row[3], clip[r], 1e-4f) << r;
    }
    EXPECT_EQ(device.renderState(D3DRS_FOGENABLE), 1u);
    // With the table mode off, fog comes from the vertex stage, so the skinning program has to
    // supply it.
    EXPECT_EQ(device.renderState(D3DRS_FOGTABLEMODE), DWORD(D3DFOG_NONE));
    // The bones are at (1, 0, 0) and (1, 3, 0). The far corner of their box, moved out by 0.7 on
    // each axis, is (1.7, 3.7, 0.7), which is about 4.13 from the origin.
    EXPECT_FLOAT_EQ(mesh->getRadius(), Vec3(1.7f, 3.7f, 0.7f).getMagnitude()) << "the posed bones grown by 0.7";

    // The shadow draws the last level: c4 alone, its own palette (hand, root), under the shadow program.
    SmartPtr<FakeRenderContext> shadow(new FakeRenderContext(rend::IID_IShadowRenderContext));
    // Cleared after the view has been drawn, so both lists hold only the shadow's calls.
    device.clearLog();
    renderer->calls.clear();
    mesh->draw(nullptr, shadow.get());
    // The program is set back to 0 after the draw, so that whatever is drawn next does not run
    // under the skinning program.
    EXPECT_THAT(device.log(), ElementsAre("SetVertexShaderConstant 4 1", "SetVertexShaderConstant 9 9",
                                  "SetVertexShader 1", "DrawIndexedPrimitive 4 0 3 0 1", "SetVertexShader 0"));
    // Same bones and same pose as in the view, but in level 1's slot order. Uploading level 0's
    // palette here would make each vertex follow the wrong bone.
    EXPECT_THAT(constants(9, 9), ElementsAre(identity[0], identity[1], identity[2], handRows[0], handRows[1],
                                     handRows[2], rootRows[0], rootRows[1], rootRows[2]));
    EXPECT_EQ(renderer->boundBlock, blocksOf("AnimatedMeshHwShader/arm")[1]);
    EXPECT_THAT(renderer->calls, ElementsAre("setVertexBlock 0", "drawIndexedBlock 4 0 0"));
}

TEST_F(AnimatedMeshTest, ALevelPast28BonesReportsOnceAndItsFurtherBonesFallBackToTheIdentity) {
    renderer->vertexShaderVersion = 0x101;
    // A chain of 30 bones, bone i at (i, 0, 0); vertex i follows bone i, the last vertex bone 0 again.
    std::vector<SkeletonBone> bones;
    std::vector<SkinVertex> skin;
    std::vector<std::string> names;
    std::vector<Vec3> positions;
    for (int i = 0; i < 30; ++i) {
        names.push_back("chain" + std::to_string(i));
        // Each bone is 1 along x from its parent, so bone i ends up at x = i. Bone 0 gets parent
        // -1, which marks the root.
        bones.push_back({names.back(), i - 1, translation(i == 0 ? 0.0f : 1.0f, 0, 0)});
        positions.push_back(Vec3(float(i), 1, 0));
        skin.push_back({positions.back(), {{static_cast<unsigned short>(i), 1.0f, Vec3(0, 1, 0)}}});
    }
    // Comes after the limit has been passed, to show that a bone which already has a slot is still
    // found.
    positions.push_back(Vec3(0, 1, 1));
    skin.push_back({positions.back(), {{0, 1.0f, Vec3(0, 1, 1)}}});
    auto chainSkeleton = posedSkeleton(bones);
    engine.disk().add("Skins/chain.skin", skinBytes(skin, names));
    MeshFileBlock chain;
    chain.name = "skin";
    for (const Vec3& p : positions)
        chain.vertices.insert(chain.vertices.end(), {p.x, p.y, p.z, 0, 0, 1, 0, 0});
    // Only vertices 0 to 2 are drawn, yet all 28 slots fill up: slots are given out from the
    // vertices of a level, not from its indexes.
    chain.indexes = {0, 1, 2};
    MeshFileDescription file;
    file.lods.push_back({{chain}});
    auto* made =
        dynamic_cast<geom::AnimatedMeshTemplateImpl*>(meshTemplate("chain", file, geom::CID_AnimatedMeshTemplate));
    made->setSkin(tarvos::test::gamePath("Skins/chain.skin"));
    mesh = instance(made);

    // Opened before setSkeleton() because the slots are given out there, not when the instance is
    // made.
    DebugCapture capture;
    skinned()->setSkeleton(chainSkeleton.get());
    const std::vector<std::string> errors = capture.errors();
    // Bones 28 and 29 are both refused, but the level reports only the first. The 29 in the text
    // is the number of slots that would have been needed.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "lod = 0 :29 is not supported in vertex shader! max is = 28"),
        1);
    ASSERT_EQ(made->getBoneSlotCount(0), 28u);
    EXPECT_EQ(made->getBoneSlotCount(1), 0u) << "nothing written past level 0's table";
    // Level 1 does not exist in this mesh; asking for its slot gives 0.
    EXPECT_EQ(made->getBoneSlot(1, 0), 0u);
    const FakeVertexBlock& skinnedBlock = *blocksOf("AnimatedMeshHwShader/chain")[0];
    // Vertex 27 follows bone 27 in slot 27, the last one there is. Behind the identity that is row
    // 28 * 3 = 84, which still fits the slot byte.
    EXPECT_EQ(skinnedVertex(skinnedBlock, 27).slots[0], 28 * 3);
    EXPECT_EQ(skinnedVertex(skinnedBlock, 28).slots[0], 0) << "a refused bone selects the identity";
    EXPECT_EQ(skinnedVertex(skinnedBlock, 29).slots[0], 0);
    EXPECT_EQ(skinnedVertex(skinnedBlock, 30).slots[0], 3) << "bones already in a slot keep it";

    device.clearLog();
    geom::MeshDrawing::draw(*mesh, view.get(), nullptr);
    // Three rows of identity and 28 bones of three rows make 87. From c9 on they end at c95, the
    // last of the 96 constants of vertex shader 1.1.
    EXPECT_THAT(device.log("SetVertexShaderConstant 9"), ElementsAre("SetVertexShaderConstant 9 87"));
    EXPECT_EQ(device.constant(9 + 3 * 28 + 2), (Row{0, 0, 1, 0})) << "slot 27's last row: bone 27";
    // Slot 27 starts at 9 + 3 * 28 = 93, and the fourth value of its first row is the x of bone
    // 27.
    EXPECT_EQ(device.constant(9 + 3 * 28)[3], 27.0f);
    EXPECT_EQ(device.constant(9 + 3 * 29), Row{}) << "no slot 28 uploaded";
}

TEST_F(AnimatedMeshTest, AllTenLevelsAreSkinnedAndAFileOfElevenIsRefusedBeforeAnyTable) {
    for (const bool hardware : {false, true}) {
        renderer->vertexShaderVersion = hardware ? 0x101 : 0;
        // The two rounds need different template names, or the second would meet the template that
        // the first one had set up for software.
        geom::AnimatedMeshTemplateImpl* made = arm(10, hardware ? "tenHw" : "tenSw");
        bindArm();
        EXPECT_EQ(made->isHardwareSkinned(), hardware);
        // Each path keeps its own table, so each is asked for the last level in its own way. In
        // software, skin vertex 2 is the hand's and 1 the shared one; the unmatched vertex has no
        // entry.
        if (hardware)
            EXPECT_EQ(made->getBoneSlotCount(9), 2u);
        else
            EXPECT_THAT(made->getUsedSkinVertices(9), ElementsAre(2, 1)) << "hand, then root, by first use";
        SmartPtr<FakeRenderContext> shadow(new FakeRenderContext(rend::IID_IShadowRenderContext));
        device.clearLog();
        mesh->draw(nullptr, shadow.get());
        // The shadow uses the last level, so this one draw shows that level 9 was set up
        // completely.
        EXPECT_THAT(device.log("Draw"), ElementsAre("DrawIndexedPrimitive 4 0 3 0 1")) << hardware;
    }
    DebugCapture capture;
    geom::AnimatedMeshTemplateImpl* made = arm(11, "eleven");
    EXPECT_THAT(capture.errors(), Contains("Mesh eleven has 11 LODs, more than 10"));
    EXPECT_EQ(made->getLodCount(), 0u);
    EXPECT_FALSE(mesh) << "no instance to bind a skeleton to";
    // The refused template has a skin set but no levels, so there must be no skinning data for it
    // either.
    EXPECT_FALSE(made->isSkinningBuilt());
}

TEST_F(AnimatedMeshTest, VertexDataListsEveryLevelsPositionsOnlyForATemplateWithoutASkin) {
    MeshFileDescription file = meshWithLods({3, 4});
    auto* plain =
        dynamic_cast<geom::AnimatedMeshTemplateImpl*>(meshTemplate("plain", file, geom::CID_AnimatedMeshTemplate));
    DebugCapture capture;
    // Starts with one entry, to show that the call adds to the list and does not clear it.
    std::vector<Vec3> positions{Vec3(9, 9, 9)};
    ASSERT_TRUE(plain->getVertexData(positions)) << "built on first use";
    EXPECT_THAT(capture.errors(), Contains("setSkin not used on geometrytemplate plain"));
    EXPECT_THAT(positions, ElementsAre(Vec3(9, 9, 9), Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(0, 0, 0),
                               Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0)))
        << "appended, level by level";

    // The missing skin has already been reported, and the check below expects the lock error to be
    // the only record.
    capture.clear();
    for (auto& made : renderer->vertexBlocks)
        made->refuseLock = true;
    positions.clear();
    EXPECT_FALSE(plain->getVertexData(positions));
    // Two blocks refuse the lock but there is one record: the call gives up at the first failure.
    EXPECT_THAT(capture.errors(), ElementsAre("lock vertexbuffer fails 1"));

    // Made after the loop above, so its blocks can be locked, and the false below comes from the
    // skin and not from a failed lock.
    geom::AnimatedMeshTemplateImpl* withSkin = arm();
    positions.clear();
    EXPECT_FALSE(withSkin->getVertexData(positions)) << "a skinned template has none";
    EXPECT_TRUE(positions.empty());
}

TEST_F(AnimatedMeshTest, SecondInstanceSharesTheTemplatesSetUpAndSilhouettesDrawNothing) {
    arm();
    skinned()->setSkeleton(skeleton.get());
    // Counted after the first instance has its skeleton, because binding it creates the skinning
    // blocks.
    const std::size_t blocks = renderer->vertexBlocks.size();
    // Goes back to the template through the first mesh, so both instances are sure to share one
    // template.
    auto second = instance(static_cast<geom::StandardMeshTemplateBase*>(
        static_cast<geom::IStandardMeshTemplate*>(mesh->getTemplate())));
    static_cast<geom::IAnimatedMesh*>(second->queryInterface(geom::IID_IAnimatedMesh))->setSkeleton(skeleton.get());
    EXPECT_EQ(renderer->vertexBlocks.size(), blocks) << "no second set-up";
    SmartPtr<FakeRenderContext> silhouette(new FakeRenderContext(rend::IID_ISilhouetteRenderContext));
    renderer->calls.clear();
    // The view is valid and the mesh is bound, so only the silhouette context can be the reason
    // that nothing is drawn.
    second->draw(view.get(), silhouette.get());
    EXPECT_TRUE(renderer->calls.empty());
}

}  // namespace
}  // namespace tarvos::test
