// Standard mesh files from any bytes, read as the game reads them: through the file manager into a static
// or a skinned mesh template (the input's first byte chooses, and whether LODs are merged), with the
// collision and portal classes registered and a recording renderer taking the blocks. What is accepted
// must have filled every renderer block it made exactly, and answer an instance's queries.
#include "core/ClassManager.h"
#include "fuzz/FuzzSupport.h"
#include "geom/api/GeomModules.h"
#include "geom/mesh/AnimatedMesh.h"
#include "geom/mesh/StandardMesh.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeRenderer.h"

#include <cstddef>
#include <cstdint>

using namespace quor::tal2;
using namespace quor::tal2::geom;

namespace {

// Set up once: the collision classes in the program's registry, the instances' pools.
void setUpOnce() {
    static const bool done = [] {
        classManager->registerServer(SmartPtr<IClassServer>(newCollisionModule()));
        StandardMesh::initMemory();
        AnimatedMesh::initMemory();
        return true;
    }();
    (void)done;
}

template <class Block>
void checkBlocks(const std::vector<std::vector<Block>>& lods) {
    for (const auto& lod : lods)
        for (const Block& block : lod) {
            tarvos::fuzz::require(block.mVertexData.empty() && block.mIndexData.empty(), "transient bytes freed");
            if (block.mIndexBlock)
                tarvos::fuzz::require(block.mIndexBlock->getNumIndices() == block.mIndexCount, "index count");
        }
}

void query(BStandardMesh& mesh, std::minstd_rand& random) {
    mesh.setScale(Vec3(1 + random() % 3, 1, 0.5f));
    Vec3 normal, point;
    float facing, depth, distance;
    int material = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec3 start(float(random() % 9) - 4, 3, float(random() % 9) - 4);
        mesh.getDistanceToGeometry(i % 2 == 0, Mat4::getIdentity(), start, Vec3(0, -6, 0), normal, point, facing,
            depth, distance, &material);
    }
    for (unsigned int lod = 0; lod < mesh.getNumCollisionLods(); ++lod) {
        mesh.setCollisionLod(lod);
        const CollisionVertex* vertices = mesh.getVertices();
        const CollisionFace* faces = mesh.getFaces();
        for (unsigned int f = 0; faces && f < mesh.getFaceCount(); ++f)
            for (unsigned short v : faces[f].mVertex)
                tarvos::fuzz::require(v < mesh.getVertexCount() && vertices, "faces name their vertices");
    }
    std::vector<Vec3> corners;
    for (unsigned int portal = 0; portal < mesh.getPortalCount(); ++portal)
        mesh.getPortal(portal, corners);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    setUpOnce();
    std::minstd_rand random = tarvos::fuzz::generatorFor(data, size);
    SmartPtr<tarvos::test::FakeArchive> disk(new tarvos::test::FakeArchive());
    disk->add("StandardMesh/fuzz.sm", std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    SmartPtr<io::FileManager> files(new io::FileManager());
    files->setBaseSystem(disk);
    io::fileManager = files.get();
    SmartPtr<tarvos::test::FakeRenderer> renderer(new tarvos::test::FakeRenderer());
    rend::renderer = renderer.get();
    StandardMeshTemplateBase::m_simplifyMeshes = data[0] & 2;

    {
        SmartPtr<StandardMeshTemplate> staticMesh(new StandardMeshTemplate());
        SmartPtr<AnimatedMeshTemplate> skinnedMesh(new AnimatedMeshTemplate());
        StandardMeshTemplateBase* meshTemplate = data[0] & 1 ? static_cast<StandardMeshTemplateBase*>(skinnedMesh.get())
                                                             : staticMesh.get();
        meshTemplate->setName("fuzz");
        meshTemplate->setFile(*io::GamePath::confine("fuzz"));
        SmartPtr<IGeometry> geometry(meshTemplate->createGeometry());
        if (geometry) {
            checkBlocks(staticMesh->getLods());
            checkBlocks(skinnedMesh->getLods());
            query(*static_cast<BStandardMesh*>(static_cast<IStandardMesh*>(geometry.get())), random);
        }
    }
    rend::renderer = nullptr;
    io::fileManager = nullptr;
    return 0;
}
