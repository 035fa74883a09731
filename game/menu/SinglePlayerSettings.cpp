/*
 * Turns the menu values of a single-player page into the numbers a game starts with, and writes
 * both pages' settings as a script of "Game." commands. The functions keep no state and work only
 * on their arguments. Values outside the menu's range are accepted and fall to each switch's
 * default.
 */
#include "game/menu/SinglePlayerSettings.h"

#include "core/ScriptArg.h"

#include <sstream>

namespace quor::gw::menu {

SinglePlayerSettings skirmishDefaults() {
    SinglePlayerSettings s;
    // Menu value 2 stands for 5 lives, where the campaign's 1 stands for a single life.
    s.nrOfLives = 2;
    return s;
}

SinglePlayerSettings campaignDefaults() { return SinglePlayerSettings{}; }

int overallDifficulty(const SinglePlayerSettings& s) {
    // The sum becomes a float before the division, which keeps the fraction: the campaign defaults
    // give 5 / 3, then 41.67, cut to 41.
    const float mean = float(s.nrOfLives + s.aiSkill + s.botRatio) / 3.0f;
    return static_cast<int>(25.0f * mean);
}

ConvertedSettings convertSettings(const SinglePlayerSettings& s) {
    ConvertedSettings out;
    switch (s.aiSkill) {
    case 1: out.aiSkill = 0.25f; break;
    case 3: out.aiSkill = 0.75f; break;
    case 4: out.aiSkill = 1.0f; break;
    // Takes menu value 2 as well as anything out of range.
    default: out.aiSkill = 0.5f; break;
    }
    switch (s.botRatio) {
    case 2: out.first = 3, out.second = 4; break;
    case 3: out.first = 1, out.second = 2; break;
    case 4: out.first = 1, out.second = 3; break;
    // Menu value 1 lands here, giving equal shares.
    default: out.first = 1, out.second = 1; break;
    }
    // Unlike getNumberOfLives, an unknown value becomes 5 here instead of passing through.
    switch (s.nrOfLives) {
    case 1: out.lives = 1; break;
    case 3: out.lives = 10; break;
    case 4: out.lives = 20; break;
    default: out.lives = 5; break;
    }
    return out;
}

int getNumberOfLives(int menuValue) {
    switch (menuValue) {
    case 1: return 1;
    case 2: return 5;
    case 3: return 10;
    case 4: return 20;
    default: return menuValue;
    }
}

std::string singlePlayerSettingsText(
    const SinglePlayerSettings& skirmish, int team, const std::string* savedMap, const SinglePlayerSettings& campaign) {
    std::ostringstream out;
    out << "rem *** SinglePlayerSettings ***\n\n"
        << "Game.setSkirmishAiSkill " << skirmish.aiSkill << '\n'
        << "Game.setSkirmishBotRatio " << skirmish.botRatio << '\n'
        << "Game.setSkirmishNrOfLives " << skirmish.nrOfLives << '\n'
        << "Game.setSkirmishTeam " << team << '\n';
    // A level folder's name may hold blanks: it goes as one argument.
    if (savedMap)
        out << "Game.setSavedSkirmishMap " << tal2::scriptArg(*savedMap) << '\n';
    // Ticket ratio, overall difficulty and the custom flag are not written for either page.
    out << "Game.setSkirmishDifficulty " << skirmish.difficultyLevel << "\n\n"
        << "Game.setCampaignAiSkill " << campaign.aiSkill << '\n'
        << "Game.setCampaignBotRatio " << campaign.botRatio << '\n'
        << "Game.setCampaignNrOfLives " << campaign.nrOfLives << '\n'
        << "Game.setCampaignDifficulty " << campaign.difficultyLevel << '\n';
    return out.str();
}

// The profile name goes in unchanged, as one folder of the path.
std::string singlePlayerSettingsPath(const std::string& profile) {
    return "Settings/Profiles/" + profile + "/SinglePlayerSettings.con";
}

}  // namespace quor::gw::menu
