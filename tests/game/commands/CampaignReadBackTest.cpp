// The campaign save file read back through the game's console: the player statistics it names come back to
// the statistics record, template names with a blank among them, and empty maps write no lines; the campaign's
// scores, difficulty and next mission come back to the campaign.
#include "tests/game/commands/GameCommandsFixture.h"

#include "game/app/CampaignFile.h"
#include "game/app/Campaigns.h"
#include "game/app/SetupMapList.h"
#include "game/rules/GWPlayer.h"
#include "world/template/ObjectTemplateManager.h"
#include "world/template/SimpleObjectTemplate.h"

#include <sstream>

namespace tarvos::test {
namespace {

// Two templates known by id.
struct IdTemplates : quor::tal2::world::ObjectTemplateManager {
    using ObjectTemplateManager::getTemplate;
    quor::tal2::world::IObjectTemplate* getTemplate(unsigned int id) override {
        auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second.get();
    }
    std::map<unsigned int, quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate>> byId;
};

using CampaignReadBack = GameCommands;

TEST_F(CampaignReadBack, TheStatisticsLinesRestoreTheRecord) {
    if (kServerBuild)
        GTEST_SKIP() << "the server program saves no campaign";
    quor::tal2::SmartPtr<IdTemplates> templates(new IdTemplates());
    for (auto [id, name] : {std::pair<unsigned int, const char*>{7, "my jeep"}, {8, "tank"}}) {
        templates->byId[id] = quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate>(
            new quor::tal2::world::SimpleObjectTemplate());
        templates->byId[id]->setName(name);
    }
    ScopedSlot<quor::tal2::world::IObjectTemplateManager*> templatesSlot{
        quor::tal2::world::objectTemplateManager, templates.get()};
    quor::tal2::SmartPtr<quor::gw::GWPlayer> player(new quor::gw::GWPlayer());
    player->mPlaces = {3, 2, 1};
    player->setTotalCounter(quor::gw::GWPlayer::kKills, 41);
    player->setTotalCounter(quor::gw::GWPlayer::kTKs, 2);
    player->setTotVehicleDestroyed(7, 4);
    player->setTotBulletsGivingDamage(8, 90);
    quor::gw::CampaignSave save;
    save.level = "Grey Harbour";
    save.campaignScores = 1250;
    save.difficulty = 2;
    save.missionNr = 4;
    const std::string text = quor::gw::campaignFileText(save, *player);
    EXPECT_EQ(text.find("setTotBulletsFired"), std::string::npos) << "no bullets fired, no line";
    EXPECT_EQ(text.substr(0, 49), "game.setCurrentLevel \"Grey Harbour\" GPM_CQ tarvos");

    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("playerStats.", 0) == 0 || line.rfind("game.setCampaignScores", 0) == 0 ||
            line.rfind("game.setCampaignDifficulty", 0) == 0 || line.rfind("game.setMissionNr", 0) == 0)
            EXPECT_EQ(run(line), "") << line;
    // The campaign's values come back; the file names the next mission.
    const quor::gw::Campaigns& campaign = setup().getMapListPart().campaigns();
    EXPECT_EQ(campaign.getCampaignScores(), 1250);
    EXPECT_FLOAT_EQ(campaign.getCampaignDifficulty(), 2.0f);
    EXPECT_EQ(campaign.getMissionNr(), 5u);
    const quor::gw::MenuPlayerStats& read = menu.stats;
    EXPECT_EQ((std::vector<int>{read.firstPlace, read.secondPlace, read.thirdPlace}), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(read.totKills, 41);
    EXPECT_EQ(read.totTKs, 2);
    using Counts = std::map<std::string, unsigned short>;
    EXPECT_EQ(read.totVehicleDestroyed, (Counts{{"my jeep", 4}}));
    EXPECT_EQ(read.totBulletsGivingDamage, (Counts{{"tank", 90}}));
    EXPECT_TRUE(read.totBulletsFired.empty());
}

}  // namespace
}  // namespace tarvos::test
