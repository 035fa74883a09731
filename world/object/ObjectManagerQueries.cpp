// The object manager's sphere, frustum and direction queries over the cullers.
#include "world/object/ObjectManager.h"

#include "core/Debug.h"
#include "geom/api/IGeometry.h"
#include "rend/math/Frustum.h"
#include "rend/api/IRenderView.h"
#include "world/api/ICompositeObject.h"
#include "world/api/ICuller.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectTree.h"
#include "world/object/ObjectPosition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::tal2::world {

namespace {

// A null predicator answers false, so a query without one also returns children.
bool asksForRootsOnly(const ObjectPredicator* predicator) { return predicator && predicator->asksForRootsOnly(); }

// Appends first and its later siblings with everything below them; disabled objects are skipped with
// their subtrees, objects the predicator rejects are left out but their children are still visited.
void addChildObjects(ICompositeObject* first, ObjectVector& result, ObjectPredicator* predicator) {
    for (ICompositeObject* object = first; object; object = object->getSibling()) {
        if (object->getFlags() & OFIsDisabled)
            continue;
        if (!predicator || predicator->predicate(object))
            result.push_back(object);
        addChildObjects(object->getChild(), result, predicator);
    }
}

// The count is fixed before anything is appended: addChildObjects already descends through whole
// subtrees, so visiting the appended objects would add their children twice. Indexing is needed
// because push_back may move the storage.
void addChildrenOfFound(ObjectVector& result, std::size_t count, ObjectPredicator* predicator) {
    for (std::size_t i = 0; i < count; ++i) {
        IObject* object = result[i];
        if (object->getFlags() & OFHasChildren)
            addChildObjects(object->getChild(), result, predicator);
    }
}

bool sphereOutsideFrustum(const Frustum& frustum, IObject* object) {
    const Vec3 centre = object->getAbsolutePosition();
    const float radius = object->getBoundingRadius();
    // A sphere is outside only when it lies wholly beyond one plane: at distance 5 with radius 3
    // it is dropped, at distance 2 it stays. Near a corner a sphere that misses the frustum can
    // still pass, so the test errs towards keeping.
    for (int plane : kFrustumTestOrder) {
        if (frustum.getPlane(plane).distanceToPoint(centre) > radius)
            return true;
    }
    return false;
}

// The view query's rule for what is worth drawing: near enough for the view distance and, far away,
// large enough for its distance.
class ViewRule {
public:
    explicit ViewRule(const Frustum& frustum) : mEye(frustum.getPosition()) {
        // Without a render view the rule stays inactive and keeps every object.
        if (!rend::renderView)
            return;
        mActive = true;
        mViewDistance = rend::renderView->getViewDistance();
        const float h = std::clamp(rend::renderView->getFieldOfView() / 2, -1000.0f, 1000.0f);
        // The expression equals 160 / tan(h)^2, with h half the field of view. A 90 degree view
        // gives 160 and a 60 degree view gives 480, so narrowing the view keeps small objects to a
        // greater distance.
        mSizeFactor = 160 * std::cos(h) / (std::tan(h) * std::sin(h));
    }

    bool keeps(IObject* object) const {
        if (!mActive)
            return true;
        // Distances are compared squared throughout, which saves the square root.
        const float s = (positionOf(object) - mEye).getMagnitudeSqr();
        const IObjectTemplate* objectTemplate = object->getTemplate();
        // An effect bundle is judged by its own drawing distance alone; neither the view distance
        // nor its size counts. If the cast fails, the general rule below applies.
        if (objectTemplate && objectTemplate->getClassID() == CID_EffectBundleTemplate) {
            if (auto* effect = dynamic_cast<const IEffectBundleDrawing*>(objectTemplate)) {
                const float d = effect->getDrawingDistance();
                return s <= d * d;
            }
        }
        const float scale = objectTemplate ? objectTemplate->getCullRadiusScale() : 1.0f;
        const float r = object->getBoundingRadius() * scale;
        // The radius is added so that an object stays while its near side is in range: a view
        // distance of 300 and r = 20 keep it up to 320.
        const float reach = mViewDistance + r;
        if (s > reach * reach)
            return false;
        // Within 100 units (10000 squared) size does not matter. Beyond that, with a factor of
        // 160, r = 10 is kept up to about 224 units, while r = 1 would reach only about 22 and so
        // is dropped past 100.
        return s <= mSizeFactor * std::numbers::pi_v<float> * r * r || s <= 10000.0f;
    }

private:
    Vec3 mEye;
    bool mActive = false;
    float mViewDistance = 0.0f;
    float mSizeFactor = 0.0f;
};

}  // namespace

// --- sphere ---

void ObjectManager::getObjectsFromGrid(const Pos3& position, float radius, ObjectVector& result,
    ObjectPredicator* predicator) {
    result.clear();
    for (ICuller* culler : {mStaticCuller.get(), mDynamicCuller.get()}) {
        if (culler)
            culler->getObjects(Vec3(position), radius, result, predicator);
    }
    // The size is passed by value before any child is appended, as addChildrenOfFound needs.
    if (!asksForRootsOnly(predicator))
        addChildrenOfFound(result, result.size(), predicator);
}

