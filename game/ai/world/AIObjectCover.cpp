/*
 * Describes an object's portals from two sources. Counts and corners are read from the object's
 * portal mesh on each call, while normals, centres and extents come from the template, which init
 * has measured from the owner. A getter whose source is absent answers zero.
 */
#include "game/ai/world/AIObjectCover.h"

#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPICover.h"
#include "game/ai/world/InformationManager.h"
#include "geom/api/IGeometry.h"
#include "world/object/ObjectTree.h"

namespace quor::gw::ai {

using namespace quor::tal2;

MemoryPool AIObjectCover::s_pool(sizeof(AIObjectCover), 30);

AIObjectCover::AIObjectCover(AIObject* owner, IAICoverTemplate* coverTemplate)
    : AIObjectPlugIn(owner), mTemplate(coverTemplate),
      mTemplateShare(addRefed(coverTemplate ? coverTemplate->getShare() : nullptr)) {}

// The plug-in is given this part as well as its record; the flag makes no difference.
InformationPlugIn* AIObjectCover::createInformationPlugIn(unsigned int handle, bool) {
    return checkPointer(new IPICover(lookUpInformation(handle), this));
}

void AIObjectCover::init() {
    // A template that is already measured is left alone, so init may be repeated.
    if (mTemplate && !mTemplate->isInitialised())
        mTemplate->initFromObject(mOwner);
}

// Looked up anew each time, so no mesh pointer is held between calls.
geom::IPortalMesh* AIObjectCover::portalMesh() const {
    return mOwner->getObject() ? world::getPortalMesh(mOwner->getObject()) : nullptr;
}

unsigned int AIObjectCover::getPortalCount() {
    geom::IPortalMesh* mesh = portalMesh();
    return mesh ? mesh->getPortalCount() : 0u;
}

unsigned int AIObjectCover::getPortalVertexCount(unsigned int portal) {
    geom::IPortalMesh* mesh = portalMesh();
    return mesh ? mesh->getPortalVertexCount(portal) : 0u;
}

Vec3 AIObjectCover::getPortalVertex(unsigned int portal, unsigned int vertex) {
    geom::IPortalMesh* mesh = portalMesh();
    // The mesh may return null for a corner. The zero vector returned then looks the same as a
    // real corner at the origin.
    const Vec3* corner = mesh ? mesh->getPortalVertex(portal, vertex) : nullptr;
    return corner ? *corner : Vec3(0.0f, 0.0f, 0.0f);
}

// Needs only the template, so it can answer even while the object has no portal mesh.
Vec3 AIObjectCover::getPortalNormal(unsigned int portal) {
    return mTemplate ? mTemplate->getPortalNormal(portal) : Vec3(0.0f, 0.0f, 0.0f);
}

Vec3 AIObjectCover::getPortalCenter(unsigned int portal) {
    return mTemplate ? mTemplate->getPortalCenter(portal) : Vec3(0.0f, 0.0f, 0.0f);
}

float AIObjectCover::getPortalXZExtentR(unsigned int portal) const {
    return mTemplate ? mTemplate->getPortalXZExtentR(portal) : 0.0f;
}

float AIObjectCover::getPortalXZExtentL(unsigned int portal) const {
    return mTemplate ? mTemplate->getPortalXZExtentL(portal) : 0.0f;
}

}  // namespace quor::gw::ai
