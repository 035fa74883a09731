/*
 * Finds the static world objects that a view frustum can see. gatherObjects copies the living,
 * non-dynamic objects into mObjects and sorts pointers to them into a tree that splits each node
 * four ways over x and z; getVisibleObjects walks that tree, and getNearestObjects cuts a list
 * down to the closest. The tree points into mObjects, so that vector must not change while the
 * tree is in use. treeIsCurrent tells whether the gathered objects are still registered.
 */
#include "tools/editors/BaseTracer.h"

#include "fx/api/IFont.h"
#include "geom/api/IGeometry.h"
#include "rend/math/Frustum.h"
#include "world/api/ILodObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::tool {

namespace {

// Objects farther than this from the world's origin are no occluders; radii are capped.
constexpr float kMaxDistance = 10000.0f;
constexpr float kMaxRadius = 20000.0f;
// A node of more objects than this splits, down to this depth.
constexpr std::size_t kLeafObjects = 16;
constexpr int kMaxDepth = 10;
// The template class whose objects never occlude.
constexpr unsigned int kNotOccludingClass = 38032;
constexpr float kHuge = 9999999.0f;

unsigned int templateClass(const world::IObject* object) {
    return object && object->getTemplate() ? object->getTemplate()->getClassID() : 0;
}

bool isLodObject(const world::IObject* object) { return templateClass(object) == world::CID_LodObjectTemplate; }

// Needs the final minimum and maximum of node.box, as the corners, centre and radius that collect
// tests are all derived from them.
void setCorners(BaseTracer::QuadNode& node) {
    node.corners.initWithLocalBoundingBox(node.box);
    node.centre = (node.box.mMin + node.box.mMax) * 0.5f;
    node.box.calcRadius();
    node.radius = node.box.mCenterRadius;
}

// Outside one of the frustum's outward planes by more than the radius.
bool outsideAPlane(const Frustum& frustum, const Vec3& centre, float radius) {
    // One plane is enough to rule a sphere out. The reverse does not hold: a sphere near a frustum
    // corner can pass all six planes and still lie outside, so callers follow with a box test.
    for (int plane = 0; plane < 6; ++plane)
        if (frustum.getPlane(plane).distanceToPoint(centre) > radius)
            return true;
    return false;
}

// Takes the node's own items untested, since the caller has tested the node (the root is never
// tested). An object that reaches into several leaves is found several times; getVisibleObjects
// drops the repeats.
void collect(const BaseTracer::QuadNode& node, const Frustum& frustum, std::vector<BaseTracer::Object*>& found) {
    found.insert(found.end(), node.items.begin(), node.items.end());
    if (!node.children)
        return;
    for (int i = 0; i < 4; ++i) {
        const BaseTracer::QuadNode& child = node.children[i];
        if (outsideAPlane(frustum, child.centre, child.radius))
            continue;
        if (frustumTest(frustum, child.corners) == 1)
            collect(child, frustum, found);
    }
}

}  // namespace

BaseTracer::QuadNode::QuadNode() { box.mRadiiStale = true; }

BaseTracer::BaseTracer() = default;

// Gives back the reference that setFont took.
BaseTracer::~BaseTracer() { setFont(nullptr); }

// On false the output may be partly filled and must be thrown away.
bool BaseTracer::convertObject(world::IObject* object, Object& converted) {
    if (!object || (object->getFlags() & world::OFIsDynamic) || !(object->getFlags() & world::OFIsAlive))
        return false;
    converted.object = object;
    converted.id = object->mId;
    const Pos3 at = object->getAbsolutePosition();
    converted.position = Vec3(at.x, at.y, at.z);
    converted.transformation = object->getAbsoluteTransformation();
    converted.collider = world::getVectorCollider(object);
    converted.geometry = object->getGeometry();
    if (!converted.geometry || converted.position.getMagnitude() > kMaxDistance)
        return false;
    // A copy, so computing the radius below leaves the geometry's own box alone.
    LocalBoundingBox local = converted.geometry->getBoundingBox();
    converted.box.initWithLocalBoundingBox(local);
    converted.box.transform(converted.transformation);
    converted.transformation.transformVec(local.getCenter(), converted.centre);
    if (local.mRadiiStale)
        local.calcRadius();
    converted.radius = std::min(local.mRadius, kMaxRadius);
    return true;
}

