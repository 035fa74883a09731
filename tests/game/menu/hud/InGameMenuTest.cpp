// The demo's in-game menu as the build writes it, on the engine's menu system over the headless renderer, after
// the HUD manager and the root menu's table published their variables as the game publishes them: it loads with
// no error of the framework, every name it uses is the game's (or its own, in "HudContent/" and its pages), every
// picture it and the root pre-load is a file of the root, and over a two-team HUD world its frames (alive, dead
// with the spawn screen, the score board, the debriefing) show at pixel centres 2 inside their pictures, off
// glyphs, what each frame's quad log says.
#include "tests/game/menu/hud/InGameMenuFixture.h"

#include <cmath>

namespace quor::vyne::test {
namespace {

using namespace in_game;

TEST_F(InGameMenu, LoadsWithoutAnErrorAndNamesOnlyTheGamesVariablesAndItsOwn) {
    ASSERT_TRUE(pixels->started()) << "no headless renderer";
    ASSERT_TRUE(published->registered);
    ASSERT_TRUE(load());
    const std::string printed = pixels->system().printed();
    EXPECT_EQ(printed.find("Vyne: Error"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Vyne: Warning"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Vyne: Loading: InGame"), std::string::npos) << printed;

    std::vector<std::string> unresolved;
    for (const std::string& name : namedIn(pixels->system()))
        if (!before.count(name) && name.rfind("HudContent/", 0) != 0 && name.rfind("HudPages/", 0) != 0 &&
            name != "InGame" && name != "Map" && name != "MapPath")
            unresolved.push_back(name);
    EXPECT_EQ(unresolved, std::vector<std::string>());
    // The pages' colours have four different bytes, so a channel read in the wrong place shows in their pixels.
    int colours = 0;
    for (const std::string& name : namedIn(pixels->system()))
        if (auto* colour = classCast<GwColorData>(pixels->system().findNamedObject(name.c_str()))) {
            ++colours;
            const std::set<long> bytes{std::lround(colour->getRed() * 255), std::lround(colour->getGreen() * 255),
                std::lround(colour->getBlue() * 255), std::lround(colour->getAlpha() * 255)};
            EXPECT_EQ(bytes.size(), 4u) << name;
        }
    EXPECT_GT(colours, 0);
    // The root finds the map's place and the full-screen map's child by name.
    EXPECT_NE(classCast<Node>(pixels->system().findNamedObject("MapPath")), nullptr);
    EXPECT_NE(classCast<NameNode>(pixels->system().findNamedObject("Map")), nullptr);
}

TEST(InGameMenuFiles, EveryPicturePreloadedOrNamedIsAFlatFileOfTheRoot) {
    // The pictures the root pre-loads for the game, a few of each kind, and what the pages name.
    const char* const named[] = {"Ammo/Icon_artillery.tga", "Debriefing/classes/dead_16x16.tga",
        "Debriefing/medals/empty_8x8.tga", "Weapon/Icon_walter.tga", "Vehicle/Icon_zero.tga",
        "Healthbar_full_assault_64x64.tga", "flag_ticket_us.tga", "Icon_vehicledot_local.tga",
        "Menu/serverinfo/menu_icon_player_16x16.dds", "empty.tga", "hk.tga"};
    for (const char* name : named)
        EXPECT_TRUE(flatColour(builtFile(kMenus / "Texture" / name)).has_value()) << name;
    std::size_t pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kMenus / "Texture"))
        pictures += entry.is_regular_file() ? 1 : 0;
    // The root's 176 flat ones for the game and 3 for the main menu, the pointer's and the main menu's bar, the
    // map's 20 shaped ones, the kits' 30 (five kits, two sides, three states), the demo vehicles' 4 icons, the
    // demo weapons' 5 and the server rows' pure picture.
    EXPECT_EQ(pictures, 241u);
}

