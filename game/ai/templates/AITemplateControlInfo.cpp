/*
 * Supplies the values a control-info template answers from scripted settings and one measured
 * camera mount. Camera limits pass through toClampedRadians into the settings, while the control
 * masks are worked out from the settings at each call, so a changed control shows at once. The
 * camera matrices stay identity until initFromObject meets a seat with a camera.
 */
#include "game/ai/templates/AITemplateControlInfo.h"

#include "game/ai/api/IAIObject.h"
#include "game/ai/world/WorldObjects.h"
#include "world/api/ICameraObject.h"
#include "world/api/IPlayerControlObject.h"
#include "world/template/PositionSearch.h"

#include <algorithm>
#include <list>

namespace quor::gw::ai {

using quor::tal2::Mat4;
using quor::tal2::Vec3;
using namespace quor::tal2::world;

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

// Each axis is clamped by itself after the conversion: 90 degrees becomes about 1.571, while 270
// would be 4.712 and is cut to the half turn, not wrapped round to -90.
Vec3 toClampedRadians(const Vec3& degrees) {
    auto one = [](float d) { return std::clamp(d * kRadiansPerDegree, -kCameraHalfTurn, kCameraHalfTurn); };
    return Vec3(one(degrees.x), one(degrees.y), one(degrees.z));
}

// The seat's camera of the lowest id, as a world object; null when the seat has none.
IObject* firstCameraOf(IObject* object, int seat) {
    std::list<ICameraObject*> cameras;
    findCameras(object, seat, cameras);
    return cameras.empty() ? nullptr : dynamic_cast<IObject*>(cameras.front());
}

}  // namespace

// Control 3 gives 8. The range test guards the shift, which is undefined for a negative count or
// for one of 32 and more.
unsigned int controlBit(int control) { return control >= 0 && control < 32 ? 1u << control : 0u; }

AITemplateControlInfo::AITemplateControlInfo() {
    mCameraBase.setIdentity();
    mCameraReference.setIdentity();
}

void AITemplateControlInfo::setCameraRelativeMinRotationDeg(const Vec3& degrees) {
    mSettings.cameraRelativeMinRotation = toClampedRadians(degrees);
}

void AITemplateControlInfo::setCameraRelativeMaxRotationDeg(const Vec3& degrees) {
    mSettings.cameraRelativeMaxRotation = toClampedRadians(degrees);
}

void AITemplateControlInfo::initFromObject(IAIObject* aiObject) {
    if (mInitialised)
        return;
    IObject* object = aiObject ? aiObject->getObject() : nullptr;
    IPlayerControlObject* seat = asPlayerControlObject(object);
    IObject* camera = seat ? firstCameraOf(object, seat->getPcoId()) : nullptr;
    if (!camera)
        return;
    Mat4 inverse;
    inverse.setFullInverse(object->getAbsoluteTransformation());
    const Mat4 cameraAt = camera->getAbsoluteTransformation();
    // The same two matrices are multiplied in opposite orders, so the results differ in general;
    // for an object at the identity both equal the camera's own transformation.
    mCameraBase.mult(cameraAt, inverse);
    mCameraReference.mult(inverse, cameraAt);
    mInitialised = true;
}

unsigned int AITemplateControlInfo::getDriveControls() const {
    return controlBit(mSettings.driveThrottleControl) | controlBit(mSettings.driveTurnControl);
}

unsigned int AITemplateControlInfo::getAimControls() const {
    return controlBit(mSettings.aimVerticalControl) | controlBit(mSettings.aimHorizontalControl);
}

unsigned int AITemplateControlInfo::getLookControls() const {
    return controlBit(mSettings.lookVerticalControl) | controlBit(mSettings.lookHorizontalControl);
}

// The base mask is called by name so that it is extended, not replaced.
unsigned int AITemplateControlInfo3d::getDriveControls() const {
    return AITemplateControlInfo::getDriveControls() | controlBit(mSettings3d.drivePitchControl) |
           controlBit(mSettings3d.driveRollControl);
}

unsigned int AITemplateControlInfo3d::getAimControls() const {
    return AITemplateControlInfo::getAimControls() | controlBit(mSettings3d.aimRollControl) |
           controlBit(mSettings3d.aimThrottleControl);
}

}  // namespace quor::gw::ai
