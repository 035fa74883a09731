// The campaign save file read back through the game's console: the host's game server saves the campaign at
// the save path, the state is cleared and the console runs the file as a script. The player statistics come
// back to the statistics record (template names with a blank among them), empty maps write no lines, and the
// campaign's scores, difficulty, next mission and level come back; a level name the map list refuses is
// reported, and a file that cannot be made leaves only the player statistics.
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/game/commands/GameCommandsFixture.h"
#include "tests/support/DebugCapture.h"

#include "game/rules/CampaignFile.h"
#include "game/app/Campaigns.h"
#include "game/app/SetupMapList.h"
#include "game/net/server/GameServer.h"
#include "game/rules/GWPlayer.h"
#include "world/template/ObjectTemplateManager.h"
#include "world/template/SimpleObjectTemplate.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace tarvos::test {
namespace {

using quor::gw::GWPlayer;
using Counts = std::map<std::string, unsigned short>;

// Two templates known by id.
struct IdTemplates : quor::tal2::world::ObjectTemplateManager {
    using ObjectTemplateManager::getTemplate;
    quor::tal2::world::IObjectTemplate* getTemplate(unsigned int id) override {
        auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second.get();
    }
    std::map<unsigned int, quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate>> byId;
};

// The host of a campaign on the started application: its game server in campaign 1, mission 4, its local
// player with career statistics, and the single-player page's campaign settings.
class CampaignReadBack : public GameCommands {
protected:
    CampaignReadBack() {
        start(std::string());
        for (auto [id, name] : {std::pair<unsigned int, const char*>{7, "my jeep"}, {8, "tank"}}) {
            templates->byId[id] = quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate>(
                new quor::tal2::world::SimpleObjectTemplate());
            templates->byId[id]->setName(name);
        }
        // Over the started modules' own services, which they release again when the engine closes.
        templatesSlot.emplace(quor::tal2::world::objectTemplateManager, templates.get());
        playersSlot.emplace(quor::tal2::world::playerManager, &players);
        pagesSlot.emplace(quor::gw::menuPages, &pages);
        player->setName("Pat");
        players.addPlayer(player);
        players.setLocalHumanPlayer(player.get());
        player->setPlaces({3, 2, 1});
        int value = 40;
        for (GWPlayer::Counter counter : {GWPlayer::kAttacks, GWPlayer::kCaptures, GWPlayer::kDeaths,
                 GWPlayer::kDefences, GWPlayer::kKills, GWPlayer::kScore, GWPlayer::kTKs})
            player->setTotalCounter(counter, value++);
        player->setRoundCounter(GWPlayer::kKills, 9);
        player->setTotVehicleDestroyed(7, 4);
        player->setTotBulletsGivingDamage(8, 90);
        server->setCampaignNr(1);
        server->setCampaignScores(1250);
        server->setMissionNr(4);
        pages.campaignDifficulty = 2;
        pages.campaignAiSkill = 70;
    }
    ~CampaignReadBack() override { players.removePlayer(player); }

    quor::gw::Campaigns& campaign() { return setup().getMapListPart().campaigns(); }
    std::string savePath(const std::string& name) { return setup().getValidSaveSettingsDir("save/Ann/1/" + name); }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The script lines the console refused since the last call, from its "Error <file> (<line>): <text>" lines.
    std::vector<std::string> refusedLines() {
        std::vector<std::string> lines;
        for (const std::string& text : outputs())
            if (const std::size_t at = text.find("): "); text.rfind("Error ", 0) == 0 && at != std::string::npos)
                lines.push_back(text.substr(at + 3));
        return lines;
    }
    // The campaign and the statistics record as a new program start finds them.
    void clearState() {
        campaign().setCampaignScores(0);
        campaign().setCampaignDifficulty(0.0f);
        campaign().setMissionNr(0);
        menu.stats = quor::gw::MenuPlayerStats();
        ASSERT_TRUE(setup().getMapListPart().setCurrentLevel("Bocage", "GPM_CQ", "tarvos"));
    }

