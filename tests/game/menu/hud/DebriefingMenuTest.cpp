// The page of an ended game: the heading and text of the result for the local side, the single-player shooting
// and destruction figures, the campaign's verdict at its end, the end music once per game, the automatic and
// keyed switch to the score board in multiplayer games, and the rows of the best players with their places,
// team icons and medals.
#include "game/menu/hud/DebriefingMenu.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "menu/Function.h"
#include "tests/game/menu/hud/RoundPages.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

#include <algorithm>

namespace quor::vyne::test {
namespace {

using gw::GWPlayer;
using tarvos::test::CallLog;

class Debriefing : public RoundPageTest {
protected:
    // The checks here are EXPECTs because a gtest ASSERT returns from its function and can't be
    // used in a constructor.
    Debriefing() {
        EXPECT_TRUE(publish(page));
        // Each setter gets a text of its own, so the text shown on the page tells exactly which of
        // the level's twelve texts was picked.
        const std::pair<void (gw::menu::LevelManager::*)(std::string), const char*> texts[] = {
            {&gw::menu::LevelManager::setAlliedDebriefingMajorVictory, "ALLIED_MAJOR_WIN"},
            {&gw::menu::LevelManager::setAlliedDebriefingMinorVictory, "ALLIED_MINOR_WIN"},
            {&gw::menu::LevelManager::setAlliedDebriefingMajorDefeat, "ALLIED_MAJOR_LOSS"},
            {&gw::menu::LevelManager::setAlliedDebriefingMinorDefeat, "ALLIED_MINOR_LOSS"},
            {&gw::menu::LevelManager::setAxisDebriefingMajorVictory, "AXIS_MAJOR_WIN"},
            {&gw::menu::LevelManager::setAxisDebriefingMinorVictory, "AXIS_MINOR_WIN"},
            {&gw::menu::LevelManager::setAxisDebriefingMajorDefeat, "AXIS_MAJOR_LOSS"},
            {&gw::menu::LevelManager::setAxisDebriefingMinorDefeat, "AXIS_MINOR_LOSS"},
            {&gw::menu::LevelManager::setObjectiveAlliedVictory, "OBJ_ALLIED_WIN"},
            {&gw::menu::LevelManager::setObjectiveAlliedDefeat, "OBJ_ALLIED_LOSS"},
            {&gw::menu::LevelManager::setObjectiveAxisVictory, "OBJ_AXIS_WIN"},
            {&gw::menu::LevelManager::setObjectiveAxisDefeat, "OBJ_AXIS_LOSS"},
        };
        for (const auto& [set, text] : texts)
            (levels.*set)(text);
        local = player("Pat", 2, 10);
        tal2::world::playerManager->setLocalHumanPlayer(local);
        // The defaults are a result of type 2 and a level to follow. The named next level is what
        // keeps a campaign mission from counting as the last; the verdict test clears it.
        scores.victoryType = 2;
        setup.nextLevel.mapName = "next_level";
    }
    // Gives the player a team and a score, the two values the result and the places depend on.
    // Passes on null if the world makes no player.
    GWPlayer* player(const std::string& name, int team, int score) {
        GWPlayer* made = world.player(name, nullptr);
        if (made) {
            made->setTeam(team);
            made->setRoundCounter(GWPlayer::kScore, score);
        }
        return made;
    }
    GwListBoxData* list(const char* name) {
        return classCast<GwListBoxData>(system.findNamedObject((std::string("Debriefing/") + name).c_str()));
    }
    // A list's rows, each its cells joined by "|", pictures by their names.
    std::vector<std::string> rows(const char* name, int columns) {
        // An unknown list is reported as a failure and gives no rows; the loop tests the pointer
        // again because EXPECT does not stop the function.
        std::vector<std::string> all;
        GwListBoxData* data = list(name);
        EXPECT_NE(data, nullptr) << name;
        for (int r = 0; data && r < data->getNumberOfRows(); ++r) {
            std::string row;
            for (int c = 0; c < columns; ++c) {
                if (c)
                    row += "|";
                // A picture without a name becomes an empty cell, since building a std::string
                // from null is undefined.
                row += data->isPicture(c, r) ? std::string(system.pictureName(data->getPicture(c, r)) ?: "")
                                             : gw::menu::wideStringToString(data->getWCellData(c, r));
            }
            all.push_back(row);
        }
        return all;
    }
    int templateId(const std::string& kind, const std::string& name) {
        world.makeTemplate(kind, name, {});
        return world.templateId(name);
    }
    // Makes the template first and then looks it up to set its type and category. Both are needed
    // because the statistics sort by type and by category.
    int vehicle(const std::string& name, tal2::world::VehicleType type,
        tal2::world::VehicleCategory category = tal2::world::VCLand) {
        const int id = templateId("PlayerControlObject", name);
        auto* t = dynamic_cast<tal2::world::PlayerControlObjectTemplate*>(
            tal2::world::objectTemplateManager->getTemplate(name));
        if (t) {
            t->mVehicleType = type;
            t->mVehicleCategory = category;
        }
        return id;
    }
    std::string heading() { return text("Debriefing/DebriefingHeading"); }
    std::string shownText() { return text("Debriefing/DebriefingText"); }
    int musicPlayed() {
        // rfind with position 0 can match only at the start of the line, so this counts the lines
        // that begin with the call's name, whatever the music number.
        return static_cast<int>(std::count_if(log.begin(), log.end(),
            [](const std::string& line) { return line.rfind("menu.playMusic", 0) == 0; }));
    }

