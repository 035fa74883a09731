// The console commands of rotational bundle templates: properties of the active template when it is a
// rotational bundle template (or derives from one).
#include "core/VectorConsole.h"
#include "world/template/BaseTemplateCommands.h"
#include "world/template/RotationalBundleTemplate.h"

namespace quor::tal2::world {

namespace {

using namespace console;
using T = RotationalBundleTemplate;

T* active() { return activeTemplateOf<T, CID_RotationalBundleTemplate>(); }

template <auto Field>
ConsoleRow field(const char* name) {
    return templateField<T, CID_RotationalBundleTemplate, Field>(name);
}
template <auto Field>
ConsoleRow vectorField(const char* name) {
    return field<Field>(name).argType(0, "Math::Vec3").returnType("Math::Vec3");
}
// The ids are given as numbers, or as their console constants.
template <auto Field>
ConsoleRow inputField(const char* name) {
    return onActive<T, CID_RotationalBundleTemplate>(property(
        name, [] { return static_cast<int>(active()->*Field); },
        [](int id) { active()->*Field = static_cast<io::PlayerInputMap>(id); }));
}

}  // namespace

const ConsoleTable& rotationalBundleTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        vectorField<&T::mMinRotation>("minRotation"),
        vectorField<&T::mMaxRotation>("maxRotation"),
        vectorField<&T::mPivotPosition>("PivotPosition"),
        vectorField<&T::mMaxSpeed>("maxSpeed"),
        vectorField<&T::mAcceleration>("acceleration"),
        vectorField<&T::mContinousRotationSpeed>("continousRotationSpeed"),
        inputField<&T::mInputToYaw>("inputToYaw"),
        inputField<&T::mInputToPitch>("inputToPitch"),
        inputField<&T::mInputToRoll>("inputToRoll"),
        field<&T::mAutomaticReset>("automaticReset"),
        field<&T::mRememberExcessInput>("rememberExcessInput"),
        onActive<T, CID_RotationalBundleTemplate>(
            property("lesserYawAtSpeed", on(active, &T::getLesserYawAtSpeed), on(active, &T::setLesserYawAtSpeed))),
        field<&T::mAutomaticYawStabilization>("automaticYawStabilization"),
        field<&T::mAutomaticPitchStabilization>("automaticPitchStabilization"),
    };
    return table;
}

}  // namespace quor::tal2::world
