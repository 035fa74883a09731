// The AI meshes in the started engine: their names, loading them once each (a failure too), finding a
// geometry's AI mesh, and compiling the working directory's AI meshes into triangle files.
#include "game/ai/path/AIMeshFile.h"
#include "game/ai/path/AIMeshLoader.h"
#include "game/ai/path/AIPathfinding.h"
#include "tests/geom/mesh/MeshFixture.h"
#include "tests/support/AimFile.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <filesystem>

namespace tarvos::test {
namespace {

using quor::gw::ai::AIMeshLoader;
using quor::tal2::Vec3;

// A mesh file whose only collision mesh is the plate (two triangles, material 7).
std::string plateFile() {
    MeshFileDescription mesh = meshWithLods({3});
    mesh.collision = {plateCollision()};
    return quor::tal2::tool::standardMeshFileBytes(mesh);
}

// A mesh file whose collision mesh is one triangle, the given number of times.
std::string repeatedTriangleFile(std::size_t faces) {
    const std::vector<TestVertex> vertices{{quor::tal2::Vec3(0, 0, 0)}, {quor::tal2::Vec3(1, 0, 0)},
        {quor::tal2::Vec3(0, 0, 1)}};
    // All the faces index the same three vertices, so the vertex list stays at three while the
    // face count grows to whatever a test asks for.
    const std::vector<TestFace> triangles(faces, TestFace{{0, 2, 1}, 1});
    MeshFileDescription mesh = meshWithLods({3});
    mesh.collision = {quor::tal2::tool::MeshFileObject{quor::tal2::geom::CID_SimpleCollisionMesh,
        simpleMeshBytes(vertices, triangles, TestBsp::singleLeaf(bspFacesOf(vertices, triangles)).bytes())}};
    return quor::tal2::tool::standardMeshFileBytes(mesh);
}

class AIMeshTest : public MeshFixture {
protected:
    int opens(const std::string& path) {
        // Whole log entries are compared, so the path must be spelled as it was opened, with
        // folder and extension. Nothing here clears the log: the result is the sum of the opens so
        // far, not those since the last check.
        return int(std::count(engine.disk().mCalls.begin(), engine.disk().mCalls.end(), "open " + path));
    }
};

TEST(AIMeshNames, AreTheMeshFilesNameWithItsLastPartReplaced) {
    // What follows the last underscore is replaced, number included, so "crate_big_m2" keeps
    // "crate_big" and ends in "_a1", not "_a2". A name without an underscore gets "_a1" appended.
    // An underscore in a folder does not count: cutting "my_cars/jeep" at its last underscore
    // would give "my_a1". Both kinds of slash end the folder part.
    struct Case {
        const char* file;
        const char* name;
    } cases[] = {{"barrel_m1", "barrel_a1"}, {"barrel", "barrel_a1"}, {"crate_big_m2", "crate_big_a1"},
        {"my_cars/jeep", "my_cars/jeep_a1"}, {"my_cars\\jeep_m1", "my_cars\\jeep_a1"}};
    for (const Case& c : cases)
        EXPECT_EQ(AIMeshLoader::aiMeshName(c.file), c.name);
}

TEST(AIMeshTriangleFiles, AreNamedAfterTheMeshFileInsideTheGamesFolders) {
    // The name goes through the same replacement as an AI mesh's, then gets the folder and ".aim".
    // A backslash comes out as a forward slash. A name that climbs out with ".." or starts with a
    // device such as "temp:" gives no path at all, rather than a shortened one.
    struct Case {
        const char* meshFile;
        const char* path;  // null: opens nothing
    } cases[] = {{"tank_hull_m1", "AIMeshes/tank_hull_a1.aim"}, {"crate", "AIMeshes/crate_a1.aim"},
        {"vehicles/jeep_m1", "AIMeshes/vehicles/jeep_a1.aim"}, {"vehicles\\jeep_m1", "AIMeshes/vehicles/jeep_a1.aim"},
        {"../../x", nullptr}, {"temp:/x_m1", nullptr}};
    for (const Case& c : cases) {
        const auto path = quor::gw::ai::aiMeshFileOf(c.meshFile);
        ASSERT_EQ(path.has_value(), c.path != nullptr) << c.meshFile;
        if (path) {
            EXPECT_EQ(path->str(), c.path);
        }
    }
}

TEST(AIMeshTriangleFiles, ReadBackWhatTheWriterWroteAndRefuseFilesShorterThanTheirCount) {
    const AimTriangles two{{Vec3(1, 2, 3), Vec3(4, 5, 6), Vec3(7, 8, 9)},
        {Vec3(-1, 0, 0), Vec3(0, -1.5f, 0), Vec3(0, 0, 1e30f)}};
    const std::string file = aimFile(two);
    ASSERT_EQ(readAimFile(file), two) << "the writer keeps the format";
    struct Case {
        std::string bytes;
        // The file starts with a two-byte count. Two zero bytes are therefore a whole file of no
        // triangles, while an empty file or a single byte is refused. The first two bytes of the
        // good file promise two triangles and hold none; 0xFFFF promises 65,535 with far fewer
        // behind it. Bytes after the last triangle are ignored. The strings with zero bytes are
        // given their length, since a plain literal would end at its first zero and turn into the
        // empty case.
        int triangles;  // -1: refused
    } cases[] = {{file, 2}, {file + "tail", 2}, {file.substr(0, file.size() - 1), -1}, {file.substr(0, 2), -1},
        {std::string("\0\0", 2), 0}, {"", -1}, {"\x01", -1}, {std::string("\xFF\xFF", 2) + file, -1}};
    for (const Case& c : cases) {
        const auto read = quor::gw::ai::readAIMeshFileBytes(c.bytes);
        // An empty mesh is a value holding no triangles, not a refusal, so a count of 0 belongs on
        // the accepted side.
        ASSERT_EQ(read.has_value(), c.triangles >= 0) << c.bytes.size();
        if (!read)
            continue;
        ASSERT_EQ(int(read->size()), c.triangles);
        for (int t = 0; t < c.triangles; ++t)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ((*read)[t].corners[k], two[t][k]);
    }
    EXPECT_FALSE(quor::gw::ai::aiMeshFileBytes(std::vector<quor::gw::ai::AIMeshTriangle>(65536)).has_value())
        << "more than the 16-bit count holds";
}

TEST_F(AIMeshTest, LoadsEachNameOnceAndRemembersAFailure) {
    engine.disk().add("AIMeshes/plate_a1.sm", plateFile());
    AIMeshLoader loader;
    // The constructor publishes the loader in the global pointer, with no separate call to
    // register it.
    EXPECT_EQ(quor::gw::ai::aiMeshLoader, &loader);
    quor::tal2::geom::ICollisionMesh* plate = loader.getAIMesh("plate_a1");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getFaceCount(), 2u);
    EXPECT_EQ(loader.getAIMesh("plate_a1"), plate);
    EXPECT_EQ(loader.getAIMesh("missing_a1"), nullptr);
    EXPECT_EQ(loader.getAIMesh("missing_a1"), nullptr);
    EXPECT_EQ(opens("AIMeshes/missing_a1.sm"), 1) << "a failed name is not read again";
    // The plate is loaded by now, yet a name that climbs out of the folder does not reach it.
    EXPECT_EQ(loader.getAIMesh("../plate_a1"), nullptr);
    // Reset drops what was remembered, so the next request reads the file again: one open before
    // it and one after make the 2 expected below.
    loader.reset();
    EXPECT_NE(loader.getAIMesh("plate_a1"), nullptr);
    EXPECT_EQ(opens("AIMeshes/plate_a1.sm"), 2);
}

TEST_F(AIMeshTest, AGeometryFindsTheAIMeshOfItsMeshFile) {
    engine.disk().add("AIMeshes/barrel_a1.sm", plateFile());
    StandardMeshTemplateBase* barrel = meshTemplate("barrel_m1", meshWithLods({3}));
    ASSERT_NE(barrel, nullptr);
    auto geometry = instance(barrel);
    ASSERT_NE(geometry.get(), nullptr);
    AIMeshLoader loader;
    quor::tal2::geom::ICollisionMesh* mesh = loader.getAIMesh(geometry.get());
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->getFaceCount(), 2u);
    // The cast picks the overload that takes a geometry, as getAIMesh also takes a name.
    EXPECT_EQ(loader.getAIMesh(static_cast<quor::tal2::geom::IGeometry*>(nullptr)), nullptr);
}