void ObjectManager::appendGetObjectsFromGrid(const Pos3& position, float radius, ObjectVector& result,
    ObjectPredicator* predicator) {
    debugError() << "ObjectManager::appendGetObjectsFromGrid: the static culler does not support appending; "
                    "do not use it";
    for (ICuller* culler : {mStaticCuller.get(), mDynamicCuller.get()}) {
        if (culler)
            culler->appendGetObjects(Vec3(position), radius, result, predicator);
    }
    if (!asksForRootsOnly(predicator))
        addChildrenOfFound(result, result.size(), predicator);
}

void ObjectManager::clearGetObjectsFromGrid() {
    if (mDynamicCuller)
        mDynamicCuller->clearGetObjects();
}

// --- frustum ---

void ObjectManager::getObjectsFromGrid(const Frustum& frustum, ObjectVector& result, ObjectPredicator* predicator,
    bool exact, float) {
    // The colliding and non-colliding queries differ only in the pair of cullers they pass on; the
    // trailing float is ignored in both.
    frustumQuery(mStaticCuller, mDynamicCuller, frustum, result, predicator, exact);
}

void ObjectManager::getNoCollisionObjectsFromGrid(const Frustum& frustum, ObjectVector& result,
    ObjectPredicator* predicator, bool exact, float) {
    frustumQuery(mNoCollisionStaticCuller, mNoCollisionDynamicCuller, frustum, result, predicator, exact);
}

void ObjectManager::frustumQuery(ICuller* staticCuller, ICuller* dynamicCuller, const Frustum& frustum,
    ObjectVector& result, ObjectPredicator* predicator, bool exact) {
    // These lists are members reused between queries. The predicator is called while
    // mFrustumInside is being walked below, so it must not start another frustum query.
    mFrustumInside.clear();
    mFrustumBorder.clear();
    for (ICuller* culler : {staticCuller, dynamicCuller}) {
        if (culler)
            culler->getObjects(frustum, mFrustumInside, mFrustumBorder, predicator);
    }
    // Only objects the cullers could not place fully inside are checked, and only for an exact
    // query; otherwise they all count as inside.
    for (IObject* object : mFrustumBorder) {
        if (!exact || !sphereOutsideFrustum(frustum, object))
            mFrustumInside.push_back(object);
    }
    // A query for roots only returns here, so the view rule is not applied to it.
    if (asksForRootsOnly(predicator)) {
        result = mFrustumInside;
        return;
    }
    const ViewRule rule(frustum);
    result.clear();
    for (IObject* object : mFrustumInside) {
        // The rule is asked about the root alone: a rejected root takes its whole subtree with it,
        // and the children of a kept root are not measured themselves.
        if (!rule.keeps(object))
            continue;
        result.push_back(object);
        if (object->getFlags() & OFHasChildren)
            addChildObjects(object->getChild(), result, predicator);
    }
}

// --- direction ---

bool ObjectManager::findAlongLine(const Pos3& start, const Vec3& ray) {
    // Fills the shared mSortedHits, in spite of its name, in no promised order; callers that need
    // nearest first sort it themselves. Only the two collision cullers are asked, so objects
    // without collision are not found by the line queries.
    mSortedHits.clear();
    for (ICuller* culler : {mStaticCuller.get(), mDynamicCuller.get()}) {
        if (culler)
            culler->getObjects(start, ray, mSortedHits);
    }
    return !mSortedHits.empty();
}

void ObjectManager::getObjectsFromGrid(const Pos3& position, const Vec3& ray, ObjectVector& result,
    ObjectPredicator* predicator, bool exact) {
    findAlongLine(position, ray);
    // The order matters most for an exact query, which stops at the first object whose collider is
    // hit.
    std::sort(mSortedHits.begin(), mSortedHits.end(), DistanceSortPredicate());
    result.clear();
    result.reserve(mSortedHits.size());
    for (const auto& [distance, object] : mSortedHits) {
        if (predicator && !predicator->predicate(object))
            continue;
        IGeometry* geometry = getGeometry(object);
        if (!geometry)
            continue;
        // An inexact query returns every accepted object that has geometry, while an exact one
        // returns at most one.
        if (!exact) {
            result.push_back(object);
            continue;
        }
        // Geometry without a collider can appear in an inexact result but not in an exact one.
        IBase* part = geometry->queryInterface(geom::IID_IVectorCollider);
        if (!part)
            continue;
        Vec3 normal, point;
        float first, second, third;
        if (static_cast<geom::IVectorCollider*>(part)->getDistanceToGeometry(false, object->getAbsoluteTransformation(),
                Vec3(position), ray, normal, point, first, second, third, nullptr)) {
            result.push_back(object);
            break;
        }
    }
    // Emptying the list leaves no object pointers behind that could outlive their objects.
    mSortedHits.clear();
}

}  // namespace quor::tal2::world
