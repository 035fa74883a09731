/*
 * Turns a campaign's state and a player's totals into a script of console commands and stores it
 * as a plain settings file. Building the text and writing it are separate steps:
 * campaignFileText() touches no file, and writeCampaignFile() takes finished text. The profile
 * name is checked before a path is made from it. The shared path function gives the part below the
 * settings folder, which setup, when present, turns into the place to save at.
 */
#include "game/rules/CampaignFile.h"

#include "core/Debug.h"
#include "core/ScriptArg.h"
#include "game/api/ISetup.h"
#include "game/rules/SettingsFileWriter.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"

#include <sstream>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The counts are keyed by template id but written by template name. Without a template manager no
// line is written.
void writeCounts(std::ostream& out, const char* command, const GWPlayer::StatMap& counts) {
    for (const auto& [templateId, count] : counts) {
        world::IObjectTemplate* found =
            world::objectTemplateManager ? world::objectTemplateManager->getTemplate(templateId) : nullptr;
        if (found)
            out << command << ' ' << scriptArg(found->getName()) << ' ' << count << '\n';
    }
}

}  // namespace

std::string campaignFilePath(const std::string& profile, unsigned int campaign) {
    return "save/" + profile + "/" + std::to_string(campaign) + "/campaign.con";
}

std::string campaignFileText(const CampaignSave& save, const GWPlayer& player) {
    std::ostringstream out;
    // The mission number goes out one higher than the one passed in: 3 is written as 4. The three
    // places come from elements 0 to 2 of the player's places.
    out << "game.setCurrentLevel " << scriptArg(save.level) << " GPM_CQ tarvos\n"
        << "game.setCampaignScores " << save.campaignScores << '\n'
        << "game.setCampaignAiSkill " << save.aiSkill << '\n'
        << "game.setCampaignBotRatio " << save.botRatio << '\n'
        << "game.setCampaignNrOfLives " << save.nrOfLives << '\n'
        << "game.setCampaignDifficulty " << save.difficulty << '\n'
        << "game.setCampaignPercentageOfBots " << save.percentageOfBots << '\n'
        << "game.setCampaignPercentageOfCpu " << save.percentageOfCpu << '\n'
        << "game.setMissionNr " << save.missionNr + 1 << '\n'
        << "playerStats.setFirstPlace " << player.getPlaces()[0] << '\n'
        << "playerStats.setSecondPlace " << player.getPlaces()[1] << '\n'
        << "playerStats.setThirdPlace " << player.getPlaces()[2] << '\n';
    // Pairs each command with its counter, so a further total needs just one more pair here.
    const std::pair<const char*, GWPlayer::Counter> totals[] = {{"playerStats.setTotAttacks", GWPlayer::kAttacks},
        {"playerStats.setTotCaptures", GWPlayer::kCaptures}, {"playerStats.setTotDeaths", GWPlayer::kDeaths},
        {"playerStats.setTotDefences", GWPlayer::kDefences}, {"playerStats.setTotKills", GWPlayer::kKills},
        {"playerStats.setTotScore", GWPlayer::kScore}, {"playerStats.setTotTKs", GWPlayer::kTKs}};
    for (const auto& [command, counter] : totals)
        out << command << ' ' << player.getTotalCounter(counter) << '\n';
    writeCounts(out, "playerStats.setTotVehicleDestroyed", player.getTotVehicleDestroyed());
    writeCounts(out, "playerStats.setTotBulletsFired", player.getTotBulletsFired());
    writeCounts(out, "playerStats.setTotBulletsGivingDamage", player.getTotBulletsGivingDamage());
    return out.str();
}

bool writeCampaignFile(const std::string& profile, unsigned int campaign, const std::string& text) {
    // The profile becomes a folder name in the path, so a name that is not plain is refused before
    // the path is built.
    if (!isPlainPart(profile)) {
        debugError() << "Campaign not saved: the profile name '" << profile << "' is no plain name";
        return false;
    }
    const std::string path = campaignFilePath(profile, campaign);
    // Without setup the relative path is used as it stands.
    if (!writeSettingsFile(setup ? setup->getValidSaveSettingsDir(path) : path, text, SettingsSecrecy::Plain)) {
        debugError() << "Cannot open campaign file " << path;
        return false;
    }
    return true;
}

}  // namespace quor::gw
