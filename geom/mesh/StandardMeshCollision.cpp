// A mesh instance's collision and portal queries, answered by its template's objects.
#include "geom/mesh/BStandardMesh.h"

#include "core/Debug.h"
#include "geom/collision/CollisionScale.h"

namespace quor::tal2::geom {

namespace {

// The template's collision mesh of its current collision LOD, or null.
ICollisionMesh* currentCollisionMesh(StandardMeshTemplateBase& meshTemplate) {
    const auto& meshes = meshTemplate.getCollisionMeshes();
    const unsigned int lod = meshTemplate.collisionLod();
    return lod < meshes.size() ? meshes[lod].get() : nullptr;
}

}  // namespace

void BStandardMesh::setCollisionLod(unsigned int level) {
    const unsigned int count = getNumCollisionLods();
    if (level >= count) {
        debugError() << "Cannot set lod " << level << " that exceeds the total number of lods " << count;
        return;
    }
    mTemplate->collisionLod() = level;
}

unsigned int BStandardMesh::getNumCollisionLods() {
    return static_cast<unsigned int>(mTemplate->getCollisionMeshes().size());
}

unsigned int BStandardMesh::getVertexCount() {
    ICollisionMesh* mesh = currentCollisionMesh(*mTemplate);
    return mesh ? mesh->getVertexCount() : 0;
}

const CollisionVertex* BStandardMesh::getVertices() {
    ICollisionMesh* mesh = currentCollisionMesh(*mTemplate);
    return mesh ? mesh->getVertices() : nullptr;
}

unsigned int BStandardMesh::getFaceCount() {
    ICollisionMesh* mesh = currentCollisionMesh(*mTemplate);
    return mesh ? mesh->getFaceCount() : 0;
}

const CollisionFace* BStandardMesh::getFaces() {
    ICollisionMesh* mesh = currentCollisionMesh(*mTemplate);
    return mesh ? mesh->getFaces() : nullptr;
}

bool BStandardMesh::getDistanceToGeometry(bool flag, const Mat4& transformation, const Vec3& start, const Vec3& vector,
    Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) {
    const auto& colliders = mTemplate->getVectorColliders();
    const unsigned int lod = mTemplate->collisionLod();
    IVectorCollider* collider = lod < colliders.size() ? colliders[lod].get() : nullptr;
    if (!collider)
        return false;
    if (!mScaled)
        return collider->getDistanceToGeometry(flag, transformation, start, vector, normal, point, facing, depth,
            distance, material);
    g_scaled = true;
    g_scale = mScale;
    const bool hit = collider->getDistanceToGeometry(flag, transformation, start, vector, normal, point, facing,
        depth, distance, material);
    g_scaled = false;
    return hit;
}

unsigned int BStandardMesh::getPortalCount() {
    IPortalMesh* portals = mTemplate->getPortalMesh();
    return portals ? portals->getPortalCount() : 0;
}

unsigned int BStandardMesh::getPortalVertexCount(unsigned int portal) {
    IPortalMesh* portals = mTemplate->getPortalMesh();
    return portals ? portals->getPortalVertexCount(portal) : 0;
}

void BStandardMesh::getPortal(unsigned int portal, std::vector<Vec3>& vertices) {
    if (IPortalMesh* portals = mTemplate->getPortalMesh())
        portals->getPortal(portal, vertices);
    else
        vertices.clear();
}

const Vec3* BStandardMesh::getPortalVertex(unsigned int portal, unsigned int vertex) {
    IPortalMesh* portals = mTemplate->getPortalMesh();
    return portals ? portals->getPortalVertex(portal, vertex) : nullptr;
}

bool BStandardMesh::getFirstPortalIntersection(unsigned int& portal, Vec3& normal, Vec3& point, float& depth,
    const Mat4& transformation, const Vec3& first, const Vec3& second, bool forward) {
    IPortalCollider* collider = mTemplate->getPortalCollider();
    return collider &&
           collider->getFirstPortalIntersection(portal, normal, point, depth, transformation, first, second, forward);
}

}  // namespace quor::tal2::geom
