// The portal manager's debug drawing: the outlines and normals of every sector's portals, and of the
// portals of every other object in the grid in other colours.
#include "world/services/portal/PortalManager.h"

#include "geom/api/IGeometry.h"
#include "rend/api/IDebugRenderers.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/object/ObjectTree.h"

namespace quor::tal2::world {

namespace {

constexpr unsigned int kSectorOutline = 0xffff;
constexpr unsigned int kSectorNormal = 0x88ffff;
constexpr unsigned int kGridOutline = 0xff00ff;
constexpr unsigned int kGridNormal = 0xff88ff;

// An object without a portal mesh draws nothing, so callers need not check for one first.
void drawPortals(rend::ILineRenderer& lines, IObject* object, unsigned int outline, unsigned int normalColour) {
    geom::IPortalMesh* mesh = getPortalMesh(object);
    if (!mesh)
        return;
    const Mat4& transformation = object->getAbsoluteTransformation();
    std::vector<Vec3> corners;
    for (unsigned int portal = 0; portal < mesh->getPortalCount(); ++portal) {
        mesh->getPortal(portal, corners);
        if (corners.empty())
            continue;
        Vec3 mean(0, 0, 0);
        // The corners are moved out of the object's own coordinates in place, so the outline, mean
        // and normal below all use the transformed points.
        for (Vec3& corner : corners) {
            transformation.transformVec(corner);
            mean += corner;
        }
        // The remainder closes the outline: with four corners, the last round joins corner 3 to
        // corner 0.
        for (std::size_t i = 0; i < corners.size(); ++i)
            lines.draw(Pos3(corners[i]), Pos3(corners[(i + 1) % corners.size()]), outline);
        // Two corners span no plane, so such a portal keeps its outline but gets no normal.
        if (corners.size() <= 2)
            continue;
        mean *= 1.0f / static_cast<float>(corners.size());
        Vec3 normal;
        // The cross product of the first two edges makes the normal's direction follow the corner
        // order; normalised, it is drawn one unit long from the middle of the portal.
        normal.cross(corners[1] - corners[0], corners[2] - corners[1]);
        normal.normalize();
        lines.draw(Pos3(mean), Pos3(mean + normal), normalColour);
    }
}

}  // namespace

void PortalManager::renderStats() {
    if (!mShowStats)
        return;
    // Made on the first drawing with stats on and then kept; while there is no renderer factory,
    // each call tries again.
    if (!mLines && rend::debugRenderers)
        mLines.reset(rend::debugRenderers->createLineRenderer(100, false));
    if (!mLines)
        return;
    // A record unregistered during an update stays in the map until the update ends, so it has to
    // be skipped here.
    for (const auto& [object, record] : mSectorObjects)
        if (!record.unregistered)
            drawPortals(*mLines, object, kSectorOutline, kSectorNormal);
    if (objectManager)
        for (const auto& [id, object] : objectManager->getAllObjectsFromGrid())
            drawPortals(*mLines, object, kGridOutline, kGridNormal);
}

}  // namespace quor::tal2::world
