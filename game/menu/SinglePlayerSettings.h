#pragma once
// One single-player page's game settings as the menus show them (menu values 1 to 4), the numbers a game
// starts with, and the per-profile settings file "SinglePlayerSettings.con" that keeps both pages' settings
// (the demo's default profile gets the file a new profile's pages save).
#include <string>

namespace quor::gw::menu {

struct SinglePlayerSettings {
    int aiSkill = 2;
    int botRatio = 2;
    int ticketRatio = 2;
    int nrOfLives = 1;
    int overallDifficulty = 0;
    int difficultyLevel = 1;
    bool custom = false;
    // 0 hidden, 1 the page asks whether to leave the running game, 2 the player confirmed.
    int disconnectConfirm = 0;
};

// A new profile's: the skirmish's lives 2, the campaign's 1.
SinglePlayerSettings skirmishDefaults();
SinglePlayerSettings campaignDefaults();
// The side a new profile plays: the Allies.
inline constexpr int kDefaultSinglePlayerTeam = 2;

// 25 x the mean of lives, AI skill and bot ratio, in single precision, truncated.
int overallDifficulty(const SinglePlayerSettings& settings);

// The start values: the bot shares of the player's side and of the other, the lives and the bots' skill.
struct ConvertedSettings {
    int first = 1;
    int second = 1;
    int lives = 5;
    float aiSkill = 0.5f;
};
ConvertedSettings convertSettings(const SinglePlayerSettings& settings);

// The lives of a menu value; other values unchanged.
int getNumberOfLives(int menuValue);

// The settings file's text; savedMap is written only when given (a level is current).
std::string singlePlayerSettingsText(
    const SinglePlayerSettings& skirmish, int team, const std::string* savedMap, const SinglePlayerSettings& campaign);

// "Settings/Profiles/<profile>/SinglePlayerSettings.con".
std::string singlePlayerSettingsPath(const std::string& profile);

}  // namespace quor::gw::menu
