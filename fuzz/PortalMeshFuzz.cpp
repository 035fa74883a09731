// Portal meshes from any bytes, every version: those without a stored tree build one over their fan
// triangles, which must stay within the tree's node bound however the polygons lie. What is accepted
// answers crossing queries with portals of its own and saves to a form that loads again to the same bytes.
#include "fuzz/GeometryQueries.h"
#include "geom/collision/PortalMesh.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace quor::tal2;
using namespace quor::tal2::geom;
using tarvos::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::minstd_rand random = tarvos::fuzz::generatorFor(data, size);
    SmartPtr<PortalMesh> mesh(new PortalMesh());
    if (!mesh->load(tarvos::test::ByteStream(std::string(reinterpret_cast<const char*>(data), size))))
        return 0;
    const Bsp& tree = mesh->getBsp();
    require(tree.getNodeCount() <= Bsp::maxNodeCount(tree.getFaces().size()), "a tree within its node bound");
    // Before the queries: a tree saves the stamps they leave on its faces.
    tarvos::fuzz::requireStableRoundTrip(*mesh, [] { return SmartPtr<PortalMesh>(new PortalMesh()); });
    unsigned int portal = 0;
    Vec3 normal, point;
    float depth;
    const float spread = std::max({1.0f, mesh->getBox().mMax.x, mesh->getBox().mMax.z});
    for (const auto& [start, end] : tarvos::fuzz::segments(random, std::min(spread, 1e6f)))
        for (bool forward : {false, true})
            if (mesh->getFirstPortalIntersection(portal, normal, point, depth, Mat4::getIdentity(), start, end,
                    forward))
                require(portal < mesh->getPortalCount(), "a crossing names a portal of the mesh");
    std::vector<Vec3> corners;
    for (unsigned int p = 0; p <= mesh->getPortalCount(); ++p) {
        mesh->getPortal(p, corners);
        require(corners.size() == mesh->getPortalVertexCount(p), "a portal's corners as many as it says");
    }
    return 0;
}
