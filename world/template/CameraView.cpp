// The views a camera computes each frame, and the trace of points the fly-by view looks from.
#include "core/Debug.h"
#include "geom/api/ITerrain.h"
#include "world/template/Camera.h"
#include "world/template/CameraTemplate.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoldierView.h"
#include "world/template/LookAt.h"
#include "world/object/ObjectTree.h"
#include "world/object/WorldConsoleTypes.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

const Vec3 kWorldUp(0, 1, 0);

// a + sign * b, element by element.
Mat4 elementwise(const Mat4& a, const Mat4& b, float sign) {
    // Plain sums and differences, not matrix products: with the camera at x 10 and the eye at 4
    // the offset is -6, and once the camera reaches 12 the same offset gives 6.
    Mat4 r;
    for (int i = 0; i < 16; ++i)
        r(i) = a(i) + sign * b(i);
    return r;
}

// Raises the point to at least the height.
void keepAbove(Pos3& point, float height) {
    if (point.y < height)
        point.y = height;
}

float groundHeight(const Pos3& at) { return geom::terrainBase ? geom::terrainBase->getHeight(at.x, at.z) : at.y; }

IObject* traceObject(unsigned int id) { return objectManager ? objectManager->getObjectFromGrid(id) : nullptr; }

}  // namespace

// A step of 0 repeats the last view, shifted along with the camera: neither the trace clock nor a
// look target moves on. Any other step computes the view of the mode and stores its difference
// from the camera's transformation for the next call.
bool Camera::getTransformation(float timeStep, Mat4& view) {
    const Mat4 absolute = getAbsoluteTransformation();
    ICompositeObject* root = getRootParent(this);
    const float distance = 1.2f * root->getBoundingRadius();
    if (timeStep == 0.0f) {
        view = elementwise(mViewOffset, absolute, 1.0f);
    } else {
        m_traceClock += timeStep;
        // Chase and fly-by modes without a valid trace end up in traceView. That view and
        // externTraceView return without writing when no player control object is found, and the
        // offset below is then taken from the matrix the caller passed in.
        if (mViewMode == CVMInside)
            insideView(timeStep, absolute, view);
        else if ((mViewMode == CVMChase || mViewMode == CVMFrontChase) && mTraceValid)
            chaseView(timeStep, mViewMode == CVMFrontChase, root, distance, absolute, view);
        else if (mViewMode == CVMFlyBy && mParent && mTraceValid)
            flyByView(root, distance, view);
        else if (mViewMode == CVMExternTrace)
            externTraceView(view);
        else
            traceView(view);
        mViewOffset = elementwise(view, absolute, -1.0f);
        m_lastViewMode = mViewMode;
    }
    // Runs after the offset is stored, so the lift does not enter mViewOffset and is worked out
    // again on each call, a step of 0 included. Lifting the eye changes its direction to the
    // camera, which is why the view is built anew.
    if (mViewMode == CVMFlyBy && geom::terrainBase) {
        Pos3 eye = view.at(3);
        Vec3 normal;
        const float ground = geom::terrainBase->getHeightAndNormal(eye.x, eye.z, normal) + 0.5f;
        if (eye.y < ground) {
            eye.y = ground;
            view = lookAt(eye, absolute.at(3), kWorldUp);
        }
    }
    return true;
}

// The camera's own place, shaken with the soldier who sits in the vehicle (or carries the camera).
void Camera::insideView(float timeStep, const Mat4& absolute, Mat4& view) {
    ISoldierView* soldier = getSoldierView(mParent);
    IObject* soldierObject = mParent;
    IPlayerControlObject* pco = nullptr;
    if (!soldier) {
        pco = controlObject();
        soldierObject = pco ? pco->getOccupingObject() : nullptr;
        soldier = getSoldierView(soldierObject);
    }
    if (soldier && pco) {
        const int shake = pco->getVehicleCameraShake();
        if (shake != -1) {
            // The vehicle's shake is triggered for a single update and then replaced by -1, the
            // value that stands for no shake in the test above, so each step triggers it afresh.
            soldier->triggerCameraShake(shake, 0.0f, 0.0f);
            soldier->updateCameraShake(timeStep);
            soldier->triggerCameraShake(-1, 0.0f, 0.0f);
        } else if (soldierObject->getFlags() & OFIsDisabled) {
            // A soldier in a vehicle takes no updates of its own.
            soldier->updateCameraShake(timeStep);
        }
    }
    Mat4 shaken = soldier ? soldier->getCameraShakeTransformation() : Mat4(Mat4::getIdentity());
    // Added before the product with the camera's transformation, so the offset runs along the
    // camera's axes and not the world's.
    if (mUseOutsideHudOffset)
        shaken.at(3) += getCameraTemplate()->mOutsideHudOffset;
    view.mult(shaken, absolute);
}

