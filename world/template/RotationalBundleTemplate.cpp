/*
 * Defines the setting list that drives both the saved script lines and the console rows of
 * rotational bundle templates, and creates the bundles that read those settings. makeScript walks
 * the list against default settings, while the console table looks up its rows by field.
 */
#include "world/template/RotationalBundleTemplate.h"

#include "world/template/PlayerInputNames.h"
#include "world/template/RotationalBundle.h"
#include "world/template/SettingRows.h"

#include <string>

namespace quor::tal2::world {

const SettingRows<RotationalBundleSettings>& rotationalBundleSettingRows() {
    using S = RotationalBundleSettings;
    // Built once, on the first call; reordering rows reorders the saved lines. The inputs and
    // lesserYawAtSpeed use savedRow because the console table binds them itself: inputs as integer
    // ids, the speed through its setter. Rows without savedAs are saved under their own name.
    static const SettingRows<S> rows{
        row<&S::mMinRotation>("minRotation").savedAs("setMinRotation").shownAs("Math::Vec3"),
        row<&S::mMaxRotation>("maxRotation").savedAs("setMaxRotation").shownAs("Math::Vec3"),
        row<&S::mPivotPosition>("PivotPosition").savedAs("setPivotPosition").shownAs("Math::Vec3"),
        row<&S::mMaxSpeed>("maxSpeed").savedAs("setMaxSpeed").shownAs("Math::Vec3"),
        row<&S::mAcceleration>("acceleration").savedAs("setAcceleration").shownAs("Math::Vec3"),
        row<&S::mContinousRotationSpeed>("continousRotationSpeed")
            .savedAs("setContinousRotationSpeed")
            .shownAs("Math::Vec3"),
        savedRow<&S::mInputToYaw>("inputToYaw").savedAs("setInputToYaw").text<playerInputScriptText>(),
        savedRow<&S::mInputToPitch>("inputToPitch").savedAs("setInputToPitch").text<playerInputScriptText>(),
        savedRow<&S::mInputToRoll>("inputToRoll").savedAs("setInputToRoll").text<playerInputScriptText>(),
        row<&S::mAutomaticReset>("automaticReset").savedAs("setAutomaticReset"),
        row<&S::mAutomaticYawStabilization>("automaticYawStabilization"),
        row<&S::mAutomaticPitchStabilization>("automaticPitchStabilization"),
        savedRow<&S::mLesserYawAtSpeed>("lesserYawAtSpeed").savedAs("setLesserYawAtSpeed"),
        row<&S::mRememberExcessInput>("rememberExcessInput"),
    };
    return rows;
}

IBase* RotationalBundleTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<RotationalBundleTemplate>(iid, outer);
}

IObjectTemplate* RotationalBundleTemplate::queryImplementation(unsigned int templateClassId) {
    return templateClassId == CID_RotationalBundleTemplate ? this : BundleTemplate::queryImplementation(templateClassId);
}

IObject* RotationalBundleTemplate::createObject() { return new RotationalBundle(this); }

void RotationalBundleTemplate::setLesserYawAtSpeed(float speed) {
    // Written as a negation so that NaN is refused too. A refused value changes nothing: 12
    // followed by 0 leaves 12 in force with the switch still on.
    if (!(speed > 0.0f))
        return;
    mLesserYawAtSpeed = speed;
    mHasLesserYawAtSpeed = true;
}

io::PlayerInputMap RotationalBundleTemplate::getInputOfAxis(int axis) const {
    // Any axis other than 0 or 1 answers the roll input; there is no range check.
    return axis == 0 ? mInputToYaw : axis == 1 ? mInputToPitch : mInputToRoll;
}

bool RotationalBundleTemplate::makeScript(io::IStream* stream) {
    // The base lines go to the stream first, so a failure further down can leave a partly written
    // script.
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    rotationalBundleSettingRows().write(lines, rotationalSettings());
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
