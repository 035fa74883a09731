/*
 * Draws world objects for a render view and raises the resource priority of objects near it. A
 * draw operation gathers objects from the object manager or from its caller, passes them through
 * addObject, which draws at once or files by sort mode, and ends in draw(), which sorts, draws and
 * empties what was filed. drawVisible also runs the visual updates first, so that the geometry is
 * drawn in its new state. The priority calculator is separate and works from the global render
 * view, not from a drawer's.
 */
#include "world/object/ObjectDrawer.h"

#include "core/IModule.h"
#include "game/api/IGame.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "io/api/IResource.h"
#include "rend/math/Frustum.h"
#include "rend/api/IRenderView.h"
#include "world/api/ICompositeObject.h"
#include "world/object/ObjectPredicator.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

// In this game status objects keep their last visual state.
constexpr int kGameStatusFrozen = 4;
// Objects with this flag would be drawn without culling; the drawer's filter tells the cullers so.
constexpr unsigned int kNoCullingFlag = 0x4;

// One for all drawers: whether the last visual update ran outside the frozen status, so that one more
// update follows when the game freezes.
bool visualUpdateBeforeFreeze = false;

// The drawer's visibility filter. Because it asks for OFIsVisible the cullers test that flag themselves
// (or not at all); the object manager asks it about the objects below those culled.
class DrawVisiblePredicate final : public ObjectFlagPredicator {
public:
    DrawVisiblePredicate() : ObjectFlagPredicator(OFIsVisible) {}
    bool performCulling(IObject* object) override { return !(object->getFlags() & kNoCullingFlag); }
};

// One intensity goes to the whole tree, so the parts are lit like their root. An object without
// geometry still passes it on to its children.
void setIntensityOfTree(IObject* object, float intensity, float timeStep) {
    if (IGeometry* geometry = object->getGeometry())
        geometry->setIntensity(intensity, timeStep);
    for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        setIntensityOfTree(child, intensity, timeStep);
}

bool isSelectedGeometry(IGeometry* geometry) {
    return geometry && (geometry->queryInterface(geom::IID_IStandardMesh) || geometry->queryInterface(geom::IID_ITreeMesh));
}

}  // namespace

// A new drawer starts with the global render view; setRenderView can replace it later.
ObjectDrawer::ObjectDrawer() { mRenderView.share(rend::renderView); }

ObjectDrawer::~ObjectDrawer() = default;

IBase* ObjectDrawer::create(unsigned int iid, IBase* outer) { return standardFactory<ObjectDrawer>(iid, outer); }

void ObjectDrawer::setRenderView(rend::IRenderView* view) { mRenderView.share(view); }

void ObjectDrawer::setRenderContext(rend::IRenderContext* context) { mRenderContext.share(context); }

// Element 3 of the view's transformation is its position. mRenderView must be set, which the draw
// operations check before they get here.
Vec3 ObjectDrawer::eye() { return mRenderView->getTransformation().at(3); }

// --- filing and drawing ---

void ObjectDrawer::addObject(IObject* object) {
    IGeometry* geometry = object->getGeometry();
    if (!geometry)
        return;
    // Comes before both the immediate draw and the filing, so either way the components are
    // brought up to date first.
    object->updateComponents();
    const int mode = geometry->getSortMode();
    // This mode skips the sorting, so such a geometry is drawn before anything that the same
    // operation files.
    if (mode == geom::GSMDrawAtOnce) {
        geometry->draw(mRenderView, mRenderContext);
        return;
    }
    const float distance = (Vec3(object->getAbsolutePosition()) - eye()).getMagnitude();
    // The list's size before the push serves as the filing number: the fifth entry gets 4. It is
    // unique within its own list, which is all the tie-break in draw() needs.
    auto& sorted = mode == geom::GSMBackToFront ? mSortedBackObjects : mSortedObjects;
    sorted.push_back({distance, static_cast<unsigned int>(sorted.size()), RenderObject{object, geometry}});
}

// Unlike addObject alone, this follows the child links, for callers that hold only the top of a
// tree. An object that does not answer to IID_IObject is still filed, but nothing below it is
// visited.
void ObjectDrawer::addChilds(IObject* object) {
    addObject(object);
    if (!object->queryInterface(IID_IObject))
        return;
    for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        addChilds(child);
}

void ObjectDrawer::draw() {
    // Equal distances keep their filing order in the ascending walk (and the reverse of it in the descending one).
    const auto nearer = [](const SortedObject& a, const SortedObject& b) {
        // std::sort is not stable, so equal distances need mOrder to keep a fixed order from frame
        // to frame. Distances 5, 9, 5 filed in that order come out as entries 0, 2, 1, and as 1,
        // 2, 0 in the descending walk.
        return a.mDistance < b.mDistance || (a.mDistance == b.mDistance && a.mOrder < b.mOrder);
    };
    std::sort(mSortedObjects.begin(), mSortedObjects.end(), nearer);
    std::sort(mSortedBackObjects.begin(), mSortedBackObjects.end(), nearer);
    for (const SortedObject& sorted : mSortedObjects)
        sorted.mEntry.mGeometry->draw(mRenderView, mRenderContext);
    // These come after the whole ascending list, farthest first, so each is laid over what lies
    // behind it.
    for (auto it = mSortedBackObjects.rbegin(); it != mSortedBackObjects.rend(); ++it)
        it->mEntry.mGeometry->draw(mRenderView, mRenderContext);
    // The entries hold raw pointers, so none may stay for the next operation, when the objects
    // could be gone.
    mSortedObjects.clear();
    mSortedBackObjects.clear();
}

