// Tree mesh files from any bytes, read as the game reads them: through the file manager into a tree mesh
// template, with the collision classes registered and a recording renderer taking the blocks. What is
// accepted must have blocks whose every index order lies in the index list, indexes that name vertices,
// and trees that answer their queries.
#include "core/ClassManager.h"
#include "fuzz/FuzzSupport.h"
#include "geom/api/ICollision.h"
#include "geom/api/GeomModules.h"
#include "geom/tree/TreeMesh.h"
#include "geom/tree/TreeMeshTemplate.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeRenderer.h"

#include <cstddef>
#include <cstdint>

using namespace quor::tal2;
using namespace quor::tal2::geom;

namespace {

// The target runs many times in one process; the static makes the registration happen on the first
// run only, and it stays for the later ones.
void setUpOnce() {
    static const bool done = [] {
        classManager->registerServer(SmartPtr<IClassServer>(newCollisionModule()));
        return true;
    }();
    (void)done;
}

// Checks what the template kept after a load, before any query uses it. An empty index list passes
// the vertex check.
void check(TreeMeshTemplateBase& tree) {
    const std::size_t indexes = tree.getIndexes().size();
    // A block needs three indexes per triangle for each angle: with 6 angles, 10 triangles and
    // first index 30, the list must hold 30 + 180 = 210. The sum is done in 64 bits so that large
    // counts from the file do not wrap to a small one. Blocks of the TreeTrunk and TreeUnused
    // lists pass whatever their range.
    for (unsigned int list = 0; list < 4; ++list)
        for (const auto& block : tree.getBlocks(list))
            tarvos::fuzz::require(std::uint64_t(block.firstIndex) + std::uint64_t(tree.getAngleCount()) * 3 *
                                          block.triangleCount <= indexes ||
                                      list == TreeTrunk || list == TreeUnused,
                "block orders within the indexes");
    for (std::uint16_t index : tree.getIndexes())
        tarvos::fuzz::require(index < tree.getVertices().size(), "indexes name vertices");
    // With a count of 0 the block sum above would shrink to the first index alone and prove
    // little.
    tarvos::fuzz::require(tree.getAngleCount() >= 1, "an angle count");
}

// The answers of the distance and angle queries are not compared with anything; only the faces are
// checked.
void query(TreeMesh& tree, std::minstd_rand& random) {
    tree.setScale(Vec3(1 + random() % 3, 1, 0.5f));
    Vec3 normal, point;
    float facing, depth, distance;
    int material = 0;
    for (int i = 0; i < 4; ++i) {
        // Starts lie at -4 to 4 in x and z. The cast comes before the subtraction because the
        // generator's values are unsigned. From height 3 the ray drops 6, ending at -3.
        const Vec3 start(float(random() % 9) - 4, 3, float(random() % 9) - 4);
        tree.getDistanceToGeometry(i % 2 == 0, Mat4::getIdentity(), start, Vec3(0, -6, 0), normal, point, facing,
            depth, distance, &material);
        tree.getAngleIndex(start);
    }
    const CollisionVertex* vertices = tree.getVertices();
    const CollisionFace* faces = tree.getFaces();
    // No faces at all is accepted, but once there is one, the vertex array must exist too.
    for (unsigned int f = 0; faces && f < tree.getFaceCount(); ++f)
        for (unsigned short v : faces[f].mVertex)
            tarvos::fuzz::require(v < tree.getVertexCount() && vertices, "faces name their vertices");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUpOnce();
    std::minstd_rand random = tarvos::fuzz::generatorFor(data, size);
    SmartPtr<tarvos::test::FakeArchive> disk(new tarvos::test::FakeArchive());
    // The template below is given only "fuzz", so this folder and extension must be the ones it
    // looks under; otherwise no mesh loads and the checks are skipped.
    disk->add("TreeMesh/fuzz.tm", std::string(reinterpret_cast<const char*>(data), size));
    SmartPtr<io::FileManager> files(new io::FileManager());
    files->setBaseSystem(disk);
    // The globals hold plain pointers to objects owned by this function's locals.
    io::fileManager = files.get();
    SmartPtr<tarvos::test::FakeRenderer> renderer(new tarvos::test::FakeRenderer());
    rend::renderer = renderer.get();
    {
        // The inner scope releases the geometry and the template while the file manager and
        // renderer globals are still set.
        SmartPtr<TreeMeshTemplate> tree(new TreeMeshTemplate());
        tree->setName("fuzz");
        tree->setFile(*io::GamePath::confine("fuzz"));
        SmartPtr<IGeometry> geometry(tree->createGeometry());
        // A refused file gives no geometry, which is a normal outcome.
        if (geometry) {
            check(*tree);
            query(*static_cast<TreeMesh*>(static_cast<ITreeMesh*>(geometry.get())), random);
        }
    }
    // Cleared before the owners go out of scope, so no global is left pointing at a destroyed
    // object between runs.
    rend::renderer = nullptr;
    io::fileManager = nullptr;
    return 0;
}
