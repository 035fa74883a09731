// The campaign save file: its lines in order, the totals of templates that are gone left out, names that
// hold a blank quoted, and profiles that would leave the save folder refused.
#include "game/rules/CampaignFile.h"
#include "game/rules/GWPlayer.h"
#include "tests/game/app/StartsFixture.h"

namespace tarvos::test {
namespace {

// Turns a campaign's state and a player's totals into the text of a save file, compares it to the
// letter, then writes that same text to the fixture's folder and reads it back. Template ids come
// from the fixture, so the totals have to be set after the templates are made. A last write under
// a player name that climbs out of the folder must fail and leave one error.
class CampaignFile : public StartsFixture {
protected:
    CampaignFile() { useFiles(); }
};

TEST_F(CampaignFile, TheLinesInOrderWithoutTemplatesThatAreGone) {
    const std::vector<unsigned int> ids = useTemplates({"tank", "my jeep"});
    quor::tal2::SmartPtr<quor::gw::GWPlayer> player(new quor::gw::GWPlayer());
    player->setPlaces({1, 2, 3});
    const quor::gw::GWPlayer::Counter counters[] = {quor::gw::GWPlayer::kAttacks, quor::gw::GWPlayer::kCaptures,
        quor::gw::GWPlayer::kDeaths, quor::gw::GWPlayer::kDefences, quor::gw::GWPlayer::kKills,
        quor::gw::GWPlayer::kScore, quor::gw::GWPlayer::kTKs};
    // Seven different values, 10 to 16 in the order of the array, so two counters written under
    // each other's names would show.
    int value = 10;
    for (quor::gw::GWPlayer::Counter counter : counters)
        player->setTotalCounter(counter, value++);
    player->setTotVehicleDestroyed(ids[1], 4);
    // No template made above is meant by 999; its total of 5 has no line in the expected text, and
    // the text is still built.
    player->setTotVehicleDestroyed(999, 5);
    player->setTotBulletsFired(ids[0], 300);
    player->setTotBulletsGivingDamage(ids[0], 40);
    quor::gw::CampaignSave save;
    save.level = "Harbour";
    save.campaignScores = 12;
    save.aiSkill = 70;
    save.botRatio = 2;
    save.nrOfLives = 3;
    save.difficulty = 1;
    save.percentageOfBots = 60;
    save.percentageOfCpu = 30;
    // Goes out one higher: 4 here becomes game.setMissionNr 5 in the file.
    save.missionNr = 4;
    const std::string text = quor::gw::campaignFileText(save, *player);
    EXPECT_EQ(text, "game.setCurrentLevel Harbour GPM_CQ tarvos\ngame.setCampaignScores 12\n"
                    "game.setCampaignAiSkill 70\ngame.setCampaignBotRatio 2\ngame.setCampaignNrOfLives 3\n"
                    "game.setCampaignDifficulty 1\ngame.setCampaignPercentageOfBots 60\n"
                    "game.setCampaignPercentageOfCpu 30\ngame.setMissionNr 5\n"
                    "playerStats.setFirstPlace 1\nplayerStats.setSecondPlace 2\nplayerStats.setThirdPlace 3\n"
                    "playerStats.setTotAttacks 10\nplayerStats.setTotCaptures 11\nplayerStats.setTotDeaths 12\n"
                    "playerStats.setTotDefences 13\nplayerStats.setTotKills 14\nplayerStats.setTotScore 15\n"
                    "playerStats.setTotTKs 16\nplayerStats.setTotVehicleDestroyed \"my jeep\" 4\n"
                    "playerStats.setTotBulletsFired tank 300\nplayerStats.setTotBulletsGivingDamage tank 40\n");

    ASSERT_TRUE(quor::gw::writeCampaignFile("Ann", 2, text));
    EXPECT_EQ(mFolder.read("mods/TARVOS/save/Ann/2/campaign.con"), text) << "at the save path";
    // Clears the earlier records, so the single error counted below belongs to the refused write.
    records.clear();
    EXPECT_FALSE(quor::gw::writeCampaignFile("../Ann", 2, text));
    EXPECT_EQ(records.errors().size(), 1u);
}

}  // namespace
}  // namespace tarvos::test
