// The saved lines of the floating bundle and landing gear templates.
#include "world/physics/FloatingBundleTemplate.h"
#include "world/physics/LandingGearTemplate.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

// The names here already have the form of setter commands, so one name per row is enough. The
// order of the rows is the order of the saved lines.
const SettingRows<FloatingBundleSettings>& floatingBundleSettingRows() {
    using S = FloatingBundleSettings;
    static const SettingRows<S> rows{
        savedRow<&S::mWaterHeight>("setWaterHeight"),
        savedRow<&S::mHullHeight>("setHullHeight"),
        savedRow<&S::mFloatMaxLift>("setFloatMaxLift"),
        savedRow<&S::mFloatMinLift>("setFloatMinLift"),
        savedRow<&S::mDragModifier>("setDragModifier"),
        savedRow<&S::mSinkingSpeedMod>("setSinkingSpeedMod"),
    };
    return rows;
}

bool FloatingBundleTemplate::makeScript(io::IStream* stream) {
    // The base class writes its lines first; if that fails, none of the floating bundle's lines
    // follow.
    if (!RotationalBundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    floatingBundleSettingRows().write(lines, floatingSettings());
    // The lines are gathered first and written together, and the result of that write is the
    // result of the save.
    return lines.writeTo(stream);
}

const SettingRows<LandingGearSettings>& landingGearSettingRows() {
    using S = LandingGearSettings;
    // Each row has two names: the plain one for the property, and the one with "set" that goes
    // into the saved line.
    static const SettingRows<S> rows{
        savedRow<&S::mGearDownHeight>("gearDownHeight").savedAs("setGearDownHeight"),
        savedRow<&S::mGearUpHeight>("gearUpHeight").savedAs("setGearUpHeight"),
        savedRow<&S::mGearDownEngineInput>("gearDownEngineInput").savedAs("setGearDownEngineInput"),
        savedRow<&S::mGearUpEngineInput>("gearUpEngineInput").savedAs("setGearUpEngineInput"),
    };
    return rows;
}

bool LandingGearTemplate::makeScript(io::IStream* stream) {
    // Base lines first here as well, with the same early end on failure.
    if (!RotationalBundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    landingGearSettingRows().write(lines, gearSettings());
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
