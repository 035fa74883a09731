// The demo's in-game menu as the build writes it, on the engine's menu system over the headless renderer, after
// the HUD manager and the root menu's table published their variables as the game publishes them: it loads with
// no error of the framework, every name it uses is the game's (or its own, in "HudContent/" and its pages), every
// picture it and the root pre-load is a file of the root, and over a two-team HUD world its frames (alive, dead
// with the spawn screen, the score board, the debriefing) show at pixel centres 2 inside their pictures, off
// glyphs, what each frame's quad log says.
#include "game/api/GameStatus.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/hud/ChatLine.h"
#include "game/menu/hud/DebriefingMenu.h"
#include "game/menu/hud/FrontEndDriver.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/RootMenuData.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/ScoutCameraChoice.h"
#include "game/menu/widgets/ExcelLexicon.h"
#include "game/menu/widgets/GwColorData.h"
#include "io/api/GamePath.h"
#include "io/file/FileManager.h"
#include "game/menu/hud/SpawnInterface.h"
#include "menu/NameLink.h"
#include "menu/PathNode.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/game/menu/hud/RootMenuTable.h"
#include "tests/game/menu/hud/TwoTeamHud.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/hud/HudWorld.h"
#include "tests/support/menu/MenuPixels.h"
#include "world/game/soldier/GWSoldier.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>

namespace quor::vyne::test {
namespace {

namespace fs = std::filesystem;
using tal2::rend::Color32;
using tarvos::test::CallLog;

const fs::path kMenus = fs::path(TARVOS_DEMO_DATA) / "menu";
constexpr float kHudStep = 0.1f;

std::string builtFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The full names of every object in the directory below the link.
void namedBelow(NameLink* link, const std::string& prefix, std::set<std::string>& names) {
    for (NameLink* child = link ? link->childLink() : nullptr; child; child = child->next()) {
        const std::string name = prefix + (child->text() ? child->text() : "");
        if (child->isDirectory())
            namedBelow(child, name + "/", names);
        else
            names.insert(name);
    }
}

std::set<std::string> namedIn(System& system) {
    std::set<std::string> names;
    namedBelow(system.nameTree(), "", names);
    return names;
}

// A flat 24- or 32-bit Targa picture's colour (its texels all alike); nullopt for anything else.
std::optional<Color32> flatColour(const std::string& tga) {
    constexpr std::size_t kHeader = 18;
    const std::size_t texel = tga.size() > kHeader ? std::uint8_t(tga[16]) / 8u : 0u;
    if (tga.size() < kHeader + texel || tga[2] != 2 || (texel != 3 && texel != 4))
        return std::nullopt;
    const std::string first = tga.substr(kHeader, texel);
    for (std::size_t at = kHeader; at < tga.size(); at += texel)
        if (tga.compare(at, texel, first) != 0)
            return std::nullopt;
    return Color32(std::uint8_t(first[2]), std::uint8_t(first[1]), std::uint8_t(first[0]),
        texel == 4 ? std::uint8_t(first[3]) : std::uint8_t(255));
}

class InGameRootActions : public gw::RootMenuActions {
public:
    bool exit() override { return true; }
    bool exitWhenError() override { return true; }
    bool rentAServer() override { return true; }
    bool splashscreenURL() override { return true; }
};

// The HUD manager and the root's table over the pixels' system, published in the game's order.
struct PublishedHud : InGameRootActions, RootMenuTable {
    PublishedHud(System& menus, tarvos::test::FakeGwMenu& menuRoot) : RootMenuTable(menus, menuRoot, *this) {
        hud->init(&system);
        hud->registerMenuData();
        hud->registerMenuFunctions();
        registered = table.registerMenuData([] { return true; });
    }
    bool registered = false;
};

class InGameMenu : public WidgetTest {
protected:
    InGameMenu() {
        root.startingGame = 2;
        tarvos::test::makeRiflemen(world, pat, kim);
        root.localPlayer = pat;
        root.mapNode = &fakes.map;
        levels.setCurrentLevel(&level);
        scores.victoryType = 2;
        world.game.setGameStatus(gw::GSPlaying);
        fakes.pages.radioToolTip = false;
        pixels.emplace(400, 300);
        if (!pixels->started())
            return;
        for (const auto& entry : fs::recursive_directory_iterator(kMenus)) {
            if (!entry.is_regular_file())
                continue;
            const std::string name = fs::relative(entry.path(), kMenus).generic_string();
            if (name.rfind("Texture/", 0) == 0) {
                const std::optional<Color32> colour = flatColour(builtFile(entry.path()));
                EXPECT_TRUE(colour.has_value()) << name << " is no flat picture";
                pixels->picture(name.substr(8), colour.value_or(Color32()));
            } else {
                pixels->file("menu/" + name, builtFile(entry.path()));
            }
        }
        published.emplace(pixels->system(), root);
    }

