/*
 * Checks how a tree template reads its file, shares the result among its trees and drops it again,
 * and how its settings pass through the console. A file test writes a tree to the engine's disk,
 * names it in a template and creates a tree, which is the step that reads the file. A refused file
 * therefore shows as a null tree, with DebugCapture holding what was reported. The console tests
 * write no file: they create templates by command and compare the answers or the printed script.
 * Templates stay in the manager between steps, so loops and replays call deleteAll before reusing
 * a name.
 */
#include "tests/geom/mesh/MeshFixture.h"
#include "tests/geom/tree/TreeFixture.h"
#include "tests/support/DebugCapture.h"

#include <sstream>

namespace tarvos::test {

namespace {

using quor::tal2::geom::geometryTemplateManager;
using quor::tal2::tool::smallTree;

class TreeMeshTemplateTest : public TreeFixture {};

// Loading follows the living trees: the first one created reads the file, and releasing the last
// one empties the template.
TEST_F(TreeMeshTemplateTest, OneFileReadServesTwoTreesUntilTheLastGoes) {
    writeTree("pine", smallTree(2));
    TreeMeshTemplateBase* pine = treeTemplate("pine", "pine");
    SmartPtr<TreeMesh> first = tree(pine);
    ASSERT_NE(first, nullptr);
    // The second tree takes what was read, not the file as it is now.
    writeTree("pine", smallTree(4));
    SmartPtr<TreeMesh> second = tree(pine);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(pine->getAngleCount(), 2u);
    EXPECT_EQ(&second->getTreeTemplate(), pine);
    EXPECT_EQ(reads("pine"), 1);
    // The second tree is still held here, so the template must stay loaded until that one goes
    // too.
    first.reset();
    EXPECT_TRUE(pine->isLoaded());
    second.reset();
    EXPECT_FALSE(pine->isLoaded());
    for (unsigned int list = 0; list < 4; ++list)
        EXPECT_TRUE(pine->getBlocks(list).empty());
    // The emptied template still knows its file, so a new tree reads it again and now meets the
    // rewritten one: 4 angles instead of 2, and a second cluster opened.
    SmartPtr<TreeMesh> third = tree(pine);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(pine->getAngleCount(), 4u);
    EXPECT_EQ(reads("pine"), 2);
    EXPECT_NE(pine->getSpriteShader(), nullptr);
}

TEST_F(TreeMeshTemplateTest, DamagedFilesAreRefusedWithAMessage) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*damage)(TreeFileDescription&);
    };
    // The first index 0xFFFFFFFF also covers wrapping: adding one triangle's 3 indexes in 32 bits
    // would give 2, which looks in range. The sprite case empties the leaf list because leaves
    // hold one index order per angle as well, so with 3 angles they could be what gets refused
    // instead of the sprites.
    const Case cases[] = {
        {"version 2", [](TreeFileDescription& t) { t.version = 2; }},
        {"version 4", [](TreeFileDescription& t) { t.version = 4; }},
        {"no angles", [](TreeFileDescription& t) { t.angleCount = 0; }},
        {"too many angles", [](TreeFileDescription& t) { t.angleCount = 100000; }},
        {"leaves past the indexes", [](TreeFileDescription& t) { t.blocks[0][0].triangleCount = 3; }},
        {"trunk past the indexes", [](TreeFileDescription& t) { t.blocks[1][0].firstIndex = 0xFFFFFFFF; }},
        {"sprite orders past the indexes", [](TreeFileDescription& t) { t.angleCount = 3; t.blocks[0].clear(); }},
        {"index past the vertices", [](TreeFileDescription& t) { t.indexes[1] = 4; }},
        {"unknown collider class", [](TreeFileDescription& t) { t.colliderClass = 0x12345678; }},
        {"damaged collider", [](TreeFileDescription& t) { t.colliderClass = 0xEB97C2FA; t.colliderBytes = "xx"; }},
        {"vertex count past the end", [](TreeFileDescription& t) { t.vertexCount = 1000000; }},
        {"index count past the end", [](TreeFileDescription& t) { t.indexCount = 0x40000000; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        geometryTemplateManager->deleteAll();
        TreeFileDescription file = smallTree(2);
        c.damage(file);
        writeTree("bad", file);
        // Made anew for each case, so a message from an earlier file cannot satisfy the check
        // below.
        DebugCapture capture;
        EXPECT_EQ(tree(treeTemplate("bad", "bad")), nullptr);
        EXPECT_FALSE(capture.errors().empty());
    }
    // A file whose reserved word has any value loads.
    TreeFileDescription reserved = smallTree(2);
    reserved.reserved = 77;
    writeTree("reserved", reserved);
    EXPECT_NE(tree(treeTemplate("reserved", "reserved")), nullptr);
}

// Cuts the file at each length from 0 bytes to one short of the whole, so that the end of the data
// falls once inside every field.
TEST_F(TreeMeshTemplateTest, EveryShortenedFileIsRefused) {
    TreeFileDescription file = smallTree(2);
    // With a collider in the file, the cuts also run through the collider's bytes.
    file.colliderClass = plateCollision().classId;
    file.colliderBytes = plateCollision().bytes;
    const std::string bytes = quor::tal2::tool::treeMeshFileBytes(file);
    DebugCapture capture;
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        geometryTemplateManager->deleteAll();
        engine.disk().add("TreeMesh/cut.tm", bytes.substr(0, length));
        EXPECT_EQ(tree(treeTemplate("cut", "cut")), nullptr) << length;
    }
    // The uncut bytes must load under the same name, which shows that the refusals came from the
    // missing end and not from the file's content.
    geometryTemplateManager->deleteAll();
    engine.disk().add("TreeMesh/cut.tm", bytes);
    EXPECT_NE(tree(treeTemplate("cut", "cut")), nullptr);
}

