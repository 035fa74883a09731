/*
 * Sets up, limits and saves the engine's settings. The constructor fills the two curves, the
 * setters keep kind and gear count in range, and makeScript writes the base template's lines
 * followed by those from one shared table of rows. Two rows have writers of their own, for values
 * that need a special text form or belong together.
 */
#include "world/physics/EngineTemplate.h"

#include "world/template/SettingRows.h"

#include <algorithm>
#include <sstream>

namespace quor::tal2::world {

namespace {

// A kind no constant names is written as its number, which reads back; kind 0 leaves the value out.
void addEngineTypeLine(ScriptLines& lines, const EngineSettings& s, const EngineSettings&) {
    // The cast picks the stream operator of EngineType, which writes nothing for a kind it has no
    // name for, so empty text is the sign to use the number. Kind 6 gives c_ETTank, kind 3 gives
    // 3.
    std::ostringstream type;
    type << static_cast<EngineType>(s.mEngineType);
    if (type.str().empty() && s.mEngineType != 0)
        type << s.mEngineType;
    lines.addLine("ObjectTemplate.setEngineType " + type.str());
}

// The heat settings only with the heat on.
void addHeatLines(ScriptLines& lines, const EngineSettings& s, const EngineSettings& d) {
    // While the increment equals its default, changed cooling, bar colour and direction are not
    // written either.
    if (s.mHeatIncrement == d.mHeatIncrement)
        return;
    lines.add("HeatIncrement", s.mHeatIncrement);
    lines.addIf(s.mCoolingFactor != d.mCoolingFactor, "CoolingFactor", s.mCoolingFactor);
    if (s.mHeatBarType != d.mHeatBarType)
        lines.addLine(
            s.mHeatBarType == HBTGreen ? "ObjectTemplate.setHeatBarType G" : "ObjectTemplate.setHeatBarType B");
    lines.addIf(s.mInverseHeatBar != d.mInverseHeatBar, "InverseHeatBar", s.mInverseHeatBar);
}

}  // namespace

const SettingRows<EngineSettings>& engineSettingRows() {
    using S = EngineSettings;
    // The order of the rows is the order of the saved lines. Cooling factor and inverse bar are
    // marked notSaved because addHeatLines writes them at the place of heatIncrement; saving them
    // here too would write them twice. Torque and differential are written even at their defaults.
    static const SettingRows<S> rows{
        savedRow<&S::mEngineType>("engineType").writtenBy<addEngineTypeLine>(),
        savedRow<&S::mTorque>("torque").savedAs("setTorque").always(),
        savedRow<&S::mDifferential>("differential").savedAs("setDifferential").always(),
        savedRow<&S::mNumberOfGears>("numberOfGears").savedAs("setNumberOfGears"),
        savedRow<&S::mGearUp>("gearUp").savedAs("setGearUp"),
        savedRow<&S::mGearDown>("gearDown").savedAs("setGearDown"),
        savedRow<&S::mGearChangeTime>("gearChangeTime").savedAs("setGearChangeTime"),
        savedRow<&S::mNoPropellerEffectAtSpeed>("noPropellerEffectAtSpeed").savedAs("setNoPropellerEffectAtSpeed"),
        savedRow<&S::mHeatIncrement>("heatIncrement").writtenBy<addHeatLines>(),
        savedRow<&S::mCoolingFactor>("coolingFactor").notSaved(),
        savedRow<&S::mInverseHeatBar>("inverseHeatBar").notSaved(),
    };
    return rows;
}

// The torque curve peaks at 60 percent with 1.0, while the gear ratio falls from 3.5 at 20 percent
// to 0.94 at 100.
EngineTemplate::EngineTemplate() {
    for (const auto& [percent, value] :
        {std::pair{0, 0.7f}, {10, 0.8f}, {30, 0.9f}, {60, 1.0f}, {85, 0.85f}, {100, 0.7f}})
        mTorqueCurve.setPoint(percent, value);
    for (const auto& [percent, value] : {std::pair{20, 3.5f}, {40, 2.2f}, {60, 1.5f}, {80, 1.1f}, {100, 0.94f}})
        mGearRatioCurve.setPoint(percent, value);
}

// A kind out of range leaves the old one in place, unlike the gear count, which is clamped: 0
// gears become 1, and 9 become 5.
void EngineTemplate::setEngineType(int type) {
    if (type >= 0 && type <= 26)
        mEngineType = type;
}

void EngineTemplate::setNumberOfGears(int gears) { mNumberOfGears = std::clamp(gears, 1, 5); }

// When the base template's lines fail, none of the engine's are written.
bool EngineTemplate::makeScript(io::IStream* stream) {
    if (!RotationalBundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    engineSettingRows().write(lines, engineSettings());
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
