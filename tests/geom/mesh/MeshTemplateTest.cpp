// The mesh template: building into renderer blocks and clusters, which LODs it keeps, merging, shaders and
// sort mode, shadow LODs, a missing file, reloading, and the script lines it writes back.
#include "geom/mesh/BStandardMeshTemplate.h"
#include "tests/geom/GeomStreams.h"
#include "tests/geom/mesh/MeshFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GamePaths.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace quor::tal2::geom {
namespace {

using tarvos::test::DebugCapture;
using tarvos::test::doorPortals;
using tarvos::test::meshBlock;
using tarvos::test::MeshFileDescription;
using tarvos::test::MeshFileLod;
using tarvos::test::meshWithLods;
using tarvos::test::plateCollision;
using tarvos::test::ScopedSlot;

// Building is lazy: meshTemplate() only writes the described file and makes the template, and the
// first instance() call makes it read that file and create its blocks. A test that wants to change
// the template's settings or file therefore does so between the two calls, and looks at LODs,
// renderer calls and shader loads only after the second.
class MeshTemplateTest : public tarvos::test::MeshFixture {
protected:
    // The cast is not checked at run time, so the template passed in must really derive from
    // BStandardMeshTemplate<StandardMeshBlock>. The result is a reference, so it must not be used
    // after deleteAll() or another build of the template.
    const std::vector<StandardMeshTemplate::Lod>& lodsOf(StandardMeshTemplateBase* meshTemplate) {
        return static_cast<BStandardMeshTemplate<StandardMeshBlock>*>(meshTemplate)->getLods();
    }
    // Collects what makeScript() writes in memory, so that a test can search the lines without
    // touching the disk.
    std::string script(StandardMeshTemplateBase* meshTemplate) {
        tarvos::test::ByteStream text;
        meshTemplate->makeScript(text);
        return text.bytes();
    }
    // Keeps the order of the blocks, so comparing the result checks both which blocks a LOD holds
    // and how they are sorted.
    std::vector<std::string> blockNames(const StandardMeshTemplate::Lod& lod) {
        std::vector<std::string> names;
        for (const StandardMeshBlock& block : lod)
            names.push_back(block.mName);
        return names;
    }
};

TEST_F(MeshTemplateTest, BuildPutsEveryLodIntoItsClusterAndLoadsItsShaders) {
    MeshFileDescription mesh = meshWithLods({200, 150});
    // Before the material block: a LOD whose last block has fewer than 100 vertices would be the last kept.
    mesh.lods[0].blocks.insert(mesh.lods[0].blocks.begin(), meshBlock("/Shaders/glass", 3));
    StandardMeshTemplateBase* house = meshTemplate("house", mesh);
    auto geometry = instance(house);
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(house->getLodCount(), 2u);
    // The order matters as much as the content. Each LOD opens and closes its own cluster, both
    // times under the same name, and inside it every block makes its vertex block and then its
    // index block. The last number is the count: 3 vertices for the glass, 200 and 150 for the
    // material, and 3 indexes each time.
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{"beginBlockCluster StandardMesh/house",
                                   "createVertexBlock 1 1041 3", "createIndexBlock 1 3",
                                   "createVertexBlock 1 1041 200", "createIndexBlock 1 3", "endBlockCluster",
                                   "beginBlockCluster StandardMesh/house", "createVertexBlock 1 1041 150",
                                   "createIndexBlock 1 3", "endBlockCluster"}));
    // A block name with a leading slash is a full shader name and only loses the slash. Any other
    // name is put under the template's own folder, so "material" becomes
    // "StandardMesh/house/material". The load is asked for once per block, hence twice for the
    // block that both LODs have.
    EXPECT_EQ(shaders->loads, (std::vector<std::string>{"Shaders/glass", "StandardMesh/house/material",
                                  "StandardMesh/house/material"}));
    // The file's words and indexes reached the blocks.
    const auto& vertices = renderer->vertexBlocks[1];
    // Vertex block 0 is the glass, so block 1 is the material of LOD 0. Its last vertex is checked
    // because a copy that stopped short would show there: the x of vertex 199 is 199, and word 7
    // is the last of the 8 words in a 32-byte vertex.
    EXPECT_EQ(vertices->word(199, 0), 199.0f);
    EXPECT_EQ(vertices->word(199, 7), 0.25f);
    EXPECT_EQ(vertices->unlocks, 1);
    EXPECT_EQ(renderer->indexBlocks[0]->indexes(), (std::vector<std::uint16_t>{0, 1, 2}));
    EXPECT_EQ(lodsOf(house)[0][1].mVertexData.size(), 0u);  // the transient bytes are freed
    // The glass shader is not listed as transparent in this test, so the mode stays 1 in spite of
    // its name.
    EXPECT_EQ(house->getSortMode(), 1);
}

