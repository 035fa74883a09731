// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeGeometry.h"

#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"

#include <cmath>

namespace tarvos::test {

FakeStandardMesh::~FakeStandardMesh() = default;

FakePortalMesh::~FakePortalMesh() = default;

// The box is the same two-unit cube whatever the radius: a radius of 5 still gives -1 to 1 on each
// axis. A test that needs them to agree sets box itself.
FakeGeometry::FakeGeometry(float radius) : radius(radius) {
    box.mMin = quor::tal2::Vec3(-1, -1, -1);
    box.mMax = quor::tal2::Vec3(1, 1, 1);
}

FakeGeometry::~FakeGeometry() = default;

FakeScaledGeometry::~FakeScaledGeometry() = default;

FakeSphereCollider::FakeSphereCollider(float radius) : radius(radius) {}
FakeSphereCollider::~FakeSphereCollider() = default;
FakeTreeMesh::~FakeTreeMesh() = default;

FakeTriangleMesh::~FakeTriangleMesh() = default;

// The height counts from the transformation's origin: a floor of height 2 tested with an origin at
// y 3 is met at y 5.
FakeFloorCollider::FakeFloorCollider(float height, int material) : height(height), material(material) {}
FakeFloorCollider::~FakeFloorCollider() = default;

FakeStandardMeshRenderer::~FakeStandardMeshRenderer() = default;

FakeGeometryLibrary::~FakeGeometryLibrary() = default;

FakeMeshTemplate::~FakeMeshTemplate() = default;

FakeShapeTemplate::~FakeShapeTemplate() = default;
FakeKindTemplate::~FakeKindTemplate() = default;

// The radius reaches from the origin, at the centre of the base, to a top corner: a size of 3, 4,
// 12 gives 13.
FakeBoxGeometry::FakeBoxGeometry(const quor::tal2::Vec3& size)
    : FakeGeometry(std::sqrt(size.x * size.x + size.y * size.y + size.z * size.z)) {
    using quor::tal2::Vec3;
    const float x = size.x, y = size.y, z = size.z;
    // Each face as two triangles of its four corners, given around the face.
    const Vec3 faces[6][4] = {{{-x, 0, -z}, {x, 0, -z}, {x, y, -z}, {-x, y, -z}},
        {{-x, 0, z}, {x, 0, z}, {x, y, z}, {-x, y, z}}, {{-x, 0, -z}, {-x, 0, z}, {-x, y, z}, {-x, y, -z}},
        {{x, 0, -z}, {x, 0, z}, {x, y, z}, {x, y, -z}}, {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}},
        {{-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}}};
    // Corners 0, 1, 2 and 0, 2, 3 split each face along its 0-2 diagonal. Six faces of six entries
    // make 36 corners, twelve triangles.
    for (const auto& face : faces)
        for (int corner : {0, 1, 2, 0, 2, 3})
            corners.push_back({face[corner]});
}

FakeBoxGeometry::~FakeBoxGeometry() = default;

// The base call comes first, so the draw is counted and onDraw runs even without a device, and
// before the triangles are drawn.
void FakeBoxGeometry::draw(quor::tal2::rend::IRenderView* view, quor::tal2::rend::IRenderContext* context) {
    FakeGeometry::draw(view, context);
    quor::tal2::rend::IRenderStates* states = quor::tal2::rend::renderStates;
    IDirect3DDevice8* device = states ? states->getDevice() : nullptr;
    if (!device)
        return;
    states->setTransform(D3DTS_WORLD, transformation);
    // The format must match Corner field by field: position, colour, one pair of coordinates. A
    // change to Corner needs the same change here.
    device->SetVertexShader(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    // The call takes a count of triangles, not corners: 36 / 3 = 12.
    device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, static_cast<UINT>(corners.size() / 3), corners.data(), sizeof(Corner));
}

FakeGeometryClasses::~FakeGeometryClasses() = default;

// Keeps a reference to the caller's log, which must outlive the renderer.
FakeLightmapRenderer::FakeLightmapRenderer(std::vector<std::string>& log) : log(log) {}
FakeLightmapRenderer::~FakeLightmapRenderer() = default;

FakeAnimatedMeshTemplate::~FakeAnimatedMeshTemplate() = default;

FakeAnimatedMeshLibrary::~FakeAnimatedMeshLibrary() = default;

FakeSkeletonCollisionMesh::~FakeSkeletonCollisionMesh() = default;

FakeTreeRenderer::~FakeTreeRenderer() = default;

}  // namespace tarvos::test
