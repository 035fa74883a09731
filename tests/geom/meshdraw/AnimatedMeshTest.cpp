// Software skinning of a two-bone fixture: set-up, the dynamic block's posed vertices, the texture offset.
#include "anim/skeleton/Skeleton.h"
#include "io/file/MemStream.h"
#include "tests/geom/meshdraw/MeshDrawFixture.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/AnimationFileWriter.h"

#include <gmock/gmock.h>

#include <memory>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using quor::anim::Skeleton;

Mat4 at(float x, float y, float z) {
    Mat4 m = Mat4::getIdentity();
    m.at(3) = Vec3(x, y, z);
    return m;
}

std::unique_ptr<Skeleton> skeletonOf(const std::vector<SkeletonBone>& bones) {
    const std::string bytes = skeletonBytes(bones);
    SmartPtr<io::MemStream> stream(new io::MemStream());
    stream->write(bytes.data(), static_cast<unsigned int>(bytes.size()));
    stream->seek(io::SEEK_ORIGIN_BEGIN, 0);
    bool ok = false;
    auto made = std::make_unique<Skeleton>("memory", &ok, static_cast<io::IMemStream*>(stream.get()));
    EXPECT_TRUE(ok);
    made->transform(nullptr, -1);
    return made;
}

class AnimatedMeshTest : public MeshDrawFixture {
protected:
    void SetUp() override {
        if (kServerBuild)
            GTEST_SKIP() << "the dedicated server draws nothing";
    }
    // An arm: "root" at the origin and "hand" above it; vertices 0 and 1 follow the root, vertex 2 the hand,
    // vertex 3 is in no skin vertex's place.
    geom::BStandardMesh* arm() {
        engine.disk().add("Skins/arm.skin", skinBytes({{Vec3(0, 0, 0), {{0, 1.0f, Vec3(0, 0, 0)}}},
                                                           {Vec3(1, 0, 0), {{0, 1.0f, Vec3(1, 0, 0)}}},
                                                           {Vec3(0, 2, 0), {{1, 1.0f, Vec3(0, 1, 0)}}}},
                                                {"root", "hand"}));
        MeshFileBlock block;
        block.name = "skin";
        for (const Vec3& p : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 2, 0), Vec3(3, 3, 3)})
            block.vertices.insert(block.vertices.end(), {p.x, p.y, p.z, 0, 0, 1, 0.5f, 0.25f});
        block.indexes = {0, 1, 2, 1, 2, 3};
        MeshFileDescription file;
        file.lods.push_back({{block}});
        auto* made = meshTemplate("arm", file, geom::CID_AnimatedMeshTemplate);
        dynamic_cast<geom::IAnimatedMeshTemplate*>(static_cast<IBase*>(
            made->queryInterface(geom::IID_IAnimatedMeshTemplate)))->setSkin("Skins/arm.skin");
        mesh = instance(made);
        return mesh.get();
    }
    FakeVertexBlock* dynamicBlock() {
        for (auto& block : renderer->vertexBlocks)
            if (block->cluster == "Dynamic:256")
                return block.get();
        return nullptr;
    }

    SmartPtr<geom::BStandardMesh> mesh;
};

TEST_F(AnimatedMeshTest, SoftwareSkinningWritesPosedVerticesIntoTheDynamicBlock) {
    // The skeleton names its bones before the skin is read, as a character's template loads them.
    auto skeleton = skeletonOf({{"root", -1, at(0, 0, 0)}, {"hand", 0, at(0, 1, 0)}});
    ASSERT_TRUE(arm());
    auto* skinnedMesh = static_cast<geom::IAnimatedMesh*>(mesh->queryInterface(geom::IID_IAnimatedMesh));
    ASSERT_TRUE(skinnedMesh);
    skinnedMesh->setSkeleton(skeleton.get());
    FakeVertexBlock* dynamic = dynamicBlock();
    ASSERT_TRUE(dynamic) << "software set-up makes the shared dynamic block";
    // The hand moves up by two and the root over by one.
    skeleton->getBone(0).mLocal = at(1, 0, 0);
    skeleton->getBone(1).mLocal = at(0, 3, 0);
    skeleton->transform(nullptr, -1);
    Mat4 shift = Mat4::getIdentity();
    shift(3, 0) = 0.25f;
    skinnedMesh->setTextureTransform(shift);
    renderer->calls.clear();
    mesh->realDraw(view.get(), nullptr);
    // All four vertices of the level are written: three posed by their bones, the unmatched one as stored.
    const Vec3 expected[] = {Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(1, 4, 0), Vec3(3, 3, 3)};
    for (unsigned int v = 0; v < 4; ++v) {
        EXPECT_EQ(Vec3(dynamic->word(v, 0), dynamic->word(v, 1), dynamic->word(v, 2)), expected[v]) << v;
        EXPECT_FLOAT_EQ(dynamic->word(v, 6), 0.25f) << "u less the texture offset";
        EXPECT_FLOAT_EQ(dynamic->word(v, 7), 0.25f);
        // The normal (0, 0, 1) turned into the skeleton's frame.
        EXPECT_EQ(Vec3(dynamic->word(v, 3), dynamic->word(v, 4), dynamic->word(v, 5)), Vec3(-0.0f, 1, 0));
    }
    EXPECT_THAT(device.log("Draw"), ::testing::Contains("DrawIndexedPrimitive 4 0 4 0 2"));
    EXPECT_GE(mesh->getRadius(), Vec3(1, 4, 0).getMagnitude());
}

TEST_F(AnimatedMeshTest, SecondInstanceSharesTheTemplatesSetUpAndSilhouettesDrawNothing) {
    auto skeleton = skeletonOf({{"root", -1, at(0, 0, 0)}, {"hand", 0, at(0, 1, 0)}});
    ASSERT_TRUE(arm());
    static_cast<geom::IAnimatedMesh*>(mesh->queryInterface(geom::IID_IAnimatedMesh))->setSkeleton(skeleton.get());
    const std::size_t blocks = renderer->vertexBlocks.size();
    auto second = instance(static_cast<geom::StandardMeshTemplateBase*>(
        static_cast<geom::IStandardMeshTemplate*>(mesh->getTemplate())));
    static_cast<geom::IAnimatedMesh*>(second->queryInterface(geom::IID_IAnimatedMesh))->setSkeleton(skeleton.get());
    EXPECT_EQ(renderer->vertexBlocks.size(), blocks) << "no second set-up";
    SmartPtr<FakeRenderContext> silhouette(new FakeRenderContext(rend::IID_ISilhouetteRenderContext));
    renderer->calls.clear();
    second->draw(view.get(), silhouette.get());
    EXPECT_TRUE(renderer->calls.empty());
}

}  // namespace
}  // namespace tarvos::test