void BaseTracer::addObjects(world::IObject* object, std::vector<Object>& objects) {
    if (!object || !(object->getFlags() & world::OFIsAlive) || (object->getFlags() & world::OFIsDynamic) ||
        templateClass(object) == kNotOccludingClass)
        return;
    // A part need not carry the dynamic flag itself, so its root parent is asked as well.
    const world::IObject* root = object->getParent() ? world::getRootParent(object) : nullptr;
    if (root && (root->getFlags() & world::OFIsDynamic))
        return;
    Object converted;
    if (convertObject(object, converted))
        objects.push_back(converted);
}

void BaseTracer::gatherObjects(Object&) {
    mObjects.clear();
    mObjectPointers.clear();
    mRoot.reset();
    if (world::objectManager)
        for (const auto& [id, object] : world::objectManager->getAllRegisteredObjects()) {
            // Children of a level-of-detail object are skipped here, because the object itself
            // adds its highest one below; otherwise several versions of one thing would be listed.
            if (!object || isLodObject(object->getParent()))
                continue;
            if (isLodObject(object)) {
                // The child while the flag is set is the highest level of detail.
                world::LodObject::m_forceHighestLod = true;
                world::IObject* highest = object->getChild();
                // The flag is global, so it is put back before anything else asks for a child.
                world::LodObject::m_forceHighestLod = false;
                addObjects(highest, mObjects);
                continue;
            }
            addObjects(object, mObjects);
        }
    // Pointers are taken only once mObjects is complete, as a growing vector moves its elements.
    for (Object& object : mObjects)
        mObjectPointers.push_back(&object);
    buildQuadTree(mObjectPointers);
}

void BaseTracer::buildQuadTree(std::vector<Object*>& objects) {
    mRoot = std::make_unique<QuadNode>();
    if (objects.empty())
        return;
    // Starts inside out, so that the first object's sphere replaces both corners.
    mRoot->box.mMin = Vec3(kHuge, kHuge, kHuge);
    mRoot->box.mMax = Vec3(-kHuge, -kHuge, -kHuge);
    for (const Object* object : objects) {
        const Vec3 reach(object->radius, object->radius, object->radius);
        const Vec3 low = object->centre - reach, high = object->centre + reach;
        Vec3& min = mRoot->box.mMin;
        Vec3& max = mRoot->box.mMax;
        min = Vec3(std::min(min.x, low.x), std::min(min.y, low.y), std::min(min.z, low.z));
        max = Vec3(std::max(max.x, high.x), std::max(max.y, high.y), std::max(max.z, high.z));
    }
    buildQuadTree(objects, *mRoot, 0);
}

void BaseTracer::buildQuadTree(std::vector<Object*>& objects, QuadNode& node, int depth) {
    setCorners(node);
    // The root has depth 0 and a node at depth 10 may still split, so the deepest leaves lie at
    // depth 11.
    if (objects.size() <= kLeafObjects || depth > kMaxDepth) {
        node.items = objects;
        return;
    }
    node.children = std::make_unique<QuadNode[]>(4);
    const Vec3 size = node.box.mMax - node.box.mMin;
    const Vec3 half(size.x * 0.5f, 0.0f, size.z * 0.5f);
    static constexpr float kSteps[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        QuadNode& child = node.children[i];
        // For a node from 0 to 100 in x and z, step {1, 0} gives the child x 50 to 100 and z 0 to
        // 50.
        child.box.mMin = node.box.mMin + Vec3(half.x * kSteps[i][0], 0.0f, half.z * kSteps[i][1]);
        child.box.mMax = child.box.mMin + half;
        child.box.mMin.y = node.box.mMin.y;
        // half has no height, so without this the child would be flat at its parent's floor.
        child.box.mMax.y = node.box.mMax.y;
        std::vector<Object*> inside;
        // An object across a border goes into each child it touches, so that no view of either
        // side misses it.
        for (Object* object : objects)
            if (isInside(child.box, object->centre, object->radius))
                inside.push_back(object);
        // A child that got all of its parent's objects would split the same way down to the last depth, 4^10
        // leaves for objects that share one spot: it stays a leaf.
        if (inside.size() == objects.size()) {
            // The recursive call would have done this; a leaf made here needs it too, or collect
            // would test unset corners.
            setCorners(child);
            child.items = std::move(inside);
            continue;
        }
        buildQuadTree(inside, child, depth + 1);
    }
}

