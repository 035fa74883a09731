/*
 * Saves a kit template as script lines and answers its names per team. The bundle writes its lines
 * first; the item and kit rows are then gathered in one list and written after them. The
 * constructor and the saving code take the item defaults from the same function, so the two must
 * keep sharing it for an unchanged kit to save no item settings.
 */
#include "world/game/kit/KitTemplate.h"

#include "world/game/kit/Kit.h"
#include "world/game/GameObjectConsoleTypes.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

// Writes one line per team in ascending team order; a team without an entry gets none.
void addTeamLines(ScriptLines& lines, const char* command, const std::map<int, std::string>& names) {
    for (const auto& [team, name] : names)
        lines.add(command, team, name);
}

// The icons and names in the form their commands read.
void addIconLines(ScriptLines& lines, const KitSettings& s, const KitSettings&) {
    for (const std::string& icon : s.weaponIcons)
        lines.add("addWeaponIcon", icon);
    addTeamLines(lines, "setKitIcon", s.kitIcons);
    addTeamLines(lines, "setKitName", s.kitNames);
    addTeamLines(lines, "setKitActiveName", s.kitActiveNames);
}

// Kits do not spin.
ItemSettings kitItemDefaults() {
    ItemSettings d;
    d.yawSpeed = 0.0f;
    return d;
}

}  // namespace

const SettingRows<KitSettings>& kitSettingRows() {
    using S = KitSettings;
    static const SettingRows<S> rows{
        row<&S::timeToLiveAfterDeath>("timeToLiveAftherDeath"),
        row<&S::type>("type"),
        row<&S::kitTeam>("kitTeam"),
        row<&S::healthBarIcon>("healthBarIcon"),
        row<&S::healthBarFullIcon>("healthBarFullIcon"),
        extraLines<S, addIconLines>(),
    };
    return rows;
}

KitTemplate::KitTemplate() { itemSettings() = kitItemDefaults(); }

std::string KitTemplate::nameOf(const std::map<int, std::string>& names, int team) {
    auto found = names.find(team);
    return found == names.end() ? std::string() : found->second;
}

// Calls the bundle's version and passes over the item's, because the item rows must be compared
// with the kit's own defaults here: a yawSpeed of 0 counts as unchanged.
bool KitTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    itemSettingRows().write(lines, itemSettings(), kitItemDefaults());
    kitSettingRows().write(lines, mKit);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
