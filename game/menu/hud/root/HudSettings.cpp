/*
 * Picks the vertical text offset for a language and refills the player statistics by running a
 * profile's saved script through the main console. A load blanks the level's part of the record,
 * checks the names, builds and confines the path, then runs the script and answers what the
 * console answers. Without a console it answers false.
 */
#include "game/menu/hud/root/HudSettings.h"

#include "core/Debug.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Console.h"
#include "io/api/GamePath.h"

namespace quor::gw {

float HudSettings::yTextOffset(const std::string& language) const {
    if (language == "Chinese")
        return mChineseYTextOffset;
    if (language == "Japanese")
        return mJapaneseYTextOffset;
    if (language == "Korean")
        return mKoreanYTextOffset;
    return 0.0f;
}

bool HudSettings::loadPlayerStats(const std::string& profile, int campaign, const std::string& level) {
    // The reset comes before the name check, so a refused load leaves a blank level record and not
    // the previous level's.
    mStats.deaths = mStats.kills = mStats.captures = mStats.defences = mStats.attacks = mStats.TKs = 0;
    mStats.score = 0;
    mStats.victoryType = mStats.winner = -1;
    // Counts are added with emplace (RootMenu::keep), so a name left in a map would hold on to the
    // old level's number.
    mStats.vehicleDestroyed.clear();
    mStats.bulletsFired.clear();
    mStats.bulletsGivingDamage.clear();
    if (!isPlainPart(profile) || !isPlainPart(level)) {
        tal2::debugError() << "Player statistics not loaded: bad profile or level name '" << profile << "', '" << level
                           << "'";
        return false;
    }
    std::string path = "save/" + profile + "/" + std::to_string(campaign) + "/" + level + ".con";
    if (mHost)
        path = mHost->getValidLoadSettingsDir(path);
    // Confined after the host has chosen the folder, so the check covers the path that is run.
    const std::optional<tal2::io::GamePath> confined = tal2::io::GamePath::confine(path);
    if (!confined || !tal2::io::mainConsole)
        return false;
    std::string result;
    const std::string none;
    return tal2::io::mainConsole->run(confined->str(), none, none, none, none, none, none, none, none, result);
}

}  // namespace quor::gw