TEST_F(TreeMeshTemplateTest, ATreeWithoutTrianglesLoadsAndSaysSo) {
    TreeFileDescription empty;
    writeTree("empty", empty);
    DebugCapture capture;
    // Template and file have different names here, so the message below shows that it is the
    // file's name that gets reported.
    SmartPtr<TreeMesh> bare = tree(treeTemplate("bare", "empty"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"TreeMesh file \"empty\" contains 0 triangles!"});
}

TEST_F(TreeMeshTemplateTest, TheColliderAnswersForTheTreeAtItsCollisionLod) {
    TreeFileDescription file = smallTree(1);
    file.colliderClass = plateCollision().classId;
    file.colliderBytes = plateCollision().bytes;
    writeTree("oak", file);
    TreeMeshTemplateBase* oak = treeTemplate("oak", "oak");
    SmartPtr<TreeMesh> placed = tree(oak);
    ASSERT_NE(placed, nullptr);
    // A new tree gets a random scale on each axis; setting it to 1 keeps the collider at its own
    // size for the numbers below.
    placed->setScale(Vec3(1, 1, 1));
    // Hides the fixture's matrix of the same name. The tree keeps the address of its matrix, so
    // this one has to stay in place while the tree is queried.
    quor::tal2::Mat4 at = quor::tal2::Mat4::getIdentity();
    at.at(3) = Vec3(10, 0, 0);
    placed->setTransformation(at);
    Vec3 normal, point;
    float facing = 0, depth = 0, distance = 0;
    int material = 0;
    // The ray runs straight down from y = 1 to y = -1. With the tree moved 10 along x it meets the
    // collider at its own x = 0.5, and the hit must come back in world space as 10.5.
    EXPECT_TRUE(placed->getDistanceToGeometry(false, quor::tal2::Mat4::getIdentity(), Vec3(10.5f, 1, 0.5f),
        Vec3(0, -2, 0), normal, point, facing, depth, distance, &material));
    EXPECT_NEAR(point.x, 10.5f, 1e-5f);
    EXPECT_EQ(material, 7);
    EXPECT_EQ(placed->getNumCollisionLods(), 1u);
    EXPECT_EQ(placed->getFaceCount(), 2u);
    DebugCapture capture;
    // With a single lod only 0 is valid. Asking for 1 is reported and leaves the current lod
    // unchanged.
    placed->setCollisionLod(1);
    EXPECT_EQ(capture.errors(),
        std::vector<std::string>{"Cannot set lod 1 that exceeds the total number of lods 1"});
    EXPECT_EQ(placed->getCollisionLod(), 0u);
}

