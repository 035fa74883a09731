#include "world/game/kit/KitTemplate.h"

#include "world/game/kit/Kit.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

namespace {

void addTeamLines(ScriptLines& lines, const char* command, const std::map<int, std::string>& names) {
    for (const auto& [team, name] : names)
        lines.add(command, team, name);
}

}  // namespace

std::string KitTemplate::nameOf(const std::map<int, std::string>& names, int team) {
    auto found = names.find(team);
    return found == names.end() ? std::string() : found->second;
}

bool KitTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    addItemLines(lines, 0.0f);
    lines.addIf(mTimeToLiveAfterDeath != 30.0f, "timeToLiveAftherDeath", mTimeToLiveAfterDeath);
    lines.addIf(mType != gw::KTNoKit, "type", mType);
    lines.addIf(mKitTeam != 0, "kitTeam", mKitTeam);
    lines.addIf(!mHealthBarIcon.empty(), "healthBarIcon", mHealthBarIcon);
    lines.addIf(!mHealthBarFullIcon.empty(), "healthBarFullIcon", mHealthBarFullIcon);
    for (const std::string& icon : mWeaponIcons)
        lines.add("addWeaponIcon", icon);
    addTeamLines(lines, "setKitIcon", mKitIcons);
    addTeamLines(lines, "setKitName", mKitNames);
    addTeamLines(lines, "setKitActiveName", mKitActiveNames);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
