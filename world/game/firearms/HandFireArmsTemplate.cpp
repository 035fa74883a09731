#include "world/game/firearms/HandFireArmsTemplate.h"

#include "world/game/firearms/HandFireArms.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

// A hand-held weapon takes half a second to bring up.
constexpr float kHandDelayToUse = 0.5f;

// Written whatever they hold, in the form their commands read.
void addDeviationLines(ScriptLines& lines, const HandFireArmsSettings& s, const HandFireArmsSettings&) {
    lines.add("setTurnDev", s.turnDev.maximum, s.turnDev.growth, s.turnDev.growth2, s.turnDev.recovery);
    lines.add("setSpeedDev", s.speedDev.maximum, s.speedDev.growth, s.speedDev.growth2, s.speedDev.recovery);
    lines.add("setMiscDev", s.miscDev.maximum, s.miscDev.growth, s.miscDev.recovery);
    lines.add("setDevMod", s.devMod.standing, s.devMod.crouching, s.devMod.lying);
}

}  // namespace

const SettingRows<HandFireArmsSettings>& handFireArmsSettingRows() {
    using S = HandFireArmsSettings;
    static const SettingRows<S> rows{
        row<&S::itemType>("itemType"),
        row<&S::itemIndex>("itemIndex"),
        extraLines<S, addDeviationLines>(),
        row<&S::cantSelectWhenNoAmmo>("cantSelectWhenNoAmmo"),
    };
    return rows;
}

HandFireArmsTemplate::HandFireArmsTemplate() {
    updateFlags(TFCreateNotInGrid, 0);
    fireArmsSettings().delayToUse = kHandDelayToUse;
}

HandFireArmsTemplate::~HandFireArmsTemplate() = default;

bool HandFireArmsTemplate::makeScript(io::IStream* stream) {
    if (!FireArmsTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    handFireArmsSettingRows().write(lines, mHand);
    // The firearm writes a delay only when it differs from its own default, which is not a hand-held one's.
    const FireArmsSettings firearm;
    lines.addIf(fireArmsSettings().delayToUse == firearm.delayToUse, "delayToUse", firearm.delayToUse);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
