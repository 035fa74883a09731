#include "world/game/firearms/HandFireArmsTemplate.h"

#include "world/game/firearms/HandFireArms.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

namespace {

constexpr float kHandDelayToUse = 0.5f;

}  // namespace

HandFireArmsTemplate::HandFireArmsTemplate() {
    updateFlags(TFCreateNotInGrid, 0);
    setDelayToUse(kHandDelayToUse);
}

HandFireArmsTemplate::~HandFireArmsTemplate() = default;

bool HandFireArmsTemplate::makeScript(io::IStream* stream) {
    if (!FireArmsTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.addIf(mItemType != -1, "itemType", mItemType);
    lines.addIf(mItemIndex != -1, "itemIndex", mItemIndex);
    lines.add("setTurnDev", mTurnDev.maximum, mTurnDev.growth, mTurnDev.growth2, mTurnDev.recovery);
    lines.add("setSpeedDev", mSpeedDev.maximum, mSpeedDev.growth, mSpeedDev.growth2, mSpeedDev.recovery);
    lines.add("setMiscDev", mMiscDev.maximum, mMiscDev.growth, mMiscDev.recovery);
    lines.add("setDevMod", mDevMod.standing, mDevMod.crouching, mDevMod.lying);
    lines.addIf(mCantSelectWhenNoAmmo, "cantSelectWhenNoAmmo", 1);
    // The firearm writes a delay only when it differs from its own default of none.
    lines.addIf(getDelayToUse() == 0.0f, "delayToUse", 0);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