TEST_F(MeshTemplateTest, SortModeIsTransparentForATransparentShaderOrAFadedBlock) {
    // Listed without the leading slash, because that is the form in which the name reaches the
    // shader loader.
    shaders->transparentNames = {"Shaders/glass"};
    struct Case {
        const char* name;
        unsigned int flags;
        int sortMode;
    };
    // Either cause is enough by itself: the second case has a transparent shader and no flags, the
    // third an ordinary shader and flag 4, which marks a faded block. Only the first has neither
    // and gets mode 1.
    for (const Case& c : {Case{"stone", 0, 1}, Case{"/Shaders/glass", 0, 2}, Case{"stone", 4, 2}}) {
        SCOPED_TRACE(c.name);
        // Every round uses the template name "house" again, so the one from the round before has
        // to go first.
        geometryTemplateManager->deleteAll();
        MeshFileDescription mesh;
        mesh.lods.push_back({{meshBlock(c.name, 3, c.flags)}});
        StandardMeshTemplateBase* house = meshTemplate("house", mesh);
        ASSERT_NE(instance(house), nullptr);
        EXPECT_EQ(house->getSortMode(), c.sortMode);
    }
}

TEST_F(MeshTemplateTest, LodsAreKeptUntilOneEndsInAFewVertices) {
    struct Case {
        const char* what;
        std::vector<unsigned int> lastVertexCounts;
        bool lightmaps;
        unsigned int classId;
        unsigned int kept;
        float lastKeptDistance;
    };
    // Only the last block of a LOD counts, not its total. In the first case LOD 1 holds 500 + 80
    // vertices, but its last block has 80, fewer than 100, so it is the last one kept and LOD 2 is
    // dropped. The animated template keeps all three LODs from the same counts, and object
    // lightmaps leave just LOD 0 however large the others are.
    const Case cases[] = {
        // The second LOD takes the third's distance.
        {"500, 80, 30", {500, 80, 30}, false, CID_StandardMeshTemplate, 2, 300},
        {"one LOD", {500}, false, CID_StandardMeshTemplate, 1, 0},
        {"skinned", {500, 80, 30}, false, CID_AnimatedMeshTemplate, 3, 300},
        {"object lightmaps", {500, 400, 300, 200}, true, CID_StandardMeshTemplate, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        geometryTemplateManager->deleteAll();
        MeshFileDescription mesh;
        for (unsigned int count : c.lastVertexCounts)
            mesh.lods.push_back({{meshBlock("first", 500), meshBlock("last", count)}});
        mesh.hasObjectLightmaps = c.lightmaps;
        // The local variable hides the fixture's method of the same name, so the call needs
        // "this->".
        StandardMeshTemplateBase* meshTemplate = this->meshTemplate("m", mesh, c.classId);
        ASSERT_NE(instance(meshTemplate), nullptr);
        EXPECT_EQ(meshTemplate->getLodCount(), c.kept);
        // 300 is the default distance of LOD 2. With 500, 80, 30 it is read from LOD 1, which took
        // it over; in the skinned case it is read from LOD 2 itself, where it has always been.
        EXPECT_EQ(meshTemplate->getLodDistance(c.kept - 1), c.lastKeptDistance);
        // Only the moved distance differs from its default.
        const bool moved = c.kept > 1 && c.kept < c.lastVertexCounts.size();
        // The script leaves out distances that equal their default, so a setLodDistance line
        // appears only when a distance was taken over. That needs a dropped LOD and more than one
        // kept, which rules out the lightmap case, where LOD 0 stays at 0.
        EXPECT_EQ(script(meshTemplate).find("setLodDistance") != std::string::npos, moved);
    }
}

TEST_F(MeshTemplateTest, MergingMakesOneBlockOfEachLod) {
    struct Case {
        const char* what;
        std::vector<tool::MeshFileBlock> blocks;
        std::vector<std::string> names;  // the LOD's blocks afterwards
        std::vector<std::uint16_t> mergedIndexes;
        const char* error;
    };
    // Three vertices of 5 floats make the 15 values. That is 20 bytes a vertex against the usual
    // 32, the two sizes named in the expected error.
    tool::MeshFileBlock otherFormat = meshBlock("b", 3);
    otherFormat.vertexFormat = 0x401;
    otherFormat.vertices.assign(15, 0.0f);
    // Position, normal, colour and one coordinate: 32 bytes, as the default format.
    tool::MeshFileBlock sameStride = meshBlock("b", 3);
    sameStride.vertexFormat = 0x251;
    // Each block fits 16-bit indexes by itself, since its highest index is 39999. Behind the first
    // one, the second would start at 40000 and reach 79999, past 65535.
    tool::MeshFileBlock wide1 = meshBlock("a", 40000), wide2 = meshBlock("b", 40000);
    wide1.indexes = wide2.indexes = {0, 1, 39999};
    // Merging appends the vertices of each block and raises its indexes by the number of vertices
    // already written. Blocks of 3, 4, 5, 6 and 7 vertices start at 0, 3, 7, 12 and 18, so the
    // third block's 0, 1, 2 become 7, 8, 9. A faded block adds nothing to that offset, which is
    // why "b" still starts at 0 after it. When merging is not possible the original blocks stay,
    // with or without an error.
    const Case cases[] = {
        {"five blocks", {meshBlock("a", 3), meshBlock("b", 4), meshBlock("c", 5), meshBlock("d", 6), meshBlock("e", 7)},
            {"/StandardMesh/SimplifiedMesh/SimplifiedMesh_Material0"},
            {0, 1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 14, 18, 19, 20}, nullptr},
        {"the first largest names it", {meshBlock("a", 3), meshBlock("b", 6), meshBlock("c", 6)}, {"b"},
            {0, 1, 2, 3, 4, 5, 9, 10, 11}, nullptr},
        {"a faded block is left out", {meshBlock("faded", 5, 4), meshBlock("b", 4)}, {"b"}, {0, 1, 2}, nullptr},
        {"formats differ", {meshBlock("a", 3), otherFormat}, {"a", "b"}, {}, "m format diff. 32 != 20 : 1041 !=  1025"},
        {"formats differ at the same stride", {meshBlock("a", 3), sameStride}, {"a", "b"}, {},
            "m format diff. 32 != 32 : 1041 !=  593"},
        {"indexes pass 65535", {wide1, wide2}, {"a", "b"}, {},
            "createGeom:m vertexCount:80000 written:40000 indexCount:6 written:3"},
        {"no block contributes", {meshBlock("a", 3, 4), meshBlock("b", 3, 4)}, {"a", "b"}, {}, nullptr},
    };
    // The switch is a static shared by all templates, so it is set for the scope of this test
    // only. The other tests count on blocks that stay separate.
    ScopedSlot<int> merging(StandardMeshTemplateBase::m_simplifyMeshes, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        geometryTemplateManager->deleteAll();
        renderer->calls.clear();
        renderer->indexBlocks.clear();
        MeshFileDescription mesh;
        mesh.lods.push_back({c.blocks});
        DebugCapture capture;
        StandardMeshTemplateBase* m = meshTemplate("m", mesh);
        ASSERT_NE(instance(m), nullptr);
        const auto& lod = lodsOf(m)[0];
        EXPECT_EQ(blockNames(lod), c.names);
        // The whole list is compared, so a case without an error also fails on an unexpected
        // record.
        EXPECT_EQ(capture.errors(), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
        // Holds for merged blocks and for those left alone after a failed merge: both must end up
        // with renderer blocks, and neither may keep its temporary vertex bytes.
        for (const StandardMeshBlock& block : lod)
            EXPECT_TRUE(block.mVertexBlock && block.mIndexBlock && block.mVertexData.empty());
        // Two names mean that the LOD was not merged, and the checks below apply to a merged block
        // only.
        if (c.names.size() != 1)
            continue;
        EXPECT_EQ(lod[0].mFlags, 0u);
        EXPECT_EQ(static_cast<tarvos::test::FakeIndexBlock*>(lod[0].mIndexBlock.get())->indexes(), c.mergedIndexes);
        // The merged block's shader is the last one loaded. It follows the usual naming rule: "b"
        // is looked up as "StandardMesh/m/b", while the shared simplified material starts with a
        // slash and only loses it.
        EXPECT_EQ(shaders->loads.back(), c.names[0].size() > 1 && c.names[0][0] == '/' ? c.names[0].substr(1)
                                                                                          : "StandardMesh/m/" + c.names[0]);
    }
}

TEST_F(MeshTemplateTest, ShadowLodsAreFiledLastFirstInTheirCluster) {
    // One drawn LOD of one block keeps the block numbers simple: index block 0 belongs to it, and
    // index block 1 is the first one made for a shadow LOD.
    MeshFileDescription mesh = meshWithLods({3});
    mesh.shadowLods = std::vector<MeshFileLod>{{{meshBlock("near", 3)}}, {{meshBlock("far", 4)}}};
    mesh.portalMesh = doorPortals();
    renderer->globalCluster = "Level";
    StandardMeshTemplateBase* tower = meshTemplate("tower", mesh);
    StandardMeshTemplateBase* hut = meshTemplate("hut", mesh);
    hut->setuseCluster("");
    ASSERT_NE(instance(tower), nullptr);
    ASSERT_NE(instance(hut), nullptr);
    EXPECT_EQ(tower->getPortalMesh()->getPortalCount(), 1u);
    const auto& shadows = static_cast<BStandardMeshTemplate<StandardMeshBlock>*>(tower)->getShadowLods();
    ASSERT_EQ(shadows.size(), 2u);
    // The file lists "near" first and the template holds "far" first, so an index into
    // getShadowLods() runs against the order of the file.
    EXPECT_EQ(blockNames(shadows[0]), std::vector<std::string>{"far"});
    EXPECT_EQ(blockNames(shadows[1]), std::vector<std::string>{"near"});
    const auto& calls = renderer->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "beginBlockCluster Level"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "beginBlockCluster ShadowStandardMesh/hut"), calls.end());
    // Shadow index blocks are created with 4 as their first number, where the drawn LODs use 1.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "createIndexBlock 4 3"), calls.end());
    EXPECT_EQ(renderer->indexBlocks[1]->indexes(), (std::vector<std::uint16_t>{0, 1, 2}));
    // Without a renderer (the server has none) the LODs are read over and keep no blocks; the portal mesh
    // after them is read all the same.
    ScopedSlot<rend::IRenderer*> noRenderer(rend::renderer, nullptr);
    StandardMeshTemplateBase* bare = meshTemplate("bare", mesh);
    ASSERT_NE(instance(bare), nullptr);
    EXPECT_EQ(bare->getPortalMesh()->getPortalCount(), 1u);
    const auto& bareShadows = static_cast<BStandardMeshTemplate<StandardMeshBlock>*>(bare)->getShadowLods();
    // The LOD lists keep their length although they hold no blocks, so code that walks them must
    // expect an empty LOD and not take its first block for granted.
    ASSERT_EQ(bareShadows.size(), 2u);
    EXPECT_TRUE(bareShadows[0].empty() && bareShadows[1].empty());
    ASSERT_EQ(lodsOf(bare).size(), 1u);
    EXPECT_TRUE(lodsOf(bare)[0].empty());
}