TEST_F(InGameMenu, FramesAliveDeadWithTheSpawnScreenTheBoardAndTheDebriefingShowWhatTheirQuadsSay) {
    ASSERT_TRUE(pixels->started()) << "no headless renderer";
    ASSERT_TRUE(pat && kim);
    ASSERT_TRUE(load());

    run(kHudStep);
    EXPECT_TRUE(expectPicturesAsLogged("alive", "Healthbar_full_assault_64x64.tga")) << "the health bar";

    pat->setIsAlive(false);
    pat->setRespawnTime(10.0f);
    run(5.5f);
    ASSERT_TRUE(published->hud->getSpawnInterface()->isSpawnMenuShown());
    EXPECT_TRUE(expectPicturesAsLogged("the spawn screen", "Kits/Icon_medic_axis.tga")) << "the axis kits";

    pat->setIsAlive(true);
    run(kHudStep);
    published->hud->setShowScoreboard(1, 1);
    run(kHudStep);
    EXPECT_TRUE(expectPicturesAsLogged("the board", "flag_ticket_us.tga")) << "the board's allied side";
    published->hud->setShowScoreboard(1, 0);

    root.multiplayer = true;
    world.game.setGameStatus(gw::GSEndGame);
    // The round's end, as the game reports it.
    published->hud->getDebriefingMenu()->debriefing(2);
    run(kHudStep);
    EXPECT_TRUE(expectPicturesAsLogged("the debriefing", "hk.tga")) << "the debriefing's button";
}

