// The console commands of rotational bundle templates: properties of the active template when it is a
// rotational bundle template (or derives from one).
#include "core/VectorConsole.h"
#include "world/template/BaseTemplateCommands.h"
#include "world/template/RotationalBundleTemplate.h"
#include "world/template/SettingConsole.h"

namespace quor::tal2::world {

namespace {

using namespace console;
using T = RotationalBundleTemplate;
using S = RotationalBundleSettings;
using Rows = SettingConsole<T, CID_RotationalBundleTemplate, rotationalBundleSettingRows, &T::rotationalSettings>;

T* active() { return activeTemplateOf<T, CID_RotationalBundleTemplate>(); }

// The ids are given as numbers, or as their console constants.
template <auto Field>
ConsoleRow inputField() {
    return Rows::onTemplate(property(
        Rows::nameOf<Field>(), [] { return static_cast<int>(Rows::settings()->*Field); },
        [](int id) { Rows::settings()->*Field = static_cast<io::PlayerInputMap>(id); }));
}

}  // namespace

const ConsoleTable& rotationalBundleTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        Rows::row<&S::mMinRotation>(),
        Rows::row<&S::mMaxRotation>(),
        Rows::row<&S::mPivotPosition>(),
        Rows::row<&S::mMaxSpeed>(),
        Rows::row<&S::mAcceleration>(),
        Rows::row<&S::mContinousRotationSpeed>(),
        inputField<&S::mInputToYaw>(),
        inputField<&S::mInputToPitch>(),
        inputField<&S::mInputToRoll>(),
        Rows::row<&S::mAutomaticReset>(),
        Rows::row<&S::mRememberExcessInput>(),
        Rows::onTemplate(property(
            Rows::nameOf<&S::mLesserYawAtSpeed>(), [] { return Rows::settings()->mLesserYawAtSpeed; },
            [](float speed) { active()->setLesserYawAtSpeed(speed); })),
        Rows::row<&S::mAutomaticYawStabilization>(),
        Rows::row<&S::mAutomaticPitchStabilization>(),
    };
    return table;
}

}  // namespace quor::tal2::world