    quor::tal2::SmartPtr<IdTemplates> templates{new IdTemplates()};
    std::optional<ScopedSlot<quor::tal2::world::IObjectTemplateManager*>> templatesSlot;
    FakePlayerManager players;
    std::optional<ScopedSlot<quor::tal2::world::IPlayerManager*>> playersSlot;
    FakeMenuPages pages{log};
    std::optional<ScopedSlot<quor::gw::IMenuPages*>> pagesSlot;
    quor::tal2::SmartPtr<GWPlayer> player{new GWPlayer()};
    quor::tal2::SmartPtr<quor::gw::GameServer> server{new quor::gw::GameServer()};
    DebugCapture records;
};

TEST_F(CampaignReadBack, RunningTheSavedFileRestoresTheCampaignAndTheStatistics) {
    if (kServerBuild)
        GTEST_SKIP() << "the server program saves no campaign";
    struct Case {
        const char* next;
        const char* levelLine;
        const char* levelAfter;  // the map list refuses a name with a blank and keeps its level
    };
    // After the last mission the file names no level, which leaves none current: the campaign is finished.
    for (const Case& c : {Case{"Coast", "game.setCurrentLevel Coast GPM_CQ tarvos", "Coast"},
             Case{"Grey Harbour", "game.setCurrentLevel \"Grey Harbour\" GPM_CQ tarvos", "Bocage"},
             Case{"", "game.setCurrentLevel \"\" GPM_CQ tarvos", ""}}) {
        mapList.next = {c.next, quor::gw::GPM_CQ, "tarvos"};
        ASSERT_TRUE(server->saveCampaign("Ann")) << c.next;
        const std::string text = read(savePath("campaign.con"));
        EXPECT_EQ(text.substr(0, text.find('\n')), c.levelLine);
        EXPECT_NE(text.find("\ngame.setCampaignAiSkill 70\n"), std::string::npos) << c.next;
        EXPECT_EQ(text.find("setTotBulletsFired"), std::string::npos) << "no bullets fired, no line";
        EXPECT_TRUE(std::filesystem::exists(savePath("Bocage.con"))) << "the player statistics are saved too";

        clearState();
        records.clear();
        std::string result;
        ASSERT_TRUE(out.run(setup().getValidLoadSettingsDir(quor::gw::campaignFilePath("Ann", 1)), "", "", "", "", "",
            "", "", "", result))
            << c.next;
        EXPECT_EQ(setup().getMapListPart().getCurrentLevel(), c.levelAfter);
        EXPECT_EQ(refusedLines(), (std::vector<std::string>{"game.setCampaignAiSkill 70", "game.setCampaignBotRatio 0",
                                      "game.setCampaignNrOfLives 0", "game.setCampaignPercentageOfBots 60",
                                      "game.setCampaignPercentageOfCpu 30"}))
            << "the settings the file holds without a command of their own; every other line runs";
        if (std::string(c.levelAfter) == c.next) {
            EXPECT_TRUE(records.errors().empty()) << c.next;
        } else {
            ASSERT_EQ(records.errors().size(), 1u) << c.next;
            EXPECT_NE(records.errors()[0].find("refused the level name 'Grey Harbour'"), std::string::npos);
        }
        EXPECT_EQ(campaign().getCampaignScores(), 1250) << c.next;
        EXPECT_FLOAT_EQ(campaign().getCampaignDifficulty(), 2.0f) << c.next;
        EXPECT_EQ(campaign().getMissionNr(), 5u) << "the file names the next mission";
        const quor::gw::MenuPlayerStats& s = menu.stats;
        EXPECT_EQ((std::vector<int>{s.firstPlace, s.secondPlace, s.thirdPlace}), (std::vector<int>{3, 2, 1}));
        EXPECT_EQ((std::vector<int>{s.totAttacks, s.totCaptures, s.totDeaths, s.totDefences, s.totKills, s.totScore,
                      s.totTKs}),
            (std::vector<int>{40, 41, 42, 43, 44, 45, 46}))
            << c.next;
        EXPECT_EQ(s.totVehicleDestroyed, (Counts{{"my jeep", 4}})) << c.next;
        EXPECT_EQ(s.totBulletsGivingDamage, (Counts{{"tank", 90}})) << c.next;
        EXPECT_TRUE(s.totBulletsFired.empty()) << c.next;
    }
}

TEST_F(CampaignReadBack, AFileThatCannotBeMadeIsReportedAndOnlyTheStatisticsAreSaved) {
    if (kServerBuild)
        GTEST_SKIP() << "the server program saves no campaign";
    // A folder in the file's place: nobody, root neither, opens it for writing.
    std::filesystem::create_directories(savePath("campaign.con"));
    records.clear();
    EXPECT_FALSE(server->saveCampaign("Ann"));
    ASSERT_EQ(records.errors().size(), 1u);
    EXPECT_EQ(records.errors()[0], "Cannot open campaign file save/Ann/1/campaign.con");
    EXPECT_NE(read(savePath("Bocage.con")).find("playerStats.setKills 9\n"), std::string::npos);
}

}  // namespace
}  // namespace tarvos::test