// The texts the HUD shows by key, as the HUD's elements name them.
const char* const kHudKeys[] = {
    "ALLIES_CAPTURED", "AXIS_CAPTURED", "CAPTURED_THE_FLAG", "DEATH_CAMERA_TOGGLE", "DEBRIEFING_AIRPLANES_DESTROYED",
    "DEBRIEFING_ALLIED_MAJOR_DEFEAT", "DEBRIEFING_ALLIED_MAJOR_VICTORY", "DEBRIEFING_ALLIED_MINOR_DEFEAT",
    "DEBRIEFING_ALLIED_MINOR_VICTORY", "DEBRIEFING_ALLIED_TOTAL_DEFEAT", "DEBRIEFING_ALLIED_TOTAL_VICTORY",
    "DEBRIEFING_AXIS_MAJOR_DEFEAT", "DEBRIEFING_AXIS_MAJOR_VICTORY", "DEBRIEFING_AXIS_MINOR_VICTORY",
    "DEBRIEFING_AXIS_TOTAL_DEFEAT", "DEBRIEFING_AXIS_TOTAL_VICTORY", "DEBRIEFING_BATTLESHIPS_DESTROYED",
    "DEBRIEFING_BULLETS_FIRED", "DEBRIEFING_BULLETS_HIT", "DEBRIEFING_CARRIERS_DESTROYED",
    "DEBRIEFING_DESTROYERS_DESTROYED", "DEBRIEFING_DRAW", "DEBRIEFING_HIT_RATIO", "DEBRIEFING_MAJOR_DEFEAT",
    "DEBRIEFING_MAJOR_VICTORY", "DEBRIEFING_MINOR_DEFEAT", "DEBRIEFING_MINOR_VICTORY",
    "DEBRIEFING_OVERALL_VEHICLES_DESTROYED", "DEBRIEFING_STATIONARY_WEAPONS_DESTROYED",
    "DEBRIEFING_SUBMARINES_DESTROYED", "DEBRIEFING_SUPPORT_VEHICLES_DESTROYED", "DEBRIEFING_TANKS_DESTROYED",
    "DEBRIEFING_TOTAL_DEFEAT", "DEBRIEFING_TOTAL_VICTORY", "DROPPED_THE_FLAG", "GAME_PAUSE", "INFO_MENU_OFF",
    "INFO_MENU_ON", "INFO_MESSAGE_GAME_IS_RESTARTING", "INFO_MESSAGE_GAME_NOT_STARTED",
    "MULTIPLAYER_BRIEFING_CAPTURE_THE_FLAG", "MULTIPLAYER_BRIEFING_TEAM_DEATH_MATCH", "PLAYER_CALLED_FOR_ARTILLERY",
    "RADIO_AIRPLANE_SPOTTED", "RADIO_AIR_SUPPORT", "RADIO_ANTITANK_SUPPORT", "RADIO_APC_SUPPORT",
    "RADIO_ARMOR_SPOTTED", "RADIO_ARTILLERY_READY", "RADIO_ARTILLERY_SUPPORT", "RADIO_ATTACK", "RADIO_DEFEND",
    "RADIO_INFANTRY_SPOTTED", "RADIO_LOCAL_ABANDON_SHIP", "RADIO_LOCAL_ATTACKING", "RADIO_LOCAL_BAIL_OUT",
    "RADIO_LOCAL_CHECK_YOUR_SIX", "RADIO_LOCAL_COVER_ME", "RADIO_LOCAL_DEFENDING", "RADIO_LOCAL_FALL_BACK",
    "RADIO_LOCAL_FIRE", "RADIO_LOCAL_FIRE_IN_HOLE", "RADIO_LOCAL_FOLLOW_ME", "RADIO_LOCAL_GET_FLAG_BACK",
    "RADIO_LOCAL_GET_IN", "RADIO_LOCAL_GO", "RADIO_LOCAL_GO_FOR_ENEMY_FLAG", "RADIO_LOCAL_HOLD_FIRE",
    "RADIO_LOCAL_HOLD_POSITION", "RADIO_LOCAL_MEDIC", "RADIO_LOCAL_NEED_REPAIRS", "RADIO_LOCAL_NEGATIVE",
    "RADIO_LOCAL_PROTECT_FLAG", "RADIO_LOCAL_PROTECT_FLAGCARRIER", "RADIO_LOCAL_ROGER", "RADIO_LOCAL_STICK_TOGETHER",
    "RADIO_LOCAL_TAKE_COVER", "RADIO_LOCAL_WAIT", "RADIO_NAVAL_SUPPORT", "RADIO_NEGATIVE", "RADIO_PICKUP",
    "RADIO_REINFORCEMENT", "RADIO_ROGER", "RADIO_SCOUT_SPOTTED", "RADIO_SHIP_SPOTTED", "RADIO_SUBMARINE_SPOTTED",
    "RADIO_UNIT_SPOTTED", "RESPAWN_SPAWN_POINT_NOT_SELECTED", "RESPAWN_SPAWN_POINT_SELECTED", "RETURNED_THE_FLAG",
    "STOLE_THE_FLAG", "TEAM_CHAT_ALLIES", "TEAM_CHAT_AXIS", "TIME_TO_SPAWN", "TIME_TO_START", "TOOLTIP_AAGUN",
    "TOOLTIP_ANTI_TANK_GUN", "TOOLTIP_APC", "TOOLTIP_ARMORED_CAR", "TOOLTIP_ARTILLERY", "TOOLTIP_AW52",
    "TOOLTIP_BATTLESHIP", "TOOLTIP_BF110", "TOOLTIP_BOMBER", "TOOLTIP_C47", "TOOLTIP_CARRIER", "TOOLTIP_CLOSE",
    "TOOLTIP_CLOSE_TO_CONTROLPOINT", "TOOLTIP_CLOSE_TO_FLAG", "TOOLTIP_CLOSE_TO_HEAL", "TOOLTIP_CLOSE_TO_RELOAD",
    "TOOLTIP_CLOSE_TO_REPAIR", "TOOLTIP_CLOSE_TO_VEHICLE", "TOOLTIP_COMMANDORAFT", "TOOLTIP_COMMUNICATION",
    "TOOLTIP_DEFGUN", "TOOLTIP_DESTROYER", "TOOLTIP_DIVE_BOMBER", "TOOLTIP_ENTER_GAME", "TOOLTIP_FIGHTER",
    "TOOLTIP_FLAKPANZER", "TOOLTIP_GOBLIN", "TOOLTIP_HD42", "TOOLTIP_HEAVY_TANK", "TOOLTIP_HELICOPTER",
    "TOOLTIP_HO229", "TOOLTIP_INTERFACE", "TOOLTIP_KETTENKRAD", "TOOLTIP_LCVP", "TOOLTIP_LIGHT_TANK", "TOOLTIP_LVT4",
    "TOOLTIP_M3GMC", "TOOLTIP_M4A1", "TOOLTIP_MOSQUITO", "TOOLTIP_MUNITIONSPANZER", "TOOLTIP_NATTER", "TOOLTIP_OFF",
    "TOOLTIP_ON", "TOOLTIP_PTBOAT", "TOOLTIP_PTRAFT", "TOOLTIP_R75", "TOOLTIP_RADARTOWER", "TOOLTIP_RESPAWN",
    "TOOLTIP_ROCKETPACK", "TOOLTIP_ROCKETPLATFORM", "TOOLTIP_SASWILLY", "TOOLTIP_SCHWIMMWAGEN", "TOOLTIP_SCOUTCAR",
    "TOOLTIP_SOLDIER_ASSAULT", "TOOLTIP_SOLDIER_AT", "TOOLTIP_SOLDIER_ENGINEER", "TOOLTIP_SOLDIER_MEDIC",
    "TOOLTIP_SOLDIER_SCOUT", "TOOLTIP_STATMAG", "TOOLTIP_STURMGESCHUTZ", "TOOLTIP_STURMTIGER", "TOOLTIP_SUBMARINE",
    "TOOLTIP_T34CALLIOPE", "TOOLTIP_T95", "TOOLTIP_TICKETLOW", "TOOLTIP_TURN_OFF", "TOOLTIP_TURN_ON",
    "TOOLTIP_WASSERFALL", "VOTEMSG_KICK_INACTIVE", "VOTEMSG_KICK_NONCONCLUSIVE", "VOTEMSG_KICK_PROGRESS",
    "VOTEMSG_KICK_SUCCESS", "VOTEMSG_MAP_INACTIVE", "VOTEMSG_MAP_NONCONCLUSIVE", "VOTEMSG_MAP_PROGRESS",
    "VOTEMSG_MAP_SUCCESS", "VOTEFEEDBACK_MAP", "VOTEFEEDBACK_KICK", "VOTEFEEDBACK_TEAMKICK", "VOTE_CAST", "VOTE_NEEDED",
    "VOTE_YES", "VOTE_NO", "VOTE_TIME_LEFT", "SCOUT", "CTF", "CONQUEST", "TDM", "OBJECTIVEMODE", "VICTORY",
    // The game's information lines and notices of a client.
    "DISCONNECTED", "DISCONNECTED_FROM_SERVER", "GAME_MESSAGE_DISCONNECTED", "GAME_MESSAGE_CONNECTION_PROBLEM",
    "CHAT_FLOOD_ERROR", "ENTERED_YOUR_VEHICLE", "LEFT_YOUR_VEHICLE", "JOINED_THE", "ALLIED_TEAM", "AXIS_TEAM",
    "TEAM_CHAT_AXIS", "TEAM_CHAT_ALLIES", "DEFAULT_KILL_TEXT", "DEATH", "TEAM_KILL", "DESSERTION_MESSAGE"
};

