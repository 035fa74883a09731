// Collision meshes from any bytes: the first byte chooses the reader (a BSP tree, a simple mesh with its
// tree, a grid mesh), the rest is the stream it reads. What is accepted saves to a form that loads again
// to the same bytes, answers segment queries inside its data (the sanitizers watch) and names faces of its
// own in a tree's answers.
#include "fuzz/GeometryQueries.h"
#include "geom/collision/Bsp.h"
#include "geom/collision/GridCollisionMesh.h"
#include "geom/collision/SimpleCollisionMesh.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace quor::tal2;
using namespace quor::tal2::geom;
using tarvos::fuzz::require;

namespace {

void query(IVectorCollider& collider, std::minstd_rand& random) {
    Vec3 normal, point;
    float facing, depth, distance;
    for (const auto& [start, end] : tarvos::fuzz::segments(random, 8)) {
        int material = static_cast<int>(random() % 2);
        collider.getDistanceToGeometry(true, Mat4::getIdentity(), start, end, normal, point, facing, depth, distance,
            nullptr);
        collider.getDistanceToGeometry(false, Mat4::getIdentity(), start, end, normal, point, facing, depth, distance,
            &material);
    }
}

void readTree(const std::string& bytes, std::minstd_rand& random) {
    Bsp bsp;
    if (!bsp.load(tarvos::test::ByteStream(bytes)))
        return;
    require(bsp.getNodeCount() <= Bsp::maxNodeCount(bsp.getFaces().size()), "a loaded tree within its node bound");
    // Before the queries: a tree saves the stamps they leave on its faces.
    tarvos::fuzz::requireStableRoundTrip(bsp, [] { return std::make_unique<Bsp>(); });
    std::vector<const BspFace*> faces;
    for (const auto& [start, end] : tarvos::fuzz::segments(random, 8))
        bsp.getCollidingFaces(faces, start, end);
    for (const BspFace* face : faces)
        require(bsp.findFaceIndex(face) < bsp.getFaces().size(), "a tree answers with its own faces");
}

template <class Mesh>
SmartPtr<Mesh> loaded(const std::string& bytes) {
    SmartPtr<Mesh> mesh(new Mesh());
    return mesh->load(tarvos::test::ByteStream(bytes)) ? mesh : SmartPtr<Mesh>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<tarvos::fuzz::ModedInput> input = tarvos::fuzz::splitMode(data, size);
    if (!input)
        return 0;
    const std::string& bytes = input->bytes;
    switch (input->mode % 3) {
    case 0:
        readTree(bytes, input->random);
        break;
    case 1:
        if (SmartPtr<SimpleCollisionMesh> mesh = loaded<SimpleCollisionMesh>(bytes)) {
            tarvos::fuzz::requireStableRoundTrip(*mesh,
                [] { return SmartPtr<SimpleCollisionMesh>(new SimpleCollisionMesh()); });
            query(*mesh, input->random);
        }
        break;
    default:
        if (SmartPtr<GridCollisionMesh> mesh = loaded<GridCollisionMesh>(bytes)) {
            tarvos::fuzz::requireStableRoundTrip(*mesh,
                [] { return SmartPtr<GridCollisionMesh>(new GridCollisionMesh()); });
            for (bool smooth : {false, true}) {
                mesh->setUsePhongInterpolation(smooth);
                query(*mesh, input->random);
            }
        }
        break;
    }
    return 0;
}
