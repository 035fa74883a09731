/*
 * Saves the item settings that the row table names, after the bundle's own lines.
 */
#include "world/game/item/ItemTemplate.h"

#include "world/game/item/Item.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

const SettingRows<ItemSettings>& itemSettingRows() {
    using S = ItemSettings;
    // The slot index has no row: it is not saved, so each kind of item must set it itself.
    static const SettingRows<S> rows{
        row<&S::itemType>("itemType"),
        row<&S::yawSpeed>("yawSpeed"),
        row<&S::team>("team"),
        row<&S::teamChange>("teamChange"),
    };
    return rows;
}

bool ItemTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    itemSettingRows().write(lines, mItem);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