TEST(InGameMenuFiles, TheModsLexiconHasAnEnglishTextForEveryKeyTheHudShows) {
    tal2::SmartPtr<tarvos::test::FakeArchive> disk{new tarvos::test::FakeArchive()};
    tal2::SmartPtr<tal2::io::FileManager> files{new tal2::io::FileManager()};
    tarvos::test::ScopedSlot<tal2::io::IFileManager*> slot{tal2::io::fileManager, files.get()};
    files->setBaseSystem(disk);
    disk->add("lexiconAll.dat", builtFile(fs::path(TARVOS_DEMO_DATA) / "Mods/TARVOS/lexiconAll.dat"));
    ExcelLexicon lexicon;
    ASSERT_TRUE(lexicon.load(*tal2::io::GamePath::confine("lexiconAll.dat"), "English"));
    std::vector<std::string> missing;
    for (const char* key : kHudKeys) {
        std::wstring text;
        if (!lexicon.getString(key, text) || text.empty())
            missing.push_back(key);
    }
    EXPECT_EQ(missing, std::vector<std::string>());
    std::wstring kit;
    EXPECT_TRUE(lexicon.getString("DEMO_KIT_RIFLEMAN", kit)) << "the mod's own texts stay";
}

}  // namespace
}  // namespace quor::vyne::test
