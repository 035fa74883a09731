/*
 * Measures camera directions as yaw and pitch angles against a mount and tests them against the
 * template's limits. The template supplies the mount matrix and the limits, and the owner's
 * transformation carries the mount into the world. Each validate call builds that base once and
 * hands it to pitchValid and yawValid. These use the same cameraYaw and cameraPitch functions as
 * getCameraRelativeRotation, so limits and reported angles share one convention. init comes first,
 * because it lets the template measure the mount.
 */
#include "game/ai/world/AIObjectControlInfo.h"

#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIControlInfo.h"
#include "game/ai/world/InformationManager.h"
#include "game/ai/world/WorldObjects.h"
#include "world/api/ICameraObject.h"
#include "world/api/IPlayerControlObject.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

using namespace quor::tal2;

MemoryPool AIObjectControlInfo::s_pool(sizeof(AIObjectControlInfo), 20);

namespace {

// Exactly -pi and pi: the axis is not limited.
bool freeAxis(float low, float high) { return low == -kCameraHalfTurn && high == kCameraHalfTurn; }

// Both ends count as inside. A NaN angle fails both comparisons and so is rejected.
bool withinLimits(float angle, float low, float high) { return low <= angle && angle <= high; }

// Rounding can push the dot product of two unit vectors just past 1, and asin of that is NaN.
float clampedDot(const Vec3& axis, const Vec3& direction) { return std::clamp(axis.dot(direction), -1.0f, 1.0f); }

float signOf(float value) { return value > 0.0f ? 1.0f : value < 0.0f ? -1.0f : 0.0f; }

}  // namespace

// asin alone covers only -pi/2 to pi/2, so a direction with a negative part along row 2 is
// mirrored past the quarter turn. Halfway between right and backwards the dot with row 0 is 0.707,
// asin gives 0.785, and the result is 3.142 - 0.785 = 2.356.
float cameraYaw(const Mat4& base, const Vec3& direction) {
    float yaw = std::asin(clampedDot(base.at(0), direction));
    if (base.at(2).dot(direction) < 0.0f)
        yaw = signOf(yaw) * kCameraHalfTurn - yaw;
    return yaw;
}

// Negated so that looking up is negative: a direction with 0.5 along row 1 gives about -0.524.
float cameraPitch(const Mat4& base, const Vec3& direction) { return -std::asin(clampedDot(base.at(1), direction)); }

AIObjectControlInfo::AIObjectControlInfo(AIObject* owner, IAIControlInfoTemplate* controlTemplate)
    : AIObjectPlugIn(owner), mTemplate(controlTemplate),
      mTemplateShare(addRefed(controlTemplate ? controlTemplate->getShare() : nullptr)) {}

// The flag is ignored: real and known records get the same plug-in.
InformationPlugIn* AIObjectControlInfo::createInformationPlugIn(unsigned int handle, bool) {
    return checkPointer(new IPIControlInfo(lookUpInformation(handle)));
}

void AIObjectControlInfo::init() {
    if (mTemplate && !mTemplate->isInitialised())
        mTemplate->initFromObject(mOwner);
}

Mat4 AIObjectControlInfo::getCameraTransformation() const {
    world::IPlayerControlObject* seat = asPlayerControlObject(mOwner->getObject());
    world::ICameraObject* camera = seat ? seat->getActiveCamera() : nullptr;
    // dynamic_cast of null gives null, so a missing seat, a missing camera and a camera that is no
    // world object all reach the fallback below.
    if (auto* cameraObject = dynamic_cast<world::IObject*>(camera))
        return cameraObject->getAbsoluteTransformation();
    return mOwner->getTransformation();
}

void AIObjectControlInfo::getCameraBaseTransformation(Mat4& out) const {
    const Mat4 mount = mTemplate ? mTemplate->getCameraBaseMatrix() : Mat4(Mat4::getIdentity());
    // The mount is local to the object, so it comes first and the object's placement second; the
    // product does not commute.
    out.mult(mount, mOwner->getTransformation());
}

void AIObjectControlInfo::getCameraBasePos(Vec3& out) const {
    Mat4 base;
    getCameraBaseTransformation(base);
    out = base.at(3);
}

Vec3 AIObjectControlInfo::lowLimits() const {
    // x limits yaw and y limits pitch. The defaults without a template are exactly the values
    // freeAxis looks for, so both axes are then unlimited.
    return mTemplate ? mTemplate->getCameraRelativeMinRotation()
                     : Vec3(-kCameraHalfTurn, -kCameraHalfTurn, -kCameraHalfTurn);
}

Vec3 AIObjectControlInfo::highLimits() const {
    return mTemplate ? mTemplate->getCameraRelativeMaxRotation()
                     : Vec3(kCameraHalfTurn, kCameraHalfTurn, kCameraHalfTurn);
}

bool AIObjectControlInfo::pitchValid(const Mat4& base, const Vec3& direction) const {
    const float low = lowLimits().y, high = highLimits().y;
    // The free test comes first, so an unlimited axis accepts a direction without computing its
    // angle.
    return freeAxis(low, high) || withinLimits(cameraPitch(base, direction), low, high);
}

bool AIObjectControlInfo::yawValid(const Mat4& base, const Vec3& direction) const {
    const float low = lowLimits().x, high = highLimits().x;
    return freeAxis(low, high) || withinLimits(cameraYaw(base, direction), low, high);
}

bool AIObjectControlInfo::validateCameraDirection(const Vec3& direction) const {
    Mat4 base;
    getCameraBaseTransformation(base);
    return pitchValid(base, direction) && yawValid(base, direction);
}

bool AIObjectControlInfo::validateCameraDirectionPitch(const Vec3& direction) const {
    Mat4 base;
    getCameraBaseTransformation(base);
    return pitchValid(base, direction);
}

bool AIObjectControlInfo::validateCameraDirectionYaw(const Vec3& direction) const {
    Mat4 base;
    getCameraBaseTransformation(base);
    return yawValid(base, direction);
}

bool AIObjectControlInfo::validateCameraDirectionByPos(const Pos3& target) const {
    Mat4 base;
    getCameraBaseTransformation(base);
    Vec3 direction = Vec3(target) - base.at(3);
    const float q = direction.getMagnitudeSqr();
    // The angle functions expect a unit vector, so anything else is scaled first. An offset of (3,
    // 0, 4) has q = 25 and length 5, and becomes (0.6, 0, 0.8).
    if (std::fabs(q - 1.0f) >= NORMALIZE_EPSILON) {
        // Too short to have a direction, and dividing by its length would blow up.
        if (q < NORMALIZE_EPSILON)
            return false;
        const float length = std::sqrt(q);
        direction.set(direction.x / length, direction.y / length, direction.z / length);
    }
    return pitchValid(base, direction) && yawValid(base, direction);
}

void AIObjectControlInfo::getCameraRelativeRotation(Vec3& out) const {
    Mat4 base;
    getCameraBaseTransformation(base);
    const Vec3 forward = getCameraTransformation().at(2);
    out.set(cameraYaw(base, forward), cameraPitch(base, forward), 0.0f);
}

}  // namespace quor::gw::ai
