/*
 * Runs the sensing tool's world queries and keeps their results and times in members for the
 * drawing code. Activation creates the drawers and resets the fire state; input then turns the
 * button's level into a one-update click, which update passes on by mode. Mode 0 does its work
 * only on a click, first against the terrain and then against the objects along the shortened
 * line, while mode 1 repeats its frustum query at each update. Both share one timer, whose delta
 * is read right after the update that ends a measurement.
 */
#include "game/ai/tools/ToolDebugSensing.h"

#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/main/LocalCamera.h"
#include "game/ai/tools/ToolViews.h"
#include "geom/api/ITerrain.h"
#include "io/api/Input.h"
#include "rend/api/IDebugRenderers.h"
#include "rend/math/Frustum.h"
#include "world/api/IObjectManager.h"
#include "world/object/ObjectPredicator.h"

#include <cmath>

namespace quor::gw::ai {

using namespace quor::tal2;

namespace {

// Every root object (mode 0's line of sight).
class Predicator : public world::ObjectPredicator {
public:
    bool predicate(world::IObject*) override { return true; }
    unsigned int getFlags() const override { return world::OFIsRoot; }
    bool performCulling(world::IObject*) override { return true; }
};

// Root objects with an AI part (mode 1's frustum).
class AIObjectFilter : public world::ObjectPredicator {
public:
    // The root flag is tested here because getFlags returns 0 and so asks for no flag itself.
    bool predicate(world::IObject* object) override {
        return object && (object->mFlags & world::OFIsRoot) && object->queryComponent(IID_IAIObject, IID_IAIObject);
    }
    unsigned int getFlags() const override { return 0; }
    bool performCulling(world::IObject*) override { return true; }
};

}  // namespace

ToolDebugSensing::ToolDebugSensing() = default;

ToolDebugSensing::~ToolDebugSensing() = default;

void ToolDebugSensing::setActive(bool active) {
    // Only a real change of state does any work, so activating twice keeps the drawers and the
    // fire state.
    if (active && !mActive) {
        mFireHeld = true;
        mFireClicked = false;
        mCircleDrawer.reset(rend::debugRenderers ? rend::debugRenderers->createCircleRenderer(16, false) : nullptr);
        mLineDrawer.reset(rend::debugRenderers ? rend::debugRenderers->createLineRenderer(16, true) : nullptr);
        mBotSensed = false;
    } else if (!active && mActive) {
        mCircleDrawer.reset();
        mLineDrawer.reset();
    }
    mActive = active;
}

void ToolDebugSensing::updateInput(float, io::GameInput&, io::PlayerInput& input, rend::IRenderView*) {
    if (!mActive)
        return;
    const bool pressed = input.testInput(io::PIFire);
    // The click must be worked out before the held flag is overwritten. Pressed over three updates
    // gives true, false, false.
    mFireClicked = pressed && !mFireHeld;
    mFireHeld = pressed;
}

void ToolDebugSensing::update(float) {
    if (!mActive)
        return;
    if (mMode == 0)
        lineOfSight();
    else if (mMode == 1)
        frustumQuery();
}

void ToolDebugSensing::lineOfSight() {
    world::IObject* camera = localCameraObject();
    if (!camera || !mFireClicked)
        return;
    mTimer.update();
    const Mat4& m = camera->getAbsoluteTransformation();
    const Vec3 eye = m.at(3);
    // The view axis is stretched to the view distance; without settings the line has no length.
    Vec3 direction = Vec3(m.at(2)) * (aiSettings ? aiSettings->getViewDistance() : 0.0f);
    Vec3 hit;
    // A terrain hit shortens the line to end on the ground, so the object query below does not
    // reach past it.
    if (terrainHit(eye, direction, hit)) {
        hit.y = geom::terrainBase ? geom::terrainBase->getHeight(hit.x, hit.z) : hit.y;
        direction = hit - eye;
    }
    mTimer.update();
    mTerrainQueryTime = mTimer.getDeltaTime();
    const float length = std::sqrt(direction.dot(direction));
    // The drawn line starts 0.2 units ahead of the eye: with length 50 the factor is 0.004, and 50
    // times 0.004 is 0.2.
    mRayPoints.clear();
    // A line of no length starts at the eye itself.
    mRayPoints.push_back(length > 0.0f ? Vec3(eye + direction * (0.2f / length)) : eye);
    mRayPoints.push_back(eye + direction);
    mTimer.update();
    Vec3 normal;
    Predicator everything;
    // Cleared first, so an earlier hit object can't remain when there is no object manager and the
    // query is skipped.
    mHitObject = nullptr;
    mHit = world::objectManager && world::objectManager->intersectLine(mHitObject, mHitPosition, normal, mHitBlindData,
                                       eye, direction, &everything);
    mTimer.update();
    mObjectQueryTime = mTimer.getDeltaTime();
}

void ToolDebugSensing::frustumQuery() {
    Mat4 m;
    if (!cameraTransformation(mOperator, m))
        return;
    Frustum frustum;
    frustum.setupFrustum(0.5235988f, 1.0f, 0.1f, 300.0f);
    // The frustum is set up in the camera's own space and must be moved into the world before the
    // query.
    frustum.transform(m);
    mTimer.update();
    mFrustumObjects.clear();
    AIObjectFilter filter;
    if (world::objectManager)
        world::objectManager->getObjectsFromGrid(frustum, mFrustumObjects, &filter, false, 0.0f);
    mTimer.update();
    mFrustumQueryTime = mTimer.getDeltaTime();
}

}  // namespace quor::gw::ai
