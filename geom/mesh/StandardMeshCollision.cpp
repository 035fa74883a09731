// A mesh instance's collision and portal queries, answered by its template's objects.
#include "geom/mesh/BStandardMesh.h"

#include "core/Debug.h"
#include "geom/collision/CollisionScale.h"

namespace quor::tal2::geom {

namespace {

// The template's collision mesh of its current collision LOD, or null.
ICollisionMesh* currentCollisionMesh(StandardMeshTemplateBase& meshTemplate) {
    // Two cases give null: a LOD number beyond the list, and a LOD the file marks as absent, which
    // loadCollision leaves as an empty slot. Callers therefore test the result even when the
    // number is in range.
    const auto& meshes = meshTemplate.getCollisionMeshes();
    const unsigned int lod = meshTemplate.collisionLod();
    return lod < meshes.size() ? meshes[lod].get() : nullptr;
}

}  // namespace

// The level is kept by the template, so setting it through one instance changes the collision
// answers of the other instances that share the template.
void BStandardMesh::setCollisionLod(unsigned int level) {
    const unsigned int count = getNumCollisionLods();
    // With three LODs, 0 to 2 are accepted; with none, every level is refused. A refusal leaves
    // the previous level in force.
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

// The array belongs to the template's collision mesh and does not have this instance's mScale
// applied. Null goes together with a count of 0 from getVertexCount.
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

namespace {

// The template's collider of its collision LOD, if any.
IVectorCollider* standardMeshLodCollider(StandardMeshTemplateBase& meshTemplate) {
    // loadCollision sizes this list and the collision meshes alike, so one LOD number indexes
    // both.
    const auto& colliders = meshTemplate.getVectorColliders();
    const unsigned int lod = meshTemplate.collisionLod();
    return lod < colliders.size() ? colliders[lod].get() : nullptr;
}

// The query run with the instance's scale in force for the collider, when it has one.
template <class Query>
auto withStandardMeshScale(bool scaled, const Vec3& scale, Query query) {
    // An unscaled query leaves the globals alone and so relies on g_scaled being false already.
    if (!scaled)
        return query();
    g_scaled = true;
    g_scale = scale;
    // The result is held in a local so that the flag can be cleared before returning. The scale
    // travels in globals rather than in arguments, and a flag left set would make the next
    // unscaled query use this instance's scale.
    const auto result = query();
    g_scaled = false;
    return result;
}

}  // namespace

bool BStandardMesh::getDistanceToGeometry(bool flag, const Mat4& transformation, const Vec3& start, const Vec3& vector,
    Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) {
    IVectorCollider* collider = standardMeshLodCollider(*mTemplate);
    // Without a collider the answer is false and the output arguments keep what the caller put in
    // them.
    return collider && withStandardMeshScale(mScaled, mScale, [&] {
        return collider->getDistanceToGeometry(flag, transformation, start, vector, normal, point, facing, depth,
            distance, material);
    });
}

void BStandardMesh::getFanDistancesToGeometry(bool flag, const Mat4& transformation, const Vec3& start,
    const Vec3* ends, unsigned int count, VectorHit* hits) {
    IVectorCollider* collider = standardMeshLodCollider(*mTemplate);
    if (!collider) {
        // Each entry is marked as a miss, so the caller does not take old contents of its array
        // for hits.
        for (unsigned int i = 0; i < count; ++i)
            hits[i].hit = false;
        return;
    }
    withStandardMeshScale(mScaled, mScale, [&] {
        collider->getFanDistancesToGeometry(flag, transformation, start, ends, count, hits);
        // withStandardMeshScale stores the query's result in a local, which a void call could not
        // fill; the value itself is ignored.
        return true;
    });
}

// A template has no portal mesh when its file is of version 8 or lower or marks the portals as
// absent; the portal queries then answer 0, null, false or an empty list.
unsigned int BStandardMesh::getPortalCount() {
    IPortalMesh* portals = mTemplate->getPortalMesh();
    return portals ? portals->getPortalCount() : 0;
}

unsigned int BStandardMesh::getPortalVertexCount(unsigned int portal) {
    IPortalMesh* portals = mTemplate->getPortalMesh();
    return portals ? portals->getPortalVertexCount(portal) : 0;
}

// The list is emptied when there are no portals, so vertices of an earlier call do not linger in
// it.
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