    bool load() {
        before = namedIn(pixels->system());
        return pixels->system().load("InGame", nullptr);
    }
    // Frames of the HUD (the root's HUD update, the spawn screen's update) and of the menu, for that long.
    void run(float seconds) {
        for (float t = 0; t < seconds - 0.001f; t += kHudStep) {
            published->frame.updateHud(kHudStep, 1, pat, tal2::Vec3(0, 0, 1));
            published->hud->getSpawnInterface()->update(nullptr);
            pixels->frame(kHudStep);
        }
    }
    // The frame's pictures, each sampled at its corners 2 pixels inside where no glyph lies over the pixel: what
    // the frame shows there, within 2 a channel, is what its quad log says. Answers whether the picture of the
    // name was among them.
    bool expectPicturesAsLogged(const char* what, const char* marker) {
        SCOPED_TRACE(what);
        tarvos::test::PixelMenuSystem& system = pixels->system();
        const std::vector<PaintedQuad> quads = system.painted;
        bool marked = false;
        int sampled = 0;
        for (const PaintedQuad& quad : quads) {
            if (!quad.picture)
                continue;
            const char* name = system.pictureName(quad.handle);
            marked = marked || (name && std::string(name) == marker);
            for (int corner = 0; corner < 4; ++corner) {
                const auto [x, y] = pixels->inside(quad, corner);
                if (x < 0 || y < 0 || x >= 400 || y >= 300 || !pixels->covers(quad, x, y))
                    continue;
                bool onGlyph = false;
                for (const PaintedQuad& other : quads)
                    onGlyph = onGlyph || (!other.picture && pixels->covers(other, x, y));
                if (onGlyph)
                    continue;
                ++sampled;
                const tarvos::test::Pixel found = pixels->pixel(x, y), expected = pixels->expected(x, y);
                EXPECT_TRUE(tarvos::test::nearPixel(found, expected))
                    << (name ? name : "(untextured)") << " at " << x << ", " << y << ": "
                    << testing::PrintToString(found) << " for " << testing::PrintToString(expected);
            }
        }
        EXPECT_GT(sampled, 0);
        return marked;
    }

    tarvos::test::HudWorld world;
    tarvos::test::HudFrameFakes fakes;
    tarvos::test::FakeGwMenu& root = fakes.root;
    tarvos::test::FakeScoreManager scores;
    tarvos::test::ScopedSlot<tal2::world::IScoreManager*> scoresSlot{tal2::world::scoreManager, &scores};
    gw::menu::LevelManager levels;
    gw::menu::Level level{"LEVEL_DEMO_NAME", "demo", "Levels/", ""};
    std::optional<tarvos::test::MenuPixels> pixels;
    std::optional<PublishedHud> published;
    std::set<std::string> before;
    gw::GWPlayer* pat = nullptr;
    gw::GWPlayer* kim = nullptr;
};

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
    EXPECT_NE(classCast<PathNode>(pixels->system().findNamedObject("MapPath")), nullptr);
    EXPECT_NE(classCast<NameNode>(pixels->system().findNamedObject("Map")), nullptr);
}

TEST(InGameMenuFiles, EveryPicturePreloadedOrNamedIsAFlatFileOfTheRoot) {
    // The pictures the root pre-loads for the game, a few of each kind, and what the pages name.
    const char* const named[] = {"Ammo/Icon_artillery.tga", "Debriefing/classes/dead_16x16.tga",
        "Debriefing/medals/empty_8x8.tga", "Weapon/Icon_walter.tga", "Vehicle/Icon_zero.tga",
        "Healthbar_full_assault_64x64.tga", "flag_ticket_us.tga", "Icon_vehicledot_local.tga",
        "Menu/serverinfo/menu_icon_player_16x16.dds", "Kits/Icon_scout_axis_selected.tga", "empty.tga", "hk.tga"};
    for (const char* name : named)
        EXPECT_TRUE(flatColour(builtFile(kMenus / "Texture" / name)).has_value()) << name;
    std::size_t pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kMenus / "Texture"))
        pictures += entry.is_regular_file() ? 1 : 0;
    // The root's 186 for the game and 3 for the main menu, the pointer's and the main menu's bar.
    EXPECT_EQ(pictures, 191u);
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
    EXPECT_TRUE(expectPicturesAsLogged("the spawn screen", "Kits/Icon_scout_axis_selected.tga")) << "the axis kits";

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
    "VOTEMSG_KICK_SUCCESS", "SCOUT", "CTF", "CONQUEST", "TDM", "OBJECTIVEMODE", "VICTORY"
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
