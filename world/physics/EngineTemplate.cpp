#include "world/physics/EngineTemplate.h"

#include "world/object/ScriptText.h"

#include <algorithm>
#include <sstream>

namespace quor::tal2::world {

EngineTemplate::EngineTemplate() {
    for (const auto& [percent, value] :
        {std::pair{0, 0.7f}, {10, 0.8f}, {30, 0.9f}, {60, 1.0f}, {85, 0.85f}, {100, 0.7f}})
        mTorqueCurve.setPoint(percent, value);
    for (const auto& [percent, value] : {std::pair{20, 3.5f}, {40, 2.2f}, {60, 1.5f}, {80, 1.1f}, {100, 0.94f}})
        mGearRatioCurve.setPoint(percent, value);
}

void EngineTemplate::setEngineType(int type) {
    if (type >= 0 && type <= 26)
        mEngineType = type;
}

void EngineTemplate::setNumberOfGears(int gears) { mNumberOfGears = std::clamp(gears, 1, 5); }

bool EngineTemplate::makeScript(io::IStream* stream) {
    if (!RotationalBundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    // A kind no constant names is written as its number, which reads back; kind 0 leaves the value out.
    std::ostringstream type;
    type << static_cast<EngineType>(mEngineType);
    if (type.str().empty() && mEngineType != 0)
        type << mEngineType;
    lines.addLine("ObjectTemplate.setEngineType " + type.str());
    lines.add("setTorque", mTorque);
    lines.add("setDifferential", mDifferential);
    lines.addIf(mNumberOfGears != 1, "setNumberOfGears", mNumberOfGears);
    lines.addIf(mGearUp != 0.7f, "setGearUp", mGearUp);
    lines.addIf(mGearDown != 0.3f, "setGearDown", mGearDown);
    lines.addIf(mGearChangeTime != 1.0f, "setGearChangeTime", mGearChangeTime);
    lines.addIf(mNoPropellerEffectAtSpeed != 100.0f, "setNoPropellerEffectAtSpeed", mNoPropellerEffectAtSpeed);
    if (mHeatIncrement != -1.0f) {
        lines.add("HeatIncrement", mHeatIncrement);
        lines.addIf(mCoolingFactor != 0.0f, "CoolingFactor", mCoolingFactor);
        if (mHeatBarType != HBTRed)
            lines.addLine(
                mHeatBarType == HBTGreen ? "ObjectTemplate.setHeatBarType G" : "ObjectTemplate.setHeatBarType B");
        lines.addIf(mInverseHeatBar, "InverseHeatBar", 1);
    }
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
