/*
 * Moves objects smoothly between simulation ticks by blending a stored transformation with the
 * simulated one. storeVisibleObjects keeps the state before the ticks; afterwards
 * interpolateVisibleObjects writes blended transformations into the live objects and notes their
 * own in restoreList, which restoreInterpolatedObjects writes back. Both passes choose their
 * objects through the same two templates, so what is blended is chosen as what was stored. Each
 * view's interpolation has to be undone before the next one or the simulation reads the
 * transformations.
 */
#include "game/view/ObjectStates.h"

#include "core/Debug.h"
#include "core/Quaternion.h"
#include "game/api/FrameTiming.h"
#include "game/api/IGWPlayer.h"
#include "rend/api/IRenderView.h"
#include "world/api/ICameraObject.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IRotationalBundleTemplate.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"
#include "world/template/CameraTemplate.h"
#include "world/template/FreeCamera.h"

#include <utility>
#include <vector>

namespace quor::gw {

using namespace quor::tal2;
using world::ICompositeObject;

namespace {

// Objects further apart than this between the store and the ticks jumped: they are drawn where they are.
constexpr float kJumpDistance = 4.0f;
// Both bits have to be set: the flags are masked with this and compared for equality, so a root
// that isn't dynamic is passed over.
constexpr unsigned int kStoredFlags = world::OFIsRoot | world::OFIsDynamic;

// Each entry pairs an object, held by plain pointer, with its transformation from before the
// blend. The objects must stay alive until restoreInterpolatedObjects has run.
std::vector<std::pair<ICompositeObject*, Mat4>> restoreList;
// The frustum queries' lists, kept with their room from frame to frame.
world::ObjectVector storeScratch;
world::ObjectVector viewScratch;

// A leaf that is no camera is left alone, and so is everything below it.
bool skippedLeaf(ICompositeObject* object) {
    if (object->getChild() || object->getSibling() || object->getGeometry())
        return false;
    // Cameras are let through although they have no geometry, since their transformation decides
    // what the view shows.
    return !world::hasTemplateClass(object, world::CID_CameraTemplate) &&
           !world::hasTemplateClass(object, world::CID_FreeCameraTemplate);
}

// Below a root only the parts of rotational bundles are stored and moved.
bool movesWithTicks(ICompositeObject* object) {
    if (!object->getParent())
        return true;
    const world::IObjectTemplate* objectTemplate = object->getTemplate();
    return objectTemplate && const_cast<world::IObjectTemplate*>(objectTemplate)
                                 ->queryImplementation(world::CID_RotationalBundleTemplate);
}

// Relative below a parent, absolute for a root. Stored, blended and restored matrices all use this
// same choice, so the two spaces are never mixed.
const Mat4& ownTransformation(ICompositeObject* object) {
    return object->getParent() ? object->getRelativeTransformation() : object->getAbsoluteTransformation();
}

void setOwnTransformation(ICompositeObject* object, const Mat4& m) {
    if (object->getParent())
        object->setRelativeTransformation(m);
    else
        object->setAbsoluteTransformation(m);
}

// Rotation and position are blended apart, because mixing the matrices element by element would
// distort the axes. With t = 0.25, a stored x of 10 and a current x of 12 give 10.5. Only rotation
// and position go into the result; a scale in the inputs isn't carried over.
Mat4 blended(const Mat4& stored, const Mat4& current, float t) {
    Quat rotation;
    rotation.slerp(Quat(stored), Quat(current), t);
    Mat4 m;
    rotation.toMat(m);
    Vec3 position;
    position.interpolate(stored.at(3), current.at(3), t);
    m.at(3) = position;
    return m;
}

// The root of the player's vehicle, and the player's camera as an object when the vehicle is a free camera.
ICompositeObject* vehicleRoot(world::IObject* vehicle) {
    return vehicle ? world::getCompositeObject(world::getRootParent(vehicle)) : nullptr;
}

ICompositeObject* cameraObjectOf(world::IPlayer* player) {
    world::ICameraObject* camera = player->getCamera();
    ICompositeObject* object = camera ? world::getCompositeObject(camera) : nullptr;
    if (!object)
        debugError() << "no comp for camera";
    return object;
}

// The objects of the view that take part, the root of the player's vehicle left out.
template <class Visit>
void forVisibleObjects(world::ObjectVector& scratch, rend::IRenderView* view, ICompositeObject* root, Visit visit) {
    scratch.clear();
    if (!world::objectManager)
        return;
    // The grid query asks for visible roots only; the dynamic flag is checked in the loop below.
    world::ObjectFlagPredicator rootsInView(world::OFIsRoot | world::OFIsVisible);
    world::objectManager->getObjectsFromGrid(view->getFrustum(), scratch, &rootsInView, true, 0.0f);
    for (world::IObject* object : scratch) {
        ICompositeObject* composite = world::getCompositeObject(object);
        // The player's root is left out because forPlayersOwn visits it afterwards. Visited twice,
        // it would be blended a second time from its already blended state, and the restore would
        // end on that state.
        if (composite && composite != root && (object->getFlags() & kStoredFlags) == kStoredFlags)
            visit(composite);
    }
}

// The special case after the view's objects: the free camera a player flies, else his vehicle's root.
template <class Visit>
void forPlayersOwn(world::IPlayer* player, ICompositeObject* root, Visit visit) {
    // Without a player or vehicle the root is null and is still passed on; both visitors return at
    // once on null.
    world::IObject* vehicle = player ? player->getVehicle() : nullptr;
    if (vehicle && world::hasTemplateClass(vehicle, world::CID_FreeCameraTemplate))
        visit(cameraObjectOf(player));
    else
        visit(root);
}

}  // namespace

void storeObjectState(ICompositeObject* object) {
    if (!object || skippedLeaf(object))
        return;
    if (!object->getParent())
        object->mStoredTransformation = object->getAbsoluteTransformation();
    else if (movesWithTicks(object))
        object->mStoredTransformation = object->getRelativeTransformation();
    // Child and sibling are followed even when this object itself isn't stored, so a bundle part
    // deeper in the tree is still reached.
    storeObjectState(object->getChild());
    storeObjectState(object->getSibling());
}

void interpolateObject(ICompositeObject* object, float t) {
    if (!object || skippedLeaf(object))
        return;
    if (movesWithTicks(object)) {
        const Mat4& stored = object->mStoredTransformation;
        const Mat4 current = ownTransformation(object);
        const bool neverStored = stored(3, 1) == world::kNothingStored;
        // A move of 3.9 is blended, one of 4.0 isn't: after a teleport or respawn the object would
        // otherwise be seen sliding across the gap. The stored matrix is only read here, so
        // several views can blend from the same one.
        if (!neverStored && (current.at(3) - stored.at(3)).getMagnitude() < kJumpDistance) {
            restoreList.emplace_back(object, current);
            setOwnTransformation(object, blended(stored, current, t));
        }
    }
    interpolateObject(object->getChild(), t);
    interpolateObject(object->getSibling(), t);
}

void restoreInterpolatedObjects() {
    for (const auto& [object, transformation] : restoreList)
        setOwnTransformation(object, transformation);
    // Emptied so that a later restore can't put these transformations over newer simulation
    // results.
    restoreList.clear();
}

std::size_t restoreListSize() { return restoreList.size(); }

float interpolationFraction(FrameTiming& timing, float now) {
    // Milliseconds, and negative: a view at 10.00 with the store at 10.02 notes about -20. The
    // value is replaced, not summed.
    if (now < timing.prevStoredTime)
        timing.underflow = 1000.0f * (now - timing.prevStoredTime);
    // Holding now at physicTime keeps t from passing 1, so objects are never drawn ahead of the
    // simulation. With the store at 10.00 and physicTime 10.05, a view at 10.02 gets 0.4 and one
    // at 10.08 gets 1.
    if (now > timing.physicTime)
        now = timing.physicTime;
    return (now - timing.prevStoredTime) / (timing.physicTime - timing.prevStoredTime);
}

void storeVisibleObjects(world::IPlayer* player, rend::IRenderView* view) {
    ICompositeObject* root = vehicleRoot(player ? player->getVehicle() : nullptr);
    forVisibleObjects(storeScratch, view, root, [](ICompositeObject* object) { storeObjectState(object); });
    forPlayersOwn(player, root, [](ICompositeObject* object) { storeObjectState(object); });
}

void interpolateVisibleObjects(world::IPlayer* player, rend::IRenderView* view, float t) {
    ICompositeObject* root = vehicleRoot(player ? player->getVehicle() : nullptr);
    forVisibleObjects(viewScratch, view, root, [t](ICompositeObject* object) { interpolateObject(object, t); });
    forPlayersOwn(player, root, [t](ICompositeObject* object) { interpolateObject(object, t); });
}

}  // namespace quor::gw