// Runs each compile with a temporary folder as the process's working directory. That setting
// belongs to the whole process, so it has to be put back before another test runs.
class AIMeshCompileTest : public AIMeshTest {
protected:
    AIMeshCompileTest() { std::filesystem::current_path(folder.path()); }
    ~AIMeshCompileTest() override {
        // A destructor's body runs before the members are destroyed, so the process has left the
        // temporary folder by the time its TempDir goes.
        std::filesystem::current_path(previous);
        // A compile leaves its loader behind in the global, and the fixture is what frees it.
        // Deleting null does nothing.
        delete quor::gw::ai::aiMeshLoader;
    }

    TempDir folder;
    // Members are initialised before the constructor's body runs, so this still reads the old
    // directory. Read in the body after the change, it would name the temporary folder.
    std::filesystem::path previous = std::filesystem::current_path();
    quor::gw::ai::AIPathfinding service;
};

TEST_F(AIMeshCompileTest, AnEmptyFolderIsReportedAndWritesNothing) {
    std::filesystem::create_directories(folder.path() / "AIMeshes");
    testing::internal::CaptureStdout();
    service.compileAIMeshes();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No *.sm files in AIMeshes directory!\n");
    EXPECT_NE(quor::gw::ai::aiMeshLoader, nullptr) << "the compiler's loader stays";
}

