// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeGeometry.h"

namespace tarvos::test {

FakeStandardMesh::~FakeStandardMesh() = default;
FakePortalMesh::~FakePortalMesh() = default;
FakeGeometry::~FakeGeometry() = default;
FakeScaledGeometry::~FakeScaledGeometry() = default;
FakeSphereCollider::~FakeSphereCollider() = default;
FakeTriangleMesh::~FakeTriangleMesh() = default;
FakeFloorCollider::~FakeFloorCollider() = default;
FakeStandardMeshRenderer::~FakeStandardMeshRenderer() = default;
FakeGeometryLibrary::~FakeGeometryLibrary() = default;
FakeMeshTemplate::~FakeMeshTemplate() = default;
FakeShapeTemplate::~FakeShapeTemplate() = default;
FakeGeometryClasses::~FakeGeometryClasses() = default;
FakeLightmapRenderer::~FakeLightmapRenderer() = default;
FakeAnimatedMeshTemplate::~FakeAnimatedMeshTemplate() = default;
FakeAnimatedMeshLibrary::~FakeAnimatedMeshLibrary() = default;
FakeSkeletonCollisionMesh::~FakeSkeletonCollisionMesh() = default;
FakeTreeRenderer::~FakeTreeRenderer() = default;

}  // namespace tarvos::test