TEST_F(MeshTemplateTest, AMissingFileBuildsNothingUntilItIsThere) {
    StandardMeshTemplateBase* house = meshTemplate("house", meshWithLods({3}));
    house->setFile(tarvos::test::gamePath("nowhere"));
    DebugCapture capture;
    EXPECT_EQ(instance(house), nullptr);
    // Asked twice because a failed build leaves the template unbuilt and the next request goes
    // through the same path again. Neither attempt writes an error record.
    EXPECT_EQ(instance(house), nullptr);
    EXPECT_FALSE(house->isBuilt());
    EXPECT_TRUE(capture.errors().empty());
    // The file was already written by meshTemplate() above, so naming it again is all the template
    // needs to build on the next request.
    house->setFile(tarvos::test::gamePath("house"));
    EXPECT_NE(instance(house), nullptr);
    EXPECT_TRUE(house->isBuilt());
}

// A file name that climbs out of the game's folder, from a script line or from a "type:file" template name, is
// refused where the text comes in, with an error record; the template then opens nothing.
TEST_F(MeshTemplateTest, AFileThatClimbsOutOfTheGameFolderIsRefusedAndNothingOpens) {
    const std::string climbing = "../../../etc/x";
    for (const std::string kind : {"StandardMesh", "AnimatedMesh", "TreeMesh"}) {
        SCOPED_TRACE(kind);
        geometryTemplateManager->deleteAll();
        engine.disk().mCalls.clear();
        DebugCapture capture;
        // The new template becomes the current one, which the GeometryTemplate lines after it act
        // on.
        ASSERT_EQ(engine.run("GeometryTemplate.create " + kind + " spy"), "spy");
        EXPECT_EQ(engine.run("GeometryTemplate.file " + climbing),
            "Wrong argument 1: \"" + climbing + "\" does not read as string!");
        // The refused text was not stored: reading the property back gives an empty name.
        EXPECT_EQ(engine.run("GeometryTemplate.file"), "");
        std::vector<IGeometryTemplate*> made{geometryTemplateManager->getTemplate("spy")};
        // Asking for a "type:file" name can make a template on the spot. The result may also be
        // null, so the list holds one or two templates and the count below follows its size.
        if (IGeometryTemplate* named = geometryTemplateManager->getTemplate(kind + ":" + climbing))
            made.push_back(named);
        for (IGeometryTemplate* geometryTemplate : made) {
            ASSERT_NE(geometryTemplate, nullptr);
            SmartPtr<IGeometry> geometry(geometryTemplate->createGeometry());
            EXPECT_EQ(geometry, nullptr);
        }
        const std::string refusal = "Path outside the game's folders refused: " + climbing;
        const std::vector<std::string> errors = capture.errors();
        // One record for each place the text came in: one for the script line, and one more if the
        // name made a template. Trying to create geometry from them must not add another.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), refusal), static_cast<long>(made.size()));
        // rfind with position 0 matches only at the start of the string, so this checks that no
        // recorded disk call begins with "open".
        for (const std::string& call : engine.disk().mCalls)
            EXPECT_NE(call.rfind("open", 0), 0u) << call;
    }
}