    gw::menu::DebriefingMenu page{reach, hud};
    GWPlayer* local = nullptr;
};

// The winner against the local team decides between victory and defeat, and the victory type
// decides the grade. In the first modes 3 is total, 2 major, 1 minor and 0 a draw, while the
// level's major text is used for type 3 only. Objective mode has plain headings and its own texts.
// A draw still shows the losing text when the team isn't the winner, and a music of 0 means none
// is played.
TEST_F(Debriefing, TheResultGivesHeadingTextAndMusic) {
    struct Case {
        int mode, victoryType, team, winner;
        const char *heading, *text;
        int music;
    } cases[] = {
        {gw::GPM_CQ, 2, 2, 2, "DEBRIEFING_MAJOR_VICTORY", "ALLIED_MINOR_WIN", 3},
        {gw::GPM_CQ, 3, 2, 2, "DEBRIEFING_TOTAL_VICTORY", "ALLIED_MAJOR_WIN", 3},
        {gw::GPM_CQ, 1, 2, 2, "DEBRIEFING_MINOR_VICTORY", "ALLIED_MINOR_WIN", 3},
        {gw::GPM_TDM, 3, 1, 2, "DEBRIEFING_TOTAL_DEFEAT", "AXIS_MAJOR_LOSS", 5},
        {gw::GPM_CQ, 2, 1, 2, "DEBRIEFING_MAJOR_DEFEAT", "AXIS_MINOR_LOSS", 5},
        {gw::GPM_CQ, 0, 1, 2, "DEBRIEFING_DRAW", "AXIS_MINOR_LOSS", 0},
        {gw::GPM_OBJECTIVEMODE, 2, 2, 2, "VICTORY", "OBJ_ALLIED_WIN", 3},
        {gw::GPM_OBJECTIVEMODE, 1, 1, 2, "DEFEAT", "OBJ_AXIS_LOSS", 5},
        {gw::GPM_OBJECTIVEMODE, 0, 0, 2, "DEBRIEFING_DRAW", "OBJ_AXIS_LOSS", 0},
    };
    menu.startingGame = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        served.gamePlayMode = c.mode;
        scores.victoryType = static_cast<unsigned char>(c.victoryType);
        local->setTeam(c.team);
        // Playing the music uses this flag up, so it is set again for each case; otherwise only
        // the first would be heard.
        menu.playEndMusic = true;
        log.clear();
        page.debriefing(c.winner);
        EXPECT_EQ(heading(), c.heading);
        EXPECT_EQ(shownText(), c.text);
        EXPECT_EQ(musicPlayed(), c.music ? 1 : 0);
        if (c.music)
            EXPECT_NE(std::find(log.begin(), log.end(), "menu.playMusic " + std::to_string(c.music)), log.end());
        EXPECT_EQ(page.getShowDebriefing(), 1);
        EXPECT_EQ(menu.menuMode, 3);
    }
    // The log is cleared for each case, so these three look at the last one, a draw. The heartbeat
    // is stopped and the HUD hidden even when no music plays.
    EXPECT_NE(std::find(log.begin(), log.end(), "menu.stopHeartBeat"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "hud.hideSoldierVehicleAndWeapon"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "hud.activateSpawnMenu 0"), log.end());
}

TEST_F(Debriefing, NoResultNoLevelOrAFrozenPageBuildsNothing) {
    // A type of 4 builds nothing. The type is then put back to 2, so that in the second call the
    // absent level is the only reason.
    scores.victoryType = 4;
    page.debriefing(2);
    levels.setCurrentLevel(nullptr);
    scores.victoryType = 2;
    page.debriefing(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(heading(), "");

    levels.setCurrentLevel(&level);
    ASSERT_NE(entry("Debriefing/ShowDebriefing"), nullptr);
    // An entry value of 3 marks the page as taken over: debriefing() must leave both the heading
    // and the 3 as they are.
    entry("Debriefing/ShowDebriefing")->set(system, 3.0f);
    page.debriefing(2);
    EXPECT_EQ(heading(), "") << "frozen by the campaign page";
    EXPECT_EQ(value("Debriefing/ShowDebriefing"), 3);
}

TEST_F(Debriefing, TheEndMusicPlaysOncePerGame) {
    menu.startingGame = 2;
    menu.playEndMusic = true;
    // The page is called on every tick while the game is ended, so repeated calls must not restart
    // the music.
    for (int tick = 0; tick < 3; ++tick)
        page.debriefing(2);
    EXPECT_EQ(musicPlayed(), 1);
    // A campaign mission that is not the last: no win music, the debriefing's.
    menu.startingGame = 1;
    menu.playEndMusic = true;
    log.clear();
    page.debriefing(2);
    // Compares the whole log, so the order of the calls and the absence of any other call are
    // checked too.
    EXPECT_EQ(log, (CallLog{"menu.stopHeartBeat", "menu.playMusic 6", "hud.hideSoldierVehicleAndWeapon",
                       "hud.setScoreShowMap 0", "hud.setShowKit 0", "hud.activateSpawnMenu 0"}));
}

// Knives and templates the manager doesn't know are left out of the shots: 30 + 10 = 40 fired, 6 +
// 4 = 10 hits, and 10 / 40 is 25%. Vehicles are counted by kind: tanks 2 + 1 + 1 = 4, support 1 +
// 2 = 3, and with the others 14 in all. The armoured car's 4 and the pistol's 5 add nothing, not
// even to the overall figure.
TEST_F(Debriefing, TheStatisticsCountShotsAndDestroyedVehiclesByKind) {
    menu.startingGame = 0;
    const int rifle = templateId("HandFireArms", "hud_rifle");
    const int gun = templateId("HandFireArms", "hud_mg");
    const int knife = templateId("HandFireArms", "KnifeAllies");
    const int axisKnife = templateId("HandFireArms", "KnifeAxis");
    local->setBulletsFired(rifle, 30);
    local->setBulletsFired(gun, 10);
    local->setBulletsFired(knife, 5);
    local->setBulletsFired(axisKnife, 5);
    local->setBulletsFired(9999, 7);  // a template the manager does not know
    local->setBulletsGivingDamage(rifle, 6);
    local->setBulletsGivingDamage(gun, 4);
    local->setBulletsGivingDamage(knife, 5);
    local->setBulletsGivingDamage(9999, 3);
    using namespace tal2::world;
    // The tank in the air category is counted once, as a tank, which is why the airplanes stay at
    // 1.
    const std::pair<int, int> destroyed[] = {
        {vehicle("hud_sub", VTSubmarine, VCSea), 1}, {vehicle("hud_tank", VTHeavyTank), 2},
        {vehicle("hud_light", VTLightTank), 1}, {vehicle("hud_fighter", VTFighter, VCAir), 1},
        {vehicle("hud_air_tank", VTHeavyTank, VCAir), 1},  // a tank before an airplane
        {vehicle("hud_apc", VTApc), 1}, {vehicle("hud_lcvp", VTLcvp, VCSea), 2}, {vehicle("hud_aa", VTAAGun), 1},
        {vehicle("hud_carrier", VTCarrier, VCSea), 1}, {vehicle("hud_battleship", VTBattleship, VCSea), 3},
        {vehicle("hud_armoured", VTArmoredCar), 4},     // counts nowhere
        {templateId("HandFireArms", "hud_pistol"), 5},  // no vehicle
    };
    for (const auto& [id, count] : destroyed)
        local->setVehicleDestroyed(id, static_cast<unsigned short>(count));
    page.debriefing(2);
    EXPECT_EQ(rows("DebriefingStatisticsList", 2),
        (std::vector<std::string>{"DEBRIEFING_BULLETS_FIRED|40", "DEBRIEFING_BULLETS_HIT|10",
            "DEBRIEFING_HIT_RATIO|25%", "|", "DEBRIEFING_OVERALL_VEHICLES_DESTROYED|14", "|",
            "DEBRIEFING_TANKS_DESTROYED|4", "DEBRIEFING_AIRPLANES_DESTROYED|1",
            "DEBRIEFING_SUPPORT_VEHICLES_DESTROYED|3", "DEBRIEFING_STATIONARY_WEAPONS_DESTROYED|1",
            "DEBRIEFING_CARRIERS_DESTROYED|1", "DEBRIEFING_BATTLESHIPS_DESTROYED|3",
            "DEBRIEFING_SUBMARINES_DESTROYED|1"}));

    // The hits stay at 10 while nothing is fired, so the ratio has a divisor of 0 and must come
    // out as 0%. Row 2 also shows that the list is rebuilt: appended rows would leave the old 25%
    // there.
    local->setBulletsFired(rifle, 0);
    local->setBulletsFired(gun, 0);
    page.debriefing(2);
    EXPECT_EQ(rows("DebriefingStatisticsList", 2)[2], "DEBRIEFING_HIT_RATIO|0%") << "rebuilt, none fired";

    menu.startingGame = 3;
    // Emptied by hand, so that rows found afterwards could come only from this call.
    list("DebriefingStatisticsList")->clearAll();
    page.debriefing(2);
    EXPECT_TRUE(rows("DebriefingStatisticsList", 2).empty()) << "multiplayer games have no statistics";
}

TEST_F(Debriefing, TheLastCampaignMissionHandsTheVerdictOn) {
    struct Case {
        int score, team, code;
        const char* key;
    } cases[] = {
        {9, 1, 12, "DEBRIEFING_AXIS_MAJOR_DEFEAT"},
        {24, 2, 1, "DEBRIEFING_ALLIED_TOTAL_VICTORY"},
        {-4, 2, 7, "DEBRIEFING_ALLIED_TOTAL_DEFEAT"},
        {-4, 1, 10, "DEBRIEFING_AXIS_TOTAL_DEFEAT"},
        {-3, 2, 8, "DEBRIEFING_ALLIED_MAJOR_DEFEAT"},
        {4, 2, 9, "DEBRIEFING_ALLIED_MINOR_DEFEAT"},
        {10, 1, 6, "DEBRIEFING_AXIS_MINOR_VICTORY"},
        {23, 1, 5, "DEBRIEFING_AXIS_MAJOR_VICTORY"},
    };
    menu.startingGame = 1;
    // Without a next level the mission counts as the campaign's last, and the verdict replaces the
    // level's own text.
    setup.nextLevel.mapName.clear();
    // The progress is what the page shows as the campaign score, 75 of 100. The verdict comes from
    // campaignScores instead, where -4 is a total defeat and -3 a major one, 10 a minor victory,
    // 23 a major and 24 a total one.
    served.campaignProgress = 75;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // The verdict is handed on once only, so the page is reset before each case.
        page.reset();
        served.campaignScores = c.score;
        local->setTeam(c.team);
        log.clear();
        page.debriefing(2);
        EXPECT_NE(std::find(log.begin(), log.end(), "pages.setCampaignVictory " + std::to_string(c.code)), log.end());
        EXPECT_EQ(shownText(), c.key);
        EXPECT_EQ(value("Debriefing/ShowDebriefing"), 2);
        EXPECT_EQ(value("Debriefing/CampaignScore"), 75);
        EXPECT_EQ(value("Debriefing/MaxCampaignScore"), 100);
    }
}

// A next level is still set here, so the ended campaign alone brings the verdict. It is the one
// team 1 gets for a score of -4, code 10, though this test sets no score.
TEST_F(Debriefing, AnEndedCampaignBeforeItsLastMissionIsATotalDefeat) {
    menu.startingGame = 4;
    served.endCampaign = true;
    local->setTeam(1);
    page.debriefing(2);
    EXPECT_NE(std::find(log.begin(), log.end(), "pages.setCampaignVictory 10"), log.end());
    EXPECT_EQ(shownText(), "DEBRIEFING_AXIS_TOTAL_DEFEAT");
    // Clears the first report, so the search below can find only one made by the second call.
    log.clear();
    page.debriefing(2);
    EXPECT_EQ(std::find(log.begin(), log.end(), "pages.setCampaignVictory 10"), log.end()) << "judged once";
}

TEST_F(Debriefing, AMultiplayerGameGivesWayToTheScoreBoardOnce) {
    menu.startingGame = 2;
    // Runs one frame of the page and gives the menu mode after it: 3 while the debriefing stays, 1
    // for the score board. The log is cleared first, so it holds the calls of the last frame only.
    auto frame = [&] {
        log.clear();
        page.handleDebriefing(1.0f, 1.0f);
        return menu.menuMode;
    };
    // Seven frames of one second keep the page, and the eighth switches.
    for (int second = 0; second < 7; ++second)
        EXPECT_EQ(frame(), 3) << second;
    EXPECT_EQ(frame(), 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "hud.setShowScoreboard 0 4"), log.end());
    EXPECT_TRUE(menu.wasAlive);