void BaseTracer::getVisibleObjects(const Frustum& frustum, std::vector<Object*>& visible) {
    // Shared by all tracers to reuse its memory, so two threads must not run this at once.
    static std::vector<Object*> collected;
    collected.clear();
    if (mRoot)
        collect(*mRoot, frustum, collected);
    for (Object* object : collected) {
        // Results are added to what the caller's list already holds, and repeats are told by the
        // world object, not by the address of its record.
        const bool listed = std::any_of(visible.begin(), visible.end(),
            [&](const Object* other) { return other->object == object->object; });
        if (listed || outsideAPlane(frustum, object->centre, object->radius) || !object->box.inside(frustum))
            continue;
        visible.push_back(object);
    }
}

void BaseTracer::getNearestObjects(std::vector<Object*>& objects, const Vec3& point, unsigned int max) {
    // Squared distance less squared radius: 5 away with radius 3 gives 25 - 9 = 16, while 2 away
    // gives 4 - 9, raised to 0. Objects whose sphere holds the point thus tie, and the stable sort
    // keeps their order.
    const auto key = [&](const Object* object) {
        return std::max(0.0f, (object->position - point).getMagnitudeSqr() - object->radius * object->radius);
    };
    std::stable_sort(
        objects.begin(), objects.end(), [&](const Object* a, const Object* b) { return key(a) < key(b); });
    if (objects.size() > max)
        objects.resize(max);
}

void BaseTracer::setFont(fx::IFont* font) {
    // Taken before the old reference is released, so that setting the same font again cannot
    // destroy it.
    if (font)
        font->addRef();
    if (mFont)
        mFont->release();
    mFont = font;
}

bool BaseTracer::treeIsCurrent() const {
    if (!mRoot)
        return false;
    if (!world::objectManager)
        return mObjects.empty();
    const world::ObjectMap& all = world::objectManager->getAllRegisteredObjects();
    // The stored pointer is only compared, never followed, as its object may be gone; an id now
    // used by another object fails too. Objects registered or moved since the gathering go
    // unnoticed.
    return std::all_of(mObjects.begin(), mObjects.end(), [&](const Object& object) {
        const auto found = all.find(object.id);
        return found != all.end() && found->second == object.object;
    });
}

void BaseTracer::freeQuadTree() {
    mRoot.reset();
    mObjectPointers.clear();
    mObjects.clear();
}

// Treats the sphere as a cube of twice the radius, and touching counts: with the box ending at x
// 10, a point at x 12 with radius 2 is inside.
bool isInside(const LocalBoundingBox& box, const Vec3& point, float radius) {
    return !(point.x - radius > box.mMax.x || point.x + radius < box.mMin.x || point.y - radius > box.mMax.y ||
             point.y + radius < box.mMin.y || point.z - radius > box.mMax.z || point.z + radius < box.mMin.z);
}

// Gives 1 for a box that passes the frustum's test and 2 for one that fails; collect goes down
// only on 1.
int frustumTest(const Frustum& frustum, const BoundingBox& box) { return box.inside(frustum) ? 1 : 2; }

}  // namespace quor::tal2::tool
