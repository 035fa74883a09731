#include "world/template/RotationalBundleTemplate.h"

#include "world/template/PlayerInputNames.h"
#include "world/template/RotationalBundle.h"
#include "world/object/ScriptText.h"

#include <string>

namespace quor::tal2::world {

namespace {

bool anyDiffers(const Vec3& v, float value) { return v.x != value || v.y != value || v.z != value; }
bool isNullVector(const Vec3& v) { return !anyDiffers(v, 0.0f); }

void writeInput(ScriptLines& lines, const char* command, io::PlayerInputMap id) {
    lines.addIf(id != io::PINone, command, playerInputScriptText(id));
}

}  // namespace

IBase* RotationalBundleTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<RotationalBundleTemplate>(iid, outer);
}

IObjectTemplate* RotationalBundleTemplate::queryImplementation(unsigned int templateClassId) {
    return templateClassId == CID_RotationalBundleTemplate ? this : BundleTemplate::queryImplementation(templateClassId);
}

IObject* RotationalBundleTemplate::createObject() { return new RotationalBundle(this); }

void RotationalBundleTemplate::setLesserYawAtSpeed(float speed) {
    if (!(speed > 0.0f))
        return;
    mLesserYawAtSpeed = speed;
    mHasLesserYawAtSpeed = true;
}

io::PlayerInputMap RotationalBundleTemplate::getInputOfAxis(int axis) const {
    return axis == 0 ? mInputToYaw : axis == 1 ? mInputToPitch : mInputToRoll;
}

bool RotationalBundleTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    auto line = [&](bool written, const char* command, const auto& value) { lines.addIf(written, command, value); };
    line(!isNullVector(mMinRotation), "setMinRotation", mMinRotation);
    line(!isNullVector(mMaxRotation), "setMaxRotation", mMaxRotation);
    line(!isNullVector(mPivotPosition), "setPivotPosition", mPivotPosition);
    line(anyDiffers(mMaxSpeed, 1.0f), "setMaxSpeed", mMaxSpeed);
    line(anyDiffers(mAcceleration, 0.1f), "setAcceleration", mAcceleration);
    line(!isNullVector(mContinousRotationSpeed), "setContinousRotationSpeed", mContinousRotationSpeed);
    writeInput(lines, "setInputToYaw", mInputToYaw);
    writeInput(lines, "setInputToPitch", mInputToPitch);
    writeInput(lines, "setInputToRoll", mInputToRoll);
    line(mAutomaticReset, "setAutomaticReset", 1);
    line(mAutomaticYawStabilization, "automaticYawStabilization", 1);
    line(mAutomaticPitchStabilization, "automaticPitchStabilization", 1);
    line(mLesserYawAtSpeed != 0.0f, "setLesserYawAtSpeed", mLesserYawAtSpeed);
    line(mRememberExcessInput, "rememberExcessInput", 1);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