    auto* toggle = classCast<Function>(system.findNamedObject("Debriefing/ToggleDebriefing"));
    ASSERT_NE(toggle, nullptr);
    // The menu's function does the same as toggleDebriefing() below. After it brings the page
    // back, ten frames pass, more than the eight the first switch took, so only another toggle can
    // leave it.
    EXPECT_TRUE(toggle->call(system));
    for (int second = 0; second < 10; ++second)
        EXPECT_EQ(frame(), 3) << "the automatic switch does not return";
    page.toggleDebriefing();
    EXPECT_EQ(frame(), 1);

    // Either flag gives mode 0. The first is cleared before the second is set, so each is tested
    // alone.
    pages.doneSkirmish = true;
    EXPECT_EQ(frame(), 0);
    pages.doneSkirmish = false;
    setup.leaveGame = true;
    EXPECT_EQ(frame(), 0);
}

TEST_F(Debriefing, ASinglePlayerGameNeverGivesWay) {
    menu.startingGame = 0;
    // Neither the toggle nor ten seconds of frames moves a single-player game away from mode 3.
    page.toggleDebriefing();
    for (int second = 0; second < 10; ++second) {
        page.handleDebriefing(1.0f, 1.0f);
        EXPECT_EQ(menu.menuMode, 3) << second;
    }
}