// Behind (or in front of) and above the vehicle, approached smoothly, looking at the camera.
void Camera::chaseView(float timeStep, bool front, ICompositeObject* root, float distance, const Mat4& absolute,
    Mat4& view) {
    const Mat4& rootTransformation = root->getAbsoluteTransformation();
    const Vec3 up = rootTransformation.at(1);
    const Vec3 forward = front ? rootTransformation.at(2) : -rootTransformation.at(2);
    // The last eye position relative to the camera. After resetCameraView it is zero, and the eye
    // glides out from the camera's own place.
    const Vec3 last = mViewOffset.at(3);
    // With a distance of 6 the goal behind the vehicle lies 6 back and 1.8 up; a forward speed of
    // 10 puts it 6 further back.
    Vec3 correction = (up * 0.3f + forward) * distance - last;
    if (IPhysicsNode* node = root->getPhysicsNode())
        correction += node->getPositionalSpeed() * (front ? 0.6f : -0.6f);
    // The share of the way covered depends on the time passed, not on the number of frames: 0.1
    // covers about 18 percent, in one step or in two of 0.05.
    const Vec3 offset = last + correction * (1.0f - std::exp(-2.0f * timeStep));
    Pos3 eye = absolute.at(3) + offset;
    keepAbove(eye, groundHeight(eye) + 1.0f);
    view = lookAt(eye, absolute.at(3), kWorldUp);
}

// A point ahead of the vehicle that stays put while the vehicle passes it.
void Camera::flyByView(ICompositeObject* root, float distance, Mat4& view) {
    // Points left from an earlier fly-by would put the eye at a place chosen for that one.
    if (m_lastViewMode != CVMFlyBy)
        mTraceBuffer.clear();
    Vec3 ahead = root->getAbsoluteTransformation().at(2) * distance;
    if (IPhysicsNode* node = root->getPhysicsNode())
        ahead += node->getPositionalSpeed() * 0.3f;
    // With the default factor of 8 this multiplies by 3.2: a distance of 6 puts the point 19.2
    // ahead at rest, and a forward speed of 10 adds 9.6.
    ahead *= 0.4f * mFlyByFactor;
    Pos3 point = getAbsolutePosition() + ahead;
    if (geom::terrainBase)
        keepAbove(point, geom::terrainBase->getWaterLevel(point.x, point.z) + 1.0f);
    // Writing comes first so that readFrame finds a point. With the default factor the interval is
    // 480 on the trace clock; until the point is that old it is the only one and stands still.
    writeFrame(m_traceClock, point, 60.0f * mFlyByFactor);
    viewTrace(m_traceClock, view);
}

// From the outside place towards the trace object, or ahead of the place.
void Camera::externTraceView(Mat4& view) {
    if (!controlObject())
        return;
    const Mat4& place = mExternTransformation;
    IObject* target = traceObject(mTraceObjectId);
    const Pos3 goal = target ? target->getAbsolutePosition() : Pos3(place.at(3) + place.at(2) * 20.0f);
    // Covers a tenth of the remaining way per call, whatever the time step: a gap of 10 shrinks to
    // 9, then 8.1.
    mLookTarget += (goal - mLookTarget) * 0.1f;
    view = lookAt(place.at(3), mLookTarget, place.at(1));
}

// From the camera towards a target point that travels with the vehicle and drifts to the trace object
// or to straight ahead.
void Camera::traceView(Mat4& view) {
    if (!controlObject())
        return;
    const Pos3 position = getAbsolutePosition();
    mLookTarget += position - mPreviousPosition;
    IObject* target = traceObject(mTraceObjectId);
    const Pos3 targetPosition = target ? target->getAbsolutePosition() : position;
    const Mat4& parent = parentTransformation();
    if (target && distance(targetPosition, position) > 2.0f) {
        mLookTarget += (targetPosition - mLookTarget) * 0.2f;
    } else {
        const Vec3 ahead = parent.at(2);
        const Pos3 straight = position + ahead * 20.0f;
        Vec3 direction = mLookTarget - position;
        direction.normalize();
        // The absolute value also catches a target almost straight behind, where steps of a tenth
        // would draw it through or close past the camera itself. 0.9 is an angle of about 26
        // degrees.
        if (std::abs(direction.dot(ahead)) > 0.9f)
            mLookTarget = straight;
        else
            mLookTarget += (straight - mLookTarget) * 0.1f;
    }
    view = lookAt(position, mLookTarget, parent.at(1));
    mPreviousPosition = view.at(3);
}

void Camera::writeFrame(float time, const Pos3& position, float interval) {
    if (mTraceBuffer.empty() || !(mTraceBuffer.front().time + interval > time))
        mTraceBuffer.push_back(Frame{position, time});
}

Pos3 Camera::readFrame(float time) {
    // Leaves the pair of points around the time, so the second is not earlier than it and the
    // weight stays at most 1: points at 10 and 20 read at 15 give 0.5. The last point is never
    // dropped.
    while (mTraceBuffer.size() >= 2 && mTraceBuffer[1].time < time)
        mTraceBuffer.pop_front();
    if (mTraceBuffer.empty()) {
        debugError() << "trace buffer size 0.: camera " << static_cast<const IObject*>(this) << " (" << getTemplate()
                     << ") has recorded no position to trace yet; it stays where it is";
        return getAbsolutePosition();
    }
    const Frame& oldest = mTraceBuffer[0];
    if (mTraceBuffer.size() == 1)
        return oldest.position;
    const Frame& next = mTraceBuffer[1];
    const float span = next.time - oldest.time;
    const float weight = span > 0.0f ? std::max((time - oldest.time) / span, 0.0f) : 0.0f;
    Pos3 position;
    position.interpolate(oldest.position, next.position, weight);
    return position;
}

void Camera::viewTrace(float time, Mat4& view) { view = lookAt(readFrame(time), getAbsolutePosition(), kWorldUp); }

}  // namespace quor::tal2::world
