// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeGeometry.h"

namespace tarvos::test {

FakeStandardMesh::~FakeStandardMesh() = default;

FakePortalMesh::~FakePortalMesh() = default;

FakeGeometry::FakeGeometry(float radius) : radius(radius) {
    box.mMin = quor::tal2::Vec3(-1, -1, -1);
    box.mMax = quor::tal2::Vec3(1, 1, 1);
}

FakeGeometry::~FakeGeometry() = default;

FakeScaledGeometry::~FakeScaledGeometry() = default;

FakeSphereCollider::FakeSphereCollider(float radius) : radius(radius) {}
FakeSphereCollider::~FakeSphereCollider() = default;

FakeTriangleMesh::~FakeTriangleMesh() = default;

FakeFloorCollider::FakeFloorCollider(float height, int material) : height(height), material(material) {}
FakeFloorCollider::~FakeFloorCollider() = default;

FakeStandardMeshRenderer::~FakeStandardMeshRenderer() = default;

FakeGeometryLibrary::~FakeGeometryLibrary() = default;

FakeMeshTemplate::~FakeMeshTemplate() = default;

FakeShapeTemplate::~FakeShapeTemplate() = default;
FakeKindTemplate::~FakeKindTemplate() = default;

FakeGeometryClasses::~FakeGeometryClasses() = default;

FakeLightmapRenderer::FakeLightmapRenderer(std::vector<std::string>& log) : log(log) {}
FakeLightmapRenderer::~FakeLightmapRenderer() = default;

FakeAnimatedMeshTemplate::~FakeAnimatedMeshTemplate() = default;

FakeAnimatedMeshLibrary::~FakeAnimatedMeshLibrary() = default;

FakeSkeletonCollisionMesh::~FakeSkeletonCollisionMesh() = default;

FakeTreeRenderer::~FakeTreeRenderer() = default;

}  // namespace tarvos::test