TEST_F(Debriefing, PlayerRowsShowPlacesTeamsAndMedals) {
    menu.startingGame = 3;
    GWPlayer* other = player("Kim", 1, 25);
    ASSERT_NE(other, nullptr);
    other->setPing(80);
    local->setPing(40);
    local->setRoundCounter(GWPlayer::kKills, 3);
    local->setRoundCounter(GWPlayer::kDeaths, 2);
    // Called directly, since the rows depend on the players and not on a result. The higher score
    // comes first, so Kim with 25 stands above Pat with 10 though Pat was made earlier. The
    // numbers after the name are score, kills, deaths and ping.
    page.drawPlayerInfoDebriefing();
    EXPECT_EQ(rows("DebriefingList", 8),
        (std::vector<std::string>{
            "ToolTip/1_16x16.tga|axis_flag.tga|Kim|25|0|0|80|Debriefing/medals/axis_XL_gold_32x32.tga",
            "ToolTip/2_16x16.tga|allied_flag.tga|Pat|10|3|2|40|Debriefing/medals/allied_XL_silver_32x32.tga"}));

    // In this game kind the list holds the local player alone, even with Ann and Bo scoring
    // higher. The place and medal are the empty picture, and the ping cell is blank.
    menu.startingGame = 0;
    player("Ann", 1, 30);
    player("Bo", 2, 20);
    page.drawPlayerInfoDebriefing();
    EXPECT_EQ(rows("DebriefingList", 8),
        (std::vector<std::string>{"Debriefing/medals/empty_8x8.tga|allied_flag.tga|Pat|10|3|2||"
                                  "Debriefing/medals/empty_8x8.tga"}));
}

// Places 1 to 3 give gold, silver and bronze in the team's own set. A fourth place, a place of 0
// or a team of 0 gives the empty picture instead of a name that no file may match.
TEST_F(Debriefing, MedalsByPlaceAndTeam) {
    const struct {
        int place, team;
        const char* medal;
    } cases[] = {
        {1, 1, "Debriefing/medals/axis_XL_gold_32x32.tga"},
        {2, 2, "Debriefing/medals/allied_XL_silver_32x32.tga"},
        {3, 1, "Debriefing/medals/axis_XL_bronze_32x32.tga"},
        {4, 1, "Debriefing/medals/empty_8x8.tga"},
        {1, 0, "Debriefing/medals/empty_8x8.tga"},
        {0, 2, "Debriefing/medals/empty_8x8.tga"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gw::menu::DebriefingMenu::getPlacePicture(c.place, c.team), c.medal);
}

}  // namespace
}  // namespace quor::vyne::test
