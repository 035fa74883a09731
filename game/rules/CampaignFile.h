#pragma once
// The campaign save file "save/<profile>/<campaign>/campaign.con", which the game server writes at the save
// path when a campaign mission is done and the campaign page runs from the load path before it continues
// the campaign: the level to play next, the campaign's scores and settings, the mission to play and the
// local player's totals, one console line each, every number in decimal. Template names are written as
// script arguments (quoted when they hold a blank); counts of templates that no longer exist are left out.
#include <string>

namespace quor::gw {

class GWPlayer;

struct CampaignSave {
    // The map list's next level, without wrap.
    std::string level;
    int campaignScores = 0;
    // The single-player page's campaign settings.
    int aiSkill = 0;
    int botRatio = 0;
    int nrOfLives = 0;
    int difficulty = 0;
    // The general options' percentages.
    int percentageOfBots = 0;
    int percentageOfCpu = 0;
    // The mission just played; the file names the next one.
    unsigned int missionNr = 0;
};

std::string campaignFileText(const CampaignSave& save, const GWPlayer& player);
// Writes the text at the save path of the profile's campaign file; false (reported) for a profile that is
// no plain name and when the file cannot be made.
bool writeCampaignFile(const std::string& profile, unsigned int campaign, const std::string& text);
// The campaign file's path below the settings folder: "save/<profile>/<campaign>/campaign.con".
std::string campaignFilePath(const std::string& profile, unsigned int campaign);

}  // namespace quor::gw
