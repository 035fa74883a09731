/*
 * Exposes an object's physical state: whether its physics node is awake, its health and material,
 * its bounding box, and circles that approximate its footprint. The box is the only state kept
 * here. getLocalBoundingBox refreshes it from the geometry, and the radius, sphere offset, world
 * box and footprint all go through that call, so they agree with the current geometry.
 */
#include "game/ai/world/AIObjectPhysical.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/FirstGeometry.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/InformationManager.h"
#include "game/ai/world/WorldObjects.h"
#include "game/api/IArmor.h"
#include "geom/api/IGeometry.h"
#include "rend/math/BoundingBox.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/template/SimpleObject.h"

#include <new>

namespace quor::gw::ai {

using namespace quor::tal2;

MemoryPool AIObjectPhysical::s_pool(sizeof(AIObjectPhysical), 20);

AIObjectPhysical::AIObjectPhysical(AIObject* owner, IAIPhysicalTemplate* physicalTemplate)
    : AIObjectPlugIn(owner), mTemplate(physicalTemplate),
      mTemplateShare(addRefed(physicalTemplate ? physicalTemplate->getShare() : nullptr)) {}

AIObjectPhysical::~AIObjectPhysical() {
    // Also true when there is no node, in which case enablePhysics does nothing. Passing the
    // owner's own side satisfies its side check.
    if (!hasPhysicsEnabled())
        enablePhysics(mOwner->getSide());
}

InformationPlugIn* AIObjectPhysical::createInformationPlugIn(unsigned int handle, bool real) {
    Information* record = lookUpInformation(handle);
    if (real)
        return checkPointer(new IPIPhysicalReal(record, this));
    return checkPointer(new IPIPhysicalKnown(record, this));
}

void AIObjectPhysical::init() {
    if (mTemplate && !mTemplate->isInitialised())
        mTemplate->initFromObject(mOwner);
}

bool AIObjectPhysical::hasPhysicsEnabled() const {
    world::IObject* object = mOwner->getObject();
    world::IPhysicsNode* node = object ? object->getPhysicsNode() : nullptr;
    return node && !node->isSleeping();
}

// False means nothing was changed, either because the side is not the owner's or because there is
// no node.
bool AIObjectPhysical::disablePhysics(int side) {
    world::IObject* object = mOwner->getObject();
    world::IPhysicsNode* node = object ? object->getPhysicsNode() : nullptr;
    if (side != mOwner->getSide() || !node)
        return false;
    node->setSleepiness(-1);
    return true;
}

bool AIObjectPhysical::enablePhysics(int side) {
    world::IObject* object = mOwner->getObject();
    world::IPhysicsNode* node = object ? object->getPhysicsNode() : nullptr;
    if (side != mOwner->getSide() || !node)
        return false;
    node->setIsAwake();
    return true;
}

float AIObjectPhysical::getHealth() const {
    auto* armour = componentOf<world::IArmor>(mOwner->getObject(), world::IID_IArmor);
    // Not clamped: 30 hit points with 40 critical damage give -10.
    return armour ? armour->getHitPoints() - armour->getCriticalDamage() : 0.0f;
}

int AIObjectPhysical::getMaterial() const {
    auto* simple = dynamic_cast<const world::SimpleObject*>(mOwner->getObject());
    return simple ? simple->getMaterial() : 0;
}

const LocalBoundingBox& AIObjectPhysical::getLocalBoundingBox() {
    geom::IGeometry* geometry = firstGeometryOf(mOwner->getObject());
    if (geometry) {
        const LocalBoundingBox& box = geometry->getBoundingBox();
        // The box is copied only when its corners differ, and only then are the radii marked
        // stale, so an unchanged geometry costs no recalculation. Without a geometry the last
        // copied box stays. Callers get a reference to the member, which a later call may change.
        if (box.mMin != mBox.mMin || box.mMax != mBox.mMax) {
            mBox.mMin = box.mMin;
            mBox.mMax = box.mMax;
            mBox.mRadiiStale = true;
        }
    }
    return mBox;
}

Vec3 AIObjectPhysical::getSphereLocalOffset() { return getLocalBoundingBox().getCenter(); }

float AIObjectPhysical::getSmallestRadius() {
    // Called for its effect: it refreshes mBox and may mark the radii stale, so it must come
    // before the test.
    getLocalBoundingBox();
    if (mBox.mRadiiStale)
        mBox.calcRadius();
    return mBox.mCenterRadius;
}

BoundingBox* AIObjectPhysical::getCurrentBoundingBox() {
    // The nothrow form returns null on failure instead of throwing, which lets checkPointer and
    // the test below handle it.
    BoundingBox* box = checkPointer(new (std::nothrow) BoundingBox());
    if (!box)
        return nullptr;
    // Filled with local corners first; transform then moves them into the world.
    box->initWithLocalBoundingBox(getLocalBoundingBox());
    box->transform(mOwner->getTransformation());
    return box;
}

bool AIObjectPhysical::isTouchingLand(Vec3& out) {
    // An awake node is answered by the response physics, and an object without that component
    // touches nothing. The paths below leave out unwritten.
    if (hasPhysicsEnabled()) {
        auto* response = componentOf<world::IResponsePhysics>(mOwner->getObject(), world::IID_IResponsePhysics);
        return response && response->getIsIntersectingTerrain(out);
    }
    // The cast relies on AIOFMobile being the id that AIObjectMobile returns. An object without
    // that part counts as touching land.
    auto* mobile = static_cast<AIObjectMobile*>(mOwner->getPlugIn(AIOFMobile));
    if (!mobile)
        return true;
    const Pos3& at = mOwner->getPosition();
    const int vehicle = mobile->getTemplate() ? mobile->getTemplate()->getVehicleNumber() : -1;
    // True where the path map does not accept the vehicle's position, and also when there is no
    // pathfinding.
    return !(aiPathfinding && aiPathfinding->isValidPosition(vehicle, Vec2(at.x, at.z)));
}

float AIObjectPhysical::getSubSpheres2d(std::list<Pos2>& points) {
    const LocalBoundingBox& box = getLocalBoundingBox();
    const float dx = box.mMax.x - box.mMin.x;
    const float dz = box.mMax.z - box.mMin.z;
    // A zero short side is excluded because it is the divisor. Equal sides match neither branch
    // and end in the single circle.
    if (dx < dz && dx != 0.0f) {
        const int n = static_cast<int>(dz / dx);
        // The long side must be at least twice the short one: 3 by 2 gives n = 1 and falls through
        // to the single circle.
        if (n > 1) {
            // n centres split the side into n + 1 equal steps, and the step is also the radius, so
            // the circles reach both ends. With dx = 2, dz = 7 and z from -3.5, n is 3, step is
            // 1.75 and the centres lie at -1.75, 0 and 1.75.
            const float step = dz / static_cast<float>(n + 1);
            Pos2 point(box.mMin.x + dx / 2.0f, box.mMin.z);
            for (int i = 0; i < n; ++i) {
                // The y of a Pos2 holds local z.
                point.y += step;
                points.push_back(point);
            }
            return step;
        }
    }
    // The same division along x, with the centres on the middle of the z side.
    if (dx > dz && dz != 0.0f) {
        const int n = static_cast<int>(dx / dz);
        if (n > 1) {
            const float step = dx / static_cast<float>(n + 1);
            Pos2 point(box.mMin.x, box.mMin.z + dz / 2.0f);
            for (int i = 0; i < n; ++i) {
                point.x += step;
                points.push_back(point);
            }
            return step;
        }
    }
    // A compact or flat footprint gets one circle at the box centre. As above, points is appended
    // to and not cleared.
    const Vec3 centre = box.getCenter();
    points.push_back(Pos2(centre.x, centre.z));
    return getSmallestRadius();
}

}  // namespace quor::gw::ai