// The printed script is compared as one string, so this list also fixes the order in which
// settings are written. The value 0.33333334 checks that enough digits are printed to give the
// same float when read.
TEST_F(TreeMeshTemplateTest, SettingsAreWrittenBackAsLinesThatReadBack) {
    const std::vector<std::string> settings{"GeometryTemplate.file pine", "GeometryTemplate.alphaTestDistance 12.5",
        "GeometryTemplate.billboard 1", "GeometryTemplate.billboardResolution 64/32/4",
        "GeometryTemplate.billboardDistance 1234.5", "GeometryTemplate.color 1/0.5/0",
        "GeometryTemplate.lightColor 0.9/0.8/0.7", "GeometryTemplate.shadowColor 0.1/0.2/0.3",
        "GeometryTemplate.specularColor 0/0/0", "GeometryTemplate.specularPower 3",
        "GeometryTemplate.gradiantFactor 0.33333334", "GeometryTemplate.mergeable 1",
        "GeometryTemplate.shadowAmbient 0.1/0.1/0.1", "GeometryTemplate.swayDirection 0/1",
        "GeometryTemplate.swayWindFactor 0.5", "GeometryTemplate.swayRangeDegrees 2",
        "GeometryTemplate.swayPeriodSeconds 0.3", "GeometryTemplate.swayForceRangeDegrees 20",
        "GeometryTemplate.swayForcePeriodSeconds 0", "GeometryTemplate.swayForceLengthSeconds 4",
        "GeometryTemplate.swayEnable 1", "GeometryTemplate.scale 2/1/0.5"};
    // Creating a template makes it the active one, which the lines after it act on. The space in
    // the name means the script has to write the quotes back.
    engine.run("GeometryTemplate.create TreeMesh \"my pine\"");
    for (const std::string& line : settings)
        EXPECT_EQ(engine.run(line), "") << line;
    const std::string saved = engine.run("GeometryTemplate.printScript");
    std::string expected = "GeometryTemplate.create TreeMesh \"my pine\"\n";
    for (const std::string& line : settings)
        expected += line + "\n";
    EXPECT_EQ(saved, expected);
    // The template must be gone before the replay, so that the second script can only come from
    // the saved lines.
    geometryTemplateManager->deleteAll();
    std::istringstream lines(saved);
    for (std::string line; std::getline(lines, line);)
        engine.run(line);
    EXPECT_EQ(engine.run("GeometryTemplate.printScript"), saved);

    // A template left at its defaults still writes its sway settings, drawn at random for it.
    geometryTemplateManager->deleteAll();
    engine.run("GeometryTemplate.create TreeMesh plain");
    const std::string plain = engine.run("GeometryTemplate.printScript");
    // The direction is random, so only its presence can be checked; the force length has a fixed
    // default and is compared with its value. The enable flag, not set here, must be left out.
    EXPECT_NE(plain.find("GeometryTemplate.swayDirection "), std::string::npos) << plain;
    EXPECT_NE(plain.find("GeometryTemplate.swayForceLengthSeconds 2.5\n"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("swayEnable"), std::string::npos) << plain;
}

TEST_F(TreeMeshTemplateTest, TreeCommandsActOnlyOnATreeTemplate) {
    // Each step pairs a command with its expected answer. The direction is stored at unit length:
    // 3/4 has length 5 and reads back as 0.6/0.8. Creating the house makes a StandardMesh template
    // active, so the tree command that follows is unknown.
    engine.expectSteps({
        {"GeometryTemplate.create TreeMesh pine", "pine"},
        {"GeometryTemplate.color 1/0.5/0", ""},
        {"GeometryTemplate.color", "1/0.5/0"},
        {"GeometryTemplate.billboardResolution", "128/128/8"},
        {"GeometryTemplate.swayDirection 3/4", ""},
        {"GeometryTemplate.swayDirection", "0.6/0.8"},
        {"GeometryTemplate.create StandardMesh house", "house"},
        {"GeometryTemplate.billboard 1", "Unknown object or method!"},
    });
}

}  // namespace

}  // namespace tarvos::test