void ObjectDrawer::visualUpdate(ObjectVector& objects, float timeStep) {
    // Without a game the status counts as not frozen. After an unfrozen call one frozen call still
    // gets through and sets the flag to false; further ones return here until the status changes.
    // Callers go on drawing either way.
    const bool frozen = gw::game && gw::game->getGameStatus() == kGameStatusFrozen;
    if (frozen && !visualUpdateBeforeFreeze)
        return;
    const Vec3 from = eye();
    for (IObject* object : objects) {
        const unsigned int flags = object->getFlags();
        // Read before handleVisualUpdate, so the distance and the terrain sample below both use
        // the position from before the handler ran.
        const Vec3 position = object->getAbsolutePosition();
        if (flags & OFHasVisualUpdate)
            object->handleVisualUpdate(timeStep, (position - from).getMagnitude());
        // Only roots are sampled; children get their root's value through setIntensityOfTree,
        // whatever their own flags say.
        if ((flags & OFHasDynamicShadow) && !object->getParent() && geom::terrainBase)
            setIntensityOfTree(object, geom::terrainBase->getIntensity(position), timeStep);
    }
    visualUpdateBeforeFreeze = !frozen;
}

// --- the draw operations; without a render view nothing is drawn ---

void ObjectDrawer::drawVisible(float timeStep) {
    if (!mRenderView || !objectManager)
        return;
    DrawVisiblePredicate visible;
    const Frustum& frustum = mRenderView->getFrustum();
    // Both lists stay filled after the draw, because getVisibleObjects hands them out until the
    // next drawVisible.
    mVisibleObjects.clear();
    objectManager->getObjectsFromGrid(frustum, mVisibleObjects, &visible, true, 0.0f);
    visualUpdate(mVisibleObjects, timeStep);
    for (IObject* object : mVisibleObjects)
        addObject(object);
    mVisibleNoCollisionObjects.clear();
    objectManager->getNoCollisionObjectsFromGrid(frustum, mVisibleNoCollisionObjects, &visible, true, 0.0f);
    visualUpdate(mVisibleNoCollisionObjects, timeStep);
    for (IObject* object : mVisibleNoCollisionObjects)
        addObject(object);
    // A single draw for both groups sorts colliding and non-colliding objects together by
    // distance.
    draw();
}

// Runs no visual update and ignores the time step. It uses its own scratch list, so the results of
// the last drawVisible remain available.
void ObjectDrawer::drawVisibleSelectedGeoms(float) {
    if (!mRenderView || !objectManager)
        return;
    DrawVisiblePredicate visible;
    const Frustum& frustum = mRenderView->getFrustum();
    objectManager->getObjectsFromGrid(frustum, mSelectedGeomObjects, &visible, true, 0.0f);
    for (IObject* object : mSelectedGeomObjects) {
        if (isSelectedGeometry(object->getGeometry()))
            addObject(object);
    }
    objectManager->getNoCollisionObjectsFromGrid(frustum, mSelectedGeomObjects, &visible, true, 0.0f);
    for (IObject* object : mSelectedGeomObjects) {
        if (isSelectedGeometry(object->getGeometry()))
            addObject(object);
    }
    draw();
}

void ObjectDrawer::drawAll() {
    if (!mRenderView || !objectManager)
        return;
    // Takes the id maps directly, with no frustum and no visibility filter.
    for (ObjectMap* grid : {&objectManager->getAllObjectsFromGrid(), &objectManager->getAllNoCollisionObjectsFromGrid()}) {
        for (const auto& [id, object] : *grid)
            addChilds(object);
    }
    draw();
}

void ObjectDrawer::drawSingle(IObject* object) {
    if (!mRenderView || !object)
        return;
    addChilds(object);
    draw();
}

// --- resource priorities ---

IBase* ObjectPriorityCalculator::create(unsigned int iid, IBase* outer) {
    return standardFactory<ObjectPriorityCalculator>(iid, outer);
}

void ObjectPriorityCalculator::update() {
    if (!rend::renderView || !objectManager)
        return;
    // The search reaches twice the view distance, so objects beyond the visible range already gain
    // priority.
    const float reach = 2 * rend::renderView->getViewDistance();
    const Vec3 from = rend::renderView->getTransformation().at(3);
    objectManager->getObjectsFromGrid(Pos3(from), reach, mObjects, nullptr);
    for (IObject* object : mObjects) {
        // Asks the object's geometry component for its priority interface; objects without one are
        // skipped.
        IBase* part = object->queryComponent(geom::IID_IGeometry, io::IID_IResourcePriority);
        if (!part)
            continue;
        const float distance = (Vec3(object->getAbsolutePosition()) - from).getMagnitude();
        // Nearer objects gain more, and each gain is above 1. With a view distance of 300, reach
        // is 600: an object at 150 adds 4, one at 400 adds 1.5 and one at 600 nothing.
        if (distance < reach)
            static_cast<io::IResourcePriority*>(part)->addPriority(reach / distance);
    }
    mObjects.clear();
}

}  // namespace quor::tal2::world
