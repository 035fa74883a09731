/*
 * Holds the settings of a rotational bundle, creates bundles from them and writes them back as
 * console lines. makeScript lets the base template write first, then gathers its own lines in
 * memory and sends them in one write. Values that match the ones tested for here are left out, so
 * a script shows only what differs.
 */
#include "world/RotationalBundleTemplate.h"

#include "world/PlayerInputNames.h"
#include "world/RotationalBundle.h"
#include "world/ScriptText.h"

#include <sstream>

namespace quor::tal2::world {

namespace {

// Components within 0.0001 of zero count as zero: 0.00005 is dropped, while 0.0002 in one
// component gets the whole vector written.
bool beyondZero(const Vec3& v) {
    auto beyond = [](float c) { return c < -0.0001f || c > 0.0001f; };
    return beyond(v.x) || beyond(v.y) || beyond(v.z);
}

// Compares exactly, without a tolerance: for the value 1, (1, 1, 1) gives false and (1, 2, 1)
// true.
bool anyDiffers(const Vec3& v, float value) { return v.x != value || v.y != value || v.z != value; }

// An input id by its console constant; an id without one as its number, which reads back the same.
void writeInput(std::ostream& text, const char* command, io::PlayerInputMap id) {
    if (id == io::PINone)
        return;
    text << "ObjectTemplate." << command << " ";
    if (getPlayerInputName(id))
        text << id;
    else
        text << static_cast<int>(id);
    text << "\n";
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
    // Written as a negation so that NaN is refused along with zero and negative speeds; the
    // earlier value then stays.
    if (!(speed > 0.0f))
        return;
    mLesserYawAtSpeed = speed;
    mHasLesserYawAtSpeed = true;
}

// Axis 0 is yaw and 1 is pitch; every other number gives roll.
io::PlayerInputMap RotationalBundleTemplate::getInputOfAxis(int axis) const {
    return axis == 0 ? mInputToYaw : axis == 1 ? mInputToPitch : mInputToRoll;
}

bool RotationalBundleTemplate::makeScript(io::IStream* stream) {
    // If the base fails, none of the lines below are written.
    if (!BundleTemplate::makeScript(stream))
        return false;
    std::ostringstream text;
    auto line = [&](bool written, const char* command, const auto& value) {
        if (written)
            text << "ObjectTemplate." << command << " " << value << "\n";
    };
    line(beyondZero(mMinRotation), "setMinRotation", mMinRotation);
    line(beyondZero(mMaxRotation), "setMaxRotation", mMaxRotation);
    line(beyondZero(mPivotPosition), "setPivotPosition", mPivotPosition);
    line(anyDiffers(mMaxSpeed, 1.0f), "setMaxSpeed", mMaxSpeed);
    line(anyDiffers(mAcceleration, 0.1f), "setAcceleration", mAcceleration);
    line(beyondZero(mContinousRotationSpeed), "setContinousRotationSpeed", mContinousRotationSpeed);
    writeInput(text, "setInputToYaw", mInputToYaw);
    writeInput(text, "setInputToPitch", mInputToPitch);
    writeInput(text, "setInputToRoll", mInputToRoll);
    line(mAutomaticReset, "setAutomaticReset", 1);
    line(mAutomaticYawStabilization, "automaticYawStabilization", 1);
    line(mAutomaticPitchStabilization, "automaticPitchStabilization", 1);
    line(mLesserYawAtSpeed != 0.0f, "setLesserYawAtSpeed", mLesserYawAtSpeed);
    line(mRememberExcessInput, "rememberExcessInput", 1);
    return writeScriptText(stream, text.str());
}

}  // namespace quor::tal2::world
