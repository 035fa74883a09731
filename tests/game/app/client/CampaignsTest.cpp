// Campaigns: a new one deletes the profile's save of that campaign before its first mission starts; a
// continued one hands the save file's values and the stored player statistics to the new game.
#include "tests/game/app/StartsFixture.h"

#include <filesystem>

namespace tarvos::test {
namespace {

class Campaigns : public StartsFixture {
protected:
    Campaigns() { useFiles(); }
};

TEST_F(Campaigns, ANewCampaignDeletesItsSaveFirstAndStartsAtMissionOne) {
    mFolder.write("mods/TARVOS/save/Ann/2/campaign.con", "game.setMissionNr 4\n");
    mFolder.write("mods/TARVOS/save/Ann/1/campaign.con", "game.setMissionNr 3\n");
    // Starts as true so that the check below fails if the game's init is never reached. The hook
    // looks at the disk at that very moment, so a deletion after the start would be noticed.
    bool savedAtStart = true;
    serverGame->onInit = [&] { savedAtStart = std::filesystem::exists("mods/TARVOS/save/Ann/2/campaign.con"); };
    part().campaigns().newCampaign(2, 2, "Ann", 1, 3, 2, 0.4f);
    EXPECT_FALSE(savedAtStart) << "deleted before the game starts";
    EXPECT_TRUE(std::filesystem::exists("mods/TARVOS/save/Ann/1/campaign.con")) << "another campaign's stays";
    // The player is made before the campaign's values are handed over, and the mission is 1, not
    // the 4 of the deleted save.
    EXPECT_EQ(logOf({"server.startServer", "server.setCampaign", "server.setMission", "game.createPlayer"}),
        (CallLog{"server.startServer  14567  2", "game.createPlayer Pat 2 view", "server.setCampaignNr 2",
            "server.setCampaignScores 2", "server.setMissionNr 1"}));

    // A profile that would climb out of the save folder deletes nothing; the campaign still starts.
    mFolder.write("mods/TARVOS/x/2/campaign.con", "");
    content.worldLoaded = false;
    records.clear();
    // Below the save folder this profile leads to mods/TARVOS/save/../x/2, which is the folder of
    // the file just written. That file would be lost if the name were followed.
    part().campaigns().newCampaign(2, 2, "../x", 1, 3, 2, 0.4f);
    EXPECT_TRUE(std::filesystem::exists("mods/TARVOS/x/2/campaign.con"));
    EXPECT_EQ(records.errors().size(), 1u);
}

TEST_F(Campaigns, AContinuedCampaignGetsTheSavedValuesAndStatistics) {
    // The fired bullets are stored by template name but counted by template id, so the template
    // has to exist before the campaign continues.
    const unsigned int tank = useTemplates({"tank"}).front();
    frontEnd.createRootMenu();
    quor::gw::MenuPlayerStats& stats = frontEnd.menu.playerStats;
    stats.firstPlace = 1;
    stats.secondPlace = 2;
    stats.thirdPlace = 3;
    stats.totAttacks = 4;
    stats.totKills = 5;
    stats.totTKs = 6;
    stats.totBulletsFired = {{"tank", 9}, {"gone", 8}};
    // Set directly here, these values reach the game unchanged, where a new campaign would start
    // at mission 1.
    part().campaigns().setCampaignScores(40);
    part().campaigns().setMissionNr(3);
    part().campaigns().continueCampaign(1, 1, 1, 2, 0.5f);
    EXPECT_EQ(logOf({"server.setCampaign", "server.setMission", "game.createPlayer"}),
        (CallLog{"game.createPlayer Pat 1 view", "server.setCampaignNr 1", "server.setCampaignScores 40",
            "server.setMissionNr 3"}))
        << "the campaign number is the side played";
    // Stops the test before front() is called on an empty list, which would be undefined.
    ASSERT_FALSE(serverGame->made.empty());
    const quor::gw::GWPlayer& player = *serverGame->made.front();
    EXPECT_EQ(player.getPlaces(), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(player.getTotalCounter(quor::gw::GWPlayer::kAttacks), 4);
    EXPECT_EQ(player.getTotalCounter(quor::gw::GWPlayer::kKills), 5);
    EXPECT_EQ(player.getTotalCounter(quor::gw::GWPlayer::kTKs), 6);
    EXPECT_EQ(player.getTotBulletsFired(), (quor::gw::GWPlayer::StatMap{{tank, 9}})) << "missing templates skipped";
}

}  // namespace
}  // namespace tarvos::test
