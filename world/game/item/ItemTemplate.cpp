#include "world/game/item/ItemTemplate.h"

#include "world/game/item/Item.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

void ItemTemplate::addItemLines(ScriptLines& lines, float defaultYawSpeed) const {
    lines.addIf(mItemType != -1, "itemType", mItemType);
    lines.addIf(mYawSpeed != defaultYawSpeed, "yawSpeed", mYawSpeed);
    lines.addIf(mTeam != -1, "team", mTeam);
    lines.addIf(mTeamChange, "teamChange", mTeamChange);
}

bool ItemTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    addItemLines(lines, 1.0f);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
