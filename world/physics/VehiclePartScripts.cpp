// The saved lines of the floating bundle and landing gear templates.
#include "world/physics/FloatingBundleTemplate.h"
#include "world/physics/LandingGearTemplate.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

bool FloatingBundleTemplate::makeScript(io::IStream* stream) {
    if (!RotationalBundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.addIf(mWaterHeight != 0.0f, "setWaterHeight", mWaterHeight);
    lines.addIf(mHullHeight != 1.0f, "setHullHeight", mHullHeight);
    lines.addIf(mFloatMaxLift != 10.0f, "setFloatMaxLift", mFloatMaxLift);
    lines.addIf(mFloatMinLift != 10.0f, "setFloatMinLift", mFloatMinLift);
    lines.addIf(mDragModifier != 400.0f, "setDragModifier", mDragModifier);
    lines.addIf(mSinkingSpeedMod != 1.0f, "setSinkingSpeedMod", mSinkingSpeedMod);
    return lines.writeTo(stream);
}

bool LandingGearTemplate::makeScript(io::IStream* stream) {
    if (!RotationalBundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.addIf(mGearDownHeight != 30.0f, "setGearDownHeight", mGearDownHeight);
    lines.addIf(mGearUpHeight != 20.0f, "setGearUpHeight", mGearUpHeight);
    lines.addIf(mGearDownEngineInput != 0.65f, "setGearDownEngineInput", mGearDownEngineInput);
    lines.addIf(mGearUpEngineInput != 0.85f, "setGearUpEngineInput", mGearUpEngineInput);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
