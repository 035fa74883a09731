#pragma once
// A single-player campaign on top of the single-player start: a new campaign deletes the profile's save of
// that campaign first; a continued one hands the values its save file set (scores, mission number, the
// player statistics stored in the menu) to the new game. A campaign is played from one side: its number is
// also the team. Only the game application starts campaigns; the values are kept by both programs.
#include <string>

namespace quor::gw {

class GameStarts;
class SetupPartsInUse;

class Campaigns {
public:
    // The settings folders in use hold the campaigns' saves.
    Campaigns(const SetupPartsInUse& parts, GameStarts& starts) : mParts(parts), mStarts(starts) {}

    void newCampaign(unsigned int team, unsigned int campaignNumber, const std::string& profile, int team1Ratio,
        int team2Ratio, int ticketsLostPerDeath, float botSkill);
    // After the campaign's save file ran.
    void continueCampaign(unsigned int campaignNumber, int team1Ratio, int team2Ratio, int ticketsLostPerDeath,
        float botSkill);

    // The save file's values (game.setCampaignScores ...); the difficulty is only kept.
    void setCampaignScores(int scores) { mScores = scores; }
    int getCampaignScores() const { return mScores; }
    void setCampaignDifficulty(float difficulty) { mDifficulty = difficulty; }
    float getCampaignDifficulty() const { return mDifficulty; }
    void setMissionNr(unsigned int mission) { mMission = mission; }
    unsigned int getMissionNr() const { return mMission; }

private:
    // The menu's stored statistics into the local human player.
    void restorePlayerStats();

    const SetupPartsInUse& mParts;
    GameStarts& mStarts;
    int mScores = 0;
    float mDifficulty = 0.0f;
    unsigned int mMission = 0;
};

}  // namespace quor::gw