TEST_F(MeshTemplateTest, ReloadReadsTheFileAgainAndUnbuildKeepsCollision) {
    MeshFileDescription mesh = meshWithLods({200, 150});
    mesh.collision = {plateCollision()};
    StandardMeshTemplateBase* house = meshTemplate("house", mesh);
    ASSERT_NE(instance(house), nullptr);
    house->unbuild();
    EXPECT_EQ(house->getLodCount(), 0u);
    EXPECT_FALSE(house->isBuilt());
    // The colliders outlive unbuild(), while the LODs are gone.
    EXPECT_EQ(house->getVectorColliders().size(), 1u);
    mesh.lods.pop_back();
    // The first collider is absent and the second present. An absent one still takes up its place,
    // so the list has two entries and the plate sits at index 1.
    mesh.collision = {std::nullopt, plateCollision()};
    writeMesh("house", mesh);
    house->reload();
    // reload() builds straight away, without waiting for the next instance as a new template does.
    EXPECT_TRUE(house->isBuilt());
    EXPECT_EQ(house->getLodCount(), 1u);
    ASSERT_EQ(house->getVectorColliders().size(), 2u);
    EXPECT_NE(house->getVectorColliders()[1], nullptr);
}

TEST_F(MeshTemplateTest, SettingsAreWrittenBackAsLinesThatReadBack) {
    struct Case {
        std::string create;
        std::vector<std::string> settings;
        std::string expected;
    };
    // Settings at their default are left out, but the file line is written even when it is empty.
    // A name with a space gets quotes. Numbers are written with just enough digits to read back as
    // the same float: 1234.5678 is stored as the nearest float and comes out as 1234.5677, while
    // 0.1 stays 0.1.
    const Case cases[] = {
        {"GeometryTemplate.create StandardMesh plain", {}, "GeometryTemplate.create StandardMesh plain\n"
                                                           "GeometryTemplate.file \"\"\n"},
        {"GeometryTemplate.create StandardMesh \"my house\"",
            {"GeometryTemplate.file house", "GeometryTemplate.setLodDistance 3 1234.5678",
                "GeometryTemplate.textureFadeMaxDist 0.1", "GeometryTemplate.alphaLodDistance 7",
                "GeometryTemplate.alphaTestValue 0.5", "GeometryTemplate.triangleSortLodDistance 1e+06",
                "GeometryTemplate.hasDynamicShadow 1", "GeometryTemplate.shadowAmbient 0.1/0.2/0.3",
                "GeometryTemplate.cullFactor 0.05", "GeometryTemplate.scale 2/1/0.33333334"},
            "GeometryTemplate.create StandardMesh \"my house\"\n"
            "GeometryTemplate.file house\n"
            "GeometryTemplate.setLodDistance 3 1234.5677\n"
            "GeometryTemplate.textureFadeMaxDist 0.1\n"
            "GeometryTemplate.alphaLodDistance 7\n"
            "GeometryTemplate.alphaTestValue 0.5\n"
            "GeometryTemplate.triangleSortLodDistance 1e+06\n"
            "GeometryTemplate.hasDynamicShadow 1\n"
            "GeometryTemplate.shadowAmbient 0.1/0.2/0.3\n"
            "GeometryTemplate.cullFactor 0.05\n"
            "GeometryTemplate.scale 2/1/0.33333334\n"},
        {"GeometryTemplate.create AnimatedMesh soldier", {"GeometryTemplate.file body", "GeometryTemplate.setSkin arms"},
            "GeometryTemplate.create AnimatedMesh soldier\nGeometryTemplate.file body\n"
            "GeometryTemplate.setSkin arms\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.create);
        geometryTemplateManager->deleteAll();
        engine.run(c.create);
        // A setting that is accepted answers with empty text; a refused one answers with a
        // message.
        for (const std::string& line : c.settings)
            EXPECT_EQ(engine.run(line), "") << line;
        const std::string saved = engine.run("GeometryTemplate.printScript");
        EXPECT_EQ(saved, c.expected);
        // The saved lines alone make the same template again.
        geometryTemplateManager->deleteAll();
        std::istringstream lines(saved);
        for (std::string line; std::getline(lines, line);)
            engine.run(line);
        // Any rounding happened when the value was first read, so the second round must not change
        // a character: 1234.5677 reads as the float that was written.
        EXPECT_EQ(engine.run("GeometryTemplate.printScript"), saved);
    }
}

TEST_F(MeshTemplateTest, LodDistancesOutsideTheTableAreRefused) {
    // All three last blocks have at least 100 vertices, so no LOD is dropped and no distance moves
    // away from its default.
    StandardMeshTemplateBase* house = meshTemplate("house", meshWithLods({200, 150, 120}));
    ASSERT_NE(instance(house), nullptr);
    DebugCapture capture;
    house->setLodDistance(10, 5.0f);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Mesh template house: no LOD 10, the last is 9"});
    // The refused distance changed no entry of the table, so the script still has nothing to
    // write.
    EXPECT_EQ(script(house).find("setLodDistance"), std::string::npos);
    EXPECT_EQ(engine.run("GeometryTemplate.getLodDistance 2"), "300");
    EXPECT_EQ(engine.run("GeometryTemplate.getLodDistance 3"), "0");
    house->setTextureFadeMaxDist(0.0f);
    // The value is one over the squared distance, so a distance of zero gives infinity. Code that
    // uses it has to cope with that.
    EXPECT_EQ(house->getTextureFadeInvSq(), std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace quor::tal2::geom
