// The mesh file as the template reads it: what each version holds, the collision LODs as the file has
// them, and damaged files (wrong counts, strides, indexes and classes, every shortened file, a bounded
// mutation loop) refused without a crash.
#include "geom/mesh/BStandardMeshTemplate.h"
#include "tests/geom/ByteDamage.h"
#include "tests/geom/GeomStreams.h"
#include "tests/geom/mesh/MeshFixture.h"
#include "tests/support/DebugCapture.h"

#include <functional>

namespace quor::tal2::geom {
namespace {

using tarvos::test::DebugCapture;
using tarvos::test::doorPortals;
using tarvos::test::meshBlock;
using tarvos::test::MeshFileDescription;
using tarvos::test::MeshFileObject;
using tarvos::test::meshWithLods;
using tarvos::test::plateCollision;

// The tests build a file description, turn it into bytes with the content tools' writer and give
// those to a template. Most load from a stream through a template of their own; the damaged files
// go through the disk and the template manager instead, as a mesh in use does.
class MeshFileTest : public tarvos::test::MeshFixture {
protected:
    // A file of every section: two collision LODs (the second without a mesh), two LODs, a shadow LOD and
    // a door.
    static MeshFileDescription fullMesh(std::uint32_t version = 10) {
        // The description is for the version asked for, but the sections are filled in whatever
        // that version is; tests of older versions rely on the writer and the reader agreeing on
        // what is left out.
        MeshFileDescription mesh = meshWithLods({200, 150});
        mesh.version = version;
        mesh.collision = {plateCollision(), std::nullopt};
        mesh.shadowLods = std::vector<tarvos::test::MeshFileLod>{{{meshBlock("shadow", 3)}}};
        mesh.portalMesh = doorPortals();
        return mesh;
    }
    // Whether a fresh template accepts the bytes.
    static bool loads(const std::string& bytes) {
        // A new template for each call, so nothing of an earlier file can make a later one pass.
        // It is gone when the call returns, which leaves just the answer and what the fakes
        // recorded.
        SmartPtr<StandardMeshTemplate> meshTemplate(new StandardMeshTemplate());
        meshTemplate->setName("damaged");
        return meshTemplate->load(tarvos::test::streamOf(bytes));
    }
};

TEST_F(MeshFileTest, EachVersionHoldsItsOwnFields) {
    struct Case {
        std::uint32_t version;
        bool lightmaps;
        bool loads;
        unsigned int portals;
    };
    const Case cases[] = {
        {8, false, true, 0},    // ends after the LODs: the bytes after them are not read
        {9, false, true, 1},    // no lightmap byte; shadow LODs and portals
        {10, true, true, 1},
        {7, false, false, 0},
        {11, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        MeshFileDescription mesh = fullMesh(c.version);
        mesh.hasObjectLightmaps = c.lightmaps;
        // The four FF bytes would be a count of 0xFFFFFFFF if the reader went on after the LODs of
        // a version 8 file, so its success shows that it stops there.
        std::string bytes = tool::standardMeshFileBytes(mesh) + (c.version == 8 ? std::string(4, '\xFF') : "");
        SmartPtr<StandardMeshTemplate> meshTemplate(new StandardMeshTemplate());
        DebugCapture capture;
        EXPECT_EQ(meshTemplate->load(tarvos::test::streamOf(bytes)), c.loads);
        if (!c.loads) {
            // A version outside 8 to 10 is refused with one message, not with a string of
            // follow-up errors from the sections behind it.
            EXPECT_EQ(capture.errors().size(), 1u);
            continue;
        }
        EXPECT_TRUE(capture.errors().empty());
        EXPECT_EQ(meshTemplate->getVersion(), c.version);
        EXPECT_EQ(meshTemplate->hasObjectLightmaps(), c.lightmaps);
        // Collision LODs are there in all three accepted versions, and the one without a mesh
        // counts too.
        EXPECT_EQ(meshTemplate->getVectorColliders().size(), 2u);
        IPortalMesh* portals = meshTemplate->getPortalMesh();
        EXPECT_EQ(portals ? portals->getPortalCount() : 0u, c.portals);
        // The corner (1, 1, 1) of the mesh's box is sqrt(3) from the origin.
        EXPECT_FLOAT_EQ(meshTemplate->getRadius(), std::sqrt(3.0f));
    }
}

TEST_F(MeshFileTest, CollisionLodsAreKeptAsTheFileHasThem) {
    MeshFileDescription mesh = fullMesh();
    const auto grid = quor::tal2::tool::buildTestGrid({{Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(0, 0, 4)}}, 0, 0, 4, 1, 2);
    // The middle entry is empty on purpose: an index into the two lists is the LOD's number, so a
    // gap has to stay as a null and must not move the grid from 2 to 1.
    mesh.collision = {plateCollision(), std::nullopt, MeshFileObject{CID_GridCollisionMesh, grid.bytes()}};
    SmartPtr<StandardMeshTemplate> meshTemplate(new StandardMeshTemplate());
    ASSERT_TRUE(meshTemplate->load(tarvos::test::streamOf(tool::standardMeshFileBytes(mesh))));
    const auto& colliders = meshTemplate->getVectorColliders();
    const auto& meshes = meshTemplate->getCollisionMeshes();
    ASSERT_EQ(colliders.size(), 3u);
    ASSERT_EQ(meshes.size(), 3u);
    // One file object fills both lists here: the simple mesh answers segments as a collider and
    // hands out its triangles as a collision mesh.
    EXPECT_TRUE(colliders[0] && meshes[0]);
    EXPECT_EQ(meshes[0]->getVertexCount(), 4u);
    EXPECT_TRUE(!colliders[1] && !meshes[1]);
    // The grid mesh tests segments but hands out no triangles.
    EXPECT_TRUE(colliders[2] && !meshes[2]);
}

TEST_F(MeshFileTest, DamagedFilesAreRefused) {
    // Byte offsets in a version-10 file without collision LODs: the first LOD's block count, the first
    // block's name length.
    constexpr std::size_t kBlockCount = 4 + 4 + 24 + 1 + 4 + 4, kNameLength = kBlockCount + 4;
    // Overwrites four bytes in place and leaves the rest of the file alone, so that a count or
    // length no longer agrees with the data behind it. Offset and value are captured by value
    // because the inner function runs after patch has returned.
    const auto patch = [](std::size_t offset, std::uint32_t value) {
        return [=](std::string& bytes) { std::memcpy(&bytes[offset], &value, 4); };
    };
    // Ignores the bytes it is given and writes the file anew from a changed description, for
    // damage that is easier to state by field than by offset.
    const auto edit = [](std::function<void(MeshFileDescription&)> change) {
        return [=](std::string& bytes) {
            MeshFileDescription mesh = meshWithLods({3});
            change(mesh);
            bytes = tool::standardMeshFileBytes(mesh);
        };
    };
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    // A sound block here has three vertices of eight floats, 32 bytes each. So 30 is no whole
    // number of words, 36 is nine words but not the format's eight, and index 3 is the first one
    // past the vertices 0 to 2.
    const Case cases[] = {
        {"a stride of no whole words", edit([](auto& m) { m.lods[0].blocks[0].vertexStride = 30; })},
        {"a stride not the format's", edit([](auto& m) { m.lods[0].blocks[0].vertexStride = 36; })},
        {"a format with an unknown flag", edit([](auto& m) { m.lods[0].blocks[0].vertexFormat = 0x413; })},
        {"an index past the vertices", edit([](auto& m) { m.lods[0].blocks[0].indexes = {0, 1, 3}; })},
        {"more vertices than indexes reach", edit([](auto& m) { m.lods[0].blocks[0].vertexCount = 70000; })},
        {"eleven LODs", edit([](auto& m) { m.lods.assign(11, m.lods[0]); })},
        {"an unknown collision class", edit([](auto& m) { m.collision = {MeshFileObject{0x1234, "x"}}; })},
        {"a collision mesh of another form",
            edit([](auto& m) { m.collision = {MeshFileObject{CID_SimpleCollisionMesh, std::string(4, '\4')}}; })},
        {"a portal mesh of a collision class",
            edit([](auto& m) { m.portalMesh = MeshFileObject{CID_SimpleCollisionMesh, plateCollision().bytes}; })},
        {"a block count past the data", patch(kBlockCount, 0x7FFFFFFF)},
        {"a name past the data", patch(kNameLength, 0x7FFFFFF0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = tool::standardMeshFileBytes(meshWithLods({3}));
        c.damage(bytes);
        // The name is used again in each round. Without this the template of the round before
        // would still be registered under it.
        geometryTemplateManager->deleteAll();
        // The this-> is needed: the variable being declared already hides the fixture's method of
        // the same name. The empty description is just a placeholder, and the damaged bytes take
        // its place on the disk before anything reads the file.
        StandardMeshTemplateBase* meshTemplate = this->meshTemplate("damaged", {});
        engine.disk().add("StandardMesh/damaged.sm", bytes);
        DebugCapture capture;
        // The file is read here, on the first request for an instance, so the capture above has to
        // be in place by now. A failed load gives no instance and leaves the template unbuilt.
        EXPECT_EQ(meshTemplate->createGeometry(), nullptr);
        EXPECT_FALSE(meshTemplate->isBuilt());
        EXPECT_FALSE(capture.errors().empty());
    }
}

TEST_F(MeshFileTest, BlocksThatTogetherAskMoreThanTheFileHoldsAreRefusedBeforeAnyIsMade) {
    // Twenty headers of 250 vertices without data: each alone fits the bytes left, as the last block's 300
    // vertices follow them; together they ask for sixteen times the file.
    std::vector<tarvos::test::MeshFileBlock> blocks(20, meshBlock("hollow", 0));
    for (tarvos::test::MeshFileBlock& block : blocks)
        block.vertexCount = 250;
    blocks.push_back(meshBlock("last", 300));
    MeshFileDescription render;
    render.lods = {{blocks}};
    // The three-vertex LOD keeps the ordinary part of this file sound, so the refusal has to come
    // from the shadow LOD.
    MeshFileDescription shadow = meshWithLods({3});
    shadow.shadowLods = std::vector<tarvos::test::MeshFileLod>{{blocks}};
    for (const auto& [what, mesh] : {std::pair{"a LOD", render}, std::pair{"a shadow LOD", shadow}}) {
        SCOPED_TRACE(what);
        const std::string bytes = tool::standardMeshFileBytes(mesh);
        // Forgets the blocks of the round before, so that the sum below is of this load alone.
        renderer->vertexBlocks.clear();
        renderer->indexBlocks.clear();
        DebugCapture capture;
        EXPECT_FALSE(loads(bytes));
        EXPECT_FALSE(capture.errors().empty());
        std::size_t asked = 0;
        for (const auto& block : renderer->vertexBlocks)
            asked += block->bytes.size();
        for (const auto& block : renderer->indexBlocks)
            asked += block->bytes.size();
        // The bound is the file's size and not zero because the sound LOD of the second file may
        // have had its blocks made before the shadow LOD is refused.
        EXPECT_LE(asked, bytes.size());
    }
}

TEST_F(MeshFileTest, EveryShortenedFileIsRefused) {
    const std::string bytes = tool::standardMeshFileBytes(fullMesh());
    // The whole file must load first; otherwise the refusals below would prove nothing about the
    // cut.
    ASSERT_TRUE(loads(bytes));
    DebugCapture quiet;
    // Runs from the empty file to the one that lacks its last byte, so the reader may not treat
    // any tail of a version 10 file as optional.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(loads(bytes.substr(0, length))) << length << " of " << bytes.size() << " bytes";
}

TEST_F(MeshFileTest, MutatedFilesAreReadOrRefused) {
    const std::string sound = tool::standardMeshFileBytes(fullMesh());
    tarvos::test::DamageRandom random(20);
    DebugCapture quiet;
    // Starts from the sound bytes each time, so damage does not pile up; a round makes one, two or
    // three changes in turn. Neither acceptance nor refusal is a failure, since a changed
    // coordinate can still make a valid mesh.
    for (int round = 0; round < 400; ++round) {
        std::string bytes = sound;
        for (int changes = 1 + round % 3; changes > 0; --changes)
            tarvos::test::damage(bytes, random);
        SmartPtr<StandardMeshTemplate> meshTemplate(new StandardMeshTemplate());
        if (!meshTemplate->load(tarvos::test::streamOf(bytes)))
            continue;
        // What was accepted answers inside its data.
        for (const auto& lod : meshTemplate->getLods())
            for (const StandardMeshBlock& block : lod)
                EXPECT_TRUE(!block.mIndexBlock || block.mIndexBlock->getNumIndices() == block.mIndexCount);
    }
}

}  // namespace
}  // namespace quor::tal2::geom
