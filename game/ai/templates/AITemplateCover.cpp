/*
 * Measures an object as cover and answers portal queries from the result. initFromObject takes the
 * box, the portals and the triangles in turn and sets mInitialised last. Only a missing geometry
 * holds the flag back: without portals or triangles their lists stay empty and are not tried
 * again. The portal getters read the parallel lists that measurePortals fills.
 */
#include "game/ai/templates/AITemplateCover.h"

#include "game/ai/api/IAIObject.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/util/PlanePolygon.h"
#include "game/ai/world/FirstGeometry.h"
#include "game/api/IArmor.h"
#include "geom/api/IGeometry.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "rend/math/BoundingBox.h"
#include "world/api/IObject.h"
#include "world/object/ObjectTree.h"

#include <new>

namespace quor::gw::ai {

using quor::tal2::Vec3;
using namespace quor::tal2;

namespace {

// A cover value for an object no weapon can wear down.
constexpr float kUnarmouredCoverPerVolume = 100000.0f;

// An index at or past the end, such as a negative number turned unsigned, gets the none value
// instead of a read out of bounds.
template <class T>
T portalValue(const std::vector<T>& values, unsigned int portal, T none) {
    return portal < values.size() ? values[portal] : none;
}

}  // namespace

AITemplateCover::AITemplateCover() = default;

AITemplateCover::~AITemplateCover() = default;

void AITemplateCover::initFromObject(IAIObject* aiObject) {
    if (mInitialised)
        return;
    world::IObject* object = aiObject ? aiObject->getObject() : nullptr;
    geom::IGeometry* geometry = object ? firstGeometryOf(object) : nullptr;
    if (!geometry)
        return;
    measureBox(*aiObject, *geometry);
    measurePortals(world::getPortalMesh(object));
    readTriangles(*geometry);
    mInitialised = true;
}

void AITemplateCover::measureBox(IAIObject& aiObject, geom::IGeometry& geometry) {
    mPolygon.reset();
    const LocalBoundingBox local = geometry.getBoundingBox();
    const Vec3 size = local.getMax() - local.getMin();
    // Only the -1 request is replaced. The member starts at 1, so a template whose script says
    // nothing keeps that value.
    if (mCoverValue == -1.0f) {
        auto* armor =
            static_cast<world::IArmor*>(aiObject.getObject()->queryComponent(world::IID_IArmor, world::IID_IArmor));
        const float volume = size.x * size.y * size.z;
        // No hit points to share the volume out over counts as no armour.
        const float hitPoints = armor ? armor->getHitPoints() : 0.0f;
        // A box of 2 by 3 by 4 has volume 24: with 120 hit points the value is 0.2, without armour
        // 2400000.
        mCoverValue = hitPoints > 0.0f ? volume / hitPoints : volume * kUnarmouredCoverPerVolume;
    }
    std::unique_ptr<BoundingBox> corners(checkPointer(new (std::nothrow) BoundingBox()));
    if (!corners)
        return;
    corners->initWithLocalBoundingBox(local);
    // Read before the corners are placed in the world, so a tilted object keeps the height of its
    // own box.
    mHeight = corners->getMax().y - corners->getMin().y;
    // Placed in the world, so that the polygon comes out in the object's own frame.
    const Mat4 placed = aiObject.getObject()->getAbsoluteTransformation();
    corners->transform(placed);
    mPolygon.reset(checkPointer(new (std::nothrow) PlanePolygon(corners.get(), placed)));
}

void AITemplateCover::measurePortals(geom::IPortalMesh* mesh) {
    const unsigned int count = mesh ? mesh->getPortalCount() : 0u;
    mPortals = Portals();
    if (count == 0)
        return;
    // The four lists get the same length together, so one index fits them all and a portal skipped
    // below keeps its zeros.
    mPortals.extentsR.assign(count, 0.0f);
    mPortals.extentsL.assign(count, 0.0f);
    mPortals.centres.assign(count, Vec3(0.0f, 0.0f, 0.0f));
    mPortals.normals.assign(count, Vec3(0.0f, 0.0f, 0.0f));
    std::vector<Vec3> vertices;
    for (unsigned int i = 0; i < count; ++i) {
        mesh->getPortal(i, vertices);
        if (vertices.empty())
            continue;
        Vec3 sum(0.0f, 0.0f, 0.0f);
        for (const Vec3& v : vertices)
            sum += v;
        const float n = static_cast<float>(vertices.size());
        const Vec3 centre(sum.x / n, sum.y / n, sum.z / n);
        mPortals.centres[i] = centre;
        // Under three corners a portal has no plane: no normal, and so no extent either.
        if (vertices.size() < 3)
            continue;
        Vec3 normal;
        // The first three corners give the plane. The order of the factors decides which way the
        // normal points; swapping them would also exchange right and left below.
        normal.cross(vertices[2] - vertices[0], vertices[1] - vertices[0]);
        normal.normalize();
        mPortals.normals[i] = normal;
        // The normal turned a quarter about the y axis and flattened: (0, 0, 1) gives (1, 0, 0). A
        // doorway reaching from 1 below to 1 above its centre in x then gets right 1 and left -1.
        // A portal lying flat has a zero side and so no extents.
        const Vec3 side(normal.z, 0.0f, -normal.x);
        float& right = mPortals.extentsR[i];
        float& left = mPortals.extentsL[i];
        for (const Vec3& v : vertices) {
            // A signed offset from the centre that ignores height. Right therefore never falls
            // below 0, and left, kept negative, never rises above it.
            const float d = side.x * (v.x - centre.x) + side.z * (v.z - centre.z);
            if (d > 0.0f && d > right)
                right = d;
            else if (d <= 0.0f && d < left)
                left = d;
        }
    }
}

void AITemplateCover::readTriangles(geom::IGeometry& geometry) {
    mTriangles.clear();
    geom::IGeometryTemplate* geometryTemplate = geometry.getTemplate();
    auto* mesh = geometryTemplate ? static_cast<geom::IStandardMeshTemplate*>(
                                        geometryTemplate->queryInterface(geom::IID_IStandardMeshTemplate))
                                  : nullptr;
    // Only a standard mesh template is asked for its file; with any other kind the list stays
    // empty and getTriangles answers null.
    if (!mesh)
        return;
    if (const std::optional<io::GamePath> path = aiMeshFileOf(mesh->getFile().str()))
        loadAIMeshFile(*path, mTriangles);
}

Vec3 AITemplateCover::getPortalCenter(unsigned int portal) const {
    return portalValue(mPortals.centres, portal, Vec3(0.0f, 0.0f, 0.0f));
}

Vec3 AITemplateCover::getPortalNormal(unsigned int portal) const {
    return portalValue(mPortals.normals, portal, Vec3(0.0f, 0.0f, 0.0f));
}

float AITemplateCover::getPortalXZExtentR(unsigned int portal) const {
    return portalValue(mPortals.extentsR, portal, 0.0f);
}

float AITemplateCover::getPortalXZExtentL(unsigned int portal) const {
    return portalValue(mPortals.extentsL, portal, 0.0f);
}

}  // namespace quor::gw::ai