TEST_F(AIMeshCompileTest, EveryAIMeshBecomesATriangleFileThatReadsBack) {
    const std::string plate = plateFile();
    // Each mesh is put in two places: the real working directory, which the compile searches for
    // *.sm files, and the engine's disk, through which the loader opens them. The triangle files
    // are looked for on the engine's disk too.
    folder.write("AIMeshes/plate_a1.sm", plate);
    folder.write("AIMeshes/broken_a1.sm", "x");
    engine.disk().add("AIMeshes/plate_a1.sm", plate);
    engine.disk().add("AIMeshes/broken_a1.sm", "x");
    service.compileAIMeshes();
    // A mesh that cannot be loaded leaves no triangle file behind, not even an empty one, and does
    // not keep the plate from being compiled.
    EXPECT_FALSE(engine.disk().has("AIMeshes/broken_a1.aim"));
    const auto triangles = readAimFile(engine.disk().written("AIMeshes/plate_a1.aim"));
    ASSERT_TRUE(triangles.has_value());
    ASSERT_EQ(triangles->size(), 2u);
    EXPECT_EQ((*triangles)[0][0], quor::tal2::Vec3(-1, 0, -1));
    EXPECT_EQ((*triangles)[0][2], quor::tal2::Vec3(1, 0, 1));
    EXPECT_EQ((*triangles)[1][2], quor::tal2::Vec3(-1, 0, 1));
}

TEST_F(AIMeshCompileTest, AMeshOfMoreFacesThanTheCountHoldsIsReportedAndNotWritten) {
    // 65,535 faces are the most the 16-bit count holds; one more would be written under a count of 0.
    const std::pair<const char*, std::size_t> meshes[] = {{"most_a1", 65535}, {"over_a1", 65536}};
    for (const auto& [name, faces] : meshes) {
        const std::string bytes = repeatedTriangleFile(faces);
        folder.write(std::string("AIMeshes/") + name + ".sm", bytes);
        engine.disk().add(std::string("AIMeshes/") + name + ".sm", bytes);
    }
    // The capture has to exist before the compile starts, or the error would be reported with
    // nobody collecting it.
    DebugCapture capture;
    service.compileAIMeshes();
    const auto most = readAimFile(engine.disk().written("AIMeshes/most_a1.aim"));
    ASSERT_TRUE(most.has_value());
    EXPECT_EQ(most->size(), 65535u);
    EXPECT_FALSE(engine.disk().has("AIMeshes/over_a1.aim"));
    // Exactly one error also shows that the mesh of 65,535 faces passed without a complaint.
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find("over_a1 has 65536 faces"), std::string::npos) << capture.errors()[0];
}

}  // namespace
}  // namespace tarvos::test
